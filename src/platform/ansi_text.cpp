/*
 * Converts between single-byte Windows-1252 text and the UTF-8 text used elsewhere, character by
 * character through the kHigh table. Characters with no single-byte form, and bytes that start no
 * valid UTF-8 sequence, become '?'. The five undefined codes map to the same-numbered code points
 * and back, so they survive a round trip.
 */
#include "platform/ansi_text.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

// 0x80..0x9F; 0 marks the five codes Windows-1252 leaves undefined.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The next character of UTF-8 text, moving pos past it; nothing for a byte
// that starts no well-formed sequence (pos then moves by that one byte).
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int more = 0;
  char32_t c = 0;
  char32_t least = 0;
  // Worked example: 0xC3 0xA9 gives more 1 and c = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is
  // at least 0x80, so it is accepted.
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  // A sequence cut off by the end of the text fails; pos has moved past the lead byte only, so one
  // '?' stands for it.
  if (pos + static_cast<std::size_t>(more) > text.size()) return std::nullopt;
  for (int i = 0; i < more; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are no characters.
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
  // Continuation bytes are consumed only on success, so after a bad sequence they are read again
  // as lead bytes, each giving its own '?'.
  pos += static_cast<std::size_t>(more);
  return c;
}

// Three bytes at most suffice, because AppendUtf8 only gets char16_t values from AnsiToUnicode,
// all below 0x10000.
void AppendUtf8(std::string& text, char32_t c) {
  const auto byte = [&text](char32_t value) { text.push_back(static_cast<char>(static_cast<std::uint8_t>(value))); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

}  // namespace

char16_t AnsiToUnicode(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] != 0) return kHigh[c - 0x80];
  return c;
}

std::optional<char> UnicodeToAnsi(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c || (kHigh[i] == 0 && c == 0x80 + i)) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

std::string SystemToAnsi(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::optional<char32_t> c = NextCharacter(text, pos);
    result.push_back(c ? UnicodeToAnsi(*c).value_or('?') : '?');
  }
  return result;
}

std::string AnsiToSystem(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) AppendUtf8(result, AnsiToUnicode(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace platform

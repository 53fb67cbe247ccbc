#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::string FormatGeneral(long double value, int digits, char decimalSeparator) {
  if (value == 0.0L || !std::isfinite(value)) return "0";
  if (digits < 1) digits = 1;
  if (digits > 21) digits = 21;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));

  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  size_t ePos = text.find('e');
  std::string mantissa;
  for (char c : text.substr(0, ePos))
    if (c != '.') mantissa.push_back(c);
  int exponent = std::atoi(std::string(text.substr(ePos + 1)).c_str());
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent >= -4 && exponent < digits) {
    if (exponent < 0) {
      out += '0';
      out += decimalSeparator;
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += mantissa;
    } else {
      size_t whole = static_cast<size_t>(exponent) + 1;
      if (mantissa.size() <= whole) {
        out += mantissa;
        out.append(whole - mantissa.size(), '0');
      } else {
        out += mantissa.substr(0, whole);
        out += decimalSeparator;
        out += mantissa.substr(whole);
      }
    }
  } else {
    out += mantissa[0];
    if (mantissa.size() > 1) {
      out += decimalSeparator;
      out += mantissa.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

std::optional<long double> ParseReal(std::string_view text, char decimalSeparator) {
  std::string normal;
  size_t i = 0;
  auto digitsFrom = [&](size_t& pos) {
    size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') normal.push_back(text[pos++]);
    return pos - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal.push_back('-');
    ++i;
  }
  size_t mantissaDigits = digitsFrom(i);
  if (i < text.size() && text[i] == decimalSeparator) {
    normal.push_back('.');
    ++i;
    mantissaDigits += digitsFrom(i);
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') normal.push_back('-');
      ++i;
    }
    if (digitsFrom(i) == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  long double value = 0.0L;
  auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero, as the platform's conversion did; overflow fails.
    size_t e = normal.find('e');
    if (e != std::string::npos && normal.find('-', e) != std::string::npos) return 0.0L;
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/*
 * Encodes and decodes tagged values in a byte string. The writer appends one tag byte and then a
 * little-endian payload. The reader peeks at the tag at pos_, checks it, and only then takes the
 * payload. Integers use the smallest of three widths, strings a one- or four-byte length prefix,
 * and reals a hand-packed 80-bit extended layout, so the bytes do not depend on the host's long
 * double. A wrong tag leaves pos_ at that tag, but a payload cut short throws after the tag has
 * been consumed.
 */
#include "gridtable/component_stream.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// 80-bit extended layout: 64-bit significand with an explicit integer bit,
// then 15 exponent bits (bias 16383) and the sign, little-endian.
constexpr int kExponentBias = 16383;
// An all-ones exponent marks infinities and NaNs, which UnpackExtended refuses.
constexpr int kMaxExponent = 0x7FFF;

// frexp gives magnitude = fraction * 2^exponent with fraction in [0.5, 1). The stored integer bit
// is bit 63, so the significand is fraction * 2^64 and the true exponent is exponent - 1. Example:
// 1.0 gives 0.5 and 1, so biased is 16383 and the significand is 2^63.
void PackExtended(long double value, unsigned char out[10]) {
  std::uint64_t significand = 0;
  int biased = 0;
  const bool negative = std::signbit(value);
  const long double magnitude = std::fabs(value);
  if (magnitude != 0.0L) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1)
    biased = exponent - 1 + kExponentBias;
    int shift = 64;
    // A stored exponent of 0 is read as 1 - bias, so the significand drops 1 - biased further
    // bits. Example: biased -2 gives shift 61, and 61 - 16445 restores 2^-16384.
    if (biased <= 0) {  // below the normal range: denormal form
      shift += biased - 1;
      biased = 0;
    }
    significand = static_cast<std::uint64_t>(std::ldexp(fraction, shift));
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(significand >> (8 * i));
  // The 15 exponent bits sit below the sign bit in the last two bytes.
  const unsigned top = static_cast<unsigned>(biased) | (negative ? 0x8000u : 0u);
  out[8] = static_cast<unsigned char>(top & 0xFF);
  out[9] = static_cast<unsigned char>(top >> 8);
}

// Nothing for infinities and NaNs.
bool UnpackExtended(const unsigned char in[10], long double& value) {
  std::uint64_t significand = 0;
  for (int i = 0; i < 8; ++i) significand |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  const unsigned top = in[8] | (static_cast<unsigned>(in[9]) << 8);
  const int biased = static_cast<int>(top & 0x7FFF);
  if (biased == kMaxExponent) return false;
  // Treats stored exponent 0 as 1, matching how PackExtended shifts denormals. Example:
  // significand 2^63 with biased 16383 gives 2^63 * 2^-63 = 1.
  const int exponent = (biased == 0 ? 1 : biased) - kExponentBias - 63;
  value = std::ldexp(static_cast<long double>(significand), exponent);
  if (top & 0x8000u) value = -value;
  // Also catches a value that overflows to infinity when the host long double has a narrower
  // range.
  return std::isfinite(value);
}

}  // namespace

void TStreamWriter::Put(const void* data, std::size_t size) { bytes_.append(static_cast<const char*>(data), size); }

void TStreamWriter::PutTag(TValueType tag) { bytes_.push_back(static_cast<char>(tag)); }

// Example: 300 (0x012C) does not fit Int8, so it is written as the Int16 tag followed by 0x2C and
// 0x01.
void TStreamWriter::WriteInteger(std::int32_t value) {
  unsigned char raw[4];
  std::size_t size = 4;
  if (value >= -128 && value <= 127) {
    PutTag(TValueType::Int8);
    size = 1;
  } else if (value >= -32768 && value <= 32767) {
    PutTag(TValueType::Int16);
    size = 2;
  } else {
    PutTag(TValueType::Int32);
  }
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < size; ++i) raw[i] = static_cast<unsigned char>(bits >> (8 * i));
  Put(raw, size);
}

void TStreamWriter::WriteString(std::string_view value) {
  // The length counts bytes, so 255 bytes still takes the one-byte form and 256 takes LString.
  if (value.size() <= 255) {
    PutTag(TValueType::String);
    bytes_.push_back(static_cast<char>(value.size()));
  } else {
    PutTag(TValueType::LString);
    const auto length = static_cast<std::uint32_t>(value.size());
    unsigned char raw[4];
    for (int i = 0; i < 4; ++i) raw[i] = static_cast<unsigned char>(length >> (8 * i));
    Put(raw, 4);
  }
  Put(value.data(), value.size());
}

void TStreamWriter::WriteBoolean(bool value) { PutTag(value ? TValueType::True : TValueType::False); }

void TStreamWriter::WriteFloat(long double value) {
  // Throws before any byte is appended, so a rejected value leaves bytes_ unchanged.
  if (!std::isfinite(value)) throw EInvalidOp(kInvalidOpText);
  unsigned char raw[10];
  PackExtended(value, raw);
  PutTag(TValueType::Extended);
  Put(raw, 10);
}

void TStreamWriter::WriteListBegin() { PutTag(TValueType::List); }

// The end of a list is the Null tag, which EndOfList and ReadListEnd look for.
void TStreamWriter::WriteListEnd() { PutTag(TValueType::Null); }

void TStreamReader::Take(void* data, std::size_t size) {
  // Compared with the remaining count rather than pos_ + size, so a huge size cannot wrap around;
  // pos_ never exceeds bytes_.size().
  if (size > bytes_.size() - pos_) throw EReadError(kStreamReadErrorText);
  std::memcpy(data, bytes_.data() + pos_, size);
  pos_ += size;
}

TValueType TStreamReader::PeekTag() {
  if (AtEnd()) throw EReadError(kStreamReadErrorText);
  return static_cast<TValueType>(static_cast<unsigned char>(bytes_[pos_]));
}

TValueType TStreamReader::ReadTag() {
  const TValueType tag = PeekTag();
  ++pos_;
  return tag;
}

std::int32_t TStreamReader::ReadInteger() {
  const std::size_t start = pos_;
  std::size_t size = 0;
  switch (ReadTag()) {
    case TValueType::Int8: size = 1; break;
    case TValueType::Int16: size = 2; break;
    case TValueType::Int32: size = 4; break;
    // Rewinds to the tag, so a wrong tag consumes nothing.
    default: pos_ = start; throw EReadError(kInvalidPropertyValueText);
  }
  unsigned char raw[4];
  Take(raw, size);
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < size; ++i) bits |= static_cast<std::uint32_t>(raw[i]) << (8 * i);
  // Sign-extend the short forms.
  const unsigned spare = 32 - 8 * static_cast<unsigned>(size);
  // The spare > 0 guard skips Int32, where shifting by 32 would be undefined. Example: Int8 byte
  // 0xFF has bit 7 set and becomes 0xFFFFFFFF, that is -1.
  if (spare > 0 && (bits >> (31 - spare)) & 1u) bits |= ~0u << (32 - spare);
  return static_cast<std::int32_t>(bits);
}

std::string TStreamReader::ReadString() {
  const std::size_t start = pos_;
  std::uint32_t length = 0;
  switch (ReadTag()) {
    case TValueType::String: {
      unsigned char raw = 0;
      Take(&raw, 1);
      length = raw;
      break;
    }
    case TValueType::LString: {
      unsigned char raw[4];
      Take(raw, 4);
      for (int i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(raw[i]) << (8 * i);
      break;
    }
    default: pos_ = start; throw EReadError(kInvalidPropertyValueText);
  }
  // Checked before substr, so a declared length longer than the data throws instead of returning a
  // short string.
  if (length > bytes_.size() - pos_) throw EReadError(kStreamReadErrorText);
  std::string value(bytes_.substr(pos_, length));
  pos_ += length;
  return value;
}

bool TStreamReader::ReadBoolean() {
  // Peeks rather than reads, so a wrong tag is not consumed.
  switch (PeekTag()) {
    case TValueType::True: ++pos_; return true;
    case TValueType::False: ++pos_; return false;
    default: throw EReadError(kInvalidPropertyValueText);
  }
}

long double TStreamReader::ReadFloat() {
  // Any non-Extended tag goes to ReadInteger, which accepts the three integer tags and rewinds on
  // any other.
  if (PeekTag() != TValueType::Extended) return ReadInteger();
  const std::size_t start = pos_;
  ++pos_;
  unsigned char raw[10];
  Take(raw, 10);
  long double value = 0.0L;
  if (!UnpackExtended(raw, value)) {
    // Rewinds to the tag when the stored value is an infinity or NaN.
    pos_ = start;
    throw EReadError(kInvalidPropertyValueText);
  }
  return value;
}

void TStreamReader::ReadListBegin() {
  if (PeekTag() != TValueType::List) throw EReadError(kInvalidPropertyValueText);
  ++pos_;
}

// At the end of the data, PeekTag throws rather than this returning true.
bool TStreamReader::EndOfList() { return PeekTag() == TValueType::Null; }

void TStreamReader::ReadListEnd() {
  if (PeekTag() != TValueType::Null) throw EReadError(kInvalidPropertyValueText);
  ++pos_;
}

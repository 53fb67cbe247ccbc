#pragma once
// The component-stream value encoding in which a table's column definitions
// are stored: tagged integers (8/16/32-bit), short and long strings,
// booleans, 80-bit extended reals and lists. Little-endian on every
// processor; the extended real is packed by hand.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/errors.h"

KORVEN_EXCEPTION(EReadError, Exception);

inline constexpr const char* kInvalidPropertyValueText = "Invalid property value";
inline constexpr const char* kStreamReadErrorText = "Stream read error";

// Value tags of the encoding.
enum class TValueType : std::uint8_t {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  False = 8,
  True = 9,
  LString = 12,
};

class TStreamWriter {
 public:
  // Smallest of the 8-, 16- and 32-bit forms that holds the value.
  void WriteInteger(std::int32_t value);
  // Short string up to 255 bytes, long string above.
  void WriteString(std::string_view value);
  void WriteBoolean(bool value);
  // The value must be finite.
  void WriteFloat(long double value);
  void WriteListBegin();
  void WriteListEnd();

  const std::string& Bytes() const { return bytes_; }

 private:
  void Put(const void* data, std::size_t size);
  void PutTag(TValueType tag);
  std::string bytes_;
};

// Reads what TStreamWriter wrote. Every read checks its tag and that the
// bytes it needs are there: a wrong tag raises EReadError with
// kInvalidPropertyValueText, a read past the end with kStreamReadErrorText.
class TStreamReader {
 public:
  explicit TStreamReader(std::string bytes) : bytes_(std::move(bytes)) {}

  std::int32_t ReadInteger();
  std::string ReadString();
  bool ReadBoolean();
  // An extended real, or an integer read as a real. Non-finite is invalid.
  long double ReadFloat();
  void ReadListBegin();
  // True when the next value is the end of the current list.
  bool EndOfList();
  void ReadListEnd();

  bool AtEnd() const { return pos_ >= bytes_.size(); }

 private:
  TValueType PeekTag();
  TValueType ReadTag();
  void Take(void* data, std::size_t size);
  std::string bytes_;
  std::size_t pos_ = 0;
};

/*
 * Tests the component stream writer and reader, first value by value and then through the column
 * definitions that TGridTable writes and reads with them. Integers, strings, booleans, lists and
 * reals are written, compared with hand-built bytes and read back. Damaged input must raise
 * EReadError with a fixed message. The column tests write a table's columns, read them into a
 * fresh table and check its fields, its template links, older stream forms and the error messages
 * that name the failing column.
 */
#include "gridtable/component_stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gridtable/column_builder.h"
#include "platform/errors.h"

namespace {

// Builds a byte string from small integers, so expected encodings can be written as numbers; each
// value is cut to a char, so 0xFF stays one byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

struct IntegerCase {
  std::int32_t value;
  std::string bytes;
};

// Each case writes a value, compares the exact bytes, reads them back and requires the reader at
// the end, so any extra or missing byte fails the case.
TEST(ComponentStream, IntegersTakeTheSmallestForm) {
  // The values sit on both sides of the signed 8-, 16- and 32-bit limits, e.g. 127 and 128, so
  // each change to a wider form is checked.
  const IntegerCase cases[] = {
      {0, Bytes({2, 0})},
      {-1, Bytes({2, 0xFF})},
      {127, Bytes({2, 0x7F})},
      {-128, Bytes({2, 0x80})},
      {128, Bytes({3, 0x80, 0x00})},
      {-32768, Bytes({3, 0x00, 0x80})},
      {32768, Bytes({4, 0x00, 0x80, 0x00, 0x00})},
      {2147483647, Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F})},
      {-2147483647 - 1, Bytes({4, 0x00, 0x00, 0x00, 0x80})},
  };
  for (const IntegerCase& c : cases) {
    TStreamWriter writer;
    writer.WriteInteger(c.value);
    // Streaming the value names the failing case in the gtest output.
    EXPECT_EQ(writer.Bytes(), c.bytes) << c.value;
    TStreamReader reader(c.bytes);
    EXPECT_EQ(reader.ReadInteger(), c.value);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(ComponentStream, StringsBooleansListsAndExtendedReals) {
  TStreamWriter writer;
  writer.WriteString("Clay");
  writer.WriteBoolean(true);
  writer.WriteBoolean(false);
  writer.WriteListBegin();
  writer.WriteFloat(1.0L);
  writer.WriteFloat(-2.5L);
  writer.WriteFloat(0.0L);
  writer.WriteListEnd();
  // The whole sequence is compared as one string, so the order of the calls above is part of what
  // is checked.
  const std::string expected =
      Bytes({6, 4, 'C', 'l', 'a', 'y', 9,    8,    1,    5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F, 5, 0,
             0, 0, 0,   0,   0,   0,   0xA0, 0x00, 0xC0, 5, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0});
  EXPECT_EQ(writer.Bytes(), expected);

  TStreamReader reader(expected);
  EXPECT_EQ(reader.ReadString(), "Clay");
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_FALSE(reader.ReadBoolean());
  reader.ReadListBegin();
  EXPECT_EQ(reader.ReadFloat(), 1.0L);
  EXPECT_EQ(reader.ReadFloat(), -2.5L);
  EXPECT_EQ(reader.ReadFloat(), 0.0L);
  // EndOfList must report true after the third real and before ReadListEnd consumes the list's
  // end.
  EXPECT_TRUE(reader.EndOfList());
  reader.ReadListEnd();
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ComponentStream, LongStringsAndExactRealRoundTrip) {
  const std::string longText(300, 'x');
  TStreamWriter writer;
  writer.WriteString(longText);
  // Only the first five bytes are compared, because a 300-character string needs a different
  // header than the short string above; the text itself is checked on the way back.
  EXPECT_EQ(writer.Bytes().substr(0, 5), Bytes({12, 0x2C, 0x01, 0, 0}));
  // The values are compared with exact equality after the round trip, including very large and
  // very small magnitudes, so the stream must keep every bit of a long double.
  const long double reals[] = {0.1L, 224.8089237L, -1e-4940L, 1.189731495357231765e4932L, 3.0L};
  for (long double r : reals) writer.WriteFloat(r);
  TStreamReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadString(), longText);
  for (long double r : reals) EXPECT_EQ(reader.ReadFloat(), r);
  // An integer where a real is expected is read as a real.
  TStreamReader integer(Bytes({2, 7}));
  EXPECT_EQ(integer.ReadFloat(), 7.0L);
}

TEST(ComponentStream, ReaderNeverReadsPastTheEnd) {
  const auto readInteger = [](TStreamReader& r) { r.ReadInteger(); };
  const auto readString = [](TStreamReader& r) { r.ReadString(); };
  const auto readFloat = [](TStreamReader& r) { r.ReadFloat(); };
  // Pairs each damaged byte string with the read that must fail on it; every string ends early or
  // claims more bytes than it holds.
  const struct {
    std::string bytes;
    std::function<void(TStreamReader&)> read;
  } damaged[] = {
      {Bytes({}), readInteger},         {Bytes({3, 1}), readInteger},
      {Bytes({6, 5, 'a'}), readString}, {Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), readString},
      {Bytes({5, 0, 0, 0}), readFloat},
  };
  for (const auto& c : damaged) {
    TStreamReader reader(c.bytes);
    try {
      c.read(reader);
      // Reached only if the read did not throw; the byte count tells which case it was.
      ADD_FAILURE() << c.bytes.size();
    } catch (const EReadError& error) {
      EXPECT_EQ(error.Message(), "Stream read error");
    }
  }
  // A wrong tag or an infinity is an invalid value.
  TStreamReader wrong(Bytes({6, 0}));
  EXPECT_THROW(wrong.ReadInteger(), EReadError);
  // Reading a string from the same bytes succeeds, so the failed integer read left the reader
  // before the tag rather than past it.
  EXPECT_EQ(wrong.ReadString(), "");
  TStreamReader infinity(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}));
  EXPECT_THROW(infinity.ReadFloat(), EReadError);
}

// Several table definitions written and read back.
TEST(ColumnStream, DefinitionsRoundTrip) {
  // The table column below names identifier 4321, so this table must exist while the columns are
  // read for that link to resolve; identifier -1 resolves to no table.
  TGridTable templateTable;
  templateTable.SetIdentifier(4321);
  TGridTable source;
  AppendEnumColumn(source, {"Soil ", "Type"}, {"Soft Clay", "Sand"});
  // The captions keep leading and trailing spaces, and the maximum lies near the int32 limit; both
  // must come back unchanged.
  AppendIntColumn(source, {"From Node No.", "     (Start)"}, 1, 0, 2147483600).Grouped = true;
  auto& depth = AppendFloatColumn(source, {"Depth"}, "L2", 2.5L);
  depth.Visible = false;
  depth.TopDepth = true;
  AppendFloatColumn(source, {"Bottom"}, "L2");
  AppendTableColumn(source, {}, {4321, -1});
  AppendStringColumn(source, {"Name"}, "none", 1.5L);

  TStreamWriter writer;
  source.WriteColumns(writer);
  TGridTable copy;
  TStreamReader reader(writer.Bytes());
  copy.ReadColumns(reader);
  EXPECT_TRUE(reader.AtEnd());

  ASSERT_EQ(copy.ColumnCount(), 6);
  EXPECT_EQ(static_cast<TEnumColumn&>(copy.Columns(0)).Items(), (std::vector<std::string>{"Soft Clay", "Sand"}));
  EXPECT_EQ(copy.Columns(0).Captions(), (std::vector<std::string>{"Soil ", "Type"}));
  auto& ints = static_cast<TIntColumn&>(copy.Columns(1));
  EXPECT_EQ(ints.Default, 1);
  EXPECT_EQ(ints.MaxValue, 2147483600);
  EXPECT_TRUE(ints.Grouped);
  auto& floats = static_cast<TFloatColumn&>(copy.Columns(2));
  EXPECT_FALSE(floats.Visible);
  EXPECT_TRUE(floats.TopDepth);
  EXPECT_EQ(floats.UnitsCode, "L2");
  EXPECT_EQ(floats.Default, 2.5L);
  auto& tables = static_cast<TTableColumn&>(copy.Columns(4));
  ASSERT_EQ(tables.Templates().Count(), 2);
  EXPECT_EQ(tables.Templates().Tables(0), &templateTable);
  EXPECT_EQ(tables.Templates().Tables(1), nullptr);
  auto& strings = static_cast<TStringColumn&>(copy.Columns(5));
  EXPECT_EQ(strings.Default, "none");
  EXPECT_EQ(strings.Width, 1.5L);

  // Writing the copy again must reproduce the bytes exactly, so reading and writing agree on every
  // field used here.
  TStreamWriter again;
  copy.WriteColumns(again);
  EXPECT_EQ(again.Bytes(), writer.Bytes());
}

// Builds the part shared by each column definition: a list of captions followed by the two
// booleans true and false.
std::string BaseDefinition(std::initializer_list<std::string> captions) {
  TStreamWriter writer;
  writer.WriteListBegin();
  for (const std::string& c : captions) writer.WriteString(c);
  writer.WriteListEnd();
  writer.WriteBoolean(true);
  writer.WriteBoolean(false);
  return writer.Bytes();
}

// Builds a stream by hand, since TStreamWriter only writes the current form: a column count of 3,
// then for each column a class code, the shared part and the data of that class.
TEST(ColumnStream, OlderFormsAreRead) {
  TGridTable templateTable;
  templateTable.SetIdentifier(2);
  TStreamWriter writer;
  writer.WriteInteger(3);
  writer.WriteInteger(0);
  std::string bytes = writer.Bytes() + BaseDefinition({"Type"});
  TStreamWriter rest;
  rest.WriteListBegin();
  rest.WriteString("a");
  rest.WriteString("b");
  rest.WriteString("c");
  rest.WriteListEnd();
  rest.WriteInteger(2);  // float column, older form
  bytes += rest.Bytes();
  bytes += BaseDefinition({"Depth"});
  TStreamWriter floatPart;
  floatPart.WriteBoolean(false);
  floatPart.WriteString("F/L");
  floatPart.WriteInteger(3);  // table column, older form
  bytes += floatPart.Bytes() + BaseDefinition({"Sub"});
  TStreamWriter tablePart;
  tablePart.WriteString("FLEXCOLUMN");
  tablePart.WriteInteger(0);
  bytes += tablePart.Bytes();

  TGridTable table;
  TStreamReader reader(bytes);
  table.ReadColumns(reader);
  ASSERT_EQ(table.ColumnCount(), 3);
  EXPECT_EQ(static_cast<TFloatColumn&>(table.Columns(1)).UnitsCode, "F/L");
  // The older float form carries no default, so the default reads as 0.
  EXPECT_EQ(static_cast<TFloatColumn&>(table.Columns(1)).Default, 0.0L);
  // Not hardwired: one identifier entry per item, numbered from 1.
  const TGridTableList& templates = static_cast<TTableColumn&>(table.Columns(2)).Templates();
  ASSERT_EQ(templates.Count(), 3);
  EXPECT_TRUE(templates.Entry(1).IsIdentifier);
  EXPECT_EQ(templates.Entry(1).Value, 2);
  EXPECT_EQ(templates.Tables(1), &templateTable);
}

std::string ReadError(const std::string& bytes, int* columnsRead = nullptr) {
  TGridTable table;
  TStreamReader reader(bytes);
  std::string message = "<none>";
  try {
    table.ReadColumns(reader);
  } catch (const EReadError& error) {
    message = error.Message();
  }
  if (columnsRead) *columnsRead = table.ColumnCount();
  return message;
}

TEST(ColumnStream, FailuresCarryTheStreamMessages) {
  // A string tag where the count is expected and an empty stream both fail before any column,
  // under the same message.
  EXPECT_EQ(ReadError(Bytes({6, 0})), "Error reading column count");
  EXPECT_EQ(ReadError(Bytes({})), "Error reading column count");

  // A valid first column: count 2, class code 1, the shared part, then the three integers that
  // class reads.
  TStreamWriter writer;
  writer.WriteInteger(2);
  writer.WriteInteger(1);
  std::string good = writer.Bytes() + BaseDefinition({"N"});
  TStreamWriter limits;
  limits.WriteInteger(0);
  limits.WriteInteger(0);
  limits.WriteInteger(9);
  good += limits.Bytes();

  int read = 0;
  // The second column has an unknown class code; the message counts columns from 0, and the first
  // column stays in the table.
  EXPECT_EQ(ReadError(good + Bytes({2, 9}), &read),
            "Error occured when creating column 1: Error Column Class not defined");
  EXPECT_EQ(read, 1);
  // Truncated inside the second column's captions.
  EXPECT_EQ(ReadError(good + Bytes({2, 1, 1, 6, 9, 'a'}), &read),
            "Error occured when creating column 1: Stream read error");
  EXPECT_EQ(read, 1);
  // A huge count ends at the end of the stream, without allocating for it.
  TStreamWriter huge;
  huge.WriteInteger(2147483647);
  EXPECT_EQ(ReadError(huge.Bytes()), "Error occured when creating column 0: Stream read error");
}

}  // namespace

/*
 * Checks the CSV functions in both directions: exact quoting and joining, a round trip through
 * FormatCsvRow and ParseCsv, and the reading of text that the writer would not produce.
 */
#include "jucevelmaralib/src/sounddesign/CsvText.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

TEST(CsvText, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const struct {
        const char* field;
        char separator;
        const char* expected;
    } cases[] = {{"plain", ';', "plain"},
                 {"a,b", ';', "a,b"},
                 {"a;b", ';', "\"a;b\""},
                 {"a,b", ',', "\"a,b\""},
                 {"say \"hi\"", ';', "\"say \"\"hi\"\"\""},
                 {"two\nlines", ';', "\"two\nlines\""},
                 {"cr\rhere", ',', "\"cr\rhere\""},
                 {"", ';', ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QuoteCsvField(c.field, c.separator), c.expected) << c.field;
}

TEST(CsvText, ARowJoinsItsQuotedFields)
{
    // The trailing semicolon belongs to the empty third field, which needs no quotes.
    EXPECT_EQ(FormatCsvRow({"a", "b;c", ""}, ';'), "a;\"b;c\";");
    EXPECT_EQ(FormatCsvRow({}, ';'), "");
}

TEST(CsvText, RowsReadBackAsTheyWereWritten)
{
    // The rows mix empty first and last fields with separators, quotes and line breaks inside
    // fields, so a break inside quotes must not end the record.
    const std::vector<CsvRow> rows = {
        {"Preset", "Comment", ""}, {"Pad", "warm\nand \"wide\"", ""}, {"Lead", "a;b", "x"}, {"", "\r\n", ""}};
    std::string text;
    for (const auto& row : rows)
        text += FormatCsvRow(row, ';') + "\r\n";
    EXPECT_EQ(ParseCsv(text, ';'), rows);
}

TEST(CsvText, ReadingAcceptsBothLineEndingsAndALastLineWithoutOne)
{
    // The blank line counts as a row of one empty field, while a line ending at the end of the
    // text adds no row.
    const std::vector<CsvRow> expected = {{"a", "b"}, {""}, {"c", "d"}};
    EXPECT_EQ(ParseCsv("a,b\n\nc,d", ','), expected);
    EXPECT_EQ(ParseCsv("a,b\r\n\r\nc,d\r\n", ','), expected);
    EXPECT_TRUE(ParseCsv("", ',').empty());
}

TEST(CsvText, StrayQuotesAreKeptAndAnOpenQuoteRunsToTheEnd)
{
    // The quote follows the 5, so it does not open a quoted field.
    EXPECT_EQ(ParseCsv("5\" screen,x\n", ','), (std::vector<CsvRow>{{"5\" screen", "x"}}));
    EXPECT_EQ(ParseCsv("\"open,x\nrest", ','), (std::vector<CsvRow>{{"open,x\nrest"}}));
    EXPECT_EQ(ParseCsv("\"a\"b,c", ','), (std::vector<CsvRow>{{"ab", "c"}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

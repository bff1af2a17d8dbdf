/*
 * Turns rows of fields into separated text and back. Writing runs from FormatCsvRow through
 * QuoteCsvField; reading runs from ParseCsv through ReadCsvField, which hands an opening quote to
 * ReadQuoted. The readers keep no state between calls: they take a position, append to the
 * caller's string and answer the next position.
 */
#include "jucevelmaralib/src/sounddesign/CsvText.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

bool NeedsQuotes(std::string_view field, char separator)
{
    for (const char c : field)
        if (c == separator || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

// Reads from the opening quote at pos to the closing one (a doubled quote is one quote); an
// unclosed field runs to the end. Answers the position after the closing quote.
std::size_t ReadQuoted(std::string_view text, std::size_t pos, std::string& out)
{
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != '"')
            out += text[pos];
        else if (pos + 1 < text.size() && text[pos + 1] == '"')
            out += text[++pos];
        else
            return pos + 1;
    }
    return pos;
}

}  // namespace

std::string QuoteCsvField(std::string_view field, char separator)
{
    if (!NeedsQuotes(field, separator))
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string FormatCsvRow(const CsvRow& fields, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += QuoteCsvField(fields[i], separator);
    }
    return line;
}

std::size_t LineEndingLength(std::string_view text, std::size_t pos)
{
    if (pos < text.size() && text[pos] == '\n')
        return 1;
    // pos may equal the size, where substr gives an empty view, but beyond it substr throws.
    return text.substr(pos).starts_with("\r\n") ? 2 : 0;
}

std::size_t ReadCsvField(std::string_view text, std::size_t pos, std::string_view separators,
                         std::string& out)
{
    if (pos < text.size() && text[pos] == '"')
        pos = ReadQuoted(text, pos, out);
    // A carriage return without a line feed has ending length 0 and so stays in the field.
    while (pos < text.size() && separators.find(text[pos]) == std::string_view::npos &&
           LineEndingLength(text, pos) == 0)
        out += text[pos++];
    return pos;
}

std::vector<CsvRow> ParseCsv(std::string_view text, char separator)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = ReadCsvField(text, pos, std::string_view(&separator, 1), row.emplace_back());
        if (pos < text.size() && text[pos] == separator) {
            // A separator at the very end still opens a last, empty field: "a;" gives "a" and "".
            if (++pos == text.size())
                row.emplace_back();
            continue;
        }
        pos += LineEndingLength(text, pos);
        rows.push_back(std::move(row));
        // The moved-from row has no specified content, so it is emptied before the next record.
        row.clear();
    }
    // Fields are left over here when the text ended on a separator, as the loop then stops before
    // storing the row.
    if (!row.empty())
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

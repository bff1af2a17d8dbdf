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

// Reads records one character at a time; `mQuoted` is true between a field's opening and closing
// quote.
class CsvReader {
public:
    explicit CsvReader(char separator) : mSeparator(separator) {}

    std::vector<CsvRow> Read(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            i += Take(text, i);
        if (mStarted)
            EndRecord();
        return std::move(mRows);
    }

private:
    // Consumes the character at i; answers how many more characters it consumed.
    std::size_t Take(std::string_view text, std::size_t i)
    {
        const char c = text[i];
        const bool hasNext = i + 1 < text.size();
        mStarted = true;
        if (mQuoted)
            return TakeQuoted(c, hasNext && text[i + 1] == '"');
        if (c == '"' && mField.empty() && !mWasQuoted)
            mQuoted = mWasQuoted = true;
        else if (c == mSeparator)
            EndField();
        else if (c == '\n' || (c == '\r' && hasNext && text[i + 1] == '\n'))
            return EndRecord(), c == '\r' ? 1 : 0;
        else
            mField += c;
        return 0;
    }

    std::size_t TakeQuoted(char c, bool quoteFollows)
    {
        if (c != '"')
            mField += c;
        else if (quoteFollows)
            return mField += '"', 1;
        else
            mQuoted = false;
        return 0;
    }

    void EndField()
    {
        mRow.push_back(std::move(mField));
        mField.clear();
        mWasQuoted = false;
    }

    void EndRecord()
    {
        EndField();
        mRows.push_back(std::move(mRow));
        mRow.clear();
        mStarted = false;
    }

    const char mSeparator;
    std::vector<CsvRow> mRows;
    CsvRow mRow;
    std::string mField;
    bool mQuoted = false;
    bool mWasQuoted = false;
    bool mStarted = false;
};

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

std::vector<CsvRow> ParseCsv(std::string_view text, char separator)
{
    return CsvReader(separator).Read(text);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

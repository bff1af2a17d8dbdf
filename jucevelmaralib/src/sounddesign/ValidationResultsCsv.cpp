/*
 * Turns validation results into the text of a CSV export. Each issue becomes a row of eight fixed
 * cells followed by its style cells, and the rows of errors and warnings are joined below a title
 * and a header.
 */
#include "jucevelmaralib/src/sounddesign/ValidationResultsCsv.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/sounddesign/CsvText.h"
#include "jucevelmaralib/src/sounddesign/ValidatorLayout.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

constexpr char kSeparator = ',';
constexpr const char* kHeader =
    "Preset,Designer,Bank,Instrument,Type,Comment,Error Type,Error Message,Styles";

// The number of cells varies with the preset. The first falls under the header's last column,
// "Styles", and further ones extend the row beyond it. A category without values still adds one
// cell.
void AddStyleCells(const PresetDataId& id, CsvRow& row)
{
    for (const auto& [category, values] : id.characteristics) {
        if (values.empty())
            row.emplace_back(" ");
        for (const std::string& value : values)
            row.push_back(" " + value);
    }
}

std::string IssueLine(const ValidationIssue& issue)
{
    const PresetDataId& id = issue.preset.id;
    CsvRow row = {id.name,
                  id.soundDesigner,
                  id.bank,
                  InstrumentRegistry::GetInstrumentNameOrEmpty(id.instrument),
                  id.type,
                  RemoveCommas(id.comment),
                  RemoveCommas(Validator::IssueTypeName(issue.code)),
                  RemoveCommas(issue.message)};
    AddStyleCells(id, row);
    return FormatCsvRow(row, kSeparator) + "\n";
}

// Follows the order of the results' own container, so nothing is sorted here.
std::string IssueLines(const ValidationResults& results)
{
    std::string text;
    for (const auto& [code, issues] : results.issues)
        for (const ValidationIssue& issue : issues)
            text += IssueLine(issue);
    return text;
}

}  // namespace

// Nothing takes the comma's place: "a,b" becomes "ab".
std::string RemoveCommas(std::string text)
{
    std::erase(text, ',');
    return text;
}

std::string FormatValidationResults(const std::string& pack, const std::string& date,
                                    const ValidationResults& errors, const ValidationResults& warnings)
{
    // The line breaks are there even when a section has no issues, so with no errors and no
    // warnings the header is followed by two empty lines.
    return "Validation of bank " + pack + " on " + date + "\n\n" + kHeader + "\n" + IssueLines(errors) +
           "\n" + IssueLines(warnings) + "\n";
}

std::string LocalDateText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local structure instead of one shared between callers, as localtime would.
    localtime_r(&now, &local);
    std::ostringstream text;
    // Without this the stream would take the global locale, and the date's form would change with
    // it.
    text.imbue(std::locale::classic());
    text << std::put_time(&local, "%c");
    return text.str();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
struct PresetData;
struct PresetDataId;
}  // namespace Velmara::JuceVelmaraLib

// The comparison tables of presets written side by side into one CSV file: one row per preset (or
// part), one column per piece of information, metadata field, parameter and data parameter.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// Absent: no value was set for that row.
using PresetTableCell = std::optional<std::string>;
using PresetTableColumn = std::vector<PresetTableCell>;
// (display name, parameter name).
using ParameterKey = std::pair<std::string, std::string>;

// One comparison table. A column's list may be shorter than the rows; missing cells are absent.
struct PresetTable {
    std::vector<std::string> presetNames;  // by row; empty for a row the table did not receive
    std::map<std::string, PresetTableColumn> info;
    std::map<std::string, PresetTableColumn> metadata;
    std::map<ParameterKey, PresetTableColumn> parameters;
    std::map<ParameterKey, PresetTableColumn> dataParameters;
    std::map<ParameterKey, PresetTableColumn> addedParameters;  // the difference filter's, two presets
    std::map<ParameterKey, PresetTableColumn> addedDataParameters;

    // Grows the column to row + 1 cells (absent ones) and sets the cell of row.
    template <class Key>
    static void SetCell(std::map<Key, PresetTableColumn>& section, const Key& key, std::size_t row,
                        std::string text);
    void SetPresetName(std::size_t row, const std::string& name);
};

// Adds one preset (part 0) or one part of a host preset (1 or 2) as row `row` of a table. The
// manager (may be null: names and values as they are) names parameters and their values.
struct PresetTableWriter {
    std::size_t row = 0;
    const PresetData& preset;
    bool multi = false;
    IPresetManager* manager = nullptr;

    void AddPreset(PresetTable& table, const PresetDataId& id, int part) const;

private:
    void AddInfo(PresetTable& table, const PresetDataId& id) const;
    void AddMetadata(PresetTable& table, const PresetDataId& id) const;
    void AddParameters(PresetTable& table, int part) const;
    void AddDataParameters(PresetTable& table, const PresetDataId& id, int part) const;
};

// Keeps the columns that differ (or whose equal cells cover fewer than the names' rows); with
// twoPresets, parameter columns one preset lacks move to the added sections.
void DifferenceFilter(PresetTable& table, const std::vector<std::string>& names, bool twoPresets);

// The table's header line and its six sections, each line ended by "\n".
void WritePresetTable(std::ostream& out, const PresetTable& table, const std::string& title, bool twoPresets);

// Absent: empty; present: quoted with its quotes doubled.
std::string CsvQuote(const PresetTableCell& cell);

// The parameter name of an index, empty when unknown.
using ParameterNameOf = std::function<std::string(int)>;
// The display text of a data parameter's raw bytes: a mapping index ("None" for -1, else its
// parameter name or the unsigned index), an audio sample record, a hex dump of binary bytes, or
// the text with its zero-byte runs as one blank (trailing ones dropped).
std::string DescribeDataParameterValue(const std::string& name, const std::string& raw,
                                       const ParameterNameOf& parameterName);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

/*
 * Collects presets into a table of sections and prints it as CSV, for comparing presets side by
 * side. Each section maps a column key to cells indexed by row. The writer fills one row per call,
 * the filter then drops or moves whole columns, and the output prints each column as a line with
 * the presets running across. The filter judges a column by its number of cells and their
 * equality, so all rows must be added before it runs.
 */
#include "jucevelmaralib/src/sounddesign/PresetComparison.h"

#include "basictools/stlutils/stlutils.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/CsvText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

std::string YesNo(bool flag)
{
    return flag ? "Yes" : "No";
}

// The parameter-name prefixes of the host's parts 1 and 2.
const std::string& HostPartPrefix(int part)
{
    // Looked up once, on the first call, and kept for the life of the program.
    static const std::string prefixes[2] = {InstrumentRegistry::GetSlotNaming(1, kPresetHostProduct).first,
                                            InstrumentRegistry::GetSlotNaming(2, kPresetHostProduct).first};
    // The part must be 1 or 2, as it indexes the two prefixes directly.
    return prefixes[part - 1];
}

bool HasHostPartPrefix(const std::string& name)
{
    return name.starts_with(HostPartPrefix(1)) || name.starts_with(HostPartPrefix(2));
}

// The name a parameter of the part is listed under: part 0 takes the names without a part prefix
// (all of them for a single preset), part 1 and 2 those with their prefix, stripped.
std::optional<std::string> NameInPart(const std::string& name, int part, bool multi)
{
    // In a multi, part 0 leaves out names that belong to part 1 or 2; a single preset keeps such
    // names whole.
    if (part == 0)
        return multi && HasHostPartPrefix(name) ? std::nullopt : std::optional(name);
    const std::string& prefix = HostPartPrefix(part);
    return name.starts_with(prefix) ? std::optional(name.substr(prefix.size())) : std::nullopt;
}

bool IsMappingName(const std::string& name)
{
    return name.starts_with("__Mapped") || name.starts_with("__HW_Mapped") ||
           (name.starts_with("Macro") && name.find("Mapped") != std::string::npos);
}

bool IsBinary(const std::string& raw)
{
    // Zero bytes do not count as binary, since TextWithBlanks handles them. Bytes from 0x80 do, so
    // text with UTF-8 accents is shown as hex. The unsigned cast is needed because the character
    // tests are undefined for negative values.
    return std::any_of(raw.begin(), raw.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte != 0 && (byte >= 0x80 || !(std::isprint(byte) || std::isspace(byte)));
    });
}

std::string HexDump(const std::string& raw)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "(hexdump) ";
    for (char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        // High digit first, two per byte: the bytes 0x61 0x01 give "(hexdump) 6101".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

std::string TextWithBlanks(const std::string& raw)
{
    std::string text;
    bool pendingBlank = false;
    for (char c : raw) {
        if (c == '\0') {
            pendingBlank = true;
            continue;
        }
        // A blank is added only once another character follows, so a run of zeros gives one blank
        // and a trailing run none: a, 0, 0, b, 0 becomes "a b". A leading run does give a blank.
        if (pendingBlank)
            text += ' ';
        pendingBlank = false;
        text += c;
    }
    return text;
}

std::string DescribeMapping(const std::string& raw, const ParameterNameOf& parameterName)
{
    std::uint32_t bits = 0;
    // Reads the first four bytes as a little-endian number whatever the machine's byte order: 03
    // 00 00 00 gives 3, and four ff bytes give -1. The caller must have checked that there are at
    // least four.
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(raw[static_cast<std::size_t>(i)]);
    const auto index = static_cast<std::int32_t>(bits);
    if (index == -1)
        return "None";
    const std::string name = parameterName ? parameterName(index) : std::string();
    // An unnamed index is printed unsigned, so -2 appears as 4294967294.
    return name.empty() ? std::to_string(static_cast<std::uint32_t>(index)) : name;
}

std::string DescribeSample(const std::string& raw)
{
    const auto sample = ISamplesManager::AudioSample::FromString(raw);
    const std::string name = sample.GetName();
    // Without a name the two numbers are left out as well.
    if (name.empty())
        return "AudioSample()";
    return "AudioSample(\"" + name + "\", " + std::to_string(sample.first) + ", " +
           std::to_string(sample.second) + ")";
}

// A column goes when its cells are all absent, or all present, equal and one per name.
bool AllAlike(const PresetTableColumn& column, std::size_t names)
{
    const auto absent = [](const PresetTableCell& cell) { return !cell.has_value(); };
    if (std::all_of(column.begin(), column.end(), absent))
        return true;
    // A column shorter than the names lacks a value for some row and is kept, even if its cells
    // are equal: two "a" cells against three names stay. Reading column[0] is valid because an
    // empty column already returned above.
    return column.size() == names && std::none_of(column.begin(), column.end(), absent) &&
           std::all_of(column.begin(), column.end(),
                       [&](const PresetTableCell& cell) { return cell == column[0]; });
}

template <class Key>
void RemoveAlike(std::map<Key, PresetTableColumn>& section, std::size_t names)
{
    std::erase_if(section, [names](const auto& entry) { return AllAlike(entry.second, names); });
}

void MoveIncomplete(std::map<ParameterKey, PresetTableColumn>& from,
                    std::map<ParameterKey, PresetTableColumn>& to, std::size_t names)
{
    for (auto it = from.begin(); it != from.end();) {
        const PresetTableColumn& cells = it->second;
        // Short columns and absent cells mean the same thing. With two names, one cell means the
        // second preset lacks the parameter; an absent cell followed by a value means the first
        // does.
        const bool incomplete =
            cells.size() < names ||
            std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return !cell.has_value(); });
        if (!incomplete) {
            ++it;
            continue;
        }
        // The iterator must advance before its node leaves the map, as it would otherwise walk on
        // in the other one. The node moves without copying its cells.
        to.insert(from.extract(it++));
    }
}

const std::string& ColumnName(const std::string& name)
{
    return name;
}

// This overload lets WriteSection serve both key types. Two parameters with the same display name
// print as two lines with the same label.
const std::string& ColumnName(const ParameterKey& key)
{
    return key.first;
}

template <class Key>
void WriteSection(std::ostream& out, const std::string& title,
                  const std::map<Key, PresetTableColumn>& section)
{
    out << "\n" << title << "\n";
    for (const auto& [key, cells] : section) {
        // Quoted only when the name holds a comma, a quote or a line break, so every line stays one row.
        out << QuoteCsvField(ColumnName(key), ',');
        // An absent cell still writes its comma, which keeps later presets in their positions. A
        // short column simply ends early.
        for (const PresetTableCell& cell : cells)
            out << "," << CsvQuote(cell);
        out << "\n";
    }
}

}  // namespace

template <class Key>
void PresetTable::SetCell(std::map<Key, PresetTableColumn>& section, const Key& key, std::size_t row,
                          std::string text)
{
    PresetTableColumn& column = section[key];
    // Rows may be skipped: setting row 2 of a new column creates three cells, the first two
    // absent.
    if (column.size() <= row)
        column.resize(row + 1);
    column[row] = std::move(text);
}

void PresetTable::SetPresetName(std::size_t row, const std::string& name)
{
    if (presetNames.size() <= row)
        presetNames.resize(row + 1);
    presetNames[row] = name;
}

void PresetTableWriter::AddPreset(PresetTable& table, const PresetDataId& id, int part) const
{
    // Name, info and metadata come from the identity passed in, while parameters come from the
    // preset member. Only the parameter steps depend on the part.
    table.SetPresetName(row, id.name);
    AddInfo(table, id);
    AddMetadata(table, id);
    AddParameters(table, part);
    AddDataParameters(table, id, part);
}

void PresetTableWriter::AddInfo(PresetTable& table, const PresetDataId& id) const
{
    // A negative index means no variation, so the registry is not asked.
    const std::string variation =
        id.variationIndex < 0 ? ""
                              : InstrumentRegistry::GetVariationNameOrEmpty(id.instrument, id.variationIndex);
    std::vector<std::string> storeIds;
    for (int store : id.storeProductIds)
        storeIds.push_back(std::to_string(store));
    const std::pair<const char*, std::string> cells[] = {
        {"Bank", id.bank},
        {"Instrument", InstrumentRegistry::GetDisplayNameOrEmpty(id.instrument)},
        {"Version", id.instrumentVersion},
        {"Variation", variation},
        {"Sound Designer", id.soundDesigner},
        {"Factory", YesNo(id.isFactory)},
        {"Favorite", YesNo(id.isFavorite)},
        {"Mode", id.mode != 0 ? "Multi" : "Single"},
        {"Comment", id.comment},
        {"Timestamp", std::to_string(id.timestamp)},
        {"Store Product Id", stlutils::join(", ", storeIds.begin(), storeIds.end())},
    };
    // All info cells are set, even with empty text, so here an empty value counts as present when
    // columns are compared.
    for (const auto& [column, text] : cells)
        PresetTable::SetCell(table.info, std::string(column), row, text);
}

void PresetTableWriter::AddMetadata(PresetTable& table, const PresetDataId& id) const
{
    for (const auto& [key, value] : id.keyValues) {
        if (key != "Characteristics") {
            PresetTable::SetCell(table.metadata, key, row, value);
            continue;
        }
        // "Characteristics" packs several fields into one value, and each becomes a metadata
        // column of its own: "Warm,3;Dark" gives Warm with "3" and Dark with an empty text. Only
        // the first comma splits a piece.
        std::vector<std::string> pieces;
        stlutils::split(pieces, false, value, ";");
        for (const std::string& piece : pieces) {
            if (piece.empty())
                continue;
            const std::size_t comma = piece.find(',');
            const std::string cell = comma == std::string::npos ? "" : piece.substr(comma + 1);
            PresetTable::SetCell(table.metadata, piece.substr(0, comma), row, cell);
        }
    }
}

void PresetTableWriter::AddParameters(PresetTable& table, int part) const
{
    for (const auto& [name, value] : preset.parameters) {
        const std::optional<std::string> listed = NameInPart(name, part, multi);
        if (!listed)
            continue;
        // Without a manager, the value is printed with six decimals, so 0.5 becomes "0.500000".
        auto [display, text] = manager != nullptr ? manager->MakeParamEntry(*listed, value)
                                                  : std::pair(*listed, std::to_string(value));
        // The key starts with the display name, which sets the printed order; the parameter name
        // keeps parameters with equal display names apart. As the part prefix is stripped, the
        // same parameter of parts 1 and 2 can share a column.
        PresetTable::SetCell(table.parameters, ParameterKey(display, *listed), row, text);
    }
}

void PresetTableWriter::AddDataParameters(PresetTable& table, const PresetDataId& id, int part) const
{
    const ParameterNameOf parameterName = [this](int index) {
        return manager != nullptr ? manager->GetParamName(index) : std::string();
    };
    for (const auto& [name, raw] : preset.stringValues) {
        const std::optional<std::string> listed = NameInPart(name, part, multi);
        if (!listed)
            continue;
        const std::string display = manager != nullptr ? manager->TranslateParamName(id.instrument, *listed)
                                                       : *listed;
        // The value is described by the stripped name, because mapping names are recognised by how
        // they start and a part prefix would hide them.
        PresetTable::SetCell(table.dataParameters, ParameterKey(display, name), row,
                             DescribeDataParameterValue(*listed, raw, parameterName));
    }
}

void DifferenceFilter(PresetTable& table, const std::vector<std::string>& names, bool twoPresets)
{
    // The number of names stands for the expected number of rows.
    const std::size_t n = names.size();
    RemoveAlike(table.info, n);
    RemoveAlike(table.metadata, n);
    RemoveAlike(table.parameters, n);
    RemoveAlike(table.dataParameters, n);
    if (!twoPresets)
        return;
    // Runs after the removal, so columns with no value at all are already gone and do not count as
    // added. What stays behind has a value for both presets, and the two differ.
    MoveIncomplete(table.parameters, table.addedParameters, n);
    MoveIncomplete(table.dataParameters, table.addedDataParameters, n);
}

void WritePresetTable(std::ostream& out, const PresetTable& table, const std::string& title, bool twoPresets)
{
    // The comma after the title puts the preset names above their cells, since section lines start
    // with a label.
    out << title << ",";
    for (std::size_t i = 0; i < table.presetNames.size(); ++i)
        out << (i == 0 ? "" : ",") << CsvQuote(table.presetNames[i]);
    out << "\n";
    WriteSection(out, "Info", table.info);
    WriteSection(out, "Metadata", table.metadata);
    WriteSection(out, twoPresets ? "Modified Parameters" : "Parameters", table.parameters);
    // The added sections are written for two presets even when empty, with just their title.
    if (twoPresets)
        WriteSection(out, "Added Parameters", table.addedParameters);
    WriteSection(out, twoPresets ? "Modified Data Parameters" : "Data Parameters", table.dataParameters);
    if (twoPresets)
        WriteSection(out, "Added Data Parameters", table.addedDataParameters);
}

std::string CsvQuote(const PresetTableCell& cell)
{
    // Absent gives nothing at all, while a present empty text gives a pair of quotes, so the two
    // can be told apart in the file.
    if (!cell)
        return {};
    std::string quoted = "\"";
    for (char c : *cell) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string DescribeDataParameterValue(const std::string& name, const std::string& raw,
                                       const ParameterNameOf& parameterName)
{
    // A mapping shorter than its four index bytes is shown as the bytes it holds.
    if (IsMappingName(name) && raw.size() >= 4)
        return DescribeMapping(raw, parameterName);
    // The name decides before the bytes do, so a sample record is not shown as hex even if it
    // holds binary bytes.
    if (name.find("SampleObject") != std::string::npos)
        return DescribeSample(raw);
    return IsBinary(raw) ? HexDump(raw) : TextWithBlanks(raw);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

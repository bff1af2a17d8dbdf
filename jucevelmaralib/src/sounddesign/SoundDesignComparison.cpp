/*
 * Exports the presets selected in the result list as one CSV text for comparing them side by side.
 * ExportPresetsToCsv reads every selected preset first and gives up if any cannot be read, so the
 * target is written only from a complete set. ComparisonTables collects each preset under its row
 * number, then pads the name lists, drops equal values if asked and produces the text, in that
 * order. A single host preset in the selection switches the whole output to the layout with
 * several tables.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/stlutils/stlutils.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/InstrumentPreparation.h"
#include "jucevelmaralib/src/sounddesign/OperationStatus.h"
#include "jucevelmaralib/src/sounddesign/PackBrowser.h"
#include "jucevelmaralib/src/sounddesign/PresetComparison.h"
#include "jucevelmaralib/src/sounddesign/Products.h"

#include <algorithm>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// Begins and ends with a line break, so it closes the line before it and the next table starts on
// a line of its own.
constexpr const char* kTableSeparator = "\n----------------\n";

// The manager makes the products of a host preset's parts known before they are compared.
void PrepareParts(const PresetData& preset, IPresetManager* manager)
{
    // The cast gives null when the manager does not offer preparation, or is null itself; the
    // comparison then goes on without it.
    auto* preparation = dynamic_cast<IInstrumentPreparation*>(manager);
    if (preparation == nullptr)
        return;
    for (const PresetDataId& part : preset.parts)
        if (part.instrument != 0)
            preparation->PrepareInstrument(part.instrument);
}

// The host presets' table and the tables of their parts; single presets go to the part 1 table.
struct ComparisonTables {
    PresetTable host;
    PresetTable part1;
    PresetTable part2;
    // One name per preset read, in selection order. This matches the row numbers because the
    // export stops when any path could not be read.
    std::vector<std::string> names;
    bool multiExport = false;

    // The row is the preset's position in the selection and is the same in every table, so a host
    // preset and its parts stay aligned.
    void Add(const PresetData& preset, std::size_t row, IPresetManager* manager)
    {
        names.push_back(preset.id.name);
        const bool multi = preset.id.instrument == kPresetHostProduct || preset.id.instrument == 1;
        const PresetTableWriter writer{.row = row, .preset = preset, .multi = multi, .manager = manager};
        if (!multi) {
            writer.AddPreset(part1, preset.id, 0);
            return;
        }
        // Set by the first host preset and never cleared, so single presets in the same selection
        // are then shown in the part 1 table.
        multiExport = true;
        PrepareParts(preset, manager);
        writer.AddPreset(host, preset.id, 0);
        // A part with product 0 is an empty slot. It adds nothing, and PadNames later fills its
        // place with an empty name.
        if (!preset.parts.empty() && preset.parts[0].instrument != 0)
            writer.AddPreset(part1, preset.parts[0], 1);
        if (preset.parts.size() >= 2 && preset.parts[1].instrument != 0)
            writer.AddPreset(part2, preset.parts[1], 2);
    }

    // Every table keeps one name per row, empty where it got nothing, so names stand above cells.
    void PadNames(std::size_t rows)
    {
        for (PresetTable* table : {&host, &part1, &part2})
            table->presetNames.resize(rows);
    }

    void KeepDifferences(bool twoPresets)
    {
        // Without a host preset only the part 1 table has content, so the other two need no
        // filtering.
        for (PresetTable* table : {&host, &part1, &part2})
            if (multiExport || table == &part1)
                DifferenceFilter(*table, names, twoPresets);
    }

    std::string Write(bool twoPresets) const
    {
        std::ostringstream out;
        if (!multiExport) {
            WritePresetTable(out, part1, "Preset", twoPresets);
            return out.str();
        }
        out << "Preset,";
        for (std::size_t i = 0; i < names.size(); ++i)
            out << (i == 0 ? "" : ",") << CsvQuote(names[i]);
        out << kTableSeparator;
        WritePresetTable(out, host, "Soundbay Preset", twoPresets);
        WritePart(out, part1, "Part 1 Preset", twoPresets);
        WritePart(out, part2, "Part 2 Preset", twoPresets);
        return out.str();
    }

    static void WritePart(std::ostream& out, const PresetTable& table, const std::string& title,
                          bool twoPresets)
    {
        const auto& named = table.presetNames;
        // Also true for a list without entries, so a part that no preset uses gets neither a
        // separator nor a heading.
        if (std::all_of(named.begin(), named.end(), [](const std::string& name) { return name.empty(); }))
            return;
        out << kTableSeparator;
        WritePresetTable(out, table, title, twoPresets);
    }
};

}  // namespace

void SoundDesignerModeController::ExportPresetsToCsv(const std::filesystem::path& file, bool differencesOnly)
{
    SetMessage("Exporting to CSV...", MessageKind::Info);
    // No value means the selection could not be obtained, which is reported differently from an
    // empty selection.
    const std::optional<std::vector<std::string>> paths = PackBrowser().GetResultListPaths(true);
    if (!paths) {
        SetMessage("Unable to get presets from the result list selection", MessageKind::Error);
        return;
    }
    // Checked before the empty case, so an empty selection asks for two presets when only
    // differences are wanted.
    if (differencesOnly && paths->size() < 2) {
        SetMessage("Need to select at least 2 presets in the result list.", MessageKind::Error);
        return;
    }
    if (paths->empty()) {
        SetMessage("Need to select at least 1 preset in the result list.", MessageKind::Error);
        return;
    }
    ComparisonTables tables;
    std::vector<std::string> failed;
    // Goes on after a failed read so that the message can name all unreadable presets at once.
    for (std::size_t row = 0; row < paths->size(); ++row) {
        PresetData preset;
        if (ReadPresetFromPath((*paths)[row], preset))
            tables.Add(preset, row, mPresetManager);
        else
            failed.push_back(std::filesystem::path((*paths)[row]).filename().string());
    }
    if (!failed.empty()) {
        SetMessage("Failed to read " + stlutils::join(", ", failed.begin(), failed.end()),
                   MessageKind::Error);
        return;
    }
    const bool twoPresets = differencesOnly && tables.names.size() == 2;
    // Has to come before filtering and writing, which both work on the padded tables.
    tables.PadNames(paths->size());
    if (differencesOnly)
        tables.KeepDifferences(twoPresets);
    // The text is complete before the file is touched; a target that cannot be written, for
    // example in a folder that does not exist, gives the error.
    if (!WriteFileAtomicallyClearingStale(file, tables.Write(twoPresets))) {
        SetMessage(kCannotOpenFile, MessageKind::Error);
        return;
    }
    SetMessage("Export done", MessageKind::Success);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

/*
 * Searches presets by sound designer or parameter value, shows the matches in the browser's result
 * list, and writes one value into a parameter of the pack's presets. Both searches collect rows
 * first and hand them to ShowFilteredPresets, which alone touches the list and does so under the
 * message lock. The parameter search also passes a callback that writes a CSV of the matches.
 * Number and text conversion uses the classic locale, so the system's decimal separator has no
 * effect on it.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/Preset/ImportedFiles.h"
#include "jucevelmaralib/src/sounddesign/CancellableMessageLock.h"
#include "jucevelmaralib/src/sounddesign/CsvText.h"
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"
#include "jucevelmaralib/src/sounddesign/ResultListEditor.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

struct ParameterMatch {
    std::string path;
    float value = 0.0f;
};

// The float as an output stream writes it by default: up to six significant digits.
std::string FloatText(float value)
{
    // With the default precision 0.123456789 becomes "0.123457". A decimal comma from another
    // locale would split the value into two CSV columns.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

float ParseFloat(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    // Text that doesn't start with a number yields 0, which can't be told from a real 0.
    // SetParameterInAllPresets therefore calls this only after is_number has accepted the text.
    float value = 0.0f;
    in >> value;
    return value;
}

std::string MatchFileText(const std::vector<ParameterMatch>& matches)
{
    std::string text = "Preset,Value\n";
    // The path is quoted because it may contain a comma; the number can't.
    for (const ParameterMatch& match : matches)
        text += QuoteCsvField(match.path, ',') + "," + FloatText(match.value) + "\n";
    return text;
}

// "<key>.csv" in the folder; a key that would leave it (absolute, "..") is refused. Optional: a
// failure is logged only.
void WriteMatchFile(const std::string& folder, const std::string& key,
                    const std::vector<ParameterMatch>& matches)
{
    if (folder.empty()) {
        LOG_WARNING("gui", "No export folder for the match file of ", key);
        return;
    }
    const std::optional<std::filesystem::path> file = ImportedFiles::SafePathInside(folder, key + ".csv");
    if (!file)
        LOG_WARNING("gui", "Match file refused: the name ", key, " leaves the export folder");
    else if (!WriteFileAtomicallyClearingStale(*file, MatchFileText(matches)))
        LOG_WARNING("gui", "Could not write the match file ", file->string());
}

IResultListEditor& ResultList(IPresetBrowserController& browser)
{
    // The editor interface is reached by a cast from the browser interface, so a browser that
    // doesn't implement it is found only at run time and ends the operation with an exception.
    auto* list = dynamic_cast<IResultListEditor*>(&browser);
    if (list == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    return *list;
}

}  // namespace

ResultListEntry SoundDesignerModeController::MakeResultEntry(const PresetDataId& id)
{
    return {id, GetPresetPath(id)};
}

// The rows are replaced under the message-manager lock; a cancel while waiting for it leaves them.
void SoundDesignerModeController::ShowFilteredPresets(const std::vector<ResultListEntry>& entries,
                                                      const std::function<void()>& beforeRows)
{
    if (entries.empty()) {
        SetMessage("No preset match", MessageKind::Warning);
        return;
    }
    // The lock lives until the function returns, so the callback, the new rows and both refreshes
    // run under it.
    CancellableMessageLock lock;
    if (!EnterMessageLock(lock)) {
        SetMessage("Filtering cancelled", MessageKind::Warning);
        return;
    }
    // Reached only with matches and the lock held, so an empty or cancelled search writes no match
    // file. The designer search passes an empty function, which would throw if called.
    if (beforeRows)
        beforeRows();
    IResultListEditor& list = ResultList(Browser());
    list.ReplaceResultRows(entries);
    SetMessage(std::to_string(entries.size()) + " presets match. See the result list", MessageKind::Success);
    Browser().UpdateBrowser(false, false);
    list.RefreshResultView();
}

void SoundDesignerModeController::FilterBySoundDesigner(const std::string& designer)
{
    SetMessage("Filtering all the presets with sound designer " + designer, MessageKind::Warning);
    // The result is dropped on purpose: the call throws when the browser has no result list,
    // before time is spent on reading presets.
    ResultList(Browser());
    std::vector<ResultListEntry> entries;
    // Covers the packs GetAllPresets returns, not just the selected one. "ALL" accepts every
    // preset; otherwise the name must match exactly, including case.
    for (const PresetDataId& id : GetAllPresets())
        if (designer == "ALL" || id.soundDesigner == designer)
            entries.push_back(MakeResultEntry(id));
    ShowFilteredPresets(entries, {});
}

void SoundDesignerModeController::FilterByParameterValue(const std::string& parameter,
                                                         ParameterComparison code, float value)
{
    SetMessage("Filtering all the presets for the parameter " + parameter, MessageKind::Warning);
    ResultList(Browser());
    // In a host pack the parameter is looked up under a slot prefix: "Cutoff" becomes
    // "_Slot-1_Cutoff". The same key names the match file.
    const std::string key = mPackIsForHost ? "_Slot-1_" + parameter : parameter;
    std::vector<ResultListEntry> entries;
    std::vector<ParameterMatch> matches;
    for (const PresetDataId& id : GetPackPresets()) {
        ResultListEntry entry = MakeResultEntry(id);
        PresetData preset;
        ReadPresetFromPath(entry.path, preset);  // an unreadable preset has no parameter to match
        const auto found = preset.parameters.find(key);
        // The preset's value is the left operand and the requested value the right one; swapping
        // them would reverse an ordered comparison.
        if (found == preset.parameters.end() || !MatchesComparison(code, found->second, value))
            continue;
        // The path is copied here before the next line moves entry away.
        matches.push_back({entry.path, found->second});
        entries.push_back(std::move(entry));
    }
    // The callback captures locals by reference, which holds because ShowFilteredPresets runs it
    // before returning.
    ShowFilteredPresets(entries, [&] { WriteMatchFile(RefreshExportFolder(), key, matches); });
}

void SoundDesignerModeController::SetParameterInAllPresets(const std::string& parameter,
                                                           const std::string& value, bool create)
{
    SetMessage("Setting all the presets for the parameter " + parameter, MessageKind::Warning);
    const std::vector<PresetDataId> presets = GetPackPresets();
    const std::string refusal = "Can't set the value : " + value + " to parameter: " + parameter;
    // The form of the text picks the map: "0.5" goes to parameters as a float, "Saw" to
    // stringValues.
    const bool number = stlutils::is_number(value);
    const float numberValue = number ? ParseFloat(value) : 0.0f;
    for (const PresetDataId& id : presets) {
        const std::string path = GetPresetPath(id);
        PresetData preset;
        if (!ReadPresetFromPath(path, preset)) {
            SetMessage("Error when loading preset", MessageKind::Error);
            continue;
        }
        // Both ends are allowed: 0 and 1 pass, 1.5 is refused.
        if (number && (numberValue < 0.0f || numberValue > 1.0f)) {
            SetMessage("The value must be between 0 and 1", MessageKind::Error);
            continue;
        }
        const bool has = number ? preset.parameters.contains(parameter)
                                : preset.stringValues.contains(parameter);
        // create applies to numbers only. A text value is set only where the preset already has
        // that key.
        if (!has && !(number && create)) {
            SetMessage(refusal, MessageKind::Error);
            continue;
        }
        if (number)
            preset.parameters[parameter] = numberValue;
        else
            preset.stringValues[parameter] = value;
        // A failed save ends the run, unlike a failed read or a refused value, which skips one
        // preset. Presets saved earlier keep the new value.
        if (!SaveReplacing(preset, path)) {
            SetMessage("Error when saving preset " + preset.id.name, MessageKind::Error);
            return;
        }
    }
    SetMessage(parameter + "  changed to " + value + " for " + std::to_string(presets.size()) + " presets",
               MessageKind::Success);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

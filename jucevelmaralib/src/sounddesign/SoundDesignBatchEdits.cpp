/*
 * Applies one edit to every preset of the current pack. Each public edit describes its run with
 * BatchRules and passes a change function; RunBatch walks the pack and EditPackPreset loads,
 * changes and stores one preset at a time. The change function's answer decides whether the preset
 * is stored at all. Resetting macros is the longest path, as it may convert the preset, pass it
 * through the manager's loaded sound state and convert it back.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetMacros.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/LoadedPresetState.h"
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"
#include "jucevelmaralib/src/sounddesign/Products.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignBatchRules.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
constexpr const char* kLoadError = "Error when loading preset";
}

// Presets are stored one by one, so a cancelled or stopped run keeps the edits made so far. Both
// cases return before the end message, which leaves an error message standing.
void SoundDesignerModeController::RunBatch(const BatchRules& rules, const PresetChange& change)
{
    if (rules.startBeforeList)
        SetMessage(rules.startMessage, MessageKind::Warning);
    const std::vector<PresetDataId> presets = GetPackPresets();
    if (!rules.startBeforeList && !rules.startMessage.empty())
        SetMessage(rules.startMessage, MessageKind::Warning);
    // Each preset's share of the progress: four presets give 0.25 each. An empty pack skips the
    // loop and still reaches the end message.
    const double step = presets.empty() ? 0.0 : 1.0 / static_cast<double>(presets.size());
    for (const PresetDataId& id : presets) {
        if (rules.cancellable && IsCancelRequested())
            return;
        const BatchStep done = EditPackPreset(rules, id, change);
        if (done == BatchStep::Stopped)
            return;
        // EveryPreset also counts skipped and unchanged presets. With StoredOnly, four presets of
        // which one is unchanged add up to 0.75.
        if (rules.progress == BatchRules::Progress::EveryPreset ||
            (rules.progress == BatchRules::Progress::StoredOnly && done == BatchStep::Stored))
            AddProgress(step);
    }
    if (!rules.endMessage.empty())
        SetMessage(rules.endMessage, MessageKind::Success);
}

SoundDesignerModeController::BatchStep SoundDesignerModeController::EditPackPreset(const BatchRules& rules,
                                                                                   const PresetDataId& id,
                                                                                   const PresetChange& change)
{
    // Taken from the listed id before the change runs. The change may alter the name or
    // instrument, and the path must still point to the file that was read.
    const std::string path = GetPresetPath(id);
    PresetData preset;
    if (!ReadPresetFromPath(path, preset)) {
        // The parentheses build a std::string first; without them two character pointers would be
        // added, which does not compile.
        SetMessage(rules.stopOnLoadFailure ? kLoadError + (" " + id.name) : kLoadError, MessageKind::Error);
        return rules.stopOnLoadFailure ? BatchStep::Stopped : BatchStep::Skipped;
    }
    // False means there is nothing to store, not that the change failed, so the run goes on.
    if (!change(preset))
        return BatchStep::Unchanged;
    const bool stored = rules.writeInPlace ? PresetData::WritePresetFile(path, preset)
                                           : SaveReplacing(preset, path);
    // A failed save ends the run whatever stopOnLoadFailure says; that rule covers reading only.
    if (!stored) {
        SetMessage("Error when saving preset " + preset.id.name, MessageKind::Error);
        return BatchStep::Stopped;
    }
    return BatchStep::Stored;
}

// The old file is removed only once the new one is written, so a failed save leaves the preset
// where it was.
bool SoundDesignerModeController::SaveReplacing(const PresetData& preset, const std::string& oldPath)
{
    const std::optional<std::string> written = SaveSilently(preset);
    if (written)
        RemoveReplacedFile(oldPath, *written);
    return written.has_value();
}

void SoundDesignerModeController::ChangeAffix(bool atStart, bool add, const std::string& text)
{
    const BatchRules rules{
        .startMessage = "Setting Affix", .cancellable = true, .endMessage = "Affix Changed"};
    RunBatch(rules, [&](PresetData& preset) {
        preset.id.name = ChangeNameAffix(preset.id.name, atStart, add, text);
        // True in every case, so a preset is saved again even if its name came out the same.
        return true;
    });
}

void SoundDesignerModeController::FormatPresetNamesCase()
{
    const BatchRules rules{.startMessage = "Setting AAA -> Aaa",
                           .startBeforeList = true,
                           .cancellable = true,
                           .endMessage = "Conversion Done"};
    RunBatch(rules, [](PresetData& preset) {
        preset.id.name = FormatNameCase(preset.id.name);
        return true;
    });
}

// The progress rule is None, so the outcome shows only through messages. The success text is set
// for each preset, after the load and before the save.
void SoundDesignerModeController::SetInstrumentId(int productId)
{
    BatchRules rules;
    rules.progress = BatchRules::Progress::None;
    const std::string done = "Instrument ID changed to " +
                             InstrumentRegistry::GetInstrumentNameOrEmpty(productId) +
                             " - Please reload the bank";
    RunBatch(rules, [&](PresetData& preset) {
        preset.id.instrument = productId;
        SetMessage(done, MessageKind::Success);  // a failed save replaces it
        return true;
    });
}

void SoundDesignerModeController::ConvertPresetsToMulti()
{
    const BatchRules rules{.startMessage = "Converting to Multi",
                           .cancellable = true,
                           .stopOnLoadFailure = true,
                           .progress = BatchRules::Progress::StoredOnly,
                           .endMessage = "Conversion Done"};
    RunBatch(rules, [](PresetData& preset) {
        // Presets that already belong to the host product are left unchanged: they are not saved
        // and, under StoredOnly, add no progress.
        return preset.id.instrument != kPresetHostProduct &&
               PresetSlots::ConvertPresetToMultiSlot(preset, 1, 1, kPresetHostProduct);
    });
}

void SoundDesignerModeController::ResetMacros(unsigned macroIndex, bool onlyOne)
{
    const BatchRules rules{
        .startMessage = "Reseting Macros", .stopOnLoadFailure = true, .endMessage = "Reset Macros Done"};
    RunBatch(rules, [&](PresetData& preset) {
        ResetPresetMacros(preset, macroIndex, onlyOne);
        return true;
    });
}

// The steps depend on their order: convert a single preset to a multi slot if needed, remove the
// stored macro parameters, reset through the loaded state, then convert back. macroIndex counts
// from 0.
void SoundDesignerModeController::ResetPresetMacros(PresetData& preset, unsigned macroIndex, bool onlyOne)
{
    const bool completeMulti = PresetSlots::IsCompleteMultiPreset(preset.id);
    const int macro = static_cast<int>(macroIndex);
    // The conversion is the last operand because it modifies the preset: it runs only if all the
    // other conditions hold, and its result tells whether to convert back later.
    const bool convert = !InstrumentRegistry::IsMultiPartInstrument(CurrentProductId()) &&
                         preset.id.instrument != kPresetHostProduct && onlyOne &&
                         PresetSlots::ConvertPresetToMultiSlot(preset, 1, 0, kPresetHostProduct);
    RemoveMacrosParameters(preset, 0, macro, onlyOne);
    // A complete multi with a single macro to reset loses it in part 0 only; every other case
    // clears parts 0, 1 and 2.
    if (!(completeMulti && onlyOne)) {
        RemoveMacrosParameters(preset, 1, macro, onlyOne);
        RemoveMacrosParameters(preset, 2, macro, onlyOne);
    }
    // A preset that is no complete multi and has all its macros reset skips the loaded state; the
    // removal above is all it needs.
    const bool throughState = (completeMulti || onlyOne) &&
                              ResetThroughLoadedState(preset, macroIndex, onlyOne, completeMulti);
    // Has to follow the loaded-state reset, which replaces the whole preset while it is still in
    // multi-slot form.
    if (convert)
        PresetSlots::ConvertSoundBaySlotToPluginSingle(preset, 1, false);
    if (!throughState && (completeMulti || onlyOne))
        LOG_INFO("preset", "No loaded sound state to reset the macros of ", preset.id.name,
                 ": the preset keeps its removed macros only");
}

// Storing the empty record a manager without a sound state answers would wipe the preset.
bool SoundDesignerModeController::ResetThroughLoadedState(PresetData& preset, unsigned macroIndex,
                                                          bool onlyOne, bool completeMulti)
{
    // The cast also gives null for a null manager, so one test covers both a missing manager and
    // one without a loaded state.
    auto* loaded = dynamic_cast<ILoadedPresetState*>(mPresetManager);
    if (loaded == nullptr)
        return false;
    if (!loaded->LoadPresetData(preset)) {
        SetMessage(kLoadError + (" " + preset.id.name), MessageKind::Error);
        return false;
    }
    // A complete multi resets parts 1 and 2; any other preset resets 0, 1 and 2.
    for (int part = completeMulti ? 1 : 0; part <= 2; ++part) {
        if (completeMulti)
            loaded->ResetPartMacros(part, macroIndex, onlyOne);
        else
            loaded->ResetLoadedMacros(part, macroIndex, onlyOne);
    }
    PresetData state = loaded->GetLoadedPresetData();
    if (state == PresetData())
        return false;
    // The state is about to replace the preset, so the macros of parts 1 and 2 are removed from
    // the state itself as well.
    if (completeMulti && !onlyOne) {
        RemoveMacrosParameters(state, 1, static_cast<int>(macroIndex), onlyOne);
        RemoveMacrosParameters(state, 2, static_cast<int>(macroIndex), onlyOne);
    }
    // Assigned only after every check has passed, so that no false answer puts a partial state
    // into the preset.
    preset = std::move(state);
    return true;
}

void SoundDesignerModeController::RenameMacros(unsigned macroIndex, bool onlyOne)
{
    // The index counts from 0 but the message counts from 1: index 0 reads "Renaming Macros 1".
    const std::string label = onlyOne ? std::to_string(macroIndex + 1) : "All";
    const BatchRules rules{.startMessage = "Renaming Macros " + label,
                           .stopOnLoadFailure = true,
                           .writeInPlace = true,
                           .endMessage = "Rename Macros Done"};
    RunBatch(rules, [&](PresetData& preset) {
        // The result decides whether the file is written. The name and instrument stay as they
        // are, so the preset can be written back to its own path.
        return ResetMacroNames(preset, static_cast<int>(macroIndex), onlyOne);
    });
}

void SoundDesignerModeController::ReformatMacroNames()
{
    const BatchRules rules{.startMessage = "Reformat Macros Name",
                           .stopOnLoadFailure = true,
                           .writeInPlace = true,
                           .endMessage = "Reformat Macros Done"};
    // A preset for which NormalizeMacroNames answers false is not rewritten, yet the run continues
    // with the next one.
    RunBatch(rules, [](PresetData& preset) { return NormalizeMacroNames(preset); });
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

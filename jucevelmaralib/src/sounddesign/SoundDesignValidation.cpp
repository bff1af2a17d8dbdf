/*
 * Checks the chosen pack's presets one by one and gathers the findings in the shared error and
 * warning sets. ValidatePack owns the loop, the cancel check and the final verdict, while
 * ValidateOne reads and checks a single preset under the preset mutex. The verdict depends on both
 * sets being emptied first.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "jucevelmaralib/src/Preset/Guideline/PresetCheck.h"
#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/sounddesign/PresetManagerHooks.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

void SoundDesignerModeController::ValidatePack()
{
    SetMessage("Validating Pack " + mSelectedPack, MessageKind::Warning);
    mErrors.issues.clear();
    mWarnings.issues.clear();
    const std::vector<PresetDataId> ids = GetPackPresets();
    // The message set by GetPackPresets stays visible, and the division below never sees a zero
    // size.
    if (ids.empty())
        return;
    // The presets share 0.75 of the bar: with 3 presets each adds 0.25, and the end of the run
    // sets it to 1.
    const double step = 0.75 / static_cast<double>(ids.size());
    for (const PresetDataId& id : ids) {
        if (IsCancelRequested()) {
            SetProgress(1.0);
            SetMessage("Validation cancelled", MessageKind::Warning);
            return;
        }
        ValidateOne(id, step);
    }
    SetProgress(1.0);
    if (mErrors.IsEmpty() && mWarnings.IsEmpty())
        SetMessage(mSelectedPack + " is valid !", MessageKind::Success);
    else
        SetMessage(mSelectedPack + " is not valid", MessageKind::Warning);
}

void SoundDesignerModeController::ValidateOne(const PresetDataId& id, double step)
{
    // Locked per preset, so other users of the mutex get a turn between two presets. It is still
    // held when OnPresetValidated runs, so an override must not lock it again.
    std::lock_guard guard(mPresetMutex);
    const std::string path = GetPresetPath(id);
    PresetData preset;
    if (!ReadPresetFromPath(path, preset)) {
        const std::string location = GetPresetLocationText(id);
        // The read failed, so the identity is set by hand for the issue to name its preset.
        preset.id = id;
        mErrors.AddIssue(IssueCode::kUnreadable, location, preset);
        SetMessage("Can't read " + location, MessageKind::Error);
        return;
    }
    PresetCheckInput input;
    input.file = std::filesystem::path(path);
    input.packName = mSelectedPack;
    input.spellChecker = mSpellChecker.get();
    if (ISamplePresetValidation* samples = FindSamplePresetValidation(mPresetManager))
        input.checkSamples = [samples](ValidationResults& errors, const PresetData& checked) {
            samples->ValidateSamplePreset(errors, checked);
        };
    bool fixFlag = false;  // the validation reports; it never writes a corrected preset back
    CheckPresetFile(input, preset, mErrors, mWarnings, fixFlag);
    OnPresetValidated(mErrors, mWarnings, preset);
    AddProgress(step);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

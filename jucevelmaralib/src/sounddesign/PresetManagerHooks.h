#pragma once

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
struct PresetData;
struct ValidationResults;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The sound-design hooks a preset manager may offer by also implementing one of these interfaces.
// No preset manager of this program does: the window then shows all its tabs, the validation checks
// no samples of its own and the macro-range issue (code 12) is never fixed.

// Keeps the sound-design window to its "Validation" tab.
class ISoundDesignToolsPolicy {
public:
    virtual ~ISoundDesignToolsPolicy() = default;
    virtual bool HidesSoundDesignTools() const = 0;
};

// Checks the samples of the presets of sample-based products; the validation calls it with its
// error set for each such preset.
class ISamplePresetValidation {
public:
    virtual ~ISamplePresetValidation() = default;
    virtual void ValidateSamplePreset(ValidationResults& errors, const PresetData& preset) = 0;
};

// Fixes the macro ranges of a preset: it receives the preset, then answers whether it has a fixed
// one and hands it over.
class IMacroRangeFixer {
public:
    virtual ~IMacroRangeFixer() = default;
    virtual bool SubmitPresetForFix(const PresetData& preset) = 0;
    virtual bool HasFixedPreset() const = 0;
    virtual PresetData TakeFixedPreset() = 0;
};

// False for a null manager or one without the policy.
bool HidesSoundDesignTools(const IPresetManager* manager);
// The manager's hook, or null for a null manager or one without it.
ISamplePresetValidation* FindSamplePresetValidation(IPresetManager* manager);
IMacroRangeFixer* FindMacroRangeFixer(IPresetManager* manager);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

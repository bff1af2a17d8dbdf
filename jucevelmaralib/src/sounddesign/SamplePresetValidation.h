#pragma once

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
struct PresetData;
struct ValidationResults;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// A preset manager that checks the samples of the presets of sample-based products also implements
// this interface; the validation calls it with its error set for each such preset. No preset
// manager of this program does.
class ISamplePresetValidation {
public:
    virtual ~ISamplePresetValidation() = default;
    virtual void ValidateSamplePreset(ValidationResults& errors, const PresetData& preset) = 0;
};

// The manager's sample check, or null for a null manager or one without it.
ISamplePresetValidation* FindSamplePresetValidation(IPresetManager* manager);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

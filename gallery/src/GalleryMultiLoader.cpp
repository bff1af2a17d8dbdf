/*
 * Prepares the preset manager for a page that has the multi loader panel and does nothing on other
 * pages. The manager first gets a parameter wrapper that moves three voice levels between its own
 * array and a preset's named parameters. Then a preset of three parts becomes current, or, if a
 * multi preset is current already, the listeners are told of it again. The wrapper goes in before
 * the preset is set, so it is in place when the preset changes.
 */
#include "gallery/src/GalleryMultiLoader.h"

#include "gallery/src/GalleryPresetLibrary.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetManager/IPresetParamWrapper.h"
#include "jucevelmaralib/src/PresetWidgets/PresetMultiLoaderComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <array>
#include <memory>
#include <string>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::PresetData;
using JuceVelmaraLib::PresetDataId;

// Has to agree with the ids in ListParameters, the starting values of mLevels and the three parts
// of LayeredSet, which are written out separately.
constexpr int kGalleryVoiceCount = 3;

// One level per voice, parameter id = voice index; a preset without the level leaves it at 0.
class GalleryVoiceLevels : public JuceVelmaraLib::IPresetParamWrapper {
public:
    void WriteParameter(const PresetData& data, int id, int) override
    {
        // Id 0 looks for "Voice1_Level". An id outside 0 to 2 makes at() throw; a negative one
        // becomes a huge index through the cast and throws too.
        const auto found = data.parameters.find(GetParameterName(id));
        mLevels.at(static_cast<std::size_t>(id)) = found == data.parameters.end() ? 0.0f : found->second;
    }
    void ReadParameter(PresetData& data, int id) override
    {
        // Goes from the wrapper into the preset: the entry is added if missing and overwritten if
        // present.
        data.parameters[GetParameterName(id)] = mLevels.at(static_cast<std::size_t>(id));
    }
    std::string GetParameterName(int id) const override
    {
        return "Voice" + std::to_string(id + 1) + "_Level";
    }
    std::string GetParameterDisplayName(int id) const override
    {
        return "Voice " + std::to_string(id + 1) + " Level";
    }
    int GetParameterChild(int id) const override { return id; }
    std::vector<int> ListParameters(int, int) override { return {0, 1, 2}; }

private:
    std::array<float, kGalleryVoiceCount> mLevels{0.5f, 0.5f, 0.5f};
};

PresetDataId VoiceIdentity(const char* bank, const char* name)
{
    PresetDataId id(bank, name, "", "Gallery");
    id.instrument = GalleryPresetLibrary::kProduct;
    return id;
}

PresetData LayeredSet()
{
    PresetData data;
    data.id = VoiceIdentity("Pads", "Layered Set");
    // ShowMultiPreset tests this same value to tell that a multi preset is current; without it
    // each call would set the preset again.
    data.id.mode = 1;
    data.parts = {VoiceIdentity("Pads", "Warm Analog Pad"), VoiceIdentity("Leads", "Saw Stack"),
                  VoiceIdentity("Pads", "Warm Analog Pad")};
    return data;
}

}  // namespace

void ShowMultiPreset(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    // The cast gives null both for a missing component and for one of another type, so either way
    // the manager stays untouched.
    if (dynamic_cast<JuceVelmaraLib::PresetMultiLoaderComponent*>(
            builder.FindComponent("Gallery Multi Loader")) == nullptr)
        return;
    JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager();
    if (presets == nullptr)
        return;
    // A wrapper already in place is kept, so a second call does not put the levels back to 0.5.
    if (presets->GetParamWrapper() == nullptr)
        presets->SetParamWrapper(std::make_unique<GalleryVoiceLevels>());
    if (presets->GetCurrentPreset().id.mode != 1)
        presets->SetCurrentPreset(LayeredSet(), "", 0);
    else
        presets->NotifyListeners(JuceVelmaraLib::IPresetManager::kCurrentPresetChanged);
}

}  // namespace Velmara::Gallery

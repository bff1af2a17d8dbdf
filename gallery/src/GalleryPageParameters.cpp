#include "gallery/src/GalleryPageParameters.h"

#include "gallery/src/GalleryTutoEditor.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetManager/IPresetParamWrapper.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::PresetData;

class PageParameters : public JuceVelmaraLib::IPresetParamWrapper {
public:
    PageParameters(ParameterHost& host, std::size_t first) : mHost(host), mFirst(first) {}

    const ParameterHost& GetHost() const { return mHost; }

    void WriteParameter(const PresetData& data, int id, int) override
    {
        const auto found = data.parameters.find(GetParameterName(id));
        if (found != data.parameters.end())
            mHost.SetNormalised(static_cast<std::uint32_t>(id), found->second);
    }
    void ReadParameter(PresetData& data, int id) override
    {
        data.parameters[GetParameterName(id)] = mHost.GetNormalised(static_cast<std::uint32_t>(id));
    }
    std::string GetParameterName(int id) const override
    {
        return mHost.GetSpec(static_cast<std::uint32_t>(id)).name;
    }
    std::string GetParameterDisplayName(int id) const override { return GetParameterName(id); }
    int GetParameterChild(int) const override { return 0; }
    std::vector<int> ListParameters(int, int) override
    {
        std::vector<int> ids;
        for (std::size_t index = mFirst; index < mHost.GetSpecs().size(); ++index)
            ids.push_back(static_cast<int>(index + 1));
        return ids;
    }

private:
    ParameterHost& mHost;
    std::size_t mFirst;
};

// A MIDI assignment list offers the parameters; the tutorial editor saves them as a step's preset.
bool HoldsParameterUser(juce::Component& component)
{
    if (dynamic_cast<JuceVelmaraLib::MidiAssignmentResultList*>(&component) != nullptr ||
        dynamic_cast<GalleryTutoEditor*>(&component) != nullptr)
        return true;
    for (juce::Component* child : component.getChildren())
        if (HoldsParameterUser(*child))
            return true;
    return false;
}

}  // namespace

void LendPageParameters(juce::Component& page, JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                        ParameterHost& host, std::size_t first)
{
    if (!HoldsParameterUser(page))
        return;
    if (JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager())
        presets->SetParamWrapper(std::make_unique<PageParameters>(host, first));
}

void TakeBackPageParameters(JuceVelmaraLib::IPresetManager& presets, const ParameterHost& host)
{
    const auto* lent = dynamic_cast<const PageParameters*>(presets.GetParamWrapper());
    if (lent != nullptr && &lent->GetHost() == &host)
        presets.SetParamWrapper(nullptr);
}

}  // namespace Velmara::Gallery

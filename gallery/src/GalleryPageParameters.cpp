/*
 * Lends a page's parameters to the preset manager through an adapter that translates between host
 * ids and the names used as keys in preset data. Lending searches the built page for a component
 * or listener that needs the parameters, then gives the manager an adapter, which it owns. The
 * adapter refers to the page's host and listens to it, so taking back has to come while that host
 * still exists.
 */
#include "gallery/src/GalleryPageParameters.h"

#include "gallery/src/GalleryTutoEditor.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetManager/IPresetParamWrapper.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"

#include "declarativecore/SShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::PresetData;

// The page's own parameters but the tutorial runners' host parameters are the sound: a change of
// one of them marks the manager's current preset modified, as a product's edit does.
class PageParameters : public JuceVelmaraLib::IPresetParamWrapper {
public:
    PageParameters(ParameterHost& host, std::size_t first, std::set<int> hostParameters)
        : mHost(host), mFirst(first), mHostParameters(std::move(hostParameters))
    {
        // The listener captures this adapter, so the destructor has to remove it, and the host
        // must outlive the adapter.
        mListener = mHost.AddListener([this](std::uint32_t id) { MarkModified(static_cast<int>(id)); });
    }
    ~PageParameters() override { mHost.RemoveListener(mListener); }

    const ParameterHost& GetHost() const { return mHost; }

    void WriteParameter(const PresetData& data, int id, int) override
    {
        // A name the preset data does not hold leaves the parameter at its present value.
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
        // Host ids are the spec index plus one. With first = 2 and five specs, indices 2 to 4 give
        // ids 3, 4 and 5; if 4 is a runner's host parameter, the list is 3 and 5.
        for (std::size_t index = mFirst; index < mHost.GetSpecs().size(); ++index)
            if (IsSound(static_cast<int>(index + 1)))
                ids.push_back(static_cast<int>(index + 1));
        return ids;
    }

private:
    bool IsSound(int id) const
    {
        // An id equal to mFirst belongs to the last spec before the page's own, hence the strict
        // comparison.
        return static_cast<std::size_t>(id) > mFirst && !mHostParameters.contains(id);
    }
    void MarkModified(int id)
    {
        // The adapter may have no manager, and then a change marks nothing. A preset already
        // modified is not reported again, so a run of changes, as from a dragged knob, reports
        // once.
        JuceVelmaraLib::IPresetManager* presets = GetManager();
        if (presets != nullptr && IsSound(id) && !presets->IsModified())
            presets->ReportPartModified(0);
    }

    ParameterHost& mHost;
    // How many specs come before the page's own, which is also the highest id left out.
    std::size_t mFirst;
    std::set<int> mHostParameters;
    int mListener = 0;
};

// A MIDI assignment list offers the parameters; the tutorial editor saves them as a step's preset.
bool HoldsParameterUser(juce::Component& component)
{
    if (dynamic_cast<JuceVelmaraLib::MidiAssignmentResultList*>(&component) != nullptr ||
        dynamic_cast<GalleryTutoEditor*>(&component) != nullptr)
        return true;
    // Searches the children depth first and stops at the first match, so a user nested at any
    // depth counts.
    for (juce::Component* child : component.getChildren())
        if (HoldsParameterUser(*child))
            return true;
    return false;
}

// The host parameters of the page's tutorial runners, which set step values and ask before a
// tutorial overrides the sound.
std::optional<std::set<int>> RunnersHostParameters(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    // Stays without a value when the builder has no tutorial runner, which the caller tells apart
    // from a set.
    std::optional<std::set<int>> found;
    for (const auto& [name, entry] : builder.GetShared().listeners)
        if (auto* runner = dynamic_cast<JuceVelmaraLib::TutorialAction*>(entry.listener.get())) {
            found.emplace();
            found->insert(runner->GetParamIdFromIdx(0));
        }
    return found;
}

}  // namespace

void LendPageParameters(juce::Component& page, JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                        ParameterHost& host, std::size_t first)
{
    const std::optional<std::set<int>> runners = RunnersHostParameters(builder);
    // A runner is a listener of the builder, not a component, so the component search alone would
    // miss a page that has just a runner.
    if (!runners && !HoldsParameterUser(page))
        return;
    if (JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager())
        presets->SetParamWrapper(
            std::make_unique<PageParameters>(host, first, runners.value_or(std::set<int>{})));
}

void TakeBackPageParameters(JuceVelmaraLib::IPresetManager& presets, const ParameterHost& host)
{
    // The cast gives null for no adapter or one of another kind. Comparing hosts keeps a page from
    // removing what another page has lent since: if page B lends before page A takes back, B's
    // adapter stays.
    const auto* lent = dynamic_cast<const PageParameters*>(presets.GetParamWrapper());
    if (lent != nullptr && &lent->GetHost() == &host)
        presets.SetParamWrapper(nullptr);
}

}  // namespace Velmara::Gallery

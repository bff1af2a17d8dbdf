/*
 * Answers the UI builder's questions about parameters, presets and preferences from objects the
 * caller owns. Parameter names resolve to ids in the host, and a valid id becomes a HostParameter
 * that can later be rebound to another. Preset managers are looked up by the current fixture at
 * each call, so changing the fixture affects later lookups, not pointers already handed out.
 */
#include "gallery/src/GalleryBuilder.h"

#include "gallery/src/GalleryPresetSource.h"

#include "gallery/src/model/HostParameter.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

namespace Velmara::Gallery {

GalleryBuilder::GalleryBuilder(JuceVelmaraLib::DeclarativeUI::SmartComponent* root, ParameterHost& host,
                               std::map<std::string, std::string>& preferences, GalleryPresetSource* presets)
    : UIBuilder(root, nullptr, JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance()),
      mHost(host),
      mPreferences(preferences),
      mPresets(presets)
{}

JuceVelmaraLib::IPresetManager* GalleryBuilder::GetPresetManager() const
{
    return mPresets != nullptr ? &mPresets->GetLibrary(mFixture).GetPresetManager() : nullptr;
}

// Asks without making: null also while the fixture's library does not exist yet, unlike the getter
// above.
JuceVelmaraLib::IPresetManager* GalleryBuilder::FindPresetManager() const
{
    GalleryPresetLibrary* library = mPresets != nullptr ? mPresets->FindLibrary(mFixture) : nullptr;
    return library != nullptr ? &library->GetPresetManager() : nullptr;
}

void GalleryBuilder::UseCompatibilityMode()
{
    mProductName = kCompatibilityProductName;
    SetOptionFlags(GetOptionFlags() | kCompatibilityMode);
}

JuceVelmaraLib::IParameterController* GalleryBuilder::CreateParameterController(
    std::uint32_t paramId, JuceVelmaraLib::DeclarativeUI::SmartComponent*,
    JuceVelmaraLib::DeclarativeUI::IParameterView* view)
{
    // Ids count from 1: with 3 specs, 1 to 3 pass, while 0 and 4 give null.
    if (paramId == 0 || paramId > mHost.GetSpecs().size())
        return nullptr;
    return new HostParameter(mHost, paramId, view);
}

void GalleryBuilder::ParameterControllerHook(JuceVelmaraLib::IParameterController* controller,
                                             std::int32_t paramId)
{
    // The cast yields null for a null controller or one of another type, which is then left as it
    // was.
    auto* parameter = dynamic_cast<HostParameter*>(controller);
    if (parameter != nullptr && paramId > 0 && static_cast<std::size_t>(paramId) <= mHost.GetSpecs().size())
        parameter->Rebind(static_cast<std::uint32_t>(paramId));
}

std::optional<std::uint32_t> GalleryBuilder::GetParameterId(const std::string& name)
{
    return mHost.FindId(name);
}

std::string GalleryBuilder::GetPreference(const std::string& name) const
{
    // Looked up with find, because operator[] would add an empty entry to the caller's map on a
    // mere read.
    const auto found = mPreferences.find(name);
    return found == mPreferences.end() ? std::string() : found->second;
}

void GalleryBuilder::SetPreference(const std::string& name, const std::string& value)
{
    mPreferences[name] = value;
}

}  // namespace Velmara::Gallery

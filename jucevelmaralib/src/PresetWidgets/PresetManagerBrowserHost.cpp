/*
 * Answers the preset browser's questions and carries out its requests by passing them to the
 * preset manager. Little is decided here: the methods mostly translate arguments, and no result is
 * kept between calls.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetManagerBrowserHost.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <nlohmann/json.hpp>

namespace Velmara::JuceVelmaraLib {

bool PresetManagerBrowserHost::IsSoundDesignMode()
{
    return mManager.IsSoundDesignMode();
}

bool PresetManagerBrowserHost::IsFactoryPreset(const PresetDataId& id)
{
    // The flag is set on a copy, so the answer does not depend on the flag the caller's identity
    // carries.
    PresetDataId factory = id;
    factory.isFactory = true;
    return mManager.PresetFileExists(factory);
}

void PresetManagerBrowserHost::ReportEvent(const std::string& category, const std::string& action,
                                           const std::string& value, bool flag)
{
    // With false as the last argument a parse error gives a discarded value instead of an
    // exception. The text 12 travels as a number, the text Pad as a string.
    nlohmann::json data = nlohmann::json::parse(value, nullptr, false);
    if (data.is_discarded())
        data = value;
    mManager.ReportUsageEvent(category, action, data, flag);
}

PresetDataId PresetManagerBrowserHost::GetCurrentPresetId()
{
    return mManager.GetCurrentPreset().id;
}

std::vector<PresetDataId> PresetManagerBrowserHost::GetPartIdentities()
{
    return mManager.GetPartIdentities();
}

void PresetManagerBrowserHost::LoadPresetFile(const std::string& path, int part)
{
    PresetLoadRequest request;
    request.path = path;
    request.part = part;
    request.instrumentId = mManager.GetProductId();
    request.readOptions = PresetData::kCheckAgainstFileSystem | PresetData::kUpdate;
    mManager.RequestPresetLoad(request);
}

bool PresetManagerBrowserHost::SaveCurrentPresetAs(const PresetDataId& id, int part)
{
    PresetData data = mManager.GetCurrentPresetData(part);
    // The part's values keep their content and only the identity is replaced, before saving. An
    // empty result from the manager becomes false.
    data.id = id;
    return mManager.SavePresetFileAndUpdatePresetList(data, part, false, true).has_value();
}

void PresetManagerBrowserHost::SetCurrentPresetFavorite(bool favorite)
{
    mManager.SetCurrentPresetFavorite(favorite);
}

bool PresetManagerBrowserHost::CanDeleteFactoryPresets()
{
    return mManager.CanDeleteFactoryPresets();
}

}  // namespace Velmara::JuceVelmaraLib

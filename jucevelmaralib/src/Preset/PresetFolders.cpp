/*
 * Builds the paths where presets, the default preset and pack images are kept, from folders the
 * platform names. A missing user data folder raises an exception, while a missing program data
 * folder gives an empty string that callers must test for. Only the presets root is created on
 * request.
 */
#include "jucevelmaralib/src/Preset/PresetFolders.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

std::string UserDataFolder()
{
    if (const auto folder = Platform::FindFolder(Platform::Folder::UserData))
        return *folder;
    VELMARA_THROW("The system names no user data folder for the presets");
}

}  // namespace

std::string GetPresetsRootFolder()
{
    const std::string folder = UserDataFolder() + "/presets";
    std::filesystem::create_directories(folder);
    LOG_INFO("description", "[CONF] Presets located on ", folder);
    return folder;
}

std::string GetFactoryPresetsFolder()
{
    const auto programData = Platform::FindFolder(Platform::Folder::ProgramData);
    return programData ? *programData + "/presets" : std::string();
}

std::string GetDefaultPresetFilePath(const std::string& variation)
{
    const bool effect = InstrumentRegistry::IsEffect(CurrentProductId());
    // An effect with variation "A" gets defaultpresetA.pref; for other products the variation is
    // ignored and the file is defaultpreset.pref.
    return UserDataFolder() + "/tmp/defaultpreset" + (effect ? variation : std::string()) + ".pref";
}

std::string GetPackImagesFolder()
{
    return UserDataFolder() + "/images/an8_images/packs";
}

}  // namespace Velmara::JuceVelmaraLib

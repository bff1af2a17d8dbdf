#pragma once

#include <string>

// Where presets live. Everything the program writes is in the user data folder: the presets root
// (one folder per product below it, each with "Factory" and "User"), the default-preset file and
// the pack images; the presets that ship with the program are read from the program data folder.
namespace Velmara::JuceVelmaraLib {

// The folder names of the preset tree and of the shared data folder.
inline constexpr const char* kFactoryFolderName = "Factory";          // factory banks
inline constexpr const char* kUserFolderName = "User";                // user banks
inline constexpr const char* kFactoryEditFolderName = "FactoryEdit";  // side files of factory presets
inline constexpr const char* kSharedFolderName = "Shared";            // the shared data folder
inline constexpr const char* kTagsFolderName = "Tags";                // the tag files, inside "Shared"
inline constexpr const char* kPlaylistsFolderName = "Playlists";
inline constexpr const char* kTemporaryFolderName = "tmp";

// The folder of factory or of user banks.
inline const char* BankFolderName(bool factory)
{
    return factory ? kFactoryFolderName : kUserFolderName;
}

// <user data>/presets, created when missing (a failure to create it is thrown). Logged on
// "description" as "[CONF] Presets located on <folder>".
std::string GetPresetsRootFolder();
// <program data>/presets; empty when the system names no program data folder. Never written.
std::string GetFactoryPresetsFolder();
// <user data>/tmp/defaultpreset[<variation> for an effect].pref
std::string GetDefaultPresetFilePath(const std::string& variation);
// <user data>/images/an8_images/packs: the images of preset packs, "<bank>.png".
std::string GetPackImagesFolder();

}  // namespace Velmara::JuceVelmaraLib

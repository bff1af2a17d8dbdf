#pragma once

#include <string>

// Where presets live. Everything the program writes is in the user data folder: the presets root
// (one folder per product below it, each with "Factory" and "User"), the default-preset file and
// the pack images; the presets that ship with the program are read from the program data folder.
namespace Velmara::JuceVelmaraLib {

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

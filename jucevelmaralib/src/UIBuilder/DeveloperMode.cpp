/*
 * Checks for a marker file in the user data folder; for the name "x" that is "xmode.txt". Only
 * opening it counts, its content is never read.
 */
#include "jucevelmaralib/src/UIBuilder/DeveloperMode.h"

#include "basictools/platform/KnownFolders.h"

#include <fstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

bool IsDeveloperModeEnabled(const std::string& name)
{
    try {
        const std::optional<std::string> folder = Platform::FindFolder(Platform::Folder::UserData);
        if (!folder)
            return false;
        std::ifstream marker(*folder + "/" + name + "mode.txt");
        return marker.is_open();
    } catch (...) {
        return false;
    }
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

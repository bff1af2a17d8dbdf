/*
 * Creates and deletes one marker file in an isolated home folder and checks after each step which
 * mode names count as on.
 */
#include "jucevelmaralib/src/UIBuilder/DeveloperMode.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

TEST(DeveloperMode, IsOnWhileItsMarkerFileExistsInTheUserDataFolder)
{
    Velmara::Testing::IsolatedHome home;
    const std::string folder = home.Home() + "/.local/share/Velmara/TessaroCenter";
    EXPECT_FALSE(IsDeveloperModeEnabled("tutoeditor"));

    // An empty file is enough: its existence switches the mode on, not its text.
    home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/tutoeditormode.txt", "");
    EXPECT_TRUE(IsDeveloperModeEnabled("tutoeditor"));
    EXPECT_FALSE(IsDeveloperModeEnabled("debug"));
    // The argument is the bare mode name, so passing the marker's own stem must not match
    // "tutoeditormode.txt".
    EXPECT_FALSE(IsDeveloperModeEnabled("tutoeditormode"));

    std::filesystem::remove(folder + "/tutoeditormode.txt");
    EXPECT_FALSE(IsDeveloperModeEnabled("tutoeditor"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

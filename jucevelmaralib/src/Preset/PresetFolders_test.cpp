/*
 * Asks for every preset folder inside an isolated home and compares the answers with literal
 * paths, so a change to the layout on disk fails here.
 */
#include "jucevelmaralib/src/Preset/PresetFolders.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(PresetFolders, UserFilesGoToTheUserDataFolderAndFactoryPresetsComeFromProgramData)
{
    Velmara::Testing::IsolatedHome home;
    // The factory folder is expected below this directory and the user folders below the home.
    home.environment.Set("TESSARO_DATA_DIR", home.root.MakeFolder("data"));
    const std::string userData = home.Home() + "/.local/share/Velmara/TessaroCenter";

    EXPECT_EQ(GetPresetsRootFolder(), userData + "/presets");
    EXPECT_TRUE(std::filesystem::is_directory(userData + "/presets"));
    EXPECT_EQ(GetPackImagesFolder(), userData + "/images/an8_images/packs");
    EXPECT_EQ(GetFactoryPresetsFolder(), home.root / "data" + "/presets");

    Testing::ScopedInstruments instruments;
    EXPECT_EQ(GetDefaultPresetFilePath("Warm"), userData + "/tmp/defaultpreset.pref") << "an instrument";
    // Before this call the variation "Warm" is left out of the file name; with product 43 current
    // it is appended.
    instruments.SetCurrentProduct(43);
    EXPECT_EQ(GetDefaultPresetFilePath("Warm"), userData + "/tmp/defaultpresetWarm.pref") << "an effect";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

TEST_F(PresetBrowserControllerTest, TheScanWritesEachPresetsMetadataAndRewritesItWithTheRow)
{
    PresetDataId id;
    id.originalPackName = "Old Bank";
    id.keyValues = {{"Custom", "kept"}};
    const fs::path path = WritePreset("My Bank", "Bass 1", id);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    const Sql metadata("SELECT name, value FROM Preset_Metadata WHERE name != 'Type' ORDER BY name");
    EXPECT_EQ(Rows(metadata), (std::vector<std::string>{"Custom", "kept", "OriginalPackName", "Old Bank"}));

    const std::vector<std::string> row = Rows("SELECT key_id, time_last_save FROM Preset_Id");
    ASSERT_EQ(row.size(), 2u);
    id.originalPackName.clear();
    id.keyValues = {{"Custom", "changed"}};
    WritePreset("My Bank", "Bass 1", id);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    PresetBrowserController::KnownPresetFiles known{{path.generic_string(), {row[1], row[0]}}};
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), known, "", false));
    EXPECT_EQ(Rows(metadata), (std::vector<std::string>{"Custom", "changed"}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Checks two lookups of the browser controller against presets scanned from disk: GetPresets by
 * mode, instrument and visibility, and the product ids after the host has adjusted them. Both
 * tests write preset files, let ProcessPresetsFiles bring them into the database and then query
 * the controller.
 */
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

TEST_F(PresetBrowserControllerTest, GetPresetsListsTheVisiblePresetsOfAModeAndAnInstrument)
{
    constexpr std::int32_t kKeys = kBrowsedSynth + 1;
    InstrumentInfo keysInfo = BrowsedSynthInfo();
    keysInfo.ProductName = keysInfo.InstrumentName = "Keys";
    Testing::ScopedInstrument keys{kKeys, keysInfo};
    PresetDataId multi;
    multi.mode = 1;
    multi.storeProductIds = {7};
    WritePreset("My Bank", "B single");
    WritePreset("My Bank", "A multi", multi);
    WritePreset("Hidden", "C hidden");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "My Bank", false));
    // The last argument hides what this scan adds, so "C hidden" is in none of the expected lists
    // below.
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Hidden", true));
    PresetData keysPreset;
    keysPreset.id = PresetDataId("My Bank", "Keys 1", "Bass", "");
    keysPreset.id.instrument = kKeys;
    keysPreset.id.variationIndex = 0;
    // Lies outside SynthFolder(), so this preset needs its own scan and its instrument must be set
    // in the id.
    const std::filesystem::path keysPath = root / "Keys" / "User" / "My Bank" / "Keys 1";
    std::filesystem::create_directories(keysPath.parent_path());
    ASSERT_TRUE(PresetData::WritePresetFile(keysPath, keysPreset));
    ASSERT_TRUE(controller.ProcessPresetsFiles(root / "Keys", "", false));

    struct Case {
        int mode;
        std::int32_t instrument;
        bool useInstrument;
        std::vector<std::string> names;
    };
    // Mode 0 lists the single presets, 1 the multi ones and 2 both. The expected order is by name,
    // although "B single" was written first. Without useInstrument the instrument passed is
    // ignored, so kKeys still gives the synth's presets.
    const Case cases[] = {
        {2, kBrowsedSynth, true, {"A multi", "B single"}},
        {0, kBrowsedSynth, true, {"B single"}},
        {1, kBrowsedSynth, true, {"A multi"}},
        {2, kKeys, true, {"Keys 1"}},
        {2, kKeys, false, {"A multi", "B single"}},  // the browser's instrument
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", instrument " << c.instrument);
        std::vector<std::string> names;
        for (const PresetDataId& id : controller.GetPresets(c.mode, c.instrument, c.useInstrument))
            names.push_back(id.name);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(PresetBrowserControllerTest, TheHostAdjustsTheProductIds)
{
    PresetDataId id;
    id.storeProductIds = {7};
    WritePreset("My Bank", "Bass 1", id);
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
    FakePresetBrowserHost host;
    // 7 comes from the preset's row and 99 from the host alone.
    host.addedProductIds = {99};
    controller.SetHost(&host);
    EXPECT_EQ(controller.GetPresetProductIds(), (std::vector<std::int64_t>{7, 99}));
    // Twice: the kept read is not adjusted again.
    EXPECT_EQ(controller.GetPresetProductIds(), (std::vector<std::int64_t>{7, 99}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// "My Bank" and "Another" with a preset each, their ".json" files, images and shared folders.
struct PresetBanksTest : PresetBrowserControllerTest {
    PresetBanksTest()
    {
        mine = WritePreset("My Bank", "Bass 1");
        other = WritePreset("Another", "Lead 1");
        for (const char* bank : {"My Bank", "Another"}) {
            Touch(root / (std::string(bank) + ".json"));
            Touch(Image(bank));
            Touch(userData / "Shared" / bank / "Samples" / "a.wav");
        }
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        controller.onForgetImage = [this](const fs::path& image) { forgotten.push_back(image); };
        controller.onBrowserUpdate = [this](bool, bool) { ++refreshes; };
    }

    static void Touch(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    fs::path Image(const std::string& bank) const
    {
        return userData / "images" / "an8_images" / "packs" / (bank + ".png");
    }

    std::vector<std::string> Banks() { return Rows("SELECT name FROM Packs ORDER BY name"); }

    fs::path userData = root.parent_path();
    fs::path mine, other;
    std::vector<fs::path> forgotten;
    int refreshes = 0;
};

TEST_F(PresetBanksTest, DeleteBankRemovesItsJsonImageAndSharedFolderToo)
{
    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    for (const fs::path& gone :
         {mine.parent_path(), root / "My Bank.json", Image("My Bank"), userData / "Shared" / "My Bank"})
        EXPECT_FALSE(fs::exists(gone)) << gone;
    for (const fs::path& kept : {other, root / "Another.json", Image("Another"),
                                 userData / "Shared" / "Another" / "Samples" / "a.wav"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(forgotten, std::vector<fs::path>{Image("My Bank")});
    EXPECT_EQ(Banks(), std::vector<std::string>{"Another"});
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PresetBanksTest, DeleteBankLeavesASharedFolderThatResolvesOutsideTheUserData)
{
    Velmara::Testing::TempFolder outside;
    const fs::path elsewhere = outside.Path();
    Touch(elsewhere / "My Bank" / "keep.txt");
    fs::remove_all(userData / "Shared");
    fs::create_directory_symlink(elsewhere, userData / "Shared");

    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    EXPECT_TRUE(fs::exists(elsewhere / "My Bank" / "keep.txt"));
    EXPECT_FALSE(fs::exists(mine));
}

TEST_F(PresetBanksTest, RenameBankMovesTheFolderImageFilesAndRows)
{
    EXPECT_TRUE(controller.RenameBank("My Bank", "New Bank"));
    const fs::path moved = SynthFolder() / "User" / "New Bank" / "Bass 1";
    EXPECT_FALSE(fs::exists(mine.parent_path()));
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_FALSE(fs::exists(Image("My Bank")));
    EXPECT_TRUE(fs::exists(Image("New Bank")));
    EXPECT_EQ(forgotten, std::vector<fs::path>{Image("My Bank")});
    EXPECT_EQ(Rows("SELECT pi.file_path, p.name FROM Preset_Id pi JOIN Packs p ON p.key_id = pi.pack WHERE "
                   "pi.name = 'Bass 1'"),
              (std::vector<std::string>{moved.generic_string(), "New Bank"}));
    PresetDataId stored;
    ASSERT_TRUE(PresetData::ReadPresetId(moved, stored, 0));
    EXPECT_EQ(stored.bank, "New Bank");
    EXPECT_EQ(Banks(), (std::vector<std::string>{"Another", "New Bank"}));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PresetBanksTest, RenameBankRefusesReservedPathLikeUnknownAndTakenNames)
{
    // A bank name taken from a preset file's stored bank: one folder up from the user banks.
    const fs::path evil = WritePreset("Evil", "Pad 1");
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Evil", false));
    controller.GetModel().GetDatabase().Execute("UPDATE Packs SET name = '../Evil' WHERE name = 'Evil'");
    fs::create_directories(SynthFolder() / "Evil");
    fs::create_directories(SynthFolder() / "User" / "Stray");

    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& c :
         {Case{"Factory", "X"}, Case{"Soundbay Factory", "X"}, Case{"My Bank", "Factory"},
          Case{"My Bank", "../x"}, Case{"My Bank", "a/b"}, Case{"My Bank", "a\\b"}, Case{"My Bank", ".."},
          Case{"My Bank", "Tab\t"}, Case{"My Bank", ""}, Case{"My Bank", "Another"}, Case{"My Bank", "Stray"},
          Case{"Unknown", "X"}, Case{"../Evil", "Fine"}}) {
        EXPECT_FALSE(controller.RenameBank(c.from, c.to)) << c.from << " -> " << c.to;
    }
    for (const fs::path& kept : {mine, other, evil, SynthFolder() / "Evil"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_FALSE(fs::exists(SynthFolder() / "User" / "Fine"));
    EXPECT_EQ(Banks(), (std::vector<std::string>{"../Evil", "Another", "My Bank"}));
    EXPECT_EQ(refreshes, 0);
}

TEST_F(PresetBanksTest, RenameBankLeavesOtherInstrumentsPresetsInTheOldBank)
{
    constexpr std::int32_t kKeys = kBrowsedSynth + 1;
    InstrumentInfo keysInfo = BrowsedSynthInfo();
    keysInfo.ProductName = keysInfo.InstrumentName = "Keys";
    Testing::ScopedInstrument keys{kKeys, keysInfo};
    PresetData data;
    data.id.name = "Keys 1";
    data.id.bank = "My Bank";
    data.id.instrument = kKeys;
    data.id.type = "Bass";
    data.id.variationIndex = 0;
    const fs::path keysPreset = root / "Keys" / "User" / "My Bank" / "Keys 1";
    fs::create_directories(keysPreset.parent_path());
    ASSERT_TRUE(PresetData::WritePresetFile(keysPreset, data));
    ASSERT_TRUE(controller.ProcessPresetsFiles(root / "Keys", "", false));

    EXPECT_TRUE(controller.RenameBank("My Bank", "New Bank"));
    const Sql bankOf("SELECT p.name FROM Preset_Id pi JOIN Packs p ON p.key_id = pi.pack WHERE pi.name = ?");
    EXPECT_EQ(Rows(Sql(bankOf.text, {std::string("Keys 1")})), std::vector<std::string>{"My Bank"});
    EXPECT_EQ(Rows(Sql(bankOf.text, {std::string("Bass 1")})), std::vector<std::string>{"New Bank"});
    EXPECT_TRUE(fs::exists(keysPreset));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

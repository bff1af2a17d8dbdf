/*
 * Checks how the browser controller deletes and renames preset banks, on disk, in the database and
 * through its callbacks. The fixture writes two banks, scans them into the database and hooks the
 * callbacks last, so that a test counts only what its own call causes. Tests that need presets of
 * another instrument or of the factory group write the file and record its row by hand, without a
 * new scan. A test then makes the one call and compares the folders, the Packs rows, the images
 * reported as forgotten and the number of refreshes.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// "My Bank" and "Another" with a preset each, their ".json" files, images and shared folders.
struct PresetBanksTest : PresetBrowserControllerTest {
    // The presets have to be on disk before the scan, which gives them their rows. The callbacks
    // are set after it, so a refresh during the scan would not show in the count.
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

    // Reads the rows and not the folders, so a bank whose folder is gone but whose row stayed
    // would still be listed.
    std::vector<std::string> Banks() { return Rows("SELECT name FROM Packs ORDER BY name"); }

    // A preset of another product folder, or a factory one, recorded as saved.
    fs::path WritePresetOf(const std::string& product, std::int32_t instrument, const std::string& group,
                           const std::string& bank, const std::string& name)
    {
        // The same bank and name can exist for several instruments and in both groups. The
        // instrument key and the factory flag, taken from the group's folder name, tell such
        // presets apart in the database.
        PresetData data;
        data.id = PresetDataId(bank, name, "Bass", "");
        data.id.instrument = instrument;
        data.id.isFactory = group == "Factory";
        data.id.variationIndex = 0;
        const fs::path path = root / product / group / bank / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
        // Adds the row for this one file, so the preset can be deleted or renamed without scanning
        // its product folder.
        controller.RecordSavedPreset(data.id, path.generic_string());
        return path;
    }

    // Initialized from the base fixture's root before the constructor body runs, which already
    // needs it for the images and shared folders.
    fs::path userData = root.parent_path();
    fs::path mine, other;
    std::vector<fs::path> forgotten;
    int refreshes = 0;
};

TEST_F(PresetBanksTest, TheBankSetKnowsTheImageOfABankThatHasOne)
{
    const FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    EXPECT_EQ(banks.ImagePath("My Bank"), Image("My Bank").generic_string());
    EXPECT_EQ(banks.ImagePath("No Such Bank"), "");
    EXPECT_EQ(controller.GetFilterSet(FilterCategory::Type).ImagePath("Bass"), "");
}

TEST_F(PresetBanksTest, DeleteBankRemovesItsJsonImageAndSharedFolderToo)
{
    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    for (const fs::path& gone :
         {mine.parent_path(), root / "My Bank.json", Image("My Bank"), userData / "Shared" / "My Bank"})
        EXPECT_FALSE(fs::exists(gone)) << gone;
    for (const fs::path& kept : {other, root / "Another.json", Image("Another"),
                                 userData / "Shared" / "Another" / "Samples" / "a.wav"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    // One entry exactly: the image of the deleted bank is reported once and that of "Another" not
    // at all.
    EXPECT_EQ(forgotten, std::vector<fs::path>{Image("My Bank")});
    EXPECT_EQ(Banks(), std::vector<std::string>{"Another"});
    // The whole deletion, with its files, image and rows, ends in a single refresh.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PresetBanksTest, DeleteBankLeavesASharedFolderThatResolvesOutsideTheUserData)
{
    Velmara::Testing::TempFolder outside;
    const fs::path elsewhere = outside.Path();
    Touch(elsewhere / "My Bank" / "keep.txt");
    // The real folder has to go first, since a link cannot be created where a folder stands.
    // Afterwards "Shared/My Bank" still exists by name but resolves into the other temporary
    // folder.
    fs::remove_all(userData / "Shared");
    fs::create_directory_symlink(elsewhere, userData / "Shared");

    // Leaving the linked folder alone does not fail the deletion: the bank's presets go and the
    // call still returns true.
    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    EXPECT_TRUE(fs::exists(elsewhere / "My Bank" / "keep.txt"));
    EXPECT_FALSE(fs::exists(mine));
}

TEST_F(PresetBanksTest, DeleteBankRemovesTheFactoryPresetsOfTheBankToo)
{
    // "My Bank" now has a user and a factory folder, while "Pads" has only a factory one. The
    // first deletion must take both folders of "My Bank" and leave "Pads".
    const fs::path factoryPad = WritePresetOf("Synth", kBrowsedSynth, "Factory", "My Bank", "Pad 1");
    const fs::path factoryOnly = WritePresetOf("Synth", kBrowsedSynth, "Factory", "Pads", "Pad 2");

    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    for (const fs::path& gone : {mine, mine.parent_path(), factoryPad, factoryPad.parent_path()})
        EXPECT_FALSE(fs::exists(gone)) << gone;
    EXPECT_EQ(Banks(), (std::vector<std::string>{"Another", "Pads"}));
    // A bank of factory presets only.
    EXPECT_TRUE(controller.DeleteBank("Pads"));
    EXPECT_FALSE(fs::exists(factoryOnly.parent_path()));
    EXPECT_EQ(Banks(), std::vector<std::string>{"Another"});
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(PresetBanksTest, DeleteBankOfAMultiPartInstrumentRemovesItsPartsPresets)
{
    // Three instruments own a preset in a bank called "My Bank": the browsed one, "Keys" and the
    // multi-part "Host". The same deletion is run for two of them in turn to compare how far it
    // reaches.
    constexpr std::int32_t kKeys = kBrowsedSynth + 1, kHost = kBrowsedSynth + 2;
    InstrumentInfo keysInfo = BrowsedSynthInfo(), hostInfo = BrowsedSynthInfo();
    keysInfo.ProductName = keysInfo.InstrumentName = "Keys";
    hostInfo.ProductName = hostInfo.InstrumentName = "Host";
    hostInfo.MultiPart = true;
    Testing::ScopedInstrument keys{kKeys, keysInfo}, host{kHost, hostInfo};
    const fs::path keysPreset = WritePresetOf("Keys", kKeys, "User", "My Bank", "Keys 1");
    const fs::path hostPreset = WritePresetOf("Host", kHost, "User", "My Bank", "Multi 1");

    // A single-part instrument's deletion leaves the other instruments' presets.
    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    EXPECT_FALSE(fs::exists(mine.parent_path()));
    EXPECT_TRUE(fs::exists(keysPreset));
    EXPECT_TRUE(fs::exists(hostPreset));

    // The bank's row outlived the first deletion because "Keys" and "Host" still had presets in
    // it. Now that "Host" is current, the deletion takes its own preset and that of "Keys".
    controller.SetCurrentInstrument(kHost);
    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    for (const fs::path& gone : {keysPreset.parent_path(), hostPreset.parent_path()})
        EXPECT_FALSE(fs::exists(gone)) << gone;
    EXPECT_EQ(Banks(), std::vector<std::string>{"Another"});
}

TEST_F(PresetBanksTest, DeleteBankKeepsAFolderThatStillHoldsFiles)
{
    // A file that is no preset keeps the folder from being empty, so the folder cannot be removed.
    // That costs one log line but not the result: the preset and the bank's row are gone and the
    // call returns true.
    Touch(mine.parent_path() / ".notes");
    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(mine.parent_path() / ".notes"));
    EXPECT_EQ(Count(log.Lines(), "Failed to remove:`" + mine.parent_path().generic_string() + "`"), 1u);
    EXPECT_EQ(Banks(), std::vector<std::string>{"Another"});
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PresetBanksTest, RenameBankMovesTheFolderImageFilesAndRows)
{
    EXPECT_TRUE(controller.RenameBank("My Bank", "New Bank"));
    const fs::path moved = SynthFolder() / "User" / "New Bank" / "Bass 1";
    EXPECT_FALSE(fs::exists(mine.parent_path()));
    EXPECT_TRUE(fs::exists(moved));
    EXPECT_FALSE(fs::exists(Image("My Bank")));
    EXPECT_TRUE(fs::exists(Image("New Bank")));
    // The old path is the one to forget, as the image now lies under the new name.
    EXPECT_EQ(forgotten, std::vector<fs::path>{Image("My Bank")});
    // One row of two columns comes back as two strings, the moved path and the bank's name. A
    // second row for "Bass 1" would make the list longer and fail the comparison.
    EXPECT_EQ(Rows("SELECT pi.file_path, p.name FROM Preset_Id pi JOIN Packs p ON p.key_id = pi.pack WHERE "
                   "pi.name = 'Bass 1'"),
              (std::vector<std::string>{moved.generic_string(), "New Bank"}));
    // The bank's name is stored inside the preset file too, so moving the folder alone would leave
    // the old name there.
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
    // The scan gives "Evil" an ordinary row, which the next statement renames to a path-like name
    // directly in the database.
    ASSERT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "Evil", false));
    controller.GetModel().GetDatabase().Execute("UPDATE Packs SET name = '../Evil' WHERE name = 'Evil'");
    // Seen from the "User" folder, "../Evil" is this folder. As it exists, the rename cannot be
    // refused merely because its source is missing.
    fs::create_directories(SynthFolder() / "Evil");
    // A folder without a row: its name counts as taken although the database has no such bank.
    fs::create_directories(SynthFolder() / "User" / "Stray");

    struct Case {
        const char* from;
        const char* to;
    };
    // The pairs cover reserved names on either side, targets with separators, a parent folder, a
    // control character or nothing in them, targets taken by a bank or a folder, and sources that
    // are unknown or path-like.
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
    // Thirteen refusals and no refresh: a rename that is turned down leaves the browser alone.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(PresetBanksTest, RenameBankLeavesOtherInstrumentsPresetsInTheOldBank)
{
    constexpr std::int32_t kKeys = kBrowsedSynth + 1;
    InstrumentInfo keysInfo = BrowsedSynthInfo();
    keysInfo.ProductName = keysInfo.InstrumentName = "Keys";
    Testing::ScopedInstrument keys{kKeys, keysInfo};
    // Puts a second instrument's preset into the same bank, so that after the rename the old name
    // must survive beside the new one.
    const fs::path keysPreset = WritePresetOf("Keys", kKeys, "User", "My Bank", "Keys 1");

    EXPECT_TRUE(controller.RenameBank("My Bank", "New Bank"));
    // Only the text of this statement is used. Each check below builds a new statement from it
    // with its own preset name bound.
    const Sql bankOf("SELECT p.name FROM Preset_Id pi JOIN Packs p ON p.key_id = pi.pack WHERE pi.name = ?");
    EXPECT_EQ(Rows(Sql(bankOf.text, {std::string("Keys 1")})), std::vector<std::string>{"My Bank"});
    EXPECT_EQ(Rows(Sql(bankOf.text, {std::string("Bass 1")})), std::vector<std::string>{"New Bank"});
    EXPECT_TRUE(fs::exists(keysPreset));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

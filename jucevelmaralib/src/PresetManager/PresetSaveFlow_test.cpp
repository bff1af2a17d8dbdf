/*
 * Checks saving, importing and temporary files against a real file tree in an isolated home
 * folder. Without a browser, the paths and names follow from the disk alone; tests that install a
 * fake browser read its journal to see what was recorded and refreshed. The last test covers the
 * marker files for the developer modes.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, so the manager goes before the instruments and the home
// folder it works with.
class PresetSaveFlow : public ::testing::Test {
protected:
    PresetSaveFlow()
    {
        auto wrapper = std::make_unique<Testing::FakeParamWrapper>();
        // The product's cutoff is 0.25 while the target preset carries 0.5, so a file read back
        // shows which of the two was saved.
        wrapper->parameters = {{1, {"cutoff", 0, 0.25f}}};
        manager.SetParamWrapper(std::move(wrapper));
    }

    static PresetData Preset(const std::string& bank, const std::string& name)
    {
        PresetData data;
        data.id = PresetDataId(bank, name, "Lead", "Ann");
        data.id.instrument = 16;
        data.id.artist = "Band";
        data.parameters = {{"cutoff", 0.5f}};
        return data;
    }

    // Ends at the instrument's folder; the tests append "User" or "Factory" and then bank and
    // name.
    std::string UserFolder() const
    {
        return home.Home() + "/.local/share/Velmara/TessaroCenter/presets/Piano";
    }

    PresetData ReadBack(const std::string& path)
    {
        PresetData read;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, read, 0)) << path;
        return read;
    }

    Velmara::Testing::LogCapture log{"preset"};
    Velmara::Testing::IsolatedHome home;
    Testing::ScopedInstruments instruments;
    Testing::TestPresetManager manager;
};

TEST_F(PresetSaveFlow, SoundDesignModeDecidesFactoryOrUserAndKeepsTheArtist)
{
    struct Case {
        bool soundDesign;
        const char* kind;
        const char* artist;
    };
    // Both rows save the same bank and name. The mode alone moves the file from User to Factory
    // and decides whether the artist "Band" survives.
    for (const Case& c : {Case{false, "User", ""}, Case{true, "Factory", "Band"}}) {
        manager.soundDesignMode = c.soundDesign;
        ASSERT_TRUE(manager.SavePreset(Preset("Bank", "Lead"), 0, true)) << c.kind;
        const std::string path = UserFolder() + "/" + c.kind + "/Bank/Lead";
        const PresetData read = ReadBack(path);
        EXPECT_EQ(read.id.artist, c.artist) << c.kind;
        EXPECT_EQ(read.id.isFactory, c.soundDesign);
        EXPECT_EQ(read.parameters.at("cutoff"), 0.25f) << "the product's values, not the target's";
        EXPECT_EQ(read.id.instrumentVersion, "2.0.0.0");
        EXPECT_EQ(manager.GetCurrentPresetPath(), path);
    }
}

TEST_F(PresetSaveFlow, TheBrowserRecordsAndRefreshesUnlessInABatch)
{
    auto browser = std::make_unique<Testing::FakeBrowserController>(home.root.MakeFolder("browser"));
    // The manager takes over the browser, so this reference is what gives the test access to its
    // journal afterwards.
    Testing::FakeBrowserController& fake = *browser;
    manager.SetPresetBrowserController(std::move(browser));

    const auto path = manager.SavePresetFileAndUpdatePresetList(Preset("Bank", "Lead"), 0, false, true);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, home.root / "browser" + "/Piano/User/Bank/Lead");
    // Recording comes before the refresh, so the lists are read again when the new entry is
    // already known. Both digits of the update are 1 because the query is rerun and makeCurrent
    // was passed as true.
    EXPECT_EQ(fake.journal,
              (std::vector<std::string>{"Record Bank/Lead " + *path, "Refresh single", "Update 11"}));
}

TEST_F(PresetSaveFlow, ASaveShownByTheInfoViewIsRecordedWithoutARefreshAndClearsTheFlag)
{
    auto browser = std::make_unique<Testing::FakeBrowserController>(home.root.MakeFolder("browser"));
    Testing::FakeBrowserController& fake = *browser;
    manager.SetPresetBrowserController(std::move(browser));

    // Set by hand here; the save has to use it up, which the second save below confirms.
    manager.mSavingFromInfoView = true;
    const auto path = manager.SavePresetFileAndUpdatePresetList(Preset("Bank", "Lead"), 0, false, true);
    ASSERT_TRUE(path);
    EXPECT_EQ(fake.journal, (std::vector<std::string>{"Record Bank/Lead " + *path}));
    EXPECT_FALSE(manager.mSavingFromInfoView);

    fake.journal.clear();
    ASSERT_TRUE(manager.SavePresetFileAndUpdatePresetList(Preset("Bank", "Lead"), 0, false, true));
    // The three entries are the record, the list refresh and the browser update.
    EXPECT_EQ(fake.journal.size(), 3u) << "the next save refreshes again";
}

TEST_F(PresetSaveFlow, NamesThatWouldBePathsAreNeverWritten)
{
    // Covers a parent folder, separators, a drive prefix and a control character, in the bank or
    // in the name. Both the normal save and the temporary save have to refuse them.
    for (const auto& [bank, name] : std::vector<std::pair<std::string, std::string>>{
             {"..", "x"}, {"Bank", "../../escape"}, {"a/b", "x"}, {"Bank", "c:\\x"}, {"Bank", "tab\tname"}}) {
        EXPECT_FALSE(manager.SavePresetFileAndUpdatePresetList(Preset(bank, name), 0, true, false))
            << bank << name;
        std::string out;
        EXPECT_FALSE(manager.SavePresetDataToFile(out, Preset(bank, name))) << bank << name;
    }
    // A return value of false would not show a stray file, so the whole home folder is searched
    // for one.
    for (const auto& entry : fs::recursive_directory_iterator(home.root.Path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

TEST_F(PresetSaveFlow, ImportOntoTakenNamesOnDiskAddsSuffixes)
{
    // No browser: the presets already on disk are what an import must not overwrite.
    ASSERT_TRUE(manager.SavePresetFileAndUpdatePresetList(Preset("Bank", "Lead"), 0, true, false));
    const std::string existing = UserFolder() + "/User/Bank/Lead";
    const std::string before = Velmara::Testing::ReadFile(existing);

    PresetData imported = Preset("Bank", "Lead");
    imported.parameters = {{"cutoff", 0.9f}};
    // The same preset is passed twice, so the second one collides with the first one of its own
    // import, not with the old file.
    const std::vector<PresetData> saved = manager.AddPresetsToDataBase({imported, imported});

    ASSERT_EQ(saved.size(), 2u);
    // "Bank" is taken on disk and becomes "Bank_1". "Lead" is free in that new bank, so the first
    // preset keeps its name and the second gets "Lead_1".
    EXPECT_EQ(saved[0].id.bank + "/" + saved[0].id.name, "Bank_1/Lead") << "the names as saved";
    EXPECT_EQ(saved[1].id.bank + "/" + saved[1].id.name, "Bank_1/Lead_1");
    EXPECT_EQ(Velmara::Testing::ReadFile(existing), before) << "the old preset stays";
    EXPECT_EQ(ReadBack(UserFolder() + "/User/Bank_1/Lead").parameters.at("cutoff"), 0.9f);
    EXPECT_EQ(ReadBack(UserFolder() + "/User/Bank_1/Lead_1").parameters.at("cutoff"), 0.9f);
}

TEST_F(PresetSaveFlow, ImportAsksTheBrowserForBanksAndNames)
{
    auto browser = std::make_unique<Testing::FakeBrowserController>(home.root.MakeFolder("browser"));
    Testing::FakeBrowserController& fake = *browser;
    manager.SetPresetBrowserController(std::move(browser));
    const std::string longBank(30, 'b');
    // An existing number is replaced and not extended: "Strings_3" is taken and becomes
    // "Strings_1", not "Strings_3_1". In that bank "Lead" and "Lead_1" are taken, which leaves
    // "Lead_2".
    fake.takenBanks = {"Strings_3", longBank, "Pads", "Pads_1"};
    fake.takenPresets = {"Strings_1/Lead", "Strings_1/Lead_1"};

    struct Case {
        std::string bank, name, savedBank, savedName;
    };
    // The 30-letter bank is cut to 22 letters so that it still has room for "_1", 24 characters in
    // all. "Pads" skips the taken "Pads_1" and ends as "Pads_2".
    const std::vector<Case> cases = {{"Strings_3", "Lead", "Strings_1", "Lead_2"},
                                     {longBank, "Pad", std::string(22, 'b') + "_1", "Pad"},
                                     {"Pads", "Pad", "Pads_2", "Pad"}};
    for (const Case& c : cases) {
        fake.journal.clear();
        PresetData imported = Preset(c.bank, c.name);
        // Marked as factory on purpose: the import has to clear this, and the file is expected
        // below User.
        imported.id.isFactory = true;
        manager.AddPresetsToDataBase({imported});
        const std::string path = home.root / "browser" + "/Piano/User/" + c.savedBank + "/" + c.savedName;
        EXPECT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(fake.journal.back(), "Refresh batch");
        EXPECT_EQ(std::count(fake.journal.begin(), fake.journal.end(), "Refresh single"), 0)
            << "one refresh per batch";
    }
}

TEST_F(PresetSaveFlow, TheBankImageWaitingForAnImportTakesTheBanksName)
{
    const fs::path images = GetPackImagesFolder();
    fs::create_directories(images);
    Velmara::Testing::TempFolder scratch;
    fs::copy_file(scratch.WriteFile("image", "png bytes"), images / "__Bank_Image");
    // The temporary stream is closed at the end of this statement, so the image is complete before
    // the import runs. Its presence alone makes the bank name "Bank" taken, although no such bank
    // folder exists.
    std::ofstream(images / "Bank.png") << "another bank's image";

    manager.AddPresetsToDataBase({Preset("Bank", "Lead")});
    EXPECT_FALSE(fs::exists(images / "__Bank_Image"));
    // The waiting image follows the renamed bank and does not overwrite the image that was there.
    EXPECT_EQ(Velmara::Testing::ReadFile(images / "Bank_1.png"), "png bytes");
    EXPECT_EQ(Velmara::Testing::ReadFile(images / "Bank.png"), "another bank's image");
}

TEST_F(PresetSaveFlow, TemporaryFilesGoUnderTmpOfTheUserPresetsFolder)
{
    std::string path;
    ASSERT_TRUE(manager.SavePresetDataToFile(path, Preset("Bank", "Lead")));
    const std::string root = home.Home() + "/.local/share/Velmara/TessaroCenter/presets/tmp";
    EXPECT_EQ(path, root + "/Bank/Lead");
    EXPECT_FALSE(manager.SaveCurrentPresetToTemporaryFile(path)) << "the current preset has no name yet";
    PresetData current = Preset("Bank", "Current");
    manager.SetCurrentPreset(current, "/p", 0);
    ASSERT_TRUE(manager.SaveCurrentPresetToTemporaryFile(path));
    // The current preset is stored by name alone, without the bank folder that
    // SavePresetDataToFile adds.
    EXPECT_EQ(path, root + "/Current");
}

TEST_F(PresetSaveFlow, EmptyPathAndMissingNamesFailWithTheirMessages)
{
    EXPECT_FALSE(manager.SavePreset(Preset("", "Lead"), 0, false));
    // The save has to leave exactly one such line in the log besides returning false.
    EXPECT_EQ(log.LinesWith("could not save to file p : Lead").size(), 1u);
}

TEST(DeveloperModes, MarkerFilesInTheUserDataFolder)
{
    Velmara::Testing::IsolatedHome home;
    const std::string folder = home.root.MakeFolder("home/.local/share/Velmara/TessaroCenter");
    EXPECT_FALSE(ReadDeveloperModeFiles().soundDesignMode);

    home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/validatormode.txt", "");
    EXPECT_TRUE(ReadDeveloperModeFiles().validatorMode);

    struct Case {
        const char* content;
        bool flag;
    };
    // The validator file from above is still there, so validatorMode being false shows that the
    // sound design file overrides it. The content "" counts as on, just like "1".
    for (const Case& c : {Case{"", true}, Case{"0", false}, Case{"1", true}}) {
        home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/sounddesignmode.txt", c.content);
        const DeveloperModes modes = ReadDeveloperModeFiles();
        EXPECT_TRUE(modes.soundDesignMode);
        EXPECT_EQ(modes.soundDesignFileFlag, c.flag) << c.content;
        EXPECT_FALSE(modes.validatorMode);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

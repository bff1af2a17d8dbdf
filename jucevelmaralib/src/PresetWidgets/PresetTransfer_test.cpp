/*
 * Runs whole export and import flows of PresetTransfer against real files in a test folder, with a
 * fake chooser in place of the file dialog. The fixture wires the manager, popups, browser and
 * chooser together; a test then sets the chooser's answer, starts a flow and looks at the popup,
 * the library, the bundle on disk and the current preset. Input bundles are written and output
 * bundles read by the free Export and Import functions, so a check does not rely on the flow it is
 * checking. Most expected texts come from PresetTransferRules or are spelled out.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"

#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include "basictools/testing/LocalTime.h"

#include <gmock/gmock.h>

#include <ctime>
#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
namespace Rules = PresetTransferRules;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// 09:07 on 1 May 2025, local time.
std::chrono::system_clock::time_point MayDayMorning()
{
    return Velmara::Testing::LocalInstant(2025, 5, 1, 9, 7);
}

// The flag matters beyond the id: AddToLibrary derives the preset's root folder from it.
PresetData Preset(const std::string& bank, const std::string& name, bool factory = false)
{
    PresetData data = Testing::UserPresetsFixture::MakePreset(bank, name);
    data.id.isFactory = factory;
    return data;
}

// The product "Synth" with its library, the message popup, a chooser that answers what a test
// sets, and a parameter "cutoff" whose current value is 0.25.
class PresetTransferTest : public Testing::PlaylistWidgetsTest {
protected:
    PresetTransferTest()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(BuildElements("")) << builder->GetLastError();
        popups.Init(builder->GetShared());
        // The folder has to exist before a test calls FilesUnder on it, since iterating over a
        // missing directory throws.
        fs::create_directories(documents);
        transfer.SetChooserPresenter(&chooser);
        transfer.SetDocumentsFolder(documents.string());
        // WriteBundle passes the same two folders, so bundles made by a test and by the flows are
        // built under equal conditions.
        transfer.SetBundleFolders({folder.Path() / "packs", folder.Path() / "carried"});
        // A fixed clock makes the proposed names predictable: each one ends in 20250501_09h07.
        transfer.SetClock(MayDayMorning);
        transfer.SetBackupExtension("bak");
        // Import success is recorded here and not through the popup, so tests can tell the
        // callback from the message.
        transfer.onImportSuccessful = [this] { journal.push_back("ImportSuccessful"); };
        browser->SetPresetFileExtensions("tsb", "bak");
        auto wrapper = std::make_unique<Testing::FakeParamWrapper>();
        wrapper->parameters = {{1, {"cutoff", 0, 0.25f}}};
        manager.SetParamWrapper(std::move(wrapper));
    }

    // Puts a preset where the product keeps it, as product, root, bank and name, and then has the
    // browser process the product's folder so that its database knows the file.
    void AddToLibrary(const PresetData& preset)
    {
        const fs::path path = presetsRoot / "Synth" / BankFolderName(preset.id.isFactory) / preset.id.bank /
                              preset.id.name;
        fs::create_directories(path.parent_path());
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(PresetData::WritePresetFile(path, preset));
        browser->ProcessPresetsFiles(presetsRoot / "Synth", "", false);
    }
    // Lists the database content as bank/name, in the order the browser returns it. Tests that
    // don't care about the order compare with UnorderedElementsAre.
    std::vector<std::string> Library()
    {
        std::vector<std::string> names;
        for (const PresetDataId& id : browser->GetPresets(2, Testing::kUserPresetsSynth, true))
            names.push_back(id.bank + "/" + id.name);
        return names;
    }
    // Creates the missing parent folders first, and returns the path so that a call can stand
    // directly inside Choose.
    fs::path WriteBundle(const fs::path& path, std::vector<PresetData> presets)
    {
        fs::create_directories(path.parent_path());
        ExportResult result;
        Export(result, path, presets, {}, {folder.Path() / "packs", folder.Path() / "carried"});
        EXPECT_TRUE(result.success) << result.message;
        return path;
    }
    // Reads a bundle back as bank/name entries. It unpacks into a folder of its own, "in", which
    // keeps the check away from the folders the flows use.
    std::vector<std::string> BundleContent(const fs::path& path)
    {
        std::vector<PresetData> presets;
        std::vector<PresetDataId> failed;
        EXPECT_TRUE(
            JuceVelmaraLib::Import(path, presets, failed, {}, {folder.Path() / "in", folder.Path() / "in"}));
        std::vector<std::string> names;
        for (const PresetData& preset : presets)
            names.push_back(preset.id.bank + "/" + preset.id.name);
        return names;
    }
    static fs::path WriteText(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the path is returned. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Sets what the chooser returns. The answer stays in place for later requests, which the bank
    // export test uses to export twice to one target.
    void Choose(std::vector<fs::path> paths)
    {
        std::vector<std::string> texts;
        for (const fs::path& path : paths)
            texts.push_back(path.string());
        chooser.answer = texts;
    }
    std::string Title() { return Message().GetTitleComponent()->GetText(); }
    bool OkShown()
    {
        return Message().GetButton(0)->isVisible() && Message().GetButton(0)->GetText() == "Ok";
    }
    // Returns folders as well as files, with forward slashes on each platform, so an empty result
    // means that not even a directory was created.
    std::vector<std::string> FilesUnder(const fs::path& root)
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            files.push_back(entry.path().generic_string());
        return files;
    }

    // Initialised before the constructor's body runs, which is where the folder is created and
    // handed to the transfer.
    fs::path documents = folder.Path() / "Documents";
    Testing::FakeFileChooser chooser;
    PopupsHelper popups;
    // Declared after the chooser and the popups it works with, so it is destroyed before them.
    PresetTransfer transfer{manager, popups};
    std::vector<std::string> journal;
};

TEST_F(PresetTransferTest, ThePresetExportProposesItsNameInTheDocumentsFolderAndCarriesUnsavedValues)
{
    // The current preset supplies the bank, the name and the root; the value of "cutoff" comes
    // from the parameter wrapper instead.
    manager.SetCurrentPreset(Preset("My Bank", "Bass 1"), "", 0);
    const fs::path proposed = documents / "Synth_Preset_Bass 1_20250501_09h07";
    Choose({proposed});
    transfer.ExportCurrentPreset();

    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::save);
    EXPECT_EQ(chooser.requests[0].title, "Export Preset User\\My Bank\\Bass 1");
    // The request's start folder is the full proposed path, file name included, and not just the
    // directory.
    EXPECT_EQ(chooser.requests[0].startFolder, proposed.string());
    EXPECT_EQ(chooser.requests[0].wildcard, browser->GetPresetFileFilter());
    EXPECT_THAT(BundleContent(proposed), ElementsAre("My Bank/Bass 1"));
    std::vector<PresetData> exported;
    std::vector<PresetDataId> failed;
    ASSERT_TRUE(
        JuceVelmaraLib::Import(proposed, exported, failed, {}, {folder.Path() / "in", folder.Path() / "in"}));
    // 0.25 has an exact binary form, so plain equality holds after the trip through the file.
    EXPECT_EQ(exported.at(0).parameters.at("cutoff"), 0.25f) << "the product's unsaved value";
    // A successful export stays silent.
    EXPECT_FALSE(Message().isVisible());
}

TEST_F(PresetTransferTest, ACancelledChooserLeavesNoPopupNothingWrittenAndTheDocumentsFolder)
{
    // An empty optional stands for a cancelled dialog, unlike a list with no paths in it.
    chooser.answer.reset();
    // Taken before the first flow: a cancelled flow must give the popup back with the flags it
    // had.
    const std::uint8_t flags = Message().GetFlags();
    transfer.ExportCurrentPreset();
    EXPECT_FALSE(Message().isVisible());
    transfer.ExportBank("My Bank");
    EXPECT_FALSE(Message().isVisible());
    transfer.OpenImportDialog(browser->GetPresetFileFilter());
    EXPECT_FALSE(Message().isVisible());
    EXPECT_EQ(Message().GetFlags(), flags) << "closing options back";
    // Opening the dialog is not enough to move the documents folder; that takes a chosen file, as
    // the bad input test shows.
    EXPECT_EQ(transfer.GetDocumentsFolder(), documents.string());
    EXPECT_TRUE(FilesUnder(documents).empty());
}

TEST_F(PresetTransferTest, ABankExportTakesItsUserPresetsAndFactoryOnesOnlyInTheSoundDesignMode)
{
    for (const PresetData& preset : {Preset("My Bank", "Bass 1"), Preset("My Bank", "Bass 2"),
                                     Preset("Stock", "F1", true), Preset("Stock", "F2", true)})
        AddToLibrary(preset);
    // The current preset is a factory one while the bank to export holds user presets, which shows
    // that the title takes its root from the preset and not from the bank.
    manager.SetCurrentPreset(Preset("Stock", "F1", true), "", 0);
    const fs::path target = documents / "mine.tsb";
    Choose({target});
    transfer.ExportBank("My Bank");
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Export Bank Factory\\My Bank") << "the current preset's root";
    // Only the end is compared, which leaves the product part of the name open.
    EXPECT_THAT(chooser.requests[0].startFolder, ::testing::EndsWith("_Bank_My Bank_20250501_09h07"));
    EXPECT_THAT(BundleContent(target), UnorderedElementsAre("My Bank/Bass 1", "My Bank/Bass 2"));
    EXPECT_FALSE(Message().isVisible());

    const fs::path stock = documents / "stock.tsb";
    // This bank holds factory presets only. With the mode off the query finds none of them, so the
    // writer refuses the empty list, its reason reaches the popup and no file appears.
    Choose({stock});
    transfer.ExportBank("Stock");
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(MessageText(), "Cannot export an empty preset list");
    EXPECT_FALSE(fs::exists(stock));

    // The mode is read at each export, so the same transfer now takes both factory presets. The
    // chooser still answers with the same target.
    manager.soundDesignMode = true;
    transfer.ExportBank("Stock");
    EXPECT_THAT(BundleContent(stock), UnorderedElementsAre("Stock/F1", "Stock/F2"));
}

TEST_F(PresetTransferTest, AnUnwritableExportFolderShowsTheErrorAndLeavesNoFile)
{
    manager.SetCurrentPreset(Preset("My Bank", "Bass 1"), "", 0);
    // A plain file stands where the target's parent folder should be, so the write fails without
    // any change of permissions.
    const fs::path blocker = WriteText(documents / "not a folder", "x");
    Choose({blocker / "Bass 1.tsb"});
    transfer.ExportCurrentPreset();
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Title(), "Error");
    EXPECT_FALSE(MessageText().empty());
    // The blocker is the only entry left: no partial bundle remains beside it.
    EXPECT_THAT(FilesUnder(documents), ElementsAre(blocker.generic_string()));
}

TEST_F(PresetTransferTest, WithoutABrowserControllerEveryFlowThrowsAfterItsPopup)
{
    // A manager of its own without a browser controller; the fixture's manager has one.
    Testing::TestPresetManager bare;
    PresetTransfer alone(bare, popups);
    alone.SetChooserPresenter(&chooser);
    for (const std::function<void()>& flow : std::vector<std::function<void()>>{
             [&] { alone.ExportCurrentPreset(); }, [&] { alone.ExportBank("B"); },
             [&] { alone.OpenImportDialog("*.tsb"); }, [&] { alone.Import(documents / "x.tsb"); }}) {
        // EXPECT_THROW checks only the type, so the inner handler compares the text first. The
        // bare throw then passes the same exception on to the outer check.
        EXPECT_THROW(
            try { flow(); } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), kNoPresetBrowserController);
                throw;
            },
            std::runtime_error);
    }
    // Each flow gives up before it asks for a file, including the three that would open a chooser.
    EXPECT_TRUE(chooser.requests.empty());
}

TEST_F(PresetTransferTest, BadInputIsReportedAndLeavesTheDatabaseAndFilesAsTheyWere)
{
    AddToLibrary(Preset("My Bank", "Bass 1"));
    manager.SetCurrentPreset(Preset("My Bank", "Bass 1"), "", 0);
    struct Case {
        const char* file;
        const char* content;
        std::string title;
        std::string message;
    };
    const fs::path downloads = folder.Path() / "Downloads";
    // One case for each way to fail: a sysex file known by its upper-case extension, a file that
    // starts like a zip archive but isn't one, and a file of zero bytes. The last two give the
    // same message with their own path.
    const Case cases[] = {
        {"PRESET.SYX", "\xF0\x43\xF7", "Error", Rules::kSysexNotConverted},
        {"damaged.tsb", "PK\x03\x04 not a zip", "Error", Rules::ImportFailure(downloads / "damaged.tsb")},
        {"empty.tsb", "", "Error", Rules::ImportFailure(downloads / "empty.tsb")},
    };
    // Snapshots of the database and of the preset folder. They are compared after each case, so a
    // leftover is blamed on the file that caused it.
    const std::vector<std::string> libraryBefore = Library();
    const std::vector<std::string> filesBefore = FilesUnder(presetsRoot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Choose({WriteText(downloads / c.file, c.content)});
        transfer.OpenImportDialog(browser->GetPresetFileFilter());
        EXPECT_TRUE(Message().isVisible());
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_TRUE(OkShown());
        EXPECT_EQ(Library(), libraryBefore);
        EXPECT_EQ(FilesUnder(presetsRoot), filesBefore);
    }
    EXPECT_TRUE(journal.empty()) << "no success";
    // The documents folder follows the chosen file even when its import fails.
    EXPECT_EQ(transfer.GetDocumentsFolder(), downloads.string());
}

TEST_F(PresetTransferTest, ThreePresetsOfTwoBanksAreAddedFilteredAndConfirmed)
{
    // The three presets come from two banks, yet the import puts them all into one.
    const fs::path bundle = WriteBundle(folder.Path() / "Downloads" / "three.tsb",
                                        {Preset("Pads", "A"), Preset("Leads", "B"), Preset("Pads", "C")});
    Choose({bundle});
    transfer.OpenImportDialog(browser->GetPresetFileFilter());

    ASSERT_TRUE(Message().isVisible());
    EXPECT_EQ(MessageText(), "Presets imported successfully.");
    const std::vector<std::string> library = Library();
    // Fatal, because the next line reads library[0].
    ASSERT_EQ(library.size(), 3u);
    // The bank's name is taken from the result, as the text before the slash; the test requires
    // only that all three share it.
    const std::string bank = library[0].substr(0, library[0].find('/'));
    EXPECT_THAT(library, UnorderedElementsAre(bank + "/A", bank + "/B", bank + "/C"))
        << "one bundle, one bank";
    EXPECT_THAT(browser->GetFilterSet(FilterCategory::Bank).ToVector(), ElementsAre(bank));
    EXPECT_EQ(chooser.requests.at(0).mode, FileChooserRequest::Mode::file);
    // The sound design mode is off, so the pattern ends with a semicolon and offers no sysex
    // files.
    EXPECT_EQ(chooser.requests.at(0).wildcard, "*.tsplaylist;" + browser->GetPresetFileFilter() + ";");
    Testing::Click(*Message().GetButton(0));
    EXPECT_FALSE(Message().isVisible());
    // One entry for the bundle, not one for each of its three presets.
    EXPECT_THAT(journal, ElementsAre("ImportSuccessful"));
}

TEST_F(PresetTransferTest, ASingleImportedPresetIsLoadedUnderTheNameItWasSavedWith)
{
    // Takes the name Imported/Solo beforehand, so the bundle's preset can't keep its bank. The
    // import saves it under Imported_1, and a load by the name in the bundle would pick the older
    // file.
    AddToLibrary(Preset("Imported", "Solo"));
    manager.SetCurrentPreset(Preset("My Bank", "Bass 1"), "", 0);
    const fs::path bundle = WriteBundle(folder.Path() / "solo.tsb", {Preset("Imported", "Solo")});
    EXPECT_TRUE(transfer.Import(bundle));
    // Comparing as paths and not as strings ignores which separator the platform uses.
    EXPECT_EQ(fs::path(manager.GetCurrentPresetPath()),
              presetsRoot / "Synth" / "User" / "Imported_1" / "Solo")
        << "the bank taken, the copy loaded, not the preset that was there";
    EXPECT_THAT(browser->GetFilterSet(FilterCategory::Bank).ToVector(), ElementsAre("Imported_1"));
}

TEST_F(PresetTransferTest, AnotherProductsSinglePresetIsNotLoadedAndSaysSo)
{
    manager.SetCurrentPreset(Preset("My Bank", "Bass 1"), "", 0);
    const std::string before = manager.GetCurrentPresetPath();
    PresetData foreign = Preset("Other", "Five");
    // Differs from the instrument of the product in use, so the rule for loading a single preset
    // says no. The import then counts as failed and the current preset stays.
    foreign.id.instrument = 5;
    const fs::path bundle = WriteBundle(folder.Path() / "five.tsb", {foreign});
    EXPECT_FALSE(transfer.Import(bundle));
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(MessageText(), Rules::ImportFailure(bundle));
    EXPECT_EQ(manager.GetCurrentPresetPath(), before);
}

TEST_F(PresetTransferTest, ABackupGetsAnOkPopupUnlessAProductImportsIt)
{
    const std::uint8_t flags = Message().GetFlags();
    // The extension is in upper case while the transfer was given "bak": the match ignores case
    // here too.
    const fs::path backup = WriteText(folder.Path() / "all.BAK", "backup");
    Choose({backup});
    transfer.OpenImportDialog(browser->GetPresetFileFilter());
    EXPECT_EQ(MessageText(), Rules::kBackupNotSupported);
    EXPECT_TRUE(OkShown());
    EXPECT_EQ(Message().GetFlags(), flags);
    Testing::Click(*Message().GetButton(0));
    EXPECT_FALSE(Message().isVisible());

    std::vector<fs::path> handed;
    // With a handler set, the file is passed on as it is. Import still returns false and the
    // success callback stays quiet, so a caller can't read false as proof that nothing happened.
    transfer.onImportBackup = [&handed](const fs::path& file) { handed.push_back(file); };
    EXPECT_FALSE(transfer.Import(backup)) << "a backup counts as not imported";
    EXPECT_THAT(handed, ElementsAre(backup));
    EXPECT_TRUE(journal.empty());
}

TEST_F(PresetTransferTest, AnExportedPlaylistComesBackThroughTheControllersImport)
{
    MakePlaylist("Set");
    const fs::path bundle = folder.Path() / "Set.tsplaylist";
    ASSERT_TRUE(playlists->ExportPlaylist("Set", bundle));
    // Deleted so that the name can only come back from the bundle.
    ASSERT_TRUE(playlists->DeletePlaylist("Set"));
    // An empty pump is enough: the worker needs nothing from the message loop, and the import goes
    // on once it has finished.
    transfer.SetMessagePump([] {});
    EXPECT_TRUE(transfer.Import(bundle));
    EXPECT_THAT(PlaylistNames(), ElementsAre("Set")) << "refreshed after the worker finished";
}

TEST_F(PresetTransferTest, APlaylistImportIsWaitedForAndItsExceptionIsItsFailure)
{
    // This file is never written. The extension alone picks the playlist route, and the
    // replacement import doesn't read it.
    const fs::path bundle = folder.Path() / "Live.tsplaylist";
    std::promise<bool> result;
    int pumped = 0;
    // A promise gives out its future once, so this replacement serves a single import; a second
    // call would throw.
    transfer.SetPlaylistImport([&result](const std::string&) { return result.get_future(); });
    transfer.SetMessagePump([&] {
        // The first two calls change nothing and the third one sets the result. A wait that
        // stopped too early or pumped once more would not end at exactly 3.
        if (++pumped == 3)
            result.set_value(true);
    });
    EXPECT_TRUE(transfer.Import(bundle));
    EXPECT_EQ(pumped, 3) << "the message loop ran until the worker finished";

    transfer.SetPlaylistImport([](const std::string&) {
        std::promise<bool> failing;
        // The future keeps the stored exception after the promise is gone. Reading it rethrows
        // "disk gone", which must end up as the ordinary import error and not escape from Import.
        failing.set_exception(std::make_exception_ptr(std::runtime_error("disk gone")));
        return failing.get_future();
    });
    EXPECT_FALSE(transfer.Import(bundle));
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Title(), "Error");
    EXPECT_EQ(MessageText(), Rules::ImportFailure(bundle));
}

TEST_F(PresetTransferTest, InTheSoundDesignModeEveryChosenFileIsImportedAfterAFailure)
{
    manager.soundDesignMode = true;
    manager.SetCurrentPreset(Preset("My Bank", "Bass 1"), "", 0);
    const fs::path damaged = WriteText(folder.Path() / "damaged.tsb", "no zip");
    // The damaged file comes first, so the good one is reached only if the loop carries on after a
    // failure.
    Choose({damaged, WriteBundle(folder.Path() / "good.tsb", {Preset("Keys", "K")})});
    transfer.OpenImportDialog(browser->GetPresetFileFilter());
    EXPECT_EQ(chooser.requests.at(0).mode, FileChooserRequest::Mode::files);
    EXPECT_THAT(Library(), ElementsAre("Keys/K"));
    // The popup keeps the first file's error; the later success must not replace it.
    EXPECT_EQ(MessageText(), Rules::ImportFailure(damaged)) << "no success after a failure";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

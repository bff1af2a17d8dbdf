/*
 * Checks the controller's exports and imports by running them on temporary folders and reading the
 * resulting files. The first fixture sets up a pack of user presets and an export folder; the
 * second adds a registered test instrument and a small development tree for factory imports and
 * sample checks. Exports start from a pack loaded with LoadPack, while imports take the file, and
 * for a factory bank also the bank name, set on the controller beforehand. The import tests create
 * their own input with the matching export, so both directions must agree on the format.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/Preset/PresetBundle.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"
#include "jucevelmaralib/src/sounddesign/testing/TestSynth.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;

// A controller over a pack "Pack" of user presets below its browser's presets folder, in an
// isolated home, with the export folder set.
class SoundDesignExportOperations : public ::testing::Test {
protected:
    // The manager takes ownership of the browser, so the plain pointer is kept first for adding
    // presets later.
    SoundDesignExportOperations()
    {
        auto owned = std::make_unique<Testing::FakePackBrowser>(mFolder.MakeFolder("presets"));
        mBrowser = owned.get();
        mManager.SetPresetBrowserController(std::move(owned));
        mManager.textSettings["SoundDesign_export_folder_path"] = mFolder.MakeFolder("exports");
    }

    // The comment is the only field that differs between presets beside the name, as the CSV tests
    // depend on its characters.
    fs::path AddPreset(const std::string& name, const std::string& comment)
    {
        PresetData preset;
        preset.id = PresetDataId("Pack", name, "Lead", "Ann");
        preset.id.comment = comment;
        const fs::path path = PresetsFolder() / "User/Pack" / name;
        mBrowser->AddPreset("Pack", preset, path);
        return path;
    }

    std::string Comment(const fs::path& path) const
    {
        PresetData preset;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, preset, 0));
        return preset.id.comment;
    }

    fs::path Exports() const { return mFolder.Path() / "exports"; }
    fs::path PresetsFolder() const { return mFolder.Path() / "presets"; }

    juce::ScopedJuceInitialiser_GUI mJuce;
    // Declared before the manager and the controller, so the replaced home is in place when they
    // are built and until they are destroyed.
    Velmara::Testing::IsolatedHome mHome;
    Velmara::Testing::TempFolder mFolder;
    Testing::SoundDesignPresetManager mManager;
    Testing::FakePackBrowser* mBrowser = nullptr;
    SoundDesignerModeController mController{&mManager, 0};
};

// The semicolon separates the columns, so one inside a comment is written as a dot: "one;two"
// becomes "one.two" and stays a single field. Empty values keep their separators, which is why
// "Lead" is followed by three semicolons before the comment.
TEST_F(SoundDesignExportOperations, ThePackCsvGoesToTheExportFolder)
{
    AddPreset("A", "one;two");
    AddPreset("B", "");
    ASSERT_TRUE(mController.LoadPack("Pack"));
    mController.RunTask([this] { mController.ExportPackToCsv(); }, false);
    EXPECT_EQ(Velmara::Testing::ReadFile(Exports() / "Pack.csv"),
              "Preset;Designer;Bank;Instrument;Type;Subtype;Artist;Comment;\n"
              "A;Ann;Pack;;Lead;;;one.two\nB;Ann;Pack;;Lead;;;\n");
    EXPECT_EQ(mController.GetMessage(), "Successfully exported to CSV");
}

// The line break must not end the CSV record, or the import would bring back only "first".
TEST_F(SoundDesignExportOperations, ACommentWithALineBreakSurvivesExportThenImport)
{
    const fs::path path = AddPreset("A", "first\nsecond");
    ASSERT_TRUE(mController.LoadPack("Pack"));
    mController.RunTask([this] { mController.ExportComments(); }, false);
    PresetData changed;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, changed, 0));
    // Overwrites the comment on disk between export and import. Without this step the final check
    // would pass even if the import did nothing.
    changed.id.comment = "changed";
    ASSERT_TRUE(PresetData::WritePresetFile(path, changed));

    mController.SetImportFile((Exports() / "Pack_COMMENTS.csv").string());
    mController.RunTask([this] { mController.ImportComments(); }, false);
    EXPECT_EQ(mController.GetMessage(), "Successfully import comments into presets");
    EXPECT_EQ(Comment(path), "first\nsecond");
}

// The preset is called "Lead" in the bundle but is stored as "Default" in the factory bank, so its
// own name and bank do not matter. No pack has to be loaded for this import.
TEST_F(SoundDesignExportOperations, TheBundlesOnePresetBecomesTheDefaultPreset)
{
    PresetData preset;
    preset.id = PresetDataId("Mine", "Lead", "Lead", "Ann");
    std::vector<PresetData> presets = {preset};
    ExportResult result;
    const fs::path bundle = mFolder.Path() / "one.bundle";
    ASSERT_TRUE(Export(result, bundle, presets, {}).success) << result.message;
    mController.SetImportFile(bundle.string());
    mController.RunTask([this] { mController.ImportAsDefaultBank(); }, false);
    EXPECT_EQ(mController.GetMessage(), "Successfully imported as Default preset");
    EXPECT_TRUE(fs::exists(PresetsFolder() / "Factory/Factory/Default"));

    // The second path points to a file that was never created, so the import ends with the open
    // error.
    mController.SetImportFile((mFolder.Path() / "none.bundle").string());
    mController.RunTask([this] { mController.ImportAsDefaultBank(); }, false);
    EXPECT_EQ(mController.GetMessage(), "Error when trying to open file");
}

// The run ends with an error because of the recommendation data, yet the preset copies and the
// bundle made before that point stay in the export folder. The library file must be identical byte
// for byte, as the export works on copies.
TEST_F(SoundDesignExportOperations, AnInAppExportLeavesTheLibraryAsItWas)
{
    const fs::path path = AddPreset("A", "");
    const std::string before = Velmara::Testing::ReadFile(path);
    ASSERT_TRUE(mController.LoadPack("Pack"));
    mController.RunTask([this] { mController.ExportInApp(); }, false);
    EXPECT_EQ(mController.GetMessage(), "Error - Recommendation generation failed");
    EXPECT_EQ(Velmara::Testing::ReadFile(path), before);
    // Exactly one entry is required here because the next line dereferences the first one; with an
    // empty folder that would be undefined.
    ASSERT_EQ(std::distance(fs::directory_iterator(Exports() / "Pack_InApp"), fs::directory_iterator()), 1);
    const fs::path dated = *fs::directory_iterator(Exports() / "Pack_InApp");
    EXPECT_EQ(Velmara::Testing::ReadFile(dated / "presets/A"), before);
    EXPECT_TRUE(fs::exists(dated / "Pack.bundle"));
}

// Only warnings with the spelling code are written, in the order they were added. The
// empty-comment warning is added last to show that other codes are left out.
TEST_F(SoundDesignExportOperations, TheSpellingWarningsAreWrittenInTheirOrder)
{
    for (const char* message : {"A: teh", "B: wrod", "C: speling"})
        mController.GetWarnings().AddIssue(IssueCode::kSpelling, message, PresetData());
    mController.GetWarnings().AddIssue(IssueCode::kCommentEmpty, "not spelling", PresetData());
    mController.RunTask([this] { mController.ExportSpellIssues(); }, false);
    EXPECT_EQ(Velmara::Testing::ReadFile(Exports() / "preset_spell_issues.txt"),
              "A: teh\nB: wrod\nC: speling\n");
}

// "A" is added first but comes last, because the order follows the packs, "Other" before "Pack",
// and not the time of adding. The call works without a loaded pack.
TEST_F(SoundDesignExportOperations, AllPresetsComePackAfterPack)
{
    AddPreset("A", "");
    mBrowser->AddListedPreset("Other", PresetDataId("Other", "Z", "Lead", "Ann"), "");
    std::vector<std::string> names;
    for (const auto& id : mController.GetAllPresets())
        names.push_back(id.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "A"}));
}

// The test synth with a development tree whose "SamplesParameters.xml" names one sample slot.
class SoundDesignFactoryImport : public SoundDesignExportOperations {
protected:
    // The "Comp" folder has the name that Synth() sets as the resource folder, and "Sample1" is
    // the key under which Preset() stores a sample. These names have to change together.
    SoundDesignFactoryImport()
    {
        mFolder.WriteFile(
            "tree/jucevelmaralib/data/resources/samples/SamplesParameters.xml",
            R"(<rootnode><samplesmanager value="Synth"><sample param="Sample1"/></samplesmanager></rootnode>)");
        mFolder.MakeFolder("tree/Comp/data/sample/SynthFolder");
    }

    static InstrumentInfo Synth()
    {
        InstrumentInfo info = JuceVelmaraLib::Testing::TestSynth();
        info.ResourceFolderName = "Comp";
        return info;
    }

    // An empty argument leaves the sample key out entirely, which gives the import test a preset
    // without samples to check.
    static PresetData Preset(const std::string& sample)
    {
        PresetData preset;
        preset.id = PresetDataId("Mine", "Pad", "Lead", "Ann");
        preset.id.instrument = JuceVelmaraLib::Testing::kTestProduct;
        if (!sample.empty()) {
            ISamplesManager::AudioSample audio;
            audio.SetName(sample);
            preset.stringValues["Sample1"] = audio.ToString();
        }
        return preset;
    }

    // Built after the base fixture and destroyed before it, so the controller already exists when
    // the instrument is registered.
    JuceVelmaraLib::Testing::ScopedInstrument mInstrument{JuceVelmaraLib::Testing::kTestProduct, Synth()};
};

// The bank "Mine" from the bundle is replaced by the chosen "Bank", both in the folder and in the
// stored id, and the preset is marked as factory.
TEST_F(SoundDesignFactoryImport, TheBundlesPresetsBecomeFactoryPresetsOfTheBank)
{
    std::vector<PresetData> presets = {Preset("")};
    ExportResult result;
    ASSERT_TRUE(Export(result, mFolder.Path() / "bank.bundle", presets, {}).success);
    mController.SetImportFile((mFolder.Path() / "bank.bundle").string());
    mController.SetImportBankName("Bank");
    mController.RunTask([this] { mController.ImportAsFactoryBank(); }, false);
    EXPECT_EQ(mController.GetMessage(), "Successfully imported as Factory");
    PresetData imported;
    ASSERT_TRUE(PresetData::ReadPresetFile(PresetsFolder() / "SynthFolder/Factory/Bank/Pad", imported, 0));
    EXPECT_TRUE(imported.id.isFactory);
    EXPECT_EQ(imported.id.bank, "Bank");
    // The import must write below the browser's presets folder; the general presets root would be
    // a different place, here inside the isolated home.
    EXPECT_FALSE(fs::exists(fs::path(GetPresetsRootFolder()) / "SynthFolder"))
        << "not the user's presets root";
}

// The same preset is checked twice, and only the setting differs: without the folder the sample is
// not looked up and the result is empty, with it the sample that has no file in the tree is
// reported.
TEST_F(SoundDesignFactoryImport, SamplesAreCheckedInTheDevelopmentTreeOnlyWhenItIsSet)
{
    PresetData preset = Preset("Factory/missing.wav");
    // Starts as true so that the check for false proves the call sets it even when it has nothing
    // to do.
    bool changed = true;
    EXPECT_EQ(mController.ReconcilePresetSamples(preset, changed), "");
    EXPECT_FALSE(changed);

    mManager.textSettings["SoundDesign_development_folder_path"] = mFolder.Path() / "tree";
    EXPECT_TRUE(mController.ReconcilePresetSamples(preset, changed).starts_with("Missing Factory Sample : "));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

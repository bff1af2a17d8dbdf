/*
 * Runs both bank imports against a temporary presets root and checks the files they leave and the
 * messages they send. The fixture registers a test instrument, builds bundles in memory and
 * replaces the sample reconciling with a function that each test can exchange. A recording status
 * keeps the messages and can ask for a cancel. Failed writes are provoked with a parameter value
 * that the preset writer refuses.
 */
#include "jucevelmaralib/src/sounddesign/BankImports.h"

#include "jucevelmaralib/src/sounddesign/testing/RecordingStatus.h"
#include "jucevelmaralib/src/sounddesign/testing/TestSynth.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::Testing::kTestProduct;
using JuceVelmaraLib::Testing::TestSynth;

class BankImports : public ::testing::Test {
protected:
    // The favourite mark, type, subtype and characteristics are filled in on purpose, so that a
    // test can see which of them an import clears and which it keeps.
    static PresetData Preset(const std::string& name)
    {
        PresetData preset;
        preset.id = PresetDataId("Mine", name, "Lead", "Ann");
        preset.id.instrument = kTestProduct;
        preset.id.isFavorite = true;
        preset.id.subtype = "Mono";
        preset.id.characteristics = {{"Style", {"Warm"}}};
        preset.parameters = {{"cutoff", 0.5f}};
        return preset;
    }

    static PresetData Unwritable(const std::string& name)
    {
        PresetData preset = Preset(name);
        // Writing a preset with a NaN parameter fails, which gives a save error without touching
        // file permissions.
        preset.parameters["cutoff"] = std::numeric_limits<float>::quiet_NaN();
        return preset;
    }

    static ReadBundle Bundle(std::vector<PresetData> presets)
    {
        // The lambda owns its presets and returns a copy at each call, so a bundle can be read
        // more than once.
        return [presets] { return std::optional(presets); };
    }

    fs::path Root() const { return mFolder.Path() / "presets"; }
    // The first Factory is the folder of factory presets, the second the bank that
    // MakeDefaultPreset sets.
    fs::path DefaultPath() const { return Root() / "SynthFolder/Factory/Factory/Default"; }
    fs::path BankPath(const std::string& name) const { return Root() / "SynthFolder/Factory/Bank" / name; }

    static PresetData Read(const fs::path& path)
    {
        PresetData read;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, read, 0)) << path;
        return read;
    }

    void ImportFactory(std::vector<PresetData> presets, const std::string& bank = "Bank")
    {
        ImportAsFactoryBank(Bundle(std::move(presets)), bank, Root(), mReconcile, mStatus);
    }

    Velmara::Testing::TempFolder mFolder;
    // Keeps the test product registered while the fixture lives; the import asks the registry for
    // the folder that these paths expect.
    JuceVelmaraLib::Testing::ScopedInstrument mInstrument{kTestProduct, TestSynth()};
    JuceVelmaraLib::Testing::RecordingStatus mStatus;
    // By default nothing is missing and nothing changed; tests that need another outcome assign a
    // new function before they import.
    ReconcileSamples mReconcile = [](PresetData&, bool& changed) { return changed = false, std::string(); };
};

TEST_F(BankImports, TheOnePresetOfTheBundleBecomesTheDefaultPreset)
{
    ImportAsDefaultBank(Bundle({Preset("Mine")}), "Bank", Root(), mStatus);
    EXPECT_EQ(mStatus.messages.front(), "Importing as default bank Bank");
    EXPECT_EQ(mStatus.message, "Successfully imported as Default preset");
    const PresetDataId id = Read(DefaultPath()).id;
    EXPECT_EQ(std::tie(id.name, id.bank, id.type, id.subtype),
              std::tie("Default", "Factory", "Template", ""));
    EXPECT_TRUE(id.characteristics.empty());
    EXPECT_TRUE(id.isFactory);
    EXPECT_FALSE(id.isFavorite);
}

TEST_F(BankImports, TheDefaultImportNeedsExactlyOnePreset)
{
    // Two presets, none, and a bundle that cannot be read: the first two share a message, since
    // the import only compares the count with one.
    const struct {
        ReadBundle bundle;
        const char* message;
    } cases[] = {{Bundle({Preset("A"), Preset("B")}), "Should have only one preset"},
                 {Bundle({}), "Should have only one preset"},
                 {[] { return std::optional<std::vector<PresetData>>(); }, "Error when trying to open file"}};
    for (const auto& c : cases) {
        // An empty bank name does no harm here, as the default import uses it only in its opening
        // message.
        ImportAsDefaultBank(c.bundle, "", Root(), mStatus);
        EXPECT_EQ(mStatus.message, c.message);
        EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
        EXPECT_FALSE(fs::exists(DefaultPath()));
    }
}

TEST_F(BankImports, AnOldDefaultPresetOrAFolderInItsPlaceIsReplaced)
{
    // The inner folder makes the directory non-empty, so it has to be removed with its content
    // before the file can take its place.
    fs::create_directories(DefaultPath() / "inner");
    ImportAsDefaultBank(Bundle({Preset("First")}), "", Root(), mStatus);
    EXPECT_EQ(Read(DefaultPath()).id.name, "Default");
    // The second import meets a file instead of a folder and so takes the direct write; the
    // comment tells the two presets apart, as both end up named Default.
    PresetData second = Preset("Second");
    second.id.comment = "second";
    ImportAsDefaultBank(Bundle({second}), "", Root(), mStatus);
    EXPECT_EQ(Read(DefaultPath()).id.comment, "second");
    // A single entry proves that the Default.new written beside the folder was renamed and not
    // left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(DefaultPath().parent_path()), fs::directory_iterator()),
              1);
}

TEST_F(BankImports, AFailedSaveKeepsTheOldPreset)
{
    ImportAsDefaultBank(Bundle({Preset("First")}), "", Root(), mStatus);
    // The raw bytes are compared, so even a partly rewritten file would be noticed.
    const std::string before = Velmara::Testing::ReadFile(DefaultPath());
    ImportAsDefaultBank(Bundle({Unwritable("Second")}), "", Root(), mStatus);
    EXPECT_EQ(mStatus.message, "Cannot write Default preset");
    EXPECT_EQ(Velmara::Testing::ReadFile(DefaultPath()), before);

    ImportFactory({Preset("A")});
    const std::string bankBefore = Velmara::Testing::ReadFile(BankPath("A"));
    // The unwritable preset has the name of the file already in the bank, so both aim at the same
    // path; B comes after it to show that one failure does not stop the rest.
    ImportFactory({Unwritable("A"), Preset("B")});
    EXPECT_EQ(mStatus.message, "Cannot write factory presets: A");
    EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
    EXPECT_EQ(Velmara::Testing::ReadFile(BankPath("A")), bankBefore);
    EXPECT_TRUE(fs::exists(BankPath("B")));
}

TEST_F(BankImports, EveryPresetBecomesAFactoryPresetOfTheChosenBank)
{
    ImportFactory({Preset("A"), Preset("B")});
    EXPECT_EQ(mStatus.message, "Successfully imported as Factory");
    // Two presets add 0.5 each, which is exact in binary, so the sum can be compared without a
    // tolerance.
    EXPECT_EQ(mStatus.progress, 1.0);
    for (const char* name : {"A", "B"}) {
        const PresetDataId id = Read(BankPath(name)).id;
        EXPECT_EQ(id.bank, "Bank");
        EXPECT_TRUE(id.isFactory);
        EXPECT_FALSE(id.isFavorite);
        // The type stays as it was in the bundle; only the default import overwrites it.
        EXPECT_EQ(id.type, "Lead");
    }
}

TEST_F(BankImports, MissingSamplesEndTheFactoryImportWithAWarning)
{
    // A is reported but not changed, B is changed but not reported. The warning must survive B's
    // empty report, and B's edit must reach its file.
    mReconcile = [](PresetData& preset, bool& changed) {
        changed = preset.id.name == "B";
        if (changed)
            preset.id.comment = "relinked";
        return preset.id.name == "A" ? std::string("Missing Factory Sample : x\n") : std::string();
    };
    ImportFactory({Preset("A"), Preset("B")});
    EXPECT_EQ(mStatus.message, "Samples not found in imported presets, please check the logs");
    EXPECT_EQ(mStatus.kind, IOperationStatus::kProgress);
    EXPECT_TRUE(fs::exists(BankPath("A")));
    EXPECT_EQ(Read(BankPath("B")).id.comment, "relinked");
}

TEST_F(BankImports, ACancelStopsAfterTheCurrentPreset)
{
    // The first check lets the import go on and the second, after B is written, cancels it.
    // Progress still ends at 1, although C was skipped.
    mStatus.stepsBeforeCancel = 1;
    ImportFactory({Preset("A"), Preset("B"), Preset("C")});
    EXPECT_EQ(mStatus.message, "Import cancelled");
    EXPECT_EQ(mStatus.progress, 1.0);
    EXPECT_TRUE(fs::exists(BankPath("B")));
    EXPECT_FALSE(fs::exists(BankPath("C")));
}

TEST_F(BankImports, ABankNameThatIsNoFileNameIsRefused)
{
    bool read = false;
    // Names with a separator or a parent step would lead to another folder than one directly below
    // Factory.
    for (const char* bank : {"", "..", "../../Other", "a/b"}) {
        ImportAsFactoryBank([&] { return read = true, std::optional(std::vector<PresetData>{}); }, bank,
                            Root(), mReconcile, mStatus);
        EXPECT_EQ(mStatus.message, std::string("Invalid bank name ") + bank);
    }
    // Neither the bundle nor the disk may have been touched, since the name is checked before
    // both.
    EXPECT_FALSE(read);
    EXPECT_FALSE(fs::exists(Root()));
}

TEST_F(BankImports, AHostPresetWhosePartCannotBeTakenOutStopsTheImport)
{
    PresetData host = Preset("Host");
    host.id.instrument = 60;
    // The host comes first, so a file for After would show that the loop went on. Slot 1 in the
    // message shows that part 2 was not tried after the failure.
    ImportFactory({host, Preset("After")});
    EXPECT_EQ(mStatus.message, "Invalid Slot 1  for preset Host");
    EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
    EXPECT_FALSE(fs::exists(BankPath("After")));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

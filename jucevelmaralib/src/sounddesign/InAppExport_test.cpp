/*
 * Runs the in-app export on a temporary folder and checks the files it leaves and the status it
 * reports. The fixture fills the export's services with small lambdas that read the fixture's own
 * members, so a test steers a run by changing those members or replacing a service before it calls
 * Export. Install writes a preset into the library and returns its identity, which Export then
 * takes with a fixed time, so each run in a test lands in the same dated folder. The
 * recommendation step fails unless a test replaces it.
 */
#include "jucevelmaralib/src/sounddesign/InAppExport.h"

#include "jucevelmaralib/src/sounddesign/testing/RecordingStatus.h"
#include "jucevelmaralib/src/sounddesign/testing/TestSynth.h"

#include "basictools/testing/LocalTime.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::Testing::kTestProduct;
using JuceVelmaraLib::Testing::TestSynth;

// The slug names the product's folder in the export, which is why the tests look under
// "presets/synth" and "samples/synth".
InstrumentInfo SluggedSynth()
{
    InstrumentInfo info = TestSynth();
    info.Slug = "synth";
    return info;
}

// Month, day, hour and minute all have a single digit, so the expected name "20240305_09h07" also
// proves the padding with zeros.
std::tm March5th()
{
    return Velmara::Testing::LocalCalendar(2024, 3, 5, 9, 7);
}

class InAppExport : public ::testing::Test {
protected:
    InAppExport()
    {
        // Only the export root is made here; the pack and dated folders below it are left to the
        // export.
        fs::create_directories(Exports());
        // The file name is the preset name alone, so two presets installed under one name in a
        // test would share a file.
        mServices.presetFile = [this](const PresetDataId& id) { return Library() / id.name; };
        // Files named in mVersions answer 9, which the export treats as newer and rewrites; the
        // others answer 7 and are copied byte for byte.
        mServices.readClassVersion = [this](const fs::path& file) {
            return mVersions.count(file.filename()) ? 9 : 7;
        };
        mServices.addExportError = [this](const std::string& message, const PresetData&) {
            mErrors.push_back(message);
        };
        mServices.hasErrors = [this] { return !mErrors.empty(); };
        // Only the preset called "WithSample" brings a file. Its three names differ on purpose:
        // the copy is expected under the source's own name, "Kick.wav", not under either of the
        // other two.
        mServices.filesToExport = [this](const PresetData& preset, std::vector<FileToExport>& files) {
            if (preset.id.name == "WithSample")
                files.push_back({mSample, "sample.wav", "SynthFolder/x/SynthFolder.wav"});
        };
        mServices.bundleExtension = "vbundle";
        mServices.bundleFolders = {mFolder.Path() / "images", mFolder.Path() / "carried"};
        // With this default a run stops with an error after the bundle, at progress 0.75 when no
        // preset is left out, and makes no archive.
        mServices.generateRecommendationData = [](const fs::path&) { return false; };
    }

    fs::path Library() const { return mFolder.Path() / "library"; }
    fs::path Exports() const { return mFolder.Path() / "exports"; }
    fs::path Dated() const { return Exports() / "Pack_InApp/20240305_09h07"; }

    // A library preset whose file ends with a line break the preset writer does not add, so that a
    // byte copy and a rewritten copy differ.
    PresetDataId Install(const std::string& name)
    {
        PresetData preset;
        preset.id = PresetDataId("Pack", name, "Lead", "Ann");
        // Must match the product registered by mInstrument, since the slug is looked up through
        // it.
        preset.id.instrument = kTestProduct;
        preset.parameters = {{"cutoff", 0.25f}};
        EXPECT_TRUE(PresetData::WritePresetFile(Library() / name, preset));
        std::ofstream(Library() / name, std::ios::app) << "\n";
        return preset.id;
    }

    // Maps each library file to its content, so that comparing two snapshots shows a changed,
    // added or removed file.
    std::map<fs::path, std::string> LibraryFiles() const
    {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(Library()))
            files[entry.path()] = Velmara::Testing::ReadFile(entry.path());
        return files;
    }

    void Export(const std::vector<PresetDataId>& ids)
    {
        ExportInApp(ids, "Pack", Exports(), March5th(), mServices, mStatus);
    }

    // Declared before mSample, whose initializer writes into this folder; members are initialized
    // in the order of declaration.
    Velmara::Testing::TempFolder mFolder;
    JuceVelmaraLib::Testing::ScopedInstrument mInstrument{kTestProduct, SluggedSynth()};
    JuceVelmaraLib::Testing::RecordingStatus mStatus;
    InAppExportServices mServices;
    // Compared with the bare file name, so entries carry no folder.
    std::set<fs::path> mVersions;  // file names of version 9
    std::vector<std::string> mErrors;
    fs::path mSample = mFolder.WriteFile("samples/Kick.wav", "RIFF");
};

TEST_F(InAppExport, TheDatedFolderIsNamedAfterTheLocalTime)
{
    EXPECT_EQ(InAppFolderName(March5th()), "20240305_09h07");
}

TEST_F(InAppExport, PresetsAreCopiedByProductBesideTheBundleOfThePack)
{
    // Each name is installed once, so the byte comparison below covers the line break that Install
    // adds.
    const std::vector<PresetDataId> ids = {Install("A"), Install("B"), Install("C")};
    Export(ids);
    for (const char* name : {"A", "B", "C"})
        EXPECT_EQ(Velmara::Testing::ReadFile(Dated() / "presets/synth" / name),
                  Velmara::Testing::ReadFile(Library() / name));
    EXPECT_TRUE(fs::exists(Dated() / "Pack.vbundle"));
    EXPECT_FALSE(fs::exists(Dated() / "samples"));
    EXPECT_EQ(mStatus.messages.front(), "Exporting to In App");
    // The failed last step turns the result into an error, yet the copies and the bundle checked
    // above stay in place.
    EXPECT_EQ(mStatus.message, "Error - Recommendation generation failed");
    EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
    EXPECT_DOUBLE_EQ(mStatus.progress, 0.75);
}

TEST_F(InAppExport, ANewerArchiveIsDowngradedInTheExportFolderOnly)
{
    const std::vector<PresetDataId> ids = {Install("Old"), Install("Current")};
    mVersions = {"Old"};
    // Taken after both installs and before the run, so a difference can only come from the export.
    const auto before = LibraryFiles();
    Export(ids);
    EXPECT_EQ(LibraryFiles(), before);
    EXPECT_NE(Velmara::Testing::ReadFile(Dated() / "presets/synth/Old"), before.at(Library() / "Old"));
    // Different bytes alone would not show a usable preset, so the rewritten copy is also read
    // back.
    PresetData copy;
    EXPECT_TRUE(PresetData::ReadPresetFile(Dated() / "presets/synth/Old", copy, 0));
    EXPECT_EQ(copy.id.name, "Old");
    EXPECT_EQ(Velmara::Testing::ReadFile(Dated() / "presets/synth/Current"),
              before.at(Library() / "Current"));
}

TEST_F(InAppExport, AnUnreadablePresetIsRecordedAndLeftOut)
{
    const PresetDataId good = Install("Good");
    // Differs from the good identity only in its name, for which no library file exists. It is
    // exported first, to show that the run goes on to the next preset.
    PresetDataId missing = good;
    missing.name = "Missing";
    Export({missing, good});
    EXPECT_EQ(mErrors, std::vector<std::string>{"User/Pack/Missing"});
    EXPECT_FALSE(fs::exists(Dated() / "presets/synth/Missing"));
    EXPECT_TRUE(fs::exists(Dated() / "presets/synth/Good"));
    // One of two presets exported ends at 0.5 instead of 0.75: the preset left out adds no
    // progress.
    EXPECT_DOUBLE_EQ(mStatus.progress, 0.25 + 0.25);
}

TEST_F(InAppExport, TravellingFilesGoToTheSamplesOfTheirProduct)
{
    Export({Install("WithSample")});
    EXPECT_EQ(Velmara::Testing::ReadFile(Dated() / "samples/synth/Kick.wav"), "RIFF");

    // The second run writes to the same dated folder, where the first copy of the sample may still
    // lie, so only the message and the progress are checked. Unlike a failed recommendation step,
    // this error ends at 1.0.
    fs::remove(mSample);
    Export({Install("WithSample")});
    EXPECT_EQ(mStatus.message, "Error ! The sample " + mSample.string() + " doesn't exist");
    EXPECT_EQ(mStatus.progress, 1.0);
}

TEST_F(InAppExport, ACancelDuringThePresetsWritesNoBundle)
{
    mStatus.stepsBeforeCancel = 1;
    Export({Install("A"), Install("B")});
    // The opening message is still the last one, because a cancel at this stage reports nothing.
    EXPECT_EQ(mStatus.message, "Exporting to In App");
    EXPECT_FALSE(fs::exists(Dated() / "Pack.vbundle"));
    EXPECT_FALSE(fs::exists(Dated() / "presets/synth/B"));
}

TEST_F(InAppExport, ASuccessfulRecommendationStepEndsWithTheArchive)
{
    mServices.generateRecommendationData = [](const fs::path&) { return true; };
    Export({Install("A")});
    EXPECT_EQ(mStatus.message, "Successfully exported Pack to InApp");
    EXPECT_EQ(mStatus.progress, 1.0);
    // The archive lies beside the dated folder and carries its name plus ".zip".
    EXPECT_GT(fs::file_size(Exports() / "Pack_InApp/20240305_09h07.zip"), 0u);

    // The final message depends on the whole error set, so an issue recorded before the run also
    // changes it, even though this export succeeds again.
    mErrors = {"earlier"};
    Export({Install("A")});
    EXPECT_EQ(mStatus.message, "Error Pack : Check _CONVERSION_INVALID.txt");
}

TEST_F(InAppExport, AMissingExportFolderIsAnError)
{
    // The preset itself is installed and valid; only the target folder is absent. The rest of the
    // message is not fixed, hence the prefix check, with the full text printed on failure.
    ExportInApp({Install("A")}, "Pack", mFolder.Path() / "nowhere", March5th(), mServices, mStatus);
    EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
    EXPECT_TRUE(mStatus.message.starts_with("Error - In App export failed")) << mStatus.message;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

/*
 * Runs the pack exports and the comments import on real files in a temporary folder, then checks
 * the text left on disk and the message, kind and progress the status recorded. Exports take
 * identities built in memory, so those tests need no preset on disk. The import rewrites existing
 * presets, so its tests install them first and read the comment back from the file. Calls within
 * one test share the status, so its values are checked right after the call they belong to.
 */
#include "jucevelmaralib/src/sounddesign/PackTextExports.h"

#include "jucevelmaralib/src/sounddesign/testing/RecordingStatus.h"
#include "jucevelmaralib/src/sounddesign/testing/TestSynth.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::Testing::kTestProduct;
using JuceVelmaraLib::Testing::TestSynth;

// GoogleTest builds a fresh fixture for each test, so no file, status or cancel setting carries
// over from one test to the next.
class PackTextExports : public ::testing::Test {
protected:
    PresetData Preset(const std::string& name, const std::string& comment)
    {
        PresetData preset;
        preset.id = PresetDataId("Bank", name, "Lead", "Ann");
        preset.id.instrument = kTestProduct;
        preset.id.comment = comment;
        preset.parameters = {{"cutoff", 0.5f}};
        return preset;
    }

    // Writes the preset where the comments file points to it.
    fs::path Install(const PresetData& preset)
    {
        // The folders below "presets" must equal the relative path that the export writes for
        // these identities, SynthFolder/User/Bank/{name}; otherwise the import in the round-trip
        // test would look for the presets elsewhere.
        const fs::path path = mFolder.Path() / "presets" / "SynthFolder" / "User" / "Bank" / preset.id.name;
        EXPECT_TRUE(PresetData::WritePresetFile(path, preset));
        return path;
    }

    std::string Comment(const fs::path& path)
    {
        PresetData read;
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(PresetData::ReadPresetFile(path, read, 0));
        return read.id.comment;
    }

    void Import(const std::string& commentsText)
    {
        const fs::path file = mFolder.WriteFile("comments.csv", commentsText);
        ImportComments(file, mFolder.Path() / "presets", mStatus);
    }

    Velmara::Testing::TempFolder mFolder;
    JuceVelmaraLib::Testing::ScopedInstrument mInstrument{kTestProduct, TestSynth()};
    JuceVelmaraLib::Testing::RecordingStatus mStatus;
    const IsPresetReadable mAllReadable = [](const PresetDataId&) { return true; };
};

TEST_F(PackTextExports, ThePackCsvHasTheHeaderAndOneLinePerReadablePreset)
{
    // B is the preset the predicate below refuses, placed in the middle to show that the export
    // skips it and goes on to C. The comment "x;y" must come out as "x.y".
    const PresetIds ids = {Preset("A", "x;y").id, Preset("B", "").id, Preset("C", "").id};
    const fs::path file = mFolder.Path() / "Pack.csv";
    ExportPackCsv(
        ids, "Pack", file, [](const PresetDataId& id) { return id.name != "B"; }, mStatus);
    // The instrument column holds the display name "Synth", and the empty subtype and artist still
    // take their places, hence the three separators after "Lead".
    EXPECT_EQ(Velmara::Testing::ReadFile(file),
              "Preset;Designer;Bank;Instrument;Type;Subtype;Artist;Comment;\n"
              "A;Ann;Bank;Synth;Lead;;;x.y\nC;Ann;Bank;Synth;Lead;;;\n");
    EXPECT_EQ(mStatus.messages.front(), "Exporting Pack to CSV");
    EXPECT_EQ(mStatus.message, "Successfully exported to CSV");
}

TEST_F(PackTextExports, ACancelledPackCsvKeepsTheLinesWrittenSoFar)
{
    const fs::path file = mFolder.Path() / "Pack.csv";
    // One step is allowed before the cancel, so A is written and B is not. The file still appears,
    // and progress still ends at 1.0.
    mStatus.stepsBeforeCancel = 1;
    ExportPackCsv({Preset("A", "").id, Preset("B", "").id}, "Pack", file, mAllReadable, mStatus);
    EXPECT_EQ(Velmara::Testing::ReadFile(file),
              "Preset;Designer;Bank;Instrument;Type;Subtype;Artist;Comment;\nA;Ann;Bank;Synth;Lead;;;\n");
    EXPECT_EQ(mStatus.message, "Export cancelled");
    EXPECT_EQ(mStatus.progress, 1.0);
}

TEST_F(PackTextExports, AFileThatCannotBeWrittenIsAnError)
{
    // The folder "missing" is not created, so the file cannot be opened.
    const fs::path file = mFolder.Path() / "missing" / "Pack.csv";
    const std::function<void()> exports[] = {
        [&] { ExportPackCsv({Preset("A", "").id}, "Pack", file, mAllReadable, mStatus); },
        [&] { ExportComments({Preset("A", "").id}, file, mStatus); },
        [&] { ExportArtists({Preset("A", "").id}, file, mStatus); },
        [&] { ExportSpellIssues({"Pad: teh"}, file, mStatus); },
    };
    for (const auto& run : exports) {
        // Resetting the kind makes each export report its own error; without it, the value left by
        // the export before would satisfy the check.
        mStatus.kind = -1;
        run();
        EXPECT_EQ(mStatus.message, "Error when trying to open file");
        EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST_F(PackTextExports, ArtistsAndSpellIssuesAreOneLineEach)
{
    const fs::path artists = mFolder.Path() / "Pack_ARTISTS.csv";
    PresetData a = Preset("A", "");
    a.id.artist = "Zed";
    ExportArtists({a.id, Preset("B", "").id}, artists, mStatus);
    // An empty artist keeps its separator, so B's line is "B;".
    EXPECT_EQ(Velmara::Testing::ReadFile(artists), "A;Zed\nB;\n");
    EXPECT_EQ(mStatus.message, "Exporting artists to csv");
    EXPECT_EQ(mStatus.progress, 1.0);

    const fs::path spelling = mFolder.Path() / "preset_spell_issues.txt";
    ExportSpellIssues({"A: teh", "B: wrod"}, spelling, mStatus);
    EXPECT_EQ(Velmara::Testing::ReadFile(spelling), "A: teh\nB: wrod\n");
    EXPECT_EQ(mStatus.message, "Successfully exported spell issues to text");
}

TEST_F(PackTextExports, ACommentWithALineBreakSurvivesExportThenImport)
{
    // The comment combines a line break, a separator and quotes, the characters that would break
    // the record if written bare.
    PresetData pad = Preset("Pad", "first line\nsecond; \"quoted\"");
    // The comma in the name forces quotes around the path; unquoted, the import would split the
    // record at "Lead".
    PresetData lead = Preset("Lead, bright", "plain");
    const fs::path padFile = Install(pad), leadFile = Install(lead);
    const fs::path comments = mFolder.Path() / "Pack_COMMENTS.csv";
    ExportComments({pad.id, lead.id}, comments, mStatus);
    EXPECT_EQ(mStatus.message, "Successfully exported comments to text");

    // The files get another comment after the export, so the old text can come back through the
    // import alone.
    pad.id.comment = lead.id.comment = "changed";
    ASSERT_TRUE(PresetData::WritePresetFile(padFile, pad) && PresetData::WritePresetFile(leadFile, lead));
    ImportComments(comments, mFolder.Path() / "presets", mStatus);
    EXPECT_EQ(mStatus.message, "Successfully import comments into presets");
    // The round trip is exact except for the semicolon, which the export turned into a full stop.
    EXPECT_EQ(Comment(padFile), "first line\nsecond. \"quoted\"");
    EXPECT_EQ(Comment(leadFile), "plain");
}

TEST_F(PackTextExports, TheImportStopsAtTheFirstBadLineKeepingTheLinesBefore)
{
    // Each case first changes A through a good line and then fails. B is the preset that must stay
    // untouched; the absolute path case names B's real file.
    const fs::path a = Install(Preset("A", "")), b = Install(Preset("B", ""));
    const struct {
        const char* what;
        std::string lines;
        const char* message;
    } cases[] = {
        {"no separator", "SynthFolder/User/Bank/A;new\nbroken line\n", "Bad formatted: broken line"},
        {"missing preset", "SynthFolder/User/Bank/A;new\nSynthFolder/User/Bank/Z;x\n",
         "Cannot load preset SynthFolder/User/Bank/Z;x"},
        {"parent folder", "SynthFolder/User/Bank/A;new\nSynthFolder/../../B;x\n",
         "Refused preset path: SynthFolder/../../B;x"},
        {"absolute path", "SynthFolder/User/Bank/A;new\n" + b.string() + ";x\n", "Refused preset path: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Import(c.lines);
        // Compared by prefix because the absolute path contains the temporary folder, whose name
        // the table does not spell out.
        EXPECT_TRUE(mStatus.message.starts_with(c.message)) << mStatus.message;
        EXPECT_EQ(mStatus.kind, IOperationStatus::kError);
        EXPECT_EQ(Comment(a), "new");
        EXPECT_EQ(Comment(b), "");
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

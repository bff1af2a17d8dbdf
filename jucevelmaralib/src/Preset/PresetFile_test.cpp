/*
 * Checks preset files on disk: round trips, equality, failed writes, the path check, favourite
 * side files and the exact log text. The fixture gives each test a temporary folder, a small
 * sample preset and a capture of the "preset" log category. Many tests store a preset under a path
 * that disagrees with its identity, then read it with different flags to see which side wins.
 * Where the disk must stay unchanged, file bytes are compared before and after.
 */
#include "jucevelmaralib/src/Preset/PresetData.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that the before and after comparisons are made on exact bytes.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PresetFile : public ::testing::Test {
protected:
    PresetData Preset(const std::string& bank, const std::string& name)
    {
        PresetData preset;
        preset.id = PresetDataId(bank, name, "Bass", "Designer");
        // 0.75 has an exact binary form and 0.1 has not, so the round trip test compares the first
        // exactly and the second within a tolerance.
        preset.parameters = {{"cutoff", 0.1f}, {"level", 0.75f}};
        preset.stringValues = {{"sample", "kick.wav"}};
        return preset;
    }

    // The path is independent of the preset's bank and name, which lets a test make the two
    // disagree.
    fs::path Write(const std::string& relative, const PresetData& preset)
    {
        const fs::path path = mFolder.Path() / relative;
        EXPECT_TRUE(PresetData::WritePresetFile(path, preset));
        return path;
    }

    Velmara::Testing::TempFolder mFolder;
    Velmara::Testing::LogCapture mLog{"preset"};
};

TEST_F(PresetFile, WritesAndReadsBackWithinTolerance)
{
    const PresetData preset = Preset("Bank", "Bass 1");
    const fs::path path = Write("new/folders/Bank/Bass 1", preset);
    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, 0));
    EXPECT_EQ(read.id.name, "Bass 1");
    EXPECT_EQ(read.id.type, "Bass");
    EXPECT_EQ(read.stringValues, preset.stringValues);
    EXPECT_EQ(read.parameters.at("level"), 0.75f);
    EXPECT_NEAR(read.parameters.at("cutoff"), 0.1f, 1e-5f);
    EXPECT_EQ(mLog.LinesWith("+ preset Bass 1 in bank Bank from file ").size(), 1u);
}

TEST_F(PresetFile, EqualityComparesParameterValuesWithinTolerance)
{
    PresetData a = Preset("Bank", "P");
    PresetData b = a;
    // A step of 5e-6 is under the 1e-5 limit; the next one brings the total to about 1.05e-4,
    // which is over it.
    b.parameters["cutoff"] += 5e-6f;
    EXPECT_EQ(a, b);
    b.parameters["cutoff"] += 1e-4f;
    EXPECT_FALSE(a == b);
    b = a;
    // An additional parameter makes the presets differ even at 0, because the number of parameters
    // is compared first.
    b.parameters["extra"] = 0.0f;
    EXPECT_FALSE(a == b);
}

TEST_F(PresetFile, AFailedWriteLeavesTheOldFile)
{
    const fs::path path = Write("Bank/P", Preset("Bank", "P"));
    const std::string before = FileText(path);

    PresetData unwritable = Preset("Bank", "P");
    // NaN never compares as close to anything, so the check of the written bytes fails before the
    // file is replaced.
    unwritable.parameters["cutoff"] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(PresetData::WritePresetFile(path, unwritable));
    EXPECT_EQ(mLog.LinesWith("error while writing preset p : P sd : Designer pk : Bank").size(), 1u);
    EXPECT_EQ(FileText(path), before);
    // The folder holds a single entry, the old file, so the failed write left no temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PresetFile, RefusesAnEmptyPath)
{
    EXPECT_FALSE(PresetData::WritePresetFile("", Preset("Bank", "P")));
    EXPECT_EQ(mLog.LinesWith("Couldn't write preset file, empty path").size(), 1u);
}

TEST_F(PresetFile, NameAndBankFollowTheFileUnderFlagOne)
{
    const fs::path path = mFolder.Path() / "Other Bank" / "Bass 2";
    // Writing does not correct names: the file at "Other Bank/Bass 2" still says "Bass 1" in
    // "Bank".
    Write("Other Bank/Bass 2", Preset("Bank", "Bass 1"));

    PresetData unchanged;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, unchanged, 0));
    EXPECT_EQ(unchanged.id.name, "Bass 1");

    PresetData checked;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, checked, PresetData::kCheckAgainstFileSystem));
    EXPECT_EQ(checked.id.name, "Bass 2");
    EXPECT_EQ(checked.id.bank, "Other Bank");

    // Read without the flag, so the new names can only come from the file that the checked read
    // rewrote.
    PresetData rewritten;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, rewritten, 0));
    EXPECT_EQ(rewritten.id.name, "Bass 2");
    EXPECT_EQ(rewritten.id.bank, "Other Bank");
}

TEST_F(PresetFile, APlaylistPresetKeepsItsBank)
{
    PresetData preset = Preset("Bank", "P");
    // A nonzero value marks a playlist preset: the name becomes "Q" from the file, but the folder
    // "Elsewhere" does not replace the bank.
    preset.id.playlistPreset = 3;
    const fs::path path = Write("Elsewhere/Q", preset);
    PresetDataId id;
    ASSERT_TRUE(PresetData::ReadPresetId(path, id, PresetData::kCheckAgainstFileSystem));
    EXPECT_EQ(id.name, "Q");
    EXPECT_EQ(id.bank, "Bank");
}

TEST_F(PresetFile, AFactoryPresetIsCorrectedInMemoryOnly)
{
    PresetData preset = Preset("Bank", "Old");
    preset.id.isFactory = true;
    const fs::path path = Write("I/Factory/Bank/New", preset);
    // The bytes are kept to show that the new name reaches the identity and not the file.
    const std::string before = FileText(path);

    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, PresetData::kCheckAgainstFileSystem));
    EXPECT_EQ(read.id.name, "New");
    EXPECT_EQ(FileText(path), before);
}

TEST_F(PresetFile, AFactoryPresetTakesItsFavouriteFromItsSideFile)
{
    PresetData preset = Preset("Vintage Factory", "P");
    preset.id.isFactory = true;
    const fs::path path = Write("I/Factory/Vintage Factory/P", preset);
    // The bank "Vintage Factory" maps to the folder "Factory" in the side file's path, while the
    // folders above it are kept.
    EXPECT_EQ(PresetData::FactoryModifiedInfoPath(path),
              mFolder.Path() / "FactoryEdit/I/Factory/Factory/P.info");

    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, 0));
    EXPECT_FALSE(read.id.isFavorite);

    // Only the side file is added between the two reads, so the mark can come from nowhere else.
    mFolder.WriteFile("FactoryEdit/I/Factory/Factory/P.info", "22 serialization::archive 10 0 7 1\n");
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, 0));
    EXPECT_TRUE(read.id.isFavorite);
}

TEST_F(PresetFile, ReadsOfMissingOrBrokenFilesFail)
{
    PresetData read;
    // A missing file has its own message, apart from the "Invalid preset" one logged for a file
    // that opens but cannot be parsed.
    EXPECT_FALSE(PresetData::ReadPresetFile(mFolder.Path() / "missing", read, 0));
    EXPECT_EQ(mLog.LinesWith("Could not read preset. File not found: ").size(), 1u);

    const std::string broken = mFolder.WriteFile("Bank/broken", "not an archive");
    EXPECT_FALSE(PresetData::ReadPresetFile(broken, read, 0));
    EXPECT_EQ(mLog.LinesWith("Invalid preset : could not read data \"\"").size(), 1u);

    // The failed identity read must leave the name that was there before.
    PresetDataId id("Bank", "Kept", "", "");
    EXPECT_FALSE(PresetData::ReadPresetId(broken, id, 0));
    EXPECT_EQ(id.name, "Kept");
}

TEST_F(PresetFile, MessagesQuoteThePathWithAnAmpersandBeforeEachQuoteAndAmpersand)
{
    const std::string folder = mFolder.Path().string();
    const fs::path path = Write("R&B/Lead \"2\"", Preset("R&B", "Lead \"2\""));
    PresetData read;
    ASSERT_TRUE(PresetData::ReadPresetFile(path, read, 0));
    // This second write of the same path gives the one "already exists" line and the second "save
    // preset" line. The read-back inside a write logs no "+ preset" line, so the single full read
    // accounts for that count.
    Write("R&B/Lead \"2\"", read);
    const std::string broken = mFolder.WriteFile("R&B/Broken \"3\"", "not an archive");
    EXPECT_FALSE(PresetData::ReadPresetFile(broken, read, 0));

    // In the path "R&B" becomes "R&&B" and each quote in the name becomes &\", whereas the preset
    // and bank names in the "+ preset" line stay as they are.
    const std::string quoted = "\"" + folder + "/R&&B/Lead &\"2&\"\"";
    const std::pair<std::string, std::size_t> lines[] = {
        {"+ preset Lead \"2\" in bank R&B from file " + quoted, 1},
        {"Writing preset to a file that already exists." + quoted, 1},
        {"save preset to file : " + quoted, 2},
        {"Invalid preset : could not read data \"\"" + folder + "/R&&B/Broken &\"3&\"\"\"", 1},
    };
    for (const auto& [line, count] : lines)
        EXPECT_EQ(mLog.LinesWith(line).size(), count) << line;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

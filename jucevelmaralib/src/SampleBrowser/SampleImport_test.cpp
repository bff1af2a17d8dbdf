/*
 * Exercises sample import on real files in temporary folders, since the results depend on what the
 * disk already holds. The free-name functions are tested first, then the exact log texts, then the
 * import of a whole folder and of a single file. Each fixture builds its source under its own
 * TempFolder, so no test sees another's banks. Failures are provoked by putting a plain file where
 * a folder is needed, and are then checked through the returned path, the log and the files left
 * behind.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using Velmara::Testing::LogCapture;
using Velmara::Testing::ReadFile;
using Velmara::Testing::TempFolder;

namespace Velmara::JuceVelmaraLib::SampleImport {
namespace {

// Sorted because directory_iterator gives no fixed order. The comparison is by character code, so
// "B.WAV" comes before "a.wav" in the expected lists. A folder that does not exist makes the
// iterator throw.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An entry in existing that ends in "/" becomes a folder, any other a file. The flag folder only
// selects the function under test, so the "taken folder" cases show that a plain file blocks a
// folder name too.
struct FreeNameCase {
    const char* what;
    std::vector<std::string> existing;
    std::string wanted;
    bool folder;
    std::string expected;
};

TEST(SampleImportTest, AFreeNameNumbersTheFirstGapWithoutASpace)
{
    const std::vector<FreeNameCase> cases = {
        {"free folder", {}, "Name", true, "Name"},
        {"taken folder", {"Name"}, "Name", true, "Name(1)"},
        {"two taken folders", {"Name", "Name(1)"}, "Name", true, "Name(2)"},
        {"free file", {}, "x.wav", false, "x.wav"},
        {"taken file", {"x.wav"}, "x.wav", false, "x(1).wav"},
        {"file and its first free name taken", {"x.wav", "x(1).wav"}, "x.wav", false, "x(2).wav"},
        {"a gap is reused", {"x.wav", "x(2).wav"}, "x.wav", false, "x(1).wav"},
        {"a folder of the file's name counts", {"x.wav/"}, "x.wav", false, "x(1).wav"},
    };
    for (const FreeNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        // The casts to void give both branches of the conditional one type. Names must not be
        // empty, because back() is read.
        for (const std::string& name : c.existing)
            name.back() == '/' ? (void)root.MakeFolder(name) : (void)root.WriteFile(name, "x");
        const fs::path wanted = root.Path() / c.wanted;
        // With "x.wav" and "x(2).wav" present, the file variant tries "x.wav", finds it taken and
        // answers "x(1).wav": the number goes before the extension.
        const fs::path free = c.folder ? FreeFolderPath(wanted) : FreeFilePath(wanted);
        EXPECT_EQ(free, root.Path() / c.expected);
    }
}

TEST(SampleImportTest, TheFiveMessagesReadAsUsersSeeThem)
{
    LogCapture log({"sample"}, "error");
    // Raising this category to assertion level must silence the LogNotAFolder call made on it
    // below; the line count then proves that it left nothing.
    CLog::GetInstance()->SetCategoryLevel("quiet", ELogLevel::assertion);
    LogPathTooLong("sample", "/s/long.wav");
    LogNotAFolder("sample", "/s/notes.txt");
    LogFolderCopyFailed("sample", "/a/x&y.wav", "/b/x&y.wav", "Permission denied");
    LogDirectoryCreationFailed("sample", "/b/\"c\"", "Not a directory");
    LogFileCopyFailed("sample", "/a/k.wav", "/b/k.wav", "File exists");
    LogNotAFolder("quiet", "/not/shown");
    // An ampersand inside a path is logged doubled and a quote gets an ampersand before it, while
    // the quotes that the message itself puts around a path stay bare.
    const std::vector<std::string> expected = {
        "The selected sample path is too long to be loaded. (/s/long.wav).",
        "/s/notes.txt is not a valid folder path.",
        "Cannot copy \"/a/x&&y.wav\" to \"/b/x&&y.wav\": Permission denied",
        "Cannot create directory \"/b/&\"c&\"\": Not a directory",
        "Cannot copy file \"/a/k.wav\" to /b/k.wav: File exists",
    };
    const std::vector<std::string> lines = log.ErrorLines();
    // Must stop the test on a mismatch, as the loop indexes lines by the size of expected.
    ASSERT_EQ(lines.size(), expected.size()) << log.Text();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
}

// mRoot has to be declared first because mUser is built from it. The user folder itself is not
// created here, so tests can tell whether an import made it.
class SampleFolderImportTest : public ::testing::Test {
protected:
    fs::path MakeSource(const std::string& name)
    {
        // Each file holds its own relative name, so a copy can be recognised by its content. The
        // set covers an upper-case extension, a second accepted type, a refused type and a nested
        // file.
        for (const char* file : {"a.wav", "B.WAV", "c.aiff", "notes.txt", "sub/d.wav"})
            mRoot.WriteFile(name + "/" + file, file);
        return mRoot.Path() / name;
    }

    TempFolder mRoot;
    fs::path mUser = mRoot.Path() / "Samples" / "User";
    std::vector<std::string> mExtensions = {".wav", ".aiff"};
};

TEST_F(SampleFolderImportTest, OnlyAcceptedFilesOfTheFolderItselfAreCopiedInAnyLetterCase)
{
    const fs::path source = MakeSource("Drums");
    const fs::path bank = ImportFolder(source, mUser, mExtensions, "sample");
    EXPECT_EQ(bank, mUser / "Drums");
    EXPECT_EQ(Names(bank), (std::vector<std::string>{"B.WAV", "a.wav", "c.aiff"}));
    EXPECT_EQ(ReadFile(bank / "a.wav"), "a.wav");
    EXPECT_TRUE(fs::exists(source / "a.wav")) << "an import copies, it does not move";
}

TEST_F(SampleFolderImportTest, AFolderImportedTwiceGetsANumberedBank)
{
    const fs::path source = MakeSource("Drums");
    ImportFolder(source, mUser, {".wav"}, "sample");
    // The trailing slash leaves the path with an empty last component, yet the bank must still be
    // named after "Drums".
    const fs::path second = ImportFolder(source.string() + "/", mUser, {".wav"}, "sample");
    EXPECT_EQ(second, mUser / "Drums(1)");
    EXPECT_EQ(Names(second), (std::vector<std::string>{"B.WAV", "a.wav"}));
}

TEST_F(SampleFolderImportTest, AFolderWithoutSamplesStillMakesItsEmptyBank)
{
    mRoot.WriteFile("Texts/notes.txt", "n");
    const fs::path bank = ImportFolder(mRoot.Path() / "Texts", mUser, mExtensions, "sample");
    // Stops here on a wrong path, since listing a missing folder would throw.
    ASSERT_EQ(bank, mUser / "Texts");
    EXPECT_TRUE(Names(bank).empty());
}

TEST_F(SampleFolderImportTest, ANonFolderIsRefusedWithNothingCreated)
{
    LogCapture log{"sample"};
    const std::string file = mRoot.WriteFile("kick.wav", "k");
    EXPECT_TRUE(ImportFolder(file, mUser, mExtensions, "sample").empty());
    EXPECT_TRUE(ImportFolder(mRoot.Path() / "missing", mUser, mExtensions, "sample").empty());
    EXPECT_EQ(log.LinesWith(" is not a valid folder path.").size(), 2u);
    // Shows that the source is checked before any target folder is made.
    EXPECT_FALSE(fs::exists(mUser));
}

TEST_F(SampleFolderImportTest, ABankThatCannotBeCreatedIsLoggedAndNothingIsCopied)
{
    LogCapture log{"sample"};
    const fs::path source = MakeSource("Drums");
    // A regular file at the place of the user folder makes it impossible to create "Drums" below
    // it.
    mRoot.WriteFile("Samples/User", "a file where the user banks should be");
    EXPECT_TRUE(ImportFolder(source, mUser, mExtensions, "sample").empty());
    EXPECT_EQ(log.LinesWith("Cannot create directory \"" + (mUser / "Drums").generic_string()).size(), 1u)
        << log.Text();
}

TEST_F(SampleFolderImportTest, AFailedCopyKeepsTheExistingFileAndTheOthersAreStillCopied)
{
    LogCapture log{"sample"};
    const fs::path source = MakeSource("Drums");
    // This file collides with one of the three to be copied; the call must report false, keep it,
    // and still copy the other two.
    const std::string kept = mRoot.WriteFile("Bank/a.wav", "kept");
    std::vector<fs::path> files;
    std::string failure;
    ASSERT_TRUE(ListAcceptedFiles(source, mExtensions, files, failure));
    EXPECT_FALSE(CopyFilesInto(files, mRoot.Path() / "Bank", "sample"));
    EXPECT_EQ(ReadFile(kept), "kept");
    EXPECT_EQ(Names(mRoot.Path() / "Bank"), (std::vector<std::string>{"B.WAV", "a.wav", "c.aiff"}));
    EXPECT_EQ(log.LinesWith("Cannot copy \"" + (source / "a.wav").generic_string()).size(), 1u) << log.Text();
}

class SampleFileImportTest : public ::testing::Test {
protected:
    TempFolder mRoot;
    // Relies on mRoot being declared above, because the file is written while the fixture is
    // constructed.
    std::string mSource = mRoot.WriteFile("in/x.wav", "new");
};

TEST_F(SampleFileImportTest, AFileTakesTheFirstFreeNameAndTheOthersAreKept)
{
    mRoot.WriteFile("bank/x.wav", "old");
    mRoot.WriteFile("bank/x(1).wav", "older");
    // Both "x.wav" and "x(1).wav" are taken, so the copy lands on number 2.
    const fs::path copy = ImportFile(mSource, mRoot.Path() / "bank", "sample");
    EXPECT_EQ(copy, mRoot.Path() / "bank" / "x(2).wav");
    EXPECT_EQ(ReadFile(copy), "new");
    EXPECT_EQ(ReadFile(mRoot.Path() / "bank" / "x.wav"), "old");
}

TEST_F(SampleFileImportTest, AMissingBankFolderIsCreated)
{
    // Neither "User" nor "Mine" exists yet, so two levels have to be created.
    const fs::path copy = ImportFile(mSource, mRoot.Path() / "User" / "Mine", "sample");
    EXPECT_EQ(ReadFile(copy), "new");
}

TEST_F(SampleFileImportTest, AFolderThatCannotBeMadeLogsBothFailuresAndAnswersNoCopy)
{
    LogCapture log{"sample"};
    // The file "User" blocks the folder; the copy is still attempted afterwards, hence one log
    // line for each step.
    mRoot.WriteFile("User", "a file");
    EXPECT_TRUE(ImportFile(mSource, mRoot.Path() / "User" / "Mine", "sample").empty());
    EXPECT_EQ(log.LinesWith("Cannot create directory ").size(), 1u) << log.Text();
    EXPECT_EQ(log.LinesWith("Cannot copy file \"" + fs::path(mSource).generic_string() + "\" to ").size(), 1u)
        << log.Text();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SampleImport

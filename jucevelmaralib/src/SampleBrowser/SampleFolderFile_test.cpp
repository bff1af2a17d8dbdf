/*
 * Checks the folder list file through its public methods and by comparing the bytes on disk. Each
 * test gets its own temporary sample root, so it starts without a file.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleFolderFile.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {
namespace {

using Velmara::Testing::LogCapture;
using Velmara::Testing::ReadFile;
using Velmara::Testing::TempFolder;

// Has to equal the logged text letter for letter, spelling included.
constexpr const char* kCorrupt = "Cannot parse folder_explorer_path.xml file. File is corupted.";

class SampleFolderFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& content)
    {
        return root.WriteFile(SampleFolderFile::kFileName, content);
    }

    TempFolder root;
    SampleFolderFile file{root.Path()};
};

TEST_F(SampleFolderFileTest, FoldersAreReadInFileOrderUnsorted)
{
    // /z before /a shows that nothing is sorted; the foreign element and the entry without a path
    // are there to be skipped.
    Write(
        R"(<?xml version="1.0" encoding="utf-8"?><rootnode><folderpath path="/z/Drums"/>)"
        R"(<folderpath path="/a/Keys"/><other path="/x"/><folderpath/><folderpath path="/m/Pads"/></rootnode>)");
    EXPECT_EQ(file.Read(), (std::vector<std::string>{"/z/Drums", "/a/Keys", "/m/Pads"}));
}

TEST_F(SampleFolderFileTest, AddingCreatesTheFileOnceAndKeepsNoDuplicate)
{
    file.Add("/s/Drums");
    file.Add("/s/Keys");
    file.Add("/s/Drums");
    EXPECT_EQ(file.Read(), (std::vector<std::string>{"/s/Drums", "/s/Keys"}));
    // rfind from position 0 can match only at the start, so this tests that the file begins with
    // the declaration.
    EXPECT_EQ(ReadFile(file.GetPath()).rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
}

TEST_F(SampleFolderFileTest, RemovingTakesOnlyTheFirstMatchAndKeepsTheDeclaration)
{
    file.Add("/s/Drums");
    file.Add("/s/Keys");
    EXPECT_TRUE(file.Remove("/s/Drums"));
    EXPECT_FALSE(file.Remove("/s/Drums"));
    // A mere prefix of a former entry must not match either.
    EXPECT_FALSE(file.Remove("/s/Drum"));
    EXPECT_EQ(file.Read(), (std::vector<std::string>{"/s/Keys"}));
    EXPECT_NE(ReadFile(file.GetPath()).find("<?xml"), std::string::npos);
}

TEST_F(SampleFolderFileTest, AFileWithoutItsRootIsNeverWritten)
{
    // Both contents load without an error but give no "rootnode", so Add and Remove must not
    // write.
    for (const char* content : {"", "<other/>"}) {
        SCOPED_TRACE(content);
        Write(content);
        file.Add("/s/Drums");
        EXPECT_FALSE(file.Remove("/s/Drums"));
        EXPECT_EQ(ReadFile(file.GetPath()), content);
        EXPECT_TRUE(file.Read().empty());
    }
}

TEST_F(SampleFolderFileTest, AMalformedFileIsLoggedOnceAndLeftByteIdentical)
{
    // The entry is never closed and the last tag lacks its bracket, so parsing fails.
    const std::string broken = R"(<rootnode><folderpath path="/s/Drums"></rootnode)";
    Write(broken);
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { EXPECT_TRUE(file.Read().empty()); }, [&] { file.Add("/s/Keys"); },
             [&] { EXPECT_FALSE(file.Remove("/s/Drums")); }}) {
        // A new capture for each operation proves that each logs the error exactly once by itself.
        LogCapture log({"internal"});
        operation();
        EXPECT_EQ(log.LinesWith(kCorrupt).size(), 1u);
        EXPECT_EQ(ReadFile(file.GetPath()), broken);
    }
}

TEST_F(SampleFolderFileTest, AnUnwritableFolderLogsTheFailedWrite)
{
    // The parent folder does not exist, so the new document is built in memory and only the write
    // fails.
    SampleFolderFile missing(root.Path() / "absent");
    LogCapture log({"internal"});
    missing.Add("/s/Drums");
    EXPECT_EQ(log.LinesWith("Cannot write folder_explorer_path.xml file.").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

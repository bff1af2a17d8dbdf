// The file multi-column browser's file actions: Save As names, the path parameter's room,
// removing files.

#include "jucevelmaralib/src/Browser/MCBFileActions.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

class MCBFileActionsTest : public ::testing::Test {
protected:
    Velmara::Testing::TempFolder folder;
};

TEST_F(MCBFileActionsTest, SaveAsRefusesNamesThatAreNoFileNamesAndAsksBeforeReplacing)
{
    const fs::path user = folder.MakeFolder("User");
    // DecideSaveAs looks at the disk, so the clash for "Kick" needs a real file with the first
    // extension.
    folder.WriteFile("User/Kick.wav", "x");
    using Action = SaveAsDecision::Action;
    struct Case {
        const char* name;
        Action action;
        const char* target;
    };
    for (const Case c :
         {Case{"Snare", Action::Write, "Snare.wav"}, Case{"Kick", Action::AskToReplace, "Kick.wav"},
          Case{"", Action::Refuse, ""}, Case{"a/b", Action::Refuse, ""}, Case{"..", Action::Refuse, ""},
          Case{"CON", Action::Refuse, ""}, Case{"..\\up", Action::Refuse, ""}}) {
        SCOPED_TRACE(c.name);
        const SaveAsDecision decision = DecideSaveAs(c.name, user, {".wav", ".aif"});
        EXPECT_EQ(decision.action, c.action);
        // An empty target in the table stands for an empty path; user / "" would not be empty,
        // hence the choice here.
        EXPECT_EQ(decision.target, *c.target ? user / c.target : fs::path());
        EXPECT_EQ(decision.question, c.action == Action::AskToReplace
                                         ? "File 'Kick' already exists. Do you want to replace it?"
                                         : "");
    }
    // With no extension to add, the target is the bare name.
    EXPECT_EQ(DecideSaveAs("Snare", user, {}).target, user / "Snare");
}

TEST_F(MCBFileActionsTest, SaveAsStopsWithoutAUserDirectory)
{
    Velmara::Testing::LogCapture log({"init"});
    EXPECT_FALSE(CanSaveAs({}));
    EXPECT_TRUE(CanSaveAs(folder.Path()));
    // One line for two calls: the call that has a folder logs nothing.
    EXPECT_EQ(log.LinesWith("User folder is none. Can't save file.").size(), 1u);
}

TEST_F(MCBFileActionsTest, APathLongerThanItsParameterIsNotWrittenCut)
{
    Velmara::Testing::LogCapture log({"gui"});
    // The limit is inclusive: 256 bytes fit in 256, 257 do not. A negative limit counts as 0, so
    // even one character is too long. Each of the two refusals logs a line.
    EXPECT_TRUE(PathFitsParameter(std::string(256, 'p'), 256));
    EXPECT_FALSE(PathFitsParameter(std::string(257, 'p'), 256));
    EXPECT_FALSE(PathFitsParameter("p", -1));
    EXPECT_EQ(log.LinesWith("bytes its parameter holds; it is not written").size(), 2u);
}

TEST_F(MCBFileActionsTest, RemovingAFileAlreadyGoneSucceedsAndAFolderWithContentFails)
{
    Velmara::Testing::LogCapture log({"MCBFileBrowser"});
    const fs::path file = folder.WriteFile("Kick.wav", "x");
    EXPECT_TRUE(RemoveMCBFile(file));
    EXPECT_FALSE(fs::exists(file));
    // The second call finds no file and still reports success, because what counts is that the
    // file is gone.
    EXPECT_TRUE(RemoveMCBFile(file));
    folder.WriteFile("Kit/Snare.wav", "x");
    // Removal does not descend into folders, so one that still holds a file fails and keeps its
    // content.
    EXPECT_FALSE(RemoveMCBFile(folder.Path() / "Kit"));
    EXPECT_TRUE(fs::exists(folder.Path() / "Kit/Snare.wav"));
    // The expected text has no spaces around the path because the log joins its arguments without
    // separators.
    EXPECT_EQ(
        log.LinesWith("Failed to remove file" + (folder.Path() / "Kit").string() + "Error code:").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

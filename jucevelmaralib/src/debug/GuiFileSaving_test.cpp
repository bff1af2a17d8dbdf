/*
 * Checks SaveEditedElement against a real file in a temporary folder: what a save changes, and
 * that refused saves leave the file exactly as it was.
 */
#include "jucevelmaralib/src/debug/GuiFileSaving.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

// The two styles differ in title and size, so the sizes found afterwards tell which one was
// replaced.
constexpr const char* kGui = "<rootnode>\n"
                             "\t<predefined-style title=\"a\" size=\"1\"/>\n"
                             "\t<predefined-style title=\"b\" size=\"2\"/>\n"
                             "</rootnode>\n";

class GuiFileSavingTest : public ::testing::Test {
protected:
    GuiFileSavingTest() { folder.WriteFile("gui_base.xml", kGui); }
    std::string File() const { return Velmara::Testing::ReadFile(folder.Path() / "gui_base.xml"); }

    Velmara::Testing::TempFolder folder;
};

// Size 9 must take the place of size 2, and style "a" must keep its size 1.
TEST_F(GuiFileSavingTest, TheEditedElementReplacesItsNamesakeOnly)
{
    EXPECT_EQ(SaveEditedElement(folder.Path(), folder.Path(), "gui_base.xml",
                                R"(<predefined-style title="b" size="9"/>)"),
              "");
    EXPECT_NE(File().find("title=\"a\" size=\"1\""), std::string::npos);
    EXPECT_NE(File().find("size=\"9\""), std::string::npos);
    EXPECT_EQ(File().find("size=\"2\""), std::string::npos);
}

// The text itself is valid here, so only the differing source folder can cause the refusal.
TEST_F(GuiFileSavingTest, ProgramDataOutsideTheSourceTreeIsNeverWritten)
{
    EXPECT_EQ(SaveEditedElement(folder.Path(), folder.Path() / "other", "gui_base.xml",
                                R"(<predefined-style title="b" size="9"/>)"),
              "gui_base.xml is program data");
    EXPECT_EQ(File(), kGui);
}

// Covers two stages of failure: the first text fails in the parser, the second parses but has a
// title the file lacks.
TEST_F(GuiFileSavingTest, TextThatDoesNotParseOrMatchesNoElementChangesNothing)
{
    EXPECT_NE(SaveEditedElement(folder.Path(), folder.Path(), "gui_base.xml", "<predefined-style title="),
              "");
    EXPECT_EQ(
        SaveEditedElement(folder.Path(), folder.Path(), "gui_base.xml", R"(<predefined-style title="z"/>)"),
        "Could not save z into gui_base.xml");
    EXPECT_EQ(File(), kGui);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug

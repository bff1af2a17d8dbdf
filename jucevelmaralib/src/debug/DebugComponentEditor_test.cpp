/*
 * Exercises the editor base through a minimal derived tool that counts refreshes instead of
 * filling rows. The tests cover reading rows as numbers, looking up repeated names, and
 * registering as a listener of the edited component and leaving it again.
 */
#include "jucevelmaralib/src/debug/DebugComponentEditor.h"

#include "basictools/core/CException.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

// Rows "a", "b" and a second "a"; counts its refreshes.
class TwoRowEditor : public DebugComponentEditor {
public:
    TwoRowEditor() : DebugComponentEditor("editor")
    {
        AddRow("a");
        AddRow("b");
        // The repeated name lets a test tell the first match, index 0, from the later one at index
        // 2.
        AddRow("a");
    }
    void UpdateFromComponent() override { ++refreshes; }
    ComponentAttributeEditor& Row(std::size_t index) { return *GetRows().at(index); }
    int refreshes = 0;
};

class DebugComponentEditorTest : public ::testing::Test {
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    TwoRowEditor editor;
};

struct ValueCase {
    const char* what;
    const char* text;
    int expected;
};

TEST_F(DebugComponentEditorTest, ARowIsReadAsAnExpressionTruncatedTowardZero)
{
    // The two fractions tell truncation from rounding down, which would make -7.9 into -8.
    // 3000000000 exceeds the int range and must stop at its upper limit.
    const ValueCase cases[] = {
        {"sum", "12+3", 15}, {"positive fraction", "7.9", 7}, {"negative fraction", "-7.9", -7},
        {"empty", "", 0},    {"product", "10*2", 20},         {"beyond int", "3000000000", 2147483647},
    };
    for (const ValueCase& c : cases) {
        editor.SetAttributeText("b", c.text);
        EXPECT_EQ(editor.GetAttributeValue("b"), c.expected) << c.what;
    }
    EXPECT_EQ(editor.GetAttributeValue("missing"), 0);
}

TEST_F(DebugComponentEditorTest, ATextThatIsNoExpressionThrows)
{
    editor.SetAttributeText("b", "12+");
    EXPECT_THROW(editor.GetAttributeValue("b"), CException);
}

TEST_F(DebugComponentEditorTest, LookupsOfARepeatedNameFindTheFirstRow)
{
    editor.SetAttributeText("a", "4");
    EXPECT_EQ(editor.FindAttributeEditor("a"), &editor.Row(0));
    EXPECT_EQ(editor.Row(0).GetEntryText(), "4");
    EXPECT_EQ(editor.Row(2).GetEntryText(), "");
    // The lookup is case-sensitive.
    EXPECT_EQ(editor.FindAttributeEditor("A"), nullptr);
}

TEST_F(DebugComponentEditorTest, TheEditorListensToTheEditedComponentUntilCleared)
{
    DeclarativeUI::SmartComponent component("c");
    editor.SetEditedComponent(nullptr);
    // Clearing an editor that has no component still refreshes it.
    EXPECT_EQ(editor.refreshes, 1);

    editor.SetEditedComponent(&component);
    EXPECT_TRUE(component.HasListener(&editor));
    editor.SetEditedComponent(nullptr);
    EXPECT_FALSE(component.HasListener(&editor));
    EXPECT_EQ(editor.GetEditedComponent(), nullptr);
    // One refresh for each call: the first clear, the selection and the second clear.
    EXPECT_EQ(editor.refreshes, 3);
}

TEST_F(DebugComponentEditorTest, AnEditorDestroyedFirstLeavesTheComponent)
{
    DeclarativeUI::SmartComponent component("c");
    {
        // The inner scope destroys the editor while it still edits the component, so its
        // destructor has to unregister.
        TwoRowEditor shortLived;
        shortLived.SetEditedComponent(&component);
    }
    // The callback runs once for each listener still registered, so a single leftover fails the
    // test.
    component.ForEachListener(
        [](DeclarativeUI::ISmartComponentListener&) { ADD_FAILURE() << "listener left"; });
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug

/*
 * Builds the history list inside a scrolling view against a recording undo history, and checks
 * both directions between them. Changes to the history must show up as rows, selection and scroll
 * position, while clicks must arrive as recorded jumps. The recorded jumps also prove that the
 * list's own selections ask the history for nothing.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplayList.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/testing/PointerEvents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/UndoHistoryTest.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// A list 300 wide and `height` high, rows 20 high, inside a view 100 high.
std::string ListInView(int height, const std::string& extra = {})
{
    // The view's attached_comp has to match the list's title, and the fixture finds both
    // components by these titles.
    return R"(<zoomablecomponent title="View" x="0" y="0" w="300" h="100" attached_comp="History">)"
           R"(<undosystemdisplaylist title="History" x="0" y="0" w="300" h=")" +
           std::to_string(height) +
           R"(" font="&lt;Sans-Serif&gt;" fontsize="12" fontsize-title="14" scrollbar-width="4" )"
           R"(row-height="20" title-color="FFFFFF" header-color="FFFFFF" bar-color="333333" )"
           R"(bg-hover-color="222222" bg-active-color="0000FF" text-hover-color="EEEEEE" )"
           R"(text-active-color="FFFFFF" text-color-grey="888888" )" +
           extra + "/></zoomablecomponent>";
}

class UndoSystemDisplayListTest : public Testing::UndoHistoryTest {
protected:
    // Looked up on every call, so it also finds the new list after a test builds the components
    // again.
    UndoSystemDisplayList& List() { return Built<UndoSystemDisplayList>("History"); }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int row = 0; row < List().GetRowCount(); ++row)
            texts.push_back(List().GetCellText(row, 0));
        return texts;
    }
    void ClickRow(int row)
    {
        // Rows are 20 high, so 5 pixels below a row's top is inside it: row 1 is hit at y = 25.
        const juce::MouseEvent e = Testing::PointerAt(List(), 10.0f, 20.0f * static_cast<float>(row) + 5.0f);
        List().mouseDown(e);
        List().mouseUp(e);
    }
};

TEST_F(UndoSystemDisplayListTest, OneRowPerStepWithTheCurrentOneSelected)
{
    SetSteps(3, 3);
    ASSERT_TRUE(BuildComponents(ListInView(80)));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Step 0", "Step 1", "Step 2", "Step 3"}));
    EXPECT_EQ(List().GetSelection(), std::vector<int>{3});
    // Row 7 is past the last one, which gives an empty text and no failure.
    EXPECT_EQ(List().GetCellText(7, 3), "");
    // Selecting the current step while building must not count as a jump.
    EXPECT_TRUE(recorder.history.goTos.empty());
}

TEST_F(UndoSystemDisplayListTest, ClickingARowGoesToItsStepAndTheListFollows)
{
    SetSteps(3, 3);
    ASSERT_TRUE(BuildComponents(ListInView(80)));
    ClickRow(1);
    // Exactly one jump: the selection that follows the history's answer must not cause a second.
    EXPECT_EQ(recorder.history.goTos, std::vector<int>{1});
    EXPECT_EQ(recorder.history.current, 1);
    EXPECT_EQ(List().GetSelection(), std::vector<int>{1});
}

TEST_F(UndoSystemDisplayListTest, SelectingTwoRowsGoesNowhere)
{
    SetSteps(3, 3);
    ASSERT_TRUE(BuildComponents(ListInView(80)));
    List().SetSelection({1, 2}, false);
    EXPECT_TRUE(recorder.history.goTos.empty());
    EXPECT_EQ(recorder.history.current, 3);
}

TEST_F(UndoSystemDisplayListTest, ANewHistoryReplacesTheRows)
{
    SetSteps(3, 3);
    ASSERT_TRUE(BuildComponents(ListInView(80)));
    // The new history is shorter than the old selection's index 3, so the selection has to move
    // along with the rows.
    recorder.SetHistory({"Open", "Cutoff"}, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Open", "Cutoff"}));
    EXPECT_EQ(List().GetSelection(), std::vector<int>{0});
}

TEST_F(UndoSystemDisplayListTest, TheCurrentStepIsShownAsTheThirdVisibleRow)
{
    SetSteps(9, 3);
    ASSERT_TRUE(BuildComponents(ListInView(200)));
    // The names stay the same and only the current step moves. Ten rows of 20 pixels in a view of
    // 100 can scroll by 100, so the expected (6 - 2) * 20 = 80 is not cut off at the end.
    recorder.SetHistory(recorder.history.names, 6);
    EXPECT_EQ(Built<ZoomableComponent>("View").GetViewport().getViewPositionY(), 80);
}

TEST_F(UndoSystemDisplayListTest, WithoutAnUndoSystemTheListHasOneEmptyRow)
{
    ASSERT_TRUE(BuildComponents(ListInView(80), false));
    EXPECT_EQ(Texts(), std::vector<std::string>{""});
    // With no undo system there is nothing to register with.
    EXPECT_TRUE(recorder.listeners.empty());
}

struct ListGradientCase {
    const char* what;
    const char* attribute;
    int row;
    float brightness;
};

TEST_F(UndoSystemDisplayListTest, TheTextGradientBrightensTheRowsDownTheList)
{
    SetSteps(4, 0);
    // Last step 4 means five rows, so row 2 is halfway between 0.6 and 1.0, at 0.8. With the
    // gradient off, even the first row keeps its full brightness.
    const ListGradientCase cases[] = {
        {"first row", "", 0, 0.6f},
        {"middle row", "", 2, 0.8f},
        {"last row", "", 4, 1.0f},
        {"gradient off", R"(text-gradient="false")", 0, 1.0f},
    };
    for (const ListGradientCase& c : cases) {
        ASSERT_TRUE(BuildComponents(ListInView(100, c.attribute))) << c.what;
        juce::Colour text = juce::Colours::white;
        juce::Colour grey = juce::Colours::grey;
        List().CustomiseRowColours(text, grey, c.row);
        EXPECT_NEAR(text.getBrightness(), c.brightness, 0.01f) << c.what;
        EXPECT_EQ(grey, juce::Colours::grey) << c.what;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

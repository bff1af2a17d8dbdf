// The undo history of the sample browsers page under the X server's pointer: two samples picked in
// the new browser are two steps of the history list, a click on the first step's row goes back to
// its sample, and "History" hides and shows the list; the list draws older steps dimmer, the plain
// one beside it every step as bright.
#include "gallery/src/testing/SampleBrowsersPointerTest.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplayList.h"

#include <gmock/gmock.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryUndoHistoryTest : public SampleBrowsersPointerTest {
protected:
    void Pick(const std::string& sample)
    {
        ClickOn(Row("NSB_SampleList", sample));
        mClock.Advance(100);
    }
    JuceVelmaraLib::UndoSystemDisplayList& History(const char* name = "Undo History")
    {
        return dynamic_cast<JuceVelmaraLib::UndoSystemDisplayList&>(PageComponent(name));
    }
    // The brightness of the brightest pixel of that row as the list shows it: its text's colour.
    float RowTextBrightness(const char* list, int row)
    {
        JuceVelmaraLib::UndoSystemDisplayList& history = History(list);
        const int rowHeight = static_cast<int>(history.GetRowHeight());
        const juce::Image picture = history.createComponentSnapshot(history.getLocalBounds());
        float brightest = 0.0f;
        for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                brightest = std::max(brightest, picture.getPixelAt(x, y).getBrightness());
        return brightest;
    }
};

TEST_F(GalleryUndoHistoryTest, AClickOnAStepsRowGoesBackToItsSample)
{
    ClickOn(PageComponent("Browse Samples"));
    ClickOn(Row("NSB_FactoryBankList", "Keys"));
    Pick("Low Tone.wav");
    Pick("High Tone.wav");
    ASSERT_THAT(SamplePath(), testing::EndsWith("Keys/High Tone.wav"));
    const int rows = History().GetRowCount();
    ASSERT_GE(rows, 2);

    // The row before the last is the first pick.
    const int rowHeight = static_cast<int>(History().GetRowHeight());
    PointAt(History(), {History().getWidth() / 2, (rows - 2) * rowHeight + rowHeight / 2});
    Press(true);
    Press(false);
    mClock.Advance(100);
    EXPECT_THAT(SamplePath(), testing::EndsWith("Keys/Low Tone.wav"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryUndoHistoryTest, OlderStepsAreDimmerOnlyWithTheTextGradient)
{
    ClickOn(PageComponent("Browse Samples"));
    ClickOn(Row("NSB_FactoryBankList", "Keys"));
    Pick("Low Tone.wav");
    Pick("High Tone.wav");
    Pick("Low Tone.wav");
    ASSERT_GE(History().GetRowCount(), 3);
    ASSERT_EQ(History("Undo History Plain").GetRowCount(), History().GetRowCount());

    // Rows 0 and 1 are neither selected (the last step is) nor under the pointer.
    EXPECT_LT(RowTextBrightness("Undo History", 0) + 0.05f, RowTextBrightness("Undo History", 1));
    EXPECT_GT(RowTextBrightness("Undo History", 0), 0.0f);
    EXPECT_FLOAT_EQ(RowTextBrightness("Undo History Plain", 0), RowTextBrightness("Undo History Plain", 1));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryUndoHistoryTest, HistoryHidesAndShowsTheList)
{
    ASSERT_TRUE(History().isShowing());
    ClickOn(PageComponent("ShowHistory"));
    EXPECT_FALSE(History().isShowing());
    ClickOn(PageComponent("ShowHistory"));
    EXPECT_TRUE(History().isShowing());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

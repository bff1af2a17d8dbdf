// The undo history of the sample browsers page under the X server's pointer: two samples picked in
// the new browser are two steps of the history list, a click on the first step's row goes back to
// its sample, and "History" hides and shows the list.
#include "gallery/src/testing/SampleBrowsersPointerTest.h"

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplayList.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

class GalleryUndoHistoryTest : public SampleBrowsersPointerTest {
protected:
    // The row of the new browser's list whose file or folder has that name.
    JuceVelmaraLib::NewSampleBrowserItem& Row(const char* list, const std::string& name)
    {
        auto& rows = dynamic_cast<JuceVelmaraLib::NewSampleBrowserList&>(PageComponent(list));
        for (std::size_t index = 0; index < rows.GetItemCount(); ++index)
            if (fs::path(rows.GetItem(index)->GetName()).filename().string() == name)
                return *rows.GetItem(index);
        throw std::runtime_error("no row " + name + " in " + list);
    }
    void Pick(const std::string& sample)
    {
        ClickOn(Row("NSB_SampleList", sample));
        mClock.Advance(100);
    }
    JuceVelmaraLib::UndoSystemDisplayList& History()
    {
        return dynamic_cast<JuceVelmaraLib::UndoSystemDisplayList&>(PageComponent("Undo History"));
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

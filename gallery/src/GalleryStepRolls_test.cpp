// The step roll of the keyboards and piano rolls page driven by mouse events through the window: a
// click adds a note, a drag of its right edge lengthens it; both are read back from the page's
// state parameter.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"

#include <cstring>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryStepRollsTest : public GalleryTest {
protected:
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The length stored in a cell of the 4 x 32 roll's state block.
    float Cell(int row, int step)
    {
        const std::vector<std::uint8_t>& block = Host().GetData(*Host().FindId("Step Roll State"));
        const std::size_t at = static_cast<std::size_t>(row * 32 + step) * 4;
        float value = -1.0f;
        if (block.size() >= at + 4)
            std::memcpy(&value, block.data() + at, 4);
        return value;
    }
};

TEST_F(GalleryStepRollsTest, ANoteDrawnByMouseIsStoredInTheStateParameter)
{
    ShowPageTitled(OpenShipped(), "Keyboards and piano rolls");
    juce::Component& roll = PageComponent("Step Roll");
    ASSERT_EQ(roll.getWidth(), 640);
    ASSERT_EQ(roll.getHeight(), 160);
    const juce::Point<int> cell{3 * 20 + 10, 1 * 40 + 20};  // row 1, step 3
    Mouse(roll, cell, true);
    Mouse(roll, cell, false);
    EXPECT_EQ(Cell(1, 3), 1.0f);
    EXPECT_EQ(Cell(1, 4), 0.0f);

    Drag(roll, {4 * 20 - 2, cell.y}, {6 * 20 + 10, cell.y});
    EXPECT_EQ(Cell(1, 3), 4.0f) << "the right edge dragged to step 6";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

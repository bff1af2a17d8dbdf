// The windows page under the X server's pointer: its window resizer buttons grow and shrink the
// page's root view, its growing row's width glides to its cells' end as "More" shows its third
// cell, and back as it hides it, and its resizable corners follow their modes.

#include "gallery/src/GalleryPage.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/windows/ResizableView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryWindowsResizingTest : public GalleryPointerTest {
protected:
    GalleryWindowsResizingTest() : GalleryPointerTest("Windows and resizers") {}

    // Clicks "More" and waits until the row's width is `target`, keeping the widths seen on the way.
    std::set<int> ClickMoreUntilTheRowIs(int target)
    {
        EXPECT_TRUE(PointerClick(PageComponent("More Cells"))) << PointerState();
        juce::Component& row = PageComponent("Growing Row");
        std::set<int> widths;
        EXPECT_TRUE(RunUntil([&] {
            widths.insert(row.getWidth());
            return row.getWidth() == target;
        })) << "width "
            << row.getWidth() << ", aimed at " << target;
        return widths;
    }
};

TEST_F(GalleryWindowsResizingTest, TheRowGlidesToTheEndOfItsVisibleCells)
{
    juce::Component& row = PageComponent("Growing Row");
    juce::Component& two = PageComponent("Growing Two");
    juce::Component& three = PageComponent("Growing Three");
    // Two cells of 60 with margins of 4 before each: the row glides from its XML width to one pixel
    // past the second.
    const int twoCells = two.getRight() + 1;
    ASSERT_TRUE(RunUntil([&] { return row.getWidth() == twoCells; })) << row.getWidth() << " " << twoCells;
    ASSERT_FALSE(three.isVisible());

    const std::set<int> growing = ClickMoreUntilTheRowIs(twoCells + 4 + 60 + 4);
    EXPECT_TRUE(dynamic_cast<JuceVelmaraLib::IButton&>(PageComponent("More Cells")).GetToggleState());
    EXPECT_TRUE(three.isVisible());
    EXPECT_EQ(three.getRight() + 4 + 1, row.getWidth());
    EXPECT_GT(growing.size(), 2u) << "the width jumped instead of gliding";

    const std::set<int> shrinking = ClickMoreUntilTheRowIs(twoCells);
    EXPECT_FALSE(three.isVisible());
    EXPECT_GT(shrinking.size(), 2u) << "the width jumped instead of gliding";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "Grow" adds 120 x 30 to the root view while on; "Wide view", bound to Wide View, adds 200 to its
// width while the parameter is on.
TEST_F(GalleryWindowsResizingTest, TheResizerButtonsGrowAndShrinkThePagesView)
{
    juce::Component& root = mView->GetPage()->GetRoot();
    const juce::Rectangle<int> start = root.getLocalBounds();
    const float scale = dynamic_cast<JuceVelmaraLib::IResizableView&>(root).GetViewScaleFactor();
    const int growW = static_cast<int>(std::floor(120 * scale));
    const int growH = static_cast<int>(std::floor(30 * scale));
    const int wide = static_cast<int>(std::floor(200 * scale));

    ASSERT_TRUE(PointerClick(PageComponent("Grow Button"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return root.getWidth() == start.getWidth() + growW; })) << root.getWidth();
    EXPECT_EQ(root.getHeight(), start.getHeight() + growH);
    ASSERT_TRUE(PointerClick(PageComponent("Wide View Button"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return root.getWidth() == start.getWidth() + growW + wide; }))
        << root.getWidth();
    EXPECT_EQ(Value("Wide View"), 1.0f);
    ASSERT_TRUE(PointerClick(PageComponent("Grow Button"))) << PointerState();
    ASSERT_TRUE(PointerClick(PageComponent("Wide View Button"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return root.getLocalBounds() == start; })) << root.getLocalBounds().toString();
    EXPECT_EQ(Value("Wide View"), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Dragged 40 right and 30 down, the vertical corner only heightens its panel and the uniform one
// keeps its panel's ratio; each corner stays at its panel's bottom right.
TEST_F(GalleryWindowsResizingTest, TheCornerModesResizeTheirPanelsByTheirRule)
{
    for (const std::string mode : {"Vertical", "Uniform"}) {
        juce::Component& panel = PageComponent(mode + " Panel");
        juce::Component& corner = PageComponent(mode + " Corner");
        const juce::Rectangle<int> start = panel.getBounds();
        // Aimed in the page's still coordinates: the corner moves with its panel while dragged.
        juce::Component& page = *panel.getParentComponent();
        const juce::Point<int> grip = page.getLocalPoint(&corner, corner.getLocalBounds().getCentre());
        DragPointer(page, grip, grip + juce::Point<int>(40, 30));
        EXPECT_TRUE(RunUntil([&] { return panel.getHeight() > start.getHeight(); })) << mode;
        if (mode == "Vertical") {
            EXPECT_EQ(panel.getWidth(), start.getWidth()) << mode;
            EXPECT_EQ(panel.getHeight(), start.getHeight() + 30) << mode;
        } else {
            EXPECT_GT(panel.getWidth(), start.getWidth()) << mode;
            EXPECT_NEAR(static_cast<double>(panel.getWidth()) / panel.getHeight(),
                        static_cast<double>(start.getWidth()) / start.getHeight(), 0.05)
                << mode << " " << panel.getBounds().toString();
        }
        EXPECT_EQ(panel.getPosition(), start.getPosition()) << mode;
        EXPECT_EQ(corner.getBounds().getBottomRight(), panel.getLocalBounds().getBottomRight()) << mode;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

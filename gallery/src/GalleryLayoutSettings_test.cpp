// The layout settings page under the X server's pointer: the buttons resize a layout's container
// or an item, or change the tabs a column follows, and the items' places and lengths and the
// container's length follow as the layout shares them out.
#include "gallery/src/testing/GalleryPointerTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// An item's place and length along its layout's axis.
struct Span {
    int start;
    int length;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& span)
{
    return out << span.start << "+" << span.length;
}

struct LayoutStep {
    const char* button;  // empty: the layout as the page opens
    std::vector<Span> items;
    int containerLength;
};

class GalleryLayoutSettingsTest : public GalleryPointerTest {
protected:
    GalleryLayoutSettingsTest() : GalleryPointerTest("Layout settings") {}

    Span SpanOf(const std::string& title, bool horizontal)
    {
        const juce::Rectangle<int> bounds = PageComponent(title).getBounds();
        return horizontal ? Span{bounds.getX(), bounds.getWidth()} : Span{bounds.getY(), bounds.getHeight()};
    }
    // Clicks each step's button and compares the items and the container with the step's.
    void Walk(const std::string& container, const std::vector<std::string>& items, bool horizontal,
              const std::vector<LayoutStep>& steps)
    {
        for (const LayoutStep& step : steps) {
            SCOPED_TRACE(*step.button ? step.button : "as the page opens");
            if (*step.button) {
                ASSERT_TRUE(PointerClick(PageComponent(step.button))) << PointerState();
            }
            std::vector<Span> spans;
            for (const std::string& item : items)
                spans.push_back(SpanOf(item, horizontal));
            EXPECT_EQ(spans, step.items);
            const juce::Component& panel = PageComponent(container);
            EXPECT_EQ(horizontal ? panel.getWidth() : panel.getHeight(), step.containerLength);
        }
    }
};

// The fixed item keeps its declared 40, the never-resize one the 70 it was given; the flexible
// ones share what is left in proportion, the first never below 50, the second never above 80,
// the rounding carried over taking back from the second what the minimum gave the first.
TEST_F(GalleryLayoutSettingsTest, TheRowSharesItsWidthWithinTheItemsBounds)
{
    Walk("Row Panel", {"Row Fixed", "Row Kept", "Row Low", "Row High"}, true,
         {
             {"", {{0, 40}, {40, 40}, {80, 50}, {130, 10}}, 140},
             {"Row Grow Fixed", {{0, 40}, {40, 70}, {110, 50}, {160, 40}}, 200},
             {"Row Wide", {{0, 40}, {40, 70}, {110, 95}, {205, 80}}, 300},
             {"Row Narrow", {{0, 40}, {40, 70}, {110, 50}, {160, 0}}, 160},
         });
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLayoutSettingsTest, TheSquareKeepsItsRatioAsTheRowGetsTaller)
{
    Walk("Ratio Panel", {"Ratio Square", "Ratio Rest"}, true,
         {
             {"", {{0, 30}, {30, 100}}, 130},
             {"Ratio Tall", {{0, 60}, {60, 70}}, 130},
             {"Ratio Low", {{0, 30}, {30, 100}}, 130},
         });
    EXPECT_EQ(PageComponent("Ratio Square").getHeight(), 30);
    ASSERT_TRUE(PointerClick(PageComponent("Ratio Tall"))) << PointerState();
    EXPECT_EQ(PageComponent("Ratio Square").getHeight(), 60) << "a square";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLayoutSettingsTest, AGrownItemTakesFromTheOtherInALayoutOfFixedLength)
{
    Walk("Split Row", {"Split Left", "Split Right"}, true,
         {
             {"", {{0, 150}, {150, 150}}, 300},
             {"Split Grow Left", {{0, 200}, {200, 100}}, 300},
         });
    Walk("Split Column", {"Split Top", "Split Bottom"}, false,
         {
             {"", {{0, 60}, {60, 60}}, 120},
             {"Split Grow Top", {{0, 90}, {90, 30}}, 120},
         });
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The column listens to none of its items: the tabs' finished changes lay it out, a hidden head
// leaves it as it was until "Lay out" calls its "resizelayout".
TEST_F(GalleryLayoutSettingsTest, TheColumnFollowsItsTabsAndIsLaidOutOnRequest)
{
    Walk("Tab Column", {"Tab Head", "Tab Tall Body"}, false,
         {
             {"", {{0, 30}, {70, 90}}, 70},
             {"Tab Tall", {{0, 30}, {30, 90}}, 120},
             {"Tab Hide Head", {{0, 30}, {30, 90}}, 120},
             {"Tab Relayout", {{0, 30}, {0, 90}}, 90},
         });
    EXPECT_FALSE(PageComponent("Tab Head").isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

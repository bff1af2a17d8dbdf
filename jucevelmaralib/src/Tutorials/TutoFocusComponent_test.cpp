/*
 * Checks the tutorial overlay by building small pages from markup, feeding it zones, tooltips and
 * focused components, and reading back its holes, its published snapshot and painted pixels. The
 * step setters rebuild the mask at once, whereas a geometry change waits until posted calls are
 * delivered, so tests about such changes deliver them by hand. Hover is driven through hitTest,
 * which both answers whether the overlay takes the click and updates the selected zone. The
 * rebuild count shows which actions cost a rebuild.
 */
#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/Tutorials/testing/TutorialWidgetsTest.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using ::testing::HasSubstr;

// The last element is left open on purpose: a test appends further attributes and must supply the
// closing "/>". The overlay starts at 0,0, so coordinates of the sibling components equal overlay
// coordinates.
constexpr const char* kPage = R"(
<smartcomponent title="Left" x="0" y="100" w="50" h="40"/>
<smartcomponent title="Knob" x="200" y="100" w="40" h="40"/>
<tuto_focus_component title="Tuto_Focus" x="0" y="0" w="400" h="300" )";

TutoZone Zone(const std::string& id, TutoRect base)
{
    TutoZone zone;
    zone.id = id;
    zone.base = base;
    return zone;
}

TutoTooltip AutoTooltip(const std::string& id, const std::string& text)
{
    TutoTooltip tooltip;
    tooltip.id = id;
    tooltip.text = text;
    tooltip.autoPlaced = true;
    return tooltip;
}

// Summing gives the darkened area only while the mask rectangles don't overlap, so the exact
// comparisons below also catch a pixel covered twice. The cast comes before the multiplication so
// that the product is computed in the wide type.
long long MaskArea(const FocusMaskSnapshot& snapshot)
{
    long long area = 0;
    for (const FocusRect& r : snapshot.maskRects)
        area += static_cast<long long>(r.width) * r.height;
    return area;
}

class TutoFocusComponentTest : public Testing::TutorialWidgetsTest {
protected:
    TutoFocusComponent& Overlay(const std::string& attributes = "/>")
    {
        return BuildOne<TutoFocusComponent>(kPage + attributes, "Tuto_Focus");
    }
    // Paints the whole overlay on every call, from the snapshot last published.
    static juce::Colour PixelAt(TutoFocusComponent& overlay, int x, int y)
    {
        return Paint(overlay).getPixelAt(x, y);
    }
};

TEST_F(TutoFocusComponentTest, TheOutlinePathTracesTheLShapeFromItsBottomLeft)
{
    // A 100 by 20 bar with a 30 by 40 foot under its left end. They touch along y = 20, so they
    // form one group and one closed sub-path.
    const juce::Path path = TutoFocusComponent::BuildOutlinePath({{0, 0, 100, 20}, {0, 20, 30, 40}});
    std::vector<juce::Point<float>> points;
    int closes = 0;
    // Reading only x1 and y1 is enough because the path has straight lines; a close element
    // carries no point of its own.
    for (juce::Path::Iterator it(path); it.next();) {
        if (it.elementType == juce::Path::Iterator::closePath)
            ++closes;
        else
            points.emplace_back(it.x1, it.y1);
    }
    // The start (0, 20) is the bottom-left of the first hole and stays in the list although it
    // lies on the straight left edge from (0, 60) to (0, 0).
    const std::vector<juce::Point<float>> expected{{0, 20},  {0, 0},   {100, 0}, {100, 20},
                                                   {30, 20}, {30, 60}, {0, 60}};
    EXPECT_EQ(points, expected);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(TutoFocusComponent::BuildOutlinePath({}).isEmpty());
}

TEST_F(TutoFocusComponentTest, AStepWithNothingToShowDarkensEverythingWithoutOutline)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.SetZones({});
    const auto snapshot = overlay.GetSnapshot();
    EXPECT_EQ(MaskArea(*snapshot), 400 * 300);
    EXPECT_TRUE(snapshot->outline.empty());
    EXPECT_TRUE(overlay.hitTest(10, 10));
}

TEST_F(TutoFocusComponentTest, FocusedComponentsAndZonesBecomeOutlinedHolesThatLetClicksThrough)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.SetZones({Zone("A", {300, 200, 50, 50})});
    overlay.SetFocusedComponents({&Component("Left"), &Component("Knob")});
    // "Left" spans x 0 to 50, but its hole starts at 4 and is 46 wide, so the right edge stays at
    // 50. Focused components come before zones, even though the zones were set first.
    const std::vector<FocusRect> expected{{4, 100, 46, 40}, {200, 100, 40, 40}, {300, 200, 50, 50}};
    EXPECT_EQ(overlay.GetHoles(), expected);
    const auto snapshot = overlay.GetSnapshot();
    // The holes don't overlap, so each takes its full area: 120000 - 1840 - 1600 - 2500 = 114060.
    EXPECT_EQ(MaskArea(*snapshot), 400 * 300 - 46 * 40 - 40 * 40 - 50 * 50);
    EXPECT_EQ(snapshot->outline.size(), 3u);
    EXPECT_FALSE(overlay.hitTest(220, 120));
    EXPECT_FALSE(overlay.hitTest(310, 210));
    EXPECT_TRUE(overlay.hitTest(2, 120));  // the band kept along the left edge
    EXPECT_TRUE(overlay.hitTest(150, 150));
}

TEST_F(TutoFocusComponentTest, TheSoftwarePaintingDarkensTheMaskAndOutlinesTheHoles)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.SetZones({Zone("", {100, 100, 100, 50})});
    EXPECT_EQ(PixelAt(overlay, 150, 125).getAlpha(), 0);
    // Black with alpha 0x64, that is 100 of 255, so the GUI beneath stays visible.
    EXPECT_EQ(PixelAt(overlay, 20, 20).getARGB(), 0x64000000u);
    const juce::Colour band = PixelAt(overlay, 150, 98);  // 2 pixels above the hole's top edge
    EXPECT_EQ(band.getRed(), 255);
    EXPECT_EQ(band.getGreen(), 255);
    EXPECT_EQ(band.getBlue(), 0);
}

TEST_F(TutoFocusComponentTest, GeometryChangesAreCoalescedIntoOneRebuildAndNoChangeRebuildsNothing)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.SetFocusedComponents({&Component("Knob")});
    // Taken after the setter, which has already rebuilt; delivering posted calls next must
    // therefore add nothing.
    const int before = overlay.GetRebuildCount();
    DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_EQ(overlay.GetRebuildCount(), before);
    // Both moves happen before delivery, so they share one rebuild, which sees only the final x of
    // 220.
    Component("Knob").setTopLeftPosition(210, 100);
    Component("Knob").setTopLeftPosition(220, 100);
    EXPECT_TRUE(overlay.IsDirty());
    EXPECT_EQ(overlay.GetRebuildCount(), before);
    DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_EQ(overlay.GetRebuildCount(), before + 1);
    EXPECT_EQ(overlay.GetHoles().front(), (FocusRect{220, 100, 40, 40}));
    PixelAt(overlay, 0, 0);  // painting draws the snapshot, it rebuilds nothing
    EXPECT_EQ(overlay.GetRebuildCount(), before + 1);
}

TEST_F(TutoFocusComponentTest, AHiddenOverlayRebuildsOnceItIsShown)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.setVisible(false);
    overlay.SetZones({Zone("A", {10, 10, 50, 50})});
    // The zones are stored while hidden, but no holes are computed until the overlay is shown.
    EXPECT_TRUE(overlay.GetHoles().empty());
    overlay.setSize(390, 300);
    overlay.setVisible(true);
    DeclarativeUI::Testing::DeliverPostedCalls();
    EXPECT_FALSE(overlay.IsDirty());
    EXPECT_EQ(overlay.GetHoles(), (std::vector<FocusRect>{{10, 10, 50, 50}}));
}

TEST_F(TutoFocusComponentTest, HoveringAZoneWithTooltipsShowsThemAndRebuildsOnlyOnAChange)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.SetTooltips({{"A", {AutoTooltip("A", "First")}}, {"B", {AutoTooltip("B", "Second")}}});
    overlay.SetZones(
        {Zone("A", {100, 100, 60, 60}), Zone("B", {200, 100, 60, 60}), Zone("C", {300, 100, 60, 60})});
    const int before = overlay.GetRebuildCount();
    overlay.hitTest(110, 110);
    EXPECT_TRUE(overlay.AreTooltipsShown());
    EXPECT_EQ(overlay.GetSelectedZoneId(), "A");
    overlay.hitTest(120, 130);
    // (120, 130) is still inside A, which spans 100 to 160 both ways, so the two hovers together
    // cost one rebuild.
    EXPECT_EQ(overlay.GetRebuildCount(), before + 1);
    overlay.hitTest(210, 110);
    EXPECT_EQ(overlay.GetSelectedZoneId(), "B");
    // Going straight from A to B swaps the tooltips in a single rebuild, not one to hide and one
    // to show.
    EXPECT_EQ(overlay.GetRebuildCount(), before + 2);
    overlay.hitTest(310, 110);  // a zone without tooltips
    EXPECT_FALSE(overlay.AreTooltipsShown());
    EXPECT_EQ(overlay.GetRebuildCount(), before + 3);
}

TEST_F(TutoFocusComponentTest, AnAutoPlacedTooltipWithNoRoomAboveGoesHalfALabelBelow)
{
    TutoFocusComponent& overlay = Overlay();
    overlay.SetTooltips({{"A", {AutoTooltip("A", "Tip")}}});
    overlay.SetZones({Zone("A", {100, 10, 60, 60})});
    // Tooltips are placed only while hovered, so this call has to come before the mask is read.
    // The zone's top at y = 10 leaves just 10 pixels above it.
    overlay.hitTest(110, 20);
    EXPECT_GT(MaskArea(*overlay.GetSnapshot()), 0);
    EXPECT_FALSE(overlay.hitTest(110, 20));
    // The tooltip box is cut out of the mask below the zone: 10 + 60 + 20.
    const auto snapshot = overlay.GetSnapshot();
    // The zone's own hole ends at y = 70, so a clear pixel at y = 92 can only come from the
    // tooltip box, which starts at 90.
    EXPECT_FALSE(std::any_of(snapshot->maskRects.begin(), snapshot->maskRects.end(),
                             [](const FocusRect& r) { return r.Contains(120, 92); }));
}

// The attributes end the overlay's open tag, so each case brings its own "/>".
struct LabelColourCase {
    std::string attributes;
    std::uint32_t expected;
};

class LabelColour : public TutoFocusComponentTest, public ::testing::WithParamInterface<LabelColourCase> {};

TEST_P(LabelColour, IsBlackOnABrightFocusColourAndWhiteOnADarkOne)
{
    EXPECT_EQ(Overlay(GetParam().attributes).GetLabelTextColour(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelColour,
                         ::testing::Values(LabelColourCase{"/>", 0xFF000000u},
                                           LabelColourCase{R"(focus-color="FF202080"/>)", 0xFFFFFFFFu}));

TEST_F(TutoFocusComponentTest, AnUnknownViewportFailsTheBuild)
{
    EXPECT_THAT(BuildError(std::string(kPage) + R"(viewport="Nowhere"/>)"),
                HasSubstr("Tuto_Focus: viewport comp Nowhere not found."));
}

TEST_F(TutoFocusComponentTest, ZonesWithoutParentFollowTheViewportsScroll)
{
    ASSERT_TRUE(BuildComponents(R"(
<zoomablecomponent title="View" x="0" y="0" w="400" h="200" attached_comp="Content">
  <smartcomponent title="Content" x="0" y="0" w="400" h="800"/>
</zoomablecomponent>
<tuto_focus_component title="Tuto_Focus" x="0" y="0" w="400" h="300" viewport="View"/>)"));
    auto& overlay = Built<TutoFocusComponent>("Tuto_Focus");
    overlay.SetZones({Zone("A", {100, 100, 50, 50})});
    // Zone holes are added last, hence back().
    EXPECT_EQ(overlay.GetHoles().back(), (FocusRect{100, 100, 50, 50}));
    Built<ZoomableComponent>("View").GetViewport().setViewPosition(0, 30);
    overlay.RebuildMask();
    // Scrolling down by 30 moves the hole up from 100 to 70; x and the size are unchanged.
    EXPECT_EQ(overlay.GetHoles().back(), (FocusRect{100, 70, 50, 50}));
}

TEST_F(TutoFocusComponentTest, AZoneInsideTheViewportIsClippedAtTheViewportsBottomEdge)
{
    ASSERT_TRUE(BuildComponents(R"(
<zoomablecomponent title="View" x="0" y="50" w="400" h="100" attached_comp="Content">
  <smartcomponent title="Content" x="0" y="0" w="400" h="800"/>
</zoomablecomponent>
<tuto_focus_component title="Tuto_Focus" x="0" y="0" w="400" h="300" viewport="View"/>)"));
    auto& overlay = Built<TutoFocusComponent>("Tuto_Focus");
    // The zone would reach y = 120 + 50 = 170, while "View" covers 50 to 150, which leaves a
    // height of 30. Its y stays 120: the view's own top of 50 is not added.
    TutoZone zone = Zone("A", {10, 120, 50, 50});
    zone.parentName = "View";
    overlay.SetZones({zone});
    EXPECT_EQ(overlay.GetZones().front().placed, (TutoRect{10, 120, 50, 30})) << "the viewport ends at 150";
    EXPECT_EQ(overlay.GetHoles().back(), (FocusRect{10, 120, 50, 30}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

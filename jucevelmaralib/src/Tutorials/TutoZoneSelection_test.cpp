/*
 * Drives the zone overlay through its mouse handlers and checks the zone list and the frame
 * prepared for drawing, without an OpenGL context. The overlay comes from GUI XML through the
 * builder, so its creation code is exercised too. Popup menus are replaced by a queue of answers,
 * which lets a right click run to its end inside the mouseDown call.
 */
#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <gtest/gtest.h>

#include <deque>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// Sums the areas piece by piece. This equals the dimmed area only if the pieces do not overlap, so
// comparing it with a plain difference also catches overlaps.
int MaskArea(const std::vector<ZoneRect>& rects)
{
    int sum = 0;
    for (const ZoneRect& r : rects)
        sum += r.w * r.h;
    return sum;
}

// A 400 x 300 overlay built from GUI XML; menus answer the queued choices (0 once empty).
class TutoZoneSelectionTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    TutoZoneSelectionTest()
    {
        // The presenter outlives the fixture unless it is reset, and the lambda captures `this`;
        // the destructor therefore removes it.
        SetMenuPresenter([this](juce::PopupMenu&, const juce::PopupMenu::Options&) {
            ++menusShown;
            if (choices.empty())
                return 0;
            const int chosen = choices.front();
            choices.pop_front();
            return chosen;
        });
    }
    ~TutoZoneSelectionTest() override { SetMenuPresenter(nullptr); }

    // `before`: components built before the overlay.
    TutoZoneSelection& BuildOverlay(const std::string& attributes = {}, const std::string& before = {})
    {
        // The factory must know the overlay's element before the XML is built.
        RegisterTutorialComponents(builder->GetFactory());
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
            "<components>" + before +
            "<tuto_zones_selection title=\"Zones\" x=\"0\" y=\"0\" w=\"400\" h=\"300\" " + attributes +
            "/></components>")))
            << builder->GetLastError();
        return Built<TutoZoneSelection>("Zones");
    }
    // One whole gesture. The drag and release events also carry the press point, from which
    // getOffsetFromDragStart computes the distance mouseDrag works with.
    static void Drag(TutoZoneSelection& overlay, float fromX, float fromY, float toX, float toY)
    {
        overlay.mouseDown(MouseAt(overlay, fromX, fromY));
        overlay.mouseDrag(MouseAt(overlay, toX, toY, fromX, fromY));
        overlay.mouseUp(MouseAt(overlay, toX, toY, fromX, fromY));
    }
    static TutoEditor::TutoZone ZoneAt(const ZoneRect& display, const std::string& id = {})
    {
        TutoEditor::TutoZone zone;
        zone.rect = display;
        zone.display = display;
        zone.id = id;
        return zone;
    }

    std::deque<int> choices;
    int menusShown = 0;
};

// The 21 pixels between x 10 and 31 are 10.5 units at scale 2 and come out as 11, which is 22
// pixels on screen. The display rectangle is thus the rounded unscaled one scaled up, not the raw
// drag.
TEST_F(TutoZoneSelectionTest, ADragOutsideTheZonesDrawsAZoneInUnscaledUnits)
{
    TutoZoneSelection& overlay = BuildOverlay();
    DeclarativeUI::Testing::FixedScale scale(2.0f);
    overlay.SetScaleProvider(&scale);
    Drag(overlay, 10, 10, 31, 20);
    ASSERT_EQ(overlay.GetZones().size(), 1u);
    EXPECT_EQ(overlay.GetZones()[0].rect, (ZoneRect{5, 5, 11, 5}));
    EXPECT_EQ(overlay.GetZones()[0].display, (ZoneRect{10, 10, 22, 10}));
    const auto frame = overlay.GetFrame();
    EXPECT_EQ(MaskArea(frame->mask), 400 * 300 - 22 * 10);
    EXPECT_EQ(frame->outlines, std::vector<ZoneRect>{(ZoneRect{10, 10, 22, 10})});
    // The scale object is local to the test, so the overlay must let go of it before it is
    // destroyed.
    overlay.SetScaleProvider(nullptr);
}

TEST_F(TutoZoneSelectionTest, AReleaseAtThePressPointDrawsNothing)
{
    TutoZoneSelection& overlay = BuildOverlay();
    Drag(overlay, 10, 10, 10, 10);
    EXPECT_TRUE(overlay.GetZones().empty());
    EXPECT_EQ(MaskArea(overlay.GetFrame()->mask), 400 * 300);
}

TEST_F(TutoZoneSelectionTest, APressOnAZoneMovesItAndAnEdgePressResizesIt)
{
    TutoZoneSelection& overlay = BuildOverlay();
    overlay.SetZones({ZoneAt({100, 100, 50, 40})});
    // (120, 120) lies well inside the zone, so the drag moves it by (10, 5) and leaves its size
    // alone.
    Drag(overlay, 120, 120, 130, 125);
    EXPECT_EQ(overlay.GetZones()[0].display, (ZoneRect{110, 105, 50, 40}));
    EXPECT_EQ(overlay.GetZones()[0].rect, (ZoneRect{100, 100, 50, 40})) << "only the display rectangle moves";
    // After the move the right edge is at 160. A press 2 pixels beyond still takes hold of it, and
    // 20 pixels of travel widen the zone from 50 to 70.
    Drag(overlay, 162, 120, 182, 120);
    EXPECT_EQ(overlay.GetZones()[0].display, (ZoneRect{110, 105, 70, 40}));
    EXPECT_EQ(overlay.GetDragMode(), ZoneDragMode::None);
    EXPECT_EQ(overlay.GetZones().size(), 1u);
}

TEST_F(TutoZoneSelectionTest, TheRightClickMenuSetsTheIdOrDeletesAndADismissalOffersTheNextZone)
{
    TutoZoneSelection& overlay = BuildOverlay();
    overlay.SetZones({ZoneAt({100, 100, 50, 40}, "7"), ZoneAt({110, 100, 50, 40})});
    const juce::ModifierKeys right = juce::ModifierKeys::rightButtonModifier;
    // Item 5 stands for id 3, as the id items start at 3.
    choices = {5};
    overlay.mouseDown(MouseAt(overlay, 120, 120, right));
    EXPECT_EQ(overlay.GetZones()[0].id, "3");
    // The point lies in both zones. The 0 dismisses the first zone's menu and the 1 deletes the
    // second zone; with the earlier click that makes three menus.
    choices = {0, 1};
    overlay.mouseDown(MouseAt(overlay, 120, 120, right));
    EXPECT_EQ(menusShown, 3);
    ASSERT_EQ(overlay.GetZones().size(), 1u) << "the second zone went";
    // Item 2 is "None", which empties the id.
    choices = {2};
    overlay.mouseDown(MouseAt(overlay, 120, 120, right));
    EXPECT_EQ(overlay.GetZones()[0].id, "");
}

TEST_F(TutoZoneSelectionTest, OverAScrolledViewZonesAreKeptInContentCoordinates)
{
    RegisterListsComponents(builder->GetFactory());
    // The view goes before the overlay in the XML because the overlay looks it up by name while it
    // is created.
    TutoZoneSelection& overlay = BuildOverlay(
        "viewport=\"View\"",
        "<zoomablecomponent title=\"View\" x=\"0\" y=\"0\" w=\"400\" h=\"300\" attached_comp=\"Content\">"
        "<smartcomponent title=\"Content\" x=\"0\" y=\"0\" w=\"400\" h=\"900\"/></zoomablecomponent>");
    ASSERT_NE(overlay.GetViewport(), nullptr);
    overlay.GetViewport()->GetViewport().setViewPosition(0, 100);
    EXPECT_EQ(overlay.GetScrollOffsetY(), 100);
    Drag(overlay, 10, 10, 20, 20);
    ASSERT_EQ(overlay.GetZones().size(), 1u);
    // A press at y 10 with a scroll of 100 is stored at content y 110; the outline below is back
    // at 10, where the mouse was.
    EXPECT_EQ(overlay.GetZones()[0].rect, (ZoneRect{10, 110, 10, 10}));
    EXPECT_EQ(overlay.GetFrame()->outlines, std::vector<ZoneRect>{(ZoneRect{10, 10, 10, 10})});
}

// The exception thrown during creation does not reach the test: Build returns false and the text
// is found in the builder's last error.
TEST_F(TutoZoneSelectionTest, AnUnknownViewportFailsTheBuild)
{
    RegisterTutorialComponents(builder->GetFactory());
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        "<components><tuto_zones_selection title=\"Zones\" viewport=\"Nowhere\"/></components>")));
    EXPECT_NE(builder->GetLastError().find("Zones: viewport comp Nowhere not found."), std::string::npos)
        << builder->GetLastError();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

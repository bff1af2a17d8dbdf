/*
 * Checks how a zoomable view scrolls, zooms, sizes itself and carries a header, and which errors
 * faulty descriptions give. BuildView turns a short XML description into a live widget and records
 * its IsScrolling signal in a list that the tests read. The tests then drive the widget by direct
 * calls, by slots or through its viewport, and compare positions in pixels. Delayed behaviour runs
 * on the inherited manual clock, so a test decides to the millisecond when a timer is due.
 */
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/lists/testing/ListsBuilderTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Testing::CallSlot;
using testing::ElementsAre;
using testing::HasSubstr;

// The position is passed twice, as the current and as the mouse-down point, with one click and no
// drag, so the event reads as a click that never moved.
juce::MouseEvent EventAt(juce::Component& component, juce::Point<float> position, juce::ModifierKeys mods)
{
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, mods, 1.0f, 0.0f,
                            0.0f, 0.0f, 0.0f, &component, &component, juce::Time::getCurrentTime(), position,
                            juce::Time::getCurrentTime(), 1, false);
}

class ZoomableTest : public Testing::ListsBuilderTest {
protected:
    // A 100 x 50 view over a 300 x 200 content, thin bars, zoom buttons, a top header.
    ZoomableComponent& BuildView(const std::string& attributes = {}, const std::string& extra = {})
    {
        // EXPECT rather than ASSERT, because ASSERT returns void and this function returns a
        // reference. BuildComponents resets the builder first, so take new references after each
        // call. The attributes land inside the opening tag, the extra elements after the zoom
        // buttons.
        EXPECT_TRUE(BuildComponents(
            R"(<zoomablecomponent title="Z" x="0" y="0" w="100" h="50" attached_comp="Content" )" +
            attributes + R"(>
                 <smartcomponent title="Content" x="0" y="0" w="300" h="200"/>
                 <smartcomponent title="h_zoom_in" x="0" y="0" w="10" h="10"/>
                 <smartcomponent title="h_zoom_out" x="10" y="0" w="10" h="10"/>)" +
            extra + "</zoomablecomponent>"));
        auto& view = Widget<ZoomableComponent>("Z");
        SignalsOf(view);
        return view;
    }
    // Separate from BuildView since ASSERT_TRUE needs a void function. The cast must name the
    // exact signal type, void(int), or any_cast throws. The connection is made after the build, so
    // emissions during loading are not recorded.
    void SignalsOf(ZoomableComponent& view)
    {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(view.GetSignal(entry, "IsScrolling"));
        boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([this](int on) {
            scrolling.push_back(on != 0);
        });
    }
    SmartComponent& Content() { return Component("Content"); }

    std::vector<bool> scrolling;
};

TEST_F(ZoomableTest, TheAttachedChildLivesInTheViewport)
{
    ZoomableComponent& view = BuildView();
    // JUCE's viewport keeps its viewed component in an inner holder, so the content's parent is
    // compared with that holder and not with the viewport itself.
    EXPECT_EQ(Content().getParentComponent(), view.GetViewport().getViewedComponent()->getParentComponent());
    EXPECT_EQ(view.GetViewport().getViewedComponent(), &Content());
    EXPECT_EQ(view.GetViewport().getBounds(), view.getLocalBounds());
    EXPECT_EQ(view.GetAttachedComponent(), &Content());
}

TEST_F(ZoomableTest, ScrollToProportionClampsToTheRightEndAndTheTop)
{
    // Starting at y 30 makes the arrival at 0 a real move: 1.5 is held to 1, the right end, and
    // -2.0 to 0, the top.
    ZoomableComponent& view = BuildView(R"(default-scroll-y="30")");
    ASSERT_EQ(view.GetViewport().getViewPositionY(), 30);
    CallSlot<void(double, double)>(view, "ScrollToProportion", 1.5, -2.0);
    const VelmaraViewport& viewport = view.GetViewport();
    // JUCE's proportional position spans the content minus the viewport's whole width.
    EXPECT_EQ(viewport.getViewPositionX(), 300 - viewport.getWidth());
    EXPECT_EQ(viewport.getViewPositionY(), 0);
}

TEST_F(ZoomableTest, IsScrollingIsTrueOnEveryScrollAndFalseOnce500MsAfterTheLast)
{
    ZoomableComponent& view = BuildView();
    scrolling.clear();
    view.GetViewport().setViewPosition(10, 0);
    // The second scroll comes 400 ms after the first and restarts the wait. At 899 ms in total
    // only 499 have passed since it, so no false has been sent; one more millisecond sends it, and
    // the further 2000 show that it is not repeated.
    clock.Advance(400);
    view.GetViewport().setViewPosition(20, 0);
    clock.Advance(499);
    EXPECT_THAT(scrolling, ElementsAre(true, true));
    EXPECT_TRUE(view.IsScrolling());
    clock.Advance(1);
    clock.Advance(2000);
    EXPECT_THAT(scrolling, ElementsAre(true, true, false));
    EXPECT_FALSE(view.IsScrolling());
}

TEST_F(ZoomableTest, ZoomButtonsScaleTheWidthButNeverBelowTheView)
{
    ZoomableComponent& view = BuildView();
    SmartComponent& zoomIn = Component("h_zoom_in");
    SmartComponent& zoomOut = Component("h_zoom_out");
    view.ComponentClicked(&zoomIn, EventAt(zoomIn, {0, 0}, juce::ModifierKeys::leftButtonModifier));
    // One click widens the content by a tenth, 300 to 330, and leaves the height alone. The thirty
    // clicks out that follow are enough to reach the floor, the view's own width of 100.
    EXPECT_EQ(Content().getWidth(), 330);
    EXPECT_EQ(Content().getHeight(), 200);
    for (int click = 0; click < 30; ++click)
        view.ComponentClicked(&zoomOut, EventAt(zoomOut, {0, 0}, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ(Content().getWidth(), view.getWidth());
}

TEST_F(ZoomableTest, CtrlDoubleClickResetsTheZoomToTheView)
{
    ZoomableComponent& view = BuildView();
    // Both position and size are moved away from the view's, so the reset has to restore the two
    // of them.
    Content().setBounds(-40, -10, 900, 700);
    view.mouseDoubleClick(EventAt(view, {5, 5}, juce::ModifierKeys::ctrlModifier));
    EXPECT_EQ(Content().getBounds(), view.getLocalBounds());
}

TEST_F(ZoomableTest, ScrollByStaysInsideTheContent)
{
    ZoomableComponent& view = BuildView();
    view.ScrollBy(0, -500);
    // The first argument picks the axis, 0 for vertical and 1 for horizontal. The lowest y puts
    // the content's bottom on the view's bottom, 50 - 200 = -150, so -500 stops there and 1000
    // stops at 0.
    EXPECT_EQ(Content().getY(), 50 - 200);
    view.ScrollBy(0, 1000);
    EXPECT_EQ(Content().getY(), 0);
    view.ScrollBy(1, -30);
    EXPECT_EQ(Content().getX(), -30);
}

TEST_F(ZoomableTest, AdaptingToTheHeightWithoutACapGivesZero)
{
    ZoomableComponent& view = BuildView(R"(adapt-to-children-height="true")");
    view.LayoutOwnedChildren();
    // The content is 200 high in both views. With no max-height the result is 0, and with a cap of
    // 120 it is 120.
    EXPECT_EQ(view.getHeight(), 0);
    ZoomableComponent& capped = BuildView(R"(adapt-to-children-height="true" max-height="120")");
    capped.LayoutOwnedChildren();
    EXPECT_EQ(capped.getHeight(), 120);
}

// The button of a drag held down for the test's time.
class HeldButton {
public:
    // currentModifiers is global to JUCE, so the destructor clears it even when a test leaves
    // early on a failed assertion.
    HeldButton() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys::leftButtonModifier; }
    ~HeldButton() { Release(); }
    // A copy would release the button when it died, while the first object still stood for a held
    // one.
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;
    static void Release() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
};

TEST_F(ZoomableTest, AChildDraggedNearAnEdgeScrollsUntilTheNextCall)
{
    ZoomableComponent& view = BuildView(R"(default-scroll-y="100")");
    const HeldButton drag;
    CallSlot<void(int)>(view, "ChildDraggedY", 3);
    // A y of 3 is in the top zone of the 50 pixel view, hence the negative step. The first step
    // comes after 500 ms, 100 to 90, and the next 40 ms bring two more, 20 ms apart, to 70.
    EXPECT_EQ(view.GetEdgeStep(), -10);
    clock.Advance(500);
    EXPECT_EQ(view.GetViewport().getViewPositionY(), 90);
    clock.Advance(40);
    EXPECT_EQ(view.GetViewport().getViewPositionY(), 70);
    // This call ends the running scroll, so the position is still 70 a second later.
    CallSlot<void(int)>(view, "ChildDraggedY", 25);
    clock.Advance(1000);
    EXPECT_EQ(view.GetViewport().getViewPositionY(), 70);
    CallSlot<void(int)>(view, "ChildDraggedY", 25);
    EXPECT_EQ(view.GetEdgeStep(), 0) << "a y between the zones starts nothing";
}

TEST_F(ZoomableTest, TheReleaseOfTheDragEndsTheEdgeScroll)
{
    ZoomableComponent& view = BuildView(R"(default-scroll-y="100")");
    const HeldButton drag;
    CallSlot<void(int)>(view, "ChildDraggedY", 45);
    clock.Advance(520);
    // Steps at 500 and 520 ms give 110 and 120, short of the content's end, so the later
    // standstill comes from the release and not from a limit.
    EXPECT_EQ(view.GetViewport().getViewPositionY(), 120);
    // Only the global modifier state changes here and the view gets no call, so it has to notice
    // the release by itself.
    HeldButton::Release();
    clock.Advance(1000);
    EXPECT_EQ(view.GetViewport().getViewPositionY(), 120);
    EXPECT_EQ(view.GetEdgeStep(), 0);
}

TEST_F(ZoomableTest, ATopHeaderFollowsTheContentSidewaysOnly)
{
    BuildView({}, R"(<zoomableheader title="H" x="0" y="5" w="300" h="10" fixed-edge="top"/>)");
    ZoomableComponent& view = Widget<ZoomableComponent>("Z");
    SmartComponent& header = Component("H");
    ASSERT_EQ(header.getParentComponent(), &view.GetViewport());
    view.GetViewport().setViewPosition(40, 60);
    // Scrolling by 40 shifts the header to x -40, in line with the content, while the vertical 60
    // leaves its y at 5.
    EXPECT_EQ(header.getPosition(), juce::Point<int>(-40, 5));
    EXPECT_EQ(header.getWidth(), 300);
}

TEST_F(ZoomableTest, ErrorsOfTheDescription)
{
    // The first two rows also lack the child C but expect another message, which fixes the order:
    // the deprecated attribute and the double adaptation are reported before the missing attached
    // component.
    const struct {
        std::string components;
        std::string error;
    } cases[] = {
        {R"(<zoomablecomponent title="Z" x="0" y="0" w="10" h="10" attached_comp="C" controller_comp="X"/>)",
         "Zoomable Z uses deprecated attribute controller_comp"},
        {R"(<zoomablecomponent title="Z" x="0" y="0" w="10" h="10" attached_comp="C" adapt-to-children-height="1"
             adapt-to-children-width="1"/>)",
         "Z : A zoomable comp can't adapt to children both width and height."},
        {R"(<zoomablecomponent title="Z" x="0" y="0" w="10" h="10" attached_comp="C"/>)",
         "ZoomableComponent Z : undefined attached_comp C"},
        {R"(<zoomablecomponent title="Z" x="0" y="0" w="10" h="10" attached_comp="C"><smartcomponent title="C" x="0" y="0" w="5" h="5"/>
             <zoomableheader title="H" x="0" y="0" w="10" h="10"/></zoomablecomponent>)",
         "H : A zoomable header must have fixed-edge attribute."},
        {R"(<zoomablecomponent title="Z" x="0" y="0" w="10" h="10" attached_comp="C"><smartcomponent title="C" x="0" y="0" w="5" h="5"/>
             <zoomableheader title="H" x="0" y="0" w="10" h="10" fixed-edge="middle"/></zoomablecomponent>)",
         R"(H : zoomable header fixed-edge attribute should be one of "top", "bottom", "left", "right".)"},
        {R"(<smartcomponent title="P" x="0" y="0" w="10" h="10"><zoomableheader title="H" x="0" y="0" w="5" h="5" fixed-edge="top"/></smartcomponent>)",
         "Parent of ZoomableHeader should be a ZoomableComponent"},
    };
    for (const auto& c : cases) {
        const auto built = BuildComponents(c.components);
        EXPECT_FALSE(built) << c.error;
        // The error must be read before the next round, whose BuildComponents replaces the builder
        // that holds it.
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

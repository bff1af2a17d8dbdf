/*
 * Runs the edge scroll and the auto zoom against a fake editor, a real ruler and a clock that the
 * tests advance by hand. The fake turns synthetic mouse events on its point into recorded drags
 * and passes them to its listeners, which is how the scroll action hears of them. Ruler positions
 * are then compared after the drag and after chosen numbers of timer periods. The same fake
 * reports a last point position, which the auto zoom tests collect through a signal.
 */
#include "jucevelmaralib/src/actions/EnvelopePanels/MouseBoundsScroll.h"
#include "jucevelmaralib/src/actions/EnvelopePanels/MultiEnvAutoZoom.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMouseBoundsScrollComp.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An editor as wide as the ruler's content with one 10-pixel point (index 1); it records each
// drag as the envelope editors do and reports a last point position.
class FakeEditor : public SmartComponent, public IMouseBoundsScrollComp, public DraggablePoint::Owner {
public:
    // The point has index 1, so that index 0 or -1 finds no point. The last position matters to
    // the auto zoom tests alone.
    explicit FakeEditor(float lastPosition = 0.0f, const std::string& name = "E")
        : SmartComponent(name), mPoint(*this, 1, 10, "point"), mLastPosition(lastPosition)
    {
        setBounds(0, 0, 400, 40);
        addAndMakeVisible(mPoint);
    }
    juce::Component* GetAutoScrollPosition(int index) override { return index == 1 ? &mPoint : nullptr; }
    void OnPointDragged(DraggablePoint&, int index, int x, int, const juce::MouseEvent& e) override
    {
        // Recorded before the listeners are told, because MouseBoundsScroll reads the last x,
        // index and event back from the editor inside MouseDragged.
        RecordDrag(x, index, e);
        ForEachListener([&](ISmartComponentListener& listener) { listener.MouseDragged(this, e); });
    }
    float GetPointExtraValue() override { return mLastPosition; }

    // Presses the point centred at x and drags it by dx, then 2 pixels further: the drag's second
    // event keeps the scroll going.
    void DragPoint(int x, int dx)
    {
        // The point is 10 wide, so x - 5 centres it on x and the press at (5, 5) hits its middle.
        // DragPoint(90, 7) gives x = 97, then 99.
        mPoint.setBounds(x - 5, 15, 10, 10);
        mPoint.mouseDown(EventAt({5.0f, 5.0f}, {5.0f, 5.0f}));
        for (int to : {dx, dx + (dx > 0 ? 2 : -2)})
            mPoint.mouseDrag(EventAt({5.0f + static_cast<float>(to), 5.0f}, {5.0f, 5.0f}));
    }
    // Tells the listeners directly, without a mouseUp on the point; the scroll action does not
    // look at the event's position.
    void Release()
    {
        ForEachListener([&](ISmartComponentListener& l) {
            l.MouseUp(this, EventAt({5.0f, 5.0f}, {5.0f, 5.0f}));
        });
    }

private:
    // Both positions are relative to mPoint, the event's component. The fake does not move its
    // point during a drag, so the offsets of successive events count from the same place.
    juce::MouseEvent EventAt(juce::Point<float> position, juce::Point<float> down)
    {
        const juce::Time now = juce::Time::getCurrentTime();
        return {juce::Desktop::getInstance().getMainMouseSource(),
                position,
                {},
                0.0f,
                0.0f,
                0.0f,
                0.0f,
                0.0f,
                &mPoint,
                &mPoint,
                now,
                down,
                now,
                1,
                true};
    }

    DraggablePoint mPoint;
    float mLastPosition;
};

// A ruler zoomed 4 times in a 100-pixel window: content 400 pixels wide, at x = 0.
class MouseBoundsScrollTest : public UIActionsTest {
protected:
    // This class's members, the clock among them, are destroyed before the base's, so the
    // components have to go here, while the clock still exists.
    ~MouseBoundsScrollTest() override { DestroyComponents(); }

    // With the editor "E" (last point at 0.5) of an element "fake-editor".
    bool BuildRuler(const std::string& actions = "")
    {
        RegisterSampleWidgetsComponents(builder->GetFactory());
        // The element's title becomes the component's name, by which actions look it up. The
        // position 0.5 differs from the default 0, so a wrong editor would show in the result.
        builder->GetFactory().Register("fake-editor", [](const ComponentCreation& creation) {
            return std::make_unique<FakeEditor>(0.5f, creation.title);
        });
        return BuildWith(R"(<smartcomponent title="Win" x="0" y="0" w="100" h="40">
              <timeruler title="R" x="0" y="0" w="100" h="40" max_time="10" ruler_height="20"/></smartcomponent>
              <smartcomponent title="S" x="0" y="50" w="10" h="10"/>
              <fake-editor title="E" x="0" y="60" w="400" h="40"/>)",
                         actions);
    }
    TimeRuler& Ruler() { return Built<TimeRuler>("R"); }
    // A visible part of 0.25 in a 100-pixel window makes the content 400 pixels wide; an offset of
    // 0.25 then puts the ruler at x = -100.
    void Zoom(double offset) { CallSlot<void(double, double)>("R", "NewZoom", 0.25, offset); }

    ManualWidgetClock clock;
};

// One drag and the ruler positions it must lead to; pointX and dx are the arguments of DragPoint.
struct EdgeCase {
    const char* what;
    double offset;  // of the content, as a fraction
    int pointX;     // in the content's pixels
    int dx;
    std::vector<int> rulerXs;  // after the drag, then after each of three ticks
};

TEST_F(MouseBoundsScrollTest, ADragNearAnEdgeScrollsTheRulerUntilTheContentEnds)
{
    const EdgeCase cases[] = {
        {"right edge: left by 2 pixels a tick", 0.0, 90, 7, {-4, -6, -8, -10}},
        {"left edge: right by 2 pixels a tick", 0.25, 106, -3, {-96, -94, -92, -90}},
        {"left edge, stopping at 0", 0.0125, 10, -3, {0, 0, 0, 0}},
        {"right edge, stopping at the content's end", 0.74, 388, 5, {-300, -300, -300, -300}},
        {"the middle: never moves", 0.0, 50, 10, {0, 0, 0, 0}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ASSERT_TRUE(BuildRuler()) << builder->GetLastError();
        Zoom(c.offset);
        FakeEditor editor;
        MouseBoundsScroll scroll("B", &Ruler(), &editor);
        editor.DragPoint(c.pointX, c.dx);
        std::vector<int> xs = {Ruler().getX()};
        for (int tick = 0; tick < 3; ++tick) {
            clock.Advance(MouseBoundsScroll::kPeriodMs);
            xs.push_back(Ruler().getX());
        }
        EXPECT_EQ(xs, c.rulerXs);
        // True for the middle case as well: the timer runs for the whole drag, whether or not the
        // ruler moves.
        EXPECT_TRUE(scroll.IsScrolling());
    }
}

TEST_F(MouseBoundsScrollTest, TheElementScrollsTheNamedRulerForTheNamedEditor)
{
    ASSERT_TRUE(BuildRuler(R"(<mouseboundsscroll title="B" dragged-comp="E" time-ruler="R"/>)"))
        << builder->GetLastError();
    Zoom(0.0);
    // Same drag as the first edge case: -4 after the two events and -6 after one tick, this time
    // with both components found by name.
    Built<FakeEditor>("E").DragPoint(90, 7);
    clock.Advance(MouseBoundsScroll::kPeriodMs);
    EXPECT_EQ(Ruler().getX(), -6);
}

TEST_F(MouseBoundsScrollTest, ThePointFollowsThePointerWhileTheViewScrolls)
{
    ASSERT_TRUE(BuildRuler()) << builder->GetLastError();
    Zoom(0.0);
    FakeEditor editor;
    MouseBoundsScroll scroll("B", &Ruler(), &editor);
    editor.DragPoint(90, 7);  // the point at 99, the ruler at -4
    clock.Advance(2 * MouseBoundsScroll::kPeriodMs);
    // No mouse event was sent since the drag, so the way from 99 to 103 comes from the repeated
    // drags of the two ticks.
    EXPECT_EQ(editor.GetLastDraggedX(), 103) << "two steps of 2 pixels under a still pointer";
    EXPECT_EQ(Ruler().getX(), -8);
}

TEST_F(MouseBoundsScrollTest, ReleasingOrDeletingTheEditorStopsTheScroll)
{
    ASSERT_TRUE(BuildRuler()) << builder->GetLastError();
    Zoom(0.0);
    auto editor = std::make_unique<FakeEditor>();
    MouseBoundsScroll scroll("B", &Ruler(), editor.get());
    editor->DragPoint(90, 7);
    editor->Release();
    clock.Advance(MouseBoundsScroll::kPeriodMs);
    // Still where the drag left it: the tick after the release does not reach the ruler.
    EXPECT_EQ(Ruler().getX(), -4);
    EXPECT_FALSE(scroll.IsScrolling());
    // The window now shows 4 to 104. The events at 101 and 103 put the point's side at 106 and
    // 108, 2 past the edge both times, so the ruler goes from -4 to -8. A step kept from the last
    // drag would move the point further.
    editor->DragPoint(94, 7);
    ASSERT_EQ(Ruler().getX(), -8) << "the new drag starts without the last one's step";
    // The timer was running, so the deletion itself has to stop it and clear the editor's pointers
    // before the clock moves on.
    editor.reset();
    clock.Advance(3 * MouseBoundsScroll::kPeriodMs);
    EXPECT_EQ(Ruler().getX(), -8);
    // Called directly, as no editor is left to send it; a late drag must not start the timer
    // again. The event needs a component, so it borrows the ruler.
    scroll.MouseDragged(
        nullptr, juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                  0.0f, 0.0f, &Ruler(), &Ruler(), {}, {}, {}, 1, false));
    EXPECT_FALSE(scroll.IsScrolling());
}

TEST_F(MouseBoundsScrollTest, BadDeclarationsFailTheBuild)
{
    // The editor is checked before the ruler, so the ruler's cases need a valid dragged-comp to
    // get that far. S exists but is a plain component, which tests the type and not the lookup.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(time-ruler="R")", "Attribute (dragged-comp) required not defined"},
        {R"(dragged-comp="Z" time-ruler="R")", "Dragged Comp Z not found for MouseBoundsScroll B"},
        {R"(dragged-comp="S" time-ruler="R")", "Dragged Comp S is not a IMouseDragAutoComp "},
        {R"(dragged-comp="E")", "Attribute (time-ruler) required not defined"},
        {R"(dragged-comp="E" time-ruler="Z")", "TimeRuler Z not found for MouseBoundsScroll B"},
        {R"(dragged-comp="E" time-ruler="S")", "TimerRuler S is not a TimeRuler "},
    };
    for (const auto& [attributes, message] : cases) {
        SCOPED_TRACE(message);
        Restart();
        EXPECT_FALSE(BuildRuler(R"(<mouseboundsscroll title="B" )" + attributes + "/>"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
    Restart();
    ASSERT_TRUE(BuildRuler()) << builder->GetLastError();
    FakeEditor editor;
    // Create turns such arguments away before it constructs anything, so the constructor's own
    // checks are tested by calling it directly.
    EXPECT_THROW(MouseBoundsScroll("B", nullptr, &editor), CException);
    EXPECT_THROW(MouseBoundsScroll("B", &Ruler(), &Component("S")), CException);
}

TEST_F(MouseBoundsScrollTest, AutoZoomSendsTheLastPointOfTheLongestEnvelope)
{
    // No editor gives 0, and so do positions that are all negative, because the maximum starts
    // from 0.
    const std::vector<std::pair<std::vector<float>, std::string>> cases = {
        {{}, "0"}, {{0.25f, 0.75f}, "0.75"}, {{-0.5f, -0.25f}, "0"}};
    for (const auto& [positions, expected] : cases) {
        MultiEnvAutoZoom zoom("Z");
        std::vector<std::unique_ptr<FakeEditor>> editors;
        // The action takes a reference; the editors sit behind unique_ptr, so their addresses stay
        // the same when the vector grows.
        for (float position : positions)
            zoom.AddEditor(*editors.emplace_back(std::make_unique<FakeEditor>(position)));
        std::vector<std::string> sent;
        RecordSignal<double>(zoom, "SendLastPtPosition", sent);
        SignalSlotEntry slot;
        ASSERT_TRUE(zoom.GetSlot(slot, "LastPtPositionAsked"));
        // any_cast needs the exact stored type, so this also checks that the slot takes no
        // arguments and returns nothing.
        boost::any_cast<std::function<void()>>(slot.value)();
        EXPECT_THAT(sent, ElementsAre(expected));
    }
}

TEST_F(MouseBoundsScrollTest, TheAutoZoomElementAsksTheNamedEditors)
{
    ASSERT_TRUE(
        BuildRuler(R"(<probe title="P"/><multienvautozoom title="Z"><comp name="E"/></multienvautozoom>
        <connect src="Z" signal="SendLastPtPosition" dest="P" slot="InDouble"/>)"))
        << builder->GetLastError();
    CallSlot<void()>("Z", "LastPtPositionAsked");
    // 0.5 is the position BuildRuler gives E; a single value shows that one request sends one
    // answer.
    EXPECT_THAT(Probe("P").doubles, ElementsAre(0.5));
}

TEST_F(MouseBoundsScrollTest, AutoZoomNeedsEditorsThatOwnPoints)
{
    // Listed in the order Create checks them: element, name attribute, lookup, type. The first
    // case names an existing component, so the element alone is at fault.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<editor name="S"/>)", "[MultiEnvAutoZoom] Unknown node editor, or missing name attribute"},
        {R"(<comp/>)", "[MultiEnvAutoZoom] Unknown node comp, or missing name attribute"},
        {R"(<comp name="Z"/>)", "The component Z has not been found."},
        {R"(<comp name="S"/>)", "[MultiEnvAutoZoom] Node comp is not a DraggablePoint::Owner"},
    };
    for (const auto& [children, message] : cases) {
        SCOPED_TRACE(message);
        Restart();
        EXPECT_FALSE(BuildRuler(R"(<multienvautozoom title="Z">)" + children + "</multienvautozoom>"));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

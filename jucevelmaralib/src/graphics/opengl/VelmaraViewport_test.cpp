/*
 * Checks how two nested viewports share one wheel movement and how listeners follow the visible
 * area. The wheel tests hand an event straight to the inner viewport. What it cannot use climbs to
 * the outer one and from there to a host that records what neither took. The fixture holds all the
 * components, so view positions last from one step of a test to the next.
 */
#include "jucevelmaralib/src/graphics/opengl/VelmaraViewport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// Notes the wheel movement that reaches it.
class WheelRecorder : public juce::Component {
public:
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel) override
    {
        received.push_back({wheel.deltaX, wheel.deltaY});
    }
    std::vector<juce::Point<float>> received;
};

// A 100 x 100 vertical viewport over a 100 x 400 page whose top holds a 100 x 50 horizontal
// viewport over a 400 x 50 strip; the outer viewport sits in a host that records what it passes
// on.
class NestedViewports : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    NestedViewports()
    {
        host.setBounds(0, 0, 100, 100);
        host.addAndMakeVisible(outer);
        outer.setBounds(0, 0, 100, 100);
        outer.SetScrollBarsShown(true, false);
        page.setSize(100, 400);
        page.addAndMakeVisible(inner);
        inner.setBounds(0, 0, 100, 50);
        inner.SetScrollBarsShown(false, true);
        strip.setSize(400, 50);
        // The false keeps ownership here: strip and page are members of the fixture, so a viewport
        // that deleted its content would free them twice.
        inner.setViewedComponent(&strip, false);
        outer.setViewedComponent(&page, false);
    }

    // Calls the inner viewport directly, so no window has to be on screen. The event's position,
    // 10 x 10, lies inside that viewport, and any further travel comes from the viewports passing
    // the movement to their parents.
    void Wheel(juce::ModifierKeys mods, float deltaX, float deltaY)
    {
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {10.0f, 10.0f}, mods,
                                     0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &inner, &inner, juce::Time(),
                                     {10.0f, 10.0f}, juce::Time(), 0, false);
        juce::MouseWheelDetails wheel{};
        wheel.deltaX = deltaX;
        wheel.deltaY = deltaY;
        inner.mouseWheelMove(event, wheel);
    }

    // Declared from the outside in, so destruction runs from the inside out: the strip goes before
    // the viewport that shows it, and the page before the outer one.
    WheelRecorder host;
    VelmaraViewport outer;
    juce::Component page;
    VelmaraViewport inner;
    juce::Component strip;
};

// Both contents are 300 pixels longer than their viewport along its axis, so the expected 112
// comes from the wheel and not from the end of the range. The tiny movement works out at 0.001 x
// 14 x 16 = 0.224 pixels, which would round to nothing, yet one pixel is expected.
TEST_F(NestedViewports, EachAxisScrollsTheViewportThatCanScrollIt)
{
    // A delta of -0.5 is 0.5 x 14 x the single step of 16 = 112 pixels.
    struct Case {
        const char* what;
        juce::ModifierKeys mods;
        float deltaX;
        float deltaY;
        int innerX;
        int outerY;
        bool passedOn;
    };
    const juce::ModifierKeys none;
    const Case cases[] = {
        {"vertical wheel: the outer view scrolls", none, 0.0f, -0.5f, 0, 112, false},
        {"vertical wheel with Shift: the inner view scrolls", juce::ModifierKeys::shiftModifier, 0.0f, -0.5f,
         112, 0, false},
        {"horizontal wheel: the inner view scrolls", none, -0.5f, 0.0f, 112, 0, false},
        {"both axes: each view takes its own", none, -0.5f, -0.5f, 112, 112, false},
        {"Ctrl: everything goes to the parent", juce::ModifierKeys::ctrlModifier, 0.0f, -0.5f, 0, 0, true},
        {"a tiny movement still scrolls one pixel", none, 0.0f, -0.001f, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same viewports serve the whole table. Without the reset, the second case would start
        // with the outer view still at 112.
        inner.setViewPosition(0, 0);
        outer.setViewPosition(0, 0);
        host.received.clear();
        Wheel(c.mods, c.deltaX, c.deltaY);
        EXPECT_EQ(inner.getViewPositionX(), c.innerX);
        EXPECT_EQ(outer.getViewPositionY(), c.outerY);
        // An ASSERT, because front() below must not be called on an empty vector. A failure here
        // leaves the whole test, so the cases after it do not run.
        ASSERT_EQ(host.received.size(), c.passedOn ? 1u : 0u);
        if (c.passedOn) {
            // The deltas must arrive exactly as sent, which shows that neither viewport used a
            // part of them on the way.
            EXPECT_EQ(host.received.front(), juce::Point<float>(c.deltaX, c.deltaY));
        }
    }
}

TEST_F(NestedViewports, UseWheelMoveZeroesOnlyTheDeltasItUsed)
{
    // UseWheelMove is called without mouseWheelMove around it, so the deltas it leaves can be read
    // here instead of travelling to the parent.
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &inner, &inner, juce::Time(), {}, juce::Time(), 0, false);
    juce::MouseWheelDetails wheel{};
    wheel.deltaX = -0.5f;
    wheel.deltaY = -0.25f;
    EXPECT_TRUE(inner.UseWheelMove(event, wheel));
    EXPECT_EQ(wheel.deltaX, 0.0f);
    EXPECT_EQ(wheel.deltaY, -0.25f);

    // A vertical movement is of no use to the horizontal view: it stays for the parent.
    wheel.deltaY = -0.5f;
    // deltaX is still 0 from the first call, so the movement holds nothing for this view and the
    // result is false.
    EXPECT_FALSE(inner.UseWheelMove(event, wheel));
    EXPECT_EQ(wheel.deltaY, -0.5f);
    // The 112 pixels are those of the first call (0.5 x 14 x 16); the second added none.
    EXPECT_EQ(inner.getViewPositionX(), 112);
}

class AreaJournal : public VelmaraViewport::IListener {
public:
    void VisibleAreaChanged(const juce::Rectangle<int>& area) override { areas.push_back(area); }
    std::vector<juce::Rectangle<int>> areas;
};

TEST_F(NestedViewports, ListenersHearEveryChangeOfTheVisibleArea)
{
    AreaJournal first;
    AreaJournal second;
    outer.AddListener(&first);
    outer.AddListener(&second);
    outer.setViewPosition(0, 40);
    // Taken between the two moves, this is the last area both listeners can have heard of. The
    // second one is removed before the move to 80, so its journal must still end at 40 while the
    // first one's goes on.
    const juce::Rectangle<int> seenByBoth = outer.getViewArea();
    outer.RemoveListener(&second);
    outer.setViewPosition(0, 80);
    // back() needs an entry, so an empty journal ends the test here.
    ASSERT_FALSE(first.areas.empty());
    ASSERT_FALSE(second.areas.empty());
    EXPECT_EQ(seenByBoth.getY(), 40);
    EXPECT_EQ(first.areas.back(), outer.getViewArea());
    EXPECT_EQ(second.areas.back(), seenByBoth);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

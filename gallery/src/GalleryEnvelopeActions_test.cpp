// The envelope tools page through the window: Fit zooms the ruler to the longer envelope, a point
// dragged against the window's edge scrolls the zoomed view on the widget clock while it follows
// the pointer, the tabs move the editor and the bar to another envelope's parameters, and the
// mask hands a left drag to one bar and a right drag to the other, under the X server's pointer
// from the press on.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::FloatNear;

class GalleryEnvelopeActionsTest : public GalleryPageTest {
protected:
    GalleryEnvelopeActionsTest() : GalleryPageTest("Envelope tools") {}
    JuceVelmaraLib::ADSREnvelope& Envelope(const std::string& name)
    {
        return dynamic_cast<JuceVelmaraLib::ADSREnvelope&>(PageComponent(name));
    }
    JuceVelmaraLib::TimeRuler& Ruler()
    {
        return dynamic_cast<JuceVelmaraLib::TimeRuler&>(PageComponent("Zoom Ruler"));
    }
    JuceVelmaraLib::BasicMultiPointEnvelopEditor& Editor()
    {
        return dynamic_cast<JuceVelmaraLib::BasicMultiPointEnvelopEditor&>(PageComponent("Sel Editor"));
    }
    juce::Point<int> EditorPoint(int index)
    {
        return {Editor().PointXToPixel(index), Editor().PointYToPixel(index)};
    }
};

TEST_F(GalleryEnvelopeActionsTest, FitZoomsTheRulerToTheLongerEnvelope)
{
    const float a = Envelope("Zoom Env A").GetPointExtraValue();
    const float b = Envelope("Zoom Env B").GetPointExtraValue();
    ASSERT_GT(b, a) << "envelope B's release ends further right";
    Click(PageComponent("Zoom Fit"));
    EXPECT_THAT(Ruler().GetView().zoom, FloatNear(std::max(1.0f, 1.0f / (b * 1.05f)), 1e-3f));
    const int window = PageComponent("Zoom Window").getWidth();
    EXPECT_NEAR(static_cast<float>(Envelope("Zoom Env B").getWidth()) * b, static_cast<float>(window) / 1.05f,
                2.0f)
        << "the longer envelope ends near the window's right edge";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopeActionsTest, APointHeldAgainstTheWindowsEdgeScrollsTheViewAndFollowsThePointer)
{
    Click(PageComponent("Zoom Fit"));
    juce::Component& window = PageComponent("Zoom Window");
    JuceVelmaraLib::DraggablePoint& end = Envelope("Zoom Env A").GetPoint(4);
    // The point sits on the envelope's bottom edge: it is taken above its centre.
    const juce::Point<int> centre = end.getLocalBounds().getCentre() - juce::Point<int>(0, 4);
    const auto nearEdge = [&](int margin) {
        return end.getLocalPoint(
            &window, juce::Point<int>(window.getWidth() - margin, window.getLocalPoint(&end, centre).y));
    };
    Mouse(end, centre, false);
    Mouse(end, centre, true);
    // Up to the edge, then a little further: the pointer then stays where it is.
    Mouse(end, nearEdge(8), true);
    Mouse(end, nearEdge(3), true);
    std::vector<int> rulerXs = {Ruler().getX()};
    std::vector<float> releases = {Value("Zoom A Release")};
    for (int tick = 0; tick < 3; ++tick) {
        mClock.Advance(33);
        rulerXs.push_back(Ruler().getX());
        releases.push_back(Value("Zoom A Release"));
    }
    for (std::size_t tick = 1; tick < rulerXs.size(); ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_LT(rulerXs[tick], rulerXs[tick - 1]) << "the view scrolls left";
        EXPECT_GT(releases[tick], releases[tick - 1]) << "the point follows the pointer";
    }
    Mouse(end, nearEdge(3), false);
    const int released = Ruler().getX();
    mClock.Advance(99);
    EXPECT_EQ(Ruler().getX(), released) << "the release stops the scroll";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopeActionsTest, TheTabsMoveTheEditorAndTheBarToAnotherEnvelope)
{
    EXPECT_FLOAT_EQ(Editor().GetPointY(1), Value("Sel Env1 Y2"));
    const juce::Point<int> peak = EditorPoint(1);
    Drag(Editor(), peak, peak + juce::Point<int>(0, 20), juce::ModifierKeys::leftButtonModifier, 4);
    const float edited = Value("Sel Env1 Y2");
    ASSERT_LT(edited, 0.9f) << "the drag moved envelope 1's peak";
    EXPECT_FLOAT_EQ(Value("Sel Edited Y"), edited);

    struct Tab {
        const char* tab;
        const char* peak;
        float level;  // as the page declares it
    };
    for (const Tab tab : {Tab{"Sel Tab 2", "Sel Env2 Y2", 0.6f}, Tab{"Sel Tab 3", "Sel Env3 Y2", 0.2f}}) {
        SCOPED_TRACE(tab.tab);
        Click(PageComponent(tab.tab));
        EXPECT_FLOAT_EQ(Value(tab.peak), tab.level) << "the switch changes no envelope";
        EXPECT_FLOAT_EQ(Editor().GetPointY(1), tab.level) << "the editor shows the envelope";
        auto& bar =
            dynamic_cast<JuceVelmaraLib::DeclarativeUI::IViewControlled&>(PageComponent("Sel Peak Bar"));
        EXPECT_EQ(bar.GetParamName(bar.GetParamIdFromIdx(0)), tab.peak) << "the bar follows it";
        EXPECT_FLOAT_EQ(Value("Sel Edited Y"), edited) << "the switch is no edit of the point";
    }
    const float before = Value("Sel Env3 Y2");
    Drag(Editor(), EditorPoint(1), EditorPoint(1) - juce::Point<int>(0, 20),
         juce::ModifierKeys::leftButtonModifier, 4);
    EXPECT_GT(Value("Sel Env3 Y2"), before);
    EXPECT_FLOAT_EQ(Value("Sel Env1 Y2"), edited) << "envelope 1 stays as it was";
    EXPECT_FLOAT_EQ(Value("Sel Edited Y"), Value("Sel Env3 Y2"));
    SaveWhenAsked("Envelope tools");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryEnvelopeMaskPointerTest : public GalleryPointerTest {
protected:
    GalleryEnvelopeMaskPointerTest() : GalleryPointerTest("Envelope tools") {}
};

// The bars hear the mask's press when it comes, so a drag moves the bar by the drag from where
// it was, the first one included: 250 px the whole range, 4000 px with the right button (the
// bars' fine tuning).
TEST_F(GalleryEnvelopeMaskPointerTest, TheMasksDragsMoveTheirBarByTheDragFromThePress)
{
    struct Case {
        unsigned int button;
        int dx;
        const char* moved;
        const char* kept;
        float expected;
    };
    const Case cases[] = {{1, -60, "Mask Level", "Mask Pan", 0.06f},
                          {1, 60, "Mask Level", "Mask Pan", 0.30f},
                          {3, 60, "Mask Pan", "Mask Level", 0.515f},
                          {3, -60, "Mask Pan", "Mask Level", 0.50f}};
    juce::Component& mask = PageComponent("Mouse Mask");
    const juce::Point<int> from = mask.getLocalBounds().getCentre();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " by " + std::to_string(c.dx));
        const float kept = Value(c.kept);
        DragPointer(mask, from, from + juce::Point<int>(c.dx, 0), 4, c.button);
        EXPECT_THAT(Value(c.moved), FloatNear(c.expected, 1e-4f));
        EXPECT_FLOAT_EQ(Value(c.kept), kept);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

// The sequencer options page under the X server's pointer: the trance-gate ring takes its step
// count, running step and turns from its parameters and its colours from the hover and its colour
// slots; the rhythmic pattern's length box disables the steps past the length; a signed shifted
// histogram shows the pointer's level while its parameter stores it half a turn on, and a marker
// histogram draws markers only; a column of slots is reordered by their grips only. Each step is
// read back from the page's parameters and from what the display shows.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlot.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Histogram.h"
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGateSequencerEditor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::TranceGateSequencerEditor;

constexpr int kHistogramHeight = 120;  // both histograms, at 100 %
constexpr juce::uint32 kSlotColour = 0xff20c060u;

class GallerySequencerOptionsTest : public GalleryPointerTest {
protected:
    GallerySequencerOptionsTest() : GalleryPointerTest("Sequencer options") {}

    TranceGateSequencerEditor& Gate()
    {
        return dynamic_cast<TranceGateSequencerEditor&>(PageComponent("Options Gate"));
    }
    JuceVelmaraLib::Histogram& HistogramNamed(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::Histogram&>(PageComponent(title));
    }
    const std::vector<std::uint8_t>& Data(const std::string& name)
    {
        return Host().GetData(*Host().FindId(name));
    }
    // The steps of the ring that are on, from the steps block.
    std::vector<int> OnSteps()
    {
        std::vector<int> on;
        const std::vector<std::uint8_t>& steps = Data("Options Gate Steps");
        for (int step = 0; step < Gate().GetPattern().count && step < static_cast<int>(steps.size()); ++step)
            if (steps[static_cast<std::size_t>(step)] != 0)
                on.push_back(step);
        return on;
    }
    void Click(const std::string& title)
    {
        EXPECT_TRUE(PointerClick(PageComponent(title))) << PointerState();
    }
    // The box clicked by the pointer, which chooses the item of its menu.
    void Choose(const std::string& box, const std::string& item)
    {
        mMenus.Choose({item});
        EXPECT_TRUE(PointerClick(PageComponent(box))) << PointerState();
        EXPECT_TRUE(mMenus.chosen) << box << " " << item << ": " << PointerState();
    }
    // Whether the display comes to show the colour (within 2 of each of red, green and blue) at the
    // point of the component.
    bool Shows(const juce::Component& component, juce::Point<int> at, juce::Colour colour)
    {
        return RunUntil(
            [&] { return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, component, at, colour) <= 2; });
    }
    // Whether the display, read once, shows a colour far from that one at the point of the
    // component (after Shows has seen the display catch up).
    bool ShowsOtherThan(const juce::Component& component, juce::Point<int> at, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::ShownDistanceAt(mScreen, component, at, colour) > 32;
    }
    juce::Point<int> StepCentre(int step) { return Gate().StepCentre(step).toInt(); }
    // The middle of the histogram's bar (from 1) at the height of that level.
    static juce::Point<int> BarAt(const juce::Component& histogram, int bar, float level)
    {
        const float width = static_cast<float>(histogram.getWidth()) / 8.0f;
        return {juce::roundToInt((static_cast<float>(bar) - 0.5f) * width),
                juce::roundToInt((1.0f - level) * static_cast<float>(kHistogramHeight))};
    }
    // A press and a release of the left button at the point of the component.
    void PressAt(juce::Component& component, juce::Point<int> at)
    {
        PointerTo(component, at);
        PressPointer();
        ReleasePointer();
    }

    GalleryRealMenus mMenus{Pointer()};
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GallerySequencerOptionsTest, TheRingsCountRunningStepAndTurnsComeFromItsParameters)
{
    ASSERT_EQ(Gate().GetPattern().count, 8);
    ASSERT_EQ(OnSteps(), (std::vector<int>{0, 1, 3}));

    Click("Options Turn Right Button");
    EXPECT_EQ(OnSteps(), (std::vector<int>{1, 2, 4})) << "the rotate-right trigger turns the ring once";
    EXPECT_EQ(Value("Options Turn Right"), 0.0f) << "the momentary button falls back";
    Click("Options Turn Left Button");
    Click("Options Turn Left Button");
    EXPECT_EQ(OnSteps(), (std::vector<int>{0, 2, 7})) << "the first step goes round to the last";

    Choose("Options Count Box", "4");
    EXPECT_EQ(Gate().GetPattern().count, 4);
    EXPECT_EQ(OnSteps(), (std::vector<int>{0, 2}));

    Choose("Options Running Box", "2");
    EXPECT_EQ(Gate().GetCurrentStep(), 1);
    EXPECT_TRUE(Shows(Gate(), StepCentre(1), PageColour("COLOR_BUTTON"))) << "the running step, off";
    Choose("Options Running Box", "3");
    EXPECT_TRUE(Shows(Gate(), StepCentre(2), PageColour("COLOR_SOLO"))) << "the running step, on";
    EXPECT_TRUE(Shows(Gate(), StepCentre(1), PageColour("COLOR_PANEL"))) << "an off step again";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencerOptionsTest, TheRingsColoursFollowTheHoverAndItsColourSlots)
{
    // Step 0 runs; steps 1 and 3 are on, the others off.
    EXPECT_TRUE(Shows(Gate(), StepCentre(1), PageColour("COLOR_ACCENT")));
    PointerTo(Gate(), StepCentre(1));
    EXPECT_TRUE(Shows(Gate(), StepCentre(1), PageColour("COLOR_TEXT"))) << "the hover colour of an on step";
    PointerTo(Gate(), StepCentre(2));
    EXPECT_TRUE(Shows(Gate(), StepCentre(2), PageColour("COLOR_TEXT_DIM")))
        << "the hover colour of an off step";
    EXPECT_TRUE(Shows(Gate(), StepCentre(1), PageColour("COLOR_ACCENT")));

    Click("Options Steps Colour");
    EXPECT_TRUE(Shows(Gate(), StepCentre(1), juce::Colour(kSlotColour))) << "SetStepOnColor";
    EXPECT_TRUE(Shows(Gate(), StepCentre(3), juce::Colour(kSlotColour)));
    EXPECT_TRUE(Shows(Gate(), StepCentre(0), PageColour("COLOR_SOLO")))
        << "the running step keeps its colour";
    Click("Options Running Colour");
    EXPECT_TRUE(Shows(Gate(), StepCentre(0), juce::Colour(kSlotColour))) << "SetCurrentStepOnColor";
    EXPECT_TRUE(Shows(Gate(), StepCentre(2), PageColour("COLOR_PANEL")));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencerOptionsTest, ThePatternsLengthBoxDisablesTheStepsPastTheLength)
{
    const std::vector<std::uint8_t>& pattern = Data("Options Pattern");
    ASSERT_EQ(pattern.size(), 17u);
    EXPECT_EQ(pattern[0], 8);

    Choose("Options Length Box", "4");
    EXPECT_EQ(pattern[0], 4) << "the block is written with the new length";
    for (int step = 1; step <= 8; ++step)
        EXPECT_EQ(PageComponent("Options Step " + std::to_string(step)).isEnabled(), step <= 4) << step;
    Click("Options Step 2");
    EXPECT_EQ(pattern[2], 1);
    PressAt(PageComponent("Options Step 6"), {20, 15});
    EXPECT_EQ(pattern[6], 0) << "a step past the length takes no click";

    Choose("Options Length Box", "8");
    EXPECT_EQ(pattern[0], 8);
    EXPECT_TRUE(PageComponent("Options Step 6").isEnabled());
    EXPECT_EQ(pattern[2], 1) << "the steps stay";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencerOptionsTest, TheSignedShiftedHistogramShowsThePointersLevelAndStoresItHalfATurnOn)
{
    JuceVelmaraLib::Histogram& phase = HistogramNamed("Phase Histogram");
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    const int middle = kHistogramHeight / 2;

    PressAt(phase, BarAt(phase, 2, 0.8f));
    EXPECT_NEAR(Value("Phase 2"), 0.3f, 0.01f) << "stored half a turn on";
    EXPECT_NEAR(phase.GetShownValues()[1], 0.8f, 0.01f);
    const int x2 = BarAt(phase, 2, 0.0f).x;
    EXPECT_TRUE(Shows(phase, {x2, middle - 20}, accent)) << "an upward bar from the middle";
    EXPECT_TRUE(ShowsOtherThan(phase, {x2, middle + 20}, accent));

    PressAt(phase, BarAt(phase, 5, 0.25f));
    EXPECT_NEAR(Value("Phase 5"), 0.75f, 0.01f);
    const int x5 = BarAt(phase, 5, 0.0f).x;
    EXPECT_TRUE(Shows(phase, {x5, middle + 20}, accent)) << "a downward bar from the middle";
    EXPECT_TRUE(ShowsOtherThan(phase, {x5, middle - 20}, accent));

    PointerTo(phase, BarAt(phase, 2, 0.5f));
    // The pointer's position is the X server's at once; the move reaches the histogram with its event.
    EXPECT_TRUE(RunUntil([&] {
        return phase.GetAttributeValue("tooltip").AsString() == "Harmonic 2 Phase: 0.800";
    })) << phase.GetAttributeValue("tooltip").AsString();

    EXPECT_EQ(Text("Phase Status"), "at rest");
    Click("Phase Rise");
    EXPECT_EQ(Text("Phase Status"), "rising") << "AnimationTriggered";
    EXPECT_NEAR(Value("Phase 2"), 0.3f, 0.01f) << "the rise is only drawn";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencerOptionsTest, TheMarkerHistogramDrawsAMarkerAtTheLevelAndNoBar)
{
    JuceVelmaraLib::Histogram& markers = HistogramNamed("Marker Histogram");
    PressAt(markers, BarAt(markers, 3, 0.6f));
    EXPECT_EQ(Host().GetPlain(*Host().FindId("Marker 3")), 2.0) << "item 2 of four";
    EXPECT_NEAR(markers.GetShownValues()[2], 2.0f / 3.0f, 1e-6f);

    const int x = BarAt(markers, 3, 0.0f).x;
    const int top = kHistogramHeight / 3;  // (1 - 2/3) of the height
    EXPECT_TRUE(Shows(markers, {x, top - 2}, PageColour("COLOR_ACCENT"))) << "the 4-pixel marker";
    EXPECT_TRUE(Shows(markers, {x, top + 20}, PageColour("COLOR_PANEL"))) << "no bar under the marker";
    EXPECT_TRUE(Shows(markers, {x, kHistogramHeight - 2}, PageColour("COLOR_PANEL"))) << "no base line";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencerOptionsTest, AColumnSlotIsReorderedByItsGripOnly)
{
    auto& a = dynamic_cast<JuceVelmaraLib::DraggableSlot&>(PageComponent("Grip Slot A"));
    const juce::Component& c = PageComponent("Grip Slot C");
    ASSERT_EQ(Data("Grip Order"), (std::vector<std::uint8_t>{0, 1, 2}));
    ASSERT_LT(a.getY(), c.getY()) << "a column";
    const juce::Point<int> down(0, c.getY() - a.getY());

    const juce::Point<int> body(a.getWidth() / 2, a.getHeight() / 2);
    DragPointer(a, body, body + down, 8);
    EXPECT_EQ(Data("Grip Order"), (std::vector<std::uint8_t>{0, 1, 2})) << "the body does not drag";

    // The slot moves under the pointer while it is dragged: the moves are placed in the column's
    // coordinates.
    juce::Component& column = PageComponent("Grip Slots");
    const juce::Component& grip = PageComponent("Grip A");
    const juce::Point<int> onGrip = column.getLocalPoint(&grip, grip.getLocalBounds().getCentre());
    PointerTo(column, onGrip);
    PressPointer();
    for (int step = 1; step <= 8; ++step)
        PointerTo(column, onGrip + down * step / 8);
    // The pointer's position is the X server's at once; the drag reaches the slot with its event.
    EXPECT_TRUE(RunUntil([&] { return a.GetBackgroundImageAttribute() == "bg-image-hover"; }))
        << "the slots' drag look: " << a.GetBackgroundImageAttribute();
    ReleasePointer();
    EXPECT_EQ(Data("Grip Order"), (std::vector<std::uint8_t>{1, 2, 0})) << "over B, then over C";
    ASSERT_TRUE(RunUntil([&] { return a.isVisible(); })) << "shown again after the drop";
    EXPECT_GT(a.getY(), c.getY()) << "the column follows";
    EXPECT_EQ(a.GetBackgroundImageAttribute(), "bg-image");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

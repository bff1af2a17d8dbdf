// The float piano roll under the X server's pointer: a click on an empty cell adds a note there,
// at the page's default velocity, whose bar the velocity lane shows at that height; the ruler beside
// it names the note under the pointer; a roll without pitch reset keeps the other voices' pitches.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRuler.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryFloatRollNotesTest : public GalleryPointerTest {
protected:
    GalleryFloatRollNotesTest() : GalleryPointerTest("Float piano roll") {}
};

TEST_F(GalleryFloatRollNotesTest, AClickedNoteTakesThePagesDefaultVelocity)
{
    juce::Component& roll = PageComponent("Float Roll");
    juce::Component& view = PageComponent("Roll View");
    ASSERT_EQ(Value("Roll Step On S1"), 0.0f) << "step 1 starts empty";
    // The middle of the roll's shown part, in step 1 of 8.
    const juce::Rectangle<int> shown =
        roll.getLocalArea(nullptr, view.getScreenBounds()).getIntersection(roll.getLocalBounds());
    const int rowHeight = roll.getHeight() / 128;
    const int row = shown.getCentreY() / rowHeight;
    const juce::Point<int> cell(roll.getWidth() / 8 + roll.getWidth() / 16, row * rowHeight + rowHeight / 2);
    PointerTo(roll, cell);
    ClickPointer();

    ASSERT_EQ(Value("Roll Step On S1"), 1.0f) << "the click added a note";
    EXPECT_FLOAT_EQ(Value("Roll Velocity S1 I0"), 0.8f);
    auto& bar = dynamic_cast<JuceVelmaraLib::ISlider&>(PageComponent("Velocity Lane_Slider_S1_I0"));
    EXPECT_TRUE(bar.isVisible()) << "the lane shows the note's velocity";
    EXPECT_FLOAT_EQ(bar.GetParams().at(0).controller->GetValue(), 0.8f) << "above the lane's edge";
    SaveWhenAsked("FloatPianoRollAddedNote");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The small roll without pitch reset: its first step starts empty, its second voice holding G3
// from an earlier pattern. A click on row 8 of 12 in that step adds D#3 as the first voice; the
// second keeps G3 (with pitch reset it would turn "Off").
TEST_F(GalleryFloatRollNotesTest, WithoutPitchResetANewNoteLeavesTheOtherVoicesPitch)
{
    juce::Component& roll = PageComponent("Kept Pitch Roll");
    const auto shown = [&](const char* box) {
        return PageWidget<JuceVelmaraLib::DeclarativeUI::SmartComponent>(box).GetText();
    };
    ASSERT_EQ(Value("Kept Step On S0"), 0.0f);
    ASSERT_EQ(shown("Kept Voice 1 Pitch"), "Off");
    ASSERT_EQ(shown("Kept Voice 2 Pitch"), "G3");
    const int rowHeight = roll.getHeight() / 12;
    PointerTo(roll, {roll.getWidth() / 4, 8 * rowHeight + rowHeight / 2});
    ClickPointer();

    ASSERT_EQ(Value("Kept Step On S0"), 1.0f) << "the click added a note";
    EXPECT_TRUE(RunUntil([&] { return shown("Kept Voice 1 Pitch") == "D#3"; }))
        << shown("Kept Voice 1 Pitch");
    EXPECT_EQ(shown("Kept Voice 2 Pitch"), "G3");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The ruler's lines: the page's "border-color".
constexpr juce::uint32 kRulerLine = 0xFF3A3A46;

// Note 74 (D4) is row 53 of 128 in both, 6 pixels a row, in the view's first 360 pixels: neither a C
// nor an F, its row's bottom at 324 has no mark of its own.
TEST_F(GalleryFloatRollNotesTest, TheRulerNamesTheNoteUnderThePointerInTheRoll)
{
    auto& ruler = dynamic_cast<JuceVelmaraLib::PianoRuler&>(PageComponent("Roll Ruler"));
    juce::Component& roll = PageComponent("Float Roll");
    const int rowHeight = roll.getHeight() / 128;
    ASSERT_LT(54 * rowHeight, PageComponent("Roll View").getHeight()) << "the row shows";
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    // In the label's half, the row's bottom line and the ten pixels above it, where the label's text
    // stands, clear of the C labels' boxes (C4's starts 13 pixels above 336).
    const int bottom = 54 * rowHeight;
    const juce::Point<int> line{2, bottom};
    const juce::Rectangle<int> label(0, bottom - 12, ruler.getWidth() / 2, 10);
    const auto labelled = [&] {
        const juce::Image shown = screen.Grab(ruler);
        return shown.isValid() && HoldsMoreThanOneColour(shown.getClippedImage(label), 1);
    };
    ASSERT_FALSE(labelled()) << "no label between the C labels";

    PointerTo(roll, {roll.getWidth() * 5 / 16, 53 * rowHeight + rowHeight / 2});
    ASSERT_TRUE(RunUntil([&] { return ruler.GetHoveredNote() == 74; })) << ruler.GetHoveredNote();
    EXPECT_TRUE(RunUntil(
        [&] { return JuceVelmaraLib::Testing::ShownAt(screen, ruler, line) == juce::Colour(kRulerLine); }));
    EXPECT_TRUE(labelled());

    PointerTo(PageComponent("Roll Caption"), {4, 4});
    ASSERT_TRUE(RunUntil([&] { return ruler.GetHoveredNote() == -1; })) << "the pointer left the roll";
    EXPECT_TRUE(RunUntil([&] { return !labelled(); }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

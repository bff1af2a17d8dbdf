// The piano roll settings page under the X server's pointer and keyboard: the roll's colours and
// key-coloured rows read on the screen, the notes' names, the sensitivities of a drag on a note's
// top quarter, and ctrl+A selecting every note.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr int kSettingsRollSteps = 16;

class GalleryPianoRollSettingsTest : public GalleryPointerTest {
protected:
    GalleryPianoRollSettingsTest() : GalleryPointerTest("Piano roll settings") {}

    // A cell of one of the 12 x 16 roll's float blocks.
    float Stored(const std::string& block, int row, int step)
    {
        const std::vector<std::uint8_t>& data = Host().GetData(Host().FindId(block).value());
        const std::size_t at = static_cast<std::size_t>(row * kSettingsRollSteps + step) * 4;
        float value = -1.0f;
        if (data.size() >= at + 4)
            std::memcpy(&value, data.data() + at, 4);
        return value;
    }
    juce::Image Roll() { return ScreenPicture(PageComponent("Settings Roll")); }
    // The pixels of that colour in the part of the roll's picture.
    int PixelsOf(juce::Colour colour, juce::Rectangle<int> area)
    {
        const juce::Image picture = Roll();
        const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
        int count = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += pixels.At(x, y) == colour ? 1 : 0;
        return count;
    }
    // The pointer onto a note's top quarter, pressed, moved up or down by dy and released; Shift
    // held throughout when asked.
    void DragTopQuarter(juce::Point<int> at, int dy, bool shift)
    {
        juce::Component& roll = PageComponent("Settings Roll");
        if (shift)
            mKeyboard.Hold("Shift_L");
        PointerTo(roll, at.translated(1, 0));
        DragPointer(roll, at, at.translated(0, dy));
        if (shift)
            mKeyboard.LetGo("Shift_L");
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

// Steps of 40 pixels, rows of 20 from a B at the top; the track ends after 12 steps.
TEST_F(GalleryPianoRollSettingsTest, TheRollShowsItsColoursAndItsBlackKeysRowsDarker)
{
    const struct {
        juce::Point<int> at;
        juce::uint32 colour;
        const char* what;
    } cases[] = {
        {{90, 10}, 0xFF202830, "bg-dark, first beat, row B"},
        {{90, 30}, 0xFF1A2128, "bg-dark five sixths as bright, row A#"},
        {{250, 10}, 0xFF303840, "bg-light, second beat"},
        {{40, 50}, 0xFF606060, "lines-color"},
        {{480, 50}, 0xFFFF8000, "track-length-color"},
        {{500, 50}, 0xFF101010, "col-inactive-color past the track"},
        {{197, 110}, 0xFF4FA3E0, "steps-color"},
    };
    const juce::Image roll = Roll();
    for (const auto& c : cases)
        EXPECT_EQ(roll.getPixelAt(c.at.x, c.at.y), juce::Colour(c.colour))
            << c.what << ": " << roll.getPixelAt(c.at.x, c.at.y).toString();

    ASSERT_TRUE(PointerClick(PageComponent("Settings Roll Run"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Roll().getPixelAt(240, 50) == juce::Colour(0xFF00FF00); }))
        << "playback-line-color at step 6 of 15 (0.4)";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The note on row E shows its name; a drag of 20 pixels up on its top quarter (between its edges) adds 20 x
// 0.005 to its first parameter, F4 now; with Shift 20 pixels down take 20 x 0.01 from its velocity.
TEST_F(GalleryPianoRollSettingsTest, ANotesTopQuarterDragsItsNameAndVelocityAtTheirSensitivities)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    const juce::Rectangle<int> note{164, 101, 30, 18};
    ASSERT_GT(PixelsOf(juce::Colours::black, note), 0) << "the note's name, E3";
    const juce::Image named = Roll();

    DragTopQuarter({180, 101}, -20, false);
    EXPECT_FLOAT_EQ(Stored("Settings Roll Values", 5, 4), 0.503937f + 0.1f);
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Roll(), named) > 0; })) << "renamed F4";
    EXPECT_FLOAT_EQ(Stored("Settings Roll Velocities", 5, 4), 0.8f);

    DragTopQuarter({180, 101}, 20, true);
    EXPECT_FLOAT_EQ(Stored("Settings Roll Velocities", 5, 4), 0.8f - 0.2f);
    EXPECT_FLOAT_EQ(Stored("Settings Roll Values", 5, 4), 0.503937f + 0.1f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A click on a note gives the roll the keyboard focus and outlines it as the edited note; ctrl+A
// then outlines the other note too.
TEST_F(GalleryPianoRollSettingsTest, CtrlASelectsEveryNote)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    juce::Component& roll = PageComponent("Settings Roll");
    const juce::Colour outline(0xFFFFFF00);
    const juce::Rectangle<int> first{0, 0, 80, 20};
    const juce::Rectangle<int> second{160, 100, 40, 20};
    PointerTo(roll, {190, 112});
    ClickPointer();
    ASSERT_TRUE(RunUntil([&] { return mView->getPeer()->isFocused() && roll.hasKeyboardFocus(false); }));
    ASSERT_EQ(PixelsOf(outline, first), 0) << "only the clicked note is outlined, as the edited one";

    mKeyboard.TypeChord({"Control_L", "a"});
    EXPECT_TRUE(RunUntil([&] { return PixelsOf(outline, first) > 0; }));
    EXPECT_GT(PixelsOf(outline, second), 0);
    EXPECT_EQ(Stored("Settings Roll State", 0, 0), 2.0f) << "the notes stay";
    EXPECT_EQ(Stored("Settings Roll State", 5, 4), 1.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

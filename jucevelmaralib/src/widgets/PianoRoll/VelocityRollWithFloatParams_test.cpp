/*
 * Builds a two-step velocity lane from XML over a parameter model and drives it with parameter
 * changes and mouse events. Element fills the model and returns the markup, BuildRoll turns that
 * into the widget, and Set and PlaceNote then write through the model as a host would. The tests
 * check that a missing slider is refused, that sliders follow their notes, and how selection and
 * group dragging behave. Element has to run before Set, since it adds the parameters that Set
 * writes.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityRollWithFloatParams.h"
#include "jucevelmaralib/src/widgets/PianoRoll/testing/PianoRollTest.h"

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

constexpr FloatRollLayout kLane{2, 2};

// A lane titled vel of 2 steps and 2 voices, 20 pixels wide (10 per step), over vertical faders;
// the parameter at list position q has the id q + 1, every voice starts without a note.
class VelocityRollTest : public Testing::PianoRollTest {
protected:
    VelocityRollTest()
    {
        // The hook is set in the constructor so that it is in place before a test builds anything;
        // the lane's children are slider elements, which need their own registration.
        registerMore = [](DeclarativeUI::ComponentFactory& factory) { RegisterSliderComponents(factory); };
    }
    // Besides returning markup this adds every parameter of the lane to the model, so a test calls
    // it once. With allSliders false the slider of step 1, voice 1 is left out, the one pair whose
    // sum reaches 2.
    std::string Element(bool allSliders = true)
    {
        std::string children;
        for (std::size_t q = 0; q < kLane.Count(); ++q) {
            // Pitches start at list position 3 and run up to the first length. Their value 1.0
            // selects the last of 129 items, the off pitch, so no voice starts with a note.
            const bool pitch = q >= 3 && q < kLane.Length(0, 0);
            const bool length = q >= kLane.Length(0, 0) && q < kLane.Velocity(0, 0);
            model.Add(static_cast<int>(q) + 1, pitch ? 129 : length ? 64 : 0, pitch ? 1.0f : 0.0f);
            children += R"(<multiple_params title=")" + kLane.Names()[q] + R"(" param=")" +
                        std::to_string(q + 1) + R"("/>)";
        }
        for (int s = 0; s < 2; ++s)
            for (int v = 0; v < 2; ++v)
                if (allSliders || s + v < 2)
                    children += R"(<slider title="vel_Slider_S)" + std::to_string(s) + "_I" +
                                std::to_string(v) + R"(" x=")" + std::to_string(10 * s) +
                                R"(" y="0" w="10" h="100" type="fader" )"
                                R"(fader-size="4" param=")" +
                                std::to_string(kLane.Velocity(s, v) + 1) + R"("/>)";
        return R"(<velocityroll title="vel" x="0" y="0" w="20" h="100" steps-count="2" max-steps-per-column="2">)" +
               children + "</velocityroll>";
    }
    VelocityRollWithFloatParams& BuildRoll()
    {
        return BuildOne<VelocityRollWithFloatParams>(Element(), "vel");
    }
    void Set(std::size_t position, float value) { model.Set(static_cast<int>(position) + 1, value); }
    // Gives voice `voice` of `step` a note of pitch item 60 and the length item.
    void PlaceNote(int step, int voice, int lengthItem)
    {
        // The added half aims at the middle of an item, so rounding cannot tip the value into a
        // neighbour: 60.5 / 129 is item 60, and length item 3 becomes 3.5 / 64.
        Set(kLane.Pitch(step, voice), 60.5f / 129.0f);
        Set(kLane.Length(step, voice), (static_cast<float>(lengthItem) + 0.5f) / 64.0f);
        Set(kLane.StepOn(step), 1.0f);
    }
};

TEST_F(VelocityRollTest, EveryStepAndVoiceNeedsItsSlider)
{
    EXPECT_THAT(BuildError(Element(false)), testing::HasSubstr("Missing sliders"));
}

TEST_F(VelocityRollTest, ASliderShowsOnlyWhileItsVoiceHoldsANoteAndIsAsWideAsTheNote)
{
    VelocityRollWithFloatParams& roll = BuildRoll();
    ISlider& slider = *roll.GetSlider(1, 0);
    EXPECT_FALSE(slider.isVisible()) << "the off pitch";
    PlaceNote(1, 0, 3);
    EXPECT_TRUE(slider.isVisible());
    // Step 1 is laid out at x = 10 in a lane 20 wide, so the expected width is the note's own and
    // is not cut at the lane's end.
    EXPECT_EQ(slider.getWidth(), 20) << "four half steps of 10 pixels";
    Set(kLane.StepOn(1), 0.0f);
    EXPECT_FALSE(slider.isVisible());
}

TEST_F(VelocityRollTest, AClickOnAnotherSliderReplacesTheSelectionAndReportsIt)
{
    VelocityRollWithFloatParams& roll = BuildRoll();
    std::vector<std::pair<int, int>> told;
    Testing::ListenTo<void(int, int)>(roll, "CurentNoteChanged",
                                      [&](int s, int v) { told.emplace_back(s, v); });
    // Two calls leave two cells selected, so SetEditedNote adds to the selection; the listener is
    // already connected and must stay silent here too.
    roll.SetEditedNote(0, 0);
    roll.SetEditedNote(1, 1);
    ISlider& selected = *roll.GetSlider(1, 1);
    roll.ComponentClicked(&selected, MouseAt(selected, 2.0f, 2.0f));
    EXPECT_EQ(roll.GetSelected().size(), 2u) << "a selected slider keeps the selection";
    EXPECT_TRUE(told.empty());
    ISlider& other = *roll.GetSlider(0, 1);
    roll.ComponentClicked(&other, MouseAt(other, 2.0f, 2.0f));
    EXPECT_EQ(roll.GetSelected(), (std::vector<GridCell>{{0, 1}}));
    // The replacement is reported in two steps: (-1, -1) first, then the new cell.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{-1, -1}, {0, 1}}));
    roll.SetEditedNote(-1, -1);
    EXPECT_TRUE(roll.GetSelected().empty());
}

TEST_F(VelocityRollTest, DraggingASelectedSliderDragsTheOthersByTheSameOffset)
{
    VelocityRollWithFloatParams& roll = BuildRoll();
    Set(kLane.Velocity(0, 0), 0.5f);
    Set(kLane.Velocity(1, 0), 0.2f);
    roll.SetEditedNote(0, 0);
    roll.SetEditedNote(1, 0);
    ISlider& pressed = *roll.GetSlider(0, 0);
    roll.MouseDown(&pressed, MouseAt(pressed, 5.0f, 50.0f));
    // The pointer goes from y = 50 up to 40, which must raise the other selected velocity above
    // its 0.2.
    roll.MouseDragged(&pressed, MouseAt(pressed, 5.0f, 40.0f, 5.0f, 50.0f));
    roll.MouseUp(&pressed, MouseAt(pressed, 5.0f, 40.0f, 5.0f, 50.0f));
    EXPECT_GT(model.parameters.at(static_cast<int>(kLane.Velocity(1, 0)) + 1).value, 0.2f);
    EXPECT_FLOAT_EQ(model.parameters.at(static_cast<int>(kLane.Velocity(0, 0)) + 1).value, 0.5f)
        << "the pressed slider moves by its own events, not by the lane's";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

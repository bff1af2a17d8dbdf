// The magnetism and modulation page's modulable button under the X server's pointer: in the edit
// mode the page's switch turns on, a click toggles the button's modulation and leaves its value,
// and the label its "HasModulation" signal opens shows while the modulation is on, until the edit
// mode ends.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryModulableButtonEditTest : public GalleryPointerTest {
protected:
    GalleryModulableButtonEditTest() : GalleryPointerTest("Magnetism and modulation") {}

    // The screen where the label stands shows its text (not the bare page).
    bool LabelShown()
    {
        const juce::Image shown = mScreen.Grab(PageComponent("Gate Modulated"));
        return shown.isValid() && HoldsMoreThanOneColour(shown, 1);
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryModulableButtonEditTest, InEditModeAClickTogglesTheModulationThatTheLabelShows)
{
    ASSERT_FALSE(LabelShown());
    const struct {
        const char* clicked;
        float modulation;
        bool shown;
    } steps[] = {
        {"Modulation Switch", 0.0f, false},  // edit mode on, no modulation yet
        {"Gate Destination", 1.0f, true},    // the click toggles the modulation on
        {"Gate Destination", 0.0f, false},   // and off
        {"Gate Destination", 1.0f, true},
        {"Modulation Switch", 1.0f, false},  // edit mode off: the modulation stays, the label goes
        {"Gate Destination", 1.0f, false},   // out of edit mode a click toggles the value instead
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(PointerClick(PageComponent(step.clicked))) << step.clicked << ": " << PointerState();
        EXPECT_FLOAT_EQ(Value("Gate Modulation"), step.modulation) << step.clicked;
        EXPECT_TRUE(RunUntil([&] { return LabelShown() == step.shown; })) << step.clicked;
        EXPECT_EQ(PageComponent("Gate Modulated").isVisible(), step.shown) << step.clicked;
    }
    EXPECT_FLOAT_EQ(Value("Gate"), 1.0f) << "only the last click, outside edit mode, changed the value";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

/*
 * Checks the painted shape and the computed fill of the editor's buttons. The fixture paints into
 * an off-screen image whose single pixels are read back, while the fill colours are compared
 * through ButtonFill without painting.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"

#include "jucevelmaralib/src/graphics/AFont.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

// A 40 x 20 green button painted on black by the editor's look.
class TELookAndFeelTest : public ::testing::Test {
protected:
    TELookAndFeelTest()
    {
        button.setLookAndFeel(&look);
        button.setSize(40, 20);
        button.setColour(juce::ComboBox::outlineColourId, juce::Colours::white);
    }
    ~TELookAndFeelTest() override
    {
        // Members are destroyed after this body, so the button lets go of the look and the fonts
        // go while JUCE is still initialised.
        button.setLookAndFeel(nullptr);
        AFont::DestroyInstance();  // the look's fonts
    }

    juce::Image Paint(bool highlighted = false, bool down = false)
    {
        juce::Image image(juce::Image::ARGB, 40, 20, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::black);
        // Called directly, so highlighted and down can be chosen without mouse input.
        look.drawButtonBackground(g, button, juce::Colour(kGreen), highlighted, down);
        return image;
    }

    static constexpr juce::uint32 kGreen = 0xFF008000;
    // Declared first, so it is built before the look and the button and destroyed after them.
    juce::ScopedJuceInitialiser_GUI juce;
    TELookAndFeel look;
    juce::TextButton button;
};

TEST_F(TELookAndFeelTest, AStandAloneButtonIsSquareAndAConnectedOneRoundsItsFreeSide)
{
    const juce::Colour black(juce::Colours::black);
    // Pixel (38, 1) lies inside the 39 x 19 square shape. With a corner radius of 6 its centre is
    // about 7.1 from the arc's centre, so it falls outside the outline and stays black.
    EXPECT_NE(Paint().getPixelAt(38, 1), black) << "square corners";
    button.setConnectedEdges(juce::Button::ConnectedOnLeft);
    const juce::Image rounded = Paint();
    EXPECT_NE(rounded.getPixelAt(1, 1), black) << "left corners stay square";
    EXPECT_LT(rounded.getPixelAt(38, 1).getBrightness(), 0.05f) << "right corners are rounded";
}

TEST_F(TELookAndFeelTest, TheFillFollowsEnabledDownAndHighlighted)
{
    const juce::Colour base = juce::Colour(kGreen).withMultipliedSaturation(0.9f);
    EXPECT_EQ(TELookAndFeel::ButtonFill(button, juce::Colour(kGreen), false, false), base);
    // Both flags are set to show that down wins over highlighted.
    EXPECT_EQ(TELookAndFeel::ButtonFill(button, juce::Colour(kGreen), true, true), base.contrasting(0.2f));
    EXPECT_EQ(TELookAndFeel::ButtonFill(button, juce::Colour(kGreen), true, false), base.contrasting(0.05f));
    button.setEnabled(false);
    EXPECT_EQ(TELookAndFeel::ButtonFill(button, juce::Colour(kGreen), false, false).getAlpha(), 0x80);
}

TEST_F(TELookAndFeelTest, AButtonOfOnePixelDrawsNothing)
{
    // One pixel less one leaves a 0 x 0 rectangle for both the fill and the outline.
    button.setSize(1, 1);
    EXPECT_EQ(Paint().getPixelAt(0, 0), juce::Colour(juce::Colours::black));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor

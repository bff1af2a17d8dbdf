/*
 * Checks the popup's text, colours, placement and template use without a window. The fixture
 * provides a parent of 400 by 200 with a source widget in it, and the expected positions follow
 * from those numbers. Tests of placement add the popup to the parent first, since UpdatePosition
 * does nothing without one; tests of text and colour do without a parent and paint into an image.
 */
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponent.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

class TooltipComponentTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    TooltipComponentTest()
    {
        parent.setSize(400, 200);
        // The source spans x 100 to 140, which leaves room for the popup on both sides.
        source.setBounds(100, 50, 40, 20);
        parent.addAndMakeVisible(source);
    }

    static TooltipItem Gain()
    {
        // The shown text and the normalised value differ, so a test can tell which of them reached
        // the popup.
        TooltipItem item;
        item.title = "Gain";
        item.text = "-6.0 dB";
        item.valueText = "0.500000";
        item.paramName = "Gain";
        return item;
    }

    // Declared first, so it is in place before the widgets are built and goes after them.
    Velmara::Testing::IsolatedHome home;
    SmartComponent parent{"Window"};
    SmartComponent source{"Knob"};
};

TEST_F(TooltipComponentTest, TheDeveloperModeAddsTheParameterAndItsNormalisedValue)
{
    {
        TooltipComponent popup("Message Manager_Popup");
        popup.SetEntries({Gain()});
        EXPECT_EQ(popup.GetShownText(), "-6.0 dB");
    }
    // Written between the two popups because the mode is read in the constructor: the first one is
    // built without the marker, the second with it.
    home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/tooltipmode.txt", "");
    TooltipComponent popup("Message Manager_Popup");
    popup.SetEntries({Gain()});
    EXPECT_EQ(popup.GetShownText(), "-6.0 dB [Gain:0.500000]");
}

// "Low" in black and "High" in red: the black part takes the popup's text colour (blue).
TEST_F(TooltipComponentTest, AttributedTextKeepsItsColoursAndBlackTakesThePopupColour)
{
    TooltipItem item = Gain();
    // Large bold letters give enough fully covered pixels for the counts below.
    const juce::Font font(30.0f, juce::Font::bold);
    item.attributed.append("Low", font, juce::Colours::black);
    item.attributed.append("High", font, juce::Colour(0xffff0000));
    TooltipComponent popup("Message Manager_Popup");
    popup.SetDefaultTextColour(juce::Colour(0xff0000ff));
    popup.SetEntries({item});
    // The image below needs a real size, which the popup gets from SetEntries.
    ASSERT_GT(popup.getWidth(), 0);

    // The image starts out transparent, so pixels that nothing paints fail the alpha test below.
    juce::Image image(juce::Image::ARGB, popup.getWidth(), popup.getHeight(), true);
    juce::Graphics g(image);
    popup.paintEntireComponent(g, false);
    int blue = 0;
    int red = 0;
    int black = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x) {
            const juce::Colour pixel = image.getPixelAt(x, y);
            // Leaves out unpainted pixels and the soft edges of letters, whose blended values
            // would blur the counts.
            if (pixel.getAlpha() < 200)
                continue;
            blue += pixel.getBlue() > 200 && pixel.getRed() < 60 ? 1 : 0;
            red += pixel.getRed() > 200 && pixel.getBlue() < 60 ? 1 : 0;
            black += pixel.getRed() < 40 && pixel.getGreen() < 40 && pixel.getBlue() < 40 ? 1 : 0;
        }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
    // One opaque black pixel would mean that the black range had kept its own colour.
    EXPECT_EQ(black, 0);
}

// Two knobs of one value text but other sources: the second rich text is laid out too.
TEST_F(TooltipComponentTest, ARichTextIsLaidOutAgainWhenOnlyItChanges)
{
    // The plain text stays the same in all three calls, so only the comparison of the rich text
    // can bring about a new layout.
    TooltipItem item = Gain();
    item.attributed.append("LFO", juce::Colours::black);
    TooltipComponent popup("Message Manager_Popup");
    popup.SetEntries({item});
    const int narrow = popup.getWidth();

    // Appending adds to what is there, so the string is emptied first.
    item.attributed = {};
    item.attributed.append("Envelope follower", juce::Colours::black);
    popup.SetEntries({item});
    EXPECT_GT(popup.getWidth(), narrow);

    item.attributed = {};
    item.attributed.append("Envelope follower", juce::Colour(0xffff0000));
    // The image can be made before the next SetEntries, because a change of colour leaves the
    // popup's size as it is.
    juce::Image image(juce::Image::ARGB, popup.getWidth(), popup.getHeight(), true);
    popup.SetEntries({item});
    juce::Graphics g(image);
    popup.paintEntireComponent(g, false);
    bool red = false;
    for (int y = 0; y < image.getHeight() && !red; ++y)
        for (int x = 0; x < image.getWidth() && !red; ++x) {
            const juce::Colour pixel = image.getPixelAt(x, y);
            red = pixel.getAlpha() > 200 && pixel.getRed() > 200 && pixel.getGreen() < 60;
        }
    EXPECT_TRUE(red) << "a change of colour alone is laid out again";
}

// On the right, the popup starts 5 pixels after the source's edge at 140. With the source moved to
// 360 to 400 it would start at 405, beyond the parent's width of 400, so it goes left and ends at
// 355.
TEST_F(TooltipComponentTest, TheBoxGoesRightOfItsSourceOrLeftWhereItDoesNotFit)
{
    TooltipComponent popup("Popup");
    parent.addAndMakeVisible(popup);
    popup.SetTooltipSource(&source, 0.0f, 0.0f, 0.0f, TooltipComponent::kUnset, TooltipComponent::kUnset,
                           false);
    popup.SetEntries({Gain()});
    EXPECT_EQ(popup.getX(), 140 + 5);
    EXPECT_FALSE(popup.IsOnLeft());
    // The layout sets a minimum width of twice the height, plus the arrow.
    EXPECT_GE(popup.getWidth(), 2 * popup.getHeight());

    source.setBounds(360, 50, 40, 20);
    // Moving the source does not go through SetTooltipSource or SetEntries, so the new place is
    // asked for directly.
    popup.UpdatePosition();
    EXPECT_TRUE(popup.IsOnLeft());
    EXPECT_EQ(popup.getRight(), 360 - 5);
}

// The first layout resets the side in use, and as the right side has room the requested left side
// is taken again: the popup ends at 95, 5 pixels before the source.
TEST_F(TooltipComponentTest, TooltipOnLeftIsHonouredWhereThereIsRoom)
{
    TooltipComponent popup("Popup");
    parent.addAndMakeVisible(popup);
    popup.SetTooltipSource(&source, 0.0f, 0.0f, 0.0f, TooltipComponent::kUnset, TooltipComponent::kUnset,
                           true);
    popup.SetEntries({Gain()});
    EXPECT_TRUE(popup.IsOnLeft());
    EXPECT_EQ(popup.getRight(), 100 - 5);
}

TEST_F(TooltipComponentTest, ATemplateReceivesTheNameAndValue)
{
    TooltipComponent popup("Popup");
    parent.addAndMakeVisible(popup);
    auto* container = new SmartComponent("Tip");
    container->setSize(120, 40);
    // The labels are found by the template's name plus a fixed ending, so these names have to
    // begin with "Tip".
    auto name = std::make_unique<SmartComponent>("Tip_param_name");
    auto value = std::make_unique<SmartComponent>("Tip_param_value");
    container->addAndMakeVisible(*name);
    container->addAndMakeVisible(*value);
    // The container takes ownership; the returned pointers serve the checks below.
    SmartComponent* nameLabel = container->AddOwnedChild(std::move(name));
    SmartComponent* valueLabel = container->AddOwnedChild(std::move(value));
    // Added without being made visible, so the last check shows that SetTemplate made it visible.
    parent.addChildComponent(*container);
    parent.AddOwnedChild(std::unique_ptr<SmartComponent>(container));

    popup.SetTooltipSource(&source, 0.0f, 0.0f, 0.0f, TooltipComponent::kUnset, TooltipComponent::kUnset,
                           false);
    // Comes before SetEntries, which fills and measures whichever template is current.
    popup.SetTemplate(container);
    popup.SetEntries({Gain()});
    EXPECT_EQ(nameLabel->GetText(), "Gain");
    EXPECT_EQ(valueLabel->GetText(), "-6.0 dB");
    // The width is the container's, not one computed from the text.
    EXPECT_EQ(popup.getWidth(), 120);
    EXPECT_TRUE(container->isVisible());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

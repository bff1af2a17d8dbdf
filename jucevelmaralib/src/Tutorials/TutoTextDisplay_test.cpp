/*
 * Checks the display built from a small XML element: its formats, the stacking of text and
 * pictures, and the rebuild on a new width. SetItems alone changes nothing on screen, so the tests
 * call Rebuild after it, and they fetch children anew because each rebuild replaces them.
 */
#include "jucevelmaralib/src/Tutorials/TutoTextDisplay.h"

#include "jucevelmaralib/src/Tutorials/TutoTextLayout.h"
#include "jucevelmaralib/src/Tutorials/testing/TutorialWidgetsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using ::testing::HasSubstr;

// Width 200 is the basis for the expected bounds below. Only header and body are given, which
// leaves the other styles at their defaults.
constexpr const char* kDisplay = R"(<tuto_text_display title="Text" x="0" y="0" w="200" h="10">
  <header font="Inter-Regular.ttf" fontsize="20" text-y="6" text-color="FF102030"/>
  <body font="Inter-Regular.ttf" fontsize="12" text-y="3" text-color="FFFFFFFF" uppercase="true"/>
</tuto_text_display>)";

class TutoTextDisplayTest : public Testing::TutorialWidgetsTest {
protected:
    TutoTextDisplay& Display() { return BuildOne<TutoTextDisplay>(kDisplay, "Text"); }
    static SmartComponent& Child(TutoTextDisplay& display, std::size_t index)
    {
        return *display.GetOwnedChildAt(index);
    }
};

TEST_F(TutoTextDisplayTest, StyleChildrenSetTheFormatsAndTheOthersKeepTheDefaults)
{
    const TutoTextFormats& formats = Display().GetFormats();
    EXPECT_EQ(formats[1].fontSize, 20.0f);
    EXPECT_EQ(formats[1].textY, 6.0f);
    EXPECT_EQ(formats[1].textColour, 0xFF102030u);
    EXPECT_TRUE(formats[2].uppercase);
    // Index 7 has no style child here, so these are default values.
    EXPECT_EQ(formats[7].fontSize, 26.0f);
    EXPECT_EQ(formats[7].textY, 8.0f);
    EXPECT_EQ(formats[7].textColour, 0xFFFFFFFFu);
}

TEST_F(TutoTextDisplayTest, AStyleChildWithoutARequiredAttributeFailsTheBuild)
{
    // The tips element lacks only text-y; a style child that is present must name its gap.
    EXPECT_THAT(BuildError(R"(<tuto_text_display title="Text"><tips font="Inter-Regular.ttf" fontsize="9"
                             text-color="FFFFFFFF"/></tuto_text_display>)"),
                HasSubstr("Attribute (text-y) required not defined"));
}

TEST_F(TutoTextDisplayTest, BlocksStackWithTheirStyleGapsAndTheHeightIsTheTotal)
{
    TutoTextDisplay& display = Display();
    display.SetItems({{TutoContentKind::Header, "Welcome"}, {TutoContentKind::Body, "Press Next to go on."}});
    display.Rebuild();
    ASSERT_EQ(display.GetOwnedChildCount(), 2u);
    SmartComponent& header = Child(display, 0);
    SmartComponent& body = Child(display, 1);
    EXPECT_EQ(header.GetName(), "TutoTextDisplay_header_0");
    EXPECT_EQ(body.GetName(), "TutoTextDisplay_body_1");
    const int headerHeight = static_cast<int>(MeasureTutoText("Welcome", header.Text().GetFont(), 200.0f,
                                                              juce::Justification::horizontallyJustified));
    EXPECT_GT(headerHeight, 0);
    EXPECT_EQ(header.getBounds(), juce::Rectangle<int>(0, 0, 200, headerHeight));
    // The gap of 6 is the header's own text-y and lies below it: a header 24 high would put the
    // body at 30. The body's 3 likewise counts after the last block.
    EXPECT_EQ(body.getY(), headerHeight + 6);
    EXPECT_EQ(display.getHeight(), body.getBottom() + 3);
    // Case mode 1 is what uppercase="true" on the body style sets.
    EXPECT_EQ(body.Text().GetCaseMode(), 1);
    EXPECT_EQ(header.Text().GetTextColour(), juce::Colour(0xFF102030u));
}

TEST_F(TutoTextDisplayTest, APictureTakesTheWidthAndKeepsItsAspectRatio)
{
    WritePicture("bitmap/tutorials/wide.png", 400, 100);
    TutoTextDisplay& display = Display();
    display.SetItems({{TutoContentKind::Image, "wide.png"}, {TutoContentKind::Image, "missing.png"}});
    display.Rebuild();
    ASSERT_EQ(display.GetOwnedChildCount(), 2u);
    // Scaled from 400 to 200 wide, the height of 100 becomes 50.
    EXPECT_EQ(Child(display, 0).getBounds(), juce::Rectangle<int>(0, 0, 200, 50));
    EXPECT_EQ(Child(display, 0).GetName(), "TutoTextDisplay_image_0");
    // The missing picture still gets its child, at y 50 with height 0, and so adds nothing to the
    // total.
    EXPECT_EQ(Child(display, 1).getBounds(), juce::Rectangle<int>(0, 50, 200, 0));
    EXPECT_EQ(display.getHeight(), 50);
}

TEST_F(TutoTextDisplayTest, AnEmptyStepKeepsTheBlocksShown)
{
    TutoTextDisplay& display = Display();
    display.SetItems({{TutoContentKind::Body, "Kept"}});
    display.Rebuild();
    display.SetItems({});
    display.Rebuild();
    // The child from the first Rebuild must survive the second, which has no items to show.
    ASSERT_EQ(display.GetOwnedChildCount(), 1u);
    EXPECT_EQ(Child(display, 0).GetText(), "Kept");
}

TEST_F(TutoTextDisplayTest, ANarrowerDisplayWrapsTheTextAgainAndGrows)
{
    TutoTextDisplay& display = Display();
    display.SetItems({{TutoContentKind::Body, "A long line of step text that wraps when the box narrows"}});
    display.Rebuild();
    const int wide = display.getHeight();
    // No Rebuild call follows: the resize itself must wrap the text again at 60.
    display.setSize(60, display.getHeight());
    EXPECT_EQ(Child(display, 0).getWidth(), 60);
    // The same text needs more lines at 60 than at 200, so the display must have set a greater
    // height itself.
    EXPECT_GT(display.getHeight(), wide);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

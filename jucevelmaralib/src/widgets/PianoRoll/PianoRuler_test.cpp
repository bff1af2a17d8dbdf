/*
 * Loads a ruler together with a zoomable container and checks its key colours and the effect of
 * drags on the container's content. The content's position and height are read directly, so the
 * tests cover the path from mouse event to bounds. The sizes give round numbers: 10 pixels per key
 * and 1 % zoom per pixel.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRuler.h"
#include "jucevelmaralib/src/widgets/PianoRoll/testing/PianoRollTest.h"

#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::MouseAt;

// A ruler of 12 notes from 60 beside a 100 x 50 view over a 300 x 200 content.
class PianoRulerTest : public Testing::PianoRollTest {
protected:
    // Set before anything is built, so the loader knows the zoomable container's element.
    PianoRulerTest() { registerMore = RegisterListsComponents; }
    PianoRuler& BuildRuler(const std::string& zoomable = "Z")
    {
        EXPECT_TRUE(BuildComponents(
            R"(<zoomablecomponent title="Z" x="0" y="0" w="100" h="50" attached_comp="Content">)"
            R"(<smartcomponent title="Content" x="0" y="0" w="300" h="200"/></zoomablecomponent>)"
            R"(<pianoruler title="P" x="100" y="0" w="20" h="120" minimum-midi-note="60" nb-notes="12" )"
            R"(black-keys-color="0xFF000010" zoomable-comp=")" +
            zoomable + R"("/>)"));
        return dynamic_cast<PianoRuler&>(Component("P"));
    }
    // Every call starts with its own press, which resets the ruler's last position, so successive
    // drags are independent.
    static void DragBy(PianoRuler& ruler, float dx, float dy)
    {
        ruler.mouseDown(MouseAt(ruler, 5.0f, 60.0f));
        ruler.mouseDrag(MouseAt(ruler, 5.0f + dx, 60.0f + dy, 5.0f, 60.0f));
    }
};

TEST_F(PianoRulerTest, TheTopRowIsTheHighestNote)
{
    PianoRuler& ruler = BuildRuler();
    // 60 + 12 - 1 = 71.
    EXPECT_EQ(ruler.NoteOfRow(0), 71);
    const juce::Image image = Paint(ruler);
    // x = 15 is in the right half, where the keys are. Rows 0, 1 and 11 hold notes 71, 70 and 60.
    EXPECT_EQ(image.getPixelAt(15, 5), juce::Colour(0xFFFFFFFF)) << "B";
    EXPECT_EQ(image.getPixelAt(15, 15), juce::Colour(0xFF000010)) << "A#";
    EXPECT_EQ(image.getPixelAt(15, 115), juce::Colour(0xFFFFFFFF)) << "C";
}

TEST_F(PianoRulerTest, SidewaysDragsZoomTheContentWithinItsLimits)
{
    PianoRuler& ruler = BuildRuler();
    DeclarativeUI::SmartComponent& content = Component("Content");
    // Ten pixels to the right give the factor 1.1, so 200 becomes 220.
    DragBy(ruler, 10.0f, 0.0f);
    EXPECT_EQ(content.getHeight(), 220);
    // 790 * 1.1 would be 869, above the limit of 4 * 200.
    content.setSize(300, 790);
    DragBy(ruler, 10.0f, 0.0f);
    EXPECT_EQ(content.getHeight(), 800) << "four times the declared height";
    // 52 * 0.9 is about 46, below the view's 50.
    content.setSize(300, 52);
    DragBy(ruler, -10.0f, 0.0f);
    EXPECT_EQ(content.getHeight(), 50) << "never below the view";
}

TEST_F(PianoRulerTest, UpAndDownDragsScrollWithoutZooming)
{
    PianoRuler& ruler = BuildRuler();
    DeclarativeUI::SmartComponent& content = Component("Content");
    DragBy(ruler, 3.0f, -20.0f);
    EXPECT_EQ(content.getHeight(), 200);
    EXPECT_EQ(content.getY(), -20);
}

TEST_F(PianoRulerTest, AMissingZoomableFailsTheLoad)
{
    EXPECT_FALSE(
        BuildComponents(R"(<pianoruler title="P" x="0" y="0" w="20" h="120" zoomable-comp="Nowhere"/>)"));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("Nowhere"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

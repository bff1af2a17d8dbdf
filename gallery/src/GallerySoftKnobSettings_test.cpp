// The soft knob settings page under the X server's pointer: the smaller reacting disc, the slots
// that recolour the needle, the centre text, the hovered ring, outline and border and outline the
// span, and the gradients, texture, layers and shadow positions, read on the screen.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::SoftKnob;

// What a part of a knob's picture shows: some plain red, no red at all, some reddish shadow, none
// of it, or more than one colour.
enum class KnobPartShows { Red, NoRed, Reddish, NoReddish, Texture };

struct KnobPart {
    const char* knob;
    juce::Rectangle<float> part;  // in fractions of the knob's size
    KnobPartShows shows;
};

class GallerySoftKnobSettingsTest : public GalleryPointerTest {
protected:
    GallerySoftKnobSettingsTest() : GalleryPointerTest("Soft knob settings") {}

    // The knob's pixels on the screen that are plainly red.
    int RedPixels(const std::string& title) { return Testing::RedPixels(Picture(title)); }
    // The knob's screen picture once the display has shown its latest paint.
    juce::Image Picture(const std::string& title) { return ScreenPicture(PageWidget<SoftKnob>(title)); }
    // The hover state of the knob once the pointer is on its centre, or on the page's corner.
    void HoverKnob(const std::string& title)
    {
        SoftKnob& knob = PageWidget<SoftKnob>(title);
        PointerTo(knob, knob.getLocalBounds().getCentre());
        ASSERT_TRUE(RunUntil([&] { return knob.IsHovered(); })) << title;
    }
    void LeaveKnob(const std::string& title)
    {
        SoftKnob& knob = PageWidget<SoftKnob>(title);
        PointerTo(PageComponent("Centre Caption"), {2, 2});
        ASSERT_TRUE(RunUntil([&] { return !knob.IsHovered(); })) << title;
    }
    static bool Shows(const juce::Image& part, KnobPartShows shows)
    {
        switch (shows) {
            case KnobPartShows::Red:
                return Testing::RedPixels(part) > 0;
            case KnobPartShows::NoRed:
                return Testing::RedPixels(part) == 0;
            case KnobPartShows::Reddish:
                return Testing::ReddishPixels(part) > 0;
            case KnobPartShows::NoReddish:
                return Testing::ReddishPixels(part) == 0;
            case KnobPartShows::Texture:
                return HoldsMoreThanOneColour(part, 1);
        }
        return false;
    }
};

TEST_F(GallerySoftKnobSettingsTest, OnlyTheInnerHalfOfTheHitKnobReactsToThePointer)
{
    SoftKnob& knob = PageWidget<SoftKnob>("Hit Knob");
    const juce::Point<int> centre = knob.getLocalBounds().getCentre();
    // A corner lies outside half the radius: the drag from there leaves the value.
    DragPointer(knob, {3, 3}, {3, -37});
    EXPECT_EQ(Value("Hit Value"), 0.5f);
    DragPointer(knob, centre, centre - juce::Point<int>(0, 40));
    EXPECT_GT(Value("Hit Value"), 0.5f) << "dragged from inside it";
}

TEST_F(GallerySoftKnobSettingsTest, TheSlotsRecolourTheNeedleAndRetitleAndRecolourTheText)
{
    for (const char* title : {"Centre Knob", "Text Knob"})
        ASSERT_EQ(RedPixels(title), 0) << title;

    ASSERT_TRUE(PointerClick(PageComponent("Red Needle"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Centre Knob") > 0; })) << "SetCenterValueColor";

    const juce::Image titled = Picture("Text Knob");
    ASSERT_TRUE(PointerClick(PageComponent("Say Hi"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return DifferentPixels(Picture("Text Knob"), titled) > 0; }))
        << "SetCenterText";
    ASSERT_TRUE(PointerClick(PageComponent("Red Text"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Text Knob") > 0; })) << "SetCenterTextColor";

    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftKnobSettingsTest, TheSlotsSetTheColoursThatThePointerOverTheKnobShows)
{
    struct HoverSlot {
        const char* knob;
        const char* button;
    };
    for (const HoverSlot& slot : {HoverSlot{"Ring Hover Knob", "Red Hover Ring"},
                                  HoverSlot{"Outer Outline Knob", "Red Hovered Outline"},
                                  HoverSlot{"Border Hover Knob", "Red Knob Border"}}) {
        HoverKnob(slot.knob);
        EXPECT_EQ(RedPixels(slot.knob), 0) << slot.knob << " hovered before " << slot.button;
        ASSERT_TRUE(PointerClick(PageComponent(slot.button))) << PointerState();
        LeaveKnob(slot.knob);
        EXPECT_EQ(RedPixels(slot.knob), 0) << slot.knob << " away from the pointer after " << slot.button;
        HoverKnob(slot.knob);
        EXPECT_TRUE(RunUntil([&] { return RedPixels(slot.knob) > 0; }))
            << slot.knob << " hovered after " << slot.button;
    }
    LeaveKnob("Outer Outline Knob");
    ASSERT_TRUE(PointerClick(PageComponent("Red Outline"))) << PointerState();
    LeaveKnob("Outer Outline Knob");
    EXPECT_TRUE(RunUntil([&] { return RedPixels("Outer Outline Knob") > 0; }))
        << "SetCenterOuterOutlineColor";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftKnobSettingsTest, TheGradientsTextureLayersAndShadowPositionsShowOnTheScreen)
{
    const juce::Rectangle<float> centre{0.4f, 0.4f, 0.2f, 0.2f};
    // The ring's lower right, at 0.91 of the outer radius (the knobs' radius is 0.9 of the half side).
    const juce::Rectangle<float> lowerRightRing{0.5f + 0.29f - 0.02f, 0.5f + 0.29f - 0.02f, 0.04f, 0.04f};
    const juce::Rectangle<float> rightHalf{0.55f, 0.0f, 0.45f, 1.0f};
    const juce::Rectangle<float> leftHalf{0.0f, 0.0f, 0.45f, 1.0f};
    const std::vector<KnobPart> parts = {
        {"Centre Gradient Knob", centre, KnobPartShows::Red},
        {"Ring Gradient Knob", leftHalf, KnobPartShows::Red},
        {"Noise Knob", centre, KnobPartShows::Texture},
        // The disc under everything: the ring covers its rim.
        {"Under Knob", centre, KnobPartShows::Red},
        {"Under Knob", lowerRightRing, KnobPartShows::NoReddish},
        // The disc's shadow over the ring.
        {"Shadow Over Knob", lowerRightRing, KnobPartShows::Reddish},
        // At 20 % the value arc lies on the left: only the track's shadow reaches the right half, and
        // the other knob's drop and inner shadows stay on the left.
        {"Track Shadow Knob", rightHalf, KnobPartShows::Reddish},
        {"Value Shadow Knob", rightHalf, KnobPartShows::NoReddish},
        {"Value Shadow Knob", leftHalf, KnobPartShows::Reddish},
    };
    for (const KnobPart& part : parts) {
        const juce::Image picture = Picture(part.knob);
        const juce::Rectangle<int> area =
            part.part
                .transformedBy(juce::AffineTransform::scale(static_cast<float>(picture.getWidth()),
                                                            static_cast<float>(picture.getHeight())))
                .getSmallestIntegerContainer();
        EXPECT_TRUE(Shows(picture.getClippedImage(area), part.shows))
            << part.knob << " " << area.toString() << " does not show " << static_cast<int>(part.shows);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySoftKnobSettingsTest, ShowSpanOutlineDrawsTheSpanRingsOutlineAndHidesItAgain)
{
    const juce::Image plain = Picture("Span Knob");
    const auto changed = [&] { return PixelsDifferingBeyond(Picture("Span Knob"), plain, 8); };
    ASSERT_TRUE(PointerClick(PageComponent("Knob Span Outline"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return changed() > 0; })) << "ShowSpanOutline(1)";
    ASSERT_TRUE(PointerClick(PageComponent("No Knob Span Outline"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return changed() == 0; })) << "ShowSpanOutline(0)";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

/*
 * Builds softbars from XML text, draws them into off-screen images and checks single pixels,
 * stored fields, the mouse zone and error texts. A test usually puts the parameter's value into
 * the generator, calls the fixture's Make, then renders the bar or sends it mouse events. The
 * fixture owns one bar at a time, so a reference from an earlier Make is dead once a later one has
 * returned. The pointer test at the end needs a slider feature, so it composes its own bar from
 * the feature, tag and traits defined first.
 */
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/AssignmentManagerTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {
namespace {

// A feature that takes the pointer for parameter "a" (id 2) wherever it is.
class RedirectingFeature : public SliderFeature {
public:
    bool HandleMouseHook(int, const juce::MouseEvent&, int& paramId)
    {
        // The new id is what hands the pointer over: the hook returns false, yet the last test
        // expects the Feature zone and id 2 as the last parameter.
        paramId = 2;
        return false;
    }
};

struct RedirectTag {
    static constexpr std::string_view kTypeName = "redirect";
};

}  // namespace

// A specialisation must stand in a namespace that encloses its template, so the unnamed namespace
// is closed here and opened again after the traits.
template <>
inline constexpr bool kSliderPartBuilt<RedirectingFeature> = true;

// Inherits the traits of a slider without features, so mouseHook is the one value this feature
// changes.
template <>
struct SliderFeatureTraits<RedirectingFeature> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool mouseHook = true;
};

namespace {

using DeclarativeUI::Test::ErrorOf;

// Opaque colours, compared for exact equality with rendered pixels; a blended or shaded pixel
// counts as different.
const juce::Colour kGrey(0xFF404040);
const juce::Colour kBarGreen(0xFF00FF00);
const juce::Colour kBarRed(0xFFFF0000);
const juce::Colour kBarBlue(0xFF0000FF);

class SoftBarTest : public Testing::SliderTest {
protected:
    // A softbar built by the factory from the element, sized and finished as the builder does.
    SoftBar& Make(const std::string& element, int w, int h)
    {
        // The elements give no component size, so setSize must come before
        // UpdateAfterChildrenLoading for pixel sizes and margins to be measured against w and h.
        // The cast throws if the factory returns something other than a softbar.
        made = CreateSlider(&Element(element), "T", nullptr, &shared, LibrarySliderTagSet());
        auto& bar = dynamic_cast<SoftBar&>(*made);
        bar.setSize(w, h);
        bar.setVisible(true);
        bar.Background().SetColour(kGrey);
        bar.Foreground().SetColour(kBarGreen);
        bar.UpdateAfterChildrenLoading();
        return bar;
    }
    static juce::Image Render(SoftBar& bar)
    {
        return RenderWith(bar, [&bar](juce::Graphics& g) { bar.Draw(g); });
    }
    template <typename Paint>
    static juce::Image RenderWith(SoftBar& bar, Paint paint)
    {
        // The image starts cleared, so alpha 0 at a pixel means that nothing was painted there.
        juce::Image image(juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
        juce::Graphics g(image);
        paint(g);
        return image;
    }
    // The mouse moves to the point.
    static void MoveTo(SoftBar& bar, float x, float y) { bar.mouseMove(EventAt(bar, {x, y}, {x, y})); }
    // The rows of the image's middle column that are green.
    static int GreenRowsFromTop(const juce::Image& image, bool fromTop)
    {
        // The count covers the whole column; the sign tells whether the chosen edge is green. A
        // bar of the right length at the wrong end therefore gives a negative number and fails.
        int rows = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt(image.getWidth() / 2, y) == kBarGreen)
                ++rows;
        const int edge = fromTop ? 0 : image.getHeight() - 1;
        return image.getPixelAt(image.getWidth() / 2, edge) == kBarGreen ? rows : -rows;
    }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(SoftBarTest, AVerticalBarFillsItsValueFromTheBottomOrFromTheTopWhenReversed)
{
    generator.setups[1].value = 0.3f;
    SoftBar& bar = Make(R"(<softbar param="p"/>)", 20, 100);
    EXPECT_EQ(GreenRowsFromTop(Render(bar), false), 30);
    // Reversed, the fill covers the rest of the range from the top: at 0.3 that is rows 0 to 69,
    // where the normal bar has rows 70 to 99. Both meet at the same value line.
    SoftBar& reversed = Make(R"(<softbar param="p" reverse-bar-drawing="1"/>)", 20, 100);
    EXPECT_EQ(GreenRowsFromTop(Render(reversed), true), 70);
}

TEST_F(SoftBarTest, InnerSizesAreFractionsOfTheComponent)
{
    struct Case {
        const char* attributes;
        float width;
        float height;
    };
    // A margin is the total for both sides: 10 of 200 pixels leaves 190 / 200 = 0.95, which puts
    // the inner bar 5 pixels in from the left. An inner width of 150 gives 150 / 200 = 0.75.
    const Case cases[] = {
        {"", 1.0f, 1.0f},
        {R"(margin-width="10")", 0.95f, 1.0f},
        {R"(inner-width="150" margin-height="5")", 0.75f, 0.95f},
    };
    for (const Case& c : cases) {
        SoftBar& bar = Make(std::string(R"(<softbar param="p" )") + c.attributes + "/>", 200, 100);
        EXPECT_FLOAT_EQ(bar.GetInnerWidth(), c.width) << c.attributes;
        EXPECT_FLOAT_EQ(bar.GetInnerHeight(), c.height) << c.attributes;
    }
    SoftBar& bar = Make(R"(<softbar param="p" margin-width="10"/>)", 200, 100);
    EXPECT_EQ(bar.GetInnerBar(), juce::Rectangle<float>(5.0f, 0.0f, 190.0f, 100.0f));
}

TEST_F(SoftBarTest, InnerAndMarginSizeTogetherAreRefused)
{
    EXPECT_EQ(ErrorOf([&] { Make(R"(<softbar param="p" inner-width="5" margin-width="10"/>)", 200, 100); }),
              "Can't have both inner-width and margin-width for slider T");
}

TEST_F(SoftBarTest, ABipolarBarFillsFromTheMiddle)
{
    // On 100 rows, 0.8 lies at row 20 and the middle at row 50, so the fill is rows 20 to 49. The
    // samples lie inside it and just beyond both ends.
    generator.setups[1].value = 0.8f;
    SoftBar& bar = Make(R"(<softbar param="p" bipolar="1"/>)", 20, 100);
    const juce::Image image = Render(bar);
    EXPECT_EQ(image.getPixelAt(10, 25), kBarGreen);
    EXPECT_EQ(image.getPixelAt(10, 49), kBarGreen);
    EXPECT_EQ(image.getPixelAt(10, 15), kGrey);
    EXPECT_EQ(image.getPixelAt(10, 55), kGrey);
}

TEST_F(SoftBarTest, TheLearnHighlightCoversTheInnerBar)
{
    generator.setups[1].value = 0.0f;
    DeclarativeUI::Test::FakeAssignmentManager manager;
    manager.assignment.macroAssignable = true;
    manager.modes.macroAssign = true;
    SoftBar& bar = Make(R"(<softbar param="p"/>)", 20, 100);
    // Taken before the manager is attached, so it shows the bar without the highlight.
    const juce::Colour plain = Render(bar).getPixelAt(10, 50);
    bar.InitMidiAssignables(&manager, &bar);
    EXPECT_TRUE(DeclarativeUI::Testing::ShowsLearnBlueVioletOver(Render(bar).getPixelAt(10, 50), plain));
}

TEST_F(SoftBarTest, TheGradientSlotParsesWithTheConstantsReadAtLoad)
{
    generator.setups[1].value = 1.0f;
    shared.colourConstants["accent"] = 0xFF0000FFu;
    // The parser and the constants must be in place before Make, because the bar copies them while
    // it reads its element.
    AColour::InstallColourParser(shared);
    SoftBar& bar = Make(R"(<softbar param="p"/>)", 20, 100);
    bar.Foreground().SetUseGradient(true);
    shared.colourConstants.clear();  // a rebuild replaces the builder's context
    // Both stops have the same colour, so the sampled pixel is exactly blue wherever it lies along
    // the gradient.
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(bar, "SetForegroundGradientColor",
                                                               std::string("0,accent;1,accent"));
    const auto& stops = bar.Foreground().GetGradient().stops;
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops.front().colour, kBarBlue);
    EXPECT_EQ(Render(bar).getPixelAt(10, 50), kBarBlue);

    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(bar, "SetForegroundGradientColor",
                                                               std::string("0,nosuchcolour;x"));
    EXPECT_EQ(bar.Foreground().GetGradient().stops.size(), 2u) << "a bad text keeps the stops";
}

TEST_F(SoftBarTest, AGradientWithoutStopsFadesTowardsTheTop)
{
    generator.setups[1].value = 1.0f;
    SoftBar& bar = Make(R"(<softbar param="p"/>)", 20, 100);
    bar.Foreground().SetUseGradient(true);
    // With nothing behind the fill, a pixel's alpha is that of the gradient alone.
    bar.Background().SetColour(juce::Colours::transparentBlack);
    const juce::Image image = Render(bar);
    EXPECT_GT(image.getPixelAt(10, 99).getAlpha(), 240);
    EXPECT_EQ(image.getPixelAt(10, 99).getGreen(), 255);
    EXPECT_LT(image.getPixelAt(10, 0).getAlpha(), 60);
}

TEST_F(SoftBarTest, UnknownShadowPositionsAreRefused)
{
    EXPECT_EQ(ErrorOf([&] { Make(R"(<softbar param="p" bar-drop-shadow-position="under"/>)", 20, 100); }),
              "softbar: unknown shadow position : 'under'");
}

TEST_F(SoftBarTest, AnInnerShadowDarkensOnlyTheRectanglesItsPositionNames)
{
    generator.setups[1].value = 0.5f;
    const char* element = R"(<softbar param="p" bar-inner-shadow="1" bar-inner-shadow-radius="6"
                                 bar-inner-shadow-position="background"/>)";
    // At 0.5 the background shows in rows 0 to 49 and the value bar below. Column 1 lies within
    // the shadow's radius of 6, while column 10 is the middle and out of its reach.
    SoftBar& bar = Make(element, 20, 100);
    const juce::Image image = Render(bar);
    EXPECT_NE(image.getPixelAt(1, 10), kGrey) << "the background's edge is shaded";
    EXPECT_EQ(image.getPixelAt(10, 10), kGrey);
    EXPECT_EQ(image.getPixelAt(1, 80), kBarGreen) << "the value bar has no shadow";
}

TEST_F(SoftBarTest, TheMouseZoneIsMainOverTheInnerBar)
{
    // The margin leaves rows 10 to 90 for the inner bar, so y 50 is inside and y 5 is on the
    // component but outside the bar.
    SoftBar& bar = Make(R"(<softbar param="p" margin-height="20"/>)", 20, 100);
    MoveTo(bar, 10, 50);
    EXPECT_EQ(bar.GetMouseZone(), BarMouseZone::Main);
    EXPECT_EQ(bar.mLastParamId, bar.GetMainParameterId());
    EXPECT_FALSE(bar.ShowAsActive());
    MoveTo(bar, 10, 5);
    EXPECT_EQ(bar.GetMouseZone(), BarMouseZone::None);
    MoveTo(bar, 10, 50);
    // The event's position is still over the inner bar: leaving clears the zone without looking at
    // the point.
    bar.mouseExit(EventAt(bar, {10, 50}, {10, 50}));
    EXPECT_EQ(bar.GetMouseZone(), BarMouseZone::None);
}

TEST_F(SoftBarTest, TheHoverBehaviourChoosesWhenTheBarTakesItsHoverColour)
{
    generator.setups[1].value = 1.0f;
    SoftBar& zoned = Make(R"(<softbar param="p" bar-hover-color="ffff0000"/>)", 20, 100);
    EXPECT_EQ(Render(zoned).getPixelAt(10, 50), kBarGreen);
    MoveTo(zoned, 10, 50);
    EXPECT_EQ(Render(zoned).getPixelAt(10, 50), kBarRed) << "behaviour 0: while the zone is Main";
    SoftBar& feature = Make(R"(<softbar param="p" bar-hover-color="ffff0000" hover-behavior="1"/>)", 20, 100);
    MoveTo(feature, 10, 50);
    EXPECT_EQ(Render(feature).getPixelAt(10, 50), kBarGreen)
        << "behaviour 1: only while a feature has the zone";
}

TEST_F(SoftBarTest, SpansAreBandsAcrossTheBar)
{
    // A start of 0.2 and a length of 0.3 cover x 20 to 50; half of the 20 rows, centred, is y 5 to
    // 15. The marker is 4 pixels wide around x 50 and takes the full height, so row 2 is painted
    // for it but not for the span.
    SoftBar& bar =
        Make(R"(<softbar param="p" horizontal="1" span-thickness="0.5" marker-size="4"/>)", 100, 20);
    bar.Background().SetColour(juce::Colours::transparentBlack);
    const juce::Image span =
        RenderWith(bar, [&](juce::Graphics& g) { bar.DrawValueSpan(g, 0.2f, 0.3f, kBarRed, 1.0f, false); });
    EXPECT_EQ(span.getPixelAt(35, 10), kBarRed);
    EXPECT_EQ(span.getPixelAt(35, 2).getAlpha(), 0) << "half the thickness, centred";
    EXPECT_EQ(span.getPixelAt(10, 10).getAlpha(), 0);
    EXPECT_EQ(span.getPixelAt(60, 10).getAlpha(), 0);

    const juce::Image marker =
        RenderWith(bar, [&](juce::Graphics& g) { bar.DrawValueSpan(g, 0.5f, 0.0f, kBarRed, 1.0f, false); });
    EXPECT_EQ(marker.getPixelAt(49, 2), kBarRed) << "an empty span is a marker at its start";
    EXPECT_EQ(bar.GetMarkerBounds(0.5f), juce::Rectangle<float>(48.0f, 0.0f, 4.0f, 20.0f));

    SoftBar& gapped = Make(R"(<softbar param="p" horizontal="1" span-gap="4"/>)", 100, 20);
    const juce::Image none = RenderWith(
        gapped, [&](juce::Graphics& g) { gapped.DrawValueSpan(g, 0.5f, 0.0f, kBarRed, 1.0f, false); });
    EXPECT_EQ(none.getPixelAt(50, 10).getAlpha(), 0) << "with a gap an empty span draws nothing";
}

TEST_F(SoftBarTest, TheTableReadsAndWritesTheBarsFields)
{
    SoftBar& bar = Make(R"(<softbar param="p" margin-width="10" bar-drop-shadow-offset="2,3"/>)", 200, 100);
    // The margin is not kept as such: it reads back as the inner fraction it produced.
    EXPECT_FLOAT_EQ(bar.GetAttributeValue("inner-width").ToFloat(), 0.95f);
    EXPECT_EQ(bar.GetAttributeValue("bar-drop-shadow-offset").AsString(), "2,3");
    EXPECT_EQ(bar.GetAttributeValue("horizontal").ToInt(), 0) << "the slider's entries come first";
    bar.SetAttributeValue("center-color", AttributeValue(kBarRed));
    bar.SetAttributeValue("bar-inner-shadow-offset", AttributeValue(std::string("-1,4")));
    EXPECT_EQ(bar.GetAttributeValue("center-color").AsColour(), kBarRed);
    EXPECT_EQ(bar.GetAttributeValue("bar-inner-shadow-offset").AsString(), "-1,4");
}

TEST_F(SoftBarTest, TheColourSlotsTakeHexOrNone)
{
    generator.setups[1].value = 0.0f;
    SoftBar& bar = Make(R"(<softbar param="p" horizontal="1" center-thickness="4"/>)", 100, 20);
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(bar, "SetCenterColor",
                                                               std::string("ffff0000"));
    EXPECT_EQ(Render(bar).getPixelAt(50, 10), kBarRed);
    // Text that is no colour removes the centre line and lets the grey show, unlike the gradient
    // slot, which keeps its old stops on bad text.
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(bar, "SetCenterColor",
                                                               std::string("nonsense"));
    EXPECT_EQ(Render(bar).getPixelAt(50, 10), kGrey);
}

TEST_F(SoftBarTest, AFeatureTakesThePointerExceptOverTheMainHandle)
{
    generator.setups[1].value = 0.5f;
    // A plain auto return type would drop the reference and ask for a copy of the bar; std::ref
    // keeps it a reference to the one held by made.
    const auto make = [&](const std::string& attributes) {
        made = SliderComposer<SoftBar, RedirectTag, RedirectingFeature>::Create(
            &Element(R"(<softbar param="p" )" + attributes + "/>"), "T", nullptr, &shared);
        auto& bar = dynamic_cast<SoftBar&>(*made);
        bar.setSize(20, 100);
        bar.UpdateAfterChildrenLoading();
        return std::ref(bar);
    };
    SoftBar& plain = make("");
    MoveTo(plain, 10, 50);
    EXPECT_EQ(plain.GetMouseZone(), BarMouseZone::Feature)
        << "without a handle size the feature keeps the pointer";
    EXPECT_TRUE(plain.ShowAsActive());
    EXPECT_EQ(plain.mLastParamId, 2);
    EXPECT_EQ(plain.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::UpDownResizeCursor));

    // The value 0.5 lies at y 50, so the pointer there is on the 10-pixel handle and the main
    // value wins. At y 20 it is 30 pixels away and the feature takes over.
    SoftBar& handled = make(R"(main-param-handle-size="10")");
    MoveTo(handled, 10, 50);
    EXPECT_EQ(handled.GetMouseZone(), BarMouseZone::Main) << "over the main value's handle";
    EXPECT_EQ(handled.mLastParamId, handled.GetMainParameterId());
    MoveTo(handled, 10, 20);
    EXPECT_EQ(handled.GetMouseZone(), BarMouseZone::Feature);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

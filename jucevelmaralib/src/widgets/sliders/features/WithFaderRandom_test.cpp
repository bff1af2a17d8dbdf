/*
 * Checks the random faders by building them from XML over four fake parameters, then looking at
 * painted pixels, tooltip text and recorded parameter writes. Each test sets the model values
 * first, because Make builds the slider and pushes those values into its view. Pixel rows follow
 * from a cap 10 high in a slider 100 high: its centre runs from row 95 at value 0 to row 5 at
 * value 1.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithFaderRandom.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

const juce::Colour kPaletteRed(0xFFFF0000);
const juce::Colour kPaletteGreen(0xFF00FF00);
const juce::Colour kPaletteBlue(0xFF0000FF);

constexpr int kMain = 1;
constexpr int kAmount = 2;
constexpr int kDeviation = 3;
constexpr int kLock = 4;

// Random faders of 20×100 over p (main), a ("rand-amount"), b ("deviation") and q ("rand-lock").
class RandomFaderTest : public Testing::SliderTest {
protected:
    // Destroys the slider while the base fixture's shared data and generator, which it was built
    // with, still exist.
    ~RandomFaderTest() override { made.reset(); }

    // Replaces the slider of an earlier call, so a reference returned before is dead afterwards.
    ISlider& Make(const std::string& type, const std::string& attributes)
    {
        made =
            CreateSlider(&Element(R"(<slider param="p" fader-size="10" type=")" + type + "\" " + attributes +
                                  R"(><multiple_params title="rand-amount" param="a"/>)"
                                  R"(<multiple_params title="deviation" param="b"/>)"
                                  R"(<multiple_params title="rand-lock" param="q"/></slider>)"),
                         "T", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<ISlider&>(*made);
        slider.setSize(20, 100);
        slider.UpdateAfterChildrenLoading();
        // The feature caches amount, deviation and lock when they are reported as changed, so they
        // are pushed once here. The main value needs no push for this, since it is read when used.
        for (int id : {kAmount, kDeviation, kLock})
            slider.UpdateViewFromModel(static_cast<std::uint32_t>(id));
        return slider;
    }
    // Changes the setup that the next Make starts from; a slider already built is changed through
    // generator.made instead.
    void Set(int id, float value) { generator.setups[id].value = value; }
    juce::Image Paint(ISlider& slider)
    {
        juce::Image image(juce::Image::ARGB, 20, 100, true);
        juce::Graphics g(image);
        slider.paint(g);
        return image;
    }
    // A move does not reset the deviation, so the text still reflects the value the test has set.
    std::string TooltipAfterMove(ISlider& slider)
    {
        int id = kMain;
        slider.HandleMouseHook(ISlider::kMove, EventAt(slider, {5, 5}, {5, 5}), id);
        return slider.mShowStandardTooltip;
    }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(RandomFaderTest, TheBandSpansTheAmountAndTheMarkerSitsAtTheDeviation)
{
    Set(kMain, 0.5f);
    Set(kAmount, 0.25f);
    Set(kDeviation, 0.75f);  // deviation 0.5
    struct Case {
        const char* attributes;
        int markerRow;
    };
    // With the centre at 95 - 90 × value, 0.625 lands at 38.75 and 1.0 at 5, and the marker
    // reaches one row to either side.
    const Case cases[] = {
        {"", 38},                          // 0.5 + 0.25 × 0.5 = 0.625
        {R"(scaled-rand-amount="0")", 5},  // 0.5 + 0.5 = 1.0
    };
    for (const Case& c : cases) {
        ISlider& slider =
            Make("randomfader",
                 std::string(R"(rand-color="ffff0000" rand-fader-color="ff00ff00" )") + c.attributes);
        const juce::Image image = Paint(slider);
        EXPECT_EQ(image.getPixelAt(10, c.markerRow), kPaletteGreen) << c.attributes;
        // The band runs from the top of a cap at 0.75, row 22.5, to the bottom of one at 0.25, row
        // 77.5. Rows 24 and 70 are therefore inside it and 21 and 79 outside.
        EXPECT_EQ(image.getPixelAt(10, 70), kPaletteRed) << c.attributes << ": the band reaches 0.25";
        EXPECT_EQ(image.getPixelAt(10, 24), kPaletteRed) << c.attributes << ": and 0.75";
        EXPECT_EQ(image.getPixelAt(10, 21).getAlpha(), 0) << c.attributes;
        EXPECT_EQ(image.getPixelAt(10, 79).getAlpha(), 0) << c.attributes;
    }
}

TEST_F(RandomFaderTest, ALockedOrColourlessRandomFaderDrawsOnlyTheCap)
{
    Set(kMain, 0.5f);
    Set(kAmount, 0.25f);
    Set(kDeviation, 0.75f);
    const char* cases[] = {R"(rand-color="ffff0000")", ""};
    for (const char* attributes : cases) {
        // Each case has one reason to draw nothing: the coloured fader is locked, and the unlocked
        // one has no random colour.
        Set(kLock, *attributes != '\0' ? 1.0f : 0.0f);
        ISlider& slider = Make("randomfader", std::string(R"(fader-color="ff0000ff" )") + attributes);
        const juce::Image image = Paint(slider);
        EXPECT_EQ(image.getPixelAt(10, 50), kPaletteBlue) << attributes;
        // These rows would show band or marker with the values set above, as the previous test
        // proves.
        for (int row : {24, 38, 70})
            EXPECT_EQ(image.getPixelAt(10, row).getAlpha(), 0) << attributes << " row " << row;
    }
}

TEST_F(RandomFaderTest, TheTriangleKeepsTheMarkerInsideTheRange)
{
    struct Case {
        float deviation;  // parameter value
        float value;
        int markerRow;
    };
    // amount 1: deviation -1 gives v - v, 1 gives v + (1 - v); 0 gives the median.
    const Case cases[] = {{0.0f, 0.25f, 95}, {1.0f, 0.25f, 4}, {0.5f, 0.5f, 50}};
    // The background is off so that green can come only from the marker. No fader colour is given,
    // so in the last case the marker must stay visible although the cap sits at the same value.
    for (const Case& c : cases) {
        Set(kMain, c.value);
        Set(kAmount, 1.0f);
        Set(kDeviation, c.deviation);
        ISlider& slider = Make("randomfader",
                               R"(rand-color="ffff0000" rand-fader-color="ff00ff00" triangle-random="1")"
                               R"( scaled-rand-amount="0" show-random-background="0")");
        EXPECT_EQ(Paint(slider).getPixelAt(10, c.markerRow), kPaletteGreen)
            << c.deviation << " at " << c.value;
    }
}

TEST_F(RandomFaderTest, TheTooltipNamesTheGeneratedValue)
{
    // With this range the generated 0.625 is shown as 125, which proves that the text uses the
    // mapped value and not the normalised one.
    generator.setups[kMain].range.mMax = 200.0f;
    Set(kMain, 0.5f);
    Set(kAmount, 0.25f);
    struct Case {
        float deviation;
        float lock;
        const char* text;
    };
    const Case cases[] = {
        {0.75f, 0.0f, "Generated: 125 / Initial: @"},
        {0.51f, 0.0f, ""},  // 0.5 + 0.005: within 0.01
        {0.75f, 1.0f, ""},  // locked
    };
    for (const Case& c : cases) {
        Set(kDeviation, c.deviation);
        Set(kLock, c.lock);
        ISlider& slider = Make("radomfaderandtooltip", R"(fader-color="ff0000ff")");
        EXPECT_EQ(slider.GetFeatureType(), "radomfaderandtooltip");
        EXPECT_EQ(TooltipAfterMove(slider), c.text) << c.deviation;
    }
}

TEST_F(RandomFaderTest, ADiscreteTooltipShowsTheGeneratedItem)
{
    struct Case {
        int items;
        float value;
        float deviation;
        const char* attributes;
        const char* text;
    };
    const Case cases[] = {
        {4, 0.5f, 1.0f, "", "Generated: 4 / Initial: @"},  // 0.75: item 3 of 0..3, shown from 1
        {4, 0.5f, 0.6f, "", ""},                           // 0.55: the current item
        {5, 0.5f, 0.4f, R"(is-octave="1")", ""},           // 0.45: octave 0, item 2 as now
        {5, 0.0f, 1.0f, R"(is-octave="1")", "Generated: -1 / Initial: @"},  // 0.25: octave -1
    };
    for (const Case& c : cases) {
        // Only the number of items matters here, so they all get the same name.
        generator.setups[kMain].items.assign(static_cast<std::size_t>(c.items), "i");
        Set(kMain, c.value);
        Set(kAmount, 0.25f);
        Set(kDeviation, c.deviation);
        // In the second case the deviation is 2 × 0.6 - 1 = 0.2, so 0.5 moves by 0.25 × 0.2 to
        // 0.55; 4 × 0.55 truncates to item 2, where 0.5 already is, and the text stays empty.
        ISlider& slider =
            Make("radomfaderandtooltip", std::string(R"(fader-color="ff0000ff" )") + c.attributes);
        EXPECT_EQ(TooltipAfterMove(slider), c.text) << c.items << " " << c.deviation << " " << c.attributes;
    }
}

TEST_F(RandomFaderTest, WorkingTheFaderCentresTheDeviation)
{
    Set(kDeviation, 0.9f);
    ISlider& slider = Make("radomfaderandtooltip", R"(fader-color="ff0000ff")");
    int id = kMain;
    slider.HandleMouseHook(ISlider::kDrag, EventAt(slider, {5, 50}, {5, 50}), id);
    EXPECT_THAT(generator.made[kDeviation]->writes, ElementsAre(0.5f));
    // The hook takes the id by reference, so it is set again before the second gesture.
    id = kAmount;
    slider.HandleMouseHook(ISlider::kDrag, EventAt(slider, {5, 50}, {5, 50}), id);
    EXPECT_THAT(generator.made[kDeviation]->writes, ElementsAre(0.5f))
        << "only the main parameter's gestures";
    // The writes are never cleared, so the slot shows up as a second 0.5 after the one from the
    // drag.
    DeclarativeUI::Testing::CallSlot<void()>(slider, "ResetDeviation");
    EXPECT_THAT(generator.made[kDeviation]->writes, ElementsAre(0.5f, 0.5f));
}

TEST_F(RandomFaderTest, TheCapsSwapWhenLockedAndTakeTheOffColour)
{
    Set(kMain, 0.5f);
    Set(kAmount, 0.5f);
    Set(kDeviation, 1.0f);  // generated 1.0
    ISlider& slider = Make("radomfaderandtooltip", R"(fader-color="ff0000ff" off-color="ff00ff00")");
    juce::Image image = Paint(slider);
    EXPECT_EQ(image.getPixelAt(10, 5), kPaletteBlue) << "the full cap at the generated value";
    // The image starts out transparent, so the faint cap's own alpha can be read straight from the
    // pixel.
    EXPECT_EQ(image.getPixelAt(10, 50).getAlpha(), 51) << "the faint one at the value";

    // The slider is already built, so the lock is changed in the live parameter and then passed on
    // to the view, which makes the feature cache it.
    generator.made[kLock]->value = 1.0f;
    slider.UpdateViewFromModel(kLock);
    image = Paint(slider);
    EXPECT_EQ(image.getPixelAt(10, 50), kPaletteBlue);
    EXPECT_EQ(image.getPixelAt(10, 5).getAlpha(), 51);

    // The slot is there because the element has an off-color. The fader is still locked, so the
    // full cap is the one at row 50.
    DeclarativeUI::Testing::CallSlot<void(int)>(slider, "SetOff", 1);
    EXPECT_EQ(Paint(slider).getPixelAt(10, 50), kPaletteGreen);
}

TEST_F(RandomFaderTest, TheTablesListTheKindsAttributesAndTheTypeOnly)
{
    const auto namesOf = [](const AttributesHolder::AttributeTable& table) {
        std::set<std::string> names;
        for (const auto& entry : table.Entries())
            names.insert(entry.first);
        return names;
    };
    ISlider& magnetic = Build(
        R"(<slider param="p" type="magneticrandomfader" fader-size="10"><zone val-from="0" val-to="1"/></slider>)");
    // The qualified call bypasses the override and gives the plain slider's table, to which the
    // random faders should add only "type".
    std::set<std::string> expected = namesOf(magnetic.ISlider::GetAttributesTable());
    expected.insert("type");
    // The names were copied into a set, so order doesn't matter and nothing here depends on the
    // table that later sliders bring.
    EXPECT_EQ(namesOf(magnetic.GetAttributesTable()), expected) << "magneticrandomfader";
    for (const char* type : {"randomfader", "radomfaderandtooltip"})
        EXPECT_EQ(namesOf(Make(type, "").GetAttributesTable()), expected) << type;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

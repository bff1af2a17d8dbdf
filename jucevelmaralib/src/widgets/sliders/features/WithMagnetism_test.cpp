/*
 * Checks how a magnetic slider turns XML zones or magnet values into a drag axis, and how drags,
 * wheel steps and value texts follow that axis. Make builds a slider over the parameter "p" and
 * keeps it in the fixture, where the other helpers read the feature back. Start values go into
 * generator.setups[1] before Make; afterwards generator.made[1] is the live parameter. Drag
 * positions and values are different scales here: magnets make the axis longer than the value
 * range.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithMagnetism.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCompositions.h"
#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using ::testing::ElementsAre;
using Testing::SliderParameter;

using Zone = std::tuple<float, float, float, float, bool, std::string>;

// MagnetZone has no comparison operator, so the tests compare tuples in this field order. The
// floats are compared exactly, so a change in how the reader adds up positions can fail a test by
// a rounding step.
Zone AsTuple(const MagnetZone& zone)
{
    return {zone.dragStart, zone.dragEnd, zone.valueStart, zone.valueEnd, zone.skipAtDragStart, zone.text};
}

// Each Make replaces the slider held by the fixture, so a reference from an earlier Make dangles
// once the next one returns.
class MagnetismTest : public Testing::SliderTest {
protected:
    // A vertical "magnetic" slider over parameter "p" with the children given.
    ISlider& Make(const std::string& children, const std::string& attributes = "")
    {
        // The title "T" is what appears as "(T)" at the start of the expected error texts.
        made = CreateSlider(
            &Element(R"(<slider param="p" type="magnetic" )" + attributes + ">" + children + "</slider>"),
            "T", nullptr, &shared, LibrarySliderTagSet());
        auto& slider = dynamic_cast<ISlider&>(*made);
        slider.setSize(20, 100);
        return slider;
    }
    // A cast to a reference throws std::bad_cast when the built slider lacks the feature, so a
    // wrong composition ends the test here rather than through a null pointer.
    WithMagnetism& Magnetism() { return dynamic_cast<WithMagnetism&>(*made); }
    // The feature's own text (the slider's GetValueText falls back to the parameter's).
    std::string ZoneText(float value) { return Magnetism().WithMagnetism::GetValueText(value); }
    std::vector<Zone> Zones()
    {
        std::vector<Zone> zones;
        for (const MagnetZone& zone : Magnetism().GetZones())
            zones.push_back(AsTuple(zone));
        return zones;
    }
    // The exception leaves Make before a slider is returned; the result is the error text alone.
    std::string Error(const std::string& children)
    {
        return ErrorOf([&] { Make(children); });
    }

    std::unique_ptr<DeclarativeUI::SmartComponent> made;
};

TEST_F(MagnetismTest, OneMagnetValueMakesARangeTheMagnetAndTheClosingRange)
{
    Make(R"(<magnet-values norm-values="0.5"/>)");
    EXPECT_THAT(Zones(),
                ElementsAre(Zone{0.0f, 0.5f, 0.0f, 0.5f, false, ""}, Zone{0.5f, 0.6f, 0.5f, 0.5f, true, ""},
                            Zone{0.6f, 1.1f, 0.5f, 1.0f, false, ""}));
}

TEST_F(MagnetismTest, MagnetsAtTheEndsAndDuplicatesMakeNoZone)
{
    Make(R"(<magnet-values norm-values="0, 0.5, 1, 0.5"/>)");
    EXPECT_THAT(Zones(),
                ElementsAre(Zone{0.0f, 0.5f, 0.0f, 0.5f, false, ""}, Zone{0.5f, 0.6f, 0.5f, 0.5f, true, ""},
                            Zone{0.6f, 1.1f, 0.5f, 1.0f, false, ""}));
}

// The 1.1 long axis is divided by its own length, which moves the start of the magnet from 0.5 to
// about 0.4545.
TEST_F(MagnetismTest, NormalizeDragScalesTheAxis)
{
    Make(R"(<magnet-values norm-values="0.5"/>)", R"(normalize-drag="1")");
    EXPECT_FLOAT_EQ(Magnetism().GetZones().back().dragEnd, 1.0f);
    EXPECT_FLOAT_EQ(Magnetism().GetZones()[1].dragStart, 0.5f / 1.1f);
}

TEST_F(MagnetismTest, ADragStopsAtTheMagnetThenMovesOn)
{
    ISlider& slider = Make(R"(<magnet-values norm-values="0.5"/>)");
    struct Case {
        float from;
        float delta;
        float expected;
    };
    // From 0.4, a delta of 0.15 lands at 0.55, inside the magnet, and gives 0.5. A delta of 0.25
    // lands at 0.65, which is 0.05 into the closing range that starts at 0.6, and gives 0.55. The
    // last two stay in the first range, where axis and value agree.
    const Case cases[] = {
        {0.4f, 0.15f, 0.5f}, {0.4f, 0.25f, 0.55f}, {0.4f, 0.05f, 0.45f}, {0.4f, -0.1f, 0.3f}};
    for (const Case& c : cases) {
        // No press comes before these calls, so each case is worked out from its own start value,
        // without the skip at drag start.
        const CombinedValue combined = slider.CombineValue(c.from, c.delta, slider.GetMainParameterId());
        EXPECT_NEAR(combined.value, c.expected, 1e-6) << c.from << " + " << c.delta;
        EXPECT_FALSE(combined.reanchor);
    }
    EXPECT_EQ(slider.CombineValue(0.4f, 0.15f, 99).value, 0.4f + 0.15f)
        << "another parameter is not magnetic";
}

// Steps depend on each other: the press marks the start of the drag, and the following hook calls
// move the feature out of that state.
TEST_F(MagnetismTest, ADragThatStartsOnASkippingMagnetLeavesItAndReanchors)
{
    generator.setups[1].value = 0.5f;
    ISlider& slider = Make(R"(<magnet-values norm-values="0.5"/>)");
    const int p = slider.GetMainParameterId();
    const auto event = EventAt(slider, {10, 50}, {10, 50});
    int id = p;
    slider.HandleMouseHook(ISlider::kPress, event, id);
    // Going up, the drag leaves from the far edge of the magnet, 0.6 + 0.01, which reads as 0.51.
    // Going down, it leaves from the near edge, 0.5 - 0.01. Without the skip, the upward step
    // would stay at 0.5.
    EXPECT_NEAR(slider.CombineValue(0.5f, 0.01f, p).value, 0.51f, 1e-6);
    EXPECT_NEAR(slider.CombineValue(0.5f, -0.01f, p).value, 0.49f, 1e-6);
    // The parameter is moved off the value it had at the press before the first drag event; the
    // next combine then asks for a new anchor.
    generator.made[1]->value = 0.51f;
    slider.HandleMouseHook(ISlider::kDrag, event, id);
    EXPECT_TRUE(slider.CombineValue(0.5f, 0.01f, p).reanchor);
    slider.HandleMouseHook(ISlider::kDrag, event, id);
    EXPECT_NEAR(slider.CombineValue(0.5f, 0.01f, p).value, 0.5f, 1e-6) << "later steps hold at the magnet";
}

TEST_F(MagnetismTest, ValueWrapContinuesFromTheStartOfTheAxis)
{
    ISlider& slider = Make(R"(<magnet-values norm-values="0.5"/>)", R"(value-wrap="1")");
    // The value 0.9 lies at 1.0 on the axis. Adding 0.4 gives 1.4, and taking off the axis length
    // 1.1 leaves 0.3, in the first range.
    EXPECT_NEAR(slider.CombineValue(0.9f, 0.4f, slider.GetMainParameterId()).value, 0.3f, 1e-5);
}

TEST_F(MagnetismTest, AWheelStepJumpsFromMagnetToMagnet)
{
    generator.setups[1].value = 0.2f;
    // The two magnets touch on the axis with no range between them, so one wheel step goes
    // straight from 0.2 to 0.8.
    ISlider& slider = Make(R"(<zone val="0.2" size="0.1"/><zone val="0.8" size="0.1"/>)");
    const auto event = EventAt(slider, {10, 50}, {10, 50});
    juce::MouseWheelDetails wheel{0.0f, 1.0f, false, false, false};
    int id = slider.GetMainParameterId();
    SliderParameter& p = *generator.made[1];
    EXPECT_TRUE(slider.HandleWheelHook(event, wheel, id));
    EXPECT_THAT(p.writes, ElementsAre(0.8f));

    // The parameter is put on the last magnet and the record of writes emptied, so that the next
    // check sees only what this step writes.
    p.value = 0.8f;
    p.writes.clear();
    EXPECT_TRUE(slider.HandleWheelHook(event, wheel, id)) << "the step up on the last magnet is swallowed";
    EXPECT_TRUE(p.writes.empty());

    wheel.isReversed = true;
    EXPECT_TRUE(slider.HandleWheelHook(event, wheel, id));
    EXPECT_THAT(p.writes, ElementsAre(0.2f)) << "a reversed wheel steps down";
}

// A single range has no magnet to jump to. The hook returns false and writes nothing, which leaves
// the step to the slider's own wheel handling.
TEST_F(MagnetismTest, AWheelStepInsideARangeIsLeftToTheSlider)
{
    generator.setups[1].value = 0.5f;
    ISlider& slider = Make(R"(<zone val-to="1"/>)");
    const auto event = EventAt(slider, {10, 50}, {10, 50});
    int id = slider.GetMainParameterId();
    EXPECT_FALSE(slider.HandleWheelHook(event, {0.0f, 1.0f, false, false, false}, id));
    EXPECT_TRUE(generator.made[1]->writes.empty());
}

TEST_F(MagnetismTest, ZoneTextsEvaluateTheirFields)
{
    // The range of -10 to 0 feeds mval: 0.374 maps to -6.26, shown with one decimal as -6.3.
    generator.setups[1].range.mMin = -10.0f;
    generator.setups[1].range.mMax = 0.0f;
    ISlider& slider = Make(R"(<zone val-to="0.5" tooltip="{mval:1} dB"/>)"
                           R"(<zone val-to="1" tooltip="{zval:0}%{nval*100:0}"/><zone val="1" size="0.1"/>)");
    // Texts on the zones do not turn on the tooltip flag of the slider itself.
    EXPECT_FALSE(slider.mSliderTooltip);
    struct Case {
        float value;
        const char* text;
    };
    // At 1.0 both the second range and the last magnet hold the value. The empty text shows that
    // the magnet answers, since the range would have produced a text.
    const Case cases[] = {{0.374f, "-6.3 dB"}, {0.75f, "1%75"}, {1.0f, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(ZoneText(c.value), c.text) << c.value;
    EXPECT_EQ(slider.GetValueText(0.374f), "-6.3 dB") << "the zone text replaces the value text";
}

// The description that the value popup shows: the zone's text where the value has one, else the
// parameter's own text (not the slider's value text, which falls back to the raw value).
TEST_F(MagnetismTest, TheDescriptionReadsTheZoneTextElseTheParametersText)
{
    generator.setups[1].value = 0.25f;
    generator.setups[1].valueText = "-6.0";
    struct Case {
        const char* zones;
        const char* attributes;
        const char* text;
    };
    // The value 0.25 lies in the first zone of each case. Without a zone text the parameter's
    // "-6.0" is used, put in place of the "@" where a format is given.
    const Case cases[] = {
        {R"(<zone val-from="0" val-to="1"/>)", "", "-6.0"},
        {R"(<zone val-from="0" val-to="1"/>)", R"(show-standard-tooltip="@ dB")", "-6.0 dB"},
        {R"(<zone val-from="0" val-to="0.5" tooltip="L"/><zone val-to="1"/>)", "", "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zones) + c.attributes);
        ISlider& slider = Make(c.zones, c.attributes);
        std::vector<DeclarativeUI::ParameterDescription> list;
        slider.DescribeParameterWithValue(list);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].valueText, c.text);
    }
}

TEST_F(MagnetismTest, ABadFieldGivesNoText)
{
    // The first field has a precision that is no number, the second an unfinished expression. The
    // third zone also holds 1.0, but its unclosed text would come back as written, so the empty
    // result shows that an earlier zone answers.
    Make(R"(<zone val-to="1" tooltip="{nval:x}"/><zone val="1" size="0.1" tooltip="{nval+}"/>)"
         R"(<zone val="1" size="0.1" tooltip="{nval"/>)");
    EXPECT_EQ(ZoneText(0.5f), "");
    EXPECT_EQ(ZoneText(1.0f), "");
}

// Without a closing brace there is no field to evaluate, so the text is passed on unchanged
// instead of being dropped.
TEST_F(MagnetismTest, UnbalancedBracesStayAsText)
{
    Make(R"(<zone val-to="1" tooltip="{nval"/>)");
    EXPECT_EQ(ZoneText(0.5f), "{nval");
}

TEST_F(MagnetismTest, BadZonesAreRefusedWithTheReadersTexts)
{
    struct Case {
        const char* children;
        const char* error;
    };
    // The two magnet-values cases share one message because giving neither attribute and giving
    // both break the same rule.
    const Case cases[] = {
        {R"(<zone val-to="1"/><magnet-values norm-values="0.5"/>)",
         "(T) WithMagnetism: <zone> and <magnet-values> are exclusive."},
        {"", "(T) WithMagnetism: need at least one <zone>."},
        {R"(<zone val="0.5"/>)",
         "(T) WithMagnetism: zones with val or mapped-val must have a size or from/to attributes"},
        {R"(<zone val-from="0.2" val-to="0.5" from="0.3" to="0.3"/>)",
         "(T) WithMagnetism: punctual zone can't have a val-from and a val-to"},
        {R"(<zone val="0.5" from="0.5" to="0.2"/>)",
         "(T) WithMagnetism: zone attribute 'to' must be greater than attribute 'from'."},
        {R"(<zone val-to="0.5" skip-at-drag-start="1"/>)",
         "(T) WithMagnetism: skip-at-drag-start is only for zones with a single 'val'."},
        {R"(<magnet-values/>)", "(T) magnet-values: needs either norm-values or mapped-values attribute."},
        {R"(<magnet-values norm-values="0.5" mapped-values="0.5"/>)",
         "(T) magnet-values: needs either norm-values or mapped-values attribute."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Error(c.children), c.error) << c.children;
}

// Both zones are well formed on their own; they are refused because the axis they add up to has
// length 0.
TEST_F(MagnetismTest, ZonesWithoutDragLengthAreRefused)
{
    const char* cases[] = {R"(<zone val="0.5" size="0"/>)", R"(<zone val="0.2" from="0" to="0"/>)"};
    for (const char* children : cases)
        EXPECT_EQ(Error(children), "(T) WithMagnetism: the zones must span a drag axis longer than 0.")
            << children;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

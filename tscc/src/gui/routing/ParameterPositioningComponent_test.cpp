/*
 * Builds a marker inside a 200-high meter from XML and checks its place, level, parameter writes
 * and peak colour. The fixture supplies the surrounding XML, so a test gives just the attributes
 * and children it is about. Parameter changes, slot calls and mouse events are fed in directly,
 * and the results are read from the marker, the mark's colour and the recorded writes. The
 * expected Y values follow from the travel of 185 and the padding of 5.
 */
#include "tscc/src/gui/routing/ParameterPositioningComponent.h"

#include "tscc/src/gui/routing/testing/RoutingTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using DUI::Testing::CallSlot;
using JuceVelmaraLib::ParameterPositioningComponent;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Must equal the bg-color of kMark, as the tests compare it with the colour a cleared peak
// restores.
constexpr juce::uint32 kMarkColour = 0xFF00FF00u;
constexpr juce::uint32 kPeakColour = 0xFFFF0000u;
constexpr juce::uint32 kDisabledPeakColour = 0xFF0000FFu;

// A marker 10 high with a start padding of 5 inside a 200-high meter: its travel is 185.
class MarkerTest : public RoutingBuilderTest {
protected:
    // Returns false when the build fails, which the test of malformed elements relies on; Make
    // expects success.
    bool BuildMarker(const std::string& attributes, const std::string& children = kMark)
    {
        return BuildComponents(R"(<smartcomponent title="Meter" x="0" y="0" w="100" h="200">
            <parameter-positioning-component title="P" x="0" y="0" w="100" h="10" start-padding="5" )" +
                               attributes + ">" + children +
                               "</parameter-positioning-component></smartcomponent>");
    }
    ParameterPositioningComponent& Make(const std::string& attributes, const std::string& children = kMark)
    {
        EXPECT_TRUE(BuildMarker(attributes, children)) << builder->GetLastError();
        return dynamic_cast<ParameterPositioningComponent&>(Component("P"));
    }
    juce::Colour MarkColour() { return Component("Mark").Background().GetColour(); }
    // Holds the values the component wrote. Changes a test makes with params.Change aren't among
    // them.
    std::vector<float> WritesTo(const std::string& name)
    {
        std::vector<float> values;
        for (const ParamWrite& write : params.WritesTo(name))
            values.push_back(write.value);
        return values;
    }

    // The default arguments above can name it before its declaration, because they are looked up
    // once the class is complete.
    static constexpr const char* kMark =
        R"(<smartcomponent title="Mark" x="0" y="0" w="100" h="2" bg-color="FF00FF00"/>)";
};

TEST_F(MarkerTest, AContinuousLevelIsHeldToTheReferenceLevels)
{
    // On the row, 0.476923 * 185 + 5 is about 93.2, so Y is 93. The value 0.5 has no level, so
    // 0.165375 is written back and Y becomes 0.165375 * 185 + 5, about 35.6, cut to 35.
    const struct {
        const char* name;
        float value;
        int level;
        std::vector<float> writes;
        int y;
    } cases[] = {
        {"-18 dB row", 0.476923f, -18, {}, 93},
        // A value read back from the unit that misses the row by a rounding step keeps its level.
        {"-18 dB row, rounded", 0.476923f + 8e-6f, -18, {}, 93},
        {"off the rows", 0.5f, -6, {0.165375f}, 35},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh parameter, since the name is added again with another value and
        // earlier writes must not count.
        ResetWithNewParameters();
        params.Add("Ref", c.value);
        ParameterPositioningComponent& marker = Make(R"(param="Ref" continuous="1")");
        EXPECT_EQ(marker.GetCurrentLevel(), c.level) << c.name;
        EXPECT_EQ(WritesTo("Ref"), c.writes) << c.name;
        EXPECT_EQ(marker.getY(), c.y) << c.name;
    }
}

TEST_F(MarkerTest, TheDiscretePositionPlacesTheMarkerAlongItsTravel)
{
    // Value 0.5 picks item 1, position 5, the middle of the range, so both directions give 92.5 +
    // 5, cut to 97. Item 0 shows the difference: 5 from the top, 190 from the bottom. Value 0.9
    // gives 2.7 and so item 2, position 10.
    const struct {
        float value;  // of a three-item parameter: items 0, 1, 2
        bool bottomToTop;
        int y;
        int level;
    } cases[] = {{0.5f, false, 97, 5},
                 {0.5f, true, 97, 5},
                 {0.0f, false, 5, 0},
                 {0.0f, true, 190, 0},
                 {0.9f, false, 190, 10}};
    for (const auto& c : cases) {
        ResetWithNewParameters();
        params.Add("Pos", c.value, 0.0f, 3);
        ParameterPositioningComponent& marker =
            Make(std::string(
                     R"(param="Pos" discrete-parameter-values="0,5,10" mapping-max="10" bottom-to-top=")") +
                 (c.bottomToTop ? "1" : "0") + "\"");
        EXPECT_TRUE(marker.IsDiscrete());
        EXPECT_EQ(marker.getY(), c.y) << c.value << " " << c.bottomToTop;
        EXPECT_EQ(marker.GetCurrentLevel(), c.level) << c.value;
    }
}

TEST_F(MarkerTest, MalformedElementsAreRefusedWithTheirReason)
{
    // Two items: three positions fail on the count, while the last case has the right count and so
    // gets as far as the missing child.
    params.Add("Pos", 0.0f, 0.0f, 2);
    const struct {
        std::string attributes;
        std::string children;
        std::string error;
    } cases[] = {
        {R"(param="Pos" discrete-parameter-values="0,-10,-20")", kMark,
         "Discrete parameter must have the same number of values than the positions list specified in "
         "attribute "
         "discrete-parameter-values"},
        {R"(param="Pos" discrete-parameter-values="0,1x")", kMark,
         "Each position defined in discrete-parameter-values must be an integer"},
        {R"(param="Pos" discrete-parameter-values="0,+")", kMark,
         "Each position defined in discrete-parameter-values must be an integer"},
        {R"(param="Pos")", kMark, "Attribute discrete-parameter-values can't be empty"},
        {R"(param="Pos" discrete-parameter-values="0,99999999999")", kMark, "stoi"},
        {R"(param="Pos" discrete-parameter-values="0,-10")", "",
         "ParameterPositioningComponent cannot find Reference Level Component child"},
    };
    for (const auto& c : cases) {
        // Clears the build but keeps the parameter, which is added just once before the loop.
        Reset();
        EXPECT_FALSE(BuildMarker(c.attributes, c.children)) << c.attributes;
        // The overlong number has no message of its own: the text is that of the exception from
        // std::stoi.
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error)) << c.attributes;
    }
}

TEST_F(MarkerTest, DraggingChoosesTheNearestReferenceLevel)
{
    // 166/185 is about 0.897 and 59/185 about 0.319, each written as the nearest snap point.
    // Distances 400 and -50 leave the travel and are held to its ends.
    const struct {
        int distance;  // pixels down from the 0 dB place; the travel is 185
        float written;
        int level;
    } cases[] = {{166, 0.903860f, -42}, {400, 0.996154f, -60}, {-50, 0.0f, 0}, {59, 0.319227f, -12}};
    for (const auto& c : cases) {
        ResetWithNewParameters();
        params.Add("Ref", 0.0f);
        ParameterPositioningComponent& marker = Make(R"(param="Ref" continuous="1" draggable="1")");
        // The press is at the marker's top edge, which lies at the padding for value 0, so the
        // distance alone sets the fraction.
        marker.MouseDragged(&marker,
                            MouseEventOf(marker, {0.0f, static_cast<float>(c.distance)}, {0.0f, 0.0f}, true));
        EXPECT_EQ(params.Value("Ref"), c.written) << c.distance;
        EXPECT_EQ(marker.GetCurrentLevel(), c.level) << c.distance;
    }
}

TEST_F(MarkerTest, AWatchedLevelReachingTheMarkerShowsAPeakUntilCleared)
{
    params.Add("Ref", 0.319227f);  // -12 dB
    params.Add("Meter", 0.0f);
    ParameterPositioningComponent& marker =
        Make(R"(param="Ref" continuous="1" peak-color="FFFF0000" disabled-peak-color="FF0000FF")",
             std::string(kMark) + R"(<params><multiple_params param="Meter"/></params>)");
    // Just below the marker's -12 dB, while 0.26 is about -11.70 dB and reaches it.
    params.Change("Meter", 0.25f);  // about -12.04 dB
    EXPECT_FALSE(marker.IsPeaking());
    params.Change("Meter", 0.26f);
    EXPECT_TRUE(marker.IsPeaking());
    EXPECT_EQ(MarkColour(), juce::Colour(kPeakColour));

    // Switching detection off ends the peak at once, and the next level to reach the marker gets
    // the other colour.
    CallSlot<void(int)>(marker, "PeakDetectionEnabled", 0);
    EXPECT_FALSE(marker.IsPeaking());
    EXPECT_EQ(MarkColour(), juce::Colour(kMarkColour));
    params.Change("Meter", 1.0f);
    EXPECT_EQ(MarkColour(), juce::Colour(kDisabledPeakColour));

    // The meter still stands at 1.0, above the new level, but the peak doesn't return until a
    // watched parameter changes again.
    params.Change("Ref", 0.165375f);  // the marker moves: the peak ends
    EXPECT_FALSE(marker.IsPeaking());
    EXPECT_EQ(MarkColour(), juce::Colour(kMarkColour));
    // Both values of Ref lie on reference levels, so the marker had nothing to write back.
    EXPECT_THAT(params.WritesTo("Ref"), IsEmpty());
}

TEST_F(MarkerTest, WithoutAPeakColourOnlyTheFirstParameterIsBound)
{
    params.Add("Ref", 0.0f);
    params.Add("Meter", 0.0f);
    ParameterPositioningComponent& marker =
        Make(R"(param="Ref" continuous="1")",
             std::string(kMark) + R"(<params><multiple_params param="Meter"/></params>)");
    // Ref at 0 puts the marker at 0 dB, and 1.0 is 0 dB too, so this change would show a peak if
    // Meter were watched.
    params.Change("Meter", 1.0f);
    EXPECT_FALSE(marker.IsPeaking());
    EXPECT_EQ(MarkColour(), juce::Colour(kMarkColour));
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing

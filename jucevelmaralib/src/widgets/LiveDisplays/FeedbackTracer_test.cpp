/*
 * Checks the feedback curve at two levels. The plain tests feed samples straight into a
 * FeedbackTrace, or call the decoding and grid helpers, and compare points, lengths and pixel
 * positions without building a widget. The fixture tests build a real element from XML over data
 * parameter 1, then push bytes through the model, call slots or paint, and read the result back
 * from the tracer's trace, flags and colour. Sample counts serve as the main probe: they show
 * whether a block was appended, ignored or cleared.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;

// A single sample has no extent of its own, so it yields a point of length 0 at the start and one
// of length 1 at the same value. The sample count stays 1 although there are two points.
TEST(FeedbackTrace, TheFirstBlockStartsWithTwoPointsAtItsFirstValue)
{
    FeedbackTrace trace(100);
    trace.Append({0.5f});
    EXPECT_THAT(trace.GetPoints(), ElementsAre(FieldsAre(0.0f, 0.5f), FieldsAre(1.0f, 0.5f)));
    trace.Append({});
    EXPECT_EQ(trace.GetSampleCount(), 1u) << "an empty block appends nothing";
}

TEST(FeedbackTrace, BytesAreFractionsOf255AndFloatsAreRead4BytesEach)
{
    // 0x80 is 128, so it decodes to 128 / 255, about 0.502, and not to exactly one half.
    const std::uint8_t bytes[] = {0x80, 0xFF};
    EXPECT_THAT(DecodeFeedback(bytes, 2, FeedbackDataType::Byte),
                ElementsAre(FloatEq(128.0f / 255.0f), FloatEq(1.0f)));
    const float floats[] = {0.25f, -1.0f};
    std::uint8_t raw[8];
    std::memcpy(raw, floats, 8);
    // Seven bytes hold one whole float and three bytes of the second, so only 0.25 comes back.
    EXPECT_THAT(DecodeFeedback(raw, 7, FeedbackDataType::Float), ElementsAre(0.25f))
        << "a partial float is dropped";
}

TEST(FeedbackTrace, AConstantSlopeCollapsesIntoPointsOfEightSamples)
{
    FeedbackTrace trace(1000);
    std::vector<float> ramp;
    for (int i = 0; i < 33; ++i)
        ramp.push_back(static_cast<float>(i) * 0.01f);
    trace.Append(ramp);
    std::vector<float> lengths;
    for (const FeedbackPoint& point : trace.GetPoints())
        lengths.push_back(point.length);
    // A point's length is the number of samples it spans. The first sample gives the lengths 0 and
    // 1, and the other 32 lie on one slope and merge into four points of 8, so the lengths add up
    // to the 33 samples appended.
    EXPECT_THAT(lengths, ElementsAre(0.0f, 1.0f, 8.0f, 8.0f, 8.0f, 8.0f));
}

TEST(FeedbackTrace, AFullWindowSlidesItsStartAlongTheFirstSegment)
{
    FeedbackTrace trace(4);
    trace.Append({0.0f, 1.0f, 0.0f, 1.0f});
    ASSERT_EQ(trace.GetSampleCount(), 4u);
    // The fifth sample exceeds the history of 4. The count must stay at 4, the front point must
    // still have length 0, and the lengths must still sum to 4, so what enters on the right is
    // taken off the first segment.
    trace.Append({0.0f});
    EXPECT_EQ(trace.GetSampleCount(), 4u);
    const FeedbackPoint& first = trace.GetPoints().front();
    EXPECT_EQ(first.length, 0.0f);
    float total = 0.0f;
    for (const FeedbackPoint& point : trace.GetPoints())
        total += point.length;
    EXPECT_FLOAT_EQ(total, 4.0f) << "the window keeps its length";
}

TEST(FeedbackTrace, AFullFlatTraceAtTheSameValueAsksForNoRedraw)
{
    FeedbackTrace trace(16);
    EXPECT_TRUE(trace.Append(std::vector<float>(16, 0.3f)));
    // The return value says whether a redraw is needed. Sliding a full window of 0.3 by four more
    // samples of 0.3 leaves the same picture, while 0.6 changes it.
    EXPECT_FALSE(trace.Append(std::vector<float>(4, 0.3f)));
    EXPECT_TRUE(trace.Append(std::vector<float>(4, 0.6f)));
}

TEST(FeedbackTrace, ATraceNotYetFullStartsRightOfTheLeftEdge)
{
    FeedbackTrace trace(100);
    trace.Append(std::vector<float>(25, 0.75f));
    const std::vector<FeedbackTrace::Point> points = trace.Layout(200.0f, 100.0f, 2.0f, false);
    ASSERT_FALSE(points.empty());
    // 25 of 100 samples cover a quarter of the 200 pixels, which is 50, and the newest sample sits
    // at the right edge, so the curve begins at 200 - 50 = 150.
    EXPECT_FLOAT_EQ(points.front().x, 150.0f);
    // The margin of 2 above and below leaves 96 of the 100 pixels. The same 0.75 lands at 50 here
    // and at 74 with the last argument true.
    EXPECT_FLOAT_EQ(points.front().y, 2.0f + 96.0f * 0.5f) << "0.75 maps half way up when unipolar";
    EXPECT_FLOAT_EQ(trace.Layout(200.0f, 100.0f, 2.0f, true).front().y, 2.0f + 96.0f * 0.75f);
}

TEST(FeedbackTrace, GridLinesAreEmphasisedByTheirDivision)
{
    std::vector<float> twelve, thirtyTwo;
    for (unsigned i = 0; i <= 12; ++i)
        twelve.push_back(GridLineFactor(i, 12));
    for (unsigned i = 0; i <= 8; ++i)
        thirtyTwo.push_back(GridLineFactor(i, 32));
    EXPECT_THAT(twelve, ElementsAre(1.0f, 0.35f, 0.35f, 1.0f, 0.35f, 0.35f, 1.0f, 0.35f, 0.35f, 1.0f, 0.35f,
                                    0.35f, 1.0f));
    EXPECT_THAT(thirtyTwo, ElementsAre(1.0f, 0.35f, 0.35f, 0.35f, 0.675f, 0.35f, 0.35f, 0.35f, 1.0f));
    EXPECT_EQ(GridLineFactor(5, 8), 1.0f);
}

class FeedbackTracerTest : public Testing::LiveDisplaysTest {
protected:
    FeedbackTracerTest() { model.AddData(1, std::vector<std::uint8_t>(64, 0x80)); }
    // The components go in this destructor because it runs before the base fixture and its members
    // are destroyed.
    ~FeedbackTracerTest() override { DestroyComponents(); }

    std::string Element(const std::string& attributes) const
    {
        return R"(<feedbacktracer title="F" x="0" y="0" w="200" h="100" param="1" )" + attributes + "/>";
    }
    FeedbackTracer& BuildTracer(const std::string& attributes)
    {
        // ASSERT_TRUE cannot be used in a function that returns a value, so after a failed build
        // the lookup below still runs.
        EXPECT_TRUE(BuildComponents(Element(attributes)));
        return Built<FeedbackTracer>("F");
    }
};

TEST_F(FeedbackTracerTest, GridsOutsideTheCountersAndUnknownTypesFailTheBuild)
{
    struct Case {
        const char* attributes;
        const char* error;
    };
    const Case cases[] = {
        {R"(horizontal-grid="0")", "horizontal-grid must lie between 1 and 254"},
        {R"(horizontal-grid="255")", "horizontal-grid must lie between 1 and 254"},
        {R"(vertical-grid="0")", "vertical-grid must lie between 1 and 255"},
        {R"(vertical-grid="256")", "vertical-grid must lie between 1 and 255"},
        {R"(feedback-data-type="short")", "F: feedback-data-type unknown: short"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(Element(c.attributes)), HasSubstr(c.error)) << c.attributes;
    // Both upper limits themselves must build, which pins the ranges as inclusive.
    EXPECT_TRUE(BuildComponents(Element(R"(horizontal-grid="254" vertical-grid="255")")));
    // The history defaults to the block's length, so an empty block asks for a history of 0 and
    // the build fails although no attribute is wrong.
    model.parameters[1].bytes.clear();
    EXPECT_THAT(BuildError(Element("")), HasSubstr("feedback-history-size must be at least 1"));
}

TEST_F(FeedbackTracerTest, EachRefreshOfTheBlockAppendsItsBytes)
{
    FeedbackTracer& tracer = BuildTracer(R"(feedback-data-type="byte")");
    EXPECT_EQ(tracer.GetTrace().GetHistory(), 64u) << "the block's length";
    model.SetBytes(1, std::vector<std::uint8_t>(16, 0x80));
    // As bytes, 16 bytes are 16 samples; read as floats they would be only 4.
    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), 16u);
    EXPECT_FLOAT_EQ(tracer.GetTrace().GetPoints().front().value, 128.0f / 255.0f);
}

TEST_F(FeedbackTracerTest, TheSlotsSwitchPolarityAndHideOrResetTheTrace)
{
    FeedbackTracer& tracer = BuildTracer(R"(feedback-data-type="byte" bipolar="true")");
    model.SetBytes(1, std::vector<std::uint8_t>(16, 0x80));
    CallSlot<void(int)>(tracer, "SetUnipolar", 1);
    EXPECT_FALSE(tracer.IsBipolar());
    CallSlot<void(int)>(tracer, "SetBipolar", 1);
    EXPECT_TRUE(tracer.IsBipolar());
    CallSlot<void(int)>(tracer, "ShowFeedback", 1);
    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), 16u) << "the current state changes nothing";
    CallSlot<void(int)>(tracer, "ShowFeedback", 0);
    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), 0u);
    // The slot both clears the trace and blocks later refreshes, so a new block must leave the
    // count at 0.
    model.SetBytes(1, std::vector<std::uint8_t>(16, 0x80));
    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), 0u) << "a hidden feedback appends nothing";
    // The string is hexadecimal with alpha first, so this is opaque green.
    CallSlot<void(const std::string&)>(tracer, "SetFeedbackColor", std::string("ff00ff00"));
    EXPECT_EQ(tracer.GetFeedbackColour(), 0xFF00FF00u);
}

TEST_F(FeedbackTracerTest, ANewParameterAtIndexZeroStartsTheTraceAgain)
{
    FeedbackTracer& tracer = BuildTracer(R"(feedback-data-type="byte")");
    model.SetBytes(1, std::vector<std::uint8_t>(16, 0x80));
    ASSERT_EQ(tracer.GetTrace().GetSampleCount(), 16u);
    tracer.SetParamIdAt(1, 1);
    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), 16u);
    // The id is the one already bound, yet the trace is cleared: the index decides, not a change
    // of id.
    tracer.SetParamIdAt(0, 1);
    EXPECT_EQ(tracer.GetTrace().GetSampleCount(), 0u);
}

TEST_F(FeedbackTracerTest, TheGridTakesTheGraduationColourWhenItHasNone)
{
    FeedbackTracer& tracer = BuildTracer(R"(graduation-color="ff0000ff")");
    EXPECT_EQ(Paint(tracer).getPixelAt(1, 50).getARGB(), 0xFF0000FFu);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Checks the stream display at two levels: first the column arithmetic on small hand-made
 * histories, then whole tracers built from GUI elements. In the second group a test writes samples
 * into the publishers' rings, advances a manual clock and looks at what the tracer left unread.
 * The timer interval tells the states apart: 20 while the tracer reads whole columns from both
 * rings, 100 while it polls for a stream it cannot read yet.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(StreamColumns, AValueColumnTakesItsMiddleMinimumOrMaximum)
{
    // Two columns over four samples give each column one 0.2 and one 0.8. On a height of 100 the
    // minimum lies at 20, the maximum at 80 and the middle, (0.2 + 0.8) / 2, at 50.
    boost::circular_buffer<float> history(4);
    for (const float v : {0.2f, 0.8f, 0.2f, 0.8f})
        history.push_back(v);
    struct Case {
        ColumnValue type;
        float y;
    };
    for (const Case c :
         {Case{ColumnValue::Min, 20.0f}, Case{ColumnValue::Middle, 50.0f}, Case{ColumnValue::Max, 80.0f}}) {
        StreamColumns columns;
        columns.Resize({.width = 2, .height = 100.0f, .usable = 100.0f, .value = c.type});
        columns.Update(history, 2);
        EXPECT_FLOAT_EQ(columns.Upper()[0].y, c.y);
    }
}

TEST(StreamColumns, ASilentBipolarAudioBandIsOneLineThickBelowTheCentre)
{
    boost::circular_buffer<float> history(8, 0.0f);
    history.insert(history.end(), 8, 0.0f);
    StreamColumns columns;
    // Silence gives the band no extent of its own. The bipolar centre is 100 / 2 = 50, and the
    // thickness of 2 puts the lower edge at 48, so there is still an area to fill.
    columns.Resize(
        {.width = 4, .height = 100.0f, .usable = 90.0f, .bipolar = true, .audio = true, .thickness = 2.0f});
    columns.Update(history, 4);
    EXPECT_FLOAT_EQ(columns.Upper()[1].y, 50.0f);
    EXPECT_FLOAT_EQ(columns.Lower()[1].y, 48.0f);
    EXPECT_EQ(columns.Outline().size(), 8u) << "the upper edge and back along the lower";
}

TEST(StreamColumns, KeptColumnsScrollLeftAndOnlyNewOnesAreComputed)
{
    boost::circular_buffer<float> history(4);
    for (const float v : {0.1f, 0.2f, 0.3f, 0.4f})
        history.push_back(v);
    StreamColumns columns;
    // One sample per column: the levels start at 10, 20, 30 and 40.
    columns.Resize({.width = 4, .height = 100.0f, .usable = 100.0f});
    columns.Update(history, 4);
    // The full buffer drops 0.1 as 0.9 comes in. One new column then moves the levels to 20, 30,
    // 40 and 90, while the x positions stay with their slots.
    history.push_back(0.9f);
    columns.Update(history, 1);
    EXPECT_FLOAT_EQ(columns.Upper()[0].x, 0.0f);
    EXPECT_NEAR(columns.Upper()[0].y, 20.0f, 1e-4);
    EXPECT_NEAR(columns.Upper()[3].y, 90.0f, 1e-4);
}

TEST(StreamColumns, OnlyWholeColumnsOfTheSmallestBacklogAreRead)
{
    // 3 * 48000 / 300 = 480, whereas 1 * 100 / 300 would be a third of a sample.
    EXPECT_EQ(SamplesPerColumn(3.0f, 48000.0f, 300.0f), 480u);
    EXPECT_EQ(SamplesPerColumn(1.0f, 100.0f, 300.0f), 1u) << "at least one sample per column";
    // The smaller backlog decides: 1000 / 480 gives 2 whole columns, or 960 samples, and the other
    // 40 wait.
    const StreamReadPlan plan = PlanStreamRead({1000, 1200}, 480);
    EXPECT_EQ(plan.samples, 960u);
    EXPECT_EQ(plan.columns, 2u);
}

class StreamFeedbackTracerTest : public Testing::LiveDisplaysTest {
protected:
    StreamFeedbackTracerTest()
    {
        // Ids 1 and 2 match the default bindings in Element. Id 3 is a plain number, for the case
        // that binds a stream to the wrong kind of parameter.
        model.AddStream(1, audio);
        model.AddStream(2, values);
        model.AddValue(3, 0.0f);
    }
    // The publishers are members of this class and die before the base destructor runs, so the
    // components reading their rings must be destroyed here.
    ~StreamFeedbackTracerTest() override { DestroyComponents(); }

    // Non-empty params replace both default bindings, so a case that changes one stream has to
    // repeat the other. The width of 300 gives the 300 columns that the sample counts in the tests
    // rely on.
    static std::string Element(const std::string& attributes, const std::string& params = "")
    {
        return R"(<streamfeedbacktracer title="T" x="0" y="0" w="300" h="100" nb-audio-streams="1" nb-val-streams="1" )" +
               attributes + ">" +
               (params.empty() ? std::string(R"(<multiple_params title="AudioStream0" param="1"/>)"
                                             R"(<multiple_params title="ValStream0" param="2"/>)")
                               : params) +
               "</streamfeedbacktracer>";
    }
    StreamFeedbackTracer& BuildTracer(const std::string& attributes = "")
    {
        EXPECT_TRUE(BuildComponents(Element(attributes)));
        return Built<StreamFeedbackTracer>("T");
    }

    StreamPublisher audio{48000.0f};
    StreamPublisher values{48000.0f};
};

TEST_F(StreamFeedbackTracerTest, BadElementsFailTheBuildWithTheirReason)
{
    struct Case {
        const char* what;
        std::string element;
        const char* error;
    };
    const Case cases[] = {
        {"no stream",
         R"(<streamfeedbacktracer title="T" x="0" y="0" w="300" h="100" nb-audio-streams="0" nb-val-streams="0"/>)",
         "T: You must specify at least one stream"},
        {"a number parameter",
         Element("", R"(<multiple_params title="AudioStream0" param="3"/>)"
                     R"(<multiple_params title="ValStream0" param="2"/>)"),
         "StreamFeedbackTracer : Level param must be a stream data."},
        {"padding 0.5", Element(R"(y-relative-padding="0.5")"),
         "StreamFeedbackTracer: y-relative-padding attribute's value must be 0 <= x < 0.5, but is 0.500000"},
        {"value type maximum", Element(R"(ValStream0-value-computing-type="maximum")"),
         "StreamFeedbackTracer: Attribute ValStream0-value-computing-type - value 'maximum' not expected."},
        {"a grid piece", Element(R"(x-grid-lines="1,foo(")"),
         "Cannot convert foo( to float in attribute x-grid-lines"},
        {"a missing stream", Element("", R"(<multiple_params title="AudioStream0" param="1"/>)"),
         "Missing required"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error)) << c.what;
}

TEST_F(StreamFeedbackTracerTest, TheAttributesSetTheStreamsAndTheGrid)
{
    StreamFeedbackTracer& tracer =
        BuildTracer(R"(y-relative-padding="0" x-grid-lines="1,2.5" bipolar="1")"
                    R"( ValStream0-value-computing-type="max" ValStream0-color="ff00ff00")");
    EXPECT_THAT(tracer.GetXGridLines(), ElementsAre(1.0f, 2.5f));
    // Audio streams are numbered first, so with one of each kind index 1 is ValStream0.
    EXPECT_EQ(tracer.GetValueType(1), ColumnValue::Max);
    EXPECT_EQ(tracer.GetStreamColour(0), 0xFFFFE4C4u);
    EXPECT_EQ(tracer.GetStreamColour(1), 0xFF00FF00u);
    EXPECT_TRUE(tracer.IsBipolar());
}

TEST_F(StreamFeedbackTracerTest, ThreeSecondsAt48kOver300PixelsReadWholeColumnsOf480)
{
    StreamFeedbackTracer& tracer = BuildTracer();
    // 3 seconds at 48000 samples are kept from the start, before anything is written.
    EXPECT_EQ(tracer.GetHistory(0).size(), 144000u);
    audio.Write(std::vector<float>(1000, 0.5f));
    values.Write(std::vector<float>(1200, 0.25f));
    clock.Advance(100);
    EXPECT_EQ(tracer.GetTimerInterval(), 20);
    // Both rings give up the same 960 samples, bounded by the audio backlog: 1000 - 960 = 40 and
    // 1200 - 960 = 240 remain.
    EXPECT_EQ(audio.Ring().Available(), 40);
    EXPECT_EQ(values.Ring().Available(), 240);
    EXPECT_EQ(tracer.GetHistory(1).back(), 0.25f);
}

TEST_F(StreamFeedbackTracerTest, AnUnboundStreamKeepsTheTimerPolling)
{
    // A rate of 0 makes the record unreadable, and one such stream holds back the other: the value
    // samples stay in their ring.
    audio.Record().sampleRate = 0.0f;
    StreamFeedbackTracer& tracer = BuildTracer();
    values.Write(std::vector<float>(1000, 0.5f));
    clock.Advance(300);
    EXPECT_EQ(tracer.GetTimerInterval(), 100);
    EXPECT_EQ(values.Ring().Available(), 1000);
}

TEST_F(StreamFeedbackTracerTest, AStreamParameterHoldingTheRecordsAddressIsNeverRead)
{
    // Puts a pointer in place of the key in parameter 1. The record behind it is live and
    // readable, so only the failed key lookup keeps the tracer away from it.
    model.AddStreamAddress(1, audio);
    StreamFeedbackTracer& tracer = BuildTracer();
    audio.Write(std::vector<float>(1000, 0.5f));
    values.Write(std::vector<float>(1000, 0.5f));
    clock.Advance(300);
    EXPECT_EQ(tracer.GetTimerInterval(), 100);
    EXPECT_EQ(audio.Ring().Available(), 1000);
}

TEST_F(StreamFeedbackTracerTest, APublisherGoneAfterBindingStopsTheReading)
{
    auto gone = std::make_unique<StreamPublisher>(48000.0f);
    // Takes parameter 1 over from the fixture's audio publisher. The parameter holds a copy of the
    // key bytes, so it still names this publisher after its destruction.
    model.AddStream(1, *gone);
    StreamFeedbackTracer& tracer = BuildTracer();
    gone->Write(std::vector<float>(1000, 0.5f));
    values.Write(std::vector<float>(1200, 0.25f));
    clock.Advance(100);
    ASSERT_EQ(tracer.GetTimerInterval(), 20);
    // Destruction unregisters the key, and the tracer goes back to polling. The 240 samples left
    // by the first read then stay, together with the 480 new ones.
    gone.reset();
    values.Write(std::vector<float>(480, 0.25f));
    clock.Advance(100);
    EXPECT_EQ(tracer.GetTimerInterval(), 100);
    EXPECT_EQ(values.Ring().Available(), 240 + 480);
}

TEST_F(StreamFeedbackTracerTest, SlotsOutsideTheStreamsChangeNothing)
{
    StreamFeedbackTracer& tracer = BuildTracer();
    // The two streams have indexes 0 and 1, so 2 is the first one out of range.
    CallSlot<void(int, int)>(tracer, "ShowStream", 2, 0);
    EXPECT_TRUE(tracer.IsShown(0));
    EXPECT_TRUE(tracer.IsShown(1));
    CallSlot<void(int, int)>(tracer, "ShowStream", 1, 256);
    EXPECT_FALSE(tracer.IsShown(1)) << "the low byte of 256 is 0";
    CallSlot<void(const std::string&, int)>(tracer, "SetStreamColorForIndex", std::string("ff0000ff"), 2);
    EXPECT_EQ(tracer.GetStreamColour(1), 0xFFFF0000u);
    CallSlot<void(const std::string&, int)>(tracer, "SetStreamColorForIndex", std::string("ff0000ff"), 1);
    EXPECT_EQ(tracer.GetStreamColour(1), 0xFF0000FFu);
}

TEST_F(StreamFeedbackTracerTest, ClearingBeforeAnyRateOnlyResetsThePendingColumns)
{
    // With no rate there is no history length to fill, so clearing leaves the history empty and
    // all 300 columns pending.
    audio.Record().sampleRate = 0.0f;
    values.Record().sampleRate = 0.0f;
    StreamFeedbackTracer& tracer = BuildTracer();
    CallSlot<void()>(tracer, "ClearDisplayBuffers");
    EXPECT_TRUE(tracer.GetHistory(0).empty());
    EXPECT_EQ(tracer.GetPendingColumns(), 300u);
}

TEST_F(StreamFeedbackTracerTest, ShowingAgainRestartsFromThePresent)
{
    StreamFeedbackTracer& tracer = BuildTracer(R"(ValStream0-default="0.125")");
    tracer.setVisible(false);
    // 4800 samples are ten columns of 480, more than enough to be noticed if they were read.
    audio.Write(std::vector<float>(4800, 0.5f));
    values.Write(std::vector<float>(4800, 0.5f));
    clock.Advance(200);
    EXPECT_EQ(values.Ring().Available(), 4800) << "nothing is read while hidden";
    tracer.setVisible(true);
    clock.Advance(100);
    EXPECT_EQ(values.Ring().Available(), 0) << "the backlog is dropped";
    EXPECT_EQ(tracer.GetHistory(1).back(), 0.125f) << "the history starts again from the default";
}

TEST_F(StreamFeedbackTracerTest, TheValueLineIsPaintedAtItsLevel)
{
    StreamFeedbackTracer& tracer = BuildTracer(R"(y-relative-padding="0" ValStream0-color="ff00ff00")");
    // Both rings get the same amount because the smaller backlog limits the read; without audio
    // samples the value line would not advance.
    values.Write(std::vector<float>(144000, 0.5f));
    audio.Write(std::vector<float>(144000, 0.0f));
    clock.Advance(100);
    // With no padding, 0.5 lies at half of the 100 pixels, and x = 150 is the middle of the width.
    EXPECT_EQ(Paint(tracer).getPixelAt(150, 50).getARGB(), 0xFF00FF00u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

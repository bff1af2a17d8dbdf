/*
 * Pins down two generated signals, a level by voice and milliseconds and a feedback value by
 * sample number, together with the readers that list which parameters a page moves. The signal
 * tests call the functions directly and compare values, ranges and periods. The reader tests parse
 * small pages from text and expect the names in document order, or an exception when an element
 * names no parameter.
 */
#include "gallery/src/model/FakeLevels.h"

#include "declarativecore/ParsedXmlFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::ParsedXmlFile;

std::unique_ptr<ParsedXmlFile> ParsePage(const std::string& text)
{
    return std::make_unique<ParsedXmlFile>(ParsedXmlFile::kDefaultNodes, "<test>", text);
}

// At 499 ms the first beat's peak of 0.5 has decayed towards 0.125, and at 500 ms the next beat
// begins at 0.3. The peaks repeat after eight beats, so 4000 ms gives 0.5 again. Voice 1 runs
// three beats ahead: it reaches 1.0 at 2000 ms, voice 0 at 3500 ms. A negative time gives the
// level of time zero.
TEST(FakeLevels, ABeatHoldsItsPeakThenFallsTowardsAQuarterOfIt)
{
    struct Case {
        int voice;
        std::int64_t ms;
        float level;
    };
    for (const Case c :
         {Case{0, 0, 0.5f}, Case{0, kFakePeakHoldMs, 0.5f},
          Case{0, 499, 0.5f * (0.25f + 0.75f * std::exp(-(499.0f - kFakePeakHoldMs) / 160.0f))},
          Case{0, 500, 0.3f}, Case{0, 3500, 1.0f}, Case{0, 4000, 0.5f}, Case{1, 0, 0.4f}, Case{1, 2000, 1.0f},
          Case{0, -20, 0.5f}}) {
        SCOPED_TRACE("voice " + std::to_string(c.voice) + " at " + std::to_string(c.ms) + " ms");
        EXPECT_FLOAT_EQ(FakeLevelAt(c.voice, c.ms), c.level);
    }
}

TEST(FakeLevels, EveryVoiceReachesFullScaleInOneBeatOfEightWhereA40MsTickSeesItAndStaysInRange)
{
    for (int voice : {0, 1, 2}) {
        std::set<std::int64_t> clippingBeats;
        // A meter's 40 ms ticks, from any start within a beat.
        for (std::int64_t start = 0; start < 40; start += 7)
            for (std::int64_t ms = start; ms < 8 * kFakeBeatMs + start; ms += 40) {
                const float level = FakeLevelAt(voice, ms);
                ASSERT_GE(level, 0.0f);
                ASSERT_LE(level, 1.0f);
                // Adding 3 * voice turns a voice's own beat into its place in the cycle of eight:
                // voice 1 in its beat 4 is at 4 + 3 = 7, voice 2 in its beat 1 at 1 + 6 = 7.
                if (level >= 1.0f)
                    clippingBeats.insert((ms / kFakeBeatMs + 3 * voice) % 8);
            }
        EXPECT_EQ(clippingBeats, std::set<std::int64_t>{7}) << "voice " << voice;
    }
}

TEST(FakeLevels, APageNamesItsMovingParametersInOrder)
{
    const auto file = ParsePage(R"(<rootnode><gallery-page title="Meters" description="d">
        <param name="L"/><fake-level param="L"/><fake-level param="R"/></gallery-page></rootnode>)");
    EXPECT_THAT(ReadFakeLevels(*file->GetRoot()), testing::ElementsAre("L", "R"));
    // A root without a gallery-page gives an empty list, not an exception.
    EXPECT_THAT(ReadFakeLevels(*ParsePage("<rootnode/>")->GetRoot()), testing::IsEmpty());
    const auto unnamed = ParsePage(R"(<rootnode><gallery-page><fake-level/></gallery-page></rootnode>)");
    EXPECT_THROW(ReadFakeLevels(*unnamed->GetRoot()), std::invalid_argument);
}

TEST(FakeFeedback, SwingsSmoothlyInsideTheTracedRangeOncePerSwing)
{
    float low = 1.0f;
    float high = 0.0f;
    for (std::int64_t sample = 0; sample < kFakeFeedbackSwing; ++sample) {
        const float value = FakeFeedbackAt(sample);
        low = std::min(low, value);
        high = std::max(high, value);
        // Neighbouring samples stay close: a trace of the blocks is a curve, not noise.
        ASSERT_LT(std::abs(FakeFeedbackAt(sample + 1) - value), 0.015f) << sample;
        // The period is compared with a tolerance, as the two values may differ by float rounding.
        ASSERT_NEAR(FakeFeedbackAt(sample + kFakeFeedbackSwing), value, 1e-5f) << sample;
    }
    EXPECT_GE(low, 0.1f);
    EXPECT_LE(high, 0.9f);
    EXPECT_GT(high - low, 0.6f) << "it swings across most of the range";
    // A sample number below zero gives exactly the value of sample 0.
    EXPECT_EQ(FakeFeedbackAt(-50), FakeFeedbackAt(0));
}

TEST(FakeFeedback, APageNamesItsRefreshedBlocksApartFromItsLevels)
{
    // The page mixes three kinds of element, so each reader has to skip the other two.
    const auto file = ParsePage(R"(<rootnode><gallery-page title="Tracers" description="d">
        <fake-level param="L"/><fake-feedback param="Block A"/><fake-feedback param="Block B"/>
        <fake-report param="Position"/></gallery-page></rootnode>)");
    EXPECT_THAT(ReadFakeFeedbacks(*file->GetRoot()), testing::ElementsAre("Block A", "Block B"));
    EXPECT_THAT(ReadFakeLevels(*file->GetRoot()), testing::ElementsAre("L"));
    EXPECT_THAT(ReadFakeReports(*file->GetRoot()), testing::ElementsAre("Position"));
    const auto unnamed = ParsePage(R"(<rootnode><gallery-page><fake-feedback/></gallery-page></rootnode>)");
    EXPECT_THROW(ReadFakeFeedbacks(*unnamed->GetRoot()), std::invalid_argument);
}

}  // namespace
}  // namespace Velmara::Gallery

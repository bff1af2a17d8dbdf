/*
 * Tests what a ScopedTimer hands to its sink and to the log, first alone with a stepped clock and
 * then inside a real build. Each timer reports from its destructor, so the tests end its scope
 * before they look at the results.
 */
#include "jucevelmaralib/src/UIBuilder/ScopedTimer.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::Contains;
using ::testing::Field;
using ::testing::IsEmpty;

struct RecordingSink : Performance::ITimingSink {
    struct Entry {
        std::string label;
        std::string unit;
        float value;
    };
    void AddTiming(const std::string& label, const std::string& unit, float value) override
    {
        entries.push_back({label, unit, value});
    }
    std::vector<Entry> entries;
};

class ScopedTimerTest : public BuilderTest {
protected:
    // 12.7 ms pass between the start and the end.
    Performance::ScopedTimer::Clock StepClock()
    {
        // Each call returns the current count and then moves it on. The timer reads the clock once
        // when made and once when destroyed, so it sees 0 and 12,700,000 ns.
        return [this] {
            const std::int64_t now = nanoseconds;
            nanoseconds += 12'700'000;
            return now;
        };
    }

    std::int64_t nanoseconds = 0;
    RecordingSink sink;
};

TEST_F(ScopedTimerTest, TheSinkReceivesTheLabelAndWholeMillisecondsBeforeTheLogLine)
{
    {
        // The inner block destroys the timer, and so makes it report, before the expectations run.
        Performance::ScopedTimer timer("Load", ELogLevel::info, "timing", &sink, StepClock());
    }
    ASSERT_EQ(sink.entries.size(), 1u);
    EXPECT_EQ(sink.entries[0].label, "Load");
    EXPECT_EQ(sink.entries[0].unit, "ms");
    // 12,700,000 / 1,000,000 is an integer division: the 0.7 ms is dropped, not rounded up.
    EXPECT_EQ(sink.entries[0].value, 12.0f);
    EXPECT_THAT(Lines("Load : 12 ms"), ::testing::SizeIs(1));
}

TEST_F(ScopedTimerTest, WithoutASinkOnlyTheLogLineIsWritten)
{
    {
        Performance::ScopedTimer timer("Load", ELogLevel::info, "timing", nullptr, StepClock());
    }
    // This sink was never given to the timer; the check shows that a null sink is skipped.
    EXPECT_THAT(sink.entries, IsEmpty());
    EXPECT_THAT(Lines("Load : 12 ms"), ::testing::SizeIs(1));
}

TEST_F(ScopedTimerTest, TheBuilderReportsItsPhasesToItsSink)
{
    builder->SetTimingSink(&sink);
    ASSERT_TRUE(
        Build(GuiFile(R"(<components><smartcomponent x="0" y="0" title="P" w="10" h="10"/></components>)")))
        << builder->GetLastError();
    // Contains allows for the other phases that report to the same sink. The outer
    // "UIBuilder::BuildUI" entry is there because its timer ends when BuildUI returns.
    EXPECT_THAT(sink.entries, Contains(Field(&RecordingSink::Entry::label, "UIBuilder::BuildUI")));
    EXPECT_THAT(sink.entries, Contains(Field(&RecordingSink::Entry::label, "BuildComponentsNode")));
    EXPECT_THAT(sink.entries, Contains(Field(&RecordingSink::Entry::label, "InitAfterAllGUILoaded")));
    // The builder does not own the sink, which is a member of this fixture and is destroyed before
    // the base fixture's members, so it is detached here.
    builder->SetTimingSink(nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

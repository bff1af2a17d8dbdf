/*
 * Exercises the shared back end through a recording output, plus the mapping from ELogLevel to
 * spdlog levels. The fixture installs a sink that passes text to mOutput, and the back-end tests
 * then get loggers by category, log through them and inspect the recorded lines. The back end
 * outlives each test, so the fixture must detach its output again, and each test names a category
 * no other test uses.
 */
#include "basictools/log/SpdlogWrapper.h"

#include "basictools/log/CustomOutputSink.h"
#include "basictools/testing/LogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace Velmara::SpdlogWrapper {
namespace {

using ::testing::HasSubstr;
using Testing::RecordingOutput;

// Tests of the process-wide back end: each uses categories of its own and puts the facade's
// console output back afterwards.
class BackendTest : public Testing::LogFixture {
protected:
    void SetUp() override
    {
        // The facade is touched before the sinks are replaced, so that nothing its first use sets
        // up can displace the test sink.
        LogFixture::SetUp();
        (void)CLog::GetInstance();
        mSink = std::make_shared<CustomOutputSink<std::mutex>>(&mOutput);
        GetBackend().SetSinks({mSink});
    }
    void TearDown() override
    {
        // The back end may still hold the sink after this test, and the sink was given a bare
        // pointer to mOutput, which dies with the fixture.
        mSink->ClearReceiver();
        GetBackend().SetNameWidth(11);
        LogFixture::TearDown();
    }

    RecordingOutput mOutput;
    std::shared_ptr<CustomOutputSink<std::mutex>> mSink;
};

TEST_F(BackendTest, ConcurrentFirstUseRegistersOneLogger)
{
    Backend& backend = GetBackend();
    std::latch start(2);
    spdlog::logger* loggers[2] = {};
    {
        // The latch releases both threads together, and the end of the enclosing block joins them,
        // so the array can be read afterwards without a lock.
        std::jthread first([&] {
            start.arrive_and_wait();
            loggers[0] = backend.GetLogger("backend_race");
            Backend::Log(*loggers[0], ELogLevel::warning, "from first");
        });
        std::jthread second([&] {
            start.arrive_and_wait();
            loggers[1] = CachedLogger(backend, "backend_race");
            Backend::Log(*loggers[1], ELogLevel::warning, "from second");
        });
    }
    EXPECT_EQ(loggers[0], loggers[1]);
    EXPECT_EQ(backend.State()->loggers.at("backend_race").get(), loggers[0]);
    EXPECT_EQ(mOutput.Lines().size(), 2u);
}

TEST_F(BackendTest, NewWidthReachesExistingLoggersAtOnce)
{
    Backend& backend = GetBackend();
    backend.SetOutputColors(false);
    backend.SetNameWidth(11);
    spdlog::logger* logger = backend.GetLogger("width");
    Backend::Log(*logger, ELogLevel::error, "a");
    backend.SetNameWidth(8);
    Backend::Log(*logger, ELogLevel::error, "b");
    const auto lines = mOutput.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The name is padded to the width and one blank follows: "width" has 5 letters, so 6 + 1
    // blanks at width 11 and 3 + 1 at width 8.
    EXPECT_THAT(lines[0], HasSubstr(" width       \u25CF ERROR "));
    EXPECT_THAT(lines[1], HasSubstr(" width    \u25CF ERROR "));
}

TEST_F(BackendTest, CategoryLevelAppliesToTheExistingLogger)
{
    Backend& backend = GetBackend();
    spdlog::logger* logger = backend.GetLogger("leveled");
    backend.SetCategoryLevel(ELogLevel::error, "leveled");
    Backend::Log(*logger, ELogLevel::warning, "dropped");
    Backend::Log(*logger, ELogLevel::except, "kept");
    ASSERT_EQ(mOutput.Lines().size(), 1u);
    EXPECT_THAT(mOutput.Lines()[0], HasSubstr("CRITICAL \u2502 kept"));
    EXPECT_EQ(backend.State()->categoryLevels.at("leveled"), ELogLevel::error);
}

TEST(SeverityMapping, FollowsTheLevelTable)
{
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::debug), spdlog::level::debug);
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::info), spdlog::level::info);
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::notice), spdlog::level::info);
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::warning), spdlog::level::warn);
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::error), spdlog::level::err);
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::except), spdlog::level::critical);
    EXPECT_EQ(ToSpdlogLevel(ELogLevel::assertion), spdlog::level::critical);
    EXPECT_EQ(ToSpdlogLevel(static_cast<ELogLevel>(42)), spdlog::level::info);
}

}  // namespace
}  // namespace Velmara::SpdlogWrapper

/*
 * Checks that a full log drops its oldest requests first.
 */
#include "simulator/src/SimRequestLog.h"

#include <gtest/gtest.h>

namespace Velmara::Simulator {
namespace {

TEST(SimRequestLogTest, KeepsOnlyTheMostRecentRequests)
{
    SimRequestLog log;
    // Two requests more than the limit push out those numbered 0 and 1, so number 2 becomes the
    // oldest kept.
    for (std::size_t i = 0; i < SimRequestLog::kMaxKept + 2; ++i) {
        SimRequest request;
        request.timeMs = static_cast<std::int64_t>(i);
        log.Add(std::move(request));
    }
    const std::vector<SimRequest> kept = log.Requests();
    ASSERT_EQ(kept.size(), SimRequestLog::kMaxKept);
    EXPECT_EQ(kept.front().timeMs, 2);
    EXPECT_EQ(kept.back().timeMs, static_cast<std::int64_t>(SimRequestLog::kMaxKept + 1));
}

}  // namespace
}  // namespace Velmara::Simulator

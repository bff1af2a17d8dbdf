#include "tscc/src/Controller/core/GuiHandshake.h"

#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace Velmara::Tessaro {
namespace {

using TestDoubles::ManualGuiDispatcher;

TEST(GuiHandshake, OnTheGuiThreadTheCallRunsAtOnce)
{
    ManualGuiDispatcher gui;
    GuiHandshake handshake(gui);
    int runs = 0;
    EXPECT_TRUE(handshake.RunAndWait([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(gui.Pending(), 0u);
}

TEST(GuiHandshake, AnotherThreadWaitsUntilTheGuiThreadRanTheCall)
{
    ManualGuiDispatcher gui;
    GuiHandshake handshake(gui);
    std::atomic<bool> ran{false};
    std::atomic<bool> returned{false};
    auto waiter = std::async(std::launch::async, [&] {
        const bool result = handshake.RunAndWait([&] { ran = true; });
        returned = true;  // before Wake, so the drain loop sees it when woken
        gui.Wake();
        return result;
    });
    ASSERT_TRUE(gui.DrainUntil([&] { return returned.load(); }));
    EXPECT_TRUE(waiter.get());
    EXPECT_TRUE(ran);
}

TEST(GuiHandshake, ACallTheGuiThreadNeverRunsReleasesItsWaiter)
{
    struct Case {
        const char* what;
        bool acceptPosts;  // false: the message loop has ended
    };
    for (const Case& test : {Case{"closed while queued", true}, Case{"loop ended", false}}) {
        SCOPED_TRACE(test.what);
        ManualGuiDispatcher gui;
        if (!test.acceptPosts)
            gui.StopAccepting();
        GuiHandshake handshake(gui);
        bool ran = false;
        auto waiter =
            std::async(std::launch::async, [&] { return handshake.RunAndWait([&] { ran = true; }); });
        if (test.acceptPosts) {
            while (gui.Pending() == 0)
                std::this_thread::yield();
            handshake.Close();
        }
        EXPECT_FALSE(waiter.get());
        EXPECT_FALSE(ran);
        // Later calls neither post nor wait.
        EXPECT_FALSE(std::async(std::launch::async, [&] { return handshake.RunAndWait([] {}); }).get());
    }
}

}  // namespace
}  // namespace Velmara::Tessaro

// Shared widget timers on JUCE's own timers and message loop (no test clock installed).

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

class SharedWidgetTimerTest : public Testing::SmartComponentTest {
protected:
    // Runs the message loop until the condition holds; false when it did not within 5 s.
    static bool RunUntil(const std::function<bool()>& condition)
    {
        const auto end = juce::Time::getMillisecondCounter() + 5000;
        while (!condition()) {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        }
        return true;
    }

    std::string ticks;
};

// The first timer's tick posts a message ("|"): the second ticks before it is delivered, in the
// same call of the message loop.
TEST_F(SharedWidgetTimerTest, TimersOfOneIntervalTickTogetherWhenStartedApart)
{
    auto first = MakeSharedWidgetTimer([this] {
        ticks += "a";
        juce::MessageManager::callAsync([this] { ticks += "|"; });
    });
    auto second = MakeSharedWidgetTimer([this] { ticks += "b"; });
    first->Start(20);
    ASSERT_TRUE(RunUntil([this] { return ticks.size() >= 4; }));
    second->Start(20);
    ASSERT_TRUE(RunUntil([this] { return !ticks.empty() && ticks.back() == '|'; }));
    ticks.clear();
    ASSERT_TRUE(RunUntil([this] { return ticks.size() >= 12; }));
    EXPECT_EQ(ticks.substr(0, 12), "ab|ab|ab|ab|");
    EXPECT_EQ(second->GetInterval(), 20);
}

TEST_F(SharedWidgetTimerTest, ATickThatDestroysAnotherTimerStopsItsTicksAtOnce)
{
    std::unique_ptr<IWidgetTimer> victim;
    auto killer = MakeSharedWidgetTimer([&] {
        ticks += "k";
        victim.reset();
    });
    victim = MakeSharedWidgetTimer([this] { ticks += "v"; });
    killer->Start(10);
    victim->Start(10);
    ASSERT_TRUE(RunUntil([this] { return ticks.size() >= 3; }));
    EXPECT_EQ(ticks.substr(0, 3), "kkk");
    killer->Stop();
    EXPECT_FALSE(killer->IsRunning());
    const std::string before = ticks;
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    EXPECT_EQ(ticks, before) << "a stopped timer does not tick";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

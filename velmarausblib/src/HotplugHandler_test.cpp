#include "velmarausblib/src/HotplugHandler.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace Velmara::USB {
namespace {

class WaitingListener : public HotplugHandler::HotplugListener {
public:
    void OnHotplugEvent(const UniqueDeviceIdentifier& id, bool arrived) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        events.emplace_back(id.uid, arrived);
        mChanged.notify_all();
    }

    std::vector<std::pair<std::string, bool>> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return events.size() >= count; });
        return events;
    }

    std::vector<std::pair<std::string, bool>> events;

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
};

UniqueDeviceIdentifier Unit(const std::string& uid, std::int32_t vendor = 0x7E55)
{
    return UniqueDeviceIdentifier(vendor, 0xE502, uid, "", "");
}

TEST(HotplugHandlerTest, DeliversFamilyEventsInOrderAndDropsOthers)
{
    WaitingListener listener;
    HotplugHandler::AddListener(&listener);
    HotplugHandler::Post(Unit("a"), true);
    HotplugHandler::Post(Unit("other", 0x1234), true);
    HotplugHandler::Post(Unit("a"), false);
    const auto events = listener.WaitFor(2);
    HotplugHandler::RemoveListener(&listener);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, bool>>{{"a", true}, {"a", false}}));
    EXPECT_FALSE(HotplugHandler::IsRunning());
}

TEST(HotplugHandlerTest, RemovingOneListenerKeepsDeliveryForTheOthers)
{
    WaitingListener first;
    WaitingListener second;
    HotplugHandler::AddListener(&first);
    HotplugHandler::AddListener(&second);
    HotplugHandler::RemoveListener(&first);
    EXPECT_TRUE(HotplugHandler::IsRunning());

    HotplugHandler::Post(Unit("b"), true);
    EXPECT_EQ(second.WaitFor(1).front().first, "b");
    HotplugHandler::RemoveListener(&second);
    EXPECT_FALSE(HotplugHandler::IsRunning());
    EXPECT_TRUE(first.events.empty());
}

}  // namespace
}  // namespace Velmara::USB

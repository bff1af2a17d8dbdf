#include "velmarausblib/src/HotplugHandler.h"

#include "basictools/testing/Inbox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Velmara::USB {
namespace {

// Hands the events (uid, arrived) to the test thread.
class WaitingListener : public HotplugHandler::HotplugListener {
public:
    void OnHotplugEvent(const UniqueDeviceIdentifier& id, bool arrived) override
    {
        events.Push({id.uid, arrived});
    }

    Velmara::Testing::Inbox<std::pair<std::string, bool>> events;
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
    const auto events = listener.events.WaitFor(2);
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
    EXPECT_EQ(second.events.WaitFor(1).front().first, "b");
    HotplugHandler::RemoveListener(&second);
    EXPECT_FALSE(HotplugHandler::IsRunning());
    EXPECT_TRUE(first.events.Values().empty());
}

}  // namespace
}  // namespace Velmara::USB

#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/testing/TestModel.h"
#include "server/src/testing/RawHttpClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

using Velmara::Companion::Testing::RawHttpClient;
using Velmara::httpweld::Testing::ApiServiceFixture;
using Velmara::httpweld::Testing::BurstPath;
using Velmara::httpweld::Testing::FakeDevice;
using Velmara::httpweld::Testing::kBurstCount;
using Velmara::httpweld::Testing::kBurstRegisters;
using Velmara::httpweld::Testing::kMute;
using Velmara::httpweld::Testing::kVolume;

constexpr const char* kEvents = "/api/v1/events";
constexpr std::int32_t kHostCapacity = 1000;

class UpdateEvents : public ApiServiceFixture {
protected:
    // One call of the host's event tick: the pending text and its length result.
    std::pair<std::int32_t, std::string> TakeUpdates(std::int32_t capacity = kHostCapacity)
    {
        std::string buffer(static_cast<std::size_t>(capacity), '\0');
        std::int32_t length = capacity;
        mService->GetUpdates(buffer.data(), &length);
        return {length, length > 0 ? buffer.substr(0, static_cast<std::size_t>(length)) : std::string()};
    }

    // Subscribes through the API, after the first poll has started the observer.
    void Subscribe(const std::vector<std::string>& paths)
    {
        TakeUpdates();
        const auto answer =
            Client().Post("/api/v1/update", nlohmann::json{{"endpoints", paths}}.dump(), "application/json");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << answer->body;
    }
};

TEST_F(UpdateEvents, ChangesThatDoNotFitStayPendingUntilTheyAreHandedOut)
{
    const auto device = AddDevice("A");
    Subscribe({"/monitoring/mute", "/monitoring/volume"});
    device->SetRegister({0, kMute, 0}, 1);
    device->SetRegister({0, kVolume, 0}, 9);
    const auto tooSmall = TakeUpdates(10);
    EXPECT_EQ(tooSmall.first,
              -static_cast<std::int32_t>(std::string(R"([{"key":"/monitoring/mute","value":true}])").size()));
    EXPECT_EQ(TakeUpdates().second,
              R"([{"key":"/monitoring/mute","value":true},{"key":"/monitoring/volume","value":9}])");
    EXPECT_EQ(TakeUpdates().first, 0);
}

TEST_F(UpdateEvents, BurstLargerThanOneEventArrivesCompleteOverTheStream)
{
    const auto device = AddDevice("A");
    std::vector<std::string> paths;
    for (int n = 1; n <= kBurstCount; ++n)
        paths.push_back(BurstPath(n));
    Subscribe(paths);
    for (int n = 1; n <= kBurstCount; ++n)
        device->SetRegister({0, static_cast<std::uint16_t>(kBurstRegisters + n), 0},
                            static_cast<std::uint16_t>(n));

    ASSERT_EQ(mServer->PublishComment(kEvents, "update", "heartbeat"), 0);
    RawHttpClient stream(mServer->GetPort());
    ASSERT_TRUE(stream.Send(std::string("GET ") + kEvents + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                            std::to_string(mServer->GetPort()) + "\r\n\r\n"));
    const std::string head = stream.ReadHead().value_or("");
    ASSERT_TRUE(head.starts_with("HTTP/1.1 200")) << head;

    // The host publishes one event per tick; the stream reads each before the next.
    int events = 0;
    std::map<std::string, int> received;
    for (auto updates = TakeUpdates(); updates.first > 0; updates = TakeUpdates(), ++events) {
        ASSERT_EQ(mServer->PublishEvent(kEvents, "update", updates.second.c_str()), 0);
        const std::string block = stream.ReadChunk().value_or("");
        const std::size_t data = block.find("data: ");
        ASSERT_NE(data, std::string::npos) << block;
        const auto event = nlohmann::json::parse(block.substr(data + 6));
        for (const auto& change : event.at("payload"))
            received[change["key"].get<std::string>()] = change["value"].get<int>();
    }
    EXPECT_GT(events, 1);
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kBurstCount));
    for (int n = 1; n <= kBurstCount; ++n)
        EXPECT_EQ(received[BurstPath(n)], n);
}

// Events follow the first unit of a served model, whatever other units are present.
TEST_F(UpdateEvents, OtherUnitsLeaveTheEventUnitsEventsFlowing)
{
    const auto b = AddDevice("B");
    Subscribe({"/monitoring/mute"});
    AddDevice("A", 0xE502);  // a model the API does not serve
    const auto c = AddDevice("C");
    TakeUpdates();  // the subscribed values as they were
    c->SetRegister({0, kMute, 0}, 1);
    EXPECT_EQ(TakeUpdates().first, 0);
    b->SetRegister({0, kMute, 0}, 1);
    EXPECT_EQ(TakeUpdates().second, R"([{"key":"/monitoring/mute","value":true}])");
}

TEST_F(UpdateEvents, ANewDefaultUnitNeedsNewSubscriptionsAndAReturningOneKeepsThem)
{
    const auto b = AddDevice("B");
    Subscribe({"/monitoring/mute"});
    TakeUpdates();
    mDevices.Clear();
    TakeUpdates();
    mDevices.Add("B", b);
    b->SetRegister({0, kMute, 0}, 1);
    EXPECT_EQ(TakeUpdates().second, R"([{"key":"/monitoring/mute","value":true}])");

    const auto a = AddDevice("A");
    a->SetRegister({0, kMute, 0}, 1);
    EXPECT_EQ(TakeUpdates().first, 0);
    Subscribe({"/monitoring/mute"});
    TakeUpdates();
    a->SetRegister({0, kMute, 0}, 0);
    EXPECT_EQ(TakeUpdates().second, R"([{"key":"/monitoring/mute","value":false}])");
}

// The host is told to publish right after a write reached the unit (the written value is there
// when it is told) and at the end of each polling period of the event unit's model, not for a
// refused write, not without an event unit, and not once it has cleared its signal.
TEST_F(UpdateEvents, TheServiceSignalsAfterAWriteAndAtEachPollingPeriodOfTheEventUnit)
{
    struct Signals {
        std::shared_ptr<FakeDevice> device;
        int count = 0;
        std::uint16_t muteWhenSignalled = 0;
    } signals{AddDevice("A")};
    mService->SetUpdateSignal(
        [](void* context) {
            auto& seen = *static_cast<Signals*>(context);
            ++seen.count;
            seen.muteWhenSignalled = seen.device->Register({0, kMute, 0});
        },
        &signals);
    mPoller->EndPeriod();
    EXPECT_EQ(signals.count, 0);  // no event unit before the first poll
    TakeUpdates();
    mPoller->EndPeriod();
    EXPECT_EQ(signals.count, 1);

    const auto written = Client().Put("/api/v1/monitoring", R"({"mute": true})", "application/json");
    ASSERT_TRUE(written);
    ASSERT_EQ(written->status, 200) << written->body;
    EXPECT_EQ(signals.count, 2);
    EXPECT_EQ(signals.muteWhenSignalled, 1);
    const auto refused = Client().Put("/api/v1/monitoring", R"({"nosuch": 1})", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404);
    EXPECT_EQ(signals.count, 2);

    mDevices.Clear();
    TakeUpdates();
    mPoller->EndPeriod();
    EXPECT_EQ(signals.count, 2);
    mDevices.Add("A", signals.device);
    TakeUpdates();
    mService->SetUpdateSignal(nullptr, nullptr);
    mPoller->EndPeriod();
    EXPECT_EQ(signals.count, 2);
}

}  // namespace

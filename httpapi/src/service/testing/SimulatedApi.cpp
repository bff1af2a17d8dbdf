/*
 * Runs the real service against simulated units and reduces each HTTP answer to status, reason and
 * body. SetUp selects the simulator and plugs the service into the server; Start must then bring
 * up a unit before requests can reach one. RunCase sets words on the unit, sends one request and
 * checks both the answer and the words left behind. For events, OpenEventStream comes first, then
 * PublishTick moves pending updates from the service through the server to the stream.
 */
#include "httpapi/src/service/testing/SimulatedApi.h"

#include "httpapi/src/service/DevicePoller.h"
#include "httpapi/src/service/models/ModelTables.h"
#include "simulator/src/SimBackend.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <chrono>
#include <future>

namespace Velmara::httpweld::Testing {
namespace {

namespace ProductId = TessaroLib::ProductId;

// Bounds the wait in Start, so a unit that never gets ready fails the test instead of hanging it.
constexpr auto kReadyTimeout = std::chrono::seconds(20);
constexpr const char* kEvents = "/api/v1/events";

// A request without any answer gives status 0 and empty strings.
HttpResult ResultOf(const httplib::Result& answer)
{
    if (!answer)
        return {};
    return {answer->status, answer->reason, WithoutErrorBody(answer->status, answer->body)};
}

}  // namespace

void SimulatedApiFixture::SetUp()
{
    ApiServerFixture::SetUp();
    mEnvironment.Set("TESSARO_DRIVER", "sim");
    Simulator::RegisterSimulatorBackend(mSim);
    StateObserverRegistry::ModelTables tables = MakeModelTables(DevicePoller::Clocking::Manual);
    // The raw poller pointers are collected before the tables move into the service, and are
    // usable only until TearDown drops it.
    for (const auto& [productId, table] : tables)
        mPollers.push_back(table->Poller());
    mService = std::make_unique<TessaroHttpApiV1>(mDevices, std::move(tables));
    ASSERT_EQ(mServer->Plug(mService.get()), 0);
}

void SimulatedApiFixture::TearDown()
{
    // The server goes first because it still holds a pointer to the plugged service. The manager
    // follows the service, and the back end it works through is unregistered last.
    ApiServerFixture::TearDown();
    mServer = nullptr;
    mService.reset();
    mDevices.Clear();
    mManager.reset();
    USB::DriverBackends::Unregister("sim");
}

void SimulatedApiFixture::Start(const std::string& model, const std::string& serial)
{
    Simulator::SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    // The unit is plugged in before the manager exists, because the lookup by serial right after
    // construction must find it.
    ASSERT_TRUE(mSim->AddUnit(unit));
    mSim->Plug(serial);
    mManager = std::make_unique<TessaroLib::TSManager>(
        std::set<std::uint16_t>{ProductId::TS4, ProductId::TSSS, ProductId::TSSSComm}, L"");
    const auto device = mManager->GetDeviceBySerial(serial);
    ASSERT_TRUE(device);
    auto* legacy = dynamic_cast<TessaroLib::LegacyDevice*>(device.get());
    ASSERT_NE(legacy, nullptr);
    // The callback shares ownership of the promise, so it stays valid if the wait times out and
    // the assertion leaves this function early.
    auto ready = std::make_shared<std::promise<void>>();
    // A true result is taken as already ready, and the promise is fulfilled here. It accepts one
    // value only; a second set_value would throw.
    if (legacy->SetReadyCallback([ready] { ready->set_value(); }))
        ready->set_value();
    ASSERT_EQ(ready->get_future().wait_for(kReadyTimeout), std::future_status::ready);
    legacy->SetReadyCallback(nullptr);
    mDevices.Add(serial, device);
    // Drops the requests recorded during start-up, so a test sees just its own.
    mSim->ClearRequests();
}

void SimulatedApiFixture::FreshBudgets()
{
    for (DevicePoller* poller : mPollers)
        poller->EndPeriod();
}

HttpResult SimulatedApiFixture::Get(const std::string& path)
{
    FreshBudgets();
    return ResultOf(Client().Get("/api/v1" + path));
}

HttpResult SimulatedApiFixture::Put(const std::string& path, const std::string& body)
{
    FreshBudgets();
    return ResultOf(Client().Put("/api/v1" + path, body, "application/json"));
}

HttpResult SimulatedApiFixture::Post(const std::string& path, const std::string& body)
{
    FreshBudgets();
    return ResultOf(Client().Post("/api/v1" + path, body, "application/json"));
}

void SimulatedApiFixture::RunCase(const ApiCase& entry)
{
    SCOPED_TRACE(entry.name);
    for (const UnitWord& word : entry.before)
        SetUnitWord(word);
    HttpResult result;
    if (entry.method == "GET")
        result = Get(entry.path);
    else if (entry.method == "PUT")
        result = Put(entry.path, entry.body);
    else
        result = Post(entry.path, entry.body);
    // An error whose standard body was taken out ends in a space, as in "404 Not Found ", and the
    // expected text needs it too.
    EXPECT_EQ(std::to_string(result.status) + " " + result.reason + " " + result.body, entry.answer);
    for (const UnitWord& word : entry.after)
        EXPECT_EQ(UnitWordAt(word), word.value)
            << "state " << int{word.state} << ", index " << word.index << ", sub " << word.sub;
}

std::unique_ptr<Companion::Testing::RawHttpClient> SimulatedApiFixture::OpenEventStream()
{
    EXPECT_EQ(mServer->PublishComment(kEvents, "update", "heartbeat"), 0);
    auto stream = std::make_unique<Companion::Testing::RawHttpClient>(mServer->GetPort());
    EXPECT_TRUE(stream->Send(std::string("GET ") + kEvents + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                             std::to_string(mServer->GetPort()) + "\r\n\r\n"));
    // Reading the head here leaves the stream at its first chunk for PublishTick.
    EXPECT_TRUE(stream->ReadHead().value_or("").starts_with("HTTP/1.1 200"));
    return stream;
}

std::string SimulatedApiFixture::PublishTick(Companion::Testing::RawHttpClient& stream)
{
    const std::string tick = TakeUpdates();
    EXPECT_EQ(mServer->PublishEvent(kEvents, "update", tick.c_str()), 0);
    return stream.ReadChunk().value_or("");
}

std::string SimulatedApiFixture::TakeUpdates()
{
    std::string buffer(4096, '\0');
    // Goes in as the buffer's capacity and comes back as the length of the text.
    std::int32_t length = static_cast<std::int32_t>(buffer.size());
    mService->GetUpdates(buffer.data(), &length);
    return length > 0 ? buffer.substr(0, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace Velmara::httpweld::Testing

#pragma once

#include "httpapi/src/service/StateObserverRegistry.h"
#include "httpapi/src/service/TessaroHttpApiV1.h"
#include "httpapi/src/service/TsStateObserver.h"
#include "httpapi/src/service/testing/ApiServer.h"
#include "httpapi/src/service/testing/FakeDevice.h"
#include "httpapi/src/service/testing/FakeDeviceDirectory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::httpweld::Testing {

constexpr std::uint16_t kTestProductId = 0xE504;

// Registers of the test model: integer resources at request kind 0, sub-index 0.
enum TestRegister : std::uint16_t {
    kVolume = 1,
    kMute = 2,
    kPhones1Volume = 3,
    kPhones2Volume = 4,
    kPresetSlot = 5,
    kPresetSaveTo = 6,
    kPresetSaved = 7,
    kSampleRate = 8,
};

// A small model over a FakeDevice's registers: "/monitoring/volume" (int, action "increment_by"),
// "/monitoring/mute" (bool), "/monitoring/phones/1|2/volume", "/monitoring/dim" (write only),
// "/monitoring/label" (a text with invalid UTF-8), "/monitoring/broken" (a getter that throws),
// "/preset/name", "/preset/slot", "/preset/save_to", "/preset/saved", "/clock/sample_rate"; its
// budget is 6 reads and 3 writes per 100 ms period, with a 4 s cooldown on "/clock/sample_rate", and
// its periods end when the test says so.
// Its observer reports "/monitoring/volume", "/monitoring/mute" and the 40 integers
// "/input/analog/<n>/burst_test_counter" at registers 100 + n, on the fixture's clock.
std::unique_ptr<ResourceTable> MakeTestModelTable(TsStateObserver::Clock clock = nullptr);
constexpr std::uint16_t kBurstRegisters = 100;
constexpr int kBurstCount = 40;
std::string BurstPath(int n);

// The version-1 service over the test model and a device directory the test fills, plugged into a
// loopback server.
class ApiServiceFixture : public ApiServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A unit that stays alive until the test ends (the directory holds only weak references).
    std::shared_ptr<FakeDevice> AddDevice(const std::string& serial,
                                          std::uint16_t productId = kTestProductId);

    FakeDeviceDirectory mDevices;
    std::vector<std::shared_ptr<FakeDevice>> mUnits;
    std::unique_ptr<TessaroHttpApiV1> mService;
    DevicePoller* mPoller = nullptr;
};

}  // namespace Velmara::httpweld::Testing

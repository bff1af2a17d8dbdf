#pragma once

#include "basictools/testing/TestEnvironment.h"
#include "httpapi/src/service/TessaroHttpApiV1.h"
#include "httpapi/src/service/testing/ApiServer.h"
#include "httpapi/src/service/testing/FakeDeviceDirectory.h"
#include "server/src/testing/RawHttpClient.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/devices/TSManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::httpweld::Testing {

// An answer of the API: status line and body.
struct HttpResult {
    int status = 0;
    std::string reason;
    std::string body;
};

// A value of the unit: state record (rack) or nothing (registers), index, sub-index, value.
struct UnitWord {
    std::uint8_t state;
    std::uint16_t index;
    std::uint16_t sub;
    std::uint16_t value;
};

// One request against a unit: the values set on the unit before, the request, the answer expected
// ("status reason body") and the values the unit holds after.
struct ApiCase {
    std::string name;
    std::vector<UnitWord> before;
    std::string method;  // "GET", "PUT" or "POST"
    std::string path;
    std::string body;
    std::string answer;
    std::vector<UnitWord> after;
};

// The version-1 service with the model tables of the product, over simulated units reached through
// the driver API's "sim" back end and a device manager, plugged into a loopback server. The request
// budgets start a fresh period before every request.
class SimulatedApiFixture : public ApiServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Hosts and plugs the unit, starts the device manager and waits until the unit's device is ready.
    void Start(const std::string& model, const std::string& serial);

    HttpResult Get(const std::string& path);
    HttpResult Put(const std::string& path, const std::string& body);
    HttpResult Post(const std::string& path, const std::string& body);

    // One tick of the host's update collection: the text GetUpdates hands out.
    std::string TakeUpdates();

    // A client reading the API's event stream, its answer head read.
    std::unique_ptr<Companion::Testing::RawHttpClient> OpenEventStream();
    // One tick of the host: the pending updates published as one event; the block the stream reads.
    std::string PublishTick(Companion::Testing::RawHttpClient& stream);

    // The unit's value as its front panel changes it, and as it holds it.
    virtual void SetUnitWord(const UnitWord& word) = 0;
    virtual std::optional<std::uint16_t> UnitWordAt(const UnitWord& word) = 0;
    void RunCase(const ApiCase& entry);

    ::Velmara::Testing::ScopedEnvironment mEnvironment;
    std::shared_ptr<Simulator::Simulator> mSim = std::make_shared<Simulator::Simulator>();
    std::unique_ptr<TessaroLib::TSManager> mManager;
    FakeDeviceDirectory mDevices;
    std::unique_ptr<TessaroHttpApiV1> mService;

private:
    void FreshBudgets();
    std::vector<DevicePoller*> mPollers;
};

}  // namespace Velmara::httpweld::Testing

/*
 * Builds a small model whose resources cover the cases a service has to handle: plain registers,
 * read-only and write-only paths, an action, text that is not valid UTF-8 and a getter that
 * throws. Getters and setters share one pattern: they check the type, make a request of kind 0 and
 * report a Status. ApiServiceFixture files this table under kTestProductId, plugs the service into
 * the server and offers AddDevice for fake units. The poller is clocked by hand, so tests decide
 * when a period ends.
 */
#include "httpapi/src/service/testing/TestModel.h"

#include "httpapi/src/service/DevicePoller.h"

#include <stdexcept>

namespace Velmara::httpweld::Testing {
namespace {

using TessaroLib::TSDevice;

ResourceGetter IntGetter(std::uint16_t index)
{
    return [index](TSDevice* device, ResourceValue& out) {
        std::uint16_t raw = 0;
        // On a failed request out keeps what the caller passed, and the status alone tells.
        if (!device->GetParam(index, 0, &raw, 0))
            return Status::UnexpectedError;
        out = static_cast<std::int32_t>(raw);
        return Status::Ok;
    };
}

ResourceSetter IntSetter(std::uint16_t index)
{
    return [index](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
        // The type is checked before the request, so a value of another type writes nothing to the
        // device.
        const auto* value = std::get_if<std::int32_t>(&in);
        if (value == nullptr)
            return Status::InvalidValueType;
        std::uint16_t raw = static_cast<std::uint16_t>(*value);
        if (!device->SetParam(index, 0, &raw, 0))
            return Status::UnexpectedError;
        out = *value;
        return Status::Ok;
    };
}

const DescriptorTable& TestDescriptors()
{
    // Built once and kept for the whole run, so the reference handed to each observer stays valid.
    static const DescriptorTable descriptors = [] {
        DescriptorTable table{{"/monitoring/volume", {0, kVolume, 0, 4}},
                              {"/monitoring/mute", {0, kMute, 0, 1}}};
        // Counting starts at 1, so path n reads register kBurstRegisters + n and the register
        // kBurstRegisters itself is not used by a burst path.
        for (int n = 1; n <= kBurstCount; ++n)
            table[BurstPath(n)] = {0, static_cast<std::uint16_t>(kBurstRegisters + n), 0, 4};
        return table;
    }();
    return descriptors;
}

}  // namespace

// Gives the table and the tests one spelling of the path: 3 yields
// "/input/analog/3/burst_test_counter".
std::string BurstPath(int n)
{
    return "/input/analog/" + std::to_string(n) + "/burst_test_counter";
}

std::unique_ptr<ResourceTable> MakeTestModelTable(TsStateObserver::Clock clock)
{
    // Static for the same reason as the descriptors: the observer is given this table and may
    // outlive the call.
    static const ConverterTable noConverters;
    auto table = std::make_unique<ResourceTable>(
        std::make_unique<TsStateObserver>(TestDescriptors(), noConverters, std::move(clock)));
    table->AddUpdateEndpoints();
    table->AddResource("/monitoring/volume", IntGetter(kVolume), IntSetter(kVolume));
    table->AddAction("/monitoring/volume", "increment_by",
                     [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
                         std::uint16_t raw = 0;
                         device->GetParam(kVolume, 0, &raw, 0);
                         // The sum goes through the ordinary setter, so out carries the new volume
                         // and not the step: 100 in the register and -20 requested write and
                         // report 80.
                         return IntSetter(kVolume)(device, std::get<std::int32_t>(in) + raw, out);
                     });
    table->AddResource(
        "/monitoring/mute",
        [](TSDevice* device, ResourceValue& out) {
            std::uint16_t raw = 0;
            const bool read = device->GetParam(kMute, 0, &raw, 0);
            // raw starts at 0, so a failed read leaves false in out beside the error status.
            out = raw != 0;
            return read ? Status::Ok : Status::UnexpectedError;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            std::uint16_t raw = *flag ? 1 : 0;
            out = *flag;
            return device->SetParam(kMute, 0, &raw, 0) ? Status::Ok : Status::UnexpectedError;
        });
    table->AddResource("/monitoring/phones/1/volume", IntGetter(kPhones1Volume), IntSetter(kPhones1Volume));
    table->AddResource("/monitoring/phones/2/volume", IntGetter(kPhones2Volume), IntSetter(kPhones2Volume));
    // Has no getter, and its setter accepts any value without touching the device or out.
    table->AddResource("/monitoring/dim", nullptr,
                       [](TSDevice*, const ResourceValue&, ResourceValue&) { return Status::Ok; });
    table->AddResource(
        "/monitoring/label",
        [](TSDevice*, ResourceValue& out) {
            // The bytes 0xFF and 0xFE never occur in valid UTF-8, so this getter delivers text
            // that a JSON answer cannot carry as it stands.
            out = std::string("Desk\xff\xfe");
            return Status::Ok;
        },
        nullptr);
    table->AddResource(
        "/monitoring/broken", [](TSDevice*, ResourceValue&) -> Status { throw std::runtime_error("broken"); },
        nullptr);
    table->AddResource("/preset/name", nullptr, [](TSDevice*, const ResourceValue& in, ResourceValue& out) {
        // The input is echoed before its type is judged, so out is filled even when the status is
        // InvalidValueType.
        out = in;
        return std::holds_alternative<std::string>(in) ? Status::Ok : Status::InvalidValueType;
    });
    table->AddResource("/preset/slot", IntGetter(kPresetSlot), IntSetter(kPresetSlot));
    table->AddResource("/preset/save_to", nullptr, IntSetter(kPresetSaveTo));
    // The value sent is ignored: each write sets the register to 1 and reports true.
    table->AddResource(
        "/preset/saved", nullptr, [](TSDevice* device, const ResourceValue&, ResourceValue& out) {
            std::uint16_t raw = 1;
            out = true;
            return device->SetParam(kPresetSaved, 0, &raw, 0) ? Status::Ok : Status::UnexpectedError;
        });
    table->AddResource("/clock/sample_rate", IntGetter(kSampleRate), IntSetter(kSampleRate));
    auto poller = std::make_unique<DevicePoller>(60, 30, 100, DevicePoller::Clocking::Manual);
    // The cooldown is set while the poller is still owned here; after SetPoller the table owns it.
    poller->SetCooldown("/clock/sample_rate", 4000);
    table->SetPoller(std::move(poller));
    return table;
}

void ApiServiceFixture::SetUp()
{
    ApiServerFixture::SetUp();
    StateObserverRegistry::ModelTables models;
    auto table = MakeTestModelTable();
    // Taken before the table moves into the service; the pointer must not be used after TearDown.
    mPoller = table->Poller();
    models.emplace(kTestProductId, std::move(table));
    mService = std::make_unique<TessaroHttpApiV1>(mDevices, std::move(models));
    ASSERT_EQ(mServer->Plug(mService.get()), 0);
}

void ApiServiceFixture::TearDown()
{
    // The server is destroyed before the service it points to, and the cleared pointer keeps later
    // code from reaching the destroyed server.
    ApiServerFixture::TearDown();
    mServer = nullptr;
    mService.reset();
}

std::shared_ptr<FakeDevice> ApiServiceFixture::AddDevice(const std::string& serial, std::uint16_t productId)
{
    auto device = std::make_shared<FakeDevice>(productId);
    // The directory refers to the device weakly, so requests find it just as long as a shared_ptr
    // to it lives. A productId other than kTestProductId gives a unit for which this fixture has
    // no table.
    mDevices.Add(serial, device);
    mUnits.push_back(device);
    return device;
}

}  // namespace Velmara::httpweld::Testing

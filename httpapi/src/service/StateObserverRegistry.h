#pragma once

#include "httpapi/src/framework/ResourceValue.h"
#include "httpapi/src/framework/Status.h"
#include "httpapi/src/service/ResourceTable.h"
#include "httpapi/src/service/TsStateObserver.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace Velmara::httpweld {

class IDeviceDirectory;

// The API's view of the host's devices: finds the device a request targets, picks its model's
// resource table by product identifier and runs the table's getter, setter or action. The global
// resources ("/devices", "/version") answer without a device. No lock of its own: the tables are
// read-only once built and every call takes a fresh snapshot of the host's devices.
class StateObserverRegistry {
public:
    using ModelTables = std::unordered_map<std::uint16_t, std::unique_ptr<ResourceTable>>;

    StateObserverRegistry(const IDeviceDirectory& devices, ModelTables models);
    StateObserverRegistry(const StateObserverRegistry&) = delete;
    StateObserverRegistry& operator=(const StateObserverRegistry&) = delete;

    // Targets: empty or "*" is the default device (the first serial) for reads and every present
    // device for writes; a comma-separated list is its first serial for reads and all of them for
    // writes.
    Status GetValue(const std::string& target, const std::string& path, ResourceValue& out) const;
    Status SetValue(const std::string& target, const std::string& path, const ResourceValue& in,
                    ResourceValue& out) const;
    Status Action(const std::string& target, const std::string& path, const std::string& action,
                  const ResourceValue& in, ResourceValue& out) const;
    // The table whose resource paths a collection of the target walks: the target device's model, or
    // the global table.
    const ResourceTable& TableOf(const std::string& target) const;

    // The serials of the present devices, in ascending byte order.
    std::set<std::string> GetSerials() const;

    // The changes of the subscribed resources, delivered only while exactly one device is present.
    // When a second one comes, the observers of the present models forget their subscriptions.
    // Called by one thread at a time.
    ResourceChanges TakeUpdates();

private:
    using Operation = std::function<Status(const std::string& serial)>;
    using TableOperation = std::function<Status(TessaroLib::TSDevice& device, const ResourceTable& table)>;

    std::shared_ptr<TessaroLib::TSDevice> FindDevice(const std::string& serial) const;
    const ResourceTable* FindModelTable(TessaroLib::TSDevice& device) const;
    Status GetDeviceValue(const std::string& serial, const std::string& path, ResourceValue& out) const;
    Status GetGlobalValue(const std::string& path, ResourceValue& out) const;
    // Runs the operation on the serial's device and model table: DeviceNotFound without a device,
    // InvalidDevice without a table, UnexpectedError for an exception.
    Status OnDeviceTable(const std::string& serial, const TableOperation& operation) const;
    Status SetDeviceValue(const std::string& serial, const std::string& path, const ResourceValue& in,
                          ResourceValue& out) const;
    Status DeviceAction(const std::string& serial, const std::string& path, const std::string& action,
                        const ResourceValue& in, ResourceValue& out) const;
    // Runs the write on the target's devices and merges their statuses.
    Status ForWriteTargets(const std::string& target, const Operation& operation) const;

    const IDeviceDirectory& mDevices;
    ModelTables mModels;
    ResourceTable mGlobal;
    bool mSingleDevice = false;
};

// Merges the statuses of one write on several devices: the first status other than Ok decides, two
// different ones give UnexpectedError.
Status MergeDeviceStatus(Status merged, Status next);

}  // namespace Velmara::httpweld

#pragma once

#include "httpapi/src/framework/ResourceValue.h"
#include "httpapi/src/framework/Status.h"
#include "httpapi/src/service/ResourceTable.h"
#include "httpapi/src/service/TsStateObserver.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    // device of a served model for writes; a comma-separated list is its first serial for reads and all of
    // them for writes.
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
    // Those of the serials whose device is present and of a model with a resource table.
    std::set<std::string> ServedSerials(const std::set<std::string>& serials) const;
    // The present units whose model has the resource path (to read or to write) or resources below it.
    std::set<std::string> SerialsWith(const std::string& path) const;
    // The serial a read of the target goes to; empty when no unit is present.
    std::string ReadSerial(const std::string& target) const;
    // The first serial a write of the target goes to: for the default target the first served unit
    // (the read serial when none is served).
    std::string WriteSerial(const std::string& target) const;
    // The USB product identifier of the present unit; nothing when it is not present.
    std::optional<std::uint16_t> ProductIdOf(const std::string& serial) const;

    // The changes of the subscribed resources of the event unit: the first serial of a model the
    // API serves, whatever other units are present. When another unit becomes the event unit, the
    // observers forget their subscriptions; a unit that leaves and comes back keeps them. Called
    // by one thread at a time.
    ResourceChanges TakeUpdates();
    // Called when the event unit's values may have changed: after a write or an action reached a
    // unit, and at the end of every polling period of the event unit's model (on its poller's
    // thread). Set once, before the first request.
    void SetChangeSignal(std::function<void()> signal);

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
    // The status of a write or action that reached a unit, after the change signal.
    Status Signalled(Status status) const;
    // Runs the write on the target's devices and merges their statuses.
    Status ForWriteTargets(const std::string& target, const Operation& operation) const;

    const IDeviceDirectory& mDevices;
    // Before the tables: their pollers' threads use both until the tables are destroyed.
    std::function<void()> mChangeSignal;
    std::atomic<const ResourceTable*> mEventTable{nullptr};  // the event unit's model
    ModelTables mModels;
    ResourceTable mGlobal;
    // The event unit of the last update poll; empty before the first one.
    std::string mEventSerial;
};

// Merges the statuses of one write on several devices: the first status other than Ok decides, two
// different ones give UnexpectedError.
Status MergeDeviceStatus(Status merged, Status next);

}  // namespace Velmara::httpweld

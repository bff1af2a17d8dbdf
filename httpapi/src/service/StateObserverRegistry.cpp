/*
 * Carries each read, write or action from a target text to the function in a model's table. Reads
 * resolve to one serial and fall back to the global resources, while writes fan out over a set of
 * serials and merge the statuses. Every write passes OnDeviceTable, which finds device and table
 * and turns exceptions into a status, then the model's budget, then the setter or action, then the
 * change signal. The update poll follows one event unit, whose table also decides which poller
 * periods raise that signal.
 */
#include "httpapi/src/service/StateObserverRegistry.h"

#include "httpapi/api/IDeviceDirectory.h"
#include "httpapi/src/service/DevicePoller.h"
#include "velmarausblib/src/devices/TSDevice.h"

#include <exception>

namespace Velmara::httpweld {
namespace {

using TessaroLib::TSDevice;

constexpr const char* kApiVersion = "1.0.0";
// Subscribing is never limited by the request budget.
constexpr const char* kSubscriptionPath = "/update/endpoints";

// Asks the model's budget for a write of the path (resource path, not action key) and counts it,
// unless the write holds later ones back: that one counts once it was sent (NoteTakenWrite).
bool AdmitWrite(const ResourceTable& table, const std::string& path)
{
    DevicePoller* poller = table.Poller();
    if (poller == nullptr)
        return true;
    // The check comes before any counting, so a refused write leaves no mark on the budget.
    if (!poller->CanWrite(path))
        return false;
    if (!poller->HoldsAfterWrite(path))
        poller->NoteWrite(path);
    return true;
}

// Whether the write was turned down for its value before anything was sent to the unit.
bool RefusedValue(Status status)
{
    // Other failures, UnexpectedError among them, do not count as refusals, so a write that ended
    // that way still starts its hold.
    return status == Status::InvalidValue || status == Status::InvalidValueType ||
           status == Status::InvalidRequest;
}

// Starts the hold of a write sent to the unit (one it failed too: the unit may be busy with it); a
// value refused before anything was sent (a preset slot out of range) holds nothing back. Answers
// the write's status.
Status NoteTakenWrite(const ResourceTable& table, const std::string& path, Status status)
{
    DevicePoller* poller = table.Poller();
    if (poller != nullptr && !RefusedValue(status) && poller->HoldsAfterWrite(path))
        poller->NoteWrite(path);
    return status;
}

bool HasChildren(const ResourceTable& table, const std::string& path)
{
    // FindChildren answers a miss with the sentinel, which is a real element and not end(). The
    // prefix test is therefore what tells a child from a miss.
    const auto child = table.FindChildren(path);
    return child != table.ResourcePaths().end() && child->starts_with(path + "/");
}

bool IsDefaultTarget(const std::string& target)
{
    return target.empty() || target == "*";
}

std::string FirstSerial(const std::string& target)
{
    // For "A,B" the comma is at 1 and the result is "A"; without a comma, find gives npos and
    // substr returns the whole text.
    return target.substr(0, target.find(','));
}

// The distinct pieces between commas, empty ones included, in ascending byte order.
std::set<std::string> SplitSerials(const std::string& target)
{
    std::set<std::string> serials;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = target.find(',', start);
        // After the last comma the length wraps to a huge count that substr cuts at the end of the
        // text. "B,A,,B" gives "", "A" and "B", so a serial named twice is written once.
        serials.insert(target.substr(start, comma - start));
        if (comma == std::string::npos)
            return serials;
        start = comma + 1;
    }
}

std::string Join(const std::set<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ",") + text;
    return joined;
}

}  // namespace

Status MergeDeviceStatus(Status merged, Status next)
{
    // Ok, InvalidValue, Ok merges to InvalidValue; a NotAvailable after that makes it
    // UnexpectedError, which no later status changes.
    if (next == Status::Ok || merged == Status::UnexpectedError)
        return merged;
    if (merged == Status::Ok || merged == next)
        return next;
    return Status::UnexpectedError;
}

StateObserverRegistry::StateObserverRegistry(const IDeviceDirectory& devices, ModelTables models)
    : mDevices(devices), mModels(std::move(models))
{
    // The getter keeps this, which works because the registry can be neither copied nor moved.
    mGlobal.AddResource(
        "/devices",
        [this](TSDevice*, ResourceValue& out) {
            out = Join(GetSerials());
            return Status::Ok;
        },
        nullptr);
    mGlobal.AddResource(
        "/version",
        [](TSDevice*, ResourceValue& out) {
            out = std::string(kApiVersion);
            return Status::Ok;
        },
        nullptr);
}

std::set<std::string> StateObserverRegistry::GetSerials() const
{
    std::set<std::string> serials;
    // The snapshot can still list an entry whose device is gone, so expired ones are left out.
    for (const DeviceEntry& entry : mDevices.Snapshot())
        if (!entry.device.expired())
            serials.insert(entry.serial);
    return serials;
}

std::shared_ptr<TSDevice> StateObserverRegistry::FindDevice(const std::string& serial) const
{
    return mDevices.Find(serial);
}

const ResourceTable* StateObserverRegistry::FindModelTable(TSDevice& device) const
{
    const auto found = mModels.find(device.GetProductId());
    return found != mModels.end() ? found->second.get() : nullptr;
}

Status StateObserverRegistry::GetValue(const std::string& target, const std::string& path,
                                       ResourceValue& out) const
{
    try {
        // Global resources are tried before the target is looked at, so "/devices" answers even
        // when the named serial is absent.
        if (mGlobal.FindGetter(path))
            return GetGlobalValue(path, out);
        if (!IsDefaultTarget(target))
            return GetDeviceValue(FirstSerial(target), path, out);
        // A default read takes the lowest serial whether or not its model has a table, so it can
        // end in InvalidDevice where a default write would pick a served unit.
        const std::set<std::string> serials = GetSerials();
        if (serials.empty())
            return GetGlobalValue(path, out);
        return GetDeviceValue(*serials.begin(), path, out);
    } catch (const std::exception&) {
        return Status::UnexpectedError;
    }
}

Status StateObserverRegistry::GetDeviceValue(const std::string& serial, const std::string& path,
                                             ResourceValue& out) const
{
    // Without the device, the global lookup still separates a path that some model can read
    // (DeviceNotFound) from one that none can (NotAvailable).
    const auto device = FindDevice(serial);
    if (!device)
        return GetGlobalValue(path, out);
    const ResourceTable* table = FindModelTable(*device);
    if (table == nullptr)
        return Status::InvalidDevice;
    // The budget is asked only once a getter is known, so unknown and write-only paths cost no
    // read.
    if (const ResourceGetter& getter = table->FindGetter(path)) {
        if (table->Poller() != nullptr && !table->Poller()->TryRead())
            return Status::TooManyRequests;
        return getter(device.get(), out);
    }
    // A path with a setter alone, such as "/update/endpoints", exists but has nothing to read,
    // which differs from an unknown path.
    if (table->FindSetter(path))
        return Status::NoValue;
    return GetGlobalValue(path, out);
}

Status StateObserverRegistry::GetGlobalValue(const std::string& path, ResourceValue& out) const
{
    if (const ResourceGetter& getter = mGlobal.FindGetter(path))
        return getter(nullptr, out);
    // The table of any model will do here: the answer says only that the path would be readable if
    // a fitting unit were present.
    for (const auto& [productId, table] : mModels)
        if (table->FindGetter(path))
            return Status::DeviceNotFound;
    return Status::NotAvailable;
}

Status StateObserverRegistry::ForWriteTargets(const std::string& target, const Operation& operation) const
{
    std::set<std::string> serials = IsDefaultTarget(target) ? GetSerials() : SplitSerials(target);
    if (serials.empty())
        return Status::DeviceNotFound;
    // Only the default target is filtered. A serial named in a list stays in, and if it is absent
    // or unserved its own status enters the merge.
    if (IsDefaultTarget(target)) {
        // An untargeted write goes to the units the API serves; it is refused only when none is.
        std::set<std::string> served = ServedSerials(serials);
        if (served.empty())
            return Status::InvalidDevice;
        serials = std::move(served);
    }
    if (serials.size() == 1)
        return operation(*serials.begin());
    // A failure does not stop the loop, so the remaining units still get the write. The operations
    // share one output value, so what is echoed comes from the last unit, in serial order, that
    // set it.
    Status merged = Status::Ok;
    for (const std::string& serial : serials)
        merged = MergeDeviceStatus(merged, operation(serial));
    return merged;
}

std::set<std::string> StateObserverRegistry::ServedSerials(const std::set<std::string>& serials) const
{
    std::set<std::string> served;
    // The device is looked up again because it may have left since the serials were collected.
    for (const std::string& serial : serials)
        if (const auto device = FindDevice(serial); device && FindModelTable(*device) != nullptr)
            served.insert(serial);
    return served;
}

std::set<std::string> StateObserverRegistry::SerialsWith(const std::string& path) const
{
    std::set<std::string> serials;
    for (const std::string& serial : GetSerials()) {
        const auto device = FindDevice(serial);
        const ResourceTable* table = device ? FindModelTable(*device) : nullptr;
        // A collection path such as "/output" may have neither getter nor setter and counts
        // through its children.
        if (table != nullptr &&
            (table->FindGetter(path) || table->FindSetter(path) || HasChildren(*table, path)))
            serials.insert(serial);
    }
    return serials;
}

std::string StateObserverRegistry::ReadSerial(const std::string& target) const
{
    if (!IsDefaultTarget(target))
        return FirstSerial(target);
    const std::set<std::string> serials = GetSerials();
    return serials.empty() ? std::string() : *serials.begin();
}

std::string StateObserverRegistry::WriteSerial(const std::string& target) const
{
    // With serials "A" (unserved) and "B" (served), a default write reports "B" while ReadSerial
    // gives "A".
    if (IsDefaultTarget(target))
        if (const std::set<std::string> served = ServedSerials(GetSerials()); !served.empty())
            return *served.begin();
    return ReadSerial(target);
}

std::optional<std::uint16_t> StateObserverRegistry::ProductIdOf(const std::string& serial) const
{
    if (const auto device = FindDevice(serial))
        return device->GetProductId();
    return std::nullopt;
}

Status StateObserverRegistry::SetValue(const std::string& target, const std::string& path,
                                       const ResourceValue& in, ResourceValue& out) const
{
    // Capturing by reference is fine because ForWriteTargets runs the operation before it returns
    // and does not keep it.
    return ForWriteTargets(target,
                           [&](const std::string& serial) { return SetDeviceValue(serial, path, in, out); });
}

Status StateObserverRegistry::OnDeviceTable(const std::string& serial, const TableOperation& operation) const
{
    // Catching here, per device, turns an exception on one unit into that unit's status, and
    // ForWriteTargets goes on to the next.
    try {
        // This shared pointer keeps the device alive for the whole operation, which gets only a
        // reference, even if the host drops the device meanwhile.
        const auto device = FindDevice(serial);
        if (!device)
            return Status::DeviceNotFound;
        const ResourceTable* table = FindModelTable(*device);
        if (table == nullptr)
            return Status::InvalidDevice;
        return operation(*device, *table);
    } catch (const std::exception&) {
        return Status::UnexpectedError;
    }
}

Status StateObserverRegistry::SetDeviceValue(const std::string& serial, const std::string& path,
                                             const ResourceValue& in, ResourceValue& out) const
{
    return OnDeviceTable(serial, [&](TSDevice& device, const ResourceTable& table) {
        const ResourceSetter& setter = table.FindSetter(path);
        // Without a setter, a getter shows that the path exists and is merely read-only.
        if (!setter)
            return table.FindGetter(path) ? Status::ReadOnlyResource : Status::NotAvailable;
        if (path != kSubscriptionPath && !AdmitWrite(table, path))
            return Status::TooManyRequests;
        // The setter runs first, then the change signal, then the hold. The signal goes out for a
        // failed status too, as the unit's values may have changed anyway.
        return NoteTakenWrite(table, path, Signalled(setter(&device, in, out)));
    });
}

Status StateObserverRegistry::Action(const std::string& target, const std::string& path,
                                     const std::string& action, const ResourceValue& in,
                                     ResourceValue& out) const
{
    return ForWriteTargets(
        target, [&](const std::string& serial) { return DeviceAction(serial, path, action, in, out); });
}

Status StateObserverRegistry::DeviceAction(const std::string& serial, const std::string& path,
                                           const std::string& action, const ResourceValue& in,
                                           ResourceValue& out) const
{
    return OnDeviceTable(serial, [&](TSDevice& device, const ResourceTable& table) {
        // The key has the form AddAction stores: "/output/analog/1" with "volume" finds
        // "/output/analog/1/volume". The budget below is asked with the resource path alone.
        const ResourceSetter& function = table.FindAction(path + "/" + action);
        if (!function)
            return Status::NotAvailable;
        if (!AdmitWrite(table, path))
            return Status::TooManyRequests;
        return NoteTakenWrite(table, path, Signalled(function(&device, in, out)));
    });
}

ResourceChanges StateObserverRegistry::TakeUpdates()
{
    std::set<std::string> serials;
    // A failed listing leaves the set empty and is handled as if no unit were present.
    try {
        serials = GetSerials();
    } catch (const std::exception&) {
    }
    for (const std::string& serial : serials) {
        const auto device = FindDevice(serial);
        const ResourceTable* table = device ? FindModelTable(*device) : nullptr;
        if (table == nullptr || table->Observer() == nullptr)
            continue;
        // mEventSerial is not cleared when no unit is left. If "A" goes and returns, the serials
        // match and its subscriptions stay.
        if (serial != mEventSerial) {
            // The subscriptions were made for the earlier event unit's values.
            if (!mEventSerial.empty())
                for (const auto& [productId, model] : mModels)
                    if (model->Observer() != nullptr)
                        model->Observer()->ResetSubscriptions();
            mEventSerial = serial;
        }
        // Poller threads compare against this pointer in the period listener, which is why it is
        // atomic.
        mEventTable = table;
        return table->Observer()->Poll(device);
    }
    // With no event table, the period listeners match nothing and stay silent.
    mEventTable = nullptr;
    return {};
}

Status StateObserverRegistry::Signalled(Status status) const
{
    if (mChangeSignal)
        mChangeSignal();
    return status;
}

void StateObserverRegistry::SetChangeSignal(std::function<void()> signal)
{
    // The signal is stored before any listener is installed, since a listener may run on a poller
    // thread at once and reads it without a lock.
    mChangeSignal = std::move(signal);
    for (const auto& [productId, table] : mModels)
        if (DevicePoller* poller = table->Poller())
            poller->SetPeriodListener([this, model = table.get()] {
                // When several models have pollers, only the periods of the event unit's model may
                // raise the signal.
                if (mEventTable.load() == model && mChangeSignal)
                    mChangeSignal();
            });
}

const ResourceTable& StateObserverRegistry::TableOf(const std::string& target) const
{
    // The returned table belongs to the registry, not to the device, so the reference outlives the
    // device pointer held here.
    if (const auto device = FindDevice(ReadSerial(target)))
        if (const ResourceTable* table = FindModelTable(*device))
            return *table;
    return mGlobal;
}

}  // namespace Velmara::httpweld

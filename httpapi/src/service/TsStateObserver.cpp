/*
 * Turns subscribed paths into device reads and hands back the values that differ from those last
 * seen. Subscribe stores an expiry per path; Poll drops the expired ones, copies the rest with
 * their descriptors, reads the device and compares. Raw words go through a cache that lives for
 * one poll, so paths that share a word share its read. Poll has to run once before Subscribe
 * accepts a list, and once more after ResetSubscriptions.
 */
#include "httpapi/src/service/TsStateObserver.h"

#include "httpapi/src/service/models/DeviceAccess.h"
#include "httpapi/src/service/models/UpdateTables.h"
#include "velmarausblib/src/devices/TSDevice.h"

#include <chrono>
#include <vector>

namespace Velmara::httpweld {
namespace {

constexpr std::uint8_t kSpecialValue = 7;
constexpr const char* kPreferredClockSourcePath = "/clock/preferred_source";
constexpr std::uint16_t kBoolMode = 1;
constexpr std::uint16_t kBitMode = 2;
constexpr std::uint16_t kBitFieldMode = 6;

std::int64_t SystemTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The tick length of system_clock depends on the platform, so the count is converted to a
    // fixed unit: one second gives 10,000,000.
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Both tables are kept by reference and must outlive the observer. An empty clock falls back to
// the system time.
TsStateObserver::TsStateObserver(const DescriptorTable& descriptors, const ConverterTable& converters,
                                 Clock clock)
    : mDescriptors(descriptors),
      mConverters(converters),
      mClock(clock ? std::move(clock) : Clock(SystemTicks))
{}

bool TsStateObserver::Subscribe(std::string& list)
{
    std::lock_guard lock(mMutex);
    if (!mPollingStarted)
        return false;
    const std::int64_t expiry = mClock() + kSubscriptionTicks;
    std::string accepted;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma - start);
        // The match is exact, so the empty item between two adjacent commas is dropped unless the
        // table has an empty path. A repeated path is echoed each time but holds one subscription.
        if (mDescriptors.contains(item)) {
            const auto [entry, added] = mSubscriptions.try_emplace(item, expiry);
            // try_emplace leaves an existing entry as it is, so the renewal happens here. Taking
            // the maximum keeps a clock that was set back from shortening a subscription.
            entry->second = std::max(entry->second, expiry);
            accepted += (accepted.empty() ? "" : ",") + item;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    list = accepted;
    return true;
}

void TsStateObserver::ResetSubscriptions()
{
    std::lock_guard lock(mMutex);
    mPollingStarted = false;
    mSubscriptions.clear();
}

ResourceChanges TsStateObserver::Poll(const std::weak_ptr<TessaroLib::TSDevice>& weakDevice)
{
    std::vector<std::pair<std::string, ParamDescriptor>> due;
    {
        std::lock_guard lock(mMutex);
        // Set ahead of the device check, so even a poll without a device opens subscribing. The
        // early return below also leaves the subscriptions as they are.
        mPollingStarted = true;
        if (weakDevice.expired())
            return {};
        const std::int64_t now = mClock();
        // A subscription ends on its expiry tick itself: one made at tick 0 is gone at
        // 600,000,000.
        std::erase_if(mSubscriptions, [now](const auto& entry) { return now >= entry.second; });
        for (const auto& [path, expiry] : mSubscriptions)
            if (const auto descriptor = mDescriptors.find(path); descriptor != mDescriptors.end())
                due.emplace_back(path, descriptor->second);
    }
    // The device can vanish after the check above; holding the shared pointer keeps it alive
    // through the reads.
    const auto device = weakDevice.lock();
    if (!device)
        return {};
    // The device is read without the lock.
    ParamCache cache;
    // Runs before the loop so that the reads below find the words an override has put in the
    // cache.
    ReadState(*device, cache);
    std::vector<std::pair<std::string, ResourceValue>> read;
    for (const auto& [path, descriptor] : due)
        read.emplace_back(path, descriptor.requestKind == kSpecialValue
                                    ? ReadSpecialValue(*device, descriptor, cache)
                                    : ReadParam(*device, descriptor, cache));
    ResourceChanges changes;
    std::lock_guard lock(mMutex);
    for (auto& [path, value] : read) {
        // A path seen for the first time starts with an empty value, so a failed first read counts
        // as no change.
        ResourceValue& last = mLastValues[path];
        if (last == value)
            continue;
        // The value before conversion is what gets stored and compared, so a raw change is
        // reported even if the converter maps both numbers to the same result.
        last = value;
        const auto converter = mConverters.find(path);
        if (converter == mConverters.end()) {
            changes[path] = std::move(value);
            continue;
        }
        const auto* raw = std::get_if<std::int32_t>(&value);
        if (raw == nullptr)
            return {};
        converter->second(changes[path], *raw);
    }
    return changes;
}

void TsStateObserver::ReadState(TessaroLib::TSDevice&, ParamCache&) {}

ResourceValue TsStateObserver::ReadSpecialValue(TessaroLib::TSDevice& device,
                                                const ParamDescriptor& descriptor, ParamCache& cache)
{
    if (descriptor.index == SpecialValue::kSampleRate) {
        const std::uint32_t rate = GetSampleRate(device);
        return rate > 0 ? ResourceValue(static_cast<std::int32_t>(rate)) : ResourceValue();
    }
    if (descriptor.index != SpecialValue::kPreferredClockSource)
        return {};
    const auto preferred = mDescriptors.find(kPreferredClockSourcePath);
    if (preferred == mDescriptors.end())
        return {};
    const ParamDescriptor& key = preferred->second;
    // A word already cached under the key of the preferred-source path wins over the new one, so
    // values taken from that key in one poll agree.
    const auto cached = cache.try_emplace({key.requestKind, key.index, key.subIndex}, GetClockSource(device));
    return static_cast<std::int32_t>(cached.first->second);
}

std::optional<std::uint16_t> TsStateObserver::CachedWord(TessaroLib::TSDevice& device,
                                                         const ParamCacheKey& key, ParamCache& cache)
{
    if (const auto cached = cache.find(key); cached != cache.end())
        return cached->second;
    std::uint16_t raw = 0;
    if (!device.GetParam(key.index, key.subIndex, &raw, key.requestKind))
        return std::nullopt;
    // A failed read is not cached: the next descriptor with the same key asks the device again.
    cache.emplace(key, raw);
    return raw;
}

ResourceValue TsStateObserver::ReadParam(TessaroLib::TSDevice& device, const ParamDescriptor& descriptor,
                                         ParamCache& cache)
{
    const bool bitMode = descriptor.mode == kBitMode;
    // In bit mode the sub-index is a bit number, so the key uses 0 instead. Bits 0 and 3 of index
    // 2 then share one cached word.
    const ParamCacheKey key{descriptor.requestKind, descriptor.index,
                            bitMode ? std::uint16_t(0) : descriptor.subIndex};
    const auto raw = CachedWord(device, key, cache);
    if (!raw)
        return {};
    // The mask keeps the shift count within 0 to 31. For the word 0b1001, bit 3 gives (9 >> 3) & 1
    // = 1.
    if (bitMode)
        return bool((*raw >> (descriptor.subIndex & 31)) & 1);
    if (descriptor.mode == kBoolMode)
        return *raw != 0;
    if (descriptor.mode == kBitFieldMode)
        return (*raw & 1) != 0;
    // The word is widened as unsigned: 0xE200 becomes 57856, so a converter that needs a signed
    // number has to narrow it first.
    return static_cast<std::int32_t>(*raw);
}

}  // namespace Velmara::httpweld

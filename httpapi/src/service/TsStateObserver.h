#pragma once

#include "httpapi/src/framework/ResourceValue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Velmara::TessaroLib {
class TSDevice;
}

namespace Velmara::httpweld {

// Where a subscribable resource lives on the device.
struct ParamDescriptor {
    std::uint8_t requestKind = 0;  // 7: a special value computed by ReadSpecialValue
    std::uint16_t index = 0;
    std::uint16_t subIndex = 0;  // the bit number in bit mode
    // 1 bool, 2 bit of the word at sub-index 0, 6 a bit field's flag (the device answers bit n at
    // sub-index n), otherwise an integer
    std::uint16_t mode = 0;
};

struct ParamCacheKey {
    std::uint8_t requestKind;
    std::uint16_t index;
    std::uint16_t subIndex;
    bool operator==(const ParamCacheKey&) const = default;
};

struct ParamCacheKeyHash {
    std::size_t operator()(const ParamCacheKey& key) const
    {
        return (static_cast<std::size_t>(key.index) << 16) | key.subIndex;
    }
};

// Raw words read during one poll: each (kind, index, sub-index) is read at most once per poll.
using ParamCache = std::unordered_map<ParamCacheKey, std::uint16_t, ParamCacheKeyHash>;
// Turns a raw device number into the value an update reports.
using ValueConverter = std::function<void(ResourceValue& out, int raw)>;
using DescriptorTable = std::unordered_map<std::string, ParamDescriptor>;
using ConverterTable = std::unordered_map<std::string, ValueConverter>;
// Changed resources of one poll, by path.
using ResourceChanges = std::map<std::string, ResourceValue>;

// Turns client subscriptions into the changed values of one model's device. Subscriptions live 60 s
// from their last renewal. The lock guards the subscriptions and the values last reported, never a
// device read: a stalled unit does not hold up subscribing.
class TsStateObserver {
public:
    // Current time in 100 ns ticks of the system clock.
    using Clock = std::function<std::int64_t()>;
    static constexpr std::int64_t kSubscriptionTicks = 600'000'000;

    TsStateObserver(const DescriptorTable& descriptors, const ConverterTable& converters,
                    Clock clock = nullptr);
    virtual ~TsStateObserver() = default;
    TsStateObserver(const TsStateObserver&) = delete;
    TsStateObserver& operator=(const TsStateObserver&) = delete;

    // Arms the paths of the comma-separated list that the model knows and drops the others from it.
    // False, list untouched, until the first poll.
    bool Subscribe(std::string& list);
    // The subscribed values that changed since they were last reported; nothing when the device is
    // gone.
    ResourceChanges Poll(const std::weak_ptr<TessaroLib::TSDevice>& device);
    void ResetSubscriptions();

protected:
    // Prefetches words several descriptors share into the cache.
    virtual void ReadState(TessaroLib::TSDevice& device, ParamCache& cache);
    // The value of a descriptor of request kind 7: the base knows the sample rate and the preferred
    // clock source.
    virtual ResourceValue ReadSpecialValue(TessaroLib::TSDevice& device, const ParamDescriptor& descriptor,
                                           ParamCache& cache);
    ResourceValue ReadParam(TessaroLib::TSDevice& device, const ParamDescriptor& descriptor,
                            ParamCache& cache);
    // The word under the key, read from the device and cached when the poll has not read it yet;
    // nothing when that read fails.
    static std::optional<std::uint16_t> CachedWord(TessaroLib::TSDevice& device, const ParamCacheKey& key,
                                                   ParamCache& cache);
    const DescriptorTable& Descriptors() const { return mDescriptors; }

private:
    const DescriptorTable& mDescriptors;
    const ConverterTable& mConverters;
    const Clock mClock;
    std::mutex mMutex;
    std::unordered_map<std::string, std::int64_t> mSubscriptions;
    bool mPollingStarted = false;
    std::unordered_map<std::string, ResourceValue> mLastValues;
};

}  // namespace Velmara::httpweld

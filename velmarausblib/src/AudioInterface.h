#pragma once

#include "velmarausblib/src/ICommunicationInterface.h"
#include "velmarausblib/src/PollClock.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace Velmara::USB {

// One {minimum, maximum, resolution} subrange of an audio-class RANGE request.
struct RangeTriplet {
    std::uint32_t minimum = 0;
    std::uint32_t maximum = 0;
    std::uint32_t resolution = 0;

    bool operator==(const RangeTriplet&) const = default;
};

// What the poll thread reads; the meaning of the addresses and words depends on the kind.
enum class WatchKind : std::int32_t {
    Control = 0,
    SampleRate = 1,
    AsioSetting = 2,
    ClockSourceList = 3,
    ClockSource = 4,
    Memory = 5,
};

struct WatchKey {
    WatchKind kind = WatchKind::Control;
    std::uint8_t address1 = 0;
    std::uint8_t address2 = 0;
    std::uint16_t word1 = 0;
    std::uint16_t word2 = 0;

    bool operator<(const WatchKey& other) const
    {
        return std::tie(kind, address1, address2, word1, word2) <
               std::tie(other.kind, other.address1, other.address2, other.word1, other.word2);
    }
};

// The audio-control function of a unit: audio-class CUR/RANGE/MEM requests, vendor requests, and
// a poll thread that reads the watched values every 50 ms and reports them to the listeners.
// A control word holds the control selector in its low byte and the value size (1 to 4) in its
// high byte. The poll thread calls the implementation's reads: an implementation stops polling in
// its own destructor.
class AudioInterface : public ICommunicationInterface {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnControlChanged(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                      std::uint8_t channel, std::int32_t value) = 0;
        virtual void OnClockSourcesChanged(std::uint8_t iface, std::uint8_t entity,
                                           std::vector<std::string> names) = 0;
        virtual void OnClockSourceChanged(std::uint8_t iface, std::uint8_t entity, std::uint8_t index) = 0;
        virtual void OnSampleRateChanged(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate) = 0;
        virtual void OnAsioSettingChanged(std::uint8_t unit, std::uint8_t setting, std::uint32_t value) = 0;
        virtual void OnVendorNotification(const UniqueDeviceIdentifier& device, std::uint8_t iface,
                                          std::uint8_t entity, std::uint16_t address,
                                          const std::vector<std::uint8_t>& data) = 0;
    };

    // The requestType argument of the request operations (bits 5-6 of bmRequestType).
    static constexpr std::uint8_t RequestTypeStandard = 0;
    static constexpr std::uint8_t RequestTypeClass = 1;
    static constexpr std::uint8_t RequestTypeVendor = 2;

    AudioInterface(const InterfaceDescriptor& descriptor, std::shared_ptr<DeviceContext> context,
                   std::shared_ptr<PollClock> clock = std::make_shared<SteadyPollClock>());
    ~AudioInterface() override;

    InterfaceKind GetType() const override { return InterfaceKind::Audio; }

    virtual DeviceStatus GetRange(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                  std::uint8_t channel, std::vector<RangeTriplet>& ranges,
                                  unsigned int timeoutMs);
    virtual DeviceStatus SetRange(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                  std::uint8_t channel, const std::vector<RangeTriplet>& ranges,
                                  unsigned int timeoutMs);
    virtual DeviceStatus GetCurrent(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                    std::uint8_t channel, std::uint32_t& value, unsigned int timeoutMs);
    virtual DeviceStatus SetCurrent(std::uint8_t iface, std::uint8_t entity, std::uint16_t controlWord,
                                    std::uint8_t channel, std::uint32_t value, unsigned int timeoutMs);
    virtual DeviceStatus ClassRequestIn(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                        std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                        unsigned int timeoutMs, std::uint8_t request);
    virtual DeviceStatus RequestIn(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                   std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                   unsigned int timeoutMs, std::uint8_t request, std::uint8_t requestType);
    virtual DeviceStatus VendorRequestIn(std::uint8_t recipient, std::uint8_t request, std::uint16_t wValue,
                                         std::uint16_t wIndex, std::uint16_t length, std::uint8_t* data,
                                         std::uint32_t& transferred, unsigned int timeoutMs);
    virtual DeviceStatus VendorRequestOut(std::uint8_t recipient, std::uint8_t request, std::uint16_t wValue,
                                          std::uint16_t wIndex, std::uint16_t length, std::uint8_t* data,
                                          std::uint32_t& transferred, unsigned int timeoutMs);
    virtual DeviceStatus ControlRequestOut(std::uint8_t iface, std::uint8_t entity, std::uint8_t selector,
                                           std::uint8_t channel, std::uint16_t length, std::uint8_t* data,
                                           std::uint32_t& transferred, unsigned int timeoutMs,
                                           std::uint8_t request);
    virtual DeviceStatus ClassRequestOut(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                         std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                         unsigned int timeoutMs, std::uint8_t request);
    virtual DeviceStatus TypedControlRequestOut(std::uint8_t iface, std::uint8_t entity,
                                                std::uint8_t selector, std::uint8_t channel,
                                                std::uint16_t length, std::uint8_t* data,
                                                std::uint32_t& transferred, unsigned int timeoutMs,
                                                std::uint8_t request, std::uint8_t requestType);
    virtual DeviceStatus RequestOut(std::uint8_t iface, std::uint8_t entity, std::uint16_t wValue,
                                    std::uint16_t length, std::uint8_t* data, std::uint32_t& transferred,
                                    unsigned int timeoutMs, std::uint8_t request, std::uint8_t requestType);
    virtual DeviceStatus ControlOut(std::uint8_t iface, std::uint8_t entity, std::uint8_t request,
                                    std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                                    std::uint8_t* data, std::uint32_t& transferred, unsigned int timeoutMs,
                                    std::uint8_t requestType);
    virtual DeviceStatus ControlIn(std::uint8_t iface, std::uint8_t entity, std::uint8_t request,
                                   std::uint8_t selector, std::uint8_t channel, std::uint16_t length,
                                   std::uint8_t* data, std::uint32_t& transferred, unsigned int timeoutMs,
                                   std::uint8_t requestType);

    // Driver-side operations; only the driver-API implementation defines them.
    virtual DeviceStatus GetClockSources(std::uint8_t iface, std::uint8_t entity,
                                         std::vector<std::string>& names) = 0;
    virtual DeviceStatus GetClockSourceIndex(std::uint8_t iface, std::uint8_t entity, std::uint8_t& index,
                                             unsigned int timeoutMs) = 0;
    virtual DeviceStatus SetClockSource(std::uint8_t iface, std::uint8_t entity, std::uint8_t index,
                                        unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetSampleRates(std::uint8_t iface, std::uint8_t entity,
                                        std::vector<std::uint32_t>& rates) = 0;
    virtual DeviceStatus GetSampleRate(std::uint8_t iface, std::uint8_t entity, std::uint32_t& rate,
                                       unsigned int timeoutMs) = 0;
    virtual DeviceStatus SetSampleRate(std::uint8_t iface, std::uint8_t entity, std::uint32_t rate,
                                       unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetStreamFormat(std::uint8_t iface, std::uint8_t entity, std::uint32_t& direction,
                                         std::uint32_t& format, unsigned int timeoutMs) = 0;
    virtual DeviceStatus SetStreamFormat(std::uint8_t iface, std::uint8_t entity, std::uint32_t& direction,
                                         std::uint32_t& format, unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetStreamFormatSelectionMode(std::uint8_t iface, std::uint8_t entity,
                                                      std::uint32_t& mode, unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetAsioMinBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t& size,
                                              unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetAsioMaxBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t& size,
                                              unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetAsioBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t& size,
                                           unsigned int timeoutMs) = 0;
    virtual DeviceStatus SetAsioBufferSize(std::uint8_t iface, std::uint8_t entity, std::uint32_t size,
                                           unsigned int timeoutMs) = 0;
    virtual DeviceStatus GetAsioSafeMode(std::uint8_t iface, std::uint8_t entity, std::uint32_t& on,
                                         unsigned int timeoutMs) = 0;
    virtual DeviceStatus SetAsioSafeMode(std::uint8_t iface, std::uint8_t entity, bool on,
                                         unsigned int timeoutMs) = 0;

    // Hooks that let an implementation take a watch over instead of having it polled.
    virtual bool HandlesControlWatch(std::uint8_t address1, std::uint8_t address2, std::uint16_t word1,
                                     std::uint16_t word2, std::uint32_t period);
    virtual bool HandlesSampleRateWatch(std::uint8_t address1, std::uint8_t address2, std::uint32_t period);
    virtual bool HandlesAsioWatch(std::uint8_t address1, std::uint8_t address2, std::uint32_t period);
    virtual bool HandlesClockSourceWatch(std::uint8_t address1, std::uint8_t address2, std::uint32_t period);
    virtual bool HandlesMemoryWatch(std::uint8_t address1, std::uint8_t address2, std::uint16_t memoryAddress,
                                    std::uint16_t length, std::uint32_t period);
    virtual void OnWatchesCleared();
    // Runs at the end of every poll cycle, with the watch mutex held.
    virtual void OnPollCycle();

    virtual void SetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex, double gain) = 0;
    virtual double GetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex) = 0;
    virtual void SetOutputGain(int busKind, int busIndex, double gain) = 0;
    virtual std::int32_t GetOutputLevel(int busKind, int index) = 0;
    virtual std::int32_t GetInputLevel(int sourceKind, int index) = 0;
    virtual void UpdateLevels() = 0;

    void StartPolling();
    void StopPolling();
    // Polls on the clock from now on (tests step it); a running poll thread is restarted on it.
    void SetPollClock(std::shared_ptr<PollClock> clock);
    // Adds or replaces a watch unless the implementation's hook takes it; a period of 0 is refused.
    // The watch belongs to its owner (the listener it is kept for) until the owner removes its
    // watches; several owners may ask for the same watch.
    void AddWatch(WatchKind kind, std::uint8_t address1, std::uint8_t address2, std::uint16_t word1,
                  std::uint16_t word2, std::uint32_t period, const Listener* owner = nullptr);
    // Forgets the owner's watches; a watch that another owner asked for stays. Polling stops once
    // no watch is left.
    void RemoveWatches(const Listener* owner);
    // A listener added while polling hears every watched value in the next cycle that runs: the
    // state controllers listen only after polling has started, and a long-period watch (a unit's
    // name, every 32 cycles) would otherwise reach them a whole period late.
    void AddListener(Listener* listener);
    // Removes every occurrence; once it returns the listener gets no further call.
    void RemoveListener(Listener* listener);

    std::chrono::milliseconds GetPollPeriod() const { return mPollPeriod; }

protected:
    // Calls fn on every listener, serialised by the listener mutex.
    template <typename Fn>
    void ForEachListener(Fn&& fn)
    {
        for (Listener* listener : mListeners) {
            if (!listener)
                continue;
            std::lock_guard<std::mutex> lock(mListenerMutex);
            fn(*listener);
        }
    }

    // Listeners without the listener mutex; for implementations that notify from OnPollCycle.
    const std::list<Listener*>& Listeners() const { return mListeners; }

private:
    void PollThread();
    void PollCycles();
    void PollWatch(const WatchKey& key);

    struct Watch {
        std::uint32_t period = 0;
        std::set<const Listener*> owners;
    };

    std::chrono::milliseconds mPollPeriod{50};
    std::list<Listener*> mListeners;
    std::atomic<bool> mKeepPolling{false};
    std::atomic<bool> mStopInProgress{false};
    std::mutex mWatchMutex;
    std::mutex mListenerMutex;
    std::map<WatchKey, Watch> mWatches;
    bool mEveryWatchDue = false;  // a listener was added; guarded by mWatchMutex
    std::shared_ptr<PollClock> mClock;
    std::thread mPollThread;
    bool mThreadStarted = false;
};

}  // namespace Velmara::USB

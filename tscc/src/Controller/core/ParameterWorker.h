#pragma once

#include "basictools/threads/WorkerThread.h"
#include "tscc/src/Controller/core/ParameterChange.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace Velmara::Tessaro {

// The parameter worker: a thread that hands queued changes to its handler one at a time, in the
// order they were queued. The queue has no limit; every change stays a record of its own.
//
// It also tells which values reported by the unit are stale: a value read before the worker handed
// on every change queued for its parameter would undo the newer change.
class ParameterWorker {
public:
    using Handler = std::function<void(const ParameterChangeRecord&)>;

    explicit ParameterWorker(Handler handler);

    // Starts the thread (once).
    void Start() { mThread.Start(); }
    void Queue(ParameterChangeRecord record);
    // Drops the records not yet taken (a device switch); none of them counts as waiting any more.
    void Clear();
    // Ends the thread after the record it is handling; records still waiting are dropped.
    void Stop() { mThread.Stop(); }
    // Stop in two steps, so several threads can be told before any is waited for.
    void RequestStop() { mThread.RequestStop(); }
    void Join() { mThread.Join(); }

    // What a value read now knows of: the changes handed on so far and, on the worker's thread,
    // the one being handed on.
    std::uint64_t Stamp() const;
    // Whether a change of the parameter was queued that a value of this stamp does not know of.
    bool HasChangeAfter(std::int32_t id, std::uint64_t stamp) const;
    // Whether every change queued so far has been handed on.
    bool HandedOnAll() const;

private:
    void HandOn(std::uint64_t serial, const ParameterChangeRecord& record);

    const Handler mHandler;
    mutable std::mutex mSerialsMutex;
    std::uint64_t mLastSerial = 0;
    std::unordered_map<std::int32_t, std::uint64_t> mLastSerialOf;  // by parameter
    std::atomic<std::uint64_t> mHandedOn{0};
    WorkerThread mThread{"param", "Unexpected failure in InternalParamChanged"};
};

}  // namespace Velmara::Tessaro

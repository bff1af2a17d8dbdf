#pragma once

#include "basictools/threads/WorkerThread.h"
#include "tscc/src/Controller/core/ParameterChange.h"

#include <functional>

namespace Velmara::Tessaro {

// The parameter worker: a thread that hands queued changes to its handler one at a time, in the
// order they were queued. The queue has no limit; every change stays a record of its own.
class ParameterWorker {
public:
    using Handler = std::function<void(const ParameterChangeRecord&)>;

    explicit ParameterWorker(Handler handler);

    // Starts the thread (once).
    void Start() { mThread.Start(); }
    void Queue(ParameterChangeRecord record);
    // Drops the records not yet taken (a device switch).
    void Clear() { mThread.Clear(); }
    // Ends the thread after the record it is handling; records still waiting are dropped.
    void Stop() { mThread.Stop(); }
    // Stop in two steps, so several threads can be told before any is waited for.
    void RequestStop() { mThread.RequestStop(); }
    void Join() { mThread.Join(); }

private:
    const Handler mHandler;
    WorkerThread mThread{"param", "Unexpected failure in InternalParamChanged"};
};

}  // namespace Velmara::Tessaro

#pragma once

#include <functional>

namespace Velmara::Tessaro {

// Runs work on the GUI thread. The program posts to the JUCE message loop; tests post to a
// queue they drain themselves.
class IGuiDispatcher {
public:
    virtual ~IGuiDispatcher() = default;
    virtual bool IsGuiThread() const = 0;
    // Queues the call behind the ones posted before; false when it cannot be queued.
    virtual bool Post(std::function<bool()> call) = 0;
};

// Runs the call at once on the GUI thread (its result), else posts it (the result of posting).
inline bool CallInGuiThread(IGuiDispatcher& dispatcher, const std::function<bool()>& call)
{
    if (dispatcher.IsGuiThread())
        return call();
    return dispatcher.Post(call);
}

}  // namespace Velmara::Tessaro

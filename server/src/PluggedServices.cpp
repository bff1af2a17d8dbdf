/*
 * Keeps the plugged services and the number of handler calls running in each under one mutex, so a
 * call is either counted before its service is removed or not entered at all. To retire a service,
 * call Remove first and WaitUntilIdle after it: while the service is still plugged the wait
 * returns at once.
 */
#include "server/src/PluggedServices.h"

#include <algorithm>

namespace Velmara::Companion {

namespace {

// The service whose handler runs on this thread: a handler may unplug its own service.
// Initial-exec: in the static TLS block, not a block allocated per thread (the library is dlopen'ed).
[[gnu::tls_model("initial-exec")]] thread_local const IService* tServing = nullptr;

}  // namespace

PluggedServices::Call::Call(PluggedServices& services, IService* service)
    : mServices(services), mService(service), mOuter(tServing)
{
    std::lock_guard<std::mutex> lock(mServices.mMutex);
    mEntered = mServices.IsPlugged(service);
    if (mEntered) {
        ++mServices.mRunningCalls[service];
        tServing = service;
    }
}

PluggedServices::Call::~Call()
{
    if (!mEntered)
        return;
    tServing = mOuter;
    {
        std::lock_guard<std::mutex> lock(mServices.mMutex);
        // The constructor counted this call, so the entry exists. Erasing it at zero lets a
        // missing entry mean idle.
        const auto found = mServices.mRunningCalls.find(mService);
        if (--found->second == 0)
            mServices.mRunningCalls.erase(found);
    }
    mServices.mCallEnded.notify_all();
}

bool PluggedServices::Add(const std::string& name, IService* service)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mByName.emplace(name, service).second;
}

IService* PluggedServices::Remove(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mByName.find(name);
    if (found == mByName.end())
        return nullptr;
    IService* service = found->second;
    mByName.erase(found);
    return service;
}

IService* PluggedServices::Any() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mByName.empty() ? nullptr : mByName.begin()->second;
}

void PluggedServices::WaitUntilIdle(const IService* service)
{
    // Read before waiting, as the caller's own call cannot end meanwhile. A handler unplugging its
    // own service has own = 1: a count of 2 waits for the other thread, a count of 1 does not.
    const int own = tServing == service ? 1 : 0;
    std::unique_lock<std::mutex> lock(mMutex);
    mCallEnded.wait(lock, [&] {
        const auto found = mRunningCalls.find(service);
        return IsPlugged(service) || found == mRunningCalls.end() || found->second <= own;
    });
}

bool PluggedServices::IsPlugged(const IService* service) const
{
    // Compares services, not names: one added under two names stays plugged until both are
    // removed.
    return std::any_of(mByName.begin(), mByName.end(),
                       [service](const auto& entry) { return entry.second == service; });
}

}  // namespace Velmara::Companion

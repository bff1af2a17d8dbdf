#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

class IService;

namespace Velmara::Companion {

// The plugged services by name and the calls into their handlers in progress. Requests come on the
// server's workers while services are plugged and unplugged: a call enters only while its service
// is plugged, and an unplugged service can wait until the calls into it have ended.
class PluggedServices {
public:
    // One call into a service's handler, counted while it lives.
    class Call {
    public:
        Call(PluggedServices& services, IService* service);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

        // False when the service was not plugged: nothing was counted and the handler must not run.
        bool Entered() const { return mEntered; }

    private:
        PluggedServices& mServices;
        IService* mService;
        const IService* mOuter;  // the service this thread was already serving
        bool mEntered;
    };

    // False when a service of that name is plugged.
    bool Add(const std::string& name, IService* service);
    // The service plugged under the name, removed; null when there is none.
    IService* Remove(const std::string& name);
    // Any plugged service; null when none is.
    IService* Any() const;
    // Returns once no call into the service runs on another thread, or once it is plugged again.
    void WaitUntilIdle(const IService* service);

private:
    bool IsPlugged(const IService* service) const;

    mutable std::mutex mMutex;
    std::condition_variable mCallEnded;
    std::map<std::string, IService*> mByName;
    std::map<const IService*, int> mRunningCalls;
};

}  // namespace Velmara::Companion

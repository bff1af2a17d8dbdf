#pragma once

#include "server/src/PendingConnection.h"
#include "server/src/ServerSettings.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmara::Companion {

// Holds the connections that wait for a request on one thread of its own, so that idle and slow
// clients hold no worker. A connection goes to the workers (dispatch) once its request line and
// headers are in, with the body when they declare its length (RequestHead); a worker hands it
// back after the response. Enforces the connection cap, the idle time-out and the request's
// deadline while the request arrives.
class ConnectionHub {
public:
    using Dispatch = std::function<void(PendingConnection)>;

    // owner marks the hub's thread as one of the server's (ServingThreadScope).
    ConnectionHub(const ServerSettings& settings, const void* owner, Dispatch dispatch);
    ~ConnectionHub();
    ConnectionHub(const ConnectionHub&) = delete;
    ConnectionHub& operator=(const ConnectionHub&) = delete;

    void Start();
    // Closes every connection the hub holds; connections handed back later are closed too.
    void Stop();

    // A connection just accepted (the listener thread).
    void Admit(int socket);
    // A worker is done with a request and the connection stays open for the next one.
    void Return(PendingConnection connection);
    // A worker is done with the connection: closes it.
    void Close(int socket);

private:
    void Wake();
    void Run();
    void TakeArrivals();
    void AdmitOne(int socket);
    void Hold(PendingConnection connection);
    bool EvictLongestWaiting();
    void ReadFrom(std::size_t index);
    void ExpireWaits();
    int PollTimeoutMs() const;
    void Drop(std::size_t index);

    const ServerSettings& mSettings;
    const void* mOwner;
    Dispatch mDispatch;
    int mWake = -1;
    std::mutex mMutex;  // guards the three fields below
    bool mStopping = true;
    std::vector<int> mArrived;
    std::vector<PendingConnection> mReturned;
    std::atomic<std::size_t> mOpen{0};        // held by the hub or busy on a worker
    std::vector<PendingConnection> mWaiting;  // the hub thread's own
    std::thread mThread;
};

}  // namespace Velmara::Companion

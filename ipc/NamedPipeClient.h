#pragma once

// The message client over local SOCK_SEQPACKET sockets (the stand-in for the named pipes of the
// original design). A worker thread does all socket I/O; callers hand it one message at a time.

#include "ipc/Frame.h"
#include "ipc/IMessageClient.h"
#include "ipc/platform/LocalSocket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <istream>
#include <mutex>
#include <thread>

namespace Velmara::IPC {

class NamedPipeClient final : public IMessageClient {
public:
    // The bound of every wait when the client is given no wait limit of its own.
    static constexpr std::chrono::milliseconds kDefaultWaitLimit{5000};

    NamedPipeClient(std::string clientName, std::string serverName, int waitLimitMs, bool connectNow,
                    NotificationHandler handler);
    ~NamedPipeClient() override;

    IPCErrorCode Send(const std::string& text, bool checkConnection) override;
    IPCErrorCode SendRequest(const std::string& text, bool checkConnection) override;
    IPCErrorCode WaitReply(std::string& reply) override;
    ConnectionCheck CheckConnection() override;
    IPCErrorCode Connect() override;

private:
    using Deadline = std::chrono::steady_clock::time_point;

    IPCErrorCode Queue(const std::string& text, bool checkConnection, bool replyWanted);
    bool QueueMessage(const std::string& text, bool replyWanted);
    IPCErrorCode CollectResult(std::string* reply);

    // Worker thread; the operations below run with mPipeLock held.
    void Run();
    void RunRequest();
    void ReadUnsolicited();
    IPCErrorCode WriteFrame(const std::string& frame, Deadline deadline);
    IPCErrorCode ReadMessage(std::string& frame, Deadline deadline);
    IPCErrorCode WriteAndReadReply(const std::string& frame, Deadline deadline);
    IPCErrorCode WaitForIo(short events, Deadline deadline);
    void DeliverMessage(std::istream& payload);
    IPCErrorCode ConnectLocked();
    void ClosePipe();

    Platform::UniqueFd mPipe;
    std::mutex mPipeLock;  // guards mPipe and mReply; held by the worker for a whole request
    std::string mReply;
    const std::chrono::milliseconds mWaitLimit;
    const NotificationHandler mHandler;

    std::string mPendingSource;
    std::string mPendingText;
    bool mPendingReply = false;
    std::atomic<bool> mSendPending{false};
    std::atomic<bool> mStopRequested{false};
    bool mInFlight = false;  // from queueing until the result is collected
    std::promise<IPCErrorCode> mResultPromise;
    std::future<IPCErrorCode> mResultFuture;
    std::condition_variable mQueueCondition;
    std::mutex mQueueLock;  // guards the pending fields, the promise, the future and mInFlight

    Platform::WakeSignal mWake;
    std::thread mWorker;
};

}  // namespace Velmara::IPC

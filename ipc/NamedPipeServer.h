#pragma once

// The message server over local SOCK_SEQPACKET sockets (the stand-in for the named pipes of the
// original design). One listener thread accepts clients, reads their frames, calls the handler and
// writes replies and notifications.

#include "ipc/Frame.h"
#include "ipc/IMessageServer.h"
#include "ipc/platform/LocalSocket.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Velmara::IPC {

class NamedPipeSession final : public IMessageServer::Session,
                               public std::enable_shared_from_this<NamedPipeSession> {
public:
    using Clock = std::chrono::steady_clock;

    // A session starts Reading; it becomes Idle after its first write, and only Idle sessions
    // receive notifications.
    enum class State { Reading, Writing, Idle, Closed };

    NamedPipeSession(std::uint64_t id, std::string serverName, Platform::UniqueFd socket,
                     std::size_t maxFrameSize = kMaxFrameSize);
    ~NamedPipeSession() override;

    // False, with nothing sent, when no reply is wanted or the frame would exceed the cap.
    bool Reply(const std::string& text) override;
    bool IsConnected() const override { return true; }
    std::string GetClientName() const override;
    std::int64_t GetId() const override { return static_cast<std::int64_t>(mId); }
    bool IsClosed() const override { return mState == State::Closed; }

    State GetState() const { return mState; }
    int Fd() const { return mSocket.Get(); }

    // Listener-thread bookkeeping of what the client sent: whether it sent any frame, and when it
    // connected or last sent one.
    bool HasSpoken() const { return mSpoken; }
    Clock::time_point LastHeard() const { return mLastHeard; }
    void Heard(Clock::time_point now)
    {
        mSpoken = true;
        mLastHeard = now;
    }

    // Listener-thread operations.
    void BeginMessage(const std::string& clientName, bool replyWanted);
    void EndMessage();
    // False while the session is not Idle; a notification over the frame cap is dropped.
    bool SendNotification(const std::string& text);
    void ContinueWrite();
    void Close();

private:
    bool FitsFrameCap(const std::string& frame, const char* what) const;

    const std::uint64_t mId;
    const std::string mServerName;
    const std::size_t mMaxFrameSize;
    mutable std::mutex mLock;  // guards the client name, replyWanted and outgoing
    std::string mClientName;
    bool mReplyWanted = false;
    std::string mOutgoing;
    std::atomic<State> mState{State::Reading};
    Platform::UniqueFd mSocket;
    bool mSpoken = false;
    Clock::time_point mLastHeard = Clock::now();
};

// Idle clients cannot keep the others out: a client that has sent nothing within the silence
// limit of connecting is closed, and when all kMaxSessions places are taken a new client gets the
// place of the oldest such silent one, or else of the session longest without a frame once that
// is past the limit too. Otherwise the new client is refused.
class NamedPipeServer final : public IMessageServer {
public:
    static constexpr std::size_t kMaxSessions = 64;
    static constexpr std::chrono::milliseconds kSilenceLimit{5000};

    explicit NamedPipeServer(std::string name, std::size_t maxFrameSize = kMaxFrameSize,
                             std::chrono::milliseconds silenceLimit = kSilenceLimit);
    ~NamedPipeServer() override;

    void SetName(const std::string& threadName) override;
    bool Start(MessageHandler handler) override;
    bool IsRunning() const override { return mRunning; }
    void Stop() override;
    void SendToSession(const std::weak_ptr<Session>& session, const std::string& text) override;
    bool HasPendingMessages() const override;
    bool IsAcceptingClients() const override;
    int GetClientCount() const override;
    void InjectMessage(const std::string& clientName, const std::string& text) override;

private:
    void Run();
    void ServeTurn();
    void AcceptClient();
    void ServeSession(NamedPipeSession& session, short events);
    void ReadFrame(NamedPipeSession& session);
    void Dispatch(NamedPipeSession& session, const std::string& frame);
    void CallHandler(const std::shared_ptr<Session>& session, const std::string& payload, bool replyWanted);
    void FlushQueuedMessages();
    bool DeliverQueuedMessage(const std::weak_ptr<Session>& session, const std::string& text);
    void DeliverInjectedMessages();
    int CountConnectedLocked() const;
    // The poll time-out (ms, -1 for none) until the first silent session passes the limit.
    int SilenceTimeout(const std::vector<std::shared_ptr<NamedPipeSession>>& sessions) const;
    void CloseSilentSessionsLocked(NamedPipeSession::Clock::time_point now);
    // Closes the session whose place a new client takes when all are taken; false when none may go.
    bool MakeRoomLocked(NamedPipeSession::Clock::time_point now);

    std::string mThreadName;
    const std::size_t mMaxFrameSize;
    const std::chrono::milliseconds mSilenceLimit;
    MessageHandler mHandler;

    std::vector<std::shared_ptr<NamedPipeSession>> mSessions;
    mutable std::mutex mSessionsLock;
    std::list<std::pair<std::weak_ptr<Session>, std::string>> mQueued;
    mutable std::mutex mQueueLock;
    std::deque<std::pair<std::string, std::string>> mInjected;
    std::mutex mInjectLock;

    std::atomic<bool> mStopRequested{false};
    std::atomic<bool> mRunning{false};
    std::thread mListener;
    std::uint64_t mNextSessionId = 0;

    Platform::WakeSignal mWake;
    Platform::UniqueFd mListenSocket;
    Platform::SocketFile mSocketFile;
};

// The server implementation behind IPCServer.
std::unique_ptr<IMessageServer> CreateNamedPipeServer(const std::string& name);

}  // namespace Velmara::IPC

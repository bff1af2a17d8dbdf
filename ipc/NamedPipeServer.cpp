/*
 * Serves local socket clients from one listener thread that works in turns: it sends queued
 * messages, hands injected ones to the handler, polls the sockets, serves ready sessions, reaps
 * closed ones and accepts at most one client. Messages from other threads go into locked queues,
 * followed by a wake. The handler runs on the listener, so a slow one holds up every client. A
 * session is idle, writing one frame or closed, and its own lock guards that state. Messages are
 * ignored before Start; Stop joins the listener, and Start may follow again.
 */
#include "ipc/NamedPipeServer.h"

#include "basictools/log/CLog.h"
#include "ipc/platform/RuntimeDirectory.h"

#include <poll.h>
#include <pthread.h>
#include <algorithm>
#include <exception>
#include <optional>
#include <sstream>

namespace Velmara::IPC {

namespace {
constexpr const char* kServerLogCategory = "internal";
}

// ---- NamedPipeSession ------------------------------------------------------------------------

NamedPipeSession::NamedPipeSession(std::uint64_t id, std::string serverName, Platform::UniqueFd socket,
                                   std::size_t maxFrameSize)
    : mId(id), mServerName(std::move(serverName)), mMaxFrameSize(maxFrameSize), mSocket(std::move(socket))
{}

NamedPipeSession::~NamedPipeSession() = default;

std::string NamedPipeSession::GetClientName() const
{
    std::lock_guard lock(mLock);
    return mClientName;
}

// Accepts one reply, between BeginMessage and EndMessage, and only if the client asked for one.
// The frame is merely stored here; Dispatch sends it after the handler returns.
bool NamedPipeSession::Reply(const std::string& text)
{
    std::lock_guard lock(mLock);
    if (!mReplyWanted || mState == State::Closed)
        return false;
    std::string frame = BuildReplyFrame(mServerName, text);
    if (!FitsFrameCap(frame, "reply"))
        return false;  // the handler may still answer with a shorter reply
    mReplyWanted = false;
    mOutgoing = std::move(frame);
    mState = State::Writing;
    return true;
}

bool NamedPipeSession::FitsFrameCap(const std::string& frame, const char* what) const
{
    if (frame.size() <= mMaxFrameSize)
        return true;
    LOG_WARNING(kServerLogCategory, "IPC server ", mServerName, " did not send a ", what, " of ",
                frame.size(), " bytes to session ", mId, ": frames are capped at ", mMaxFrameSize, " bytes");
    return false;
}

void NamedPipeSession::BeginMessage(const std::string& clientName, bool replyWanted)
{
    std::lock_guard lock(mLock);
    mClientName = clientName;
    mReplyWanted = replyWanted;
}

void NamedPipeSession::EndMessage()
{
    // A reply is given from inside the handler call; later it can no longer be given.
    std::lock_guard lock(mLock);
    mReplyWanted = false;
}

// True means that the caller is done with the text, whether it was sent, is still being written or
// was dropped for its size; false asks it to keep the text for later.
bool NamedPipeSession::SendNotification(const std::string& text)
{
    {
        std::lock_guard lock(mLock);
        if (mState != State::Idle)
            return false;
        std::string frame = BuildNotificationFrame(mServerName, text);
        if (!FitsFrameCap(frame, "notification"))
            return true;  // dropped
        mOutgoing = std::move(frame);
        mState = State::Writing;
    }
    // Outside the block above, because ContinueWrite takes mLock itself.
    ContinueWrite();
    return true;
}

// Sends the stored frame, if there is one. SOCK_SEQPACKET keeps message boundaries, so a send
// takes the whole frame or none, and no offset has to be remembered for the next try.
void NamedPipeSession::ContinueWrite()
{
    std::unique_lock lock(mLock);
    if (mState != State::Writing)
        return;
    switch (Platform::SendFrame(mSocket.Get(), mOutgoing)) {
        case Platform::SendStatus::Sent:
            mOutgoing.clear();
            mState = State::Idle;
            break;
        case Platform::SendStatus::WouldBlock:
            break;  // the listener waits until the socket can take it
        case Platform::SendStatus::TooLarge:
            // Below the cap, but more than this kernel's socket buffer takes.
            LOG_WARNING(kServerLogCategory, "IPC server ", mServerName, " could not send a frame of ",
                        mOutgoing.size(), " bytes to session ", mId,
                        ": larger than the socket buffer the system grants");
            mOutgoing.clear();
            mState = State::Idle;
            break;
        case Platform::SendStatus::Failed:
            lock.unlock();
            Close();
            break;
    }
}

void NamedPipeSession::Close()
{
    std::lock_guard lock(mLock);
    mState = State::Closed;
    mSocket.Reset();
    mOutgoing.clear();
    mReplyWanted = false;
}

// ---- NamedPipeServer -------------------------------------------------------------------------

NamedPipeServer::NamedPipeServer(std::string name, std::size_t maxFrameSize,
                                 std::chrono::milliseconds silenceLimit)
    : IMessageServer(std::move(name)), mMaxFrameSize(maxFrameSize), mSilenceLimit(silenceLimit)
{
    mSessions.reserve(kMaxSessions);
}

NamedPipeServer::~NamedPipeServer()
{
    Stop();
}

// Takes effect at the next Start and is ignored while the server runs.
void NamedPipeServer::SetName(const std::string& threadName)
{
    if (!mRunning)
        mThreadName = threadName;
}

bool NamedPipeServer::Start(MessageHandler handler)
{
    // A second Start succeeds but keeps the first handler.
    if (mRunning)
        return true;

    std::string error;
    const auto path = Platform::EndpointPath(name, &error);
    if (!path) {
        LOG_ERROR(kServerLogCategory, "IPC server ", name, " cannot start: ", error);
        return false;
    }
    if (Platform::ListenOn(*path, mMaxFrameSize, mListenSocket, mSocketFile, error) !=
        Platform::ListenStatus::Listening) {
        LOG_ERROR(kServerLogCategory, "IPC server ", name, " cannot start: ", error);
        return false;
    }

    {
        std::lock_guard lock(mSessionsLock);
        mSessions.clear();
        mNextSessionId = 0;
    }
    {
        std::lock_guard lock(mInjectLock);
        mInjected.clear();
    }
    mHandler = std::move(handler);
    // The flag and the wake left by an earlier Stop are cleared before the thread starts; with the
    // flag still set, Run would end at once.
    mStopRequested = false;
    mWake.Drain();
    mRunning = true;
    mListener = std::thread(&NamedPipeServer::Run, this);
    // Linux allows 15 characters plus the terminator and rejects longer names, so
    // notification-listener becomes notification-li.
    if (!mThreadName.empty())
        pthread_setname_np(mListener.native_handle(), mThreadName.substr(0, 15).c_str());
    return true;
}

// Can be called repeatedly and before Start. It must not run inside the handler: that is the
// listener thread, which cannot join itself.
void NamedPipeServer::Stop()
{
    mStopRequested = true;
    mWake.Notify();
    if (mListener.joinable())
        mListener.join();
    if (mListenSocket) {
        mListenSocket.Reset();
        Platform::RemoveSocketFile(mSocketFile);
        mSocketFile = {};
    }
    mRunning = false;
}

void NamedPipeServer::SendToSession(const std::weak_ptr<Session>& session, const std::string& text)
{
    if (!mRunning || session.expired())
        return;
    {
        std::lock_guard lock(mQueueLock);
        mQueued.emplace_back(session, text);
    }
    mWake.Notify();
}

bool NamedPipeServer::HasPendingMessages() const
{
    std::lock_guard lock(mQueueLock);
    return !mQueued.empty();
}

// Looks for a free place only: when all are taken, AcceptClient may still admit a client by
// closing an idle session.
bool NamedPipeServer::IsAcceptingClients() const
{
    std::lock_guard lock(mSessionsLock);
    return mRunning && CountConnectedLocked() < static_cast<int>(kMaxSessions);
}

int NamedPipeServer::GetClientCount() const
{
    std::lock_guard lock(mSessionsLock);
    return CountConnectedLocked();
}

int NamedPipeServer::CountConnectedLocked() const
{
    int count = 0;
    // A closed session stays in the list until a turn erases it, so the size alone could count too
    // many.
    for (const auto& session : mSessions)
        count += session->IsClosed() ? 0 : 1;
    return count;
}

void NamedPipeServer::InjectMessage(const std::string& clientName, const std::string& text)
{
    if (!mRunning)
        return;
    {
        std::lock_guard lock(mInjectLock);
        mInjected.emplace_back(clientName, text);
    }
    mWake.Notify();
}

void NamedPipeServer::Run()
{
    while (!mStopRequested)
        ServeTurn();
    // Queued messages get one last try; what a socket cannot take now is lost when its session
    // closes.
    FlushQueuedMessages();
    std::lock_guard lock(mSessionsLock);
    // A handler may still hold a session: close each one rather than rely on its destruction.
    for (const auto& session : mSessions)
        session->Close();
    mSessions.clear();
}

void NamedPipeServer::ServeTurn()
{
    FlushQueuedMessages();
    DeliverInjectedMessages();

    // Index 0 is the wake signal, 1 the listening socket, and polled[i] belongs to entries[i + 2]:
    // the third polled session is entries[4]. Closed sessions are skipped, so positions in
    // mSessions need not match.
    std::vector<pollfd> entries{{mWake.Fd(), POLLIN, 0}, {mListenSocket.Get(), POLLIN, 0}};
    std::vector<std::shared_ptr<NamedPipeSession>> polled;
    {
        std::lock_guard lock(mSessionsLock);
        for (const auto& session : mSessions) {
            const auto state = session->GetState();
            if (state == NamedPipeSession::State::Closed)
                continue;
            // A session that is writing is not read, so its client's next frame waits in the
            // socket until the present one is out.
            const short events = state == NamedPipeSession::State::Writing ? POLLOUT : POLLIN;
            entries.push_back({session->Fd(), events, 0});
            polled.push_back(session);
        }
    }

    // mSessionsLock is free during the wait, so other threads can count clients; polled keeps the
    // sessions alive meanwhile.
    const int ready = ::poll(entries.data(), entries.size(), SilenceTimeout(polled));
    if (ready < 0 || mStopRequested)
        return;
    if (entries[0].revents != 0)
        mWake.Drain();
    {
        // Sessions first: a client that left frees its place before new clients are counted.
        std::lock_guard lock(mSessionsLock);
        for (std::size_t i = 0; ready > 0 && i < polled.size(); ++i) {
            if (entries[i + 2].revents != 0)
                ServeSession(*polled[i], entries[i + 2].revents);
        }
        CloseSilentSessionsLocked(NamedPipeSession::Clock::now());
        std::erase_if(mSessions, [](const auto& session) { return session->IsClosed(); });
    }
    if (entries[1].revents != 0)
        AcceptClient();
}

// Gives poll the time until the earliest unspoken session reaches its limit, or -1, which waits
// without end, if all have spoken. Rounding up matters: with 599.7 ms left, 599 would wake the
// listener too early to close the session, while 600 is enough.
int NamedPipeServer::SilenceTimeout(const std::vector<std::shared_ptr<NamedPipeSession>>& sessions) const
{
    std::optional<NamedPipeSession::Clock::time_point> first;
    for (const auto& session : sessions)
        if (!session->HasSpoken())
            first = std::min(first.value_or(session->LastHeard()), session->LastHeard());
    if (!first)
        return -1;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*first + mSilenceLimit - NamedPipeSession::Clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

// Only sessions that never sent a frame with a valid header are closed here; once one has spoken,
// it may stay quiet until MakeRoomLocked needs its place.
void NamedPipeServer::CloseSilentSessionsLocked(NamedPipeSession::Clock::time_point now)
{
    for (const auto& session : mSessions) {
        if (session->IsClosed() || session->HasSpoken() || now - session->LastHeard() < mSilenceLimit)
            continue;
        LOG_INFO(kServerLogCategory, "IPC server ", name, " closed session ", session->GetId(),
                 ": nothing received within ", mSilenceLimit.count(), " ms of connecting");
        session->Close();
    }
}

// An unspoken session can go at once, a spoken one only after mSilenceLimit without a frame, and
// one that is writing is spared. With a limit of 1000 ms, a session that connected 50 ms ago and
// never spoke is chosen before one quiet for 9000 ms. If all have spoken and the longest silence
// is 800 ms, the result is false and the new client is refused.
bool NamedPipeServer::MakeRoomLocked(NamedPipeSession::Clock::time_point now)
{
    // The oldest session that never spoke; else the one longest without a frame, past the limit.
    NamedPipeSession* chosen = nullptr;
    const auto better = [](const NamedPipeSession& a, const NamedPipeSession* b) {
        if (b == nullptr)
            return true;
        if (a.HasSpoken() != b->HasSpoken())
            return !a.HasSpoken();
        return a.LastHeard() < b->LastHeard();
    };
    for (const auto& session : mSessions)
        if (!session->IsClosed() && session->GetState() != NamedPipeSession::State::Writing &&
            better(*session, chosen))
            chosen = session.get();
    if (chosen == nullptr || (chosen->HasSpoken() && now - chosen->LastHeard() < mSilenceLimit))
        return false;
    LOG_WARNING(kServerLogCategory, "IPC server ", name, " closed idle session ", chosen->GetId(),
                " to take a new client: ", kMaxSessions, " sessions were connected");
    chosen->Close();
    std::erase_if(mSessions, [](const auto& session) { return session->IsClosed(); });
    return true;
}

void NamedPipeServer::AcceptClient()
{
    // One client per turn: a session that ended before this client came is reaped first.
    auto socket = Platform::AcceptConnection(mListenSocket.Get(), mMaxFrameSize);
    if (!socket)
        return;
    uid_t peer = 0;
    // Checked before the count, so that a refused user never costs a connected session its place.
    if (!Platform::PeerIsSameUser(socket.Get(), &peer)) {
        LOG_WARNING(kServerLogCategory, "IPC server ", name, " refused a client of user ", peer);
        return;
    }
    std::lock_guard lock(mSessionsLock);
    if (CountConnectedLocked() >= static_cast<int>(kMaxSessions) &&
        !MakeRoomLocked(NamedPipeSession::Clock::now())) {
        LOG_WARNING(kServerLogCategory, "IPC server ", name, " refused a client: ", kMaxSessions,
                    " sessions are connected");
        return;
    }
    mSessions.push_back(
        std::make_shared<NamedPipeSession>(++mNextSessionId, name, std::move(socket), mMaxFrameSize));
}

void NamedPipeServer::ServeSession(NamedPipeSession& session, short events)
{
    if (session.GetState() == NamedPipeSession::State::Writing) {
        if (events & (POLLERR | POLLHUP | POLLNVAL))
            session.Close();
        else
            session.ContinueWrite();
        return;
    }
    // Frames still queued before a hang-up are read first; the read then reports the end.
    ReadFrame(session);
}

void NamedPipeServer::ReadFrame(NamedPipeSession& session)
{
    // One frame per session and turn: every turn first sends what is queued, and no client
    // keeps the others waiting.
    std::string frame;
    switch (Platform::ReceiveFrame(session.Fd(), frame, mMaxFrameSize)) {
        case Platform::ReceiveStatus::Frame:
            Dispatch(session, frame);
            break;
        case Platform::ReceiveStatus::Nothing:
            break;
        case Platform::ReceiveStatus::TooLarge:
            LOG_WARNING(kServerLogCategory, "IPC server ", name, " closed session ", session.GetId(),
                        ": frame larger than ", mMaxFrameSize, " bytes");
            session.Close();
            break;
        case Platform::ReceiveStatus::Closed:
        case Platform::ReceiveStatus::Failed:
            session.Close();
            break;
    }
}

void NamedPipeServer::Dispatch(NamedPipeSession& session, const std::string& frame)
{
    std::istringstream stream(frame);
    FrameHeader header;
    if (!ParseFrameHeader(stream, header)) {
        LOG_WARNING(kServerLogCategory, "IPC server ", name, " closed session ", session.GetId(),
                    ": bad frame header");
        session.Close();
        return;
    }
    session.Heard(NamedPipeSession::Clock::now());
    // The order matters: BeginMessage opens the time for a reply, EndMessage ends it, and only
    // then ContinueWrite sends what the handler stored; without a reply it does nothing.
    session.BeginMessage(header.sender, header.replyWanted);
    if (mHandler)
        CallHandler(session.shared_from_this(), ReadPayload(stream), header.replyWanted);
    session.EndMessage();
    session.ContinueWrite();
}

// If the handler throws after replying, Dispatch still sends the reply. For a client's frame the
// handler runs with mSessionsLock held, which GetClientCount and IsAcceptingClients take as well;
// SendToSession takes mQueueLock instead.
void NamedPipeServer::CallHandler(const std::shared_ptr<Session>& session, const std::string& payload,
                                  bool replyWanted)
{
    // An exception must not end the listener: it would leave every client unserved.
    try {
        mHandler(session, payload, replyWanted);
    } catch (const std::exception& e) {
        LOG_ERROR(kServerLogCategory, "IPC server ", name, " handler failed: ", e.what());
    } catch (...) {
        LOG_ERROR(kServerLogCategory, "IPC server ", name, " handler failed");
    }
}

// Tries the entries in order and keeps those for which delivery returns false. Suppose A1, A2 and
// B1 are queued and the socket of session A cannot take A1 at once: A1 leaves the queue as a
// started write, A2 stays until session A is idle again, and B1 is still tried now. Messages to
// one session thus keep their order.
void NamedPipeServer::FlushQueuedMessages()
{
    std::lock_guard lock(mQueueLock);
    std::erase_if(mQueued,
                  [this](const auto& entry) { return DeliverQueuedMessage(entry.first, entry.second); });
}

bool NamedPipeServer::DeliverQueuedMessage(const std::weak_ptr<Session>& target, const std::string& text)
{
    std::lock_guard lock(mSessionsLock);
    const auto session = std::dynamic_pointer_cast<NamedPipeSession>(target.lock());
    // The search also drops messages left over from an earlier run, whose sessions are no longer
    // listed even if a handler still holds one.
    if (!session || session->IsClosed() ||
        std::find(mSessions.begin(), mSessions.end(), session) == mSessions.end())
        return true;  // dropped
    if (session->GetState() != NamedPipeSession::State::Idle)
        return false;  // kept for a later turn
    return session->SendNotification(text);
}

void NamedPipeServer::DeliverInjectedMessages()
{
    std::deque<std::pair<std::string, std::string>> injected;
    {
        std::lock_guard lock(mInjectLock);
        // The swap frees mInjectLock before the handler runs, so the handler may itself inject
        // messages; they are served in a later turn.
        injected.swap(mInjected);
    }
    if (!mHandler)
        return;
    for (const auto& [clientName, text] : injected)
        CallHandler(std::make_shared<DummySession>(clientName), text, false);
}

std::unique_ptr<IMessageServer> CreateNamedPipeServer(const std::string& name)
{
    return std::make_unique<NamedPipeServer>(name);
}

}  // namespace Velmara::IPC

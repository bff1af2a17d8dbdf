/*
 * Serves the simulated bus to several clients from one loop in Run, which polls the listener, a
 * wake descriptor and the connected sessions. A session must first send a hello; after that a call
 * session's frames are decoded, run against the shared driver API and answered, while an event
 * session just receives. Publish and Stop hand their work to the loop through the wake descriptor,
 * and the mutex guards the pending events and the welcome. The server notes which handles and DFU
 * procedure a session holds, so that Close can release them when the client goes away.
 */
#include "simulator/bus/SimBusServer.h"

#include <poll.h>
#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace Velmara::Simulator::Bus {

namespace Platform = IPC::Platform;

namespace {

// How long a client may take to make room for a reply or an event before it is dropped.
constexpr std::chrono::seconds kSendLimit{2};

// Decodes the arguments into a tuple of plain values and calls with them as lvalues, so reference
// parameters write into the tuple. The comma folds run left to right, which keeps arguments and
// outputs in parameter order on the wire.
template <typename Parameters, typename F, std::size_t... J>
bool ServeWith(USB::IDriverApi& api, F call, Reader& in, Writer& out, std::index_sequence<J...>)
{
    std::tuple<std::decay_t<std::tuple_element_t<J, Parameters>>...> arguments;
    (Get(in, std::get<J>(arguments)), ...);
    // Checked before the call: a request that is too short or too long never reaches the driver.
    if (!in.Done())
        return false;
    // The result goes first, so a status sits at offset 0 of the reply, where Answer looks for it.
    Put(out, std::invoke(call, api, std::get<J>(arguments)...));
    [[maybe_unused]] auto putOutput = [&]<std::size_t K>(const auto& argument) {
        if constexpr (kIsOutput<std::tuple_element_t<K, Parameters>>)
            Put(out, argument);
    };
    (putOutput.template operator()<J>(std::get<J>(arguments)), ...);
    return true;
}

template <std::size_t I>
bool ServeOne(USB::IDriverApi& api, Reader& in, Writer& out)
{
    constexpr auto call = std::get<I>(kCalls);
    using Parameters = typename CallTraits<std::remove_const_t<decltype(call)>>::Parameters;
    return ServeWith<Parameters>(api, call, in, out,
                                 std::make_index_sequence<std::tuple_size_v<Parameters>>{});
}

template <std::size_t... I>
bool ServeCall(USB::IDriverApi& api, std::uint8_t number, Reader& in, Writer& out, std::index_sequence<I...>)
{
    bool served = false;
    // The trailing true ends the fold at the matching call, even when that call's arguments were
    // bad and served is false.
    static_cast<void>(((number == I && (served = ServeOne<I>(api, in, out), true)) || ...));
    return served;
}

// The number at an offset of a frame (0 past its end).
template <typename T>
T NumberAt(std::string_view bytes, std::size_t at)
{
    // substr throws for a start past the end, so the offset is held to the frame's size.
    Reader in(bytes.substr(std::min(at, bytes.size())));
    T value{};
    Get(in, value);
    return in.Ok() ? value : T{};
}

}  // namespace

// One connection. An empty fd marks it as closed until Run erases it.
struct SimBusServer::Session {
    Platform::UniqueFd fd;
    // Counts only until greeted is set; afterwards a client may stay silent.
    std::chrono::steady_clock::time_point helloDeadline;
    bool greeted = false;
    Role role = Role::Calls;
    // Handles opened through this connection and not yet closed; Close gives them back.
    std::set<USB::DriverHandle> handles;
    bool inDfu = false;  // a DFU procedure it started has not ended
};

SimBusServer::SimBusServer(std::shared_ptr<USB::IDriverApi> api, SimBusLimits limits)
    : mApi(std::move(api)), mLimits(limits)
{}

// Run removes the file itself and clears mFile; this covers a server that listened without running
// to its end.
SimBusServer::~SimBusServer()
{
    Platform::RemoveSocketFile(mFile);
}

Platform::ListenStatus SimBusServer::Listen(const std::filesystem::path& path, std::string& error)
{
    return Platform::ListenOn(path, kMaxFrameSize, mListener, mFile, error);
}

// Greet copies the welcome under the same lock, so it can be replaced while Run works. Clients
// already greeted keep the one they got.
void SimBusServer::SetWelcome(const Welcome& welcome)
{
    std::lock_guard lock(mMutex);
    mWelcome = welcome;
}

void SimBusServer::Stop()
{
    // The flag is set before the wake, so the loop finds it when poll returns.
    mStopped = true;
    mWake.Notify();
}

void SimBusServer::Publish(const USB::UniqueDeviceIdentifier& identifier, bool arrived)
{
    Writer out;
    Put(out, identifier);
    Put(out, arrived);
    {
        std::lock_guard lock(mMutex);
        // Queued before the wake is signalled; the other way round, the loop could drain the
        // signal, find no event and go back to sleep.
        mPendingEvents.push_back(out.Bytes());
    }
    mWake.Notify();
}

void SimBusServer::SetPanelHook(PanelHook hook)
{
    // Stored without the mutex, so set it before Run starts.
    mPanelHook = std::move(hook);
}

// Returns after Stop, when the last client has left, when none connected within firstClient, or
// when poll fails. A connection counts as a client even before its hello.
void SimBusServer::Run(std::chrono::milliseconds firstClient)
{
    const auto firstClientDeadline = std::chrono::steady_clock::now() + firstClient;
    std::vector<Session> sessions;
    bool anyClient = false;
    std::vector<pollfd> entries;
    while (mListener && !mStopped) {
        // Rounded up: 0.4 ms left becomes 1, where rounding down would give 0 and make poll spin
        // until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(firstClientDeadline -
                                                                       std::chrono::steady_clock::now());
        // Once a client has come, -1 lets poll wait without limit unless a hello is still due.
        const int timeout = CloseSilentSessions(sessions, anyClient ? -1 : std::max<int>(0, left.count()));
        // Closed sessions must be gone before entries is built, since entry i + 2 stands for
        // session i.
        std::erase_if(sessions, [](const Session& session) { return !session.fd; });
        if (anyClient && sessions.empty())
            break;
        entries.assign({{mListener.Get(), POLLIN, 0}, {mWake.Fd(), POLLIN, 0}});
        for (const Session& session : sessions)
            entries.push_back({session.fd.Get(), POLLIN, 0});
        // An interrupted poll leaves the revents at zero, so the pass does nothing and the loop
        // polls again.
        if (::poll(entries.data(), entries.size(), timeout) < 0 && errno != EINTR)
            break;
        if (entries[1].revents != 0) {
            // Drained before the queue is taken: an event published in between signals again and
            // is not left behind.
            mWake.Drain();
            SendEvents(sessions);
        }
        // Tests for any event, so a hang-up or error also reaches Serve. Sessions are closed in
        // place and erased after the loop, which keeps the indexes matched.
        for (std::size_t i = 0; i < sessions.size(); ++i)
            if (entries[i + 2].revents != 0 && !Serve(sessions[i]))
                Close(sessions[i]);
        std::erase_if(sessions, [](const Session& session) { return !session.fd; });
        // Accepting comes last, as new sessions have no entry in this pass and places freed above
        // count towards the cap.
        if (entries[0].revents != 0)
            Accept(sessions);
        anyClient = anyClient || !sessions.empty();
        if (anyClient ? sessions.empty() : std::chrono::steady_clock::now() >= firstClientDeadline)
            break;
    }
    // Connections still waiting to be accepted are refused with the socket.
    mListener.Reset();
    Platform::RemoveSocketFile(mFile);
    mFile = {};
    // Closing the remaining sessions returns their handles to the driver.
    for (Session& session : sessions)
        Close(session);
}

void SimBusServer::Accept(std::vector<Session>& sessions)
{
    // Takes all waiting connections, since one readiness of the listener may stand for several.
    for (;;) {
        Platform::UniqueFd fd = Platform::AcceptConnection(mListener.Get(), kMaxFrameSize);
        if (!fd)
            return;
        if (!Platform::PeerIsSameUser(fd.Get()))
            continue;  // closed unanswered
        // Connections that have not said hello count too.
        if (sessions.size() >= mLimits.connections) {
            // A new connection has room for so short a frame: the send never waits.
            SendWithin(fd.Get(), EncodeBusFull(static_cast<std::uint32_t>(mLimits.connections)),
                       std::chrono::steady_clock::now());
            continue;
        }
        Session& session = sessions.emplace_back();
        session.fd = std::move(fd);
        session.helloDeadline = std::chrono::steady_clock::now() + mLimits.hello;
    }
}

// Closes sessions whose hello is overdue and returns the poll timeout in milliseconds, where
// negative means no limit. With untilLimit 5000 and a hello due in 1200 the result is 1200; with
// -1 it is also 1200; with no hello due, untilLimit comes back unchanged.
int SimBusServer::CloseSilentSessions(std::vector<Session>& sessions, int untilLimit)
{
    const auto now = std::chrono::steady_clock::now();
    int timeout = untilLimit;
    for (Session& session : sessions) {
        if (!session.fd || session.greeted)
            continue;
        if (session.helloDeadline <= now) {
            Close(session);
            continue;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(session.helloDeadline - now).count();
        timeout = timeout < 0 ? static_cast<int>(left) : std::min(timeout, static_cast<int>(left));
    }
    return timeout;
}

// False tells Run to close the session. That includes an event client that sends anything after
// its hello.
bool SimBusServer::Serve(Session& session)
{
    // One frame per readiness: a client sends its next call only after this one's reply, and the
    // poll reports a frame still waiting.
    std::string frame;
    switch (Platform::ReceiveFrame(session.fd.Get(), frame, kMaxFrameSize)) {
        case Platform::ReceiveStatus::Nothing:
            return true;
        case Platform::ReceiveStatus::Frame:
            return session.greeted ? session.role == Role::Calls && Answer(session, frame)
                                   : Greet(session, frame);
        default:
            return false;  // closed, failed or over the cap
    }
}

bool SimBusServer::Greet(Session& session, const std::string& frame)
{
    Hello hello;
    if (!DecodeHello(frame, hello))
        return false;
    Welcome welcome;
    {
        std::lock_guard lock(mMutex);
        // Copied so that the lock is not held during the send, which may wait.
        welcome = mWelcome;
    }
    // Decided per client, whatever SetWelcome stored. A client of another version still gets the
    // welcome with the reason, and then false closes the connection.
    welcome.accepted = hello.version == kProtocolVersion;
    if (!welcome.accepted)
        welcome.error = "the simulated units' bus speaks version " + std::to_string(kProtocolVersion) +
                        ", the program version " + std::to_string(hello.version);
    session.greeted = true;
    session.role = hello.role;
    const auto deadline = std::chrono::steady_clock::now() + kSendLimit;
    return SendWithin(session.fd.Get(), EncodeWelcome(welcome), deadline) && welcome.accepted;
}

bool SimBusServer::AnswerPanel(Session& session, const std::string& frame)
{
    PanelChange change;
    if (!DecodePanelChange(frame, change))
        return false;
    Writer out;
    // Without a hook the answer is a plain 0 byte and the connection stays open.
    Put(out, mPanelHook ? mPanelHook(change) : false);
    return SendWithin(session.fd.Get(), out.Bytes(), std::chrono::steady_clock::now() + kSendLimit);
}

bool SimBusServer::Answer(Session& session, const std::string& frame)
{
    // The panel code shares the first byte with the call numbers, so the call table must stay
    // shorter than 0xF1 entries.
    if (!frame.empty() && static_cast<std::uint8_t>(frame[0]) == kPanel)
        return AnswerPanel(session, frame);
    Reader in(frame);
    // An empty frame leaves 0xFF, which matches no call, and the session is closed.
    std::uint8_t number = 0xFF;
    Get(in, number);
    Writer out;
    if (!ServeCall(*mApi, number, in, out, std::make_index_sequence<kCallCount>{}))
        return false;
    const std::string& reply = out.Bytes();
    // An opening's reply: the status, then the handle; a closing's request: the number, then the handle.
    static const std::uint8_t kOpen = NumberOf<&Api::OpenDeviceByIndex>();
    static const std::uint8_t kClose = NumberOf<&Api::CloseDevice>();
    // Relies on the handle being the first output of the opening call, directly after the status.
    if (number == kOpen && NumberAt<USB::DriverStatus>(reply, 0) == USB::DriverCode::Success)
        session.handles.insert(NumberAt<USB::DriverHandle>(reply, sizeof(USB::DriverStatus)));
    // Forgotten whatever the status of the close, so Close will not try the handle again.
    if (number == kClose)
        session.handles.erase(NumberAt<USB::DriverHandle>(frame, 1));
    static const std::uint8_t kStartDownload = NumberOf<&Api::StartDfuDownload>();
    static const std::uint8_t kStartUpload = NumberOf<&Api::StartDfuUpload>();
    static const std::uint8_t kEndDfu = NumberOf<&Api::EndDfuProc>();
    if ((number == kStartDownload || number == kStartUpload) &&
        NumberAt<USB::DriverStatus>(reply, 0) == USB::DriverCode::Success)
        session.inDfu = true;
    if (number == kEndDfu)
        session.inDfu = false;
    // The notes above are made before the send: if the reply is too large or cannot be sent, the
    // session is closed and a handle just opened is still released.
    return reply.size() <= kMaxFrameSize &&
           SendWithin(session.fd.Get(), reply, std::chrono::steady_clock::now() + kSendLimit);
}

void SimBusServer::SendEvents(std::vector<Session>& sessions)
{
    std::vector<std::string> events;
    {
        std::lock_guard lock(mMutex);
        // The swap empties the queue, so an event reaches the event clients greeted by now and is
        // not kept for later ones.
        events.swap(mPendingEvents);
    }
    for (Session& session : sessions) {
        if (!session.fd || !session.greeted || session.role != Role::Events)
            continue;
        // The limit starts anew for each event, and the loop serves nobody else while it waits. A
        // client that fails once gets none of the remaining events.
        for (const std::string& event : events)
            if (!SendWithin(session.fd.Get(), event, std::chrono::steady_clock::now() + kSendLimit)) {
                Close(session);
                break;
            }
    }
}

void SimBusServer::Close(Session& session)
{
    // As the driver does for a program that ends (killed in the middle of a transfer too): the
    // unit is not left in the procedure, which would refuse the next program's transfer.
    if (session.inDfu)
        mApi->EndDfuProc();
    session.inDfu = false;
    for (const USB::DriverHandle handle : session.handles)
        mApi->CloseDevice(handle);
    // With the handles and inDfu cleared, a second Close makes no driver calls.
    session.handles.clear();
    session.fd.Reset();
}

}  // namespace Velmara::Simulator::Bus

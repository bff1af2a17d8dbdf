/*
 * Sends text messages to a named server over a local socket and collects replies, one request at a
 * time. The calling thread fills the pending fields and wakes the worker thread, which alone sends
 * and receives frames and hands the outcome back through a promise. mPipeLock covers the
 * connection, mQueueLock the single request slot. The slot stays taken until the result is
 * collected, so a successful SendRequest needs a WaitReply before the next message; Send does both
 * steps itself.
 */
#include "ipc/NamedPipeClient.h"

#include "basictools/log/CLog.h"
#include "ipc/platform/RuntimeDirectory.h"

#include <poll.h>
#include <exception>
#include <sstream>

namespace Velmara::IPC {

namespace {

constexpr const char* kClientLogCategory = "internal";

// Zero and negative limits select the default: 1500 gives 1500 ms, while 0 or -1 gives 5000 ms.
std::chrono::milliseconds WaitLimitOf(int waitLimitMs)
{
    return waitLimitMs > 0 ? std::chrono::milliseconds(waitLimitMs) : NamedPipeClient::kDefaultWaitLimit;
}

}  // namespace

NamedPipeClient::NamedPipeClient(std::string clientName, std::string serverName, int waitLimitMs,
                                 bool connectNow, NotificationHandler handler)
    : IMessageClient(std::move(clientName), std::move(serverName)),
      mWaitLimit(WaitLimitOf(waitLimitMs)),
      mHandler(std::move(handler))
{
    mWorker = std::thread(&NamedPipeClient::Run, this);
    if (connectNow)
        CheckConnection();
}

NamedPipeClient::~NamedPipeClient()
{
    // The flag goes up before the wake, so the woken worker sees it. A request waiting for the
    // socket then ends with kIpcBusy in WaitForIo, one not yet begun at the end of Run.
    mStopRequested = true;
    mWake.Notify();
    mWorker.join();
    mQueueCondition.notify_all();
}

IPCErrorCode NamedPipeClient::Send(const std::string& text, bool checkConnection)
{
    const IPCErrorCode queued = Queue(text, checkConnection, false);
    return queued.IsSuccess() ? CollectResult(nullptr) : queued;
}

IPCErrorCode NamedPipeClient::SendRequest(const std::string& text, bool checkConnection)
{
    return Queue(text, checkConnection, true);
}

IPCErrorCode NamedPipeClient::WaitReply(std::string& reply)
{
    return CollectResult(&reply);
}

// Waits for mPipeLock, hence for a request the worker is running. The second member of the result
// tells that a connect was attempted, and is true even when that attempt failed.
ConnectionCheck NamedPipeClient::CheckConnection()
{
    std::lock_guard lock(mPipeLock);
    if (mPipe && !Platform::IsBroken(mPipe.Get()))
        return {IPCErrorCode::Success(), false};
    return {ConnectLocked(), true};
}

IPCErrorCode NamedPipeClient::Connect()
{
    std::lock_guard lock(mPipeLock);
    return ConnectLocked();
}

IPCErrorCode NamedPipeClient::ConnectLocked()
{
    ClosePipe();
    std::string error;
    const auto path = Platform::EndpointPath(serverName, &error);
    if (path)
        mPipe = Platform::ConnectTo(*path, kMaxFrameSize, error);
    mWake.Notify();  // the worker now waits on the new socket
    if (!mPipe) {
        LOG_DEBUG(kClientLogCategory, "IPC client ", clientName, " cannot connect: ", error);
        return IPCErrorCode(kIpcConnectionFailed);
    }
    return IPCErrorCode::Success();
}

void NamedPipeClient::ClosePipe()
{
    mPipe.Reset();
}

IPCErrorCode NamedPipeClient::Queue(const std::string& text, bool checkConnection, bool replyWanted)
{
    // The header counts towards the cap. For the client TsccClient it takes 34 bytes (18 for the
    // source line, 8 for the reply line, 8 for the message key), so a text of 7 bytes makes a
    // frame of 41.
    if (BuildClientFrame(clientName, replyWanted, {}).size() + text.size() > kMaxFrameSize) {
        LOG_WARNING(kClientLogCategory, "IPC client ", clientName, " did not send a message of ", text.size(),
                    " bytes: frames are capped at ", kMaxFrameSize, " bytes");
        return IPCErrorCode(kIpcConnectionFailed);
    }
    {
        std::lock_guard lock(mQueueLock);
        // Refusing here keeps a second caller from blocking in CheckConnection on mPipeLock, which
        // the worker holds until the request ends.
        if (mInFlight)
            return IPCErrorCode(kIpcBusy);
    }
    if (checkConnection) {
        ConnectionCheck check = CheckConnection();
        if (!check.result.IsSuccess())
            return check.result;
    }
    return QueueMessage(text, replyWanted) ? IPCErrorCode::Success() : IPCErrorCode(kIpcBusy);
}

bool NamedPipeClient::QueueMessage(const std::string& text, bool replyWanted)
{
    {
        std::unique_lock lock(mQueueLock);
        // Another thread may have taken the slot since Queue looked, so this waits up to
        // mWaitLimit for that result to be collected.
        if (!mQueueCondition.wait_for(lock, mWaitLimit, [this] { return !mInFlight; }))
            return false;
        mResultPromise = std::promise<IPCErrorCode>();
        mResultFuture = mResultPromise.get_future();
        mPendingSource = clientName;
        mPendingText = text;
        mPendingReply = replyWanted;
        mInFlight = true;
        mSendPending = true;
    }
    mWake.Notify();
    return true;
}

// Blocks until the worker has set the result, then frees the slot. Moving the future out under the
// lock lets one thread collect, and the wait itself runs unlocked. After a timeout the caller's
// string becomes empty, because RunRequest cleared mReply; with no request in flight it is left
// untouched.
IPCErrorCode NamedPipeClient::CollectResult(std::string* reply)
{
    std::future<IPCErrorCode> result;
    {
        std::lock_guard lock(mQueueLock);
        if (!mInFlight)
            return IPCErrorCode(kIpcNothingToWaitFor);
        if (!mResultFuture.valid())
            return IPCErrorCode(kIpcBusy);  // another thread collects it
        result = std::move(mResultFuture);
    }
    // The worker bounds every wait of the request, so the result always comes.
    IPCErrorCode outcome = result.get();
    {
        std::lock_guard lock(mQueueLock);
        if (reply)
            *reply = mReply;  // written by the worker before it set the result
        mInFlight = false;
    }
    mQueueCondition.notify_all();
    return outcome;
}

void NamedPipeClient::Run()
{
    while (!mStopRequested) {
        int fd;
        {
            std::lock_guard lock(mPipeLock);
            if (mSendPending.exchange(false)) {
                RunRequest();
                continue;
            }
            if (mPipe)
                ReadUnsolicited();
            // The descriptor is copied so that poll can sleep without mPipeLock; otherwise
            // CheckConnection and Connect would block while the client is idle. ConnectLocked
            // wakes the poll, and the next round picks up the new descriptor.
            fd = mPipe.Get();
        }
        pollfd entries[2] = {{mWake.Fd(), POLLIN, 0}, {fd, POLLIN, 0}};
        // Without a connection only the wake signal is polled. Draining comes before the next look
        // at the flags, so a wake sent in between is not lost.
        if (::poll(entries, fd >= 0 ? 2 : 1, -1) > 0 && entries[0].revents != 0)
            mWake.Drain();
    }
    // A message queued too late to be started still needs a result for the thread that collects
    // it.
    if (mSendPending.exchange(false))
        mResultPromise.set_value(IPCErrorCode(kIpcBusy));
}

void NamedPipeClient::RunRequest()
{
    IPCErrorCode result(kIpcConnectionFailed);  // a request without a connection fails at once
    mReply.clear();
    if (mPipe) {
        // One deadline spans the write, the wait for the reply and the notifications in between:
        // with a limit of 100 ms, a write that takes 40 ms leaves 60 ms for the reply.
        const Deadline deadline = std::chrono::steady_clock::now() + mWaitLimit;
        const std::string frame = BuildClientFrame(mPendingSource, mPendingReply, mPendingText);
        result = mPendingReply ? WriteAndReadReply(frame, deadline) : WriteFrame(frame, deadline);
    }
    mResultPromise.set_value(result);
}

// Reads until the socket is empty. isNotification is not consulted, so outside a request a frame
// with a valid header goes to the handler whatever its kind.
void NamedPipeClient::ReadUnsolicited()
{
    std::string frame;
    for (;;) {
        switch (Platform::ReceiveFrame(mPipe.Get(), frame, kMaxFrameSize)) {
            case Platform::ReceiveStatus::Frame: {
                std::istringstream stream(frame);
                FrameHeader header;
                if (ParseFrameHeader(stream, header))
                    DeliverMessage(stream);
                break;  // a bad frame is dropped
            }
            case Platform::ReceiveStatus::Nothing:
                return;
            case Platform::ReceiveStatus::Closed:
            case Platform::ReceiveStatus::TooLarge:
            case Platform::ReceiveStatus::Failed:
                ClosePipe();
                return;
        }
    }
}

IPCErrorCode NamedPipeClient::WaitForIo(short events, Deadline deadline)
{
    for (;;) {
        switch (Platform::WaitUntil(mPipe.Get(), events, deadline, mWake.Fd())) {
            case Platform::WaitStatus::Ready:
                return IPCErrorCode::Success();
            // The wake may be a late one for the very request being served, since QueueMessage
            // signals after raising mSendPending. Unless the client is stopping, the wait resumes
            // with the same deadline.
            case Platform::WaitStatus::Woken:
                mWake.Drain();
                if (!mStopRequested)
                    continue;
                ClosePipe();  // the client stops in the middle of a request
                return IPCErrorCode(kIpcBusy);
            case Platform::WaitStatus::TimedOut:
                ClosePipe();  // a late reply must not be taken for the next one
                return IPCErrorCode(kIpcTimedOut);
            case Platform::WaitStatus::Failed:
                ClosePipe();
                return IPCErrorCode(kIpcConnectionFailed);
        }
    }
}

IPCErrorCode NamedPipeClient::WriteFrame(const std::string& frame, Deadline deadline)
{
    for (;;) {
        switch (Platform::SendFrame(mPipe.Get(), frame)) {
            case Platform::SendStatus::Sent:
                return IPCErrorCode::Success();
            case Platform::SendStatus::TooLarge:
                // Below the cap, but more than this kernel's socket buffer takes: the connection stays.
                LOG_WARNING(kClientLogCategory, "IPC client ", clientName, " could not send a frame of ",
                            frame.size(), " bytes: larger than the socket buffer the system grants");
                return IPCErrorCode(kIpcConnectionFailed);
            case Platform::SendStatus::Failed:
                ClosePipe();
                return IPCErrorCode(kIpcConnectionFailed);
            case Platform::SendStatus::WouldBlock:
                if (IPCErrorCode waited = WaitForIo(POLLOUT, deadline); !waited.IsSuccess())
                    return waited;
                break;
        }
    }
}

IPCErrorCode NamedPipeClient::ReadMessage(std::string& frame, Deadline deadline)
{
    for (;;) {
        switch (Platform::ReceiveFrame(mPipe.Get(), frame, kMaxFrameSize)) {
            case Platform::ReceiveStatus::Frame:
                return IPCErrorCode::Success();
            case Platform::ReceiveStatus::Nothing:
                if (IPCErrorCode waited = WaitForIo(POLLIN, deadline); !waited.IsSuccess())
                    return waited;
                break;
            case Platform::ReceiveStatus::Closed:
            case Platform::ReceiveStatus::TooLarge:
            case Platform::ReceiveStatus::Failed:
                ClosePipe();
                return IPCErrorCode(kIpcConnectionFailed);
        }
    }
}

IPCErrorCode NamedPipeClient::WriteAndReadReply(const std::string& frame, Deadline deadline)
{
    if (IPCErrorCode written = WriteFrame(frame, deadline); !written.IsSuccess())
        return written;
    std::string received;
    for (;;) {
        if (IPCErrorCode read = ReadMessage(received, deadline); !read.IsSuccess())
            return read;
        std::istringstream stream(received);
        FrameHeader header;
        // The frame was read completely, so the connection stays open and only this request fails.
        if (!ParseFrameHeader(stream, header))
            return IPCErrorCode(kIpcBadReplyHeader);
        if (!header.isNotification) {
            mReply = ReadPayload(stream);
            return IPCErrorCode::Success();
        }
        DeliverMessage(stream);
    }
}

// Runs on the worker with mPipeLock held, so the handler must not call CheckConnection, Connect or
// Send on this client: they could wait for the very thread it runs on. Exceptions stop here, since
// one that left the thread function would terminate the process.
void NamedPipeClient::DeliverMessage(std::istream& payload)
{
    if (!mHandler)
        return;
    try {
        mHandler(ReadPayload(payload));
    } catch (const std::exception& e) {
        LOG_ERROR(kClientLogCategory, "IPC client ", clientName, " notification handler failed: ", e.what());
    } catch (...) {
        LOG_ERROR(kClientLogCategory, "IPC client ", clientName, " notification handler failed");
    }
}

}  // namespace Velmara::IPC

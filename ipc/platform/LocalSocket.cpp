/*
 * Moves whole frames between processes over Unix domain sockets that keep message boundaries. A
 * server gets its listening socket from ListenOn and its clients from AcceptConnection; a client
 * gets its socket from ConnectTo. From there both sides use the same calls: WaitUntil blocks until
 * the socket is ready, then ReceiveFrame or SendFrame moves one frame without blocking. A
 * WakeSignal gives WaitUntil a second descriptor, through which another thread can end the wait.
 */
#include "ipc/platform/LocalSocket.h"

#include "ipc/Frame.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Velmara::IPC::Platform {

namespace {

constexpr int kBacklog = 16;
// Asked for on top of the largest frame, so a frame at the cap does not use up the whole buffer: a
// cap of 65536 bytes requests 131072. The assertion below holds for caps up to 425984 - 32 =
// 425952 bytes.
constexpr std::size_t kSendBufferSlack = 64 * 1024;
// A socket message must fit its sender's buffer less 32 bytes the kernel keeps; a kernel with
// default settings grants at most twice net.core.wmem_max (212992).
static_assert(kMaxFrameSize + 32 <= 2 * 212992, "a frame at the cap must fit a default kernel's buffer");

std::string ErrorText(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

sockaddr_un AddressOf(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), std::min(path.native().size(), sizeof(address.sun_path) - 1));
    return address;
}

// A frame must fit the send buffer to leave as one message; the kernel may grant less.
void SizeSendBuffer(const UniqueFd& fd, std::size_t maxFrameSize)
{
    if (!fd)
        return;
    const int size = static_cast<int>(maxFrameSize + kSendBufferSlack);
    ::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDBUF, &size, sizeof(size));
}

UniqueFd NewSocket(std::size_t maxFrameSize)
{
    UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    SizeSendBuffer(fd, maxFrameSize);
    return fd;
}

bool ConnectSocket(int fd, const std::filesystem::path& path)
{
    const sockaddr_un address = AddressOf(path);
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Whether a server answers at path: a refused connection means the socket file is stale.
// A full backlog (EAGAIN) also means a live server.
bool ServerAnswers(const std::filesystem::path& path)
{
    UniqueFd probe(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!probe)
        return false;
    return ConnectSocket(probe.Get(), path) || errno == EAGAIN || errno == EINPROGRESS;
}

}  // namespace

void UniqueFd::Reset(int fd)
{
    // The descriptor passed in must not be the one already held, or it would be closed here and
    // then kept.
    if (mFd >= 0)
        ::close(mFd);
    mFd = fd;
}

WakeSignal::WakeSignal() : mFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (!mFd)
        throw std::runtime_error(ErrorText("eventfd"));
}

void WakeSignal::Notify()
{
    // The eventfd adds up what is written, so a Notify before the other thread reaches poll is not
    // lost, and one Drain clears several of them.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(mFd.Get(), &one, sizeof(one));
}

void WakeSignal::Drain()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(mFd.Get(), &count, sizeof(count));
}

ListenStatus ListenOn(const std::filesystem::path& path, std::size_t maxFrameSize, UniqueFd& listener,
                      SocketFile& file, std::string& error)
{
    struct stat existing {};
    // lstat does not follow a symbolic link, so a link at the path counts as not a socket and is
    // left in place.
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            error = path.string() + " exists and is not a socket";
            return ListenStatus::Failed;
        }
        if (ServerAnswers(path)) {
            error = "a server already listens on " + path.string();
            return ListenStatus::LiveServer;
        }
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = ErrorText("cannot remove the stale socket " + path.string());
            return ListenStatus::Failed;
        }
    }

    UniqueFd fd = NewSocket(maxFrameSize);
    if (!fd) {
        error = ErrorText("socket");
        return ListenStatus::Failed;
    }
    const sockaddr_un address = AddressOf(path);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        // Kept before ErrorText runs, which may change errno. The path was free a moment ago, so
        // an address in use means that something else has been created there in between.
        const bool taken = errno == EADDRINUSE;
        error = ErrorText("bind " + path.string());
        return taken ? ListenStatus::LiveServer : ListenStatus::Failed;
    }
    struct stat created {};
    // The mode is narrowed before listen: connections are refused until then, so no client gets in
    // under a wider mode. The identity is read now so that RemoveSocketFile can recognise the file
    // later.
    if (::chmod(path.c_str(), 0600) != 0 || ::lstat(path.c_str(), &created) != 0) {
        error = ErrorText("chmod " + path.string());
        ::unlink(path.c_str());
        return ListenStatus::Failed;
    }
    file = SocketFile{path, created.st_dev, created.st_ino};
    if (::listen(fd.Get(), kBacklog) != 0) {
        error = ErrorText("listen " + path.string());
        RemoveSocketFile(file);
        return ListenStatus::Failed;
    }
    listener = std::move(fd);
    return ListenStatus::Listening;
}

void RemoveSocketFile(const SocketFile& file)
{
    // Device and inode decide, not the path alone, so a different file found there is left in
    // place. An empty path, as in a default SocketFile, does nothing.
    struct stat current {};
    if (!file.path.empty() && ::lstat(file.path.c_str(), &current) == 0 && current.st_dev == file.device &&
        current.st_ino == file.inode)
        ::unlink(file.path.c_str());
}

UniqueFd AcceptConnection(int listener, std::size_t maxFrameSize)
{
    UniqueFd fd;
    do {
        fd.Reset(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    } while (!fd && errno == EINTR);
    SizeSendBuffer(fd, maxFrameSize);
    return fd;
}

UniqueFd ConnectTo(const std::filesystem::path& path, std::size_t maxFrameSize, std::string& error)
{
    UniqueFd fd = NewSocket(maxFrameSize);
    if (!fd) {
        error = ErrorText("socket");
        return {};
    }
    if (!ConnectSocket(fd.Get(), path)) {
        error = ErrorText("connect " + path.string());
        return {};
    }
    uid_t peer = 0;
    // Checked before the socket is handed out, so no frame goes to another user's server; leaving
    // the function closes the connection.
    if (!PeerIsSameUser(fd.Get(), &peer)) {
        error = path.string() + " is served by user " + std::to_string(peer);
        return {};
    }
    return fd;
}

bool PeerIsSameUser(int fd, uid_t* peerUid)
{
    const std::optional<PeerCredentials> peer = PeerOf(fd);
    if (!peer)
        return false;
    if (peerUid)
        *peerUid = peer->uid;
    return peer->uid == ::geteuid();
}

std::optional<PeerCredentials> PeerOf(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return PeerCredentials{credentials.pid, credentials.uid};
}

std::optional<PeerCredentials> ListenerOf(const std::filesystem::path& path, std::chrono::milliseconds wait)
{
    // Blocking, so that a full backlog is waited for; the send timeout bounds that wait.
    UniqueFd probe(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (!probe)
        return std::nullopt;
    const timeval timeout{static_cast<time_t>(wait.count() / 1000),
                          static_cast<suseconds_t>(wait.count() % 1000 * 1000)};
    ::setsockopt(probe.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    if (!ConnectSocket(probe.Get(), path))
        return std::nullopt;
    return PeerOf(probe.Get());
}

bool IsBroken(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, 0) < 0)
        return true;
    return (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

ReceiveStatus ReceiveFrame(int fd, std::string& frame, std::size_t maxFrameSize)
{
    // One read per frame: into a buffer of the cap that each thread keeps (pages a frame never
    // reaches stay untouched), its true size told by MSG_TRUNC.
    thread_local std::unique_ptr<char[]> scratch;
    thread_local std::size_t scratchSize = 0;
    if (scratchSize < maxFrameSize) {
        // Plain new leaves the bytes unset, where make_unique would zero them and touch each page.
        // The buffer only grows; a smaller cap in a later call still holds because recv gets
        // maxFrameSize, not scratchSize.
        scratch.reset(new char[maxFrameSize]);
        scratchSize = maxFrameSize;
    }
    ssize_t size;
    do {
        size = ::recv(fd, scratch.get(), maxFrameSize, MSG_DONTWAIT | MSG_TRUNC);
    } while (size < 0 && errno == EINTR);
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return ReceiveStatus::Nothing;
    if (size < 0)
        return errno == ECONNRESET ? ReceiveStatus::Closed : ReceiveStatus::Failed;
    if (size == 0)
        return ReceiveStatus::Closed;  // frames are never empty: this is the end of the stream
    // recv has already taken the whole message off the queue, so the next call starts at the next
    // frame. With a cap of 65536, a message of 65537 bytes returns 65537 and ends here, leaving
    // frame unchanged.
    if (static_cast<std::size_t>(size) > maxFrameSize)
        return ReceiveStatus::TooLarge;
    frame.assign(scratch.get(), static_cast<std::size_t>(size));
    return ReceiveStatus::Frame;
}

SendStatus SendFrame(int fd, std::string_view frame)
{
    ssize_t sent;
    do {
        // MSG_NOSIGNAL turns sending to a closed peer into an error, reported as Failed, instead
        // of a SIGPIPE. The frame must not be empty, since ReceiveFrame takes length 0 for the end
        // of the stream.
        sent = ::send(fd, frame.data(), frame.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0 && errno == EMSGSIZE)
        return SendStatus::TooLarge;
    if (sent < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? SendStatus::WouldBlock : SendStatus::Failed;
    return static_cast<std::size_t>(sent) == frame.size() ? SendStatus::Sent : SendStatus::Failed;
}

WaitStatus WaitUntil(int fd, short events, std::chrono::steady_clock::time_point deadline, int wakeFd)
{
    for (;;) {
        // Rounded up, so 0.4 ms left waits 1 ms instead of counting as passed. Working it out anew
        // each round keeps interruptions from stretching the wait. A deadline already past gives
        // TimedOut even when fd is ready.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return WaitStatus::TimedOut;
        pollfd entries[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
        const int count = ::poll(entries, wakeFd >= 0 ? 2 : 1, static_cast<int>(left.count()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return WaitStatus::Failed;
        if (count == 0)
            continue;  // the loop re-checks the deadline
        // Looked at before wakeFd, so the socket wins when both fire. A hang-up or error sets
        // revents unasked and also gives Ready; the next receive or send has to find it out.
        if (entries[0].revents != 0)
            return WaitStatus::Ready;
        // The signal is not drained here, so until Drain runs a further wait on wakeFd ends at
        // once too.
        return WaitStatus::Woken;
    }
}

}  // namespace Velmara::IPC::Platform

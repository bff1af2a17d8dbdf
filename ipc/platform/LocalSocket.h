#pragma once

// Local message sockets (AF_UNIX, SOCK_SEQPACKET) that carry the IPC frames: one socket message
// is one frame. Every socket is non-blocking and close-on-exec; every peer is checked to run
// under the same user.

#include <sys/types.h>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara::IPC::Platform {

// Owns one file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : mFd(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : mFd(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return mFd; }
    explicit operator bool() const { return mFd >= 0; }
    int Release()
    {
        const int fd = mFd;
        mFd = -1;
        return fd;
    }
    void Reset(int fd = -1);

private:
    int mFd = -1;
};

// An eventfd that wakes a thread blocked in poll().
class WakeSignal {
public:
    WakeSignal();
    void Notify();
    void Drain();
    int Fd() const { return mFd.Get(); }

private:
    UniqueFd mFd;
};

// The identity of the socket file a server created, so that it removes only its own.
struct SocketFile {
    std::filesystem::path path;
    dev_t device = 0;
    ino_t inode = 0;
};

enum class ListenStatus { Listening, LiveServer, Failed };

// Listens on the socket file at path with mode 0600. A live server on that path gives
// LiveServer; a stale socket file is replaced; anything else at the path is left alone (Failed).
ListenStatus ListenOn(const std::filesystem::path& path, std::size_t maxFrameSize, UniqueFd& listener,
                      SocketFile& file, std::string& error);

// Removes the socket file when it is still the one the server created.
void RemoveSocketFile(const SocketFile& file);

// Accepts one pending connection (invalid when none is pending).
UniqueFd AcceptConnection(int listener, std::size_t maxFrameSize);

// Connects to the server socket at path; fails when the server runs under another user.
UniqueFd ConnectTo(const std::filesystem::path& path, std::size_t maxFrameSize, std::string& error);

// Whether the peer of a connected socket has this process's effective user id.
bool PeerIsSameUser(int fd, uid_t* peerUid = nullptr);

// The process and user of a connected socket's peer; for a server's socket, the process that
// listens. Nothing when the kernel does not tell.
struct PeerCredentials {
    pid_t pid = 0;
    uid_t uid = 0;
};
std::optional<PeerCredentials> PeerOf(int fd);

// The process listening on the socket file at path, found by connecting (a full backlog is waited
// for up to the wait) and closing again. Nothing when none listens: no file, a stale socket file,
// anything but a socket.
std::optional<PeerCredentials> ListenerOf(const std::filesystem::path& path, std::chrono::milliseconds wait);

// Whether the peer has hung up or the socket is in error (nothing is read).
bool IsBroken(int fd);

enum class ReceiveStatus { Frame, Nothing, Closed, TooLarge, Failed };

// Reads one whole message without blocking; a message over the cap is dropped (TooLarge).
ReceiveStatus ReceiveFrame(int fd, std::string& frame, std::size_t maxFrameSize);

enum class SendStatus { Sent, WouldBlock, TooLarge, Failed };

// Writes one whole message without blocking. A message larger than the socket's send buffer
// takes (EMSGSIZE) is TooLarge; nothing is sent and the socket stays usable.
SendStatus SendFrame(int fd, std::string_view frame);

enum class WaitStatus { Ready, TimedOut, Woken, Failed };

// Waits until fd has the events (POLLIN or POLLOUT) or the deadline passes; a signal on wakeFd
// (when not negative) ends the wait early.
WaitStatus WaitUntil(int fd, short events, std::chrono::steady_clock::time_point deadline, int wakeFd);

}  // namespace Velmara::IPC::Platform

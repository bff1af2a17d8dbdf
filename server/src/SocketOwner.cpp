#include "server/src/SocketOwner.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace Velmara::Companion {
namespace {

constexpr int kDiagnosticsTimeoutMs = 1000;  // the kernel answers at once; this bounds a broken one
// How the reasons begin when the socket itself failed (and is replaced at the next look-up).
constexpr const char* kTransportFailure = "the socket diagnostics exchange failed";

// The address in inet_diag's form (network order, IPv4 in the first word); the family, or 0.
int ParseDiagnosticsAddress(const std::string& text, std::uint32_t (&out)[4])
{
    std::memset(out, 0, sizeof(out));
    if (::inet_pton(AF_INET, text.c_str(), out) == 1)
        return AF_INET;
    if (::inet_pton(AF_INET6, text.c_str(), out) == 1)
        return AF_INET6;
    return 0;
}

std::string DiagnosticsError(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

// States of a connection's socket that still has its owner. A listener (which the kernel may give
// for an address and port that no connection holds), a half-open request and a closed connection
// waiting out its time (whose owner reads as root) are not the connection asked for.
constexpr std::uint32_t kConnectedStates = (1u << TCP_ESTABLISHED) | (1u << TCP_FIN_WAIT1) |
                                           (1u << TCP_FIN_WAIT2) | (1u << TCP_CLOSE_WAIT) |
                                           (1u << TCP_LAST_ACK) | (1u << TCP_CLOSING);

// True when the answer is the socket asked for: its family, addresses, ports and a connected state.
bool IsTheConnectionAsked(const inet_diag_req_v2& asked, const inet_diag_msg& answer)
{
    const std::size_t addressBytes = asked.sdiag_family == AF_INET ? 4 : 16;
    return answer.idiag_family == asked.sdiag_family && answer.idiag_state < 32 &&
           (kConnectedStates & (1u << answer.idiag_state)) != 0 &&
           answer.id.idiag_sport == asked.id.idiag_sport && answer.id.idiag_dport == asked.id.idiag_dport &&
           std::memcmp(answer.id.idiag_src, asked.id.idiag_src, addressBytes) == 0 &&
           std::memcmp(answer.id.idiag_dst, asked.id.idiag_dst, addressBytes) == 0;
}

}  // namespace

SocketOwners::~SocketOwners()
{
    CloseSocket();
}

void SocketOwners::CloseSocket()
{
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}

std::variant<uid_t, std::string> SocketOwners::Find(const TcpEndpoint& peer, const TcpEndpoint& local)
{
    std::lock_guard lock(mMutex);
    if (mFd < 0)
        mFd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (mFd < 0)
        return DiagnosticsError("no socket diagnostics socket", errno);
    auto owner = Query(peer, local);
    if (const auto* why = std::get_if<std::string>(&owner); why && why->starts_with(kTransportFailure))
        CloseSocket();
    return owner;
}

std::variant<uid_t, std::string> SocketOwners::Query(const TcpEndpoint& peer, const TcpEndpoint& local)
{
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } query{};
    const int family = ParseDiagnosticsAddress(peer.address, query.request.id.idiag_src);
    if (family == 0 || ParseDiagnosticsAddress(local.address, query.request.id.idiag_dst) != family)
        return "the addresses " + peer.address + " and " + local.address + " are not of one IP family";
    query.header.nlmsg_len = sizeof(query);
    query.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    query.header.nlmsg_flags = NLM_F_REQUEST;
    query.header.nlmsg_seq = ++mSequence;
    query.request.sdiag_family = static_cast<std::uint8_t>(family);
    query.request.sdiag_protocol = IPPROTO_TCP;
    query.request.idiag_states = ~0u;
    query.request.id.idiag_sport = htons(static_cast<std::uint16_t>(peer.port));
    query.request.id.idiag_dport = htons(static_cast<std::uint16_t>(local.port));
    query.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    query.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(mFd, &query, sizeof(query), 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof(kernel)) !=
        static_cast<ssize_t>(sizeof(query)))
        return DiagnosticsError(kTransportFailure, errno);
    alignas(nlmsghdr) std::array<char, 8192> answer;
    while (true) {
        // The kernel answers within sendto: the poll is only for one that does not.
        ssize_t received = ::recv(mFd, answer.data(), answer.size(), MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd entry{mFd, POLLIN, 0};
            if (::poll(&entry, 1, kDiagnosticsTimeoutMs) != 1)
                return std::string(kTransportFailure) + ": the kernel did not answer";
            received = ::recv(mFd, answer.data(), answer.size(), MSG_DONTWAIT);
        }
        if (received < 0)
            return DiagnosticsError(kTransportFailure, errno);
        auto length = static_cast<unsigned int>(received);
        for (auto* message = reinterpret_cast<nlmsghdr*>(answer.data()); NLMSG_OK(message, length);
             message = NLMSG_NEXT(message, length)) {
            if (message->nlmsg_seq != query.header.nlmsg_seq)
                continue;  // the answer to an earlier query
            if (message->nlmsg_type == NLMSG_ERROR) {
                const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
                return DiagnosticsError("the kernel refused the socket diagnostics query", -error->error);
            }
            if (message->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                message->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
                return std::string("the kernel knows no such connection");
            const auto* found = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
            if (!IsTheConnectionAsked(query.request, *found))
                return std::string("the kernel knows no such connection, only another socket on its address");
            return static_cast<uid_t>(found->idiag_uid);
        }
    }
}

}  // namespace Velmara::Companion

/*
 * Lets a request through only when the client's socket belongs to the uid given at construction.
 * Check turns the connection's two address pairs into a uid or an error text, and passes each
 * refusal to LogOnce, whose set of keys keeps a repeated cause from being logged again.
 */
#include "server/src/PeerAccess.h"

#include <httplib.h>

#include <string>

namespace Velmara::Companion {
namespace {

constexpr const char* kAccessCategory = "Server";
constexpr long kUnknownPeer = -1;
// Negative, so where long is wider than uid_t neither key can equal a user's id in mLogged.
constexpr long kResetPeer = -2;
constexpr RequestGuard::Refusal kOtherUser{
    403, "Forbidden",
    "Only the user running the agent may use its API: this connection comes from another user."};
constexpr RequestGuard::Refusal kUnknownUser{
    403, "Forbidden",
    "Only the user running the agent may use its API: the user of this connection is not known."};

}  // namespace

PeerAccess::PeerAccess(LogSink log, uid_t owner) : mLog(log), mOwner(owner) {}

std::optional<RequestGuard::Refusal> PeerAccess::Check(const httplib::Request& request) const
{
    // The peer's address is read from the socket, which no longer has one once its client reset
    // the connection.
    if (request.remote_addr.empty()) {
        LogOnce(kResetPeer, "a connection whose user could not be looked up (the connection was reset "
                            "before its peer could be read)");
        return kUnknownUser;
    }
    // The client's end goes first, since its socket's user is the one wanted.
    const auto owner =
        mOwners.Find({request.remote_addr, request.remote_port}, {request.local_addr, request.local_port});
    if (const auto* why = std::get_if<std::string>(&owner)) {
        LogOnce(kUnknownPeer, "a connection whose user could not be looked up (" + *why + ")");
        return kUnknownUser;
    }
    const uid_t peer = std::get<uid_t>(owner);
    if (peer == mOwner)
        return std::nullopt;
    LogOnce(static_cast<long>(peer), "a connection of user " + std::to_string(peer));
    return kOtherUser;
}

void PeerAccess::LogOnce(long peer, const std::string& what) const
{
    {
        // The lock covers the insertion alone: one thread wins each key, and none waits while
        // another writes the message.
        std::lock_guard lock(mMutex);
        if (!mLogged.insert(peer).second)
            return;
    }
    mLog.Write(LogSink::Severity::Warning, kAccessCategory, "The HTTP API refused ", what,
               ": only user " + std::to_string(mOwner) + ", who runs it, may use it.");
}

}  // namespace Velmara::Companion

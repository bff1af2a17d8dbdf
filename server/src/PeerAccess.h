#pragma once

#include "server/src/LogSink.h"
#include "server/src/RequestGuard.h"
#include "server/src/SocketOwner.h"

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <set>

namespace httplib {
struct Request;
}

namespace Velmara::Companion {

// Only the user the server runs as may use it: the client's socket of each connection, looked up
// by the connection's addresses (SocketOwners), must belong to that user. Another user, or a
// look-up that fails, is refused; each user refused (and a failed look-up, and a connection reset
// before its peer could be read) is logged once.
class PeerAccess {
public:
    explicit PeerAccess(LogSink log, uid_t owner);

    // Nothing when the request's connection belongs to the owner; else the refusal.
    std::optional<RequestGuard::Refusal> Check(const httplib::Request& request) const;

private:
    // Logs the first refusal of a user (kUnknownPeer: of a failed look-up; kResetPeer: of a reset
    // connection).
    void LogOnce(long peer, const std::string& what) const;

    LogSink mLog;
    const uid_t mOwner;
    mutable SocketOwners mOwners;
    mutable std::mutex mMutex;  // guards mLogged
    mutable std::set<long> mLogged;
};

}  // namespace Velmara::Companion

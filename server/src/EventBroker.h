#pragma once

#include "server/api/CompanionTypes.h"
#include "server/src/CorsPolicy.h"
#include "server/src/Request.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Velmara::Companion {

class EventChannel;
class RouteTable;

// Server-sent event channels. A channel and its GET and OPTIONS routes come into being with the
// first publish on its path; a subscriber receives the newest block published after it
// connected. At most maxStreams streams are open at a time; more are answered 503. A stream ends
// as soon as its client leaves, which frees its place; a newcomer that finds every place taken
// waits for a place whose client has left.
class EventBroker {
public:
    EventBroker(RouteTable& routes, std::size_t maxStreams);
    ~EventBroker();
    EventBroker(const EventBroker&) = delete;
    EventBroker& operator=(const EventBroker&) = delete;

    Result PublishEvent(const char* path, const char* event, const char* payload);
    Result PublishComment(const char* path, const char* event, const char* comment);

    // Streams may be opened while the broker is open; closing ends every open stream.
    void Open();
    void Close();

private:
    template <typename BuildBlock>
    Result Publish(const char* path, BuildBlock buildBlock);
    Result Send(const char* path, std::string block);
    Result CreateChannel(const std::string& path, EventChannel*& channel);
    void HandleStream(EventChannel& channel, const httplib::Request& request, httplib::Response& response);
    void HandleOptions(httplib::Response& response) const;
    bool TryReserveStream(int socket);
    bool AnyStreamClientLeftLocked() const;
    void ReleaseStream(int socket);

    std::atomic<std::uint32_t> mEventNumber{0};
    RouteTable& mRoutes;
    std::mutex mChannelsMutex;
    std::map<std::string, std::unique_ptr<EventChannel>> mChannels;
    bool mClosed = true;
    CorsPolicy mCors;
    const std::size_t mMaxStreams;
    std::mutex mStreamsMutex;
    std::condition_variable mStreamReleased;
    std::vector<int> mStreamSockets;  // the client sockets of the open streams (-1: not known)
};

}  // namespace Velmara::Companion

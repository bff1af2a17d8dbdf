#include "server/src/EventBroker.h"

#include "server/common/Exception.h"
#include "server/common/UrlPath.h"
#include "server/src/ConnectionStream.h"
#include "server/src/EventChannel.h"
#include "server/src/Response.h"
#include "server/src/RouteTable.h"
#include "server/src/ServerSettings.h"

#include <httplib.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <vector>

namespace Velmara::Companion {
namespace {

// How long a newcomer that finds every place taken waits for the stream of a client that has left
// to end: the stream ends as soon as it sees its client go, which is at once.
constexpr std::chrono::seconds kDepartureWait{1};

// Waits for the next block of the channel and writes it, outside the channel's lock. The stream
// ends cleanly when the server stops; false breaks it off: the client left or the write failed.
bool WriteNextBlock(EventChannel::Subscriber& subscriber, std::uint64_t& seen, httplib::DataSink& sink)
{
    try {
        std::string block;
        switch (subscriber.WaitNewer(seen, block)) {
            case EventChannel::WaitResult::Closed:
                // The last chunk: the client sees the stream end, not a broken connection.
                sink.done();
                return true;
            case EventChannel::WaitResult::Gone:
                return false;
            case EventChannel::WaitResult::Block:
                return sink.write(block.data(), block.size());
        }
        return false;
    } catch (...) {
        return false;
    }
}

// The client socket of the request being served; -1 when not known.
int CurrentClientSocket()
{
    const ConnectionStream* stream = ConnectionStream::Current();
    return stream != nullptr ? stream->socket() : -1;
}

}  // namespace

EventBroker::EventBroker(RouteTable& routes, std::size_t maxStreams)
    : mRoutes(routes), mMaxStreams(maxStreams)
{
    mCors.MakePermissive();
}

EventBroker::~EventBroker() = default;

template <typename BuildBlock>
Result EventBroker::Publish(const char* path, BuildBlock buildBlock)
{
    try {
        if (path == nullptr)
            return Result::InvalidArgument;
        std::string block;
        if (!buildBlock(block))
            return Result::InvalidArgument;
        return Send(path, std::move(block));
    } catch (const std::bad_alloc&) {
        return Result::AllocationFailure;
    } catch (...) {
        return Result::UnexpectedException;
    }
}

Result EventBroker::PublishEvent(const char* path, const char* event, const char* payload)
{
    return Publish(path, [&](std::string& block) {
        if (event == nullptr)
            return false;
        block = std::string("event: ") + event +
                "\ndata: {\"id\": " + std::to_string(mEventNumber.fetch_add(1));
        if (payload != nullptr)
            block += std::string(", \"payload\": ") + payload;
        block += "}\n\n";
        return true;
    });
}

Result EventBroker::PublishComment(const char* path, const char* event, const char* comment)
{
    return Publish(path, [&](std::string& block) {
        if (event == nullptr || comment == nullptr)
            return false;
        block = std::string("event: ") + event + "\n: " + comment + "\n\n";
        return true;
    });
}

Result EventBroker::Send(const char* path, std::string block)
{
    std::string normalised;
    try {
        normalised = UrlPath(path).Path();
    } catch (const InvalidArgument&) {
        return Result::InvalidArgument;
    }
    EventChannel* channel = nullptr;
    {
        std::lock_guard lock(mChannelsMutex);
        const auto found = mChannels.find(normalised);
        if (found != mChannels.end()) {
            channel = found->second.get();
        } else if (const Result created = CreateChannel(normalised, channel); created != Result::Ok) {
            return created;
        }
    }
    channel->Publish(std::move(block));
    return Result::Ok;
}

Result EventBroker::CreateChannel(const std::string& path, EventChannel*& channel)
{
    if (mChannels.size() >= kMaxEventChannels)
        return Result::Failed;
    if (path.find(':') != std::string::npos)
        return Result::InvalidArgument;
    auto created = std::make_unique<EventChannel>(path, mClosed);
    channel = created.get();
    mChannels.emplace(path, std::move(created));
    EventChannel& target = *channel;
    mRoutes.Add(
        HttpMethod::Get, RoutePattern::Literal(path),
        [this, &target](const httplib::Request& request, httplib::Response& response, const PathParams&) {
            HandleStream(target, request, response);
        },
        this);
    mRoutes.Add(
        HttpMethod::Options, RoutePattern::Literal(path),
        [this](const httplib::Request&, httplib::Response& response, const PathParams&) {
            HandleOptions(response);
        },
        this);
    return Result::Ok;
}

void EventBroker::HandleStream(EventChannel& channel, const httplib::Request&, httplib::Response& response)
{
    Response adapter(response);
    mCors.Apply(adapter);
    const int socket = CurrentClientSocket();
    if (!TryReserveStream(socket)) {
        adapter.SetStatus(503, "Too Many Event Streams");
        return;
    }
    try {
        std::uint64_t seen = channel.Sequence();
        auto subscriber = std::make_shared<EventChannel::Subscriber>(channel, socket);
        response.set_chunked_content_provider(
            "text/event-stream",
            [subscriber, seen](size_t, httplib::DataSink& sink) mutable {
                return WriteNextBlock(*subscriber, seen, sink);
            },
            [this, socket](bool) { ReleaseStream(socket); });
    } catch (...) {
        ReleaseStream(socket);
        adapter.SetStatus(500, "Unexpected error");
    }
}

void EventBroker::HandleOptions(httplib::Response& response) const
{
    Response adapter(response);
    mCors.Apply(adapter);
    adapter.AddHeader("Access-Control-Allow-Methods", "GET, OPTIONS");
}

bool EventBroker::TryReserveStream(int socket)
{
    std::unique_lock lock(mStreamsMutex);
    const auto hasRoom = [this] { return mStreamSockets.size() < mMaxStreams; };
    while (!hasRoom()) {
        if (!AnyStreamClientLeftLocked() || !mStreamReleased.wait_for(lock, kDepartureWait, hasRoom))
            return false;
    }
    mStreamSockets.push_back(socket);
    return true;
}

// True when the client of an open stream has closed its connection: its place is about to be free.
// The sockets stay open while their streams are listed.
bool EventBroker::AnyStreamClientLeftLocked() const
{
    std::vector<pollfd> entries;
    entries.reserve(mStreamSockets.size());
    for (const int socket : mStreamSockets)
        entries.push_back({socket, POLLRDHUP, 0});
    return ::poll(entries.data(), entries.size(), 0) > 0;
}

void EventBroker::ReleaseStream(int socket)
{
    {
        std::lock_guard lock(mStreamsMutex);
        mStreamSockets.erase(std::find(mStreamSockets.begin(), mStreamSockets.end(), socket));
    }
    mStreamReleased.notify_all();
}

void EventBroker::Open()
{
    std::lock_guard lock(mChannelsMutex);
    mClosed = false;
    for (auto& [path, channel] : mChannels)
        channel->SetClosed(false);
}

void EventBroker::Close()
{
    std::lock_guard lock(mChannelsMutex);
    mClosed = true;
    for (auto& [path, channel] : mChannels)
        channel->SetClosed(true);
}

}  // namespace Velmara::Companion

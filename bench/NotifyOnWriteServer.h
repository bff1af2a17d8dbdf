/*
 * Request threads and stream threads meet at one slot, the newest event block and its sequence
 * number, guarded by a mutex. A write replaces the block, raises the number and wakes the streams;
 * each stream sends the block when the number differs from the last one it took. There is no
 * queue, so a stream that falls behind misses the blocks in between.
 */
#pragma once

// The reference of the event benchmark: a bare cpp-httplib server that takes a PUT of
// "/api/v1/monitoring" and a POST of "/api/v1/update" (a subscription) and publishes each as an
// "update" event on its stream "/api/v1/events" from the request's own thread, as the agent's
// stream carries it.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace Velmara::Bench {

class NotifyOnWriteServer {
public:
    NotifyOnWriteServer()
    {
        mServer.set_tcp_nodelay(true);
        mServer.Put("/api/v1/monitoring",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
                        nlohmann::json payload = nlohmann::json::array();
                        // A body of {"dim": true} becomes [{"key": "/monitoring/dim", "value":
                        // true}].
                        for (const auto& [key, value] : body.items())
                            payload.push_back({{"key", "/monitoring/" + key}, {"value", value}});
                        Publish(payload);
                        response.set_content(request.body, "application/json");
                    });
        mServer.Post("/api/v1/update", [this](const httplib::Request& request, httplib::Response& response) {
            const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
            nlohmann::json payload = nlohmann::json::array();
            // The endpoints are not remembered: they give one event with a 0 entry for each, and
            // later PUTs are published whether or not their keys were named here.
            for (const nlohmann::json& endpoint : body.value("endpoints", nlohmann::json::array()))
                payload.push_back({{"key", endpoint}, {"value", 0}});
            Publish(payload);
            response.set_content(request.body, "application/json");
        });
        mServer.Get("/api/v1/events", [this](const httplib::Request&, httplib::Response& response) {
            // seen starts at the number current when the stream is requested, so earlier blocks
            // are not sent; it then advances from one call of the provider to the next.
            response.set_chunked_content_provider(
                "text/event-stream", [this, seen = Sequence()](std::size_t, httplib::DataSink& sink) mutable {
                    return WriteNext(seen, sink);
                });
        });
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mListener = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running())
            std::this_thread::yield();
    }
    ~NotifyOnWriteServer()
    {
        {
            // Set, and the streams woken, before the server stops: a stream thread asleep in
            // WriteNext would otherwise keep join() from returning.
            std::lock_guard lock(mMutex);
            mStopping = true;
        }
        mWake.notify_all();
        mServer.stop();
        mListener.join();
    }

    int Port() const { return mPort; }

private:
    void Publish(const nlohmann::json& payload)
    {
        {
            std::lock_guard lock(mMutex);
            // The id is the number before the increment: the first block has id 0 and leaves
            // mSequence at 1.
            mNewest = "event: update\ndata: " +
                      nlohmann::json({{"id", mSequence}, {"payload", payload}}).dump() + "\n\n";
            ++mSequence;
        }
        mWake.notify_all();
    }

    std::uint64_t Sequence()
    {
        std::lock_guard lock(mMutex);
        return mSequence;
    }

    // Waits for a block newer than seen and writes it; false ends the stream.
    bool WriteNext(std::uint64_t& seen, httplib::DataSink& sink)
    {
        std::string block;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [&] { return mStopping || mSequence != seen; });
            if (mStopping)
                return false;
            // Skips to the newest: with seen at 3 and mSequence at 5, only the block with id 4 is
            // sent.
            seen = mSequence;
            block = mNewest;
        }
        // Written with the mutex released, so a slow client does not hold up Publish or the other
        // streams.
        return sink.write(block.data(), block.size());
    }

    httplib::Server mServer;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::uint64_t mSequence = 0;
    std::string mNewest;
    bool mStopping = false;
    std::thread mListener;
    int mPort = 0;
};

}  // namespace Velmara::Bench

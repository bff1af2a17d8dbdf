#pragma once

// Test support: a client of the HTTP API's event stream, "/api/v1/events", and requests sent as the
// API's documentation tells a client to.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Velmara::Testing {

// Whether the error answer's message says to send the request again later.
inline bool SaysRetry(const httplib::Response& response)
{
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    return response.status >= 400 && body.is_object() &&
           body.value("message", "").find("retry after") != std::string::npos;
}

// The wait a "retry after ... (<n> ms)" message names; 0 when it names none.
inline std::chrono::milliseconds NamedWait(const httplib::Response& response)
{
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    const std::string message = body.is_object() ? body.value("message", "") : "";
    const std::size_t end = message.rfind(" ms)");
    const std::size_t start = message.rfind('(', end);
    if (end == std::string::npos || start == std::string::npos)
        return {};
    return std::chrono::milliseconds(std::atoi(message.c_str() + start + 1));
}

// Sends the request, and again while its error answer's message says "retry after" (50 times at
// most), after the wait the message names, as the API's guide tells a client to. sent, when given,
// is when the last one was sent.
inline httplib::Result SendRetrying(httplib::Client& client, const httplib::Request& request,
                                    std::chrono::steady_clock::time_point* sent = nullptr)
{
    for (int attempt = 0;; ++attempt) {
        if (sent != nullptr)
            *sent = std::chrono::steady_clock::now();
        httplib::Result result = client.send(request);
        if (!result || attempt == 50 || !SaysRetry(*result))
            return result;
        std::this_thread::sleep_for(NamedWait(*result));
    }
}

// An open GET of the event stream, read on a thread of its own; the changes of its "update" events
// and their ids as they arrive.
class EventStreamClient {
public:
    // How long a wait lasts before it fails.
    static constexpr std::chrono::seconds kPatience{10};

    // Returns once the stream's head has arrived (or it failed): every event published from then on
    // reaches it.
    explicit EventStreamClient(int port) : mClient("127.0.0.1", port)
    {
        mThread = std::thread([this] {
            std::string pending;
            const httplib::Result result = mClient.Get(
                "/api/v1/events",
                [&](const httplib::Response& head) {
                    std::lock_guard lock(mMutex);
                    mOpen = true;
                    mHeadStatus = head.status;
                    mHeadContentType = head.get_header_value("Content-Type");
                    mChanged.notify_all();
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    pending.append(data, length);
                    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
                         pending.erase(0, end + 1))
                        if (pending.starts_with("data: "))
                            Take(nlohmann::json::parse(pending.substr(6, end - 6), nullptr, false));
                    return true;
                });
            std::lock_guard lock(mMutex);
            mEnded = result ? "status " + std::to_string(result->status) : httplib::to_string(result.error());
            mChanged.notify_all();
        });
        std::unique_lock lock(mMutex);
        mChanged.wait_for(lock, kPatience, [&] { return mOpen || mEnded.has_value(); });
    }
    ~EventStreamClient()
    {
        mClient.stop();
        mThread.join();
    }

    // Waits until a change of the resource to the value has arrived.
    bool WaitForChange(const std::string& key, const nlohmann::json& value)
    {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, kPatience, [&] {
            for (const nlohmann::json& change : mChanges)
                if (change.value("key", "") == key && change["value"] == value)
                    return true;
            return false;
        });
    }
    // Waits until more than count changes have arrived.
    bool WaitForMoreThan(std::size_t count)
    {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, kPatience, [&] { return mChanges.size() > count; });
    }
    std::size_t Count()
    {
        std::lock_guard lock(mMutex);
        return mChanges.size();
    }
    // Waits until the stream has ended; how it ended ("status 200" for a clean end).
    std::optional<std::string> WaitForEnd()
    {
        std::unique_lock lock(mMutex);
        mChanged.wait_for(lock, kPatience, [&] { return mEnded.has_value(); });
        return mEnded;
    }
    // The status and content type of the stream's head; 0 and empty when it has not arrived.
    int HeadStatus()
    {
        std::lock_guard lock(mMutex);
        return mHeadStatus;
    }
    std::string HeadContentType()
    {
        std::lock_guard lock(mMutex);
        return mHeadContentType;
    }
    std::string Changes()
    {
        std::lock_guard lock(mMutex);
        return nlohmann::json(mChanges).dump();
    }
    // Waits until an event with an id of at least id has arrived.
    bool WaitForId(std::int64_t id)
    {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, kPatience, [&] { return !mIds.empty() && mIds.back() >= id; });
    }
    // The ids of the events that have arrived, in their order.
    std::vector<std::int64_t> Ids()
    {
        std::lock_guard lock(mMutex);
        return mIds;
    }

private:
    void Take(const nlohmann::json& event)
    {
        std::lock_guard lock(mMutex);
        if (event.is_object() && event.contains("id") && event["id"].is_number_integer())
            mIds.push_back(event["id"].get<std::int64_t>());
        if (event.is_object() && event.contains("payload"))
            for (const nlohmann::json& change : event["payload"])
                mChanges.push_back(change);
        mChanged.notify_all();
    }

    httplib::Client mClient;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<nlohmann::json> mChanges;
    std::vector<std::int64_t> mIds;
    bool mOpen = false;
    int mHeadStatus = 0;
    std::string mHeadContentType;
    std::optional<std::string> mEnded;
    std::thread mThread;
};

}  // namespace Velmara::Testing

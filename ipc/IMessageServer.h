#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmara::IPC {

// A message server: serves the framed messages of local clients on one endpoint name, hands each
// to one handler with the session that sent it, and pushes notifications to connected clients.
class IMessageServer {
public:
    // One sender as the handler sees it.
    class Session {
    public:
        virtual ~Session() = default;
        // Sends text as the reply; only when the frame asked for one (false otherwise).
        virtual bool Reply(const std::string& text) = 0;
        virtual bool IsConnected() const = 0;
        // The name the client wrote in its last good frame: a label, not an authentication.
        virtual std::string GetClientName() const = 0;
        virtual std::int64_t GetId() const = 0;
        virtual bool IsClosed() const = 0;
    };

    // The sender of a message injected from inside the process; it cannot be answered.
    class DummySession final : public Session {
    public:
        explicit DummySession(std::string clientName) : mClientName(std::move(clientName)) {}
        bool Reply(const std::string&) override { return false; }
        bool IsConnected() const override { return false; }
        std::string GetClientName() const override { return mClientName; }
        std::int64_t GetId() const override { return -1; }
        bool IsClosed() const override { return true; }

    private:
        std::string mClientName;
    };

    // Called on the server's thread for every message: (session, payload, reply wanted).
    using MessageHandler = std::function<void(const std::shared_ptr<Session>&, const std::string&, bool)>;

    explicit IMessageServer(std::string endpointName) : name(std::move(endpointName)) {}
    virtual ~IMessageServer() = default;
    IMessageServer(const IMessageServer&) = delete;
    IMessageServer& operator=(const IMessageServer&) = delete;

    // Names the server's thread; only while the server is not running.
    virtual void SetName(const std::string& threadName) { (void)threadName; }
    // Starts serving; false when the endpoint cannot be served (for instance because a live
    // server already holds the name). True at once when already running.
    virtual bool Start(MessageHandler handler) = 0;
    virtual bool IsRunning() const = 0;
    virtual void Stop() = 0;
    // Queues text as a notification to the session; it goes out once the session is idle.
    virtual void SendToSession(const std::weak_ptr<Session>& session, const std::string& text) = 0;
    virtual bool HasPendingMessages() const = 0;
    virtual bool IsAcceptingClients() const = 0;
    virtual int GetClientCount() const = 0;
    // Delivers text to the handler from a DummySession carrying clientName, reply not wanted.
    virtual void InjectMessage(const std::string& clientName, const std::string& text) = 0;

    const std::string& GetEndpointName() const { return name; }

protected:
    std::string name;
};

}  // namespace Velmara::IPC

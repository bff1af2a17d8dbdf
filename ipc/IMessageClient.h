#pragma once

#include "ipc/IPCErrorCode.h"

#include <functional>
#include <string>

namespace Velmara::IPC {

struct ConnectionCheck {
    IPCErrorCode result;
    bool reconnected = false;  // the check had to connect again
};

// Receives the payload of every frame the server sends on its own initiative.
using NotificationHandler = std::function<void(const std::string&)>;

// A message client of one server. One request is in flight at a time; every call reports an
// IPCErrorCode and never throws.
class IMessageClient {
public:
    IMessageClient(std::string clientName, std::string serverName)
        : clientName(std::move(clientName)), serverName(std::move(serverName))
    {}
    virtual ~IMessageClient() = default;
    IMessageClient(const IMessageClient&) = delete;
    IMessageClient& operator=(const IMessageClient&) = delete;

    virtual void SetName(const std::string& name) { clientName = name; }
    // Writes text asking for no reply and returns the outcome of the write.
    virtual IPCErrorCode Send(const std::string& text, bool checkConnection) = 0;
    // Queues text asking for a reply; collect the outcome with WaitReply.
    virtual IPCErrorCode SendRequest(const std::string& text, bool checkConnection) = 0;
    // Waits for the reply of the request in flight (code 5 when there is none).
    virtual IPCErrorCode WaitReply(std::string& reply) = 0;
    virtual ConnectionCheck CheckConnection() = 0;
    virtual IPCErrorCode Connect() = 0;

    const std::string& GetClientName() const { return clientName; }
    const std::string& GetServerName() const { return serverName; }

protected:
    std::string clientName;
    std::string serverName;
};

}  // namespace Velmara::IPC

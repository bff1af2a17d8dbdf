#pragma once

#include "ipc/IMessageClient.h"

#include <memory>

namespace Velmara::IPC {

// The message client of a program: owns its implementation; Send and SendRequest run their own
// connection check first when asked to.
class IPCClient final : public IMessageClient {
public:
    // waitLimitMs bounds every wait of a request (a default bound when 0 or less).
    IPCClient(const std::string& clientName, const std::string& serverName, int waitLimitMs,
              bool connectNow = true, NotificationHandler handler = {});
    ~IPCClient() override;

    IPCErrorCode Send(const std::string& text, bool checkConnection) override;
    IPCErrorCode SendRequest(const std::string& text, bool checkConnection) override;
    IPCErrorCode WaitReply(std::string& reply) override;
    ConnectionCheck CheckConnection() override;
    IPCErrorCode Connect() override;

private:
    std::unique_ptr<IMessageClient> mImpl;
};

}  // namespace Velmara::IPC

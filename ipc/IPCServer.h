#pragma once

#include "ipc/IMessageServer.h"

#include <memory>

namespace Velmara::IPC {

// The message server of a program: forwards every operation to its implementation and stops it
// when destroyed.
class IPCServer final : public IMessageServer {
public:
    explicit IPCServer(const std::string& name);
    ~IPCServer() override;

    void SetName(const std::string& threadName) override;
    bool Start(MessageHandler handler) override;
    bool IsRunning() const override;
    void Stop() override;
    void SendToSession(const std::weak_ptr<Session>& session, const std::string& text) override;
    bool HasPendingMessages() const override;
    bool IsAcceptingClients() const override;
    int GetClientCount() const override;
    void InjectMessage(const std::string& clientName, const std::string& text) override;

private:
    std::unique_ptr<IMessageServer> mImpl;
};

}  // namespace Velmara::IPC

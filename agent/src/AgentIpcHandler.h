#pragma once

#include "ipc/IMessageServer.h"

#include <memory>
#include <string>

namespace Velmara::Agent {

class AgentHttpHost;
class IServiceAdvertiser;

// The control center's client name, the only one the agent's server "TsccAgentServer" obeys.
inline constexpr const char* kControlCenterClientName = "TsccClient";
inline constexpr const char* kAgentServerName = "TsccAgentServer";

// The handler of "TsccAgentServer": the control center's HTTP settings switch the API's port, start
// it and stop it; the advertisement follows the port.
class AgentIpcHandler {
public:
    AgentIpcHandler(AgentHttpHost& host, IServiceAdvertiser& advertiser);

    void OnIpcMessage(const std::shared_ptr<IPC::IMessageServer::Session>& session, const std::string& text,
                      bool replyWanted);

    // Binds the configured port (any free one when taken) and advertises it; the bound port or 0.
    std::int32_t StartServing();

private:
    void SwitchPort(IPC::IMessageServer::Session& session, std::int32_t port);
    void Stop();

    AgentHttpHost& mHost;
    IServiceAdvertiser& mAdvertiser;
};

}  // namespace Velmara::Agent

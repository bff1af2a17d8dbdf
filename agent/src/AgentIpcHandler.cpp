#include "agent/src/AgentIpcHandler.h"

#include "agent/src/AgentHttpHost.h"
#include "agent/src/ServiceAdvertiser.h"
#include "basictools/log/CLog.h"
#include "ipc/messages/IpcCommands.h"

#include <boost/property_tree/ptree.hpp>

#include <exception>

namespace Velmara::Agent {
namespace {

constexpr const char* kIpcCategory = "internal";

using Tessaro::IpcKeys::kHttpPortQuery;
using Tessaro::IpcKeys::kStartHttpServer;
using Tessaro::IpcKeys::kStopHttpServer;
using Tessaro::IpcKeys::kSwitchHttpPort;
namespace IpcReplyError = Tessaro::IpcReplyError;

void ReplyError(IPC::IMessageServer::Session& session, std::string_view error)
{
    session.Reply(Tessaro::IpcReply::Error(error).ToJson());
}

}  // namespace

AgentIpcHandler::AgentIpcHandler(AgentHttpHost& host, IServiceAdvertiser& advertiser)
    : mHost(host), mAdvertiser(advertiser)
{}

void AgentIpcHandler::OnIpcMessage(const std::shared_ptr<IPC::IMessageServer::Session>& session,
                                   const std::string& text, bool)
{
    // The session sends a reply only when the frame asked for one.
    if (!session)
        return;
    try {
        const std::string client = session->GetClientName();
        if (client != kControlCenterClientName) {
            LOG_ERROR(kIpcCategory, "Client is unknown: ", client);
            ReplyError(*session, IpcReplyError::kUnknownClient);
            return;
        }
        const std::optional<Tessaro::IpcTree> tree = Tessaro::ParseIpcJson(text);
        if (!tree) {
            LOG_ERROR(kIpcCategory, "Received message is unparseable.");
            ReplyError(*session, IpcReplyError::kUnparseableMessage);
            return;
        }
        const Tessaro::IpcCommandHeader header(*tree);
        if (!header.IsValid()) {
            LOG_ERROR(kIpcCategory, "Received message is invalid.");
            ReplyError(*session, IpcReplyError::kInvalidMessage);
            return;
        }
        if (header.GetName() == kSwitchHttpPort) {
            const Tessaro::SwitchHttpPortCommand command(*tree);
            if (!command.IsValid()) {
                LOG_ERROR(kIpcCategory, "Received message is invalid.");
                ReplyError(*session, IpcReplyError::kInvalidMessage);
                return;
            }
            SwitchPort(*session, command.GetPort());
        } else if (header.GetName() == kHttpPortQuery) {
            session->Reply(Tessaro::SwitchHttpPortReply(mHost.GetPort(), kHttpPortQuery).ToJson());
        } else if (header.GetName() == kStartHttpServer) {
            StartServing();
        } else if (header.GetName() == kStopHttpServer) {
            Stop();
        } else {
            LOG_ERROR(kIpcCategory, "Command is unknown: ", header.GetName());
            ReplyError(*session, IpcReplyError::kUnknownCommand);
        }
    } catch (const std::exception& error) {
        LOG_ERROR(kIpcCategory, "Exception while processing interprocess message !!!!\n", error.what());
    } catch (...) {
        LOG_ERROR(kIpcCategory, "Exception while processing interprocess message !!!!");
    }
}

std::int32_t AgentIpcHandler::StartServing()
{
    const std::int32_t port = mHost.Bind(-1, true);
    if (port != 0)
        mAdvertiser.Register(static_cast<std::uint16_t>(port), kHttpServiceName);
    return port;
}

void AgentIpcHandler::SwitchPort(IPC::IMessageServer::Session& session, std::int32_t port)
{
    const AgentHttpHost::SwitchResult result = mHost.SwitchPort(port);
    session.Reply(Tessaro::SwitchHttpPortReply(result.port).ToJson());
    if (result.rebound) {
        mAdvertiser.Unregister();
        mAdvertiser.Register(static_cast<std::uint16_t>(result.port), kHttpServiceName);
    } else if (result.port == 0) {
        mAdvertiser.Unregister();
    }
}

void AgentIpcHandler::Stop()
{
    mAdvertiser.Unregister();
    mHost.Stop();
}

}  // namespace Velmara::Agent

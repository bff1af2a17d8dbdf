/*
 * Passes client calls on to a NamedPipeClient that the constructor creates and the object owns.
 * Send and SendRequest add one step: when asked, they run CheckConnection first and write only if
 * it succeeds.
 */
#include "ipc/IPCClient.h"

#include "ipc/NamedPipeClient.h"

namespace Velmara::IPC {

IPCClient::IPCClient(const std::string& clientName, const std::string& serverName, int waitLimitMs,
                     bool connectNow, NotificationHandler handler)
    : IMessageClient(clientName, serverName),
      mImpl(std::make_unique<NamedPipeClient>(clientName, serverName, waitLimitMs, connectNow,
                                              std::move(handler)))
{}

IPCClient::~IPCClient() = default;

IPCErrorCode IPCClient::Send(const std::string& text, bool checkConnection)
{
    if (checkConnection) {
        ConnectionCheck check = CheckConnection();
        // The text is not handed on after a failed check; a check that had to reconnect but
        // succeeded goes on to the write.
        if (!check.result.IsSuccess())
            return check.result;
    }
    // False, because the check has either just run here or was not wanted.
    return mImpl->Send(text, false);
}

IPCErrorCode IPCClient::SendRequest(const std::string& text, bool checkConnection)
{
    if (checkConnection) {
        ConnectionCheck check = CheckConnection();
        if (!check.result.IsSuccess())
            return check.result;
    }
    return mImpl->SendRequest(text, false);
}

IPCErrorCode IPCClient::WaitReply(std::string& reply)
{
    return mImpl->WaitReply(reply);
}

ConnectionCheck IPCClient::CheckConnection()
{
    return mImpl->CheckConnection();
}

IPCErrorCode IPCClient::Connect()
{
    return mImpl->Connect();
}

}  // namespace Velmara::IPC

/*
 * Puts a server object in front of the implementation made by CreateNamedPipeServer. Calls go
 * straight through, and the handler given to Start is moved on, so this class keeps only the
 * endpoint name and the owned implementation.
 */
#include "ipc/IPCServer.h"

#include "ipc/NamedPipeServer.h"

namespace Velmara::IPC {

IPCServer::IPCServer(const std::string& name) : IMessageServer(name), mImpl(CreateNamedPipeServer(name)) {}

IPCServer::~IPCServer()
{
    // Also runs after an explicit Stop, so the implementation's Stop must accept being called
    // twice.
    mImpl->Stop();
}

void IPCServer::SetName(const std::string& threadName)
{
    mImpl->SetName(threadName);
}

bool IPCServer::Start(MessageHandler handler)
{
    return mImpl->Start(std::move(handler));
}

bool IPCServer::IsRunning() const
{
    return mImpl->IsRunning();
}

void IPCServer::Stop()
{
    mImpl->Stop();
}

void IPCServer::SendToSession(const std::weak_ptr<Session>& session, const std::string& text)
{
    mImpl->SendToSession(session, text);
}

bool IPCServer::HasPendingMessages() const
{
    return mImpl->HasPendingMessages();
}

bool IPCServer::IsAcceptingClients() const
{
    return mImpl->IsAcceptingClients();
}

int IPCServer::GetClientCount() const
{
    return mImpl->GetClientCount();
}

void IPCServer::InjectMessage(const std::string& clientName, const std::string& text)
{
    mImpl->InjectMessage(clientName, text);
}

}  // namespace Velmara::IPC

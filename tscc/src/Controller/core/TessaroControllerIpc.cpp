/*
 * Answers the agent's requests in HandleIpcMessage, which checks the client name, the JSON and the
 * command header in that order and replies with an error at the first check that fails. Window
 * commands then act on the registered window under its mutex. A switch is posted for the GUI
 * thread and the current identifier is polled until it matches the target or the checks run out.
 */
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/log/CLog.h"

#include <boost/property_tree/ptree.hpp>

#include <exception>

// The handler of the server "TsccServer": the agent's client asks the control center to show a
// unit, and is told whether it is shown; it also asks whether the window is shown, and raises or
// closes it.

namespace Velmara::Tessaro {
namespace {

constexpr const char* kAgentClientName = "TsccAgentClient";
// A switch is checked this many times, this far apart, before it counts as failed.
constexpr int kSwitchChecks = 5;
// With five checks a failed switch is reported after about 500 ms, so a client has to wait longer
// than that for its reply.
constexpr std::chrono::milliseconds kSwitchCheckPause{100};

std::string ErrorReply(std::string_view error)
{
    return IpcReply::Error(error).ToJson();
}

bool IsWindowCommand(std::string_view name)
{
    return name == IpcKeys::kWindowExists || name == IpcKeys::kRaiseWindow || name == IpcKeys::kCloseWindow;
}

}  // namespace

// Waits for a window command in progress, so once a call with null returns, the handler no longer
// uses the old window and it may be destroyed.
void TessaroController::SetMainWindow(IMainWindow* window)
{
    std::lock_guard<std::mutex> lock(mMainWindowMutex);
    mMainWindow = window;
}

// The mutex stays locked during Raise and Close and is not recursive, so neither may call
// SetMainWindow on the same thread. The existence query takes no action and just reaches the
// success reply.
std::string TessaroController::HandleWindowCommand(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mMainWindowMutex);
    if (mMainWindow == nullptr || !mMainWindow->IsShown())
        return ErrorReply(IpcReplyError::kNoWindow);
    if (name == IpcKeys::kRaiseWindow)
        mMainWindow->Raise();
    else if (name == IpcKeys::kCloseWindow)
        mMainWindow->Close();
    return IpcReply::Success(name).ToJson();
}

void TessaroController::HandleIpcMessage(const std::shared_ptr<IPC::IMessageServer::Session>& session,
                                         const std::string& text, bool)
{
    // The session sends a reply only when the frame asked for one.
    if (!session)
        return;
    try {
        const std::string client = session->GetClientName();
        if (client != kAgentClientName) {
            LOG_ERROR("internal", "Client is unknown: ", client);
            session->Reply(ErrorReply(IpcReplyError::kUnknownClient));
            return;
        }
        const std::optional<IpcTree> tree = ParseIpcJson(text);
        if (!tree) {
            LOG_ERROR("internal", "Received message is unparseable.");
            session->Reply(ErrorReply(IpcReplyError::kUnparseableMessage));
            return;
        }
        const IpcCommandHeader header(*tree);
        if (!header.IsValid()) {
            LOG_ERROR("internal", "Received message is invalid.");
            session->Reply(ErrorReply(IpcReplyError::kInvalidMessage));
            return;
        }
        if (IsWindowCommand(header.GetName())) {
            session->Reply(HandleWindowCommand(header.GetName()));
            return;
        }
        if (header.GetName() != IpcKeys::kSwitchDevice) {
            LOG_ERROR("internal", "Command is unknown: ", header.GetName());
            session->Reply(ErrorReply(IpcReplyError::kUnknownCommand));
            return;
        }
        // If this fails no reply is sent, and the client finds out only when its own wait ends.
        try {
            session->Reply(HandleSwitchDevice(*tree));
        } catch (...) {
            LOG_ERROR("internal", "Failed to reply. This will cause a timeout.");
        }
    } catch (const std::exception& error) {
        LOG_ERROR("internal", "Exception while processing interprocess message !!!!\n", error.what());
    } catch (...) {
        LOG_ERROR("internal", "Exception while processing interprocess message !!!!");
    }
}

// Blocks the calling thread while it polls. It must not run on the GUI thread, which has to be
// free to carry out the posted switch.
std::string TessaroController::HandleSwitchDevice(const IpcTree& tree)
{
    const SwitchDeviceCommand command(tree);
    // Without a target nothing may be torn down.
    if (!command.IsValid()) {
        LOG_ERROR("internal", "Received message is invalid.");
        return ErrorReply(IpcReplyError::kInvalidMessage);
    }
    const USB::UniqueDeviceIdentifier& target = command.GetDeviceIdentifier();
    const std::string success = IpcReply::Success(IpcKeys::kSwitchDevice).ToJson();
    if (target == GetCurrentIdentifier())
        return success;
    PostSwitchToDevice(target);
    RefreshDeviceList(target);
    // The pause comes before the check because the switch has only been posted so far. If it
    // completes after 250 ms, the third check, at about 300 ms, confirms it. Running out of checks
    // does not withdraw the posted switch, which may still be carried out later.
    for (int check = 0; check < kSwitchChecks; ++check) {
        mSwitchConfirmationSleep(kSwitchCheckPause);
        if (target == GetCurrentIdentifier())
            return success;
    }
    return ErrorReply(IpcReplyError::kSwitchFailed);
}

}  // namespace Velmara::Tessaro

/*
 * Turns window commands into JSON requests to the control center and starts its program when
 * asked. The window commands all pass through Request, which holds a mutex for the whole exchange
 * and gives true only for a reply that reports success. The launcher shares nothing with them: it
 * looks up the program's folder and starts it through the process interface.
 */
#include "agent/src/IpcGuiControl.h"

#include "basictools/log/CLog.h"
#include "ipc/IPCClient.h"
#include "ipc/messages/IpcCommands.h"

#include <boost/property_tree/ptree.hpp>
#include "tscc/src/Controller/core/AgentLauncher.h"

namespace Velmara::Agent {
namespace {

constexpr const char* kProgramName = "TessaroCenter";

}  // namespace

IpcGuiWindowControl::IpcGuiWindowControl()
    : IpcGuiWindowControl(std::make_unique<IPC::IPCClient>(kAgentClientName, kControlCenterServerName,
                                                           kControlCenterWaitLimitMs, false))
{}

IpcGuiWindowControl::IpcGuiWindowControl(std::unique_ptr<IPC::IMessageClient> client)
    : mClient(std::move(client))
{}

IpcGuiWindowControl::~IpcGuiWindowControl() = default;

bool IpcGuiWindowControl::Request(const std::string& command)
{
    // Held from sending to the reply, so that two threads cannot take each other's answers; a
    // caller may therefore first wait for another's exchange to end.
    std::lock_guard<std::mutex> lock(mMutex);
    std::string reply;
    const IPC::IPCErrorCode sent = mClient->SendRequest(command, true);
    // A failed send returns at once, without waiting for a reply.
    if (!sent.IsSuccess() || !mClient->WaitReply(reply).IsSuccess())
        return false;
    // A reply such as "{" yields no tree and is logged; a readable error reply gives false without
    // a log line here.
    const std::optional<Tessaro::IpcTree> tree = Tessaro::ParseIpcJson(reply);
    if (!tree) {
        LOG_ERROR("internal", "Received ipc message is unparseable.");
        return false;
    }
    return Tessaro::IpcReply(*tree).IsSuccess();
}

bool IpcGuiWindowControl::WindowExists()
{
    return Request(Tessaro::WindowCommand(Tessaro::IpcKeys::kWindowExists).ToJson());
}

bool IpcGuiWindowControl::SwitchDevice(const USB::UniqueDeviceIdentifier& device)
{
    if (Request(Tessaro::SwitchDeviceCommand(device).ToJson()))
        return true;
    LOG_ERROR("internal", "Sending ipc message to tscc failed.");
    return false;
}

bool IpcGuiWindowControl::RaiseWindow()
{
    return Request(Tessaro::WindowCommand(Tessaro::IpcKeys::kRaiseWindow).ToJson());
}

bool IpcGuiWindowControl::CloseWindow()
{
    return Request(Tessaro::WindowCommand(Tessaro::IpcKeys::kCloseWindow).ToJson());
}

ProgramGuiLauncher::ProgramGuiLauncher(Tessaro::Platform::IProcesses& processes, std::string programFolder,
                                       std::vector<std::string> searchFolders)
    : mProcesses(processes),
      mProgramFolder(std::move(programFolder)),
      mSearchFolders(std::move(searchFolders))
{}

bool ProgramGuiLauncher::Launch(const std::string& serial)
{
    const std::optional<std::string> folder =
        Tessaro::FindInFolders(kProgramName, mProgramFolder, mSearchFolders);
    if (!folder) {
        LOG_WARNING("init", "Program not found: ", kProgramName);
        return false;
    }
    std::vector<std::string> arguments;
    // An empty serial starts the program without arguments.
    if (!serial.empty())
        arguments = {"--serial", serial};
    // Folder and name are joined as they are, so the folder must end with a slash. A process id of
    // 0 means that the start failed.
    return mProcesses.Launch(*folder + kProgramName, arguments) != 0;
}

}  // namespace Velmara::Agent

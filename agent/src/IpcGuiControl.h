#pragma once

#include "agent/src/GuiControl.h"
#include "tscc/src/platform/Processes.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::IPC {
class IMessageClient;
}

namespace Velmara::Agent {

inline constexpr const char* kAgentClientName = "TsccAgentClient";
inline constexpr const char* kControlCenterServerName = "TsccServer";
// Every request to the control center waits this long at most.
inline constexpr int kControlCenterWaitLimitMs = 1500;

// The window commands over the control center's server "TsccServer", one request at a time.
class IpcGuiWindowControl final : public IGuiWindowControl {
public:
    IpcGuiWindowControl();
    // With the client to use (tests).
    explicit IpcGuiWindowControl(std::unique_ptr<IPC::IMessageClient> client);
    ~IpcGuiWindowControl() override;

    bool WindowExists() override;
    bool SwitchDevice(const USB::UniqueDeviceIdentifier& device) override;
    bool RaiseWindow() override;
    bool CloseWindow() override;

private:
    // Sends the command and waits for its reply; true when acknowledged.
    bool Request(const std::string& command);

    std::mutex mMutex;
    std::unique_ptr<IPC::IMessageClient> mClient;
};

// Starts "TessaroCenter" found beside the agent, else in the resource folders (never in the
// working folder), without waiting for it: it opens its window in front on its own.
class ProgramGuiLauncher final : public IGuiLauncher {
public:
    ProgramGuiLauncher(Tessaro::Platform::IProcesses& processes, std::string programFolder,
                       std::vector<std::string> searchFolders);

    bool Launch(const std::string& serial) override;

private:
    Tessaro::Platform::IProcesses& mProcesses;
    const std::string mProgramFolder;
    const std::vector<std::string> mSearchFolders;
};

}  // namespace Velmara::Agent

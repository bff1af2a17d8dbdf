#include "agent/src/AgentServices.h"

#include "agent/src/IpcGuiControl.h"
#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"

#include <stdexcept>

namespace Velmara::Agent {
namespace {

// The full path of the plug-in library ("server", "httpweld"), empty when none is found.
std::string FindPlugin(const std::string& name)
{
    try {
        return Resources::GetInstance()->GetDyLibFullPath(name);
    } catch (const std::runtime_error& error) {
        LOG_WARNING("agent", error.what());
        return {};
    }
}

}  // namespace

TessaroAgentController::Services CreateProgramServices(Tessaro::Platform::IProcesses& processes)
{
    auto* resources = Resources::GetInstance();
    resources->EnsureInitialised();
    std::string programFolder = PathTools::GetParentFolder(PathTools::GetModuleFilePath());
    if (!programFolder.empty() && programFolder.back() != '/')
        programFolder += '/';

    TessaroAgentController::Services services;
    const std::optional<std::filesystem::path> config = HttpConfig::DefaultPath();
    if (!config)
        throw std::runtime_error("No user configuration folder for the HTTP settings (HOME is not set)");
    services.configPath = *config;
    services.serverLibrary = FindPlugin("server");
    services.serviceLibrary = FindPlugin("httpweld");
    services.advertiser = CreateDnsSdAdvertiser();
    services.window = std::make_unique<IpcGuiWindowControl>();
    services.launcher =
        std::make_unique<ProgramGuiLauncher>(processes, programFolder, resources->GetResourcePaths());
    return services;
}

}  // namespace Velmara::Agent

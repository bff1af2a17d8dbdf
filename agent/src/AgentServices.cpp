#include "agent/src/AgentServices.h"

#include "agent/src/IpcGuiControl.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"
#include "tscc/src/platform/HttpApiFiles.h"

#include <stdexcept>

namespace Velmara::Agent {

TessaroAgentController::Services CreateProgramServices(Tessaro::Platform::IProcesses& processes)
{
    auto* resources = Resources::GetInstance();
    resources->EnsureInitialised();
    std::string programFolder = PathTools::GetParentFolder(PathTools::GetModuleFilePath());
    if (!programFolder.empty() && programFolder.back() != '/')
        programFolder += '/';

    TessaroAgentController::Services services;
    const Tessaro::Platform::HttpApiFiles files = Tessaro::Platform::FindHttpApiFiles();
    if (files.config.empty())
        throw std::runtime_error("No user configuration folder for the HTTP settings (HOME is not set)");
    services.configPath = files.config;
    services.serverLibrary = files.serverLibrary.string();
    services.serviceLibrary = files.serviceLibrary.string();
    services.advertiser = CreateDnsSdAdvertiser();
    services.window = std::make_unique<IpcGuiWindowControl>();
    services.launcher =
        std::make_unique<ProgramGuiLauncher>(processes, programFolder, resources->GetResourcePaths());
    return services;
}

}  // namespace Velmara::Agent

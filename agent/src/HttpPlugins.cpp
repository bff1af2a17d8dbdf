/*
 * Loads two shared libraries by path, finds their create and destroy functions by name and keeps
 * the one server and the one service these produce. Both loaders log a failure, a std::exception
 * included, instead of passing it on. Unload works in a fixed order and clears both pointers, so
 * the destructor finds no object left to destroy after an explicit call.
 */
#include "agent/src/HttpPlugins.h"

#include "basictools/log/CLog.h"
#include "httpapi/api/HttpWeldExports.h"
#include "server/api/IServer.h"
#include "server/api/ServerExports.h"

#include <exception>

namespace Velmara::Agent {
namespace {

constexpr const char* kPluginsCategory = "agent";

// The cast cannot check the type, so Function must match the signature of the export. The callers
// test for null before they call.
template <typename Function>
Function FindExport(const SharedLibrary& library, const char* name)
{
    return reinterpret_cast<Function>(library.GetSymbol(name));
}

}  // namespace

HttpPlugins::~HttpPlugins()
{
    Unload();
}

IServer* HttpPlugins::LoadServer(const std::string& libraryPath)
{
    try {
        if (!mServerLibrary.Load(libraryPath)) {
            LOG_ERROR(kPluginsCategory, "creating server failed.", " ", mServerLibrary.GetError());
            return nullptr;
        }
        const auto create = FindExport<CreateServerFunction>(mServerLibrary, "CreateServer");
        // The result is not examined: the server exists or not.
        if (create != nullptr)
            create(&mServer, kServerUrl, "", &mServerLogger);
        if (mServer == nullptr)
            LOG_ERROR(kPluginsCategory, "creating server failed.");
    } catch (const std::exception& error) {
        LOG_ERROR(kPluginsCategory, "creating server failed. ", error.what());
    }
    return mServer;
}

IService* HttpPlugins::LoadService(const std::string& libraryPath, httpweld::IDeviceDirectory& devices)
{
    try {
        if (!mServiceLibrary.Load(libraryPath)) {
            LOG_ERROR(kPluginsCategory, "creating Weld http api service failed.", " ",
                      mServiceLibrary.GetError());
            return nullptr;
        }
        const auto create =
            FindExport<CreateTessaroHttpServiceFunction>(mServiceLibrary, "CreateTessaroHttpService");
        // Evaluated left to right, so a missing export is never called. A nonzero result counts as
        // failure even if a pointer was written, hence the reset to null.
        if (create == nullptr || create(&mService, &devices, kHttpApiVersion) != 0 || mService == nullptr) {
            mService = nullptr;
            LOG_ERROR(kPluginsCategory, "creating Weld http api service failed.");
        }
    } catch (const std::exception& error) {
        LOG_ERROR(kPluginsCategory, "creating Weld http api service failed. ", error.what());
    }
    return mService;
}

void HttpPlugins::Unload()
{
    // Stopped while the service still exists, so nothing plugged in is destroyed under a running
    // server.
    if (mServer != nullptr) {
        mServer->UnplugAll();
        mServer->Stop();
    }
    if (mService != nullptr) {
        if (const auto destroy =
                FindExport<DestroyTessaroHttpServiceFunction>(mServiceLibrary, "DestroyTessaroHttpService"))
            destroy(mService, kHttpApiVersion);
        mService = nullptr;
    }
    if (mServer != nullptr) {
        if (const auto destroy = FindExport<DestroyServerFunction>(mServerLibrary, "DestroyServer"))
            destroy(mServer);
        mServer = nullptr;
    }
    // The destroy functions above are code of these libraries, so unloading comes last.
    mServiceLibrary.Unload();
    mServerLibrary.Unload();
}

}  // namespace Velmara::Agent

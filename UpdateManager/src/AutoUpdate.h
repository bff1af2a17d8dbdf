#pragma once

#include "UpdateManager/src/ProcessLaunch.h"
#include "UpdateManager/src/ProductDescription.h"
#include "UpdateManager/src/UpdateSettings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

// The self-update check of a running program: does the update server offer a newer version of it
// that this system can run? Launch then copies the updater program out of the program's folder
// into the user's data folder and replaces the running process with it.
class AutoUpdate {
public:
    static constexpr const char* UpdaterName = "updater";

    enum Result : std::int32_t { NoUpdate = 0, Compatible = 1, Incompatible = 2 };

    // What the check uses of the system; tests replace them.
    struct Services {
        ExecProgram exec = SystemExec();
        // Where the updater is copied to: <data home>/<maker>/<product name>/temp.
        std::filesystem::path dataHome;
        PlatformVersion platform = RunningPlatformVersion();
        std::filesystem::path downloadFolder;
    };

    // Runs the whole check (one request to the server) during construction.
    AutoUpdate(const std::string& productName, const std::string& productKey,
               const std::string& programFolder, const std::string& currentVersion,
               const UpdateSettings& settings);
    AutoUpdate(const std::string& productName, const std::string& productKey,
               const std::string& programFolder, const std::string& currentVersion,
               const UpdateSettings& settings, Services services);

    bool IsUpdateAvailable() const { return mUpdateAvailable; }
    Result GetResult() const { return mResult; }
    const ProductDescription& Description() const { return mDescription; }

    // Copies the updater and replaces the process with it; returns false when the copy or the
    // replacement failed (the program goes on running).
    bool Launch(const std::string& relaunchCommand, const std::vector<std::string>& relaunchArguments);
    // The updater's argument vector, argv[0] first, passed as is.
    std::vector<std::string> UpdaterArguments(const std::string& updaterPath,
                                              const std::string& relaunchCommand,
                                              const std::vector<std::string>& relaunchArguments) const;
    std::filesystem::path DataFolder() const;

private:
    bool CopyUpdater(const std::filesystem::path& source, std::filesystem::path& destination) const;

    std::string mProductKey;
    std::string mProductName;
    std::string mServerAddress;
    std::string mAffinity;
    bool mUpdateAvailable = false;
    std::filesystem::path mProgramFolder;
    ProductDescription mDescription;
    Result mResult = NoUpdate;
    Services mServices;
};

// Copies a file or a folder tree into the destination folder (replacing what is there); false on
// a file-system error.
bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destinationFolder);

}  // namespace Velmara::UpdateManager

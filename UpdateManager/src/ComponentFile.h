#pragma once

#include "UpdateManager/src/ProductKey.h"

#include <filesystem>
#include <string>

namespace Velmara::UpdateManager {

// One downloadable component of a product, with what is known of it on this computer.
struct ComponentFile {
    std::string downloadAddress;
    std::string checksum;
    std::filesystem::path localPath;
    // Unknown: nothing can be done; UpToDate: nothing to download; UpdateNeeded: to download;
    // InstallerAvailable: downloaded and confirmed; InstallComplete / Error: installed / failed.
    ProductState state = ProductState::Unknown;
    std::string installedHash;
    std::string hash;
    bool shared = false;
    std::string kind;
    std::string name;
    std::string version;
};

}  // namespace Velmara::UpdateManager

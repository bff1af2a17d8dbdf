#pragma once

#include "UpdateManager/src/BackgroundDownloader.h"
#include "UpdateManager/src/Installer.h"
#include "UpdateManager/src/ProductKey.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::UpdateManager {

inline constexpr const char* NotInstalled = "not_installed";

// What is known of a product on this computer.
struct LocalProductInfo {
    ProductKey key;
    std::string name;
    std::string localVersion = NotInstalled;
    std::vector<std::string> uninstallerPaths;
    bool uninstallerFound = false;
    std::string uninstallerMinVersion;
    std::int32_t uninstallerIndex = 0;
    std::string scannerText;
    bool getResources = true;
    bool patchNeeded = false;
    boost::property_tree::ptree properties;
    std::string prefsPath;
};

// One element of a description's "components".
struct ProductComponent {
    std::string name;
    std::string downloadAddress;
    std::string checksum;
    std::string hash;
    std::string version;
    std::string kind;
    std::uint64_t size = 0;
};

// The running system's version, compared against a product's platform limits.
struct PlatformVersion {
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t servicePack = 0;
    bool is64Bit = true;
};
// This system: the kernel release's first three numbers.
PlatformVersion RunningPlatformVersion();

// One product: what is installed, what the update server offers and the download and install status.
struct ProductDescription : LocalProductInfo {
    std::string latestVersion;
    std::string downloadAddress;
    std::string productPage;
    std::string releaseNotes;
    std::string platformMinVersion;
    std::string platformMaxVersion;
    std::string platformDisplayVersion;
    bool only64Bit = false;
    std::string resourcesPage;
    std::string faqPage;
    std::uint64_t size = 0;
    std::string checksum;
    std::string buyPage;
    std::string versionKeySku;
    std::int32_t versionKeyMajor = 0;
    boost::property_tree::ptree parameters;
    std::vector<ProductComponent> components;
    Installer installer;
    std::shared_ptr<BackgroundDownloader> downloader = std::make_shared<BackgroundDownloader>();

    // Reads one entry of the server's "resources"; true when it described this product and was read
    // whole. Fields of the later steps read before a failure stay stored.
    bool AddResourceServerInfo(const boost::property_tree::ptree& entry);
    bool IsPlatformCompatible(const PlatformVersion& system = RunningPlatformVersion()) const;
};

}  // namespace Velmara::UpdateManager

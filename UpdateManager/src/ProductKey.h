#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Velmara::UpdateManager {

// A product on the update server: its sku, its resource group ("soft", "firmware", "manual") and
// its revision ("0"), ordered as a tuple in that order.
struct ProductKey {
    std::string sku;
    std::string type;
    std::string revision = "0";

    auto operator<=>(const ProductKey& other) const = default;
};

enum class ProductState : std::int32_t {
    Unknown = 0,
    UpToDate = 1,
    UpdateNeeded = 2,
    WaitingForOtherDownloads = 3,
    DownloadInProgress = 4,
    DownloadPaused = 5,
    DownloadInterrupted = 6,
    DownloadError = 7,
    InstallerAvailable = 8,
    InstallerStart = 9,
    InstallInProgress = 10,
    InstallComplete = 11,
    InstallError = 12,
    UninstallerStart = 13,
    UninstallInProgress = 14,
    UninstallComplete = 15,
    Error = 16,
};

// "unknown", "up-to-date", ... "error"; "<error state unknown>" outside 0..16.
const char* ProductStateName(ProductState state);

}  // namespace Velmara::UpdateManager

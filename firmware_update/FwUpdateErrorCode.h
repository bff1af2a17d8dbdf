#pragma once

#include <cstdint>

namespace Velmara::FwUpdate {

// Result of every firmware-update operation.
enum FwUpdateErrorCode : std::int32_t {
    Success = 0,
    GenericError = 1,
    DeviceNotFound = 2,
    CannotReadPackageInfo = 3,
    PackagePathNotFound = 4,
    DescriptionFileNotFound = 5,
    InvalidDescriptionFile = 6,
    InvalidPackageFile = 7,
    FailedToOpenPackageFile = 8,
    FailedToOpenDescriptionFile = 9,
    NotEnoughSpace = 10,
    MalformedPackage = 11,
    GenericReadPackageError = 12,
    InvalidDestinationDirectory = 13,
    UpdaterSetupError = 14,
    UpdaterTeardownError = 15,
    FailedToRestartInBootloader = 16,
    FailedToLoadFileInMemory = 17,
    UpdateError = 18,
    DeviceRebootTimeout = 19,
    FailedToGetLatestComponents = 20,
    FailedToCheckComponents = 21,
    FailedToDownloadComponents = 22,
    FailedToInstallDriver = 23,
};

// The text a code is reported under; "Unknown error code" outside the table.
const char* ErrorCodeText(std::int32_t code);

}  // namespace Velmara::FwUpdate

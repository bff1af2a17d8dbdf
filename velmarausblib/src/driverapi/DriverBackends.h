#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Velmara::USB {

class IDriverApi;
class IHotplugSource;

// One loaded back end of the driver API, with the hot-plug source of its units (may be empty).
struct DriverBackend {
    std::shared_ptr<IDriverApi> api;
    std::shared_ptr<IHotplugSource> hotplug;
};

// A back end that is there but cannot start, for a reason of its own that its message gives (a
// broken configuration, say). It is not a missing driver: DriverBackends::Load lets it pass.
class DriverBackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DriverBackendFactory = std::function<DriverBackend()>;

// The back ends of the driver API that the program knows, by name ("sim", "libusb"), and the
// driver registry that selects one: $TESSARO_DRIVER when set, else the first word of the file
// "driver.conf" in the user configuration folder. No selection means the driver is not installed.
class DriverBackends {
public:
    static constexpr const char* RegistryFileName = "driver.conf";
    static constexpr const char* EnvironmentVariable = "TESSARO_DRIVER";

    // The program fills the table at start; a name registered again is replaced.
    static void Register(const std::string& name, DriverBackendFactory factory);
    static void Unregister(const std::string& name);

    // The back-end name the registry selects, or nothing.
    static std::optional<std::string> SelectedName();

    // Loads the selected back end, as loading the driver's library would answer: Success;
    // ErrorFileNotFound when nothing is selected or the name is not registered;
    // DriverCode::ApiVersionMismatch when the back end rejects API version 5.8; ErrorLoadFailed when
    // its factory fails. A DriverBackendError of the factory is logged and passed on.
    static constexpr DriverStatus ErrorFileNotFound = 2;
    static constexpr DriverStatus ErrorLoadFailed = 126;
    static DriverStatus Load(DriverBackend& backend);
};

}  // namespace Velmara::USB

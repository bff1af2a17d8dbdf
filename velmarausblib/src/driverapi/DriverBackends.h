#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

// No back end could be loaded: what() says in plain words what is missing and how to set it.
class DriverMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DriverBackendFactory = std::function<DriverBackend()>;

// The back ends of the driver API that the program knows, by name ("sim", "libusb"), and the
// driver registry that selects one: $TESSARO_DRIVER when set, else the first line of the file
// "driver.conf" in the user configuration folder that is not empty or a comment. Its first word
// names the back end, the words after it are the back end's options. No selection means the driver
// is not installed.
class DriverBackends {
public:
    static constexpr const char* RegistryFileName = "driver.conf";
    static constexpr const char* EnvironmentVariable = "TESSARO_DRIVER";

    // The program fills the table at start; a name registered again is replaced.
    static void Register(const std::string& name, DriverBackendFactory factory);
    static void Unregister(const std::string& name);

    // The back-end name the registry selects, or nothing.
    static std::optional<std::string> SelectedName();
    // The words after the selected name.
    static std::vector<std::string> SelectedOptions();

    // Loads the selected back end, as loading the driver's library would answer: Success;
    // ErrorFileNotFound when nothing is selected or the name is not registered;
    // DriverCode::ApiVersionMismatch when the back end rejects API version 5.8; ErrorLoadFailed when
    // its factory fails. A DriverBackendError of the factory is logged and passed on. On failure,
    // failure (when given) says in plain words what is missing and how to set it (the variable or
    // the registry file by its path); the caller logs it.
    static constexpr DriverStatus ErrorFileNotFound = 2;
    static constexpr DriverStatus ErrorLoadFailed = 126;
    static DriverStatus Load(DriverBackend& backend, std::string* failure = nullptr);
};

}  // namespace Velmara::USB

#include "velmarausblib/src/driverapi/DriverBackends.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::USB {
namespace {

class DriverBackendsSelectionTest : public ::testing::Test {
protected:
    void WriteRegistry(const std::string& text)
    {
        const auto folder = std::filesystem::path(home.Home()) / ".config" / "Velmara" / "TessaroCenter";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / DriverBackends::RegistryFileName) << text;
    }

    Velmara::Testing::IsolatedHome home;
};

TEST_F(DriverBackendsSelectionTest, VariableThenRegistryFile)
{
    const struct {
        std::optional<std::string> variable;
        std::optional<std::string> file;
        std::optional<std::string> selected;
        std::vector<std::string> options;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {}},
        {std::nullopt, "sim\n", "sim", {}},
        {std::nullopt, "# nothing named\n", std::nullopt, {}},
        {"sim", "libusb\n", "sim", {}},
        {"", "sim\n", "sim", {}},
        {"libusb detach-kernel-driver", std::nullopt, "libusb", {"detach-kernel-driver"}},
        {std::nullopt,
         "# real units\n\n  libusb\tdetach-kernel-driver  # audio stops\nsim\n",
         "libusb",
         {"detach-kernel-driver"}},
    };
    for (const auto& entry : cases) {
        home.environment.Set(DriverBackends::EnvironmentVariable, entry.variable);
        std::filesystem::remove_all(std::filesystem::path(home.Home()) / ".config");
        if (entry.file)
            WriteRegistry(*entry.file);
        EXPECT_EQ(DriverBackends::SelectedName(), entry.selected)
            << entry.variable.value_or("-") << " / " << entry.file.value_or("-");
        EXPECT_EQ(DriverBackends::SelectedOptions(), entry.options) << entry.variable.value_or("-");
    }
}

TEST_F(DriverBackendsSelectionTest, AFailedLoadSaysWhatIsMissingAndHowToSetIt)
{
    DriverBackends::Register("broken", []() -> DriverBackend {
        throw std::runtime_error(
            "libusb-1.0.so.0 cannot be loaded; install it with: sudo apt install libusb-1.0-0");
    });
    DriverBackends::Register("empty", [] { return DriverBackend{}; });
    const std::string registry = home.Home() + "/.config/Velmara/TessaroCenter/driver.conf";
    const struct {
        std::optional<std::string> variable;
        std::optional<std::string> file;
        DriverStatus status;
        std::string failure;
    } cases[] = {
        {std::nullopt, std::nullopt, DriverBackends::ErrorFileNotFound,
         "No driver back end is set. Write sim (simulated units) or libusb (real units) into " + registry +
             ", or set TESSARO_DRIVER."},
        {"usb3", "sim\n", DriverBackends::ErrorFileNotFound,
         "The driver back end \"usb3\" that TESSARO_DRIVER names is unknown: set it to broken or empty."},
        {std::nullopt, "usb3\n", DriverBackends::ErrorFileNotFound,
         "The driver back end \"usb3\" that " + registry +
             " names is unknown: write broken or empty there, or set TESSARO_DRIVER."},
        {"broken", std::nullopt, DriverBackends::ErrorLoadFailed,
         "The driver back end \"broken\" cannot be loaded: libusb-1.0.so.0 cannot be loaded; install it "
         "with: "
         "sudo apt install libusb-1.0-0"},
        {"empty", std::nullopt, DriverBackends::ErrorLoadFailed,
         "The driver back end \"empty\" cannot be loaded."},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.failure);
        home.environment.Set(DriverBackends::EnvironmentVariable, entry.variable);
        std::filesystem::remove_all(std::filesystem::path(home.Home()) / ".config");
        if (entry.file)
            WriteRegistry(*entry.file);
        DriverBackend backend;
        std::string failure;
        EXPECT_EQ(DriverBackends::Load(backend, &failure), entry.status);
        EXPECT_EQ(failure, entry.failure);
    }
    DriverBackends::Unregister("broken");
    DriverBackends::Unregister("empty");
}

}  // namespace
}  // namespace Velmara::USB

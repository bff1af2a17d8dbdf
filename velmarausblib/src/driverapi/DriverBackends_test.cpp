#include "velmarausblib/src/driverapi/DriverBackends.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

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

TEST_F(DriverBackendsSelectionTest, AFailedLoadSaysWhatIsMissingAndHowToGetIt)
{
    DriverBackends::Register("broken", []() -> DriverBackend {
        throw std::runtime_error(
            "libusb-1.0.so.0 cannot be loaded; install it with: sudo apt install libusb-1.0-0");
    });
    DriverBackends::Register("empty", [] { return DriverBackend{}; });
    const struct {
        std::optional<std::string> variable;
        DriverStatus status;
        std::vector<std::string> saying;
    } cases[] = {
        {std::nullopt,
         DriverBackends::ErrorFileNotFound,
         {"No USB back end is chosen", "sudo apt install libusb-1.0-0", "TESSARO_DRIVER=libusb",
          "/.config/Velmara/TessaroCenter/driver.conf"}},
        {"usb3",
         DriverBackends::ErrorFileNotFound,
         {"The USB back end \"usb3\" is not part of this program; choose one of ", "\"broken\"",
          "\"empty\""}},
        {"broken",
         DriverBackends::ErrorLoadFailed,
         {"The USB back end \"broken\" cannot be loaded: libusb-1.0.so.0 cannot be loaded; install it with: "
          "sudo apt install libusb-1.0-0"}},
        {"empty", DriverBackends::ErrorLoadFailed, {"The USB back end \"empty\" cannot be loaded."}},
    };
    for (const auto& entry : cases) {
        home.environment.Set(DriverBackends::EnvironmentVariable, entry.variable);
        DriverBackend backend;
        std::string failure;
        EXPECT_EQ(DriverBackends::Load(backend, &failure), entry.status) << entry.variable.value_or("-");
        for (const std::string& text : entry.saying)
            EXPECT_NE(failure.find(text), std::string::npos) << failure;
    }
    DriverBackends::Unregister("broken");
    DriverBackends::Unregister("empty");
}

}  // namespace
}  // namespace Velmara::USB

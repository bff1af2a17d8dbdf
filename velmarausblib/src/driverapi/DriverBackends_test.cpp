#include "velmarausblib/src/driverapi/DriverBackends.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, "sim\n", "sim"},
        {std::nullopt, "# nothing named\n", std::nullopt},
        {"sim", "libusb\n", "sim"},
        {"", "sim\n", "sim"},
    };
    for (const auto& entry : cases) {
        home.environment.Set(DriverBackends::EnvironmentVariable, entry.variable);
        std::filesystem::remove_all(std::filesystem::path(home.Home()) / ".config");
        if (entry.file)
            WriteRegistry(*entry.file);
        EXPECT_EQ(DriverBackends::SelectedName(), entry.selected)
            << entry.variable.value_or("-") << " / " << entry.file.value_or("-");
    }
}

}  // namespace
}  // namespace Velmara::USB

#include "tscc/src/platform/HttpApiFiles.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro::Platform {
namespace {

TEST(HttpApiFiles, TheSettingsFileIsInTheUserConfigurationFolder)
{
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", folder.Path().string());
    const std::filesystem::path expected = folder.Path() / "Velmara/TessaroCenter/httpapi/config.json";
    EXPECT_EQ(FindHttpConfigPath(), expected);
    EXPECT_EQ(FindHttpApiFiles().config, expected);
}

TEST(HttpApiFiles, InstalledOnlyWhenAllThreeFilesExist)
{
    Velmara::Testing::TempFolder folder;
    const std::filesystem::path server = folder.WriteFile("lib/libserver.so", "x");
    const std::filesystem::path service = folder.WriteFile("lib/libhttpweld.so", "x");
    const std::filesystem::path config = folder.WriteFile("httpapi/config.json", "{}");
    const std::filesystem::path missing = folder.Path() / "none";
    const std::filesystem::path aFolder = folder.MakeFolder("a-folder");
    struct Case {
        HttpApiFiles files;
        bool installed;
    };
    const Case cases[] = {
        {{server, service, config}, true},  {{missing, service, config}, false},
        {{server, missing, config}, false}, {{server, service, missing}, false},
        {{server, service, {}}, false},     {{server, service, aFolder}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.files.AreInstalled(), c.installed)
            << c.files.serverLibrary << " " << c.files.serviceLibrary << " " << c.files.config;
    }
}

}  // namespace
}  // namespace Velmara::Tessaro::Platform

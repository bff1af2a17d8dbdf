#include "UpdateManager/src/AutoUpdate.h"

#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;

class AutoUpdateTest : public ::testing::Test {
protected:
    AutoUpdateTest()
    {
        services.dataHome = folder.MakeFolder("data");
        services.downloadFolder = folder / "downloads";
        services.platform = {6, 1, 0, true};
        services.exec = [this](const std::string& path, const std::vector<std::string>& argv) {
            execPath = path;
            execArgv = argv;
        };
        settings.serverAddress = server.Address();
        folder.WriteFile("program/updater", "#!/bin/sh\n");
        fs::create_directories(folder.Path() / "data/Velmara/Tessaro Center");
    }

    AutoUpdate Check(const std::string& current)
    {
        return AutoUpdate("Tessaro Center", "tscc", folder / "program", current, settings, services);
    }

    Velmara::Testing::LogCapture log{"update_manager"};
    Velmara::Testing::TempFolder folder;
    Testing::UpdateServer server;
    UpdateSettings settings;
    AutoUpdate::Services services;
    std::string execPath;
    std::vector<std::string> execArgv;
};

TEST_F(AutoUpdateTest, NewerCompatibleVersionIsOffered)
{
    server.Publish("soft", {{"tscc", "2.5.1", "tscc.run", "x", ""}}, "linux");
    const AutoUpdate check = Check("2.5.0.1665");
    EXPECT_TRUE(check.IsUpdateAvailable());
    EXPECT_EQ(check.GetResult(), AutoUpdate::Compatible);
    EXPECT_EQ(log.LinesWith("Latest Available version:2.5.1").size(), 1u);

    server.Publish("soft", {{"tscc", "2.5.0.1665", "tscc.run", "x", ""}}, "linux");
    EXPECT_EQ(Check("2.5.0.1665").GetResult(), AutoUpdate::NoUpdate);

    server.Publish("soft", {{"tscc", "2.6", "tscc.run", "x", "\"platform_min_version\": \"7.0\","}}, "linux");
    const AutoUpdate tooNew = Check("2.5.0.1665");
    EXPECT_EQ(tooNew.GetResult(), AutoUpdate::Incompatible);
    EXPECT_FALSE(tooNew.IsUpdateAvailable());
}

TEST_F(AutoUpdateTest, UnreachableServerOffersNothing)
{
    settings.serverAddress = "https://localhost:1";
    EXPECT_EQ(Check("2.5.0").GetResult(), AutoUpdate::NoUpdate);
}

TEST_F(AutoUpdateTest, UpdaterIsCopiedAndExecutedWithTheArgumentsAsGiven)
{
    settings.affinity = "blue team";
    AutoUpdate check = Check("2.5.0");
    folder.WriteFile("data/Velmara/Tessaro Center/temp/updater", "old copy");
    EXPECT_FALSE(check.Launch("/opt/Tessaro Center/TessaroCenter", {"--serial", "\"A 1\""}));
    const std::string copied = folder / "data/Velmara/Tessaro Center/temp/updater";
    EXPECT_EQ(execPath, copied);
    EXPECT_EQ(execArgv, (std::vector<std::string>{
                            copied, "--product-sku", "tscc", "--server", server.Address(), "--affinity",
                            "blue team", "--", "/opt/Tessaro Center/TessaroCenter", "--serial", "\"A 1\""}));
    EXPECT_EQ(Velmara::Testing::ReadFile(copied), "#!/bin/sh\n") << "the old copy is replaced";
    // The exec seam came back: the replacement failed and the caller shows its failure text.
    EXPECT_EQ(log.LinesWith("Failed to launch the Auto Update.").size(), 1u);
}

TEST_F(AutoUpdateTest, WithoutAffinityThereIsNoAffinityArgument)
{
    AutoUpdate check = Check("2.5.0");
    check.Launch("/usr/bin/tscc", {});
    EXPECT_EQ(std::count(execArgv.begin(), execArgv.end(), "--affinity"), 0);
    EXPECT_EQ(execArgv.back(), "/usr/bin/tscc");
}

TEST_F(AutoUpdateTest, MissingUpdaterAbortsTheLaunch)
{
    fs::remove(folder.Path() / "program/updater");
    AutoUpdate check = Check("2.5.0");
    EXPECT_FALSE(check.Launch("/usr/bin/tscc", {}));
    EXPECT_TRUE(execPath.empty());
    EXPECT_EQ(log.LinesWith("Updater tool not found.").size(), 1u);
    EXPECT_EQ(log.LinesWith("Aborting Auto Update.").size(), 1u);
}

TEST_F(AutoUpdateTest, HubCopiesBelowItsOwnMakerFolder)
{
    const AutoUpdate hub("Velmara Hub", "hub", folder / "program", "1.0", settings, services);
    EXPECT_EQ(hub.DataFolder(), folder.Path() / "data/VelmaraHub/Velmara Hub/temp");
}

}  // namespace
}  // namespace Velmara::UpdateManager

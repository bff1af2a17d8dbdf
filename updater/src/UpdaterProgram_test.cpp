// Runs the updater program against a local update server, under the virtual display of the test.

#include "UpdateManager/src/AutoUpdate.h"
#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "basictools/platform/BuildLayout.h"
#include "basictools/testing/RunningProgram.h"
#include "updater/src/UpdaterCommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace Velmara::Updater {
namespace {

namespace fs = std::filesystem;
using UpdateManager::Testing::Fault;
using Velmara::Testing::ReadFile;
using Velmara::Testing::RunningProgram;

class UpdaterProgram : public ::testing::Test {
protected:
    UpdaterProgram()
    {
        // The program trusts the test's certificate authority as one of the system's.
        mUser.Environment().Set(
            "SSL_CERT_FILE",
            mTemp.WriteFile("ca.pem", UpdateManager::Testing::TrustedAuthority().CertificatePem()));
        mCaller = mTemp.WriteFile(
            "bin/caller", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + Relaunched() + "\"\n");
        fs::permissions(mCaller, fs::perms::owner_all);
        // The caller's data folder, where its self-update put the updater.
        mTemp.MakeFolder("data/Velmara/TessaroCenter/temp");
    }

    std::string Relaunched() const { return mTemp / "relaunched.txt"; }
    std::string Installed() const { return mTemp / "installed.txt"; }

    // The product "tool" in version 2.0, its installer a script that records its arguments.
    void PublishTool() { mServer.Publish("soft", {{"tool", "2.0", "tool.sh", Installer(), ""}}, "linux"); }
    std::string Installer() const { return "#!/bin/sh\necho \"$@\" > \"" + Installed() + "\"\n"; }

    std::vector<std::string> Arguments(const std::string& product) const
    {
        return {"--product-sku", product, "--server", mServer.Address(), "--", mCaller, "one", "two words"};
    }

    // The regular files left in the user's data folder.
    std::vector<std::string> FilesInUserData() const
    {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mTemp / "data"))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        return files;
    }

    Velmara::Testing::ProgramEnvironment mUser{"update_manager download install"};
    const Velmara::Testing::TempFolder& mTemp = mUser.Temp();
    UpdateManager::Testing::UpdateServer mServer;
    std::string mCaller;
};

TEST_F(UpdaterProgram, WithoutAProductKeyPrintsTheUsage)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"--product-sku"}}) {
        RunningProgram program(UPDATER_PROGRAM, arguments);
        EXPECT_EQ(program.WaitForExit(), 1);
        // (A debug build of JUCE announces its version on standard error first.)
        const std::string text = program.Text();
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), std::string(UpdaterUsage()).size())),
                  UpdaterUsage());
    }
}

TEST_F(UpdaterProgram, InstallsTheUpdateRemovesTheDownloadAndStartsTheCallerAgain)
{
    PublishTool();
    RunningProgram program(UPDATER_PROGRAM, Arguments("tool"));
    EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
    EXPECT_EQ(ReadFile(Installed()), "/VERYSILENT /NORESTART\n") << program.Text();
    EXPECT_EQ(ReadFile(Relaunched()), "one\ntwo words\n") << program.Text();
    EXPECT_EQ(FilesInUserData(), std::vector<std::string>{});
    EXPECT_EQ(program.Text().find("not handled"), std::string::npos) << program.Text();
}

TEST_F(UpdaterProgram, LogsItsSuccessInALogOfItsOwn)
{
    // The shipped logging configuration, as the control center and the updater read it.
    fs::copy_file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/log.conf", mTemp / "share/log.conf",
                  fs::copy_options::overwrite_existing);
    PublishTool();
    RunningProgram program(UPDATER_PROGRAM, Arguments("tool"));
    ASSERT_EQ(program.WaitForExit(), 0) << program.Text();
    const fs::path logs = mTemp / "data/Velmara/TessaroCenter/logs";
    const std::string log = ReadFile(logs / "Updater_0.log");
    EXPECT_NE(log.find("Install of product 'soft/tool,0' succeeded with new status up-to-date"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("failed or was cancelled"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(logs / "TessaroCenter_0.log"));
}

TEST_F(UpdaterProgram, TheCopyThatTheSelfUpdateStartsLogsInALogOfItsOwn)
{
    // An installed caller, its program data (the shipped logging configuration) beside it; nothing
    // names the program data otherwise.
    const fs::path prefix = mTemp / "installed";
    const fs::path caller = prefix / "bin/TessaroCenter";
    ASSERT_EQ(Platform::PrefixOfProgram(caller), prefix.string());
    fs::create_directories(caller.parent_path());
    fs::copy_file(mCaller, caller);
    fs::create_directories(Platform::InstallDataFolder(prefix.string()));
    fs::copy_file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/log.conf",
                  fs::path(Platform::InstallDataFolder(prefix.string())) / "log.conf");
    mUser.Environment().Set("TESSARO_DATA_DIR", std::nullopt);
    PublishTool();

    // The caller's self-update: the updater copied into its data folder, started with the
    // command line the copy gets (a process of its own here, rather than in the test's place).
    std::optional<RunningProgram> started;
    std::string startedPath;
    UpdateManager::AutoUpdate::Services services;
    services.dataHome = mTemp / "data";
    services.exec = [&](const std::string& path, const std::vector<std::string>& argv) {
        startedPath = path;
        started.emplace(path, std::vector<std::string>(argv.begin() + 1, argv.end()));
    };
    UpdateManager::AutoUpdate update("TessaroCenter", "tool",
                                     fs::path(UPDATER_PROGRAM).parent_path().string(), "1.0",
                                     {mServer.Address(), "", "", {}}, services);
    ASSERT_TRUE(update.IsUpdateAvailable());
    update.Launch(caller.string(), {});
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(fs::path(startedPath).parent_path(), mTemp / "data/Velmara/TessaroCenter/temp");
    ASSERT_EQ(started->WaitForExit(), 0) << started->Text();

    EXPECT_TRUE(fs::exists(Relaunched())) << "the caller started again";
    const std::string log = ReadFile(mTemp / "data/Velmara/TessaroCenter/logs/Updater_0.log");
    EXPECT_NE(log.find("Install of product 'soft/tool,0' succeeded with new status up-to-date"),
              std::string::npos)
        << log << started->Text();
}

TEST_F(UpdaterProgram, AServerWithoutHttpsIsRefusedAndNothingElseIsSaidOfIt)
{
    PublishTool();
    std::vector<std::string> arguments = Arguments("tool");
    const std::string server = "http://" + mServer.Address().substr(std::string("https://").size());
    arguments[3] = server;
    RunningProgram program(UPDATER_PROGRAM, arguments);
    EXPECT_EQ(program.WaitForExit(), 1) << program.Text();
    const std::string refusal = "Refused to fetch " + server +
                                "/api/resources/soft/tool%2C0/linux/latest: only https addresses are fetched";
    const std::string& text = program.Text();
    const std::size_t said = text.find(refusal);
    EXPECT_NE(said, std::string::npos) << text;
    EXPECT_EQ(text.find(refusal, said + 1), std::string::npos) << "said once:\n" << text;
    EXPECT_EQ(text.find("invalid response"), std::string::npos) << text;
    EXPECT_EQ(text.find("Could not get product information"), std::string::npos) << text;
    EXPECT_TRUE(mServer.server.Requests().empty());
}

TEST_F(UpdaterProgram, TakesTheServerFromTheSettingsAndSendsTheAffinityUnderTheirHeader)
{
    PublishTool();
    mTemp.WriteFile(
        "config/Velmara/TessaroCenter/update.json",
        "{\"server\": \"" + mServer.Address() + "\", \"affinity_header\": \"X-Update-Affinity\"}");
    RunningProgram program(UPDATER_PROGRAM, {"--product-sku", "tool", "--affinity", "beta", "--", mCaller});
    EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
    EXPECT_EQ(ReadFile(Relaunched()), "") << "started again without arguments";
    EXPECT_TRUE(fs::exists(Relaunched()));
    const auto requests = mServer.server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "/api/resources/soft/tool,0/linux/latest");
    const auto affinity = requests[0].headers.find("X-Update-Affinity");
    ASSERT_NE(affinity, requests[0].headers.end());
    EXPECT_EQ(affinity->second, "beta");
}

TEST_F(UpdaterProgram, AFailedDownloadStartsTheCallerAgainWithoutAutoUpdate)
{
    PublishTool();
    mServer.server.Serve("/files/tool.sh", Installer(), Fault::CorruptBody);
    RunningProgram program(UPDATER_PROGRAM, Arguments("tool"));
    EXPECT_EQ(program.WaitForExit(), 0) << program.Text();
    EXPECT_FALSE(fs::exists(Installed())) << "nothing unchecked is run";
    EXPECT_EQ(ReadFile(Relaunched()), "one\ntwo words\n--disable-auto-update\n") << program.Text();
}

TEST_F(UpdaterProgram, AProductTheServerDoesNotKnowEndsWithoutRelaunch)
{
    PublishTool();
    RunningProgram program(UPDATER_PROGRAM, Arguments("ghost"));
    EXPECT_EQ(program.WaitForExit(), 1) << program.Text();
    EXPECT_FALSE(fs::exists(Relaunched()));
}

}  // namespace
}  // namespace Velmara::Updater

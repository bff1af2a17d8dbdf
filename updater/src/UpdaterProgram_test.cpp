// Runs the updater program against a local update server, under the virtual display of the test.

#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "basictools/testing/RunningProgram.h"
#include "updater/src/UpdaterCommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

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

#include "UpdateManager/src/Installer.h"
#include "UpdateManager/src/ConfirmFile.h"
#include "UpdateManager/src/InstallThread.h"
#include "basictools/files/FileDigest.h"
#include "basictools/testing/LogCapture.h"

#include <Poco/Zip/Compress.h>

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;
using Velmara::Testing::ReadFile;

// ---------------------------------------------------------------- state decision

struct StateCase {
    const char* name;
    ProductState before;
    const char* local;
    const char* latest;
    bool file;     // the installer file is on disk
    int sideSize;  // the size its ".confirm" file records; -1: no side file
    ProductState after;
    // What the side file records besides: the version (none: no member) and whether another
    // checksum than the one the server now gives.
    const char* sideVersion = "2.0";
    bool otherChecksum = false;
};

class StateDecisionTest : public ::testing::TestWithParam<StateCase> {
protected:
    Velmara::Testing::TempFolder folder;
};

TEST_P(StateDecisionTest, FollowsVersionsAndTheDownloadOnDisk)
{
    const StateCase& c = GetParam();
    Installer installer;
    installer.key = {"p", "firmware", "0"};
    installer.installerPath = folder / "p.zip";
    installer.expectedChecksum = "781e5e245d69b566979b86e28d23f2c7";  // of "0123456789"
    if (c.file)
        folder.WriteFile("p.zip", "0123456789");
    if (c.sideSize >= 0)
        folder.WriteFile(
            "p.zip.confirm",
            "{\"size\": \"" + std::to_string(c.sideSize) + "\", \"checksum\": \"" +
                (c.otherChecksum ? "0123456789abcdef0123456789abcdef" : installer.expectedChecksum) +
                "\", \"extension\": \".zip\"" +
                (c.sideVersion ? std::string(", \"version\": \"") + c.sideVersion + "\"" : "") + "}");
    installer.SetState(c.before);
    installer.ComputeState(c.local, c.latest);
    EXPECT_EQ(ProductStateName(installer.State()), std::string(ProductStateName(c.after))) << c.name;
    if (c.file && c.after == ProductState::UpdateNeeded) {
        EXPECT_FALSE(fs::exists(folder / "p.zip")) << "an earlier download of something else goes";
        EXPECT_FALSE(fs::exists(folder / "p.zip.confirm"));
    }
    if (c.after == ProductState::DownloadPaused) {
        EXPECT_EQ(installer.bytesOnDisk, 10u);
    }
    if (c.sideSize >= 0 && c.sideSize != 10) {
        EXPECT_FALSE(fs::exists(folder / "p.zip.confirm")) << "a side file that does not match goes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StateDecisionTest,
    ::testing::Values(
        StateCase{"equal versions", ProductState::Unknown, "1.2.3.4", "1.2.3.4", false, -1,
                  ProductState::UpToDate},
        StateCase{"not installed", ProductState::Unknown, "not_installed", "1.2", false, -1,
                  ProductState::UpdateNeeded},
        StateCase{"no latest", ProductState::UpToDate, "1.0", "", false, -1, ProductState::Unknown},
        StateCase{"single-part latest", ProductState::UpToDate, "1.0", "1", false, -1, ProductState::Unknown},
        StateCase{"install error stays", ProductState::InstallError, "1.0", "1.0", false, -1,
                  ProductState::InstallError},
        StateCase{"install complete", ProductState::InstallComplete, "1.0", "2.0", false, -1,
                  ProductState::UpToDate},
        StateCase{"download running", ProductState::DownloadInProgress, "1.0", "2.0", true, -1,
                  ProductState::DownloadInProgress},
        StateCase{"partial file", ProductState::UpdateNeeded, "1.0", "2.0", true, -1,
                  ProductState::DownloadPaused},
        StateCase{"confirmed file", ProductState::UpdateNeeded, "1.0", "2.0", true, 10,
                  ProductState::InstallerAvailable},
        StateCase{"other size", ProductState::InstallerAvailable, "1.0", "2.0", true, 11,
                  ProductState::DownloadPaused},
        StateCase{"interrupted kept", ProductState::DownloadInterrupted, "1.0", "2.0", true, -1,
                  ProductState::DownloadInterrupted},
        StateCase{"earlier version confirmed", ProductState::InstallerAvailable, "1.0", "2.0", true, 10,
                  ProductState::UpdateNeeded, "1.9"},
        StateCase{"other checksum confirmed", ProductState::InstallerAvailable, "1.0", "2.0", true, 10,
                  ProductState::UpdateNeeded, "2.0", true},
        StateCase{"confirmed without version", ProductState::DownloadPaused, "1.0", "2.0", true, 10,
                  ProductState::UpdateNeeded, nullptr},
        StateCase{"firmware suffix", ProductState::Unknown, "1.2.3.65535", "1.2.3.12", false, -1,
                  ProductState::UpToDate}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

ComponentFile Component(const std::string& name, const std::string& hash, const std::string& installed = "")
{
    ComponentFile file;
    file.downloadAddress = "https://h/" + name;
    file.localPath = "/tmp/" + name;
    file.name = name;
    file.hash = hash;
    file.installedHash = installed;
    return file;
}

TEST(ComponentStateTest, InstalledDeliveredOrUnselectedComponentsAreNotDownloaded)
{
    Installer installer;
    installer.SetFormatSelection(Installer::AllFormats);
    ComponentFile installed = Component("synth.zip", "abcd", "abcd");
    ComponentFile needed = Component("synth.zip", "ef01", "abcd");
    ComponentFile noAddress = Component("synth.zip", "ef01");
    noAddress.downloadAddress.clear();
    installer.ComputeComponentState(installed);
    installer.ComputeComponentState(needed);
    installer.ComputeComponentState(noAddress);
    EXPECT_EQ(installed.state, ProductState::UpToDate);
    EXPECT_EQ(needed.state, ProductState::UpdateNeeded);
    EXPECT_EQ(noAddress.state, ProductState::Unknown);

    installer.deliveredHashes = {"ef01"};
    installer.ComputeComponentState(needed);
    EXPECT_EQ(needed.state, ProductState::UpToDate);

    installer.deliveredHashes.clear();
    installer.SetFormatSelection(Installer::AllFormats & ~(1u << 2));
    ComponentFile standalone = Component("x_standalone.zip", "1");
    installer.ComputeComponentState(standalone);
    EXPECT_EQ(standalone.state, ProductState::UpToDate);
}

TEST(PatchInstallTest, SoftProductsWithSomeComponentsInstalledInstallByComponent)
{
    Installer installer;
    installer.key = {"p", "soft", "0"};
    installer.SetFormatSelection(Installer::AllFormats);
    installer.silentInstall = true;
    installer.componentFiles = {Component("a", "1"), Component("b", "2")};
    installer.componentFiles[0].state = ProductState::UpToDate;
    installer.componentFiles[1].state = ProductState::UpdateNeeded;
    EXPECT_TRUE(installer.IsPatchInstall());
    installer.componentFiles[0].state = ProductState::UpdateNeeded;
    EXPECT_FALSE(installer.IsPatchInstall()) << "every component needed: the main installer";
    installer.key.type = "firmware";
    installer.componentFiles[0].state = ProductState::UpToDate;
    EXPECT_FALSE(installer.IsPatchInstall()) << "only software installs by component";
}

// ---------------------------------------------------------------- installation steps

// An installer that is a shell script: it writes its arguments to a file and exits with the code
// the test chose.
class InstallStepsTest : public ::testing::Test {
protected:
    InstallStepsTest()
    {
        script = folder.WriteFile("setup.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"" +
                                                  (folder / "argv.txt") + "\"\nexit $(cat \"" +
                                                  (folder / "code.txt") + "\")\n");
        fs::permissions(script, fs::perms::owner_all);
        folder.WriteFile("code.txt", "0");
        installer.key = {"p", "soft", "0"};
        installer.installerPath = script;
        installer.expectedChecksum = FileMd5Hex(script);
        installer.SetState(ProductState::InstallInProgress);
    }

    std::string Argv() const { return ReadFile(folder / "argv.txt"); }

    Velmara::Testing::LogCapture log{"install"};
    Velmara::Testing::TempFolder folder;
    std::string script;
    Installer installer;
};

TEST_F(InstallStepsTest, ScriptInstallerGetsItsArgumentsAsGiven)
{
    installer.silentInstall = true;
    installer.installerArgument = "--target=/opt/a b";
    installer.InstallMainFile();
    EXPECT_EQ(installer.State(), ProductState::InstallComplete) << log.Text();
    EXPECT_FALSE(installer.IsRunning());
    EXPECT_EQ(Argv(), "/VERYSILENT\n/NORESTART\n--target=/opt/a b\n");
    EXPECT_EQ(log.LinesWith("Install ok for installer " + script).size(), 1u);
}

TEST_F(InstallStepsTest, FailedSilentRunIsRetriedVisiblyOnlyWithTheSilentFlag)
{
    std::vector<std::vector<std::string>> runs;
    installer.spawn = [&](const std::string&, const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return runs.size() == 1 ? 1 : 0;
    };
    installer.silentInstall = true;
    installer.InstallMainFile();
    EXPECT_EQ(installer.State(), ProductState::InstallComplete);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], std::vector<std::string>{script});
    EXPECT_EQ(installer.errorText, "");
    EXPECT_EQ(log.LinesWith("Install firstly failed with silent install then succeed").size(), 1u);

    runs.clear();
    installer.silentInstall = false;
    installer.spawn = [&](const std::string&, const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return 2;
    };
    installer.SetState(ProductState::InstallInProgress);
    installer.InstallMainFile();
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(installer.State(), ProductState::InstallError);
    EXPECT_EQ(installer.errorText, "\nInstall failed " + script + "\n");
}

TEST_F(InstallStepsTest, WrongOrMissingChecksumIsNeverRun)
{
    for (const std::string& checksum : {std::string(32, '0'), std::string()}) {
        installer.expectedChecksum = checksum;
        installer.SetState(ProductState::InstallInProgress);
        installer.InstallMainFile();
        EXPECT_EQ(installer.State(), ProductState::InstallError) << "checksum '" << checksum << "'";
        EXPECT_EQ(installer.errorText, "Checksum failed " + script + "\n");
        EXPECT_EQ(Argv(), "");
    }
}

std::string MakeZip(const Velmara::Testing::TempFolder& folder, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::string path = folder / name;
    std::ofstream out(path, std::ios::binary);
    Poco::Zip::Compress compress(out, true);
    for (const auto& [entry, content] : entries) {
        std::istringstream in(content);
        compress.addFile(in, Poco::DateTime(), Poco::Path(entry, Poco::Path::PATH_UNIX));
    }
    compress.close();
    return path;
}

TEST_F(InstallStepsTest, ArchiveIsExtractedByItsConfirmedExtension)
{
    const std::string archive = MakeZip(folder, "pkg.bin", {{"data/info.json", "{}"}, {"data/a.img", "A"}});
    WriteConfirmFile(archive, "", ".zip", "1.0");
    installer.installerPath = archive;
    installer.expectedChecksum = FileMd5Hex(archive);
    installer.extractionFolder = folder / "out";
    installer.InstallMainFile();
    EXPECT_EQ(installer.State(), ProductState::InstallComplete) << log.Text();
    EXPECT_EQ(ReadFile(folder / "out/data/a.img"), "A");
}

TEST_F(InstallStepsTest, ArchiveReachingOutsideItsFolderIsRefused)
{
    // The writer refuses such names: the entry is renamed in the archive's bytes afterwards.
    std::string bytes = ReadFile(MakeZip(folder, "evil.zip", {{"xx/escaped.txt", "x"}}));
    for (std::size_t at = bytes.find("xx/"); at != std::string::npos; at = bytes.find("xx/", at))
        bytes.replace(at, 3, "../");
    const std::string archive = folder.WriteFile("evil.zip", bytes);
    installer.installerPath = archive;
    installer.expectedChecksum = FileMd5Hex(archive);
    installer.extractionFolder = folder / "out";
    installer.InstallMainFile();
    EXPECT_EQ(installer.State(), ProductState::Error);
    EXPECT_FALSE(fs::exists(folder / "escaped.txt"));
    EXPECT_EQ(installer.errorText, "Unzip failed " + archive + "\n");
}

TEST_F(InstallStepsTest, PatchInstallStopsAtTheFirstBadComponent)
{
    std::vector<std::string> ran;
    installer.spawn = [&](const std::string& path, const std::vector<std::string>&) {
        ran.push_back(path);
        return 0;
    };
    for (const char* name : {"one.sh", "two.sh", "three.sh"}) {
        ComponentFile file = Component(name, name);
        file.localPath = folder.WriteFile(name, name);
        file.checksum = FileMd5Hex(file.localPath);
        file.state = ProductState::InstallerAvailable;
        installer.componentFiles.push_back(file);
    }
    installer.componentFiles[1].checksum = std::string(32, 'f');
    installer.InstallComponents("");
    EXPECT_EQ(ran, std::vector<std::string>{folder / "one.sh"});
    EXPECT_EQ(installer.State(), ProductState::InstallError);
    EXPECT_EQ(installer.errorText, "Checksum failed " + (folder / "two.sh") + "\n");
    EXPECT_EQ(installer.componentFiles[0].state, ProductState::InstallComplete);
}

// ---------------------------------------------------------------- install thread

TEST_F(InstallStepsTest, InstallThreadRunsRecordsInOrderAndRefusesAFullQueue)
{
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    const SpawnAndWait blocking = [&](const std::string&, const std::vector<std::string>&) {
        if (first) {
            first = false;
            started.set_value();
            released.wait();
        }
        return 0;
    };
    std::vector<std::unique_ptr<Installer>> records;
    for (std::size_t i = 0; i < InstallThread::Capacity + 2; ++i) {
        auto record = std::make_unique<Installer>(installer);
        record->spawn = blocking;
        records.push_back(std::move(record));
    }
    Installer untouched = installer;
    untouched.SetState(ProductState::InstallerAvailable);
    {
        InstallThread thread;
        ASSERT_TRUE(thread.Push(records[0].get()));
        started.get_future().wait();  // the worker holds the first record: the queue is empty
        for (std::size_t i = 1; i <= InstallThread::Capacity; ++i)
            ASSERT_TRUE(thread.Push(records[i].get())) << i;
        EXPECT_FALSE(thread.Push(records.back().get()));
        EXPECT_FALSE(records.back()->IsHeld());
        EXPECT_EQ(log.LinesWith("failed to be pushed in the queue.").size(), 1u);
        EXPECT_FALSE(thread.Push(nullptr));
        release.set_value();
        // Taken as they come: the output queue holds as many as the input queue.
        std::vector<Installer*> finished;
        while (finished.size() < InstallThread::Capacity + 1)
            if (Installer* record = thread.PopFinished())
                finished.push_back(record);
        for (std::size_t i = 0; i < finished.size(); ++i)
            EXPECT_EQ(finished[i], records[i].get()) << "in push order";
    }
    for (std::size_t i = 0; i <= InstallThread::Capacity; ++i) {
        EXPECT_EQ(records[i]->State(), ProductState::InstallComplete) << i;
        EXPECT_FALSE(records[i]->IsHeld()) << i;
    }
    EXPECT_EQ(records.back()->State(), ProductState::InstallInProgress);
}

TEST_F(InstallStepsTest, RecordInAnotherStateComesOutUnchanged)
{
    InstallThread thread;
    installer.SetState(ProductState::InstallerAvailable);
    ASSERT_TRUE(thread.Push(&installer));
    Installer* finished = nullptr;
    while ((finished = thread.PopFinished()) == nullptr) {
        std::this_thread::yield();
    }
    EXPECT_EQ(finished, &installer);
    EXPECT_EQ(installer.State(), ProductState::InstallerAvailable);
    EXPECT_EQ(Argv(), "");
}

}  // namespace
}  // namespace Velmara::UpdateManager

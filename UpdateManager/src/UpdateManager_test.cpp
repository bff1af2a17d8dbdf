/*
 * Tests the manager end to end against a local update server, with real files in a temporary
 * folder and real shell scripts as installers. Most tests publish a product, add it with its local
 * version, launch the download, wait for the task and run one update pass, then check states,
 * files, requests and log lines. Restarts are played by destroying the manager and making another
 * on the same folder. The fixtures build on each other: the base one downloads, InstallTest adds
 * the install thread, and ToolUpdateTest adds versions that share a file name.
 */
#include "UpdateManager/src/UpdateManager.h"

#include "UpdateManager/src/ConfirmFile.h"
#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;
using Testing::Md5Hex;
using Testing::PublishedProduct;
using Velmara::Testing::ReadFile;

// The order is sku, type, revision; the server sees it as "firmware/E504,0".
const ProductKey FirmwareKey{"E504", "firmware", "0"};

// Records every event of a manager, in order, as text.
class EventJournal : public IEventListener<ProductListChangedEvent>,
                     public IEventListener<ProductChangedEvent>,
                     public IEventListener<DownloadProgressEvent> {
public:
    explicit EventJournal(UpdateManager& manager) : mManager(manager)
    {
        manager.AddListener<ProductListChangedEvent>(this);
        manager.AddListener<ProductChangedEvent>(this);
        manager.AddListener<DownloadProgressEvent>(this);
    }
    // The manager holds plain pointers to its listeners, so a journal must be destroyed before its
    // manager. A journal local to a test is, since the manager belongs to the fixture.
    ~EventJournal() override
    {
        mManager.RemoveListener<ProductListChangedEvent>(this);
        mManager.RemoveListener<ProductChangedEvent>(this);
        mManager.RemoveListener<DownloadProgressEvent>(this);
    }
    void OnEvent(const ProductListChangedEvent&) override { events.push_back("list"); }
    void OnEvent(const ProductChangedEvent& event) override { events.push_back("changed " + event.key.sku); }
    void OnEvent(const DownloadProgressEvent& event) override
    {
        // Progress of a running download is left out: how many such events come depends on timing,
        // and the expected lists would not be stable.
        if (event.finished)
            events.push_back("done " + event.key.sku + " " +
                             std::to_string(static_cast<int>(event.progress)));
    }

    std::vector<std::string> events;

private:
    UpdateManager& mManager;
};

LocalProductInfo Firmware(const std::string& version)
{
    LocalProductInfo local;
    local.key = FirmwareKey;
    local.name = "E504";
    local.localVersion = version;
    return local;
}

class UpdateManagerTest : public ::testing::Test {
protected:
    // Downloads go to the temporary folder, so a second manager made here finds what the first one
    // left.
    std::unique_ptr<UpdateManager> MakeManager(const std::string& address)
    {
        return std::make_unique<UpdateManager>("", address, "", HttpHeaders{}, downloads);
    }

    void PublishFirmware(const std::string& version = "1.3.0")
    {
        // The version is part of the file name, so "1.3.0" is served as "e504_1.3.0.zip" and two
        // versions don't share a file.
        server.Publish("firmware", {{"E504", version, "e504_" + version + ".zip", package, ""}});
    }

    ProductState StateOf(const UpdateManager& m, const ProductKey& key = FirmwareKey)
    {
        return m.GetProduct(key).installer.State();
    }

    // Lets the product's download task end, then runs the periodic update.
    void FinishDownload(UpdateManager& m, const ProductKey& key = FirmwareKey)
    {
        // Waits for the end of the task, good or bad, so the single pass that follows finds the
        // final status and no sleep is needed.
        m.GetProduct(key).downloader->Wait();
        m.UpdateProductStates();
    }

    Velmara::Testing::LogCapture log{"update_manager", "download", "web", "install", "timing"};
    // The order of these members matters: downloads is built from folder, and the manager from
    // both server and downloads. Destruction runs backwards, so the manager goes first, while its
    // server and folder still exist.
    Velmara::Testing::TempFolder folder;
    const fs::path downloads = folder.Path() / "downloads";
    Testing::UpdateServer server;
    // 70007 bytes, enough to be cut at 50000 and resumed with an overlap.
    const std::string package = std::string(70000, 'f') + "package";
    std::unique_ptr<UpdateManager> manager = MakeManager(server.Address());
};

TEST_F(UpdateManagerTest, NewFirmwareIsFoundDownloadedAndOffered)
{
    PublishFirmware();
    EventJournal journal(*manager);
    manager->AddProduct(Firmware("1.2.0.65535"));
    EXPECT_EQ(server.server.Requests().at(0).path, "/api/resources/firmware/E504,0/latest");
    const ProductDescription product = manager->GetProduct(FirmwareKey);
    EXPECT_EQ(product.latestVersion, "1.3.0");
    EXPECT_EQ(product.installer.State(), ProductState::UpdateNeeded);
    // Adding a product announces the product's own change first and the new list after it.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"changed E504", "list"}));

    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", "")) << log.Text();
    EXPECT_EQ(StateOf(*manager), ProductState::DownloadInProgress);
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable) << log.Text();
    // UpdateProductState raises the progress event inside its switch and the change at its end,
    // hence "done" before "changed".
    EXPECT_EQ(journal.events.back(), "changed E504");
    EXPECT_EQ(journal.events[journal.events.size() - 2], "done E504 100");
    EXPECT_EQ(
        log.LinesWith("State for product E504 (firmware,0) switch from download in progress to installer "
                      "available")
            .size(),
        1u);

    const fs::path installer = manager->GetProduct(FirmwareKey).installer.installerPath;
    EXPECT_EQ(installer, downloads / "e504_1.3.0.zip");
    EXPECT_TRUE(ReadFile(installer) == package);
    EXPECT_TRUE(fs::exists(ConfirmFilePath(installer)));
    // Only the owner may enter or read the download folder; group and others have no rights.
    EXPECT_EQ(fs::status(downloads).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(UpdateManagerTest, UpToDateFirmwareNeedsNothing)
{
    // The last part decides here: 12 is below the installed 65535, so the published version isn't
    // newer.
    PublishFirmware("1.2.0.12");
    manager->AddProduct(Firmware("1.2.0.65535"));
    EXPECT_EQ(StateOf(*manager), ProductState::UpToDate);
    // Without an update to fetch, the launch is refused and the reason logged.
    EXPECT_FALSE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    EXPECT_EQ(log.LinesWith(" Attempt to launch download for E504 (firmware/E504,0) but status is up-to-date")
                  .size(),
              1u);
}

TEST_F(UpdateManagerTest, RestartFindsTheConfirmedDownloadAndResumesAPartialOne)
{
    PublishFirmware();
    manager->AddProduct(Firmware("1.2.0"));
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    // The first manager has to be gone before the next one works on the same folder.
    manager.reset();

    // A new run: the ".confirm" side file proves the download complete.
    manager = MakeManager(server.Address());
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable);
    manager.reset();

    // A run after a cut download: the file is partial and has no side file.
    const fs::path installer = downloads / "e504_1.3.0.zip";
    fs::remove(ConfirmFilePath(installer));
    // Leaves 50000 of the 70007 bytes. With the side file removed as well, the file no longer
    // counts as complete.
    fs::resize_file(installer, 50000);
    manager = MakeManager(server.Address());
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(StateOf(*manager), ProductState::DownloadPaused);
    EXPECT_EQ(manager->GetProduct(FirmwareKey).installer.bytesOnDisk, 50000u);
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable);
    // The resumed request starts 32768 bytes before the end of the partial file: 50000 - 32768 =
    // 17232.
    EXPECT_EQ(server.server.Requests().back().range, "bytes=17232-");
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print 70007 bytes.
    EXPECT_TRUE(ReadFile(installer) == package);
}

// One component is already installed through the shared folder, the other has to be fetched; a
// second manager must come to the same view from the disk alone.
TEST_F(UpdateManagerTest, ComponentsFindTheSharedSideFilesAndTheirDownloadsAcrossARestart)
{
    // The folders of a real run: below the user's data folder, none given to the manager.
    Velmara::Testing::ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", folder / "data");
    folder.WriteFile("data/Velmara/Shared/Install/synth.info", "1.0\r\nabcd\r\n");
    const std::string fx = std::string(30000, 'x') + "fx";
    // Serves the component's file and returns its manifest entry, so that address, checksum and
    // size match the content served.
    const auto component = [&](const std::string& kind, const std::string& content, const std::string& hash) {
        server.server.Serve("/files/" + kind + ".zip", content);
        return "{\"name\": \"" + kind + ".zip\", \"permalink\": \"" + server.FileUrl(kind + ".zip") +
               "\", \"checksum\": \"" + Md5Hex(content) + "\", \"hash\": \"" + hash + "\", \"kind\": \"" +
               kind + "\", \"size\": " + std::to_string(content.size()) + "}";
    };
    // The hash of synth equals the one in its side file. There is no side file for fx, so its
    // installed hash is empty and differs from "ef01".
    const std::string components = "\"components\": [" + component("synth", "synth", "abcd") + ", " +
                                   component("fx", fx, "ef01") + "], ";
    server.Publish("soft", {{"S1", "2.0", "s1.zip", package, components}});
    LocalProductInfo local;
    local.key = {"S1", "soft", "0"};
    local.localVersion = "1.0";
    const auto start = [&] {
        // Called without a download folder, so the manager chooses its own below XDG_DATA_HOME;
        // the variable must be set before this.
        auto started = std::make_unique<UpdateManager>("", server.Address(), "", HttpHeaders{});
        started->AddProduct(local);
        return started;
    };
    // Fetches a fresh copy on each call, from whichever manager is current, so the checks after a
    // pass or a restart don't see old states.
    const auto files = [&] { return manager->GetProduct(local.key).installer.componentFiles; };

    manager = start();
    ASSERT_EQ(files().size(), 2u);
    EXPECT_TRUE(files()[0].shared);
    EXPECT_EQ(files()[0].installedHash, "abcd");
    EXPECT_EQ(files()[0].state, ProductState::UpToDate);
    EXPECT_FALSE(files()[1].shared);
    EXPECT_EQ(files()[1].state, ProductState::UpdateNeeded);
    // The address names a file, so the download takes that name; the "_1" suffix passed for the
    // second component doesn't show.
    EXPECT_EQ(files()[1].localPath, folder.Path() / "data/Velmara/TessaroCenter/downloads/fx.zip");
    ASSERT_TRUE(manager->LaunchDownload(local.key, 0, "", "")) << log.Text();
    FinishDownload(*manager, local.key);
    EXPECT_EQ(StateOf(*manager, local.key), ProductState::InstallerAvailable) << log.Text();
    manager.reset();

    manager = start();
    EXPECT_EQ(StateOf(*manager, local.key), ProductState::InstallerAvailable) << log.Text();
    ASSERT_EQ(files().size(), 2u);
    EXPECT_TRUE(files()[0].shared);
    EXPECT_EQ(files()[0].state, ProductState::UpToDate);
    EXPECT_EQ(files()[1].state, ProductState::InstallerAvailable);
    EXPECT_TRUE(ReadFile(files()[1].localPath) == fx);
    // The server's list spans both runs, so this also rules out a fetch after the restart.
    for (const auto& request : server.server.Requests())
        EXPECT_NE(request.path, "/files/synth.zip") << "the shared side file says it is installed";
}

TEST_F(UpdateManagerTest, CorruptDownloadEndsInDownloadError)
{
    server.Publish("firmware", {{"E504", "1.3.0", "e504.zip", package, ""}});
    // Replaces the sound file that Publish put at this address. The manifest keeps the checksum of
    // the real content, so the damaged body can't match.
    server.server.Serve("/files/e504.zip", package, Testing::Fault::CorruptBody);
    manager->AddProduct(Firmware("1.2.0"));
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::DownloadError);
    // The bad file is gone, so a later run can't take it for a download to resume or install.
    EXPECT_FALSE(fs::exists(downloads / "e504.zip"));
}

TEST_F(UpdateManagerTest, DownloadNamesNeverReachTheFolderItself)
{
    // The address names no file: the download is named after the key, and cancelling it deletes
    // only that file, never the folder or what else is in it.
    server.server.Serve("/files/?token=1", package);
    // Written by hand because the permalink has to end in a bare query with no file name.
    server.server.Serve(
        "/api/resources/firmware/E504,0/latest",
        "{\"resources\": [{\"product_sku\": \"E504\", \"permalink\": \"" + server.FileUrl("?token=1") +
            "\", \"version\": \"1.3.0\", \"resources_site_link\": \"r\", "
            "\"size\": \"" +
            std::to_string(package.size()) + "\", \"checksum\": \"" + Md5Hex(package) + "\"}]}");
    fs::create_directories(downloads);
    // Stands beside the download to show that cancelling leaves other files alone.
    const std::string other = folder.WriteFile("downloads/keep.txt", "mine");
    manager->AddProduct(Firmware("1.2.0"));
    // Built from type, sku and revision, joined by underscores.
    EXPECT_EQ(manager->GetProduct(FirmwareKey).installer.installerPath, downloads / "firmware_E504_0");
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable) << log.Text();
    ASSERT_TRUE(manager->CancelDownload(FirmwareKey));
    EXPECT_TRUE(fs::is_directory(downloads));
    EXPECT_EQ(ReadFile(other), "mine");
    EXPECT_FALSE(fs::exists(downloads / "firmware_E504_0"));
    // With the file deleted, 1.3.0 is once more only an update to fetch.
    EXPECT_EQ(StateOf(*manager), ProductState::UpdateNeeded);
}

// Products of one type share a single request, which carries the platform in its path and the
// extra headers given to the manager.
TEST_F(UpdateManagerTest, GroupsAreAskedOnceWithTheirKeysPlatformAndHeaders)
{
    UpdateManager soft("", server.Address(), "linux", {{"X-Affinity", "blue"}}, downloads);
    server.Publish("soft", {{"a", "2.0", "a.run", "A", ""}, {"b", "2.0", "b.run", "B", ""}}, "linux");
    LocalProductInfo a;
    a.key = {"a", "soft", "0"};
    LocalProductInfo b = a;
    b.key.sku = "b";
    LocalProductInfo c = a;
    c.key.sku = "c";
    // Keeps this product out of the request: the path below lists "a,0;b,0" and no c.
    c.getResources = false;
    soft.ProcessProductInfo({a, b, c});
    ASSERT_EQ(server.server.Requests().size(), 1u);
    EXPECT_EQ(server.server.Requests()[0].path, "/api/resources/soft/a,0;b,0/linux/latest");
    EXPECT_EQ(server.server.Requests()[0].headers.at("X-Affinity"), "blue");
    EXPECT_EQ(soft.GetProduct(a.key).latestVersion, "2.0");
    EXPECT_EQ(soft.GetProduct(a.key).name, "a name");
    // The request's time is logged once it has been answered.
    const std::vector<std::string> lines = log.Lines();
    // A pattern, because the measured time differs from run to run.
    const auto timing = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return std::regex_search(line, std::regex("ProcessProductInfo : [0-9]+ ms"));
    });
    ASSERT_NE(timing, lines.end()) << log.Text();
    const auto asked = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Request URI: /api/resources/soft/") != std::string::npos;
    });
    // Both iterators point into the same list, so this compares line positions. Had the request
    // line not been found, asked would be the end and the check would fail too.
    EXPECT_LT(asked, timing) << log.Text();
}

TEST_F(UpdateManagerTest, UnknownProductsAndFailuresAreLogged)
{
    // A key that was never added is an error for the caller, not an empty product.
    EXPECT_THROW(manager->GetProduct(FirmwareKey), std::out_of_range);
    // The answer is valid but names another sku, so E504 gets no version from it and its state
    // stays Unknown.
    server.server.Serve(
        "/api/resources/firmware/E504,0/latest",
        "{\"resources\": [{\"product_sku\": \"OTHER\", \"permalink\": \"x\", \"version\": \"1.0\"}]}");
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(log.LinesWith("Server gave an unknown sku/product_id: ").size(), 1u);
    EXPECT_EQ(StateOf(*manager), ProductState::Unknown);

    // Now the answer can't be parsed at all, which is logged with the product's keys.
    server.server.Serve("/api/resources/firmware/E504,0/latest", "not json");
    manager->RefreshProduct(FirmwareKey);
    EXPECT_EQ(log.LinesWith(" Could not get product information for E504,0: invalid response").size(), 1u);

    // Assumes that nothing listens on port 1 of this machine, so the connection itself fails.
    UpdateManager unreachable("", "https://localhost:1", "", {}, downloads);
    unreachable.AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(log.LinesWith(" Could not connect to resources server.").size(), 1u);
}

// An empty address turns the check off. The fixture's server is running all the same, so its empty
// request list shows that the manager asked nobody.
TEST_F(UpdateManagerTest, WithoutServerTheCheckIsOff)
{
    const auto off = MakeManager("");
    off->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(StateOf(*off), ProductState::Unknown);
    EXPECT_FALSE(log.LinesWith("Update check is off: no update server is set").empty());
    EXPECT_TRUE(server.server.Requests().empty());
}

// Two software products a and b, one downloading at a time.
class SequentialDownloadsTest : public UpdateManagerTest {
protected:
    SequentialDownloadsTest()
    {
        // Published before the products are added, because adding one asks the server at once.
        server.Publish("soft", {{"a", "2.0", "a.run", package, ""}});
        server.Publish("soft", {{"b", "2.0", "b.run", "B", ""}});
        manager->SetSequentialDownloads(true);
        a.key = {"a", "soft", "0"};
        b.key = {"b", "soft", "0"};
        manager->AddProduct(a);
        manager->AddProduct(b);
    }

    LocalProductInfo a;
    LocalProductInfo b;
};

TEST_F(SequentialDownloadsTest, WaitForTheFirst)
{
    ASSERT_TRUE(manager->LaunchDownload(a.key, 0, "", ""));
    ASSERT_TRUE(manager->LaunchDownload(b.key, 0, "", ""));
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::WaitingForOtherDownloads);
    // The pass that completes the first download also calls AdvanceQueue, so the second is already
    // running when this returns.
    FinishDownload(*manager, a.key);
    EXPECT_EQ(StateOf(*manager, a.key), ProductState::InstallerAvailable);
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::DownloadInProgress) << "launched when a completed";
    FinishDownload(*manager, b.key);
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::InstallerAvailable);
}

TEST_F(SequentialDownloadsTest, ALaunchFirstInTheQueueStartsAtOnceAndTheStoppedProductGoesOnAfterIt)
{
    // The first attempt breaks off in the middle of the body; the file is served whole again
    // below, so that the second attempt can succeed.
    server.server.Serve("/files/a.run", package, Testing::Fault::CutMidBody);
    ASSERT_TRUE(manager->LaunchDownload(a.key, 0, "", ""));
    // Only the task is awaited here and no pass is run, so the manager hasn't yet acted on the
    // cut.
    manager->GetProduct(a.key).downloader->Wait();  // cut halfway: a is still first in the queue
    server.server.Serve("/files/a.run", package);

    ASSERT_TRUE(manager->LaunchDownload(b.key, LaunchFirst, "", ""));
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::DownloadInProgress) << "not queued behind a";
    // Completing b moves the queue on, which starts the stopped download again without another
    // launch.
    FinishDownload(*manager, b.key);
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::InstallerAvailable);
    EXPECT_EQ(StateOf(*manager, a.key), ProductState::DownloadInProgress) << "launched when b completed";
    FinishDownload(*manager, a.key);
    EXPECT_EQ(StateOf(*manager, a.key), ProductState::InstallerAvailable) << log.Text();
    EXPECT_TRUE(ReadFile(manager->GetProduct(a.key).installer.installerPath.string()) == package);
}

// Covers the plain path through RequestInstall, without OnInstallFinished: the test watches the
// record itself.
TEST_F(UpdateManagerTest, RequestedInstallRunsOnTheInstallThread)
{
    // The script writes its arguments to ran.txt, which proves that it ran and shows what it was
    // given.
    const std::string script = "#!/bin/sh\necho \"$@\" > \"" + (folder / "ran.txt") + "\"\n";
    server.Publish("soft", {{"tool", "2.0", "tool.sh", script, ""}});
    manager->SetSpawn(ShellScriptSpawnAndWait());
    LocalProductInfo tool;
    tool.key = {"tool", "soft", "0"};
    tool.localVersion = "1.0";
    manager->AddProduct(tool);
    ASSERT_TRUE(manager->LaunchDownload(tool.key, 0, "", ""));
    FinishDownload(*manager, tool.key);
    ASSERT_TRUE(manager->RequestInstall(tool.key));
    // RequestInstall only marks the product; this pass hands it to the install thread.
    manager->UpdateProductStates();
    EXPECT_TRUE(manager->IsInstalling());
    // The record is held until the install thread has finished with it, so its final state may be
    // read after this loop.
    while (manager->GetProduct(tool.key).installer.IsHeld())
        std::this_thread::yield();
    EXPECT_EQ(StateOf(*manager, tool.key), ProductState::InstallComplete) << log.Text();
    // No argument was passed, so echo writes just a line end.
    EXPECT_EQ(ReadFile(folder / "ran.txt"), "\n");
    // InstallComplete doesn't turn into UpToDate by itself; the refresh of the products recomputes
    // it.
    manager->UpdateAllProducts();
    EXPECT_EQ(StateOf(*manager, tool.key), ProductState::UpToDate);
}

// The updater's install: requested through LaunchInstall, reported by OnInstallFinished.
class InstallOutcomeJournal : public IEventListener<InstallFinishedEvent> {
public:
    // With a single listener base the event type is deduced from the pointer. EventJournal has
    // three such bases and must name each type.
    explicit InstallOutcomeJournal(UpdateManager& manager) : mManager(manager) { manager.AddListener(this); }
    ~InstallOutcomeJournal() override { mManager.RemoveListener(this); }
    void OnEvent(const InstallFinishedEvent& event) override { outcomes.push_back(event); }

    std::vector<InstallFinishedEvent> outcomes;

private:
    UpdateManager& mManager;
};

// One row for the outcome test: how the script exits, what the event must say, and a log text that
// must appear exactly once.
struct InstallOutcomeCase {
    int exitCode;
    bool succeeded;
    const char* logged;
};

// Installs of the "tool" product, taken through the install thread.
class InstallTest : public UpdateManagerTest {
protected:
    const ProductKey tool{"tool", "soft", "0"};

    // The tool at version 1.0, installed by scripts.
    void AddTool()
    {
        // Set before any install is requested, since the installers here are shell scripts.
        manager->SetSpawn(ShellScriptSpawnAndWait());
        LocalProductInfo installed;
        installed.key = tool;
        installed.name = "Tool";
        installed.localVersion = "1.0";
        manager->AddProduct(installed);
    }

    // Hands the request to the install thread and takes its reports until the step's outcome came.
    void RunInstallStep(const InstallOutcomeJournal& journal)
    {
        // The count is taken first, so the same journal can serve several steps in one test.
        const std::size_t before = journal.outcomes.size();
        manager->UpdateProductStates();
        // Ends only when an outcome arrives, so an install must have been requested before and the
        // journal must listen to this manager.
        while (journal.outcomes.size() == before) {
            manager->OnInstallFinished();
            std::this_thread::yield();
        }
    }
};

class LaunchedInstallTest : public InstallTest, public ::testing::WithParamInterface<InstallOutcomeCase> {
protected:
    // The tool published as a script that records its arguments and ends with the exit code.
    void AddDownloadedTool(int exitCode)
    {
        const std::string script = "#!/bin/sh\necho \"$@\" > \"" + (folder / "ran.txt") + "\"\nexit " +
                                   std::to_string(exitCode) + "\n";
        server.Publish("soft", {{"tool", "2.0", "tool.sh", script, ""}});
        AddTool();
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(manager->LaunchDownload(tool, 0, "", ""));
        FinishDownload(*manager, tool);
        ASSERT_EQ(StateOf(*manager, tool), ProductState::InstallerAvailable) << log.Text();
    }
};

TEST_P(LaunchedInstallTest, OutcomeFollowsTheStateAfterTheRecompute)
{
    const InstallOutcomeCase& c = GetParam();
    AddDownloadedTool(c.exitCode);
    // Two journals, because the order of the change events and the outcome itself are checked
    // apart.
    EventJournal changes(*manager);
    InstallOutcomeJournal journal(*manager);
    InstallRequest request;
    request.silent = true;
    ASSERT_TRUE(manager->LaunchInstall(tool, request));
    EXPECT_EQ(StateOf(*manager, tool), ProductState::InstallerStart);
    // Drops what the launch itself announced, so the last two entries below belong to the install
    // step.
    changes.events.clear();
    RunInstallStep(journal);
    ASSERT_EQ(journal.outcomes.size(), 1u) << log.Text();
    EXPECT_EQ(journal.outcomes[0].key, tool);
    EXPECT_EQ(journal.outcomes[0].succeeded, c.succeeded);
    EXPECT_FALSE(journal.outcomes[0].uninstall);
    // OnInstallFinished raises "changed" before RefreshProduct, and the refresh ends with "list".
    EXPECT_EQ(changes.events.at(changes.events.size() - 2), "changed tool") << "told before the recompute";
    EXPECT_EQ(changes.events.back(), "list");
    EXPECT_EQ(log.LinesWith(c.logged).size(), 1u) << log.Text();
    manager->OnInstallFinished();
    EXPECT_EQ(journal.outcomes.size(), 1u) << "each report is taken once";
}

// Exit code 0 leads to up-to-date and success. Exit code 3 leaves the product in install error, so
// the same steps must report a failure.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchedInstallTest,
    ::testing::Values(InstallOutcomeCase{0, true,
                                         "Install of product 'soft/tool,0' succeeded with new status "
                                         "up-to-date"},
                      InstallOutcomeCase{3, false,
                                         "Install of product 'soft/tool,0' failed or was cancelled "
                                         "with new status install error"}));

// Runs once and without a parameter, although its fixture takes one: GetParam must not be called
// here.
TEST_F(LaunchedInstallTest, IsRefusedUnlessTheInstallerIsAvailableOrFailedBefore)
{
    InstallRequest request;
    // The product hasn't been added yet, so the lookup fails and the missing key is logged.
    EXPECT_FALSE(manager->LaunchInstall(tool, request));
    EXPECT_EQ(log.LinesWith("Could not find product info for tool while launching install").size(), 1u);

    AddDownloadedTool(3);
    // LaunchForce fetches the file again although an installer is available. While that runs, an
    // install must be refused and the download left undisturbed.
    ASSERT_TRUE(manager->LaunchDownload(tool, LaunchForce, "", ""));
    EXPECT_FALSE(manager->LaunchInstall(tool, request));
    EXPECT_EQ(StateOf(*manager, tool), ProductState::DownloadInProgress);
    EXPECT_EQ(
        log.LinesWith("Attempt to launch installer for Tool (tool) but installer is not available.").size(),
        1u);
    FinishDownload(*manager, tool);

    // A failed install may be started again, now with the installer's own argument.
    InstallOutcomeJournal journal(*manager);
    // The first install of this test; the script exits with 3, which sets up the retry.
    ASSERT_TRUE(manager->LaunchInstall(tool, request));
    RunInstallStep(journal);
    ASSERT_EQ(StateOf(*manager, tool), ProductState::InstallError);
    request.installerArgument = "--again";
    // Accepted straight from InstallError, with no new download in between.
    EXPECT_TRUE(manager->LaunchInstall(tool, request));
    EXPECT_EQ(StateOf(*manager, tool), ProductState::InstallerStart);
    RunInstallStep(journal);
    // The script overwrites its record on each run, so this shows the arguments of the second run
    // alone.
    EXPECT_EQ(ReadFile(folder / "ran.txt"), "--again\n");
}

// A tool published under one file name whatever its version: a script that records the version it
// installs, long enough to be resumed, its bytes differing between versions from the first line on.
std::string ToolScript(const std::string& version, const fs::path& record)
{
    // The filler follows "exit 0" behind a "#", so the shell never runs it. It repeats the last
    // character of the version: 90000 times "2" for "1.2" and "3" for "1.3". Both scripts have the
    // same length, so size alone can't tell them apart.
    return "#!/bin/sh\necho " + version + " > \"" + record.string() + "\"\nexit 0\n#" +
           std::string(90000, version.back());
}

class ToolUpdateTest : public InstallTest {
protected:
    void PublishTool(const std::string& version, Testing::Fault fault = Testing::Fault::None)
    {
        // Publish serves the sound file with its manifest; a fault then replaces only the file,
        // and the manifest keeps describing the full content.
        server.Publish("soft", {{"tool", version, "tool.sh", ToolScript(version, folder / "ran.txt"), ""}});
        if (fault != Testing::Fault::None)
            server.server.Serve("/files/tool.sh", ToolScript(version, folder / "ran.txt"), fault);
    }

    // The Range headers of the file requests after the first count requests.
    std::vector<std::string> FileRangesSince(std::size_t count) const
    {
        // A request without a Range header adds an empty string, which is how a fetch of the whole
        // file shows up.
        std::vector<std::string> ranges;
        const auto requests = server.server.Requests();
        for (std::size_t i = count; i < requests.size(); ++i)
            if (requests[i].path == "/files/tool.sh")
                ranges.push_back(requests[i].range);
        return ranges;
    }

    // A new run of the program, with the download folder as the last one left it.
    void Restart()
    {
        // The old manager is destroyed before the new one is made, so the two never share the
        // download folder.
        manager.reset();
        manager = MakeManager(server.Address());
        AddTool();
    }

    // Downloads what the server offers now and installs it; the version the install recorded.
    std::string DownloadAndInstall()
    {
        // EXPECT instead of ASSERT, because ASSERT can't be used in a function that returns a
        // string.
        EXPECT_TRUE(manager->LaunchDownload(tool, 0, "", "")) << log.Text();
        FinishDownload(*manager, tool);
        EXPECT_EQ(StateOf(*manager, tool), ProductState::InstallerAvailable) << log.Text();
        InstallOutcomeJournal journal(*manager);
        InstallRequest request;
        EXPECT_TRUE(manager->LaunchInstall(tool, request));
        RunInstallStep(journal);
        // The script has recorded its own version, so the result tells which bytes were really
        // run, not which version the manager believes in.
        return ReadFile(folder / "ran.txt");
    }
};

TEST_F(ToolUpdateTest, ManifestMovingOnFetchesTheNewVersionOverTheEarlierFileOfTheSameName)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "after a restart" : "in the same run");
        // Gives the second round an empty folder; without this, the 1.3 file of the first round
        // would still be there.
        fs::remove_all(downloads);
        Restart();
        PublishTool("1.2");
        // The manager was made before 1.2 was published, so it has to ask again.
        manager->RefreshProduct(tool);
        ASSERT_TRUE(manager->LaunchDownload(tool, 0, "", ""));
        FinishDownload(*manager, tool);
        ASSERT_EQ(StateOf(*manager, tool), ProductState::InstallerAvailable) << log.Text();

        // Same file name, new content: the finished "tool.sh" and its confirm file still lie in
        // the folder, but belong to 1.2.
        PublishTool("1.3");
        if (restart)
            Restart();
        else
            manager->RefreshProduct(tool);
        EXPECT_EQ(StateOf(*manager, tool), ProductState::UpdateNeeded) << "the 1.2 file is not reused";
        // Marks the place in the request log, so the earlier fetch of 1.2 isn't counted.
        const std::size_t before = server.server.Requests().size();
        EXPECT_EQ(DownloadAndInstall(), "1.3\n");
        // Exactly one request and no Range: the new version neither continues the old file nor
        // needs a second try.
        EXPECT_EQ(FileRangesSince(before), std::vector<std::string>{""}) << "fetched whole, once";
    }
}

// An interrupted download, then a new run of the program: what the server offers and serves then.
struct InterruptedCase {
    // Also serves as the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* versionAfter;
    Testing::Fault faultAfter;
    bool fetchedWholeAfter;  // the resumed file fails its check and is fetched again from 0
};

class InterruptedDownloadTest : public ToolUpdateTest,
                                public ::testing::WithParamInterface<InterruptedCase> {};

TEST_P(InterruptedDownloadTest, ResumesOrRestartsAndInstallsTheRightBytes)
{
    const InterruptedCase& c = GetParam();
    // The server breaks off in the middle of the body, so part of 1.2 stays on disk.
    PublishTool("1.2", Testing::Fault::CutMidBody);
    AddTool();
    ASSERT_TRUE(manager->LaunchDownload(tool, 0, "", ""));
    FinishDownload(*manager, tool);
    ASSERT_EQ(StateOf(*manager, tool), ProductState::DownloadInterrupted) << log.Text();

    PublishTool(c.versionAfter, c.faultAfter);
    Restart();
    // The interruption was known only to the previous manager; the new one sees just a partial
    // file and calls it paused.
    EXPECT_EQ(StateOf(*manager, tool), ProductState::DownloadPaused);
    // Where the cut fell isn't fixed in this test, so the expected range is worked out from the
    // size found on disk.
    const std::size_t onDisk = manager->GetProduct(tool).installer.bytesOnDisk;
    const std::size_t before = server.server.Requests().size();
    EXPECT_EQ(DownloadAndInstall(), std::string(c.versionAfter) + "\n") << log.Text();
    // The first request always goes back by the overlap: 50000 bytes on disk would give
    // "bytes=17232-".
    std::vector<std::string> ranges{"bytes=" + std::to_string(onDisk - BackgroundDownloader::ResumeOverlap) +
                                    "-"};
    // When the version has changed, the start from 1.2 and the rest from 1.3 don't match the new
    // checksum, so a second request without a Range follows.
    if (c.fetchedWholeAfter)
        ranges.push_back("");
    EXPECT_EQ(FileRangesSince(before), ranges);
    EXPECT_TRUE(ReadFile(manager->GetProduct(tool).installer.installerPath) ==
                ToolScript(c.versionAfter, folder / "ran.txt"));
}

// The three rows differ in what the server does after the restart: it honours the range, ignores
// it and sends the whole file, or serves another version. Only the last needs a second request.
INSTANTIATE_TEST_SUITE_P(
    Paths, InterruptedDownloadTest,
    ::testing::Values(InterruptedCase{"SameVersionResumes", "1.2", Testing::Fault::None, false},
                      InterruptedCase{"ServerSendsTheWholeFile", "1.2", Testing::Fault::IgnoreRange, false},
                      InterruptedCase{"NewVersionStartsAgain", "1.3", Testing::Fault::None, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Several threads share one manager without a lock of their own (run under TSan too).
TEST_F(UpdateManagerTest, ConcurrentCallersShareOneManager)
{
    PublishFirmware();
    manager->AddProduct(Firmware("1.2.0"));
    std::vector<std::thread> callers;
    // Adds the product again while the other threads read it, update it and download for it.
    callers.emplace_back([&] {
        for (int i = 0; i < 3; ++i)
            manager->AddProduct(Firmware("1.2.0"));
    });
    callers.emplace_back([&] {
        for (int i = 0; i < 200; ++i) {
            // These passes compete with the launch and may already take the download to its end.
            manager->UpdateProductStates();
            (void)manager->ComputeDownloadProgress(FirmwareKey);
        }
    });
    callers.emplace_back([&] {
        // The result isn't checked here; the state after the threads have joined is what counts.
        manager->LaunchDownload(FirmwareKey, 0, "", "");
        for (int i = 0; i < 50; ++i)
            (void)manager->GetProduct(FirmwareKey).latestVersion;
    });
    for (std::thread& caller : callers)
        caller.join();
    // The download may have been completed by the passes above. Waiting and updating once more
    // must then leave InstallerAvailable in place.
    FinishDownload(*manager);
    manager->UpdateProductStates();
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable) << log.Text();
}

}  // namespace
}  // namespace Velmara::UpdateManager

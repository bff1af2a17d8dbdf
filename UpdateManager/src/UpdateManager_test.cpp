#include "UpdateManager/src/UpdateManager.h"

#include "UpdateManager/src/ConfirmFile.h"
#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Velmara::UpdateManager {
namespace {

namespace fs = std::filesystem;
using Testing::Md5Hex;
using Testing::PublishedProduct;
using Velmara::Testing::ReadFile;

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
    std::unique_ptr<UpdateManager> MakeManager(const std::string& address)
    {
        return std::make_unique<UpdateManager>("", address, "", HttpHeaders{}, downloads);
    }

    void PublishFirmware(const std::string& version = "1.3.0")
    {
        server.Publish("firmware", {{"E504", version, "e504_" + version + ".zip", package, ""}});
    }

    ProductState StateOf(const UpdateManager& m, const ProductKey& key = FirmwareKey)
    {
        return m.GetProduct(key).installer.State();
    }

    // Lets the product's download task end, then runs the periodic update.
    void FinishDownload(UpdateManager& m, const ProductKey& key = FirmwareKey)
    {
        m.GetProduct(key).downloader->Wait();
        m.UpdateProductStates();
    }

    Velmara::Testing::LogCapture log{"update_manager", "download", "web", "install"};
    Velmara::Testing::TempFolder folder;
    const fs::path downloads = folder.Path() / "downloads";
    Testing::UpdateServer server;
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
    EXPECT_EQ(journal.events, (std::vector<std::string>{"changed E504", "list"}));

    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", "")) << log.Text();
    EXPECT_EQ(StateOf(*manager), ProductState::DownloadInProgress);
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable) << log.Text();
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
    EXPECT_EQ(fs::status(downloads).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(UpdateManagerTest, UpToDateFirmwareNeedsNothing)
{
    PublishFirmware("1.2.0.12");
    manager->AddProduct(Firmware("1.2.0.65535"));
    EXPECT_EQ(StateOf(*manager), ProductState::UpToDate);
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
    manager.reset();

    // A new run: the ".confirm" side file proves the download complete.
    manager = MakeManager(server.Address());
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable);
    manager.reset();

    // A run after a cut download: the file is partial and has no side file.
    const fs::path installer = downloads / "e504_1.3.0.zip";
    fs::remove(ConfirmFilePath(installer));
    fs::resize_file(installer, 50000);
    manager = MakeManager(server.Address());
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(StateOf(*manager), ProductState::DownloadPaused);
    EXPECT_EQ(manager->GetProduct(FirmwareKey).installer.bytesOnDisk, 50000u);
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable);
    EXPECT_EQ(server.server.Requests().back().range, "bytes=17232-");
    EXPECT_TRUE(ReadFile(installer) == package);
}

TEST_F(UpdateManagerTest, CorruptDownloadEndsInDownloadError)
{
    server.Publish("firmware", {{"E504", "1.3.0", "e504.zip", package, ""}});
    server.server.Serve("/files/e504.zip", package, Testing::Fault::CorruptBody);
    manager->AddProduct(Firmware("1.2.0"));
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::DownloadError);
    EXPECT_FALSE(fs::exists(downloads / "e504.zip"));
}

TEST_F(UpdateManagerTest, DownloadNamesNeverReachTheFolderItself)
{
    // The address names no file: the download is named after the key, and cancelling it deletes
    // only that file, never the folder or what else is in it.
    server.server.Serve("/files/?token=1", package);
    server.server.Serve(
        "/api/resources/firmware/E504,0/latest",
        "{\"resources\": [{\"product_sku\": \"E504\", \"permalink\": \"" + server.FileUrl("?token=1") +
            "\", \"version\": \"1.3.0\", \"resources_site_link\": \"r\", "
            "\"size\": \"" +
            std::to_string(package.size()) + "\", \"checksum\": \"" + Md5Hex(package) + "\"}]}");
    fs::create_directories(downloads);
    const std::string other = folder.WriteFile("downloads/keep.txt", "mine");
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(manager->GetProduct(FirmwareKey).installer.installerPath, downloads / "firmware_E504_0");
    ASSERT_TRUE(manager->LaunchDownload(FirmwareKey, 0, "", ""));
    FinishDownload(*manager);
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable) << log.Text();
    ASSERT_TRUE(manager->CancelDownload(FirmwareKey));
    EXPECT_TRUE(fs::is_directory(downloads));
    EXPECT_EQ(ReadFile(other), "mine");
    EXPECT_FALSE(fs::exists(downloads / "firmware_E504_0"));
    EXPECT_EQ(StateOf(*manager), ProductState::UpdateNeeded);
}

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
    c.getResources = false;
    soft.ProcessProductInfo({a, b, c});
    ASSERT_EQ(server.server.Requests().size(), 1u);
    EXPECT_EQ(server.server.Requests()[0].path, "/api/resources/soft/a,0;b,0/linux/latest");
    EXPECT_EQ(server.server.Requests()[0].headers.at("X-Affinity"), "blue");
    EXPECT_EQ(soft.GetProduct(a.key).latestVersion, "2.0");
    EXPECT_EQ(soft.GetProduct(a.key).name, "a name");
}

TEST_F(UpdateManagerTest, UnknownProductsAndFailuresAreLogged)
{
    EXPECT_THROW(manager->GetProduct(FirmwareKey), std::out_of_range);
    server.server.Serve(
        "/api/resources/firmware/E504,0/latest",
        "{\"resources\": [{\"product_sku\": \"OTHER\", \"permalink\": \"x\", \"version\": \"1.0\"}]}");
    manager->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(log.LinesWith("Server gave an unknown sku/product_id: ").size(), 1u);
    EXPECT_EQ(StateOf(*manager), ProductState::Unknown);

    server.server.Serve("/api/resources/firmware/E504,0/latest", "not json");
    manager->RefreshProduct(FirmwareKey);
    EXPECT_EQ(log.LinesWith(" Could not get product information for E504,0: invalid response").size(), 1u);

    UpdateManager unreachable("", "https://localhost:1", "", {}, downloads);
    unreachable.AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(log.LinesWith(" Could not connect to resources server.").size(), 1u);
}

TEST_F(UpdateManagerTest, WithoutServerTheCheckIsOff)
{
    const auto off = MakeManager("");
    off->AddProduct(Firmware("1.2.0"));
    EXPECT_EQ(StateOf(*off), ProductState::Unknown);
    EXPECT_FALSE(log.LinesWith("Update check is off: no update server is set").empty());
    EXPECT_TRUE(server.server.Requests().empty());
}

TEST_F(UpdateManagerTest, SequentialDownloadsWaitForTheFirst)
{
    server.Publish("soft", {{"a", "2.0", "a.run", package, ""}});
    server.Publish("soft", {{"b", "2.0", "b.run", "B", ""}});
    manager->SetSequentialDownloads(true);
    LocalProductInfo a;
    a.key = {"a", "soft", "0"};
    LocalProductInfo b = a;
    b.key.sku = "b";
    manager->AddProduct(a);
    manager->AddProduct(b);
    ASSERT_TRUE(manager->LaunchDownload(a.key, 0, "", ""));
    ASSERT_TRUE(manager->LaunchDownload(b.key, 0, "", ""));
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::WaitingForOtherDownloads);
    FinishDownload(*manager, a.key);
    EXPECT_EQ(StateOf(*manager, a.key), ProductState::InstallerAvailable);
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::DownloadInProgress) << "launched when a completed";
    FinishDownload(*manager, b.key);
    EXPECT_EQ(StateOf(*manager, b.key), ProductState::InstallerAvailable);
}

TEST_F(UpdateManagerTest, RequestedInstallRunsOnTheInstallThread)
{
    const std::string script = "#!/bin/sh\necho \"$@\" > \"" + (folder / "ran.txt") + "\"\n";
    server.Publish("soft", {{"tool", "2.0", "tool.sh", script, ""}});
    manager->SetSpawn([](const std::string& path, const std::vector<std::string>& argv) {
        std::vector<std::string> shell = {"/bin/sh", path};
        shell.insert(shell.end(), argv.begin() + 1, argv.end());
        return SystemSpawnAndWait()("/bin/sh", shell);
    });
    LocalProductInfo tool;
    tool.key = {"tool", "soft", "0"};
    tool.localVersion = "1.0";
    manager->AddProduct(tool);
    ASSERT_TRUE(manager->LaunchDownload(tool.key, 0, "", ""));
    FinishDownload(*manager, tool.key);
    ASSERT_TRUE(manager->RequestInstall(tool.key));
    manager->UpdateProductStates();
    EXPECT_TRUE(manager->IsInstalling());
    while (manager->GetProduct(tool.key).installer.IsHeld())
        std::this_thread::yield();
    EXPECT_EQ(StateOf(*manager, tool.key), ProductState::InstallComplete) << log.Text();
    EXPECT_EQ(ReadFile(folder / "ran.txt"), "\n");
    manager->UpdateAllProducts();
    EXPECT_EQ(StateOf(*manager, tool.key), ProductState::UpToDate);
}

// Several threads share one manager without a lock of their own (run under TSan too).
TEST_F(UpdateManagerTest, ConcurrentCallersShareOneManager)
{
    PublishFirmware();
    manager->AddProduct(Firmware("1.2.0"));
    std::vector<std::thread> callers;
    callers.emplace_back([&] {
        for (int i = 0; i < 3; ++i)
            manager->AddProduct(Firmware("1.2.0"));
    });
    callers.emplace_back([&] {
        for (int i = 0; i < 200; ++i) {
            manager->UpdateProductStates();
            (void)manager->ComputeDownloadProgress(FirmwareKey);
        }
    });
    callers.emplace_back([&] {
        manager->LaunchDownload(FirmwareKey, 0, "", "");
        for (int i = 0; i < 50; ++i)
            (void)manager->GetProduct(FirmwareKey).latestVersion;
    });
    for (std::thread& caller : callers)
        caller.join();
    FinishDownload(*manager);
    manager->UpdateProductStates();
    EXPECT_EQ(StateOf(*manager), ProductState::InstallerAvailable) << log.Text();
}

}  // namespace
}  // namespace Velmara::UpdateManager

#include "velmarausblib/src/driverapi/TUSBDfuInterface.h"

#include "basictools/testing/TestEnvironment.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace Velmara::USB {
namespace {

namespace fs = std::filesystem;
using Velmara::Testing::ReadFile;

// A driver whose uploaded image is whatever the test puts in it.
class UploadedImageDriver : public IDriverApi {
public:
    DriverStatus GetFirmwareImageSize(std::uint32_t& size, std::uint32_t) override
    {
        size = static_cast<std::uint32_t>(image.size());
        return DriverCode::Success;
    }
    DriverStatus GetFirmwareImage(std::uint8_t* buffer, std::uint32_t size, std::uint32_t& count,
                                  std::uint32_t) override
    {
        count = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(image.size()));
        std::memcpy(buffer, image.data(), count);
        return DriverCode::Success;
    }

    std::string image;
};

constexpr std::size_t kImageSize = 64 << 10;

// The n-th image of a run: its length tells n, every byte is the same letter.
std::string Image(std::size_t n)
{
    return std::string(kImageSize + n, static_cast<char>('A' + n % 26));
}

bool IsWholeImage(const std::string& bytes)
{
    return bytes.size() >= kImageSize && bytes == Image(bytes.size() - kImageSize);
}

std::size_t TemporariesBeside(const fs::path& file)
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        count += entry.path().filename().string().starts_with(file.filename().string() + ".tmp") ? 1 : 0;
    return count;
}

class TUSBDfuInterfaceTest : public ::testing::Test {
protected:
    TUSBDfuInterfaceTest()
    {
        OpenParameters parameters;
        parameters.driverApi = &driver;
        parameters.backendType = static_cast<std::int32_t>(DeviceManagerType::DriverApi);
        dfu.Open(parameters);
    }

    Velmara::Testing::TempFolder folder;
    UploadedImageDriver driver;
    std::shared_ptr<DeviceContext> context = std::make_shared<DeviceContext>();
    TUSBDfuInterface dfu{InterfaceDescriptor(), context};
};

TEST_F(TUSBDfuInterfaceTest, SaveImageWritesTheUploadedImageOverTheOldBackup)
{
    const std::string backup = folder.WriteFile("backup.bin", "old backup");
    driver.image = Image(3);
    EXPECT_EQ(dfu.SaveImage(backup), DeviceStatus::Success);
    EXPECT_TRUE(ReadFile(backup) == Image(3));
    EXPECT_EQ(TemporariesBeside(backup), 0u);
    EXPECT_EQ(dfu.SaveImage(folder / "missing/backup.bin"), DeviceStatus::GenericFailure);
}

// A child saves backups one after another and is killed at a random point: the file holds the
// backup before or one that was saved whole, never a cut one; the next save clears what the
// killed one left beside it.
TEST_F(TUSBDfuInterfaceTest, AKillDuringTheBackupLeavesTheOldOrTheNewBackupWhole)
{
    const std::string backup = folder.WriteFile("backup.bin", "old backup");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::size_t killedDuringASave = 0;
    for (int round = 0; round < 10; ++round) {
        const std::string before = ReadFile(backup);
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(saved[0]);
            for (std::size_t n = 0;; ++n) {
                driver.image = Image(n);
                if (dfu.SaveImage(backup) != DeviceStatus::Success)
                    _exit(1);
                const char done = '1';
                if (write(saved[1], &done, 1) != 1)
                    _exit(1);
            }
        }
        close(saved[1]);
        for (auto saves = random() % 3; saves > 0; --saves) {
            char done = 0;
            ASSERT_EQ(read(saved[0], &done, 1), 1);
        }
        for (volatile std::uint32_t spin = random() % 2000000; spin > 0; --spin) {
        }
        kill(child, SIGKILL);
        close(saved[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed to save";

        const std::string after = ReadFile(backup);
        EXPECT_TRUE(after == before || IsWholeImage(after))
            << "round " << round << ": a cut backup of " << after.size() << " bytes";
        killedDuringASave += TemporariesBeside(backup);
    }
    RecordProperty("killed_during_a_save", static_cast<int>(killedDuringASave));
    driver.image = Image(7);
    EXPECT_EQ(dfu.SaveImage(backup), DeviceStatus::Success);
    EXPECT_TRUE(ReadFile(backup) == Image(7));
    EXPECT_EQ(TemporariesBeside(backup), 0u);
}

}  // namespace
}  // namespace Velmara::USB

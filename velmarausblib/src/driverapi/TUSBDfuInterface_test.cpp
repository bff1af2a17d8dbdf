#include "velmarausblib/src/driverapi/TUSBDfuInterface.h"

#include "basictools/testing/KilledSaves.h"
#include "basictools/testing/TestEnvironment.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace Velmara::USB {
namespace {

namespace fs = std::filesystem;
using Velmara::Testing::ReadFile;
using Velmara::Testing::TemporariesBeside;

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
    Velmara::Testing::KillSavesAtRandomPoints(
        backup, 10,
        [&](std::size_t n) {
            driver.image = Image(n);
            return dfu.SaveImage(backup) == DeviceStatus::Success;
        },
        [](const std::string& before, const std::string& after) {
            EXPECT_TRUE(after == before || IsWholeImage(after))
                << "a cut backup of " << after.size() << " bytes";
        });
    driver.image = Image(7);
    EXPECT_EQ(dfu.SaveImage(backup), DeviceStatus::Success);
    EXPECT_TRUE(ReadFile(backup) == Image(7));
    EXPECT_EQ(TemporariesBeside(backup), 0u);
}

}  // namespace
}  // namespace Velmara::USB

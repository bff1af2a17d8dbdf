/*
 * Checks how the controller finds the installed models among the folders on disk. Each test writes
 * model folders into a temporary resources folder, calls ScanDeviceFolders() and compares
 * DeviceFolders() and the captured "parameters" log with what it wrote.
 */
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

// The installed models: one folder per model under "devices", found by the ids of its description.
class DeviceFoldersTest : public ::testing::Test {
protected:
    DeviceFoldersTest()
    {
        // The Resources object is shared by the whole process: it is redirected before the
        // controller is built, and the destructor points it back for the tests that follow.
        Resources::GetInstance()->SetResourcesFolder(mResources.Path().string());
        mController = std::make_unique<TessaroController>(
            std::set<std::uint16_t>{0x0000, 0xE502, 0xE504, 0xE50E, 0xE520, 0xE521}, 1,
            TessaroController::Services{std::make_unique<TestDoubles::ManualGuiDispatcher>(), mProcesses,
                                        mPrompts},
            false);
    }
    ~DeviceFoldersTest() override
    {
        Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
    }

    // Writes a description with nothing in it but the ids by which the scan recognises a model.
    void AddModel(const std::string& folder, const std::string& productId)
    {
        mResources.WriteFile(
            "devices/" + folder + "/param.xml",
            "<rootnode><usb vendor-id=\"0x7E55\" product-id=\"" + productId + "\"/></rootnode>");
    }

    ::Velmara::Testing::LogCapture mLog{"parameters"};
    ::Velmara::Testing::TempFolder mResources;
    // Declared before mController, and so destroyed after it, because the controller's services
    // are built from this and mPrompts.
    TestDoubles::NoProcesses mProcesses;
    TestDoubles::NoPrompts mPrompts;
    std::unique_ptr<TessaroController> mController;
};

TEST_F(DeviceFoldersTest, SupportedModelsAreFoundOthersSkipped)
{
    AddModel("Rack16b", "0xE521");
    AddModel("Future", "0xE572");
    AddModel("Loft", "0xE504");
    AddModel("LoftCopy", "0xE504");
    // A folder without a description and a loose file must not disturb the scan.
    mResources.MakeFolder("devices/Empty");
    mResources.WriteFile("devices/notes.txt", "not a model");

    mController->ScanDeviceFolders();

    const auto& folders = mController->DeviceFolders();
    // Of the four descriptions 0xE572 is not among the ids given to the constructor, and two share
    // 0xE504, which leaves two entries, in ascending order of product id.
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders.begin()->first.pid, 0xE504);
    EXPECT_EQ(std::next(folders.begin())->first.pid, 0xE521);
    // Two folders of one model: one wins, both are reported.
    EXPECT_EQ(mLog.LinesWith("(vid: 0x7e55, pid: 0xe504).").size(), 2u);
    // An unsupported model is passed over without a log line.
    EXPECT_TRUE(mLog.LinesWith("0xe572").empty());
}

TEST_F(DeviceFoldersTest, AFolderNameWithQuotesIsReportedEscaped)
{
    AddModel("A \"B\" & C", "0xE502");
    mController->ScanDeviceFolders();
    // Each quote and each ampersand of the name gets an ampersand in front, so that the plain
    // quote after "C" can be told apart as the closing one.
    EXPECT_EQ(mLog.LinesWith("A &\"B&\" && C\" (vid: 0x7e55, pid: 0xe502).").size(), 1u);
}

}  // namespace
}  // namespace Velmara::Tessaro

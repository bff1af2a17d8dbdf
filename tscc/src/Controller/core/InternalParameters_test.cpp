/*
 * Writes internal parameters into a controller built on test doubles and checks what comes out at
 * the file choosers, the preset files and the view. The fixture's thread counts as the GUI thread,
 * since it builds the ManualGuiDispatcher, and calls posted to that dispatcher wait for Drain. The
 * tests use this to tell what a parameter write does at once from what it leaves for the GUI loop.
 * The doubles are set up before a write with the answers they are to give and read afterwards for
 * the calls they got.
 */
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"
#include "tscc/src/Controller/core/testing/RecordingView.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

// The device's internal parameters the controller handles itself: preset import and export
// through the file choosers, and the skin.
class InternalParametersTest : public ::testing::Test {
protected:
    InternalParametersTest()
    {
        Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
        auto gui = std::make_unique<TestDoubles::ManualGuiDispatcher>();
        // Taken before the dispatcher moves into the controller, which owns it from then on; the
        // tests need it to drain posted calls.
        mGui = gui.get();
        mController = std::make_unique<TessaroController>(
            std::set<std::uint16_t>{0xE504}, 1,
            TessaroController::Services{std::move(gui), mProcesses, mPrompts}, false);
        mController->SetView(&mView);
        mController->SetPresetFiles(&mPresetFiles);
        EXPECT_TRUE(mController->Parameters().LoadBaseParameters());
        EXPECT_TRUE(
            mController->Parameters().LoadDeviceParameters(mFolder.WriteFile("model/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE504" sku="L" velmara-product-id="4"/>
            <internal>
              <param name="Show Import" paramid="next" valtype="bitfield" send-to-device="false"/>
              <param name="Show Export" paramid="next" valtype="bitfield" send-to-device="false"/>
              <param name="LaunchImport" paramid="next" valtype="bitfield" send-to-device="false"/>
              <param name="Skin" paramid="next" valtype="enum" send-to-device="false"><item text="Dark"/><item text="Light"/></param>
            </internal></rootnode>)")));
        mPrompts.fileToOpen = "/home/user/studio.tsp";
        mPrompts.fileToSave = "/home/user/backup.tsp";
    }

    void Set(const std::string& name, float value)
    {
        // The parameters are declared with paramid="next", so the id is looked up by name instead
        // of being written into the tests.
        mController->SetParameterValue(value, mController->Parameters().GetParam(name).mId, "", false);
    }
    bool ViewWasAsked(const std::string& call) const
    {
        // Compares the whole recorded text, name and argument, so "ShowImportWindow 1" does not
        // match a call that hid the window.
        return std::find(mView.calls.begin(), mView.calls.end(), call) != mView.calls.end();
    }

    ::Velmara::Testing::LogCapture mLog{"parameters"};
    ::Velmara::Testing::TempFolder mFolder;
    TestDoubles::NoProcesses mProcesses;
    TestDoubles::NoPrompts mPrompts;
    TestDoubles::RecordingView mView;
    TestDoubles::RecordingPresetFiles mPresetFiles;
    TestDoubles::ManualGuiDispatcher* mGui = nullptr;
    // Declared last, so it is destroyed first, while the view, prompts and preset files it was
    // given still exist.
    std::unique_ptr<TessaroController> mController;
};

TEST_F(InternalParametersTest, ImportChoosesACheckedFileThenImportsItUnderTheLoadingScreen)
{
    Set("Show Import", 1.0f);
    // The chooser has already been answered when Set returns; showing the import window is posted,
    // so it appears only after the drain.
    EXPECT_EQ(mPrompts.choosers, (std::vector<std::string>{"open Import preset from file *.tsp"}));
    EXPECT_FALSE(ViewWasAsked("ShowImportWindow 1"));
    mGui->Drain();
    EXPECT_TRUE(ViewWasAsked("ShowImportWindow 1"));

    Set("LaunchImport", 1.0f);
    // The import has been called by now, yet it still counts as running: the return of Import is
    // not what ends it.
    EXPECT_TRUE(mController->IsPresetImportRunning());
    EXPECT_EQ(mPresetFiles.imported, (std::vector<std::string>{"/home/user/studio.tsp"}));
    EXPECT_TRUE(ViewWasAsked("RunWithLoadingScreen"));
    mGui->Drain();
    EXPECT_TRUE(ViewWasAsked("SetImportOverwrite 0"));
    EXPECT_TRUE(ViewWasAsked("ShowImportWindow 0"));
}

TEST_F(InternalParametersTest, NothingIsImportedWithoutAnAcceptedFile)
{
    // The chooser still returns a path, but the file check refuses it, so the later LaunchImport
    // must find nothing to import.
    mPresetFiles.fileIsValid = false;
    Set("Show Import", 1.0f);
    mGui->Drain();
    Set("LaunchImport", 1.0f);
    EXPECT_FALSE(ViewWasAsked("ShowImportWindow 1"));
    EXPECT_FALSE(mController->IsPresetImportRunning());
    EXPECT_TRUE(mPresetFiles.imported.empty());
}

TEST_F(InternalParametersTest, ExportWritesThePickedFileAndOnlyOnPress)
{
    Set("Show Export", 0.0f);
    // A value of 0 is the button's release and must not open a chooser.
    EXPECT_TRUE(mPrompts.choosers.empty());
    Set("Show Export", 1.0f);
    EXPECT_EQ(mPrompts.choosers, (std::vector<std::string>{"save Export preset to file *.tsp"}));
    EXPECT_EQ(mPresetFiles.exported, (std::vector<std::string>{"/home/user/backup.tsp"}));

    mPrompts.fileToSave.clear();  // cancelled
    Set("Show Export", 1.0f);
    // Still the one export from before: an empty path from the chooser writes nothing.
    EXPECT_EQ(mPresetFiles.exported.size(), 1u);
}

TEST_F(InternalParametersTest, AnExportWithoutAnExtensionGetsThePresetExtension)
{
    // Only a name without an extension is completed: "backup.txt" keeps its own. In "v1.2/backup"
    // the dot belongs to the folder, so the file still gets ".tsp".
    const struct {
        const char* chosen;
        const char* exported;
    } cases[] = {
        {"backup", "backup.tsp"},
        {"backup.tsp", "backup.tsp"},
        {"backup.txt", "backup.txt"},
        {"v1.2/backup", "v1.2/backup.tsp"},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the comparison sees this row's export alone.
        mPresetFiles.exported.clear();
        mPrompts.fileToSave = mFolder / c.chosen;
        Set("Show Export", 1.0f);
        EXPECT_EQ(mPresetFiles.exported, std::vector<std::string>{mFolder / c.exported}) << c.chosen;
    }
    // The folder holds no file under a completed name, so no question about replacing one may come
    // up.
    EXPECT_TRUE(mPrompts.messages.empty());
}

// The chooser warned about the name the user gave, not about the one the extension makes.
TEST_F(InternalParametersTest, AnExportReplacesTheFileTheExtensionNamesOnlyWhenTheUserAgrees)
{
    // The file really exists under the completed name, while the user's choice, "backup", names no
    // file.
    const std::string existing = mFolder.WriteFile("backup.tsp", "kept");
    mPrompts.fileToSave = mFolder / "backup";
    Set("Show Export", 1.0f);  // the prompt is closed without Ok
    EXPECT_EQ(mPrompts.messages, std::vector<std::string>{"Export preset to file"});
    ASSERT_EQ(mPrompts.texts.size(), 1u);
    // The question has to show the completed path, which the user has not seen in the chooser.
    EXPECT_NE(mPrompts.texts[0].find(existing), std::string::npos) << mPrompts.texts[0];
    EXPECT_TRUE(mPresetFiles.exported.empty());

    mPrompts.pressesOk = true;
    Set("Show Export", 1.0f);
    // The count includes the refused question, so two means the second export asked again and did
    // not remember the first answer.
    EXPECT_EQ(mPrompts.messages.size(), 2u);
    EXPECT_EQ(mPresetFiles.exported, std::vector<std::string>{existing});
}

TEST_F(InternalParametersTest, SkinFollowsTheValue)
{
    Set("Skin", 1.0f);
    EXPECT_TRUE(ViewWasAsked("ApplySkin Light"));
    // The value need not hit an item exactly: with Dark at 0 and Light at 1, 0.2 is nearer to
    // Dark.
    Set("Skin", 0.2f);
    EXPECT_TRUE(ViewWasAsked("ApplySkin Dark"));
}

}  // namespace
}  // namespace Velmara::Tessaro

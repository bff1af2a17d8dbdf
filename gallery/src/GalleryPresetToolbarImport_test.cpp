// The preset toolbar page's import under the X server's pointer, over the gallery's fixture library:
// its toolbar has "backup-extension" tsbackup, which the import chooser offers and whose files go
// to the backup hook, and "update-filters-after-import" off, so that an imported bank leaves the
// browser's bank filter as it was (a chooser stand-in answers with the temporary paths).
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

// The chooser, the menus and the folder are members, so one test can export a file and then import
// it again through the same page.
class GalleryPresetToolbarImportTest : public GalleryPointerTest {
protected:
    GalleryPresetToolbarImportTest() : GalleryPointerTest("Preset toolbar") {}

    void SetUp() override
    {
        // The base opens the page first; PageWidget below needs it to find the toolbar.
        GalleryPointerTest::SetUp();
        JuceVelmaraLib::PresetTransfer& transfer =
            PageWidget<JuceVelmaraLib::BrowserToolbarPreset>("Preset Toolbar").GetTransfer();
        transfer.SetChooserPresenter(&mChooser);
        // The transfer's folders all lie in the temporary folder, which keeps the test's bundles
        // out of the user's own documents.
        transfer.SetDocumentsFolder(mFolder.Path().string());
        transfer.SetBundleFolders({mFolder.Path() / "packs", mFolder.Path() / "carried"});
    }
    // The settings menu's entry of that path chosen with the pointer, the chooser answering the file.
    void ChooseInSettings(const std::vector<std::string>& path, const fs::path& answer)
    {
        // The answer and the menu path are both set before the click, since the click opens the
        // menu and the chosen entry then asks the chooser.
        mChooser.answer = std::vector<std::string>{answer.string()};
        mMenus.Choose(path);
        ASSERT_TRUE(PointerClick(PageComponent("Toolbar_Settings_Button"))) << PointerState();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    JuceVelmaraLib::MessagePopup& Message()
    {
        return PageWidget<JuceVelmaraLib::MessagePopup>("MessagePopup");
    }
    std::string MessageText() { return Message().GetMessageComponent()->GetText(); }
    JuceVelmaraLib::PresetBrowserController& Browser() { return mView->GetPresetLibrary().GetBrowser(); }
    // A set, so several presets of one bank count once: results from Leads, Leads and Pads give
    // Leads and Pads.
    std::set<std::string> ResultBanks()
    {
        std::set<std::string> banks;
        for (const auto& result : Browser().GetModel().Results())
            banks.insert(result.preset.bank);
        return banks;
    }

    Velmara::Testing::TempFolder mFolder;
    JuceVelmaraLib::Testing::FakeFileChooser mChooser;
    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryPresetToolbarImportTest, ABankImportKeepsTheFiltersAndABackupGoesToItsHook)
{
    const fs::path bundle = mFolder.Path() / "Leads bank";
    // The export writes the very bundle that the first case below imports.
    ChooseInSettings({"Export", "Export Bank", "Leads"}, bundle);
    ASSERT_TRUE(fs::exists(bundle));
    const std::set<std::string> banksBefore = ResultBanks();
    // With a single bank listed, a filter narrowed to the imported bank would go unnoticed.
    ASSERT_GT(banksBefore.size(), 1u);

    struct Case {
        const char* file;
        const char* message;
    };
    // The test writes no old.tsbackup: the extension of the answered path is enough to lead to the
    // backup message.
    const Case cases[] = {
        {"Leads bank", "Presets imported successfully."},
        {"old.tsbackup", "Backup import is not supported"},
    };
    for (const Case& c : cases) {
        ChooseInSettings({"Import..."}, mFolder.Path() / c.file);
        // The last request is the import's own; the export above asked the chooser too.
        EXPECT_THAT(mChooser.requests.back().wildcard, HasSubstr("*.tsbackup")) << c.file;
        ASSERT_TRUE(RunUntil([&] { return Message().isShowing(); })) << c.file;
        EXPECT_EQ(MessageText(), c.message) << c.file;
        EXPECT_EQ(Browser().GetFilterSet(JuceVelmaraLib::FilterCategory::Bank).ToVector(),
                  std::vector<std::string>{})
            << c.file << ": the bank filter stays as it was";
        // A superset, because an import may add to the list but must not take a bank away from it.
        EXPECT_THAT(ResultBanks(), IsSupersetOf(banksBefore)) << c.file << ": every bank still listed";
        // The message has to be gone before the next case, or the wait for it to show would end at
        // once on the old text.
        ASSERT_TRUE(PointerClick(*Message().GetButton(0))) << PointerState();
        ASSERT_TRUE(RunUntil([&] { return !Message().isVisible(); })) << c.file;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

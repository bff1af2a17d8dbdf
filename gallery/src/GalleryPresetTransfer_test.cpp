// The preset export and import page driven through the window, over the gallery's fixture library:
// the current preset and the bank "Pads" exported into a temporary folder by its buttons, and the
// bank's bundle imported back (a chooser stand-in answers with the temporary paths).
#include "gallery/src/GalleryPresetTransfer.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Each;
using ::testing::StartsWith;

class GalleryPresetTransferTest : public GalleryTest {
protected:
    GalleryPresetTransfer& OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset export and import");
        auto& transfer = dynamic_cast<GalleryPresetTransfer&>(PageComponent("Preset Transfer"));
        transfer.GetTransfer().SetChooserPresenter(&chooser);
        transfer.GetTransfer().SetDocumentsFolder(folder.Path().string());
        transfer.GetTransfer().SetBundleFolders({folder.Path() / "packs", folder.Path() / "carried"});
        return transfer;
    }
    void ClickChoosing(const std::string& button, const fs::path& answer)
    {
        chooser.answer = std::vector<std::string>{answer.string()};
        Click(PageComponent(button));
    }
    std::vector<std::string> BanksIn(const fs::path& bundle)
    {
        std::vector<JuceVelmaraLib::PresetData> presets;
        std::vector<JuceVelmaraLib::PresetDataId> failed;
        EXPECT_TRUE(JuceVelmaraLib::Import(bundle, presets, failed, {},
                                           {folder.Path() / "in", folder.Path() / "in"}));
        std::vector<std::string> banks;
        for (const JuceVelmaraLib::PresetData& preset : presets)
            banks.push_back(preset.id.bank);
        return banks;
    }
    JuceVelmaraLib::MessagePopup& Message()
    {
        return dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    }

    Velmara::Testing::TempFolder folder;
    JuceVelmaraLib::Testing::FakeFileChooser chooser;
};

TEST_F(GalleryPresetTransferTest, APresetAndABankAreExportedAndTheBankImportedBack)
{
    OpenPage();
    auto& list = dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    const int rows = list.GetRowCount();
    ASSERT_GE(rows, 16);

    ClickChoosing("Export Preset Button", folder.Path() / "preset.tsbundle");
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_THAT(chooser.requests[0].title, StartsWith("Export Preset User\\"));
    EXPECT_EQ(BanksIn(folder.Path() / "preset.tsbundle").size(), 1u);
    EXPECT_FALSE(Message().isVisible());

    ClickChoosing("Export Bank Button", folder.Path() / "pads.tsbundle");
    EXPECT_EQ(chooser.requests.back().title, "Export Bank User\\Pads");
    const std::vector<std::string> banks = BanksIn(folder.Path() / "pads.tsbundle");
    ASSERT_FALSE(banks.empty());
    EXPECT_THAT(banks, Each(std::string("Pads")));

    ClickChoosing("Import Button", folder.Path() / "pads.tsbundle");
    ASSERT_TRUE(Message().isVisible());
    EXPECT_EQ(Message().GetMessageComponent()->GetText(), "Presets imported successfully.");
    EXPECT_EQ(list.GetRowCount(), static_cast<int>(banks.size())) << "the list filtered to the copies' bank";
    SaveWhenAsked("Preset export and import");
    Click(*Message().GetButton(0));
    EXPECT_FALSE(Message().isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

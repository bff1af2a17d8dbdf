// The curves and bank menus page driven through the window: the MSEG's regeneration morphs its
// points and gives them back at amount 0, a line drawn on the curve editor is undone, and a picture
// imported from a bank's menu becomes its square bank image.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "basictools/testing/TestEnvironment.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledBank.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegenDrawingFeature.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveEditor.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

namespace Velmara::Gallery::Testing {
namespace {

using Mseg = JuceVelmaraLib::MsegRegenDrawingFeature<JuceVelmaraLib::BasicMultiPointEnvelopEditor>;

class GalleryCurvesAndBanksTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Curves and bank menus");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    static std::vector<float> Levels(Mseg& mseg)
    {
        const JuceVelmaraLib::EnvelopePoints& values = mseg.GetValues();
        return {values.y.begin(), values.y.begin() + values.count};
    }
    JuceVelmaraLib::PresetBrowserController& Browser()
    {
        JuceVelmaraLib::IPresetManager* presets = mView->GetPage()->GetBuilder().GetPresetManager();
        return dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(*presets->GetPresetBrowserController());
    }
};

TEST_F(GalleryCurvesAndBanksTest, RegenerationMorphsTheMsegAndAmountZeroGivesItsLevelsBack)
{
    auto& mseg = dynamic_cast<Mseg&>(PageComponent("MSEG Regen"));
    const std::vector<float> base = Levels(mseg);
    ASSERT_EQ(base.size(), 5u);
    Host().SetNormalised(Id("Regen On"), 1.0f);
    Host().SetNormalised(Id("Regen Amount"), 0.8f);
    EXPECT_NE(Levels(mseg), base);
    EXPECT_FLOAT_EQ(Host().GetNormalised(Id("MSEG Y2")), Levels(mseg)[1]) << "written to the page";
    SaveWhenAsked("Curves and bank menus");

    Host().SetNormalised(Id("Regen Amount"), 0.0f);
    EXPECT_EQ(Levels(mseg), base);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryCurvesAndBanksTest, ALineDrawnOnTheCurveEditorIsUndone)
{
    auto& editor = dynamic_cast<JuceVelmaraLib::CurveEditor&>(PageComponent("Curve Editor"));
    const std::vector<std::uint8_t> before = Host().GetData(Id("Curve"));
    Click(PageComponent("Curve Tool Line"));
    ASSERT_EQ(editor.GetMode(), 1);
    Drag(editor, {editor.getWidth() / 4, editor.getHeight() / 2}, {editor.getWidth() - 1, 2},
         juce::ModifierKeys::leftButtonModifier, 4);
    EXPECT_NE(Host().GetData(Id("Curve")), before);

    Click(PageComponent("Curve Undo"));
    EXPECT_EQ(Host().GetData(Id("Curve")), before);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GalleryCurvesAndBanksTest, APictureImportedFromABanksMenuBecomesItsSquareImage)
{
    Velmara::Testing::TempFolder folder;
    juce::Image wide(juce::Image::ARGB, 300, 200, true);
    juce::Graphics(wide).fillAll(juce::Colours::orange);
    const std::filesystem::path picture = folder.Path() / "wide.png";
    {
        juce::FileOutputStream out(juce::File(picture.string()));
        juce::PNGImageFormat().writeImageToStream(wide, out);
    }
    auto& grid = dynamic_cast<JuceVelmaraLib::SmartFilledBankImage&>(PageComponent("Bank Pictures"));
    JuceVelmaraLib::Testing::FakeFileChooser chooser;
    chooser.answer = std::vector<std::string>{picture.string()};
    grid.SetChooserPresenter(&chooser);
    JuceVelmaraLib::EditableButton* leads = nullptr;
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (grid.GetItem(i).GetText() == "Leads")
            leads = &grid.GetItem(i);
    ASSERT_NE(leads, nullptr);

    JuceVelmaraLib::Testing::MenuChooser menu;
    menu.Choose({"Import image"});
    const juce::Point<int> centre = leads->getLocalBounds().getCentre();
    Mouse(*leads, centre, true, juce::ModifierKeys::rightButtonModifier);
    Mouse(*leads, centre, false, juce::ModifierKeys::rightButtonModifier);
    ASSERT_EQ(menu.menusShown, 1);
    EXPECT_EQ(JuceVelmaraLib::Testing::MenuTexts(menu.shown).front(), "Delete bank Leads");

    const juce::Image image =
        juce::ImageFileFormat::loadFrom(juce::File(Browser().BankImagePath("Leads").string()));
    EXPECT_EQ(image.getWidth(), 200);
    EXPECT_EQ(image.getHeight(), 200);
    grid.SetChooserPresenter(nullptr);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

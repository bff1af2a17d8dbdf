#include "jucevelmaralib/src/Tutorials/Editor/TutoStepEditor.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/Tutorials/Editor/SubstepComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"
#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

using EditMode = TutoEditorController::EditMode;

// A step editor over a loaded tutorial of two steps, the first with three text blocks.
class TutoStepEditorTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    TutoStepEditorTest()
    {
        RegisterTutorialComponents(builder->GetFactory());
        EXPECT_TRUE(
            Build(DeclarativeUI::Testing::GuiFile("<components><tuto_zones_selection title=\"Zones\" x=\"0\" "
                                                  "y=\"0\" w=\"400\" h=\"300\"/></components>")));
        overlay = &Built<TutoZoneSelection>("Zones");
        controller =
            std::make_unique<TutoEditorController>(nullptr, nullptr, overlay, &builder->GetShared(), false);
        editor = std::make_unique<TutoStepEditor>(*controller, overlay);
        editor->setSize(600, 600);
        const std::string path = Write("tutorials/01_Intro.xml", R"(<rootnode>
  <screen cond="next" title="Welcome"><body style="header" text="One"/><body style="body" text="Two"/><body style="tips" text="Three"/></screen>
  <screen cond="next" title="Bad!"/>
</rootnode>)");
        controller->LoadTutoFromPath(path);
    }
    ~TutoStepEditorTest() override
    {
        editor.reset();
        controller.reset();
        DestroyComponents();
        AFont::DestroyInstance();
    }
    static void Pump() { DeclarativeUI::Testing::DeliverPostedCalls(); }

    TutoZoneSelection* overlay = nullptr;
    std::unique_ptr<TutoEditorController> controller;
    std::unique_ptr<TutoStepEditor> editor;
};

TEST_F(TutoStepEditorTest, EachTextBlockGetsARowNamedByItsIndex)
{
    const auto& rows = editor->GetBodyRows();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->getName(), "Substep " + juce::String(static_cast<int>(i)));
        EXPECT_EQ(rows[i]->getY(), 65 * static_cast<int>(i));
    }
    EXPECT_EQ(rows[1]->GetTextEditor().getText(), "Two");
    EXPECT_EQ(editor->GetTitleLabel().getText(), "Step 1 title ");
}

TEST_F(TutoStepEditorTest, ATitleWithAForbiddenCharacterIsRefused)
{
    editor->GetTitleEditor().setText("Intro, part 1", true);
    Pump();
    EXPECT_EQ(editor->GetTitleEditor().getText(), "Wrong character in step name !");
    EXPECT_EQ(controller->GetCurrentStep()->title, "Welcome");
    editor->GetTitleEditor().setText("Intro (part 1)", true);
    Pump();
    EXPECT_EQ(controller->GetCurrentStep()->title, "Intro (part 1)");
}

TEST_F(TutoStepEditorTest, SelectComponentTwiceSwitchesSignalSelectionOnAndOff)
{
    editor->GetSignalButton(2).triggerClick();
    Pump();
    EXPECT_EQ(controller->GetMode(), EditMode::SignalSelection);
    editor->GetSignalButton(3).triggerClick();
    Pump();
    EXPECT_EQ(controller->GetMode(), EditMode::SignalSelection);
    EXPECT_EQ(controller->GetCurrentSignalRow(), 3);
    editor->GetSignalButton(3).triggerClick();
    Pump();
    EXPECT_EQ(controller->GetMode(), EditMode::None);
}

TEST_F(TutoStepEditorTest, TheZonesEditorStoresTheOverlaysZonesWhenItEnds)
{
    juce::ToggleButton& zones = editor->GetZonesEditorButton();
    zones.triggerClick();
    Pump();
    EXPECT_EQ(zones.getButtonText(), "Save Zones");
    TutoZone drawn;
    drawn.rect = {1, 2, 3, 4};
    drawn.display = {1, 2, 3, 4};
    overlay->SetZones({drawn});
    zones.triggerClick();
    Pump();
    EXPECT_EQ(zones.getButtonText(), "Zones Selection");
    ASSERT_EQ(controller->GetCurrentStep()->zones.size(), 1u);
    EXPECT_EQ(controller->GetCurrentStep()->zones[0].display, (ZoneRect{1, 2, 3, 4}));
}

TEST_F(TutoStepEditorTest, ARowEditsItsTextBlockAndRemoveRenumbersTheRows)
{
    SubstepComponent& row = *editor->GetBodyRows()[1];
    row.GetStyleBox().setSelectedId(8, juce::sendNotificationSync);
    EXPECT_EQ(controller->GetCurrentStep()->bodyItems[1].style, TutoTextStyle::Image) << "image";
    row.GetRemoveButton().triggerClick();
    Pump();
    ASSERT_EQ(controller->GetCurrentStep()->bodyItems.size(), 2u);
    EXPECT_EQ(controller->GetCurrentStep()->bodyItems[1].text, "Three");
    ASSERT_EQ(editor->GetBodyRows().size(), 2u);
    EXPECT_EQ(editor->GetBodyRows()[1]->getName(), "Substep 1");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor

// The preset drops page over the gallery's fixture library, through the window: the zone lights
// while a dragged preset row is over it and goes dark when the drag leaves it, and so does the
// parts' panel when a drag reaches a part inside it; a drag-only target tells of a drag and loads
// nothing; a part at rest shows its caption; the parts
// refuse a file that is no preset; a bank picked in the bank list filters the results, and one
// deleted from its menu leaves the toolbar browser's columns too; the column separators are copied
// after each row of their columns.
#include "gallery/src/testing/ColumnTexts.h"
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/GalleryPresetParts.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledBank.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSeparator.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

class GalleryPresetDropsTest : public GalleryTest {
protected:
    GalleryPresetDropsTest()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset drops");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    std::string ValueText(const std::string& name) { return Host().GetValueText(*Host().FindId(name)); }
    JuceVelmaraLib::PresetsResultList& Results()
    {
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    }
    juce::Point<int> RowPoint(int row)
    {
        return {Results().getWidth() / 2 - 40,
                static_cast<int>((static_cast<float>(row) + 0.5f) * Results().GetRowHeight())};
    }
    void MoveTo(const std::string& title, bool down = true)
    {
        juce::Component& component = PageComponent(title);
        Mouse(component, component.getLocalBounds().getCentre(), down);
    }
    // The names of the separators the column shows between its rows.
    std::vector<std::string> Separators(const std::string& column)
    {
        auto& list = dynamic_cast<JuceVelmaraLib::MCBBrowserListContainer&>(PageComponent(column));
        std::vector<std::string> names;
        for (juce::Component* child : list.GetContent().getChildren())
            if (auto* separator = dynamic_cast<JuceVelmaraLib::MCBSeparator*>(child))
                names.push_back(separator->GetName());
        return names;
    }
    // The drag image fades out on the message loop after a drag; the picture is taken without it,
    // and the next drag starts once the container holds no drag any more.
    void WaitForTheDragImageToGo(int childrenDuringDrag)
    {
        auto& container = dynamic_cast<juce::DragAndDropContainer&>(DragImageParent());
        for (int step = 0; step < 200 && (DragImageParent().getNumChildComponents() >= childrenDuringDrag ||
                                          container.isDragAndDropActive());
             ++step)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    }
    // What the part shows, its children included.
    juce::Image PartPicture(const std::string& title)
    {
        juce::Component& part = PageComponent(title);
        return part.createComponentSnapshot(part.getLocalBounds());
    }
    JuceVelmaraLib::PresetBrowserController& Browser()
    {
        JuceVelmaraLib::IPresetManager* presets = mView->GetPage()->GetBuilder().GetPresetManager();
        return dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(*presets->GetPresetBrowserController());
    }
};

TEST_F(GalleryPresetDropsTest, TheZoneLightsWhileADraggedRowIsOverItAndTheRowLandsOnThePartItIsDroppedOn)
{
    const std::string name = Results().GetCellText(1, 0);
    const juce::Image partsBefore[] = {PartPicture("Part 1 Drop"), PartPicture("Part 2 Drop")};
    Mouse(Results(), RowPoint(1), false);
    Mouse(Results(), RowPoint(1), true);
    Mouse(Results(), RowPoint(1).translated(0, 10), true);
    MoveTo("Drag Hover Zone");
    EXPECT_EQ(ValueText("Drag Over Zone"), "On");
    MoveTo("Separators Caption");
    EXPECT_EQ(ValueText("Drag Over Zone"), "Off") << "the drag left the zone for no target";
    const int childrenDuringDrag = DragImageParent().getNumChildComponents();
    // Straight onto a part: the parts' panel around it lights, and darkens once the drag leaves it.
    MoveTo("Part 1 Drop");
    EXPECT_EQ(ValueText("Drag Over Parts"), "On");
    MoveTo("Separators Caption");
    EXPECT_EQ(ValueText("Drag Over Parts"), "Off");
    MoveTo("Part 1 Drop");
    MoveTo("Part 1 Drop", false);
    WaitForTheDragImageToGo(childrenDuringDrag);
    // Nothing tells the panel of the drop: the next drag that leaves it darkens it.
    EXPECT_EQ(ValueText("Drag Over Parts"), "On");
    Mouse(Results(), RowPoint(2), false);
    Mouse(Results(), RowPoint(2), true);
    Mouse(Results(), RowPoint(2).translated(0, 10), true);
    MoveTo("Part 2 Drop");
    MoveTo("Separators Caption");
    MoveTo("Separators Caption", false);
    WaitForTheDragImageToGo(childrenDuringDrag);
    EXPECT_EQ(ValueText("Drag Over Parts"), "Off");
    // Once the flash the drag started has faded, both parts show their captions as before the drags.
    auto& part1 = dynamic_cast<JuceVelmaraLib::DropPresetComponent&>(PageComponent("Part 1 Drop"));
    for (int step = 0; step < 300 && part1.GetCurrentColour().getAlpha() != 0; ++step)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(DifferentPixels(PartPicture("Part 1 Drop"), partsBefore[0]), 0);
    EXPECT_EQ(DifferentPixels(PartPicture("Part 2 Drop"), partsBefore[1]), 0)
        << "the rest colour hid the caption";

    EXPECT_THAT(ValueText("Part 1 Preset"), ::testing::EndsWith("/" + name));
    EXPECT_EQ(ValueText("Part 2 Preset"), "");
    EXPECT_EQ(
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("Part 1 Preset Text"))
            .GetText(),
        ValueText("Part 1 Preset"));
    SaveWhenAsked("Preset drops");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// "drag_only": the target tells of a drag over it and leaving it, and a row dropped there loads
// nothing.
TEST_F(GalleryPresetDropsTest, ADragOnlyTargetTellsOfADragOverItAndLoadsNothingDroppedOnIt)
{
    Mouse(Results(), RowPoint(1), false);
    Mouse(Results(), RowPoint(1), true);
    Mouse(Results(), RowPoint(1).translated(0, 10), true);
    const int childrenDuringDrag = DragImageParent().getNumChildComponents();
    MoveTo("Drag Only Drop");
    EXPECT_EQ(ValueText("Drag Only Told"), "On");
    MoveTo("Separators Caption");
    EXPECT_EQ(ValueText("Drag Only Told"), "Off");
    MoveTo("Drag Only Drop");
    MoveTo("Drag Only Drop", false);
    WaitForTheDragImageToGo(childrenDuringDrag);
    EXPECT_EQ(ValueText("Part 2 Preset"), "") << "the target's slot loaded nothing";
    EXPECT_EQ(ValueText("Part 1 Preset"), "");
    EXPECT_THAT(mLog.LinesWith("drop on slot"), ::testing::IsEmpty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The list's drag signals: a one-row drag switches "Rows Dragged" on and puts the drop lamp out,
// its release lights the lamp.
TEST_F(GalleryPresetDropsTest, TheListTellsOfADragsRowsAndItsDrop)
{
    auto& dragged = dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Rows Dragged"));
    ASSERT_FALSE(dragged.GetToggleState());
    for (const int row : {1, 2}) {
        SCOPED_TRACE(row);
        Mouse(Results(), RowPoint(row), false);
        Mouse(Results(), RowPoint(row), true);
        Mouse(Results(), RowPoint(row).translated(0, 10), true);
        const int childrenDuringDrag = DragImageParent().getNumChildComponents();
        EXPECT_TRUE(dragged.GetToggleState());
        EXPECT_EQ(ValueText("Row Dropped"), "Off");
        MoveTo("Part 2 Drop");
        MoveTo("Part 2 Drop", false);
        WaitForTheDragImageToGo(childrenDuringDrag);
        EXPECT_EQ(ValueText("Row Dropped"), "On");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetDropsTest, APartRefusesAFileThatIsNoPresetAndAPartItDoesNotHave)
{
    auto& parts = dynamic_cast<GalleryPresetParts&>(PageComponent("Parts"));
    const std::string page = std::string(TESSARO_TEST_RESOURCES_DIR) + "/gallery/PresetDrops.xml";
    EXPECT_FALSE(parts.LoadPresetOnPart(page, 0));
    EXPECT_FALSE(parts.LoadPresetOnPart(page, 2));
    EXPECT_EQ(ValueText("Part 1 Preset"), "");
    EXPECT_THAT(mLog.LinesWith("is no preset"), ::testing::SizeIs(1));
    EXPECT_THAT(mLog.LinesWith("no part 2"), ::testing::SizeIs(1));
}

TEST_F(GalleryPresetDropsTest, ABankPickedInTheBankListFiltersTheResults)
{
    auto& banks = dynamic_cast<JuceVelmaraLib::SmartFilledBankList&>(PageComponent("Bank Filter"));
    EXPECT_EQ(ShownItems(banks), (std::vector<std::string>{"Basses", "Keys", "Leads", "Pads"}));
    Click(GridItem(banks, "Keys"));
    EXPECT_EQ(Browser().CurrentFilter().banks, std::vector<std::string>{"Keys"});
    ASSERT_GT(Results().GetRowCount(), 0);
    for (int row = 0; row < Results().GetRowCount(); ++row)
        EXPECT_EQ(Results().GetPresetIdentity(row).bank, "Keys") << Results().GetCellText(row, 0);
    Click(GridItem(banks, "Keys"));
    EXPECT_TRUE(Browser().CurrentFilter().banks.empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetDropsTest, TheSeparatorsAreCopiedAfterTheRowsOfTheirColumns)
{
    // The type column: "sep" after each row but the last, named after the row.
    const std::vector<std::string> rules = Separators("Type List");
    EXPECT_THAT(rules, IsSupersetOf({"sep_0", "sep_1"}));
    EXPECT_THAT(rules, Each(::testing::StartsWith("sep_")));
    // The preset column of two sub-columns: the vertical one after each row's first preset.
    const std::vector<std::string> splits = Separators("Preset List");
    EXPECT_THAT(splits, IsSupersetOf({"Preset Split_0", "Preset Split_2"}));
    EXPECT_THAT(splits, ::testing::Not(Contains("Preset Split_1")));
    EXPECT_FALSE(PageComponent("sep").isVisible()) << "the declared ones are templates";
    EXPECT_FALSE(PageComponent("Preset Split").isVisible());
}

class GalleryPresetDropsPointerTest : public GalleryPointerTest {
protected:
    GalleryPresetDropsPointerTest() : GalleryPointerTest("Preset drops") {}

    JuceVelmaraLib::IMCBBrowser& ColumnBrowser()
    {
        return dynamic_cast<JuceVelmaraLib::IMCBBrowser&>(PageComponent("Column Browser"));
    }

    GalleryRealMenus mMenus{Pointer()};
};

// The bank's menu under the X server's pointer deletes it; the browser builds its columns again
// from what the library holds.
TEST_F(GalleryPresetDropsPointerTest, ABankDeletedFromItsMenuLeavesTheToolbarBrowsersColumns)
{
    const std::vector<std::string> before = Columns(ColumnBrowser());
    ASSERT_GE(before.size(), 2u);
    ASSERT_EQ(before[0], "[All] Bass Keys Lead Pad");
    ASSERT_THAT(before[1], HasSubstr("Sub Drone"));

    auto& banks = dynamic_cast<JuceVelmaraLib::SmartFilledBankList&>(PageComponent("Bank Filter"));
    juce::Component& basses = GridItem(banks, "Basses");
    mMenus.Choose({"Delete bank Basses"});
    PointerTo(basses, basses.getLocalBounds().getCentre());
    ClickPointer(3);
    ASSERT_TRUE(mMenus.chosen) << PointerState();
    auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(question.isShowing());
    ASSERT_TRUE(PointerClick(*question.GetButton(0))) << PointerState();

    EXPECT_FALSE(question.isShowing());
    EXPECT_EQ(ShownItems(banks), (std::vector<std::string>{"Keys", "Leads", "Pads"}));
    const std::vector<std::string> after = Columns(ColumnBrowser());
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], "[All] Keys Lead Pad") << "no type folder is left without presets";
    for (const char* preset : {"Sub Drone", "Round Finger Bass", "Reese Growl", "Pluck Bass"})
        EXPECT_THAT(after[1], Not(HasSubstr(preset)));
    EXPECT_THAT(after[1], HasSubstr("Warm Analog Pad"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

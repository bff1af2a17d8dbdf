// The toolbar preset browser built from GUI XML over a small preset library: its columns, a
// click on a preset as the controller and the toolbar see it, the browser without controller, and
// the browser inside a dispatcher.

#include "jucevelmaralib/src/PresetWidgets/MCBToolbarBrowser.h"

#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/testing/SharedPopupsTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ToolbarPresetLibrary.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBDispatcher.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MultiColumnBrowserComponents.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MCBToolbarBrowserTest : public Testing::ToolbarPresetLibrary,
                              public DeclarativeUI::Testing::BuilderTest {
protected:
    // The body runs before members and bases are destroyed, so the components go while the clock
    // and the preset library still exist.
    ~MCBToolbarBrowserTest() override
    {
        root->removeFromDesktop();
        DestroyComponents();
    }

    // The components section holding the elements, built on screen with the preset manager.
    void BuildOnScreen(const std::string& elements)
    {
        // The replacement builder carries the preset manager, which MCBToolbarBrowser::Create asks
        // it for. The widget types must be registered before Build meets their elements.
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
                newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            Testing::RegisterWidgetsWithPopups(fresh->GetFactory());
            RegisterMultiColumnBrowserComponents(fresh->GetFactory());
            return fresh;
        });
        // ASSERT returns from the enclosing function, so a failure ends this helper and not the
        // calling test.
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + Testing::SharedPopupElements() +
                                                          elements + "</components>")))
            << builder->GetLastError();
        root->setBounds(0, 0, 400, 300);
        // A window and visibility make isShowing true, and the browser follows a library change
        // just while that holds.
        root->addToDesktop(0);
        root->setVisible(true);
    }
    // A browser of two declared columns, 100 px wide each.
    static std::string BrowserElement(const std::string& name)
    {
        const auto list = [&name](int position) {
            return "<MCBBrowserlistcontainer title=\"" + name + " L" + std::to_string(position) + "\" x=\"" +
                   std::to_string(position * 100) + "\" y=\"0\" w=\"100\" h=\"200\"/>";
        };
        // The item-template value must equal the title of the text item, "B Row" for browser B, as
        // that item is the pattern for the rows.
        return "<MCBToolbarPresetBrowser title=\"" + name +
               "\" x=\"0\" y=\"0\" w=\"200\" h=\"200\" animation-duration-ms=\"0\" item-template=\"" + name +
               " Row\"><MCBBrowsertextitem title=\"" + name + " Row\" x=\"0\" y=\"0\" w=\"100\" h=\"20\"/>" +
               list(0) + list(1) + "</MCBToolbarPresetBrowser>";
    }
    MCBToolbarBrowser& Browser(const std::string& name = "B") { return Built<MCBToolbarBrowser>(name); }
    // The texts of a column's rows, the selected one in brackets.
    std::vector<std::string> ColumnTexts(std::size_t position)
    {
        const MCBBrowserListContainer& column = *Browser().GetLists().at(position);
        std::vector<std::string> texts;
        for (int row = 0; row < column.GetRowCount(); ++row) {
            // A row without an item becomes "?", so the result keeps one text per row and the
            // positions still match.
            const IMCBBrowserItem* item = column.GetRow(row);
            const std::string text = item != nullptr ? item->GetText() : "?";
            texts.push_back(row == column.GetSelectedRow() ? "[" + text + "]" : text);
        }
        return texts;
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

TEST_F(MCBToolbarBrowserTest, TheColumnsShowAllAndTheTypesThenTheCurrentPresetsFolder)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    BuildOnScreen(BrowserElement("B"));
    Browser().Show();

    // Bell is a Keys preset, yet All is the selected folder, so the second column also lists Acid,
    // which is no Keys preset.
    EXPECT_THAT(ColumnTexts(0), ElementsAre("[All]", "Bass", "Keys"));
    EXPECT_THAT(ColumnTexts(1), ElementsAre("Acid", "[Bell]", "Cello"));
}

TEST_F(MCBToolbarBrowserTest, ClickingAPresetHasTheControllerSelectItAndTheToolbarLoadIt)
{
    AddStandardPresets();
    MakeCurrent({"Acid", "Bass", "Sub Bass"});
    BrowserToolbarPreset toolbar("Toolbar", manager, {}, nullptr);
    controller->AttachToolbar(&toolbar);
    BuildOnScreen(BrowserElement("B"));
    Browser().Show();

    Browser().ItemClicked(0, 2);  // Keys
    // Clicking Keys refilled the second column with Bell and Cello, so Cello is row 1 here; under
    // All it would be row 2, after Acid and Bell.
    Browser().ItemClicked(1, 1);  // Cello

    // The choice also narrows the controller's filter to the folder it was made in, which cuts the
    // results to the two Keys presets.
    EXPECT_THAT(controller->CurrentFilter().types, ElementsAre("Keys"));
    EXPECT_THAT(ResultNames(), ElementsAre("Bell", "Cello"));
    EXPECT_EQ(controller->GetSelectedRecord().name, "Cello");
    EXPECT_EQ(toolbar.GetPendingPresetPath(), PresetFilePath("Cello").string());
    EXPECT_TRUE(toolbar.IsReloadPending());
    EXPECT_FALSE(Browser().isVisible()) << "a chosen leaf closes the browser";
    // The toolbar is a local that was attached by pointer, so it is detached before it goes out of
    // scope.
    controller->DetachToolbar();
}

TEST_F(MCBToolbarBrowserTest, WithoutPresetBrowserControllerTheBrowserStaysEmptyAndSaysWhy)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    // Taken away before the build, so the constructor finds no controller to connect to and the
    // later Show has nothing to build a tree from.
    manager.SetPresetBrowserController(nullptr);
    BuildOnScreen(BrowserElement("B"));
    EXPECT_EQ(Browser().GetRoot(), nullptr);

    EXPECT_NO_THROW(Browser().Show());
    EXPECT_EQ(Browser().GetRoot(), nullptr);
    EXPECT_THAT(ColumnTexts(0), IsEmpty());
    EXPECT_FALSE(Lines(std::string("B : ") + kNoPresetBrowserController).empty());
}

TEST_F(MCBToolbarBrowserTest, AClickAfterTheControllerWentIsLoggedAndChangesNothing)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    BuildOnScreen(BrowserElement("B"));
    Browser().Show();
    // The tree exists by now, so the click reaches a real leaf and the failure comes from choosing
    // it, not from building.
    manager.SetPresetBrowserController(nullptr);

    EXPECT_NO_THROW(Browser().ItemClicked(1, 2));
    EXPECT_FALSE(Lines(std::string("B : ") + kNoPresetBrowserController).empty());
    // The failed choice was not recorded: the last folder is still the one that Show selected.
    EXPECT_EQ(Browser().GetTree().GetLastFolderName(), "All");
}

TEST_F(MCBToolbarBrowserTest, AnInactiveBrowserHoldingTheCurrentPresetBecomesActiveWhenRebuilt)
{
    AddStandardPresets();
    MakeCurrent({"Bell", "Keys"});
    BuildOnScreen(R"(<MCBDispatcher title="D" x="0" y="0" w="200" h="200" default-browser="P1">)" +
                  BrowserElement("P1") + BrowserElement("P2") + "</MCBDispatcher>");
    auto& dispatcher = Built<MCBDispatcher>("D");
    ASSERT_EQ(dispatcher.GetActiveBrowser(), &Browser("P1"));

    // P2 finds Bell in its new tree and tells the dispatcher, which makes it active; being shown,
    // it builds a second tree during that call.
    Browser("P2").RefreshData();

    EXPECT_EQ(dispatcher.GetActiveBrowser(), &Browser("P2"));
    const MCBTreeNode* current = Browser("P2").GetSelection().GetCurrentNode();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name, "Bell");
    // Comparing the address with the folder under the present root shows that the node belongs to
    // the tree now held, not to the one it replaced.
    EXPECT_EQ(current->parent, Browser("P2").GetRoot()->FindByPath("All"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

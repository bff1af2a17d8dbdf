/*
 * Drives the local preset browser inside a built interface, with factory presets written as files,
 * user presets saved through the manager and a menu presenter that answers in place of a menu on
 * screen. A test builds the components, opens the menu with OpenMenuChoosing and has a callback
 * return the id to choose; the callback can inspect the menu and its item widgets while it runs.
 * Outcomes are read from the browser, the manager, the popup and the block's parameter. The
 * presets A, B, C, U1, U2 have the combined indexes 0 to 4 and menu ids one higher, 1 to 5.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetComboboxBrowser.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kFirstBlock = 50;
constexpr int kSecondBlock = 51;
constexpr int kChooser = 52;

// The factory presets "A", "B", "C" of the blocks (setting the block to 0.1, 0.2, 0.3), the user
// presets "U1" and "U2" (0.7 and 0.8) saved into the user folder, the browser "B" of block 0 with
// the shared popups. The menu presenter answers `choose` with the menu's item widgets at hand.
class LocalPresetComboboxBrowserTest : public Testing::SelectionWidgetsTest {
protected:
    LocalPresetComboboxBrowserTest()
    {
        model.Add(kFirstBlock);
        model.Add(kSecondBlock);
        model.Add(kChooser, 6);
        const char* names[] = {"A", "B", "C"};
        // The text "0." joined with n + 1 gives the values 0.1, 0.2 and 0.3, so the parameter
        // tells which preset was loaded.
        for (int n = 0; n < 3; ++n)
            Write(std::string("resources/blocks/Factory/") + names[n] + ".blk",
                  R"(<rootnode><protection flag="Factory"/><size nb-params="1"/><param id="0" value="0.)" +
                      std::to_string(n + 1) + R"("/></rootnode>)");
        // Without a chooser the answer is 0, which is what a dismissed JUCE menu returns.
        SetMenuPresenter([this](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            return choose ? choose(menu) : 0;
        });
    }
    // The presenter captures `this`, so it is removed before the fixture goes. The components are
    // destroyed in this body, while `home` and `choose` still exist; the base destructor runs
    // after both are gone.
    ~LocalPresetComboboxBrowserTest() override
    {
        SetMenuPresenter(nullptr);
        DestroyComponents();
    }
    void RegisterMore(Testing::ModelBuilder& fresh) override
    {
        fresh.GetShared().guiFolder = folder.Path().string();
        RegisterDialogsComponents(fresh.GetFactory());
        RegisterTextBoxComponents(fresh.GetFactory());
        Testing::RegisterPlainButton(fresh.GetFactory());
        fresh.GetActionFactory().Register("localpresetmanager", [](const DeclarativeUI::ActionCreation& c) {
            return DeclarativeUI::MakeRegisteredListener(
                LocalPresetManager::Create(c.node, c.title, c.shared, c.builder.GetPresetManager()));
        });
    }
    // The handler attribute links the manager to the browser titled "B"; Manager("") leaves it
    // out. The two controlled blocks, parameters 50 and 51, are targets 0 and 1 in that order.
    static std::string Manager(const std::string& handler = R"(handler="B")")
    {
        return R"(<localpresetmanager title="Blocks" extension="blk" path="blocks" )" + handler +
               R"(><controlled-block><controlled param="50"/></controlled-block>)"
               R"(<controlled-block><controlled param="51"/></controlled-block></localpresetmanager>)";
    }
    LocalPresetComboboxBrowser& BuildBrowser(const std::string& attributes = {})
    {
        const std::string browser = R"(<localpresetcombobrowser title="B" x="0" y="0" w="200" h="20" )"
                                    R"(show-preset-name="1" show-save="1" )" +
                                    attributes + "/>";
        EXPECT_TRUE(
            BuildComponents(Testing::PopupElement("message-popup", kMessagePopupName) + browser, Manager()));
        LocalPresetManager& manager = TheManager();
        // The parameter is set before each save, so that the preset holds that value. It is last
        // set to 0.8, the value of U2, so a test that expects 0.1 or 0.2 sees the effect of a
        // load. The checks are EXPECT because an ASSERT cannot be used in a function that returns
        // a value.
        for (const auto& [name, value] : {std::pair{"U1", 0.7f}, std::pair{"U2", 0.8f}}) {
            model.Set(kFirstBlock, value);
            EXPECT_TRUE(manager.SavePreset(name, 0, true)) << manager.GetErrorText();
        }
        return Browser();
    }
    LocalPresetComboboxBrowser& Browser() { return Built<LocalPresetComboboxBrowser>("B"); }
    // Needs a build that succeeded with a manager titled "Blocks", since the result of the cast is
    // dereferenced.
    LocalPresetManager& TheManager()
    {
        return *dynamic_cast<LocalPresetManager*>(builder->FindComponentListener("Blocks"));
    }
    MessagePopup& Popup() { return Built<MessagePopup>(kMessagePopupName); }
    // The chooser stays installed until the next call, so whatever it captures by reference must
    // outlive any later opening of the menu.
    void OpenMenuChoosing(std::function<int(juce::PopupMenu&)> chooser)
    {
        choose = std::move(chooser);
        Browser().mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5, 5}, {}, 1,
                                             0, 0, 0, 0, &Browser(), &Browser(), juce::Time(), {5, 5},
                                             juce::Time(), 1, false));
    }
    // The menu's item of that text.
    static const juce::PopupMenu::Item* ItemOf(juce::PopupMenu& menu, const std::string& text)
    {
        // The iterator does not enter submenus. The returned pointer refers into `menu`, so it is
        // used inside the chooser only.
        for (juce::PopupMenu::MenuItemIterator items(menu); items.next();)
            if (items.getItem().text == juce::String(text))
                return &items.getItem();
        return nullptr;
    }
    // To be called from a chooser, while the browser has an open menu; null when no item has that
    // name.
    LocalPresetPopupItem* ItemWidget(const std::string& text)
    {
        for (const auto& item : Browser().GetOpenMenu()->items)
            if (item->GetName() == text)
                return item.get();
        return nullptr;
    }

    // As a member it is constructed before the constructor's body writes the presets and destroyed
    // after the destructor's body.
    Velmara::Testing::IsolatedHome home;
    std::function<int(juce::PopupMenu&)> choose;
};

// With five presets, previous from none is (-1 + 5 - 1) % 5 = 3, which is U1 and not the last
// preset U2; one more step back gives 2.
TEST_F(LocalPresetComboboxBrowserTest, StepsFromNoSelectionGoToTheFirstAndTheSecondLastPreset)
{
    LocalPresetComboboxBrowser& browser = BuildBrowser();
    CallSlot<void()>(browser, "UnselectPreset");
    CallSlot<void()>(browser, "SetNextItem");
    EXPECT_EQ(browser.GetCurrentPresetIndex(), 0);
    EXPECT_EQ(browser.GetShownItemText(), "A");
    EXPECT_FLOAT_EQ(model.parameters[kFirstBlock].value, 0.1f);
    CallSlot<void()>(browser, "UnselectPreset");
    EXPECT_EQ(browser.GetShownItemText(), "None");
    CallSlot<void()>(browser, "SetPreviousItem");
    EXPECT_EQ(browser.GetCurrentPresetIndex(), 3);
    EXPECT_EQ(browser.GetShownItemText(), "U1");
    CallSlot<void()>(browser, "SetPreviousItem");
    EXPECT_EQ(browser.GetCurrentPresetIndex(), 2);
}

// Id 2 is combined index 1, the factory preset B, so "Save" is disabled at the second opening. Id
// 5 is index 4, at or above the three factory presets, so it is enabled at the third.
TEST_F(LocalPresetComboboxBrowserTest, AMenuChoiceLoadsAndSaveIsGreyedOnAFactoryPreset)
{
    LocalPresetComboboxBrowser& browser = BuildBrowser();
    OpenMenuChoosing([](juce::PopupMenu&) { return 2; });
    EXPECT_EQ(browser.GetCurrentPresetName(), "B");
    EXPECT_FLOAT_EQ(model.parameters[kFirstBlock].value, 0.2f);
    // Starts as the opposite of the expected result, so the check below also fails if the chooser
    // never runs.
    bool saveEnabled = true;
    OpenMenuChoosing([&](juce::PopupMenu& menu) {
        saveEnabled = ItemOf(menu, "Save")->isEnabled;
        EXPECT_TRUE(ItemWidget("B")->IsCurrent());
        return 5;  // "U2"
    });
    EXPECT_FALSE(saveEnabled);
    OpenMenuChoosing([&](juce::PopupMenu& menu) {
        saveEnabled = ItemOf(menu, "Save")->isEnabled;
        return 0;
    });
    EXPECT_TRUE(saveEnabled) << "a user preset is current";
    EXPECT_EQ(browser.GetShownItemText(), "U2");
}

// The menu still answers 4, the id of U1, after the press; the index staying at -1 shows that the
// delete request keeps this answer from loading the preset.
TEST_F(LocalPresetComboboxBrowserTest, APressOnTheRightOfAUserPresetAsksBeforeDeletingIt)
{
    LocalPresetComboboxBrowser& browser = BuildBrowser();
    OpenMenuChoosing([&](juce::PopupMenu&) {
        EXPECT_FALSE(ItemWidget("A")->IsDeletable());
        LocalPresetPopupItem& item = *ItemWidget("U1");
        // The item gets an explicit size so that x = 90 lies near the right edge of its 100
        // pixels.
        item.setSize(100, 20);
        item.mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {90, 5}, {}, 1, 0,
                                        0, 0, 0, &item, &item, juce::Time(), {90, 5}, juce::Time(), 1,
                                        false));
        return 4;
    });
    EXPECT_EQ(browser.GetCurrentPresetIndex(), -1) << "nothing loaded";
    EXPECT_TRUE(Popup().isVisible());
    EXPECT_EQ(Popup().GetMessageComponent()->GetText(), "Are you sure you want to remove this preset ?");
    EXPECT_TRUE(browser.ConfirmDelete());
    EXPECT_THAT(TheManager().GetUserPresets(), ElementsAre("U2"));
}

TEST_F(LocalPresetComboboxBrowserTest, AStaleNameShowsNoCurrentItemAndAFailedSaveShowsTheError)
{
    LocalPresetComboboxBrowser& browser = BuildBrowser();
    OpenMenuChoosing([](juce::PopupMenu&) { return 4; });
    ASSERT_EQ(browser.GetCurrentPresetName(), "U1");
    // Deletes U1 by its combined index, behind the browser's back. U2 moves from 4 to 3, the index
    // U1 had, so a browser that kept the index instead of the name would mark U2 as current.
    ASSERT_TRUE(TheManager().DeletePreset(3));
    OpenMenuChoosing([&](juce::PopupMenu&) {
        EXPECT_EQ(ItemWidget("U2")->IsCurrent(), false) << "U2 moved to index 3";
        return 0;
    });
    EXPECT_EQ(browser.GetCurrentPresetIndex(), -1);
    // U2 still exists, so the save is refused and the manager's error appears in the popup.
    browser.SavePresetAs("U2", true);
    EXPECT_TRUE(Popup().isVisible());
    EXPECT_EQ(Popup().GetMessageComponent()->GetText(),
              "Preset already existing. Please choose another name.");
}

TEST_F(LocalPresetComboboxBrowserTest, WithoutALinkedManagerTheLoadFails)
{
    EXPECT_FALSE(
        BuildComponents(R"(<localpresetcombobrowser title="B" x="0" y="0" w="200" h="20"/>)", Manager("")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Local Preset Combo Browser : no manager linked."));
}

// The chooser has six steps: 2.5 / 6 lies in the middle of step 2 and 4.5 / 6 in the middle of
// step 4, away from rounding at the borders. Less the offset 3 they give -1, raised to 0, and 1.
TEST_F(LocalPresetComboboxBrowserTest, TheControlledBrowserTakesItsBlockFromTheParameterLessTheOffset)
{
    model.Add(kChooser, 6, 2.5f / 6.0f);
    ASSERT_TRUE(BuildComponents(R"(<localpresetcombobrowser_controlled title="B" x="0" y="0" w="200" h="20" )"
                                R"(param="52" target-id-offset="3"/>)",
                                Manager()));
    EXPECT_EQ(Browser().GetTargetId(), 0) << "index 2 less 3, at least 0";
    model.Set(kChooser, 4.5f / 6.0f);
    EXPECT_EQ(Browser().GetTargetId(), 1);
    // Parameter 50 was added without a step count, so it is not discrete and the build fails.
    EXPECT_THAT(
        BuildError(
            R"(<localpresetcombobrowser_controlled title="B" x="0" y="0" w="200" h="20" param="50"/>)"),
        HasSubstr("Local Preset Combo Browser Controlled: parameter must be discrete."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

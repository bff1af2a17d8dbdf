// The dispatcher built from GUI XML over two small browsers "First" and "Second": which one is
// active after the build, after a slot, a click, a parameter change, and what it passes on.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBDispatcher.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/testing/TreeBrowser.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::TreeBrowser;

constexpr int kPathParam = 7;

class MCBDispatcherTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    MCBDispatcherTest() { model.AddData(kPathParam); }
    // The components are destroyed here and not left to the base destructor: model is a member of
    // this class and is already gone when the base destructor runs, while the dispatcher is bound
    // to it.
    ~MCBDispatcherTest() override
    {
        root->removeFromDesktop();
        DestroyComponents();
    }

    // The dispatcher "D" (bound to the path parameter) over "First" (Bass/Fat, Keys/Piano) and
    // "Second" (Pads/Warm, Keys/Piano), on screen.
    void BuildDispatcher(const std::string& attributes = {})
    {
        // This must precede Build: the new builder brings the model behind the parameter and the
        // factory entries for the tree-browser element used below.
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model);
            Testing::RegisterTreeBrowserElements(fresh->GetFactory());
            return fresh;
        });
        const std::string dispatcher = R"(<MCBDispatcher title="D" x="0" y="0" w="400" h="200" param=")" +
                                       std::to_string(kPathParam) + "\" " + attributes + ">" +
                                       Browser("First", "Bass/Fat;Keys/Piano") +
                                       Browser("Second", "Pads/Warm;Keys/Piano") + "</MCBDispatcher>";
        // A failed ASSERT in a helper leaves only the helper, so after a failed build the calling
        // test still runs on.
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
            "<components>" + Testing::PopupElement("message-popup", kMessagePopupName) + dispatcher +
            "</components>")))
            << builder->GetLastError();
        // The root gets its size while it is still off the desktop, because LayoutOwnedChildren
        // hides a dispatcher that is showing.
        root->setBounds(0, 0, 400, 300);
        root->addToDesktop(0);
        root->setVisible(true);
    }
    static std::string Browser(const std::string& name, const std::string& tree)
    {
        // Both trees are two levels deep, so there is one list for each level: for First, list(1)
        // is titled "First L1" and starts at x 100.
        const auto list = [&name](int position) {
            return "<MCBBrowserlistcontainer title=\"" + name + " L" + std::to_string(position) + "\" x=\"" +
                   std::to_string(position * 100) + "\" y=\"0\" w=\"100\" h=\"200\"/>";
        };
        // The item-template value must equal the title of the text item inside, here "First Row".
        // The browser's name in front keeps the titles of the two browsers apart.
        return "<tree-browser title=\"" + name + "\" tree=\"" + tree +
               "\" x=\"0\" y=\"0\" w=\"400\" h=\"200\" " + "animation-duration-ms=\"0\" item-template=\"" +
               name + " Row\">" + "<MCBBrowsertextitem title=\"" + name +
               " Row\" x=\"0\" y=\"0\" w=\"100\" h=\"20\"/>" + list(0) + list(1) + "</tree-browser>";
    }
    MCBDispatcher& Dispatcher() { return Built<MCBDispatcher>("D"); }
    TreeBrowser& Browser(const std::string& name) { return Built<TreeBrowser>(name); }
    std::string ActiveName()
    {
        const IMCBBrowser* active = Dispatcher().GetActiveBrowser();
        return active != nullptr ? active->GetName() : "none";
    }
    std::string VisibleBrowsers()
    {
        // isVisible is the component's own flag and ignores hidden parents, so the answer does not
        // depend on the dispatcher being shown. Two visible browsers would give "First Second",
        // none an empty text.
        std::string names;
        for (const char* name : {"First", "Second"})
            if (Browser(name).isVisible())
                names += (names.empty() ? "" : " ") + std::string(name);
        return names;
    }
    // Chooses the leaf at the path of the browser as a click would.
    void ChooseLeaf(const std::string& browser, const std::string& path)
    {
        Browser(browser).SelectNode(Browser(browser).GetRoot()->FindByPath(path), false, 0);
    }

    Testing::ParameterModel model;
    std::vector<std::string> journal;
};

TEST_F(MCBDispatcherTest, TheDefaultBrowserIsActiveAndAloneShownAfterTheBuild)
{
    // Second is the later child, so the test cannot pass by merely taking the first browser.
    BuildDispatcher("default-browser=\"Second\"");
    EXPECT_EQ(ActiveName(), "Second");
    EXPECT_EQ(VisibleBrowsers(), "Second");
    EXPECT_EQ(Dispatcher().GetBrowsers().size(), 2U);
}

TEST_F(MCBDispatcherTest, WithoutDefaultBrowserNoneIsActiveAndForwardedSlotsDoNothing)
{
    BuildDispatcher();
    // The slot can be called although no browser is active: it looks for one at the call, logs the
    // error and does nothing, so First still has no current node.
    CallSlot<void()>(Dispatcher(), "Next");
    EXPECT_EQ(ActiveName(), "none");
    EXPECT_EQ(Browser("First").GetSelection().GetCurrentNode(), nullptr);
    EXPECT_FALSE(Lines("D has no active browser.").empty());
}

TEST_F(MCBDispatcherTest, ChangingTheActiveIndexShowsOnlyThatBrowserAndTellsOnce)
{
    BuildDispatcher("default-browser=\"Second\"");
    // Recording starts after the build, so the activation of the default browser is not in the
    // journal.
    RecordSignal<void(int)>(Dispatcher(), "ActiveBrowserChanged", journal);

    CallSlot<void(int)>(Dispatcher(), "ChangeActiveBrowserIndex", 1);
    EXPECT_THAT(journal, IsEmpty()) << "the active index again";
    EXPECT_EQ(VisibleBrowsers(), "Second");

    CallSlot<void(int)>(Dispatcher(), "ChangeActiveBrowserIndex", 0);
    EXPECT_THAT(journal, ElementsAre("ActiveBrowserChanged(0)"));
    EXPECT_EQ(VisibleBrowsers(), "First");

    CallSlot<void(const std::string&)>(Dispatcher(), "ChangeActiveBrowserString", std::string("Second"));
    EXPECT_EQ(ActiveName(), "Second");
    // The index is stored although no browser has it: 5 equals neither 0 nor 1, so the loop makes
    // both invisible.
    CallSlot<void(int)>(Dispatcher(), "ChangeActiveBrowserIndex", 5);
    EXPECT_EQ(VisibleBrowsers(), "") << "an index beyond the browsers hides them all";
}

TEST_F(MCBDispatcherTest, AClickInAnInactiveBrowserMakesItActive)
{
    BuildDispatcher("default-browser=\"First\"");
    EXPECT_FALSE(Dispatcher().OnBrowserClicked(Browser("First")));
    EXPECT_TRUE(Dispatcher().OnBrowserClicked(Browser("Second")));
    EXPECT_EQ(ActiveName(), "Second");
    EXPECT_EQ(VisibleBrowsers(), "Second");
}

TEST_F(MCBDispatcherTest, AClickOnTheGuiReachesTheShownBrowserOnly)
{
    BuildDispatcher("default-browser=\"Second\"");
    RecordSignal<void(int)>(Dispatcher(), "ActiveBrowserChanged", journal);
    // If the hidden First reacted to this event, OnBrowserClicked would make it active and the
    // journal would hold ActiveBrowserChanged(0).
    root->mouseUp(Testing::LeftMouseEvent(*root));
    EXPECT_THAT(journal, IsEmpty()) << "the hidden First made itself active";
    EXPECT_EQ(ActiveName(), "Second");
}

TEST_F(MCBDispatcherTest, TheParameterActivatesTheFirstBrowserWhoseTreeHoldsItsPath)
{
    BuildDispatcher("default-browser=\"First\"");
    const std::string onlySecond = Browser("Second").GetRoot()->FindByPath("Pads/Warm")->GetPath(false);
    const std::string inBoth = Browser("First").GetRoot()->FindByPath("Keys/Piano")->GetPath(false);
    struct Case {
        const char* what;
        std::string text;
        const char* active;
    };
    // The cases build on each other. The first moves from First to Second, the next two must leave
    // Second active, and only from there can the last show that a path in both trees goes to
    // First, the earlier child.
    const Case cases[] = {
        {"a path only the second holds", onlySecond, "Second"},
        {"an empty text", "", "Second"},
        {"a path no browser holds", "Nowhere", "Second"},
        {"a path both hold: the first", inBoth, "First"},
    };
    for (const Case& c : cases) {
        model.SetText(kPathParam, c.text);
        EXPECT_EQ(ActiveName(), c.active) << c.what;
    }
}

TEST_F(MCBDispatcherTest, OnlyTheActiveBrowsersItemSignalsComeOutOfTheDispatcher)
{
    BuildDispatcher("default-browser=\"Second\"");
    for (const char* name : {"ItemNameChanged", "ItemPathChanged"})
        RecordSignal<void(const std::string&)>(Dispatcher(), name, journal);

    // Whatever First emits here stops in OnSignal, because the sender is not the active browser.
    ChooseLeaf("First", "Bass/Fat");
    EXPECT_THAT(journal, IsEmpty());
    ChooseLeaf("Second", "Pads/Warm");
    const std::string path = Browser("Second").GetRoot()->FindByPath("Pads/Warm")->GetPath(false);
    // The list also fixes the order, name before path. The parent and first column signals were
    // never asked for, so they are null in the dispatcher and skipped.
    EXPECT_THAT(journal, ElementsAre("ItemNameChanged(Warm)", "ItemPathChanged(" + path + ")"));
}

TEST_F(MCBDispatcherTest, TheActiveBrowserAskingToCloseHidesTheDispatcher)
{
    BuildDispatcher("default-browser=\"Second\"");
    Dispatcher().Show();
    ASSERT_TRUE(Dispatcher().isVisible());

    // First is inactive, so OnCloseRequested ignores it. The slot below runs on Second, whose
    // request passes both checks and hides the dispatcher.
    Browser("First").Hide();
    EXPECT_TRUE(Dispatcher().isVisible()) << "an inactive browser closes nothing";
    CallSlot<void()>(Dispatcher(), "CloseBrowser");
    EXPECT_FALSE(Dispatcher().isVisible());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

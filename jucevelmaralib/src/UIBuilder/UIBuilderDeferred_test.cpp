// Hidden containers get their children when first shown or looked up, as they would have had them
// at the start; actions that name those children wait for them.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::HasSubstr;

// Two hidden pages made in a loop, each with labels of an inner loop placed after their siblings,
// and a hidden box inside; one page shown from the start.
constexpr const char* kPages = R"(<components w="400" h="300">
    <smartcomponent title="Shown" x="0" y="0" w="PW" h="50">
        <label title="Shown Label" x="5" y="5" w="40" h="10" text="s"/>
    </smartcomponent>
    <for src="P" in="A,B" src2="n" from2="1" to2="2">
        <smartcomponent title="${P} Page" x="0" y="50" w="PW" h="PH-50" hide="1">
            <for src="i" from="1" to="2">
                <label title="${P} ${i}" x="10+${i}*20" y="PYE+2" w="PW/4" h="10" text="${P}${i}/${n}"/>
            </for>
            <smartcomponent title="${P} Box" x="PXE" y="PYB" w="30" h="30" hide="1">
                <label title="${P} Inner" x="2" y="2" w="PW-4" h="PH-4" text="inner ${P}"/>
            </smartcomponent>
        </smartcomponent>
    </for>
</components>)";

const std::vector<std::string> kChildren = {"A 1", "A 2", "A Box", "A Inner",
                                            "B 1", "B 2", "B Box", "B Inner"};

class DeferredChildrenTest : public ActionsTest {
protected:
    bool Registered(const std::string& name) { return builder->GetShared().components.contains(name); }

    // Each child with its parent, bounds on screen and text.
    std::map<std::string, std::string> Tree()
    {
        std::map<std::string, std::string> tree;
        for (const std::string& name : kChildren) {
            SmartComponent& child = Component(name);
            tree[name] = child.getParentComponent()->getName().toStdString() + " " +
                         child.getScreenBounds().toString().toStdString() + " " + child.GetText();
        }
        return tree;
    }
};

struct TreeCase {
    const char* what;
    bool resizedBeforeShown;
};

class DeferredTree : public DeferredChildrenTest, public ::testing::WithParamInterface<TreeCase> {};

// The pages are shown in the other order than built, and the boxes found by name; the tree is the
// one a build of everything at the start makes, also when the root changed size in between.
TEST_P(DeferredTree, IsTheTreeBuiltAtTheStart)
{
    const auto resize = [&] {
        if (GetParam().resizedBeforeShown)
            root->setSize(800, 150);
    };
    builder->SetChildrenDeferred(false);
    ASSERT_TRUE(Build(GuiFile(kPages))) << builder->GetLastError();
    resize();
    const std::map<std::string, std::string> atStart = Tree();

    ReplaceBuilder([](SmartComponent* fresh) { return std::make_unique<TestBuilder>(fresh); });
    ASSERT_TRUE(Build(GuiFile(kPages))) << builder->GetLastError();
    resize();
    Component("B Page").setVisible(true);
    Component("A Page").setVisible(true);
    EXPECT_EQ(Tree(), atStart);
    EXPECT_TRUE(builder->BuildDeferredChildren());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeferredTree,
                         ::testing::Values(TreeCase{"AtTheBuildsSize", false}, TreeCase{"Resized", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DeferredChildrenTest, APageIsBuiltWhenShownOrWhenAChildIsLookedUp)
{
    ASSERT_TRUE(Build(GuiFile(kPages))) << builder->GetLastError();
    EXPECT_TRUE(Registered("Shown Label"));
    EXPECT_EQ(Component("A Page").getNumChildComponents(), 0);
    EXPECT_FALSE(Registered("A 1"));
    EXPECT_FALSE(Registered("B 1"));

    Component("A Page").setVisible(true);
    EXPECT_TRUE(Registered("A 1"));
    EXPECT_FALSE(Registered("A Inner"));  // its box is still hidden
    EXPECT_FALSE(Registered("B 1"));

    SmartComponent* inner = builder->FindComponent("B Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetText(), "inner B");
    EXPECT_FALSE(Component("B Page").isVisible());  // found, not shown
    EXPECT_TRUE(Registered("B 2"));
    EXPECT_EQ(builder->FindComponent("Absent"), nullptr);
}

// A use of a component runs at once when it is built, else once its page is: WithComponent keeps
// the last use asked for a name, WhenBuilt every one; asking builds nothing.
TEST_F(DeferredChildrenTest, UsesOfAComponentNotBuiltYetRunOnceItsPageIs)
{
    ASSERT_TRUE(Build(GuiFile(kPages))) << builder->GetLastError();
    std::vector<std::string> used;
    const auto use = [&used](const std::string& what) {
        return [&used, what](SmartComponent& component) { used.push_back(what + ":" + component.GetName()); };
    };
    builder->WithComponent("Shown Label", use("with"));
    EXPECT_EQ(used, std::vector<std::string>{"with:Shown Label"});
    used.clear();

    builder->WithComponent("A 1", use("replaced"));
    builder->WhenBuilt("A 1", use("first"));
    builder->WithComponent("A 1", use("with"));  // replaces only the earlier WithComponent
    builder->WhenBuilt("A 1", use("second"));
    builder->WhenBuilt("B 1", use("other page"));
    EXPECT_FALSE(Registered("A 1"));
    EXPECT_TRUE(used.empty());

    Component("A Page").setVisible(true);
    EXPECT_EQ(used, (std::vector<std::string>{"first:A 1", "with:A 1", "second:A 1"}));
    used.clear();
    Component("B Page").setVisible(true);
    EXPECT_EQ(used, std::vector<std::string>{"other page:B 1"}) << "each use runs once";
}

TEST_F(DeferredChildrenTest, ActionsNamingChildrenNotBuiltWaitForThemAndThenWork)
{
    ASSERT_TRUE(Build(GuiFile(std::string(kPages) + R"(<actions>
        <probe w="FILL" h="FILL" x="0" y="0" title="Sender"/>
        <probe w="FILL" h="FILL" x="0" y="0" title="Receiver"/>
        <connect signal="Out" src="Sender" slot="SetWidth" dest="A 1"/>
        <for src="i" from="1" to="2">
            <connect signal="TextChanged" src="B ${i}" slot="InText" dest="Receiver"/>
        </for>
        <expression title="B Width" x="0" y="0" w="FILL" h="FILL" type="int" evaluate="7" dest="B 2"
                    slot="SetWidth"/>
    </actions>)")))
        << builder->GetLastError();
    // A source built already may send at once: the page it reaches is built with it.
    EXPECT_TRUE(Registered("A 1"));
    EXPECT_FALSE(Registered("B 1"));
    Probe("Sender").out(33);
    EXPECT_EQ(Component("A 1").getWidth(), 33);

    Component("B Page").setVisible(true);
    EXPECT_EQ(Component("B 2").getWidth(), 7);
    Component("B 1").SetText("one");
    Component("B 2").SetText("two");
    EXPECT_EQ(Probe("Receiver").texts, (std::vector<std::string>{"one", "two"}));
}

// The first waiting action for page A builds page B through its destination: B's waiting actions,
// between A's in the same walk, run in their place, and A's last one after them.
TEST_F(DeferredChildrenTest, WaitingActionsOfTwoPagesRunInTheirPlaceWhenOneBuildsTheOther)
{
    ASSERT_TRUE(Build(GuiFile(std::string(kPages) + R"(<actions>
        <probe w="FILL" h="FILL" x="0" y="0" title="Receiver"/>
        <connect signal="TextChanged" src="A 1" slot="SetText" dest="B 1"/>
        <for src="i" from="1" to="2">
            <connect signal="TextChanged" src="B ${i}" slot="InText" dest="Receiver"/>
        </for>
        <connect signal="TextChanged" src="A 2" slot="InText" dest="Receiver"/>
    </actions>)")))
        << builder->GetLastError();
    EXPECT_FALSE(Registered("A 1"));
    EXPECT_FALSE(Registered("B 1"));

    Component("A Page").setVisible(true);
    EXPECT_TRUE(Registered("B 1"));
    EXPECT_FALSE(Component("B Page").isVisible());
    Component("A 1").SetText("through B 1");
    Component("B 2").SetText("two");
    Component("A 2").SetText("three");
    EXPECT_EQ(Probe("Receiver").texts, (std::vector<std::string>{"through B 1", "two", "three"}));
    EXPECT_EQ(builder->GetLastError(), "");
}

// A connection from a child not built yet that would fail before its source is looked up fails the
// build as it would with the page built.
TEST_F(DeferredChildrenTest, AConnectionFromAChildNotBuiltWithoutItsSignalFailsTheBuild)
{
    EXPECT_FALSE(Build(GuiFile(std::string(kPages) + R"(<actions>
        <probe w="FILL" h="FILL" x="0" y="0" title="Receiver"/>
        <connect src="B 1" slot="InText" dest="Receiver"/>
    </actions>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("can't have attribute src without attribute signal"));
}

// The pages with one expression of the given type that sets the width of page B's second label.
std::string PagesWithAWidthExpression(const std::string& type)
{
    return std::string(kPages) + R"(<actions><expression title="B Width" x="0" y="0" w="FILL" h="FILL")" +
           " type=\"" + type + R"(" evaluate="7" dest="B 2" slot="SetWidth"/></actions>)";
}

TEST_F(DeferredChildrenTest, LookingUpAWaitingActionBuildsWhatItWaitsFor)
{
    ASSERT_TRUE(Build(GuiFile(PagesWithAWidthExpression("int")))) << builder->GetLastError();
    EXPECT_FALSE(Registered("B 2"));
    EXPECT_NE(builder->FindComponentListener("B Width"), nullptr);
    EXPECT_EQ(Component("B 2").getWidth(), 7);
}

// An expression for a child not built yet waits before it is made: a fault of its own shows when
// the child's page is built.
TEST_F(DeferredChildrenTest, AnExpressionForAChildNotBuiltIsMadeWithItsPage)
{
    ASSERT_TRUE(Build(GuiFile(PagesWithAWidthExpression("word")))) << builder->GetLastError();
    EXPECT_FALSE(Registered("B 2"));
    EXPECT_FALSE(builder->BuildDeferredChildren());
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[Expression] Invalid type word"));
}

// A page whose holder of strips a look-up builds early; a holder on the page shown from the start.
constexpr const char* kHolders = R"(<components w="400" h="300">
    <smartcomponent title="Shown" x="0" y="0" w="PW" h="50">
        <smartcomponentover title="Shown Holder" x="0" y="0" w="PW" h="PH">
            <label title="Shown Strip" x="0" y="0" w="20" h="10" text="s"/>
        </smartcomponentover>
    </smartcomponent>
    <smartcomponent title="Page" x="0" y="50" w="PW" h="PH-50" hide="1">
        <label title="Page Label" x="0" y="0" w="40" h="10" text="p"/>
        <smartcomponent title="Box" x="0" y="20" w="PW" h="100">
            <smartcomponentover title="Holder" x="0" y="0" w="PW" h="PH">
                <label title="Strip" x="5" y="5" w="PW-10" h="10" text="strip"/>
            </smartcomponentover>
        </smartcomponent>
    </smartcomponent>
</components>)";

struct HolderCase {
    const char* what;
    bool shown;  // else the strip is looked up
};

class DeferredHolder : public DeferredChildrenTest, public ::testing::WithParamInterface<HolderCase> {};

// The holder's element waits with its page: found early it comes without its children, which the
// page's showing or their own look-up builds, as a build at the start would have placed them.
TEST_P(DeferredHolder, GetsItsChildrenWhenItsPageShowsOrTheyAreLookedUp)
{
    builder->DeferChildrenOf("smartcomponentover");
    ASSERT_TRUE(Build(GuiFile(kHolders))) << builder->GetLastError();
    EXPECT_TRUE(Registered("Shown Strip"));
    ASSERT_NE(builder->FindComponent("Holder"), nullptr);
    EXPECT_TRUE(Registered("Page Label"));
    EXPECT_FALSE(Registered("Strip"));
    EXPECT_EQ(Component("Holder").getNumChildComponents(), 0);

    if (GetParam().shown)
        Component("Page").setVisible(true);
    else
        EXPECT_NE(builder->FindComponent("Strip"), nullptr);
    ASSERT_TRUE(Registered("Strip"));
    EXPECT_EQ(Component("Strip").getParentComponent(), &Component("Holder"));
    EXPECT_EQ(Component("Strip").getBounds(), juce::Rectangle<int>(5, 5, 390, 10));
    EXPECT_EQ(Component("Strip").GetText(), "strip");
    EXPECT_FALSE(builder->HasDeferredChildren());
}

INSTANTIATE_TEST_SUITE_P(Holders, DeferredHolder,
                         ::testing::Values(HolderCase{"PageShown", true}, HolderCase{"StripLookedUp", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(DeferredChildrenTest, AFaultInAPageNotShownIsReportedWhenItIsBuilt)
{
    const std::string file = GuiFile(R"(<components w="400" h="300">
        <smartcomponent title="Page" x="0" y="0" w="PW" h="PH" hide="1">
            <nosuchwidget title="Odd" x="0" y="0" w="10" h="10"/>
        </smartcomponent>
    </components>)");
    builder->SetChildrenDeferred(false);
    EXPECT_FALSE(Build(file));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("unknown xml node named 'nosuchwidget'"));

    ReplaceBuilder([](SmartComponent* fresh) { return std::make_unique<TestBuilder>(fresh); });
    ASSERT_TRUE(Build(file)) << builder->GetLastError();
    EXPECT_FALSE(builder->BuildDeferredChildren());
    EXPECT_THAT(builder->GetLastError(), HasSubstr("unknown xml node named 'nosuchwidget'"));
    EXPECT_FALSE(builder->HasDeferredChildren());
}

// A page whose build fails when it is shown keeps nothing of what that build made, registered or
// not, and the failure is reported once, with the error the builder keeps.
TEST_F(DeferredChildrenTest, APageThatFailsWhenShownKeepsNothingOfItsBuildAndIsReported)
{
    const std::string file = GuiFile(R"(<components w="400" h="300">
        <smartcomponent title="Page" x="0" y="0" w="PW" h="PH" hide="1">
            <label title="Before" x="0" y="0" w="10" h="10" text="b"/>
            <smartcomponent title="Box" x="0" y="10" w="50" h="50">
                <label title="Inside" x="0" y="0" w="10" h="10" text="i"/>
                <nosuchwidget title="Odd" x="0" y="0" w="10" h="10"/>
            </smartcomponent>
        </smartcomponent>
    </components>)");
    std::vector<std::string> reported;
    builder->SetLateBuildFailureReport([&](const std::string& error) { reported.push_back(error); });
    ASSERT_TRUE(Build(file)) << builder->GetLastError();
    SmartComponent& page = Component("Page");

    page.setVisible(true);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_THAT(reported[0], HasSubstr("[XML] Error building the children of Page: "));
    EXPECT_THAT(reported[0], HasSubstr("unknown xml node named 'nosuchwidget'"));
    EXPECT_EQ(reported[0], builder->GetLastError());
    EXPECT_EQ(page.GetOwnedChildCount(), 0u);
    EXPECT_EQ(page.getNumChildComponents(), 0);
    for (const char* name : {"Before", "Box", "Inside"})
        EXPECT_FALSE(Registered(name)) << name;
    EXPECT_FALSE(builder->HasDeferredChildren());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

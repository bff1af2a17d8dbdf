/*
 * Checks shortcut parsing and printing, and the focus order and shortcuts of layers read from XML,
 * without a builder. The fixture owns six widgets and a manager that finds them by name; Read
 * parses a snippet, records its layers and builds them. Walk then asks the layers for one step
 * after another, as Tab would, so the visiting order can be compared as a list of names. Whether a
 * widget shows is decided by a set of hidden names rather than by the screen.
 */
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayersManager.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "declarativecore/XmlAccess.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Shortcut, ParsesModifiersAndTheKeyAndPrintsInOneOrder)
{
    struct Case {
        const char* text;
        int modifiers;
        char key;
    };
    // The expected values add up from Shift 1, Ctrl or Cmd 2 and Alt 4: Ctrl+Shift is 3 in either
    // order, Command+Alt is 6, and a repeated Shift counts twice, 1 + 1 = 2. Modifier names are
    // case-sensitive, so "a+ctrl" keeps its key but gets no modifier.
    for (const Case& c :
         {Case{"Ctrl+Shift+S", 3, 's'}, Case{"Shift+Ctrl+S", 3, 's'}, Case{"Cmd+K", 2, 'k'},
          Case{"Command+Alt+x", 6, 'x'}, Case{"Shift+Shift+a", 2, 'a'}, Case{"a+ctrl", 0, 'a'}}) {
        SCOPED_TRACE(c.text);
        Shortcut shortcut;
        ParseShortcut(shortcut, c.text);
        EXPECT_EQ(shortcut.modifiers, c.modifiers);
        EXPECT_EQ(shortcut.key, c.key);
    }
    // An upper-case key code prints in lower case, so 'S' and 's' lead to the same table entry.
    EXPECT_EQ(PrintShortcut('S', 3), "Ctrl+Shift+s");
    EXPECT_EQ(PrintShortcut('k', 7), "Ctrl+Shift+Alt+k");
    EXPECT_EQ(ShortcutKey("Ctrl+Shift+S"), "Ctrl+Shift+s");
}

TEST(Shortcut, InvalidTokensAndKeyCodesAreLogged)
{
    Testing::LogCapture log({"common"});
    Shortcut shortcut;
    // The invalid first token leaves the key at 0 too, although K alone would be a valid one.
    ParseShortcut(shortcut, "ctrl+K");
    EXPECT_EQ(shortcut.modifiers, 0);
    EXPECT_EQ(shortcut.key, 0);
    EXPECT_EQ(PrintShortcut(0, 2), "");
    EXPECT_THAT(log.LinesWith("ctrl : invalid token while parsing ctrl+K as a shorcut string"),
                testing::SizeIs(1));
    EXPECT_THAT(log.LinesWith("0 : Invalid key code, cannot create a shortcut string"), testing::SizeIs(1));
}

// Widgets a to f in one window, with a manager to read layers into. A manager takes one Read,
// because building again would find the layer names taken.
class AccessibilityLayers : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    AccessibilityLayers()
    {
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
            auto widget = std::make_unique<SmartComponent>(name);
            widget->setWantsKeyboardFocus(true);
            window.addAndMakeVisible(*widget);
            widgets[name] = std::move(widget);
        }
        window.setBounds(0, 0, 100, 100);
    }
    // The layers' destructors call into their widgets, so the manager has to go while these are
    // still alive.
    ~AccessibilityLayers() override { manager.reset(); }

    // Widgets show on screen unless hidden here.
    bool Showing(const SmartComponent& widget) const { return !hidden.contains(widget.GetName()); }
    AccessibilityLayersManager::FindWidget Finder()
    {
        // Searches the map at each call, so the manager can be made before the constructor fills
        // it and notices a widget erased later.
        return [this](const std::string& name) -> SmartComponent* {
            const auto found = widgets.find(name);
            return found == widgets.end() ? nullptr : found->second.get();
        };
    }
    std::unique_ptr<AccessibilityLayersManager> NewManager()
    {
        // The window is not put on the desktop, so JUCE's own test would report its widgets as not
        // showing and a keep-focus layer would let Tab out.
        return std::make_unique<AccessibilityLayersManager>(
            Finder(), [this](const SmartComponent& widget) { return Showing(widget); });
    }

    // Reads the "actions" section's layers and builds them.
    void Read(const std::string& layers)
    {
        text = "<actions>" + layers + "</actions>";
        // rapidxml parses in place and its nodes point into the buffer, so the text is a member
        // that lives as long as the document.
        document.parse<0>(text.data());
        const XmlNode* actions = document.first_node();
        // Passes no parent name, which marks these layers as top-level. Each of them needs a
        // title, since the attribute is dereferenced unchecked.
        for (const XmlNode* layer = actions->first_node(); layer != nullptr; layer = layer->next_sibling())
            manager->ReadLayerNode(*layer, layer->first_attribute("title")->value(), shared);
        manager->BuildLayers();
    }
    std::string ReadError(const std::string& layers)
    {
        try {
            Read(layers);
        } catch (const CException& e) {
            return e.what();
        }
        return "no error";
    }
    // The names Tab (or Shift+Tab) visits from the widget, one step each.
    std::vector<std::string> Walk(const std::string& from, int steps, bool forward = true)
    {
        std::vector<std::string> visited;
        SmartComponent* at = widgets.at(from).get();
        for (int i = 0; i < steps && at != nullptr; ++i) {
            // No real keyboard focus is involved: NextMember itself makes the given widget current
            // before it steps. The starting widget must belong to a built layer.
            at = at->GetAccessibilityLayer()->NextMember(*at, forward);
            visited.push_back(at != nullptr ? at->GetName() : "none");
        }
        return visited;
    }

    juce::Component window;
    std::map<std::string, std::unique_ptr<SmartComponent>> widgets;
    DeclarativeUI::SShared shared;
    std::set<std::string> hidden;
    std::unique_ptr<AccessibilityLayersManager> manager = NewManager();
    std::string text;
    rapidxml::xml_document<char> document;
};

TEST_F(AccessibilityLayers, TabVisitsOwnWidgetsThenChildrenAndWrapsAtTheRoot)
{
    // L2 gets its place from the nested element and its widget from the top-level one. Unused has
    // no parent and is not the root, so it is not built.
    Read(R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a"/>
              <accessibilitylayer title="L1"><smartcomponent title="b"/><smartcomponent title="c"/></accessibilitylayer>
              <accessibilitylayer title="L2"/></accessibilitylayer>
            <accessibilitylayer title="L2"><smartcomponent title="d"/></accessibilitylayer>
            <accessibilitylayer title="Unused"><smartcomponent title="e"/></accessibilitylayer>)");
    EXPECT_EQ(manager->GetLayer("Unused"), nullptr);
    ASSERT_NE(manager->GetRoot(), nullptr);
    EXPECT_EQ(manager->GetLayer("L2")->GetParentLayer(), manager->GetRoot());
    // From c the step goes up to the root and into L2; from d nothing follows, so it wraps to a.
    EXPECT_THAT(Walk("a", 5), ElementsAre("b", "c", "d", "a", "b"));
    // Backwards, d leads to the previous child's last widget, then through L1 to the root's own
    // widget, and a wraps to the last widget of the tree.
    EXPECT_THAT(Walk("d", 4, false), ElementsAre("c", "b", "a", "d"));
    EXPECT_THAT(Walk("b", 2, false), ElementsAre("a", "d"));
}

TEST_F(AccessibilityLayers, AKeepFocusLayerNeverLetsTabOut)
{
    Read(R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a"/>
              <accessibilitylayer title="Dialog" keep-focus="1"><smartcomponent title="b"/><smartcomponent title="c"/>
              </accessibilitylayer></accessibilitylayer>)");
    // Past either end of Dialog the step starts again at its other end, so a is not reached.
    EXPECT_THAT(Walk("b", 4), ElementsAre("c", "b", "c", "b"));
    EXPECT_THAT(Walk("b", 2, false), ElementsAre("c", "b"));
    hidden = {"b", "c"};
    // With b and c hidden, Dialog no longer holds the focus: c wraps through the root to a. The
    // next step still names b, since layers do not skip hidden widgets.
    EXPECT_THAT(Walk("c", 2), ElementsAre("a", "b"));
}

TEST_F(AccessibilityLayers, ShiftTabFromAChildGoesToThePreviousChildOfAParentWithoutWidgets)
{
    Read(R"(<accessibilitylayer title="Main Layer">
              <accessibilitylayer title="L1"><smartcomponent title="a"/><smartcomponent title="b"/></accessibilitylayer>
              <accessibilitylayer title="L2"><smartcomponent title="c"/></accessibilitylayer></accessibilitylayer>)");
    // L2 has nothing before c, so the root steps from child 1 to child 0 and enters it at its last
    // widget.
    EXPECT_THAT(Walk("c", 1, false), ElementsAre("b"));
    // The root has no widgets of its own, so the first one comes from its first child.
    EXPECT_EQ(manager->GetRoot()->FirstMemberOfTree(), widgets.at("a").get());
}

TEST_F(AccessibilityLayers, ShortcutsAreFoundInPrintingOrderOnly)
{
    Read(
        R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a" shortcut="Ctrl+Shift+S" help="Saves"/>
              <smartcomponent title="b" shortcut="Shift+Ctrl+K"/></accessibilitylayer>)");
    const auto ctrlShift = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier;
    EXPECT_EQ(manager->FindShortcut(juce::KeyPress('S', ctrlShift, 0)), widgets.at("a").get());
    // The entry was stored in its written order, Shift before Ctrl, but the press prints as
    // "Ctrl+Shift+k".
    EXPECT_EQ(manager->FindShortcut(juce::KeyPress('K', ctrlShift, 0)), nullptr);
    EXPECT_EQ(widgets.at("a")->GetAccessibilityLayer()->MemberForShortcut(juce::KeyPress('s', ctrlShift, 0)),
              widgets.at("a").get());
}

TEST_F(AccessibilityLayers, BadLayersStopTheBuild)
{
    struct Case {
        const char* layers;
        const char* error;
    };
    // The first two errors come from reading the nodes, the last two from BuildLayers; ReadError
    // covers both because Read does both.
    for (const Case& c :
         {Case{R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a" shortcut="Ctrl+Shift+S"/>
                     <smartcomponent title="b" shortcut="Ctrl+Shift+S"/></accessibilitylayer>)",
               "[AccessibilityLayersManager] The shortcut Ctrl+Shift+S is already used "},
          Case{R"(<accessibilitylayer title="Main Layer"><button title="a"/></accessibilitylayer>)",
               "[AccessibilityLayersManager] Unknown node button "},
          Case{R"(<accessibilitylayer title="Main Layer"><smartcomponent title="zz"/></accessibilitylayer>)",
               "[AccessibilityLayer] The component zz, child of the accessibility layer Main Layer has not "
               "been found."},
          Case{
              R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a"/><smartcomponent title="a"/>
                     </accessibilitylayer>)",
              "[AccessibilityLayer] The component a is already a child of Main Layer"}}) {
        SCOPED_TRACE(c.layers);
        // A fresh manager starts without the layers and shortcuts recorded by the case before.
        manager = NewManager();
        // The old nodes point into the text that Read is about to overwrite, so they are dropped
        // first.
        document.clear();
        EXPECT_THAT(ReadError(c.layers), HasSubstr(c.error));
    }
}

TEST_F(AccessibilityLayers, TabWhereNoWidgetCanTakeTheFocusReturns)
{
    Read(R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a"/><smartcomponent title="b"/>
              </accessibilitylayer>)");
    // This has to follow Read, because adding a widget to a layer switches its wish for keyboard
    // focus on.
    for (auto& [name, widget] : widgets)
        widget->setWantsKeyboardFocus(false);
    // No widget can take the focus: the walk stops once it comes round, at the first widget.
    EXPECT_TRUE(widgets.at("a")->keyPressed(juce::KeyPress(juce::KeyPress::tabKey)));
}

TEST_F(AccessibilityLayers, ADeletedWidgetLeavesItsLayer)
{
    Read(R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a"/><smartcomponent title="b"/>
              <smartcomponent title="c"/></accessibilitylayer>)");
    // Destroying the widget is enough: the layer learns of it as a listener and takes it out of
    // its list.
    widgets.erase("b");
    // With a and c left, the step from a goes straight to c and then wraps.
    EXPECT_THAT(Walk("a", 2), ElementsAre("c", "a"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Builds small GUIs through a real builder and checks that the layers declared in their actions
 * end up in an AccessibilityLayersManager. The fixture swaps in a builder whose factory may or may
 * not have the layers registered, BuildWithActions wraps the given actions in a GUI with three
 * widgets, and Manager reaches the result. The cases cover a successful build, declarations that
 * make the build fail with the thrown text as its last error, and a builder without the
 * registration.
 */
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayersManager.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using testing::ElementsAre;
using testing::HasSubstr;

class AccessibilityBuild : public DeclarativeUI::Testing::BuilderTest {
protected:
    AccessibilityBuild() { Reset(true); }

    void Reset(bool withLayers)
    {
        ReplaceBuilder([withLayers](SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            // The hook that makes the layers sits in the builder's factory, so it is registered
            // before the builder is handed over for a build.
            if (withLayers)
                RegisterAccessibilityComponents(fresh->GetFactory());
            return fresh;
        });
    }
    // Widgets a, b, c and the actions.
    bool BuildWithActions(const std::string& actions)
    {
        // The widgets have to exist for the layers to be tied to them: reading a layer passes over
        // an unknown widget, its shortcut included, and building that layer then throws.
        std::string components = "<components>";
        for (const char* name : {"a", "b", "c"})
            components += std::string(R"(<smartcomponent title=")") + name +
                          R"(" x="0" y="0" w="10" h="10"/>)";
        return Build(
            DeclarativeUI::Testing::GuiFile(components + "</components><actions>" + actions + "</actions>"));
    }
    AccessibilityLayersManager& Manager()
    {
        // Null when the builder made no layers, as after Reset(false). Throwing then ends the test
        // with a message instead of dereferencing null.
        auto* manager = dynamic_cast<AccessibilityLayersManager*>(builder->GetAccessibilityLayers());
        if (manager == nullptr)
            throw std::runtime_error("no accessibility layers");
        return *manager;
    }
    static std::vector<std::string> Names(const std::vector<SmartComponent*>& widgets)
    {
        std::vector<std::string> names;
        for (const SmartComponent* widget : widgets)
            names.push_back(widget->GetName());
        return names;
    }
};

TEST_F(AccessibilityBuild, TheBuilderHandsItsLayersToTheManagerAndBuildsThem)
{
    // The nested Inner gives the layer its parent and the top-level one its widget c; both merge
    // into one child of Main Layer. The title "root" names the builder's root, which the widget
    // lookup compares before it searches the other widgets.
    ASSERT_TRUE(BuildWithActions(R"(<accessibilitylayer title="Main Layer">
                                      <smartcomponent title="a" shortcut="Ctrl+Shift+S"/>
                                      <accessibilitylayer title="Inner"/>
                                      <smartcomponent title="root"/>
                                    </accessibilitylayer>
                                    <accessibilitylayer title="Inner"><smartcomponent title="c"/></accessibilitylayer>)"))
        << builder->GetLastError();
    AccessibilityLayer* root = Manager().GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_THAT(Names(root->GetComponents()), ElementsAre("a", "root"));
    ASSERT_EQ(root->GetChildLayers().size(), 1u);
    EXPECT_THAT(Names(root->GetChildLayers()[0]->GetComponents()), ElementsAre("c"));
    EXPECT_EQ(Component("a").GetAccessibilityLayer(), root);
    const juce::KeyPress shortcut('s', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier,
                                  0);
    // The press prints as "Ctrl+Shift+s", the form under which "Ctrl+Shift+S" was stored.
    EXPECT_EQ(Manager().FindShortcut(shortcut), &Component("a"));
}

TEST_F(AccessibilityBuild, AFaultyLayerStopsTheBuild)
{
    struct Case {
        const char* actions;
        const char* error;
    };
    // The first and third errors are thrown while the nodes are read. The second comes only from
    // BuildLayers, since an unknown widget is passed over until then.
    for (const Case& c :
         {Case{R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a" shortcut="Ctrl+Shift+S"/>
                  <smartcomponent title="b" shortcut="Ctrl+Shift+S"/></accessibilitylayer>)",
               "[AccessibilityLayersManager] The shortcut Ctrl+Shift+S is already used "},
          Case{R"(<accessibilitylayer title="Main Layer"><smartcomponent title="z"/></accessibilitylayer>)",
               "[AccessibilityLayer] The component z, child of the accessibility layer Main Layer has not "
               "been found."},
          Case{R"(<accessibilitylayer title="Main Layer"><button title="a"/></accessibilitylayer>)",
               "[AccessibilityLayersManager] Unknown node button "}}) {
        SCOPED_TRACE(c.actions);
        Reset(true);
        EXPECT_FALSE(BuildWithActions(c.actions));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.error));
    }
}

TEST_F(AccessibilityBuild, WithoutTheLibraryTheLayersAreLoggedAndSkipped)
{
    // With no hook in the factory the build still succeeds, and a log line is what tells of the
    // skipped layer.
    Reset(false);
    ASSERT_TRUE(BuildWithActions(
        R"(<accessibilitylayer title="Main Layer"><smartcomponent title="a"/></accessibilitylayer>)"));
    EXPECT_EQ(builder->GetAccessibilityLayers(), nullptr);
    EXPECT_THAT(Lines("No accessibility layers available for the accessibilitylayer Main Layer"),
                testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

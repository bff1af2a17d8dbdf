/*
 * Runs the widget editor against a temporary resources folder holding the real editor GUI and a
 * small GUI of its own. Tests call the click handlers directly and then read component visibility,
 * texts, files and the log. The small GUI covers a nested component, a style chain across two
 * files and components made by loops. The last two tests go through DebugController, which opens
 * and closes the window itself and finds the resources through the shared Resources object.
 */
#include "jucevelmaralib/src/debug/WidgetEditorWindow.h"

#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/debug/DebugController.h"
#include "jucevelmaralib/src/debug/WidgetEditorCatalogPanel.h"
#include "jucevelmaralib/src/debug/WidgetPreviewer.h"
#include "jucevelmaralib/src/debug/WidgetTemplateComponent.h"
#include "jucevelmaralib/src/debug/testing/DebugTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

namespace fs = std::filesystem;
using DeclarativeUI::SmartComponent;

// Only read: the fixture copies the GUI file into its own folder, where a test may change or
// remove it.
const fs::path kShipped = TESSARO_TEST_RESOURCES_DIR;

std::string Template(const std::string& title)
{
    return "<smartcomponent title=\"" + title + "\" x=\"0\" y=\"0\" w=\"40\" h=\"20\"/>";
}

// A resources folder holding the shipped widget editor GUI, a main GUI file, its included styles
// and the templates a test writes.
class WidgetEditorTest : public ::testing::Test {
protected:
    WidgetEditorTest()
    {
        // The standard factory is shared by the whole process, so a static makes the registration
        // run once, not once for each test.
        static const bool registered = [] {
            RegisterButtonsComponents(DeclarativeUI::ComponentFactory::Standard());
            RegisterTextBoxComponents(DeclarativeUI::ComponentFactory::Standard());
            return true;
        }();
        (void)registered;
        folder.WriteFile(WidgetEditorWindow::kGuiFile,
                         xml_tools::ReadFileContent((kShipped / WidgetEditorWindow::kGuiFile).string()));
        // Knob sits inside Group, so finding it needs a search below the top level. Its style
        // "Big" builds on "Base", which is in the included file. The nested loops make four
        // components: "Pad A1", "Pad A2", "Pad B1" and "Pad B2".
        folder.WriteFile("main.xml", R"(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <predefined-styles>
    <predef-xml-file filename="styles.xml"/>
    <predefined-style title="Big:Base" w="80"/>
  </predefined-styles>
  <components>
    <smartcomponent title="Group" x="0" y="0" w="100" h="100">
      <smartcomponent title="Knob" x="5" y="5" w="20" h="20" predefined-style="Big"/>
    </smartcomponent>
    <for src="ROW" in="A,B">
      <for src="N" from="1" to="2">
        <smartcomponent title="Pad ${ROW}${N}" x="0" y="40" w="30" h="10"/>
      </for>
    </for>
  </components>
</rootnode>
)");
        folder.WriteFile("styles.xml", R"(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <predefined-styles>
    <predefined-style title="Base" h="30"/>
  </predefined-styles>
</rootnode>
)");
    }
    // Closes the window while JUCE, the log capture and the folder still exist.
    ~WidgetEditorTest() override { window.reset(); }

    // Without an argument the source tree is the folder read from, so a save changes the very file
    // that was loaded. Another path separates the two.
    WidgetEditorSources Sources(fs::path sourceResources = {}) const
    {
        return {folder.Path(), {"main.xml"}, sourceResources.empty() ? folder.Path() : sourceResources};
    }
    WidgetEditor& Open(fs::path sourceResources = {})
    {
        window = std::make_unique<WidgetEditorWindow>(true, nullptr, Sources(std::move(sourceResources)));
        // Throwing ends the test with a clear reason, where a null editor would crash at its first
        // use.
        if (window->GetEditor() == nullptr)
            throw std::runtime_error("the widget editor did not build");
        return *window->GetEditor();
    }
    // Calls the panel's handler directly, so hidden buttons can be clicked too. The name must
    // exist in the editor, as the result of Find is used unchecked.
    void Click(WidgetEditorPanel& panel, const std::string& name)
    {
        SmartComponent& component = *Find(name);
        panel.ComponentClicked(&component, Testing::MouseEventOn(component, {}));
    }
    SmartComponent* Find(const std::string& name)
    {
        // The body returns in its first pass, so the loop only serves as a null check: without an
        // editor the result is null.
        for (juce::Component* c = window->GetEditor(); c != nullptr;)
            return FindIn(*c, name);
        return nullptr;
    }
    // Searches depth first and returns the first match, looking at a child before its descendants.
    // The parent itself is not compared, and children that are not SmartComponents are still
    // searched.
    static SmartComponent* FindIn(juce::Component& parent, const std::string& name)
    {
        for (juce::Component* child : parent.getChildren()) {
            if (auto* smart = dynamic_cast<SmartComponent*>(child); smart && smart->GetName() == name)
                return smart;
            if (SmartComponent* found = FindIn(*child, name))
                return found;
        }
        return nullptr;
    }
    // Tells the component's own flag, not whether its parents are visible as well.
    bool Visible(const std::string& name) { return Find(name)->isVisible(); }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    // JUCE must be running before a component is made and until the last one is gone. Members are
    // destroyed in reverse order, so it has to be declared above the window.
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::LogCapture log{"gui"};
    Velmara::Testing::TempFolder folder;
    std::unique_ptr<WidgetEditorWindow> window;
};

TEST_F(WidgetEditorTest, TheEditorOpensOnTheCatalogueAndSwitchesPanels)
{
    WidgetEditor& editor = Open();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getName(), "Widget Editor");
    EXPECT_TRUE(Visible("catalog-panel"));
    EXPECT_FALSE(Visible("advanced-editor-panel"));

    SmartComponent& advanced = *Find("open-advanced-editor-panel-button");
    // The editor listens to these two buttons itself, so the click goes to it and not to a panel.
    editor.ComponentClicked(&advanced, Testing::MouseEventOn(advanced, {}));
    EXPECT_TRUE(Visible("advanced-editor-panel"));
    EXPECT_FALSE(Visible("catalog-panel"));
    // Each switch hides the side panel, whichever panel comes to the front.
    EXPECT_FALSE(Visible("side-panel"));
    SmartComponent& templates = *Find("open-templates-panel-button");
    editor.ComponentClicked(&templates, Testing::MouseEventOn(templates, {}));
    EXPECT_TRUE(Visible("catalog-panel"));
    EXPECT_FALSE(Visible("side-panel"));
}

TEST_F(WidgetEditorTest, AGuiWithoutACatalogueLeavesTheWindowHidden)
{
    std::string text = xml_tools::ReadFileContent((folder.Path() / WidgetEditorWindow::kGuiFile).string());
    // The searched text is 21 characters long: 6 for title=, 13 for the name and 2 quotes. If the
    // GUI no longer had it, find would return npos and replace would throw, so the test could not
    // pass by accident.
    text.replace(text.find("title=\"catalog-panel\""), 21, "title=\"other-panel\"");
    folder.WriteFile(WidgetEditorWindow::kGuiFile, text);
    window = std::make_unique<WidgetEditorWindow>(true, nullptr, Sources());
    EXPECT_EQ(window->GetEditor(), nullptr);
    EXPECT_FALSE(window->isVisible());
    // The GUI itself still builds; it is CreatePanels that fails. BuildGui logs the missing name,
    // and the constructor then logs the failed build.
    EXPECT_EQ(log.LinesWith("Component \"catalog-panel\" not found.").size(), 1u);
    EXPECT_EQ(log.LinesWith("Build ui failed for file").size(), 1u);
}

TEST_F(WidgetEditorTest, AMissingGuiFileIsReported)
{
    fs::remove(folder.Path() / WidgetEditorWindow::kGuiFile);
    window = std::make_unique<WidgetEditorWindow>(true, nullptr, Sources());
    EXPECT_EQ(window->GetEditor(), nullptr);
    EXPECT_EQ(log.LinesWith("Gui example file not found on resources").size(), 1u);
}

TEST_F(WidgetEditorTest, NineTemplatesMakeAPageOfEightAndOneOfOne)
{
    // The names k0 to k8 sort in the order they are written, so k8 is sure to be the ninth.
    for (int i = 0; i < 9; ++i)
        folder.WriteFile(
            std::string(WidgetEditorWindow::kTemplatesFolder) + "/Knobs/k" + std::to_string(i) + ".xml",
            Template("k" + std::to_string(i)));
    WidgetEditorCatalogPanel& catalog = Open().GetCatalogPanel();
    // The catalogue opens on its categories, and Knobs is the only one. An ASSERT is needed
    // because the next line takes the first tile.
    ASSERT_EQ(catalog.GetShownTiles().size(), 1u);
    SmartComponent& category = *catalog.GetShownTiles().front();
    catalog.ComponentClicked(&category, Testing::MouseEventOn(category, {}));

    EXPECT_EQ(catalog.GetShownTiles().size(), 8u);
    EXPECT_TRUE(Visible("catalog-templates-next-button"));
    EXPECT_FALSE(Visible("catalog-templates-previous-button"));
    EXPECT_TRUE(Visible("catalog-templates-back-button"));
    // Entries are the category at 0 and the templates at 1 to 9; the first page takes 1 to 8,
    // which leaves one tile for the second.
    Click(catalog, "catalog-templates-next-button");
    EXPECT_EQ(catalog.GetShownTiles().size(), 1u);
    EXPECT_EQ(catalog.GetShownTiles().front()->GetEntry().name, "k8");
    EXPECT_FALSE(Visible("catalog-templates-next-button"));
    EXPECT_TRUE(Visible("catalog-templates-previous-button"));
    Click(catalog, "catalog-templates-back-button");
    EXPECT_EQ(catalog.GetCategory(), 0);
    EXPECT_FALSE(Visible("catalog-templates-back-button"));
}

TEST_F(WidgetEditorTest, ATemplateOpensInTheAdvancedPanelWithItsStylesAndPreview)
{
    // Two fragments separated by a comma: the component, then the style it refers to.
    folder.WriteFile(std::string(WidgetEditorWindow::kTemplatesFolder) + "/Texts/Label.xml",
                     R"(<smartcomponent title="Label" x="3" y="4" w="40" h="20" predefined-style="T"/>,
<predefined-style title="T" text="styled"/>)");
    WidgetEditor& editor = Open();
    WidgetEditorCatalogPanel& catalog = editor.GetCatalogPanel();
    SmartComponent& category = *catalog.GetShownTiles().front();
    catalog.ComponentClicked(&category, Testing::MouseEventOn(category, {}));
    // Fetched again after the category click, because the shown tiles are now the templates.
    SmartComponent& tile = *catalog.GetShownTiles().front();
    EXPECT_TRUE(catalog.GetShownTiles().front()->GetPreviewer().HasPreview());
    catalog.ComponentClicked(&tile, Testing::MouseEventOn(tile, {}));

    EXPECT_TRUE(Visible("advanced-editor-panel"));
    EXPECT_EQ(editor.GetAdvancedPanel().GetStyleTexts().size(), 1u);
    EXPECT_EQ(Find("style-editor-button-notifications")->GetText(), "1");
    // A template has no source file, so saving is not offered.
    EXPECT_FALSE(Visible("component-editor-save"));
    EXPECT_TRUE(editor.GetAdvancedPanel().GetPreviewer().HasPreview());
}

TEST_F(WidgetEditorTest, AComponentComesWithItsStyleChainAndSavesWhereEachWasFound)
{
    WidgetEditorAdvancedPanel& panel = Open().GetAdvancedPanel();
    ASSERT_TRUE(panel.LoadComponent("Knob"));
    panel.ShowComponent();
    // The chain is "Big" from main.xml at index 0 and "Base" from styles.xml at index 1.
    ASSERT_EQ(panel.GetStyleTexts().size(), 2u);
    EXPECT_EQ(Find("style-editor-button-notifications")->GetText(), "2");
    EXPECT_EQ(Find("component-editor-filename")->GetText(), "main.xml");
    EXPECT_EQ(Find("style-editor-filename")->GetText(), "main.xml");
    // Already at the first style, so the index has to stay 0 and not wrap round.
    Click(panel, "style-editor-previous");
    EXPECT_EQ(panel.GetStyleIndex(), 0u);
    // The first click moves to index 1 and the second has nowhere to go.
    Click(panel, "style-editor-next");
    Click(panel, "style-editor-next");
    EXPECT_EQ(panel.GetStyleIndex(), 1u);
    EXPECT_EQ(Find("style-editor-filename")->GetText(), "styles.xml");

    auto& styleBox = dynamic_cast<CodeBox&>(*Find("style-editor"));
    // Set without pressing Return, which shows that saving uses the text in the box and not the
    // last previewed one.
    styleBox.SetCode(R"(<predefined-style title="Base" h="44"/>)");
    Click(panel, "style-editor-save");
    EXPECT_NE(xml_tools::ReadFileContent((folder.Path() / "styles.xml").string()).find("h=\"44\""),
              std::string::npos);
    // The new height may appear only in the file that defines "Base", not in the one that defines
    // "Big".
    EXPECT_EQ(xml_tools::ReadFileContent((folder.Path() / "main.xml").string()).find("h=\"44\""),
              std::string::npos);

    EXPECT_FALSE(panel.LoadComponent("Nothing"));
    // Covers the reset after a failed search: the preview goes back to its message and the style's
    // save button is hidden.
    Click(panel, "erase-all-button");
    EXPECT_EQ(Find("widget-previewer")->GetText(), "No widget to show");
    EXPECT_FALSE(Visible("style-editor-save"));
}

TEST_F(WidgetEditorTest, ProgramDataIsNotSavedAndTheReasonIsShown)
{
    // Components are still read from the test folder; only the source tree points somewhere else,
    // so loading works and saving is refused.
    WidgetEditorAdvancedPanel& panel = Open(folder.Path() / "elsewhere").GetAdvancedPanel();
    ASSERT_TRUE(panel.LoadComponent("Knob"));
    panel.ShowComponent();
    const std::string before = xml_tools::ReadFileContent((folder.Path() / "main.xml").string());
    Click(panel, "component-editor-save");
    EXPECT_EQ(Find("widget-previewer")->GetText(), "main.xml is program data");
    // Compares the whole file, so a partial write would be noticed too.
    EXPECT_EQ(xml_tools::ReadFileContent((folder.Path() / "main.xml").string()), before);
}

TEST_F(WidgetEditorTest, AnAltClickedComponentOpensInTheWidgetEditor)
{
    // The controller takes its components from this file, as the file name checked further down
    // shows, so the small GUI is copied to that name.
    folder.WriteFile("gui_base.xml", xml_tools::ReadFileContent((folder.Path() / "main.xml").string()));
    Resources::GetInstance()->SetResourcesFolder(folder.Path().string() + "/");
    DebugController controller(nullptr, nullptr);
    controller.OpenWidgetEditor();
    ASSERT_NE(controller.GetWidgetEditorWindow()->GetEditor(), nullptr);
    WidgetEditor& editor = *controller.GetWidgetEditorWindow()->GetEditor();
    WidgetEditorAdvancedPanel& panel = editor.GetAdvancedPanel();

    // A free component that belongs to no window: the editor is found by its title alone.
    SmartComponent knob("Knob");
    controller.ComponentClicked(&knob, Testing::MouseEventOn(knob, Testing::kAlt));
    EXPECT_NE(panel.GetComponentText().find("title=\"Knob\""), std::string::npos);
    EXPECT_EQ(panel.GetStyleTexts().size(), 2u);

    // A component that nested loops made, found under the title it was built with.
    SmartComponent pad("Pad B2");
    // "Pad B2" fits the loop title with ROW = B and N = 2. The editor shows the text as written in
    // the file, with its placeholders.
    controller.ComponentClicked(&pad, Testing::MouseEventOn(pad, Testing::kAlt));
    EXPECT_NE(panel.GetComponentText().find("title=\"Pad ${ROW}${N}\""), std::string::npos);
    EXPECT_EQ(FindIn(editor, "component-editor-filename")->GetText(), "gui_base.xml");
    // The preview is built with the loops' values.
    EXPECT_NE(FindIn(*FindIn(editor, "widget-previewer"), "Pad B2"), nullptr);
    // The two components are declared after the controller and so are destroyed before it; the
    // selection is dropped while they still exist.
    controller.ClearSelection();
}

TEST_F(WidgetEditorTest, ClosingTheWidgetEditorKeepsTheMidiManager)
{
    Resources::GetInstance()->SetResourcesFolder(folder.Path().string() + "/");
    BasicMidiAssignmentManager* manager = BasicMidiAssignmentManager::GetInstance();
    // The manager is shared by the process and may already hold configurations, so the later check
    // counts from here and not from zero.
    const std::size_t configurations = manager->GetConfigurations().size();
    MidiConfigRecord record;
    record.SetName("Kept");
    manager->AddConfiguration(record);
    {
        DebugController controller(nullptr, nullptr);
        controller.ComponentClicked(&controller.GetWidgetEditorButton(),
                                    Testing::MouseEventOn(controller.GetWidgetEditorButton(), {}));
        WidgetEditorWindow* opened = controller.GetWidgetEditorWindow();
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(opened->GetEditor(), nullptr);
        // Opening again while the window is open has to return the same window, not a second one.
        controller.OpenWidgetEditor();
        EXPECT_EQ(controller.GetWidgetEditorWindow(), opened);
        // The close action destroys the window, so `opened` must not be used after this call.
        opened->closeButtonPressed();
        EXPECT_EQ(controller.GetWidgetEditorWindow(), nullptr);
    }
    // The same manager, with the configuration it was given: nothing destroyed it.
    ASSERT_EQ(BasicMidiAssignmentManager::GetInstance(), manager);
    // An equal address alone would not prove much, since a new manager could be placed where the
    // old one was; the added configuration shows that it is the same object. The controller is
    // gone by now too, so its teardown is covered as well.
    ASSERT_EQ(manager->GetConfigurations().size(), configurations + 1);
    EXPECT_EQ(manager->GetConfigurations().back().GetName(), "Kept");
    // Removes the shared manager, so the "Kept" configuration does not reach other tests.
    BasicMidiAssignmentManager::DestroyInstance();
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug

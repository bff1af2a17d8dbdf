// The tutorial editor opened over its page at each page size: a tutorial created from the menu,
// zones drawn with the mouse on the page in Zones Editor, saved, read back unchanged and saved
// again unchanged; the exports into a chosen folder, the deletion and the migration of the zones to
// the page's parts.
#include "gallery/src/GalleryTutoEditor.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorToolbar.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepEditor.h"
#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::TutoEditor::TutoEditorToolbar;
using JuceVelmaraLib::TutoEditor::TutoEditorWindow;
using JuceVelmaraLib::TutoEditor::TutoZone;

// Each test runs against a real editor window over a real page, at the page size given as the
// parameter. The helpers look the components up anew at each call instead of keeping pointers, and
// they act through clicks and drags, so the tests compare what the editor wrote to disk with what
// the page shows.
class GalleryTutorialEditorTest : public GalleryTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The migration is offered in the developer mode "debug".
        const fs::path data = *Platform::FindFolder(Platform::Folder::UserData);
        // An output stream does not create missing folders, so the folder has to exist before the
        // file is written.
        fs::create_directories(data);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the page and the editor are opened.
        std::ofstream(data / "debugmode.txt") << "on";
        PageLook look;
        look.size = GetParam();
        ShowPageTitled(OpenShipped(look), "Tutorial editor");
        Click(PageComponent("Open Tutorial Editor"));
        // Window() dereferences this pointer. A fatal failure here leaves SetUp before that
        // happens, and GoogleTest then skips the test's body.
        ASSERT_NE(Editor().GetWindow(), nullptr);
        // The strip is a third of the window: 400 wide, narrower than its prompts' usual places.
        Window().setBounds(0, 0, 1200, 900);
    }
    // The presenter is global to the program, so it is cleared here too, in case a test ended
    // between the two calls in ChooseInMenu.
    void TearDown() override { JuceVelmaraLib::SetMenuPresenter(nullptr); }

    GalleryTutoEditor& Editor() { return dynamic_cast<GalleryTutoEditor&>(PageComponent("Tuto Editor")); }
    TutoEditorWindow& Window() { return *Editor().GetWindow(); }
    TutoEditorToolbar& Toolbar() { return Window().GetContent().GetToolbar(); }
    JuceVelmaraLib::TutoEditor::TutoEditorController& Controller() { return Window().GetController(); }
    JuceVelmaraLib::TutoZoneSelection& Overlay()
    {
        return dynamic_cast<JuceVelmaraLib::TutoZoneSelection&>(PageComponent("Zone Selection"));
    }
    std::string TutorialsFolder() { return Controller().GetTutoAction()->GetTutorialsFolder(); }

    // A click in the editor's window, which comes to the front first: the page's window may lie over
    // it.
    void ClickInEditor(juce::Component& component)
    {
        Window().toFront(false);
        Click(component);
    }
    // A click on "Menu", the menu answered with the entry.
    void ChooseInMenu(int entry)
    {
        // The presenter returns the entry's number in place of a shown menu. It is removed right
        // after the click, so the menu has to be answered while the click is being handled.
        JuceVelmaraLib::SetMenuPresenter(
            [entry](juce::PopupMenu&, const juce::PopupMenu::Options&) { return entry; });
        ClickInEditor(Toolbar().GetMenuButton());
        JuceVelmaraLib::SetMenuPresenter(nullptr);
    }
    void CreateTutorial(const std::string& name)
    {
        // The order matters: the menu entry opens the title prompt, the text replaces what its
        // field holds, and only then does the confirm button create the tutorial under that name.
        ChooseInMenu(TutoEditorToolbar::kNew);
        Toolbar().GetTitleEditor().setText(name);
        ClickInEditor(Toolbar().GetConfirmButton());
    }
    void LoadTutorial(const std::string& name)
    {
        const std::vector<std::string> names = Controller().GetTutoAction()->GetTutoNames();
        const auto found = std::find(names.begin(), names.end(), name);
        ASSERT_NE(found, names.end()) << name;
        // The load entries are numbered from kFirstLoad in the order of GetTutoNames, so the third
        // name, at index 2, is entry kFirstLoad + 2. A name that is not found leaves only this
        // helper, not the calling test.
        ChooseInMenu(TutoEditorToolbar::kFirstLoad + static_cast<int>(found - names.begin()));
    }
    // A zone drawn over the component, from 10 % to 60 % of its size.
    void DrawZoneOver(const std::string& name)
    {
        juce::Component& part = PageComponent(name);
        const auto at = [&](float fx, float fy) {
            // The fractions become whole pixels of the part, which are then converted to the
            // overlay's coordinates, where the mouse is dragged. A part of 500 by 300 gives a drag
            // from (50, 30) to (300, 180) in its own coordinates.
            return Overlay().getLocalPoint(&part, juce::Point<int>(static_cast<int>(part.getWidth() * fx),
                                                                   static_cast<int>(part.getHeight() * fy)));
        };
        // The editor's window lies over the page: the page comes to the front to be drawn on.
        mView->toFront(false);
        Drag(Overlay(), at(0.1f, 0.1f), at(0.6f, 0.6f), juce::ModifierKeys::leftButtonModifier, 4);
    }
    std::string Saved(const std::string& name)
    {
        // Reads the file itself rather than the controller's state, so a check on it covers what
        // really reached the disk.
        return Velmara::Testing::ReadFile(TutorialsFolder() + "/" + name + ".xml");
    }
    // The top left of the editor's window, its strip in it, as "<name>.png" in
    // $TESSARO_GALLERY_SCREENSHOTS, when it is set.
    void SaveStripWhenAsked(const std::string& name)
    {
        const char* folder = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
        // An unset and an empty variable both mean that no picture is wanted.
        if (folder != nullptr && *folder != '\0')
            SavePng(Window().createComponentSnapshot({0, 0, 600, 120}), fs::path(folder) / (name + ".png"));
    }

    // As a member it is built before SetUp runs, so the folders looked up there are already those
    // of the isolated home.
    Velmara::Testing::IsolatedHome mHome;
};

// At every GUI scale, fractional ones included, where reading and writing must not round apart.
class GalleryTutorialZonesTest : public GalleryTutorialEditorTest {};

TEST_P(GalleryTutorialZonesTest, ZonesDrawnOnThePageAreSavedAndReadBackUnchanged)
{
    // std::stof stops at the percent sign, so "125%" reads as 125 and gives 1.25. The scales used
    // here are exact as floats, which allows the comparison without a tolerance.
    ASSERT_EQ(Overlay().GetScaleFactor(), std::stof(GetParam()) / 100.0f);
    CreateTutorial("Zones");
    ASSERT_TRUE(Controller().IsLoaded()) << Controller().GetLastError();
    EXPECT_TRUE(fs::exists(TutorialsFolder() + "/Zones.xml"));
    ClickInEditor(Window().GetContent().GetStepEditor().GetZonesEditorButton());
    ASSERT_TRUE(Overlay().isVisible()) << "Zones Editor shows the overlay";
    DrawZoneOver("Main Viewport");
    DrawZoneOver("Toolbar_Container");
    // A copy, so that it still holds the zones as drawn after the load further down has filled the
    // overlay again.
    const std::vector<TutoZone> drawn = Overlay().GetZones();
    ASSERT_EQ(drawn.size(), 2u);
    SaveWhenAsked(std::string("Tutorial editor zones ") + GetParam());
    ClickInEditor(Toolbar().GetSaveButton());
    const std::string saved = Saved("Zones");
    EXPECT_NE(saved.find(R"(parent="Main Viewport")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(parent="Toolbar_Container")"), std::string::npos) << saved;

    // Loading the tutorial again puts the zones from the file into the overlay, so the comparison
    // covers the way through the XML and not just what was left in memory.
    LoadTutorial("Zones");
    const std::vector<TutoZone>& read = Overlay().GetZones();
    // Asserted because the loop indexes drawn by the positions in read.
    ASSERT_EQ(read.size(), drawn.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].rect, drawn[i].rect) << i;
        EXPECT_EQ(read[i].display, drawn[i].display) << i;
    }
    ClickInEditor(Toolbar().GetSaveButton());
    EXPECT_EQ(Saved("Zones"), saved) << "a second save changes nothing";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_P(GalleryTutorialEditorTest, ExportsGoToTheChosenFolderAndDeleteRemovesTheFile)
{
    JuceVelmaraLib::Testing::FakeFileChooser chooser;
    Toolbar().SetFileChooserPresenter(&chooser);
    LoadTutorial("01_Gallery_Tour");
    ASSERT_TRUE(Controller().IsLoaded());
    // The folder lies beside the tutorials folder, not in it, so exported copies do not mix with
    // the tutorials: for "/x/Tutorials" it is "/x/Exported".
    const fs::path out = fs::path(TutorialsFolder()).parent_path() / "Exported";
    fs::create_directories(out);
    chooser.answer = std::vector<std::string>{out.string()};
    ChooseInMenu(TutoEditorToolbar::kExport);
    EXPECT_EQ(Velmara::Testing::ReadFile(out / "01_Gallery_Tour.xml"), Saved("01_Gallery_Tour"));
    ChooseInMenu(TutoEditorToolbar::kExportAll);
    // The single export made request 0, so the export of all tutorials is request 1; the count is
    // asserted before that index is used.
    ASSERT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[1].title, "Export all tutorials into: ");
    // The test does not rely on the archive's name: a .zip file anywhere in the folder will do,
    // beside the .xml file of the first export.
    bool archived = false;
    for (const auto& entry : fs::directory_iterator(out))
        archived = archived || entry.path().extension() == ".zip";
    EXPECT_TRUE(archived);
    // An empty answer stands for a cancelled dialog. The request is still recorded, which makes
    // three.
    chooser.answer.reset();
    ChooseInMenu(TutoEditorToolbar::kExport);
    EXPECT_EQ(chooser.requests.size(), 3u) << "a cancelled chooser exports nothing";

    // A tutorial of its own is created for the deletion, so the shipped one stays. Delete asks
    // first, and the file goes only after Yes.
    CreateTutorial("Doomed");
    ChooseInMenu(TutoEditorToolbar::kDelete);
    ClickInEditor(Toolbar().GetYesButton());
    EXPECT_FALSE(fs::exists(TutorialsFolder() + "/Doomed.xml"));
    EXPECT_FALSE(Controller().IsLoaded());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_P(GalleryTutorialEditorTest, TheMigrationGivesEveryZoneThePartItLiesIn)
{
    ASSERT_TRUE(Toolbar().GetMigrationButton().isVisible());
    // Without this check the search below could succeed on a parent that the file had from the
    // start.
    EXPECT_EQ(Saved("01_Gallery_Tour").find("parent="), std::string::npos);
    ClickInEditor(Toolbar().GetMigrationButton());
    // The position, the size and the parent are searched as one string, so they must belong to the
    // same zone. The numbers are the same at both page sizes, because the file holds unscaled
    // units.
    EXPECT_NE(Saved("01_Gallery_Tour")
                  .find(R"(<zone x="40" y="200" w="260" h="120" id="1" parent="Main Viewport")"),
              std::string::npos)
        << Saved("01_Gallery_Tour");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_P(GalleryTutorialEditorTest, TheTitlePromptsButtonsAreClickedInTheNarrowStrip)
{
    ChooseInMenu(TutoEditorToolbar::kNew);
    ASSERT_TRUE(Toolbar().GetCancelButton().isVisible());
    SaveStripWhenAsked(std::string("Tutorial editor title prompt ") + GetParam());
    ClickInEditor(Toolbar().GetCancelButton());
    EXPECT_FALSE(Toolbar().GetTitleEditor().isVisible()) << "Cancel closes the prompt";
    EXPECT_TRUE(Toolbar().GetMenuButton().isVisible());

    CreateTutorial("Prompted");
    EXPECT_TRUE(fs::exists(TutorialsFolder() + "/Prompted.xml")) << "Save under the typed name";
    EXPECT_FALSE(Toolbar().GetTitleEditor().isVisible());
    EXPECT_EQ(Toolbar().GetTitleLabel().getText(), "Prompted");

    // The counterpart of the deletion answered with Yes: after No the file must still exist and
    // the tutorial must stay loaded.
    ChooseInMenu(TutoEditorToolbar::kDelete);
    ClickInEditor(Toolbar().GetNoButton());
    EXPECT_FALSE(Toolbar().GetNoButton().isVisible()) << "No closes the question";
    EXPECT_TRUE(fs::exists(TutorialsFolder() + "/Prompted.xml"));
    EXPECT_TRUE(Controller().IsLoaded());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The zones test has a fixture class of its own so that it alone runs at five scales; the three
// tests of the base fixture run at two sizes, six runs in all.
INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTutorialEditorTest, ::testing::Values("100%", "200%"));
INSTANTIATE_TEST_SUITE_P(Scales, GalleryTutorialZonesTest,
                         ::testing::Values("100%", "125%", "150%", "175%", "200%"));

}  // namespace
}  // namespace Velmara::Gallery::Testing

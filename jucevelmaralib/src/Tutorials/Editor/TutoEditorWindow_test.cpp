/*
 * Runs the editor window, its content and its toolbar against a small built GUI. Tutorials are
 * written to files and loaded through the controller, and the tests then read rows, bounds and
 * visibility back from the content. Some tests open the window through the launcher, others build
 * it directly with a fresh controller. The toolbar tests add a fake home with a stub parser, and a
 * parameterized suite checks the prompt's layout at several widths.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"

#include "jucevelmaralib/src/SmartComponent/testing/NeedsDisplay.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorLauncher.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorToolbar.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepEditor.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepItem.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

namespace fs = std::filesystem;

// A built GUI of one panel under the builder the editor opens over.
class TutoEditorWindowTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    TutoEditorWindowTest()
    {
        EXPECT_TRUE(
            Build(DeclarativeUI::Testing::GuiFile("<components><smartcomponent title=\"Panel\" x=\"0\" "
                                                  "y=\"0\" w=\"100\" h=\"50\"/></components>")));
    }
    ~TutoEditorWindowTest() override
    {
        // The editor closes first, while the components its controller listens to still exist.
        launcher.Close();
        DestroyComponents();
        AFont::DestroyInstance();
    }
    std::unique_ptr<TutoEditorController> MakeController()
    {
        return std::make_unique<TutoEditorController>(nullptr, nullptr, nullptr, &builder->GetShared(),
                                                      false);
    }
    // The picture of the window, when TESSARO_GALLERY_SCREENSHOTS names a folder.
    static void SaveWhenAsked(juce::Component& window, const std::string& name)
    {
        // Unset and empty both mean no picture, so an ordinary run writes nothing.
        const char* folder = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        const juce::Image image = window.createComponentSnapshot(window.getLocalBounds());
        juce::File file(juce::String::fromUTF8((fs::path(folder) / (name + ".png")).string().c_str()));
        // A FileOutputStream opened on an existing file appends to it, so an older picture has to
        // go first.
        file.deleteFile();
        juce::FileOutputStream out(file);
        juce::PNGImageFormat().writeImageToStream(image, out);
    }

    TutoEditorLauncher launcher;
};

TEST_F(TutoEditorWindowTest, OpeningTwiceShowsOneWindowAndClosingEndsTheListening)
{
    launcher.Open(*builder);
    TutoEditorWindow* window = launcher.GetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "Tutorial Editor");
    EXPECT_TRUE(window->isVisible());
    // The address is kept for the check after closing. There it serves purely as a value to look
    // up, because the controller goes with its window.
    const DeclarativeUI::ISmartComponentListener* listener = &window->GetController();
    EXPECT_TRUE(
        Component("Panel").HasListener(const_cast<DeclarativeUI::ISmartComponentListener*>(listener)));
    launcher.Open(*builder);
    EXPECT_EQ(launcher.GetWindow(), window);
    // Counting on the desktop also catches a second window that the launcher has lost track of;
    // the pointer comparison above could not see one.
    int windows = 0;
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        windows += dynamic_cast<TutoEditorWindow*>(juce::Desktop::getInstance().getComponent(i)) != nullptr;
    EXPECT_EQ(windows, 1);
    // Two screen elements give two rows, and loading also brings out the step editor, which stays
    // hidden until then.
    window->GetController().LoadTutoFromPath(Write("tutorials/01_Intro.xml", R"(<rootnode>
  <screen cond="next" title="Welcome"><body style="header" text="Welcome to the tour"/><body style="body" text="Next shows the mixer."/></screen>
  <screen cond="next" title="The mixer"/>
</rootnode>)"));
    EXPECT_EQ(window->GetContent().GetRows().size(), 2u);
    EXPECT_TRUE(window->GetContent().GetStepEditor().isVisible());
    SaveWhenAsked(*window, "Tutorial Editor");

    // The press runs the close action that the launcher installed. From here on `window` may
    // dangle, so the checks ask the launcher and the panel instead.
    window->closeButtonPressed();
    EXPECT_EQ(launcher.GetWindow(), nullptr);
    EXPECT_FALSE(
        Component("Panel").HasListener(const_cast<DeclarativeUI::ISmartComponentListener*>(listener)));
}

TEST_F(TutoEditorWindowTest, TheContentLaysOutToolbarListAndStepEditor)
{
    TutoEditorWindow window("Tutorial Editor", MakeController(), nullptr);
    ContentWindow& content = window.GetContent();
    content.setSize(900, 600);
    // Setting an unchanged size triggers no layout, so the height goes to 601 and back to force
    // further passes. Move Up's x is computed from the width the button had before the pass, and
    // settles at 80 + 20 = 100.
    content.setSize(900, 601);
    content.setSize(900, 600);
    // With 900 by 600, a third of the width is 300, the bottom row starts at 600 - 30 = 570, and a
    // step button is 900 / 9 - 20 = 80 wide.
    EXPECT_EQ(content.GetToolbar().getBounds(), juce::Rectangle<int>(0, 0, 300, 30));
    EXPECT_EQ(content.GetStepEditor().getBounds(), juce::Rectangle<int>(300, 0, 600, 600));
    EXPECT_EQ(content.GetNewStepButton().getBounds(), juce::Rectangle<int>(20, 570, 80, 30));
    EXPECT_EQ(content.GetMoveUpButton().getX(), 100);
    EXPECT_FALSE(content.GetStepEditor().isVisible()) << "nothing is loaded";
}

TEST_F(TutoEditorWindowTest, TheStepListOutlinesTheCurrentStepAndShortensTitles)
{
    TutoEditorWindow window("Tutorial Editor", MakeController(), nullptr);
    window.GetController().LoadTutoFromPath(Write("tutorials/01_Intro.xml", R"(<rootnode>
  <screen title="One"/><screen title="Two"/><screen title="Three"/>
</rootnode>)"));
    // SelectStep() counts from zero while the rows are numbered from one, so index 1 is the row
    // named "Step 2".
    window.GetController().SelectStep(1);
    const auto& rows = window.GetContent().GetRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->IsSelected());
    EXPECT_TRUE(rows[1]->IsSelected());
    EXPECT_EQ(rows[1]->getName(), "Step 2");
    // Three rows of 35 pixels make 105.
    EXPECT_EQ(window.GetContent().GetStepList().getHeight(), 105);
    // A title of 60 characters is cut to 50, and a line break is dropped without leaving a space.
    EXPECT_EQ(TutoStepItem::ShownTitle(std::string(60, 'a')), std::string(50, 'a'));
    EXPECT_EQ(TutoStepItem::ShownTitle("Two\nlines"), "Twolines");
}

// A stub parser in a fake user data folder.
class TutoEditorToolbarTest : public TutoEditorWindowTest {
protected:
    // The variable is set before the test body runs, so a window created there already sees the
    // fake folder.
    TutoEditorToolbarTest() { home.environment.Set("XDG_DATA_HOME", home.root.MakeFolder("data")); }
    ::Velmara::Testing::IsolatedHome home;
};

TEST_F(TutoEditorToolbarTest, AParserThatFailsIsShownAndTheTutorialsStay)
{
    if (!JuceVelmaraLib::Testing::HasDisplay())
        GTEST_SKIP() << JuceVelmaraLib::Testing::kNeedsDisplay;  // the window goes on the desktop
    TutoEditorWindow window("Tutorial Editor", MakeController(), nullptr);
    TutoEditorToolbar& toolbar = window.GetContent().GetToolbar();
    const std::string parser = home.root.MakeFolder("parse_tuto");
    // The stub leaves a New.xml in the folder given as its fourth argument and then fails. This
    // shows that output from a failed run does not reach the tutorials.
    home.root.WriteFile("parse_tuto/parse_tuto", "#!/bin/sh\necho x > \"$4/New.xml\"\nexit 1\n");
    // The stub needs its execute permission, or it would fail to start instead of ending with
    // status 1.
    fs::permissions(parser + "/parse_tuto", fs::perms::owner_all);
    const std::string tutorials = home.root.MakeFolder("resources/gui_xml/tutorials");
    home.root.WriteFile("resources/gui_xml/tutorials/01_Tour.xml", "<rootnode/>");
    toolbar.SetParserFolder(parser);
    toolbar.SetTutorialsFolder(tutorials);
    window.setVisible(true);
    // Starts as true, so the check below also fails if the runner is never called.
    bool parsed = true;
    // The runner stands in for the modal loop: it fills in the dialog and parses at once, where a
    // real loop would wait for a user.
    VelmaraDialog::SetModalRunner([&](juce::DialogWindow&) {
        VelmaraDialog& dialog = *toolbar.GetParserDialog();
        dialog.GetTextInputAt(0)->setText("12ab", false);
        parsed = toolbar.Parse(dialog);
        return 0;
    });
    toolbar.HandleMenuChoice(TutoEditorToolbar::kParse);
    // The runner captures locals by reference, so it is removed before they go out of scope.
    VelmaraDialog::SetModalRunner({});
    EXPECT_FALSE(parsed);
    const juce::String shown = toolbar.GetParserDialog()->GetDescription().getText();
    EXPECT_TRUE(shown.contains("exit status 1")) << shown;
    // The tutorials folder must be as it was: no new file, and the existing tutorial unchanged.
    EXPECT_FALSE(fs::exists(tutorials + "/New.xml"));
    EXPECT_EQ(::Velmara::Testing::ReadFile(tutorials + "/01_Tour.xml"), "<rootnode/>");
}

TEST_F(TutoEditorToolbarTest, ANameWithASlashIsRefused)
{
    TutoEditorWindow window("Tutorial Editor", MakeController(), nullptr);
    TutoEditorToolbar& toolbar = window.GetContent().GetToolbar();
    toolbar.HandleMenuChoice(TutoEditorToolbar::kNew);
    EXPECT_TRUE(toolbar.GetTitleEditor().isVisible());
    toolbar.GetTitleEditor().setText("a/b", false);
    toolbar.ConfirmTitle();
    // The error message takes the place of the typed name in the same text field.
    EXPECT_EQ(toolbar.GetTitleEditor().getText(), "Wrong character in tutorial name !");
    EXPECT_TRUE(toolbar.GetTitleEditor().isVisible()) << "the prompt stays open";
}

struct PromptLayoutCase {
    int width;
    bool fixedPlaces;  // the strip is wide enough for the title prompt's buttons at x 400
};

// GoogleTest finds this overload by its name and prints the width in place of the raw bytes of the
// parameter.
void PrintTo(const PromptLayoutCase& layout, std::ostream* out)
{
    *out << "a strip " << layout.width << " wide";
}

class TutoEditorToolbarLayoutTest : public TutoEditorWindowTest,
                                    public ::testing::WithParamInterface<PromptLayoutCase> {};

TEST_P(TutoEditorToolbarLayoutTest, ThePromptsButtonsLieInsideTheStripSideBySide)
{
    TutoEditorWindow window("Tutorial Editor", MakeController(), nullptr);
    TutoEditorToolbar& toolbar = window.GetContent().GetToolbar();
    const int width = GetParam().width;
    // The toolbar is sized directly, since the content would give it a third of the window's
    // width.
    toolbar.setSize(width, 30);
    const juce::Rectangle<int> strip = toolbar.getLocalBounds();
    const juce::Rectangle<int> editor = toolbar.GetTitleEditor().getBounds();
    const juce::Rectangle<int> confirm = toolbar.GetConfirmButton().getBounds();
    const juce::Rectangle<int> cancel = toolbar.GetCancelButton().getBounds();
    // These checks hold at each width: a part must neither stick out of the strip nor shrink to
    // nothing.
    for (const juce::Rectangle<int>& part :
         {editor, confirm, cancel, toolbar.GetYesButton().getBounds(), toolbar.GetNoButton().getBounds()}) {
        EXPECT_TRUE(strip.contains(part)) << part.toString() << " in " << width;
        EXPECT_FALSE(part.isEmpty()) << part.toString() << " in " << width;
    }
    // Confirm and Cancel have to touch, while a gap is allowed between the editor and Confirm and
    // between Yes and No.
    EXPECT_LE(editor.getRight(), confirm.getX());
    EXPECT_EQ(confirm.getRight(), cancel.getX());
    EXPECT_LE(toolbar.GetYesButton().getRight(), toolbar.GetNoButton().getX());
    // In a wide strip the places are exact: at 1000 the editor covers 200 to 400 and Confirm, a
    // fifth of the width, covers 400 to 600.
    if (GetParam().fixedPlaces) {
        EXPECT_EQ(editor, juce::Rectangle<int>(200, 0, 200, 30));
        EXPECT_EQ(confirm, juce::Rectangle<int>(400, 0, width / 5, 30));
        EXPECT_EQ(toolbar.GetYesButton().getBounds(), juce::Rectangle<int>(200, 0, width / 5, 30));
    }
}

// 665 and 670 lie on either side of the limit. Two buttons of a fifth of the width, placed from x
// 400, end at 400 + 2 * 134 = 668 within 670, but at 400 + 2 * 133 = 666 in a strip of 665.
INSTANTIATE_TEST_SUITE_P(Widths, TutoEditorToolbarLayoutTest,
                         ::testing::Values(PromptLayoutCase{250, false}, PromptLayoutCase{400, false},
                                           PromptLayoutCase{665, false}, PromptLayoutCase{670, true},
                                           PromptLayoutCase{1000, true}));

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor

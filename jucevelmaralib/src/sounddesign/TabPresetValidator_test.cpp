/*
 * Checks the text of the validation CSV, then drives the validation tab through its real
 * components. The fixture fills the controller's result sets by hand and calls OnTaskFinished
 * itself, so the layout and selection tests need no validation run. Mouse events handed straight
 * to a label act at once, whereas triggerClick only posts a message and needs the dispatch loop to
 * run before anything can be checked. Further managers record load requests or allow fixes, to
 * reach the paths the plain one leaves closed.
 */
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"
#include "jucevelmaralib/src/sounddesign/GroupPresetToValidate.h"
#include "jucevelmaralib/src/sounddesign/ValidationFixPolicy.h"
#include "jucevelmaralib/src/sounddesign/ValidationResultsCsv.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignUiTest.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

// Nine columns, but issue lines vary in length: without styles a line ends after its eighth cell,
// and with styles the values follow as further cells.
constexpr const char* kHeaderLine =
    "Preset,Designer,Bank,Instrument,Type,Comment,Error Type,Error Message,Styles";

TEST(ValidationResultsCsv, WithoutIssuesTheFileHoldsTheTitleTheHeaderAndEmptyLines)
{
    // The three line breaks at the end are the end of the header line, then one empty line closing
    // the errors and one closing the warnings.
    EXPECT_EQ(
        FormatValidationResults("Keys", "Tue Dec 29 13:00:00 2026", {}, {}),
        std::string("Validation of bank Keys on Tue Dec 29 13:00:00 2026\n\n") + kHeaderLine + "\n\n\n");
}

TEST(ValidationResultsCsv, IssueLinesKeepTheirCellsAndListTheStyleValues)
{
    struct Case {
        const char* what;
        std::function<void(ValidationIssue&)> change;
        const char* line;
    };
    // Commas are treated in two ways: the message and the comment lose them, while a name keeps
    // its comma and is put in quotes. A line break in a comment is kept and quoted as well.
    const Case cases[] = {
        {"plain", [](ValidationIssue&) {}, "Pad,Ann,Bank,,Keys,,Invalid Type,bad type"},
        {"commas out of the message and the comment",
         [](ValidationIssue& i) {
             i.message = "bad, very bad";
             i.preset.id.comment = "Warm, soft.";
         },
         "Pad,Ann,Bank,,Keys,Warm soft.,Invalid Type,bad very bad"},
        {"a comma in the name stays in its cell", [](ValidationIssue& i) { i.preset.id.name = "Pad, Warm"; },
         "\"Pad, Warm\",Ann,Bank,,Keys,,Invalid Type,bad type"},
        {"a line break in the comment stays in its cell",
         [](ValidationIssue& i) { i.preset.id.comment = "One\nTwo"; },
         "Pad,Ann,Bank,,Keys,\"One\nTwo\",Invalid Type,bad type"},
        {"styles: two values, then an empty category",
         [](ValidationIssue& i) {
             // The first category adds ", Warm, Soft". The second has no values yet still adds a
             // separator, which is why the expected line ends in a comma and a space.
             i.preset.id.characteristics = {{"a", {"Warm", "Soft"}}, {"b", {}}};
         },
         "Pad,Ann,Bank,,Keys,,Invalid Type,bad type, Warm, Soft, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new issue for each case, so that one case's change can't leak into the next.
        ValidationIssue issue;
        issue.code = 22;
        issue.message = "bad type";
        // The arguments come as bank, name, type, designer, which is not the column order: the
        // line starts with Pad, Ann, Bank.
        issue.preset.id = PresetDataId("Bank", "Pad", "Keys", "Ann");
        c.change(issue);
        ValidationResults errors;
        errors.issues[22].push_back(issue);
        const std::string text = FormatValidationResults("Keys", "now", errors, {});
        EXPECT_EQ(text,
                  "Validation of bank Keys on now\n\n" + std::string(kHeaderLine) + "\n" + c.line + "\n\n\n");
    }
}

// Answers the path it was given, or a cancel; keeps the request.
class FixedChooser : public IFileChooserPresenter {
public:
    // The tab takes ownership of the chooser, so the request is written to a variable of the test,
    // where it can still be read. That variable must live as long as Choose may be called.
    explicit FixedChooser(std::optional<std::string> path, FileChooserRequest& asked)
        : mPath(path), mAsked(asked)
    {}
    std::optional<std::vector<std::string>> Choose(const FileChooserRequest& request) override
    {
        // Stored before the cancel is decided, so a cancelled dialog can be checked too.
        mAsked = request;
        if (!mPath)
            return std::nullopt;
        return std::vector<std::string>{*mPath};
    }

private:
    std::optional<std::string> mPath;
    FileChooserRequest& mAsked;
};

// Builds the event by hand and passes the click count on: in these tests a count of 1 selects a
// row and 2 loads its preset.
juce::MouseEvent Press(juce::Component& on, int clicks)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys(), 0.0f,
                            0.0f, 0.0f, 0.0f, 0.0f, &on, &on, now, {}, now, clicks, false);
}

class TabPresetValidatorTest : public Testing::SoundDesignUiTest {
protected:
    void AddIssues(ValidationResults& results, int code, int count)
    {
        // Numbering starts at 0 in each call, so an error and a warning added separately both
        // belong to "Pad 0"; the export test relies on that.
        for (int i = 0; i < count; ++i)
            results.issues[code].push_back(
                MakeIssue(code, "issue " + std::to_string(i), "Pad " + std::to_string(i)));
    }
    // The tab of that size after a task that ended on the Validation tab.
    TabPresetValidator& Tab(int width, int height)
    {
        // A second call replaces the tab, and references to groups of the earlier one must not be
        // used after it.
        tab = std::make_unique<TabPresetValidator>(controller, width, height);
        tab->OnTaskFinished(0);
        return *tab;
    }
    static int HalfDisplayWidth()
    {
        // Computed as the tab itself does it, so the limit between wide and narrow follows the
        // display the test runs on.
        return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getWidth() / 2;
    }
    static std::string ReadText(const std::filesystem::path& path)
    {
        // Binary mode keeps the line breaks as they were written.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared before the tab, which holds a reference to it, so the tab is destroyed first.
    SoundDesignerModeController controller{&manager, 0};
    std::unique_ptr<TabPresetValidator> tab;
};

TEST_F(TabPresetValidatorTest, ThreeTypeIssuesMakeOneErrorGroupOfAHundredOverTheWholeTab)
{
    AddIssues(controller.GetErrors(), 22, 3);
    TabPresetValidator& shown = Tab(1000, 600);
    ASSERT_EQ(shown.GetErrors().GetGroups().size(), 1u);
    const GroupPresetToValidate& group = *shown.GetErrors().GetGroups()[0];
    EXPECT_EQ(group.GetHeader().getText(), "Invalid Type (3) ");
    // Together with the 75 that two issues give in the collapsing test, this amounts to 25 more
    // for each row.
    EXPECT_EQ(group.getHeight(), 100);
    EXPECT_TRUE(shown.GetErrorsFrame().isVisible());
    EXPECT_FALSE(shown.GetWarningsFrame().isVisible());
    // The single section gets the full width and all the height above the export button: 600 - 40
    // = 560.
    EXPECT_EQ(shown.GetErrorsFrame().getBounds(), juce::Rectangle<int>(0, 0, 1000, 560));
    EXPECT_EQ(shown.GetExportButton().getBounds(), juce::Rectangle<int>(0, 560, 1000, 40));
}

TEST_F(TabPresetValidatorTest, AGroupTooLongForHalfTheTabScrolls)
{
    // At 25 a row, twenty issues would need 500, more than the whole tab of 400. The group stops
    // at 105, a header of 20 and a list of 85, and the list scrolls the rest.
    AddIssues(controller.GetWarnings(), 19, 20);
    GroupPresetToValidate& group = *Tab(1000, 400).GetWarnings().GetGroups()[0];
    EXPECT_EQ(group.getHeight(), 105);
    EXPECT_EQ(group.GetList().getHeight(), 85);
}

TEST_F(TabPresetValidatorTest, BothSectionsSitSideBySideWhenWideAndStackedWhenNarrow)
{
    AddIssues(controller.GetErrors(), 22, 1);
    AddIssues(controller.GetWarnings(), 20, 1);
    const int wide = HalfDisplayWidth() / 2 * 2;
    Tab(wide, 600);
    EXPECT_EQ(tab->GetErrorsFrame().getBounds(), juce::Rectangle<int>(0, 0, wide / 2, 560));
    EXPECT_EQ(tab->GetWarningsFrame().getBounds(), juce::Rectangle<int>(wide / 2, 0, wide / 2, 560));
    // Two pixels narrower falls below the limit, so the frames are stacked and each gets half of
    // the 560 above the export button.
    Tab(wide - 2, 600);
    EXPECT_EQ(tab->GetErrorsFrame().getBounds(), juce::Rectangle<int>(0, 0, wide - 2, 280));
    EXPECT_EQ(tab->GetWarningsFrame().getBounds(), juce::Rectangle<int>(0, 280, wide - 2, 280));
}

TEST_F(TabPresetValidatorTest, CollapsingAGroupMovesTheNextUpAndExpandingRestoresIt)
{
    // The two codes make two groups, with code 4 above code 22. The second therefore starts where
    // the first ends: at 75 when it is open, at 20 when only its header is left.
    AddIssues(controller.GetErrors(), 4, 2);
    AddIssues(controller.GetErrors(), 22, 3);
    Tab(1000, 600);
    GroupPresetToValidate& first = *tab->GetErrors().GetGroups()[0];
    GroupPresetToValidate& second = *tab->GetErrors().GetGroups()[1];
    EXPECT_EQ(second.getY(), 75);
    first.GetToggle().triggerClick();
    // The click is only posted by triggerClick; the toggle, and the layout it sets off, happen
    // while this loop runs.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(first.getHeight(), 20);
    EXPECT_FALSE(first.GetList().isVisible());
    EXPECT_EQ(second.getY(), 20);
    first.GetToggle().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(first.getHeight(), 75);
    EXPECT_EQ(second.getY(), 75);
}

TEST_F(TabPresetValidatorTest, OneRowIsSelectedInTheWholeTab)
{
    AddIssues(controller.GetErrors(), 22, 2);
    AddIssues(controller.GetWarnings(), 20, 2);
    Tab(1000, 600);
    GroupPresetToValidate& error = *tab->GetErrors().GetGroups()[0];
    GroupPresetToValidate& warning = *tab->GetWarnings().GetGroups()[0];
    // The list answers null for a row that isn't on screen, so the check below also proves that
    // the tab is tall enough to show it.
    auto* row = dynamic_cast<LinePresetToValidate*>(error.GetList().getComponentForRowNumber(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetLabel().getText(), "issue 1");
    row->GetLabel().mouseDown(Press(row->GetLabel(), 1));
    EXPECT_EQ(error.GetList().getSelectedRow(), 1);
    EXPECT_EQ(row->GetLabel().findColour(juce::Label::textColourId), juce::Colour(0xFF000000));

    auto* other = dynamic_cast<LinePresetToValidate*>(warning.GetList().getComponentForRowNumber(0));
    ASSERT_NE(other, nullptr);
    other->GetLabel().mouseDown(Press(other->GetLabel(), 1));
    EXPECT_EQ(warning.GetList().getSelectedRow(), 0);
    // The second press was in the warnings, yet the selection in the errors is gone: clearing
    // crosses from one container to the other.
    EXPECT_EQ(error.GetList().getNumSelectedRows(), 0);
}

// A manager that keeps the preset browser's load requests.
class LoadRecordingManager : public Testing::SoundDesignPresetManager {
public:
    // Only records the path, so the test sees which file was asked for without loading anything.
    void OnBrowserRequest(const PresetLoadRequest& request) override { requested.push_back(request.path); }
    std::vector<std::filesystem::path> requested;
};

TEST_F(TabPresetValidatorTest, ADoubleClickLoadsTheRowsPresetAsTheBrowserWould)
{
    LoadRecordingManager loading;
    // Without a browser controller the handler would throw before it made a request, and nothing
    // would be recorded.
    loading.SetPresetBrowserController(std::make_unique<Testing::FakePackBrowser>(folder.Path().string()));
    SoundDesignerModeController loader(&loading, 0);
    loader.GetErrors().issues[22].push_back(MakeIssue(22, "bad type", "Piano"));
    // Built directly, because the fixture's Tab() uses the fixture's own controller and this test
    // needs one on the recording manager.
    TabPresetValidator shown(loader, 1000, 600);
    shown.OnTaskFinished(0);
    GroupPresetToValidate& group = *shown.GetErrors().GetGroups()[0];
    auto* row = dynamic_cast<LinePresetToValidate*>(group.GetList().getComponentForRowNumber(0));
    ASSERT_NE(row, nullptr);
    // A double-click arrives as two presses. The first, with a count of 1, must not load anything
    // yet.
    row->GetLabel().mouseDown(Press(row->GetLabel(), 1));
    EXPECT_TRUE(loading.requested.empty());
    row->GetLabel().mouseDown(Press(row->GetLabel(), 2));
    EXPECT_EQ(loading.requested, std::vector<std::filesystem::path>{"/presets/Piano"});
}

TEST_F(TabPresetValidatorTest, ADoubleClickWithoutABrowserEndsWithItsErrorAndKeepsTheSelection)
{
    AddIssues(controller.GetErrors(), 22, 1);
    Tab(1000, 600);
    // Takes the browser away so that the load ends in an exception, which the handler turns into
    // the controller's error message.
    manager.SetPresetBrowserController(nullptr);
    GroupPresetToValidate& group = *tab->GetErrors().GetGroups()[0];
    auto* row = dynamic_cast<LinePresetToValidate*>(group.GetList().getComponentForRowNumber(0));
    ASSERT_NE(row, nullptr);
    row->GetLabel().mouseDown(Press(row->GetLabel(), 2));
    // The press selects the row even though its load fails.
    EXPECT_EQ(group.GetList().getSelectedRow(), 0);
    EXPECT_EQ(controller.GetMessage(), kNoPresetBrowserController);
    EXPECT_EQ(controller.GetMessageKind(), MessageKind::Error);
}

TEST_F(TabPresetValidatorTest, AHiddenTabKeepsItsGroupsAndEmptyResultsKeepTheLayout)
{
    AddIssues(controller.GetErrors(), 22, 1);
    Tab(1000, 600);
    // The results are now empty while the tab still shows a group. Ending a task on tab 2 must
    // leave that group alone; ending it on tab 0 removes it.
    controller.GetErrors().issues.clear();
    tab->OnTaskFinished(2);
    EXPECT_EQ(tab->GetErrors().GetGroups().size(), 1u);
    tab->OnTaskFinished(0);
    EXPECT_TRUE(tab->GetErrors().GetGroups().empty());
    // The frame remains visible because the layout runs again only when there is at least one
    // issue.
    EXPECT_TRUE(tab->GetErrorsFrame().isVisible());
}

TEST_F(TabPresetValidatorTest, ExportWritesBothSetsToTheChosenFileAndACancelWritesNothing)
{
    AddPreset("Keys", "Piano", "Piano");
    // The name of the loaded pack goes into the title line, which is checked further down.
    ASSERT_TRUE(controller.LoadPack("Keys"));
    AddIssues(controller.GetErrors(), 22, 1);
    AddIssues(controller.GetWarnings(), 20, 1);
    Tab(1000, 600);
    FileChooserRequest asked;
    const auto file = folder.Path() / "results.csv";
    // The cancel goes through the button, to cover the click handler as well; the real export
    // below calls the method directly.
    tab->SetFileChooserPresenter(std::make_unique<FixedChooser>(std::nullopt, asked));
    tab->GetExportButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(asked.title, "Export validation results");
    EXPECT_EQ(asked.wildcard, "*.csv");
    EXPECT_EQ(asked.mode, FileChooserRequest::Mode::save);
    EXPECT_FALSE(std::filesystem::exists(file));

    tab->SetFileChooserPresenter(std::make_unique<FixedChooser>(file.string(), asked));
    tab->ExportResults();
    const std::string text = ReadText(file);
    // Searching backwards from position 0 can only match at the start. The text is compared up to
    // the date, which changes with each run.
    EXPECT_EQ(text.rfind("Validation of bank Keys on ", 0), 0u) << text;
    // Errors come first, and an empty line separates them from the warnings. Both lines name "Pad
    // 0" and differ in the error type alone.
    EXPECT_NE(
        text.find(std::string("\n\n") + kHeaderLine + "\nPad 0,Ann,Bank,,Keys,,Invalid Type,issue 0\n\n" +
                  "Pad 0,Ann,Bank,,Keys,,No comments,issue 0\n\n"),
        std::string::npos)
        << text;
}

TEST_F(TabPresetValidatorTest, WithoutTheManagersLeaveThereAreNoFixButtons)
{
    // Code 10 does get fix buttons in the tests below, so their absence here is down to the
    // manager, not to the code.
    AddIssues(controller.GetErrors(), 10, 1);
    GroupPresetToValidate& group = *Tab(1000, 600).GetErrors().GetGroups()[0];
    EXPECT_FALSE(group.IsFixable());
    EXPECT_EQ(group.GetFixAllButton(), nullptr);
    auto* row = dynamic_cast<LinePresetToValidate*>(group.GetList().getComponentForRowNumber(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetFixButton(), nullptr);
}

// A manager that lets the validator fix issues.
class FixingPresetManager : public Testing::SoundDesignPresetManager, public IValidationFixPolicy {
public:
    // This answer is what makes the fix buttons appear for code 10.
    bool AllowsValidationFixes() const override { return true; }
};

class FixableTabTest : public TabPresetValidatorTest {
protected:
    FixableTabTest()
    {
        // Fills a controller of its own, since the inherited one works with a manager that doesn't
        // allow fixes. Group(0) is then code 10 with two issues and Group(1) code 22 with one.
        AddIssues(fixing.GetErrors(), 10, 2);
        AddIssues(fixing.GetErrors(), 22, 1);
        tab = std::make_unique<TabPresetValidator>(fixing, 1000, 600);
        tab->SetInfoBar(&bar);
        tab->OnTaskFinished(0);
    }
    GroupPresetToValidate& Group(std::size_t index) { return *tab->GetErrors().GetGroups()[index]; }
    juce::MouseEvent Hover(juce::Component& over)
    {
        const juce::Time now = juce::Time::getCurrentTime();
        return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys(),
                                0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &over, &over, now, {}, now, 0, false);
    }

    // Declaration order matters: the controller is built from this manager, and the bar from the
    // controller.
    FixingPresetManager fixingManager;
    SoundDesignerModeController fixing{&fixingManager, 0};
    BottomInfoBar bar{fixing};
};

TEST_F(FixableTabTest, FixableCodesGetFixButtonsAndTheOthersNone)
{
    ASSERT_NE(Group(0).GetFixAllButton(), nullptr);
    // The button sits at the right end of the 20 high header; in a row it is 30 wide and starts
    // one pixel down.
    EXPECT_EQ(Group(0).GetFixAllButton()->getBounds(),
              juce::Rectangle<int>(Group(0).getWidth() - 40, 0, 40, 20));
    auto* row = dynamic_cast<LinePresetToValidate*>(Group(0).GetList().getComponentForRowNumber(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetFixButton(), nullptr);
    EXPECT_EQ(row->GetFixButton()->getBounds(), juce::Rectangle<int>(row->getWidth() - 30, 1, 30, 22));
    // Permission from the manager isn't enough: code 22 isn't fixable, so its group gets no
    // button.
    EXPECT_EQ(Group(1).GetFixAllButton(), nullptr);
}

TEST_F(FixableTabTest, ThePointerOverFixAllShowsTheFixHelpInTheBar)
{
    // A message is put in place first, to show that leaving the button brings it back.
    bar.SetMessageByKind(1, "Keys is not valid");
    juce::TextButton& fixAll = *Group(0).GetFixAllButton();
    Group(0).mouseEnter(Hover(fixAll));
    EXPECT_EQ(bar.GetLabel().getText(), "[HELP] Remove characteristics not authorized.");
    EXPECT_EQ(bar.GetMessageColour(), juce::Colour(0xFFDAA520));
    Group(0).mouseExit(Hover(fixAll));
    EXPECT_EQ(bar.GetLabel().getText(), "Keys is not valid");
    // The same call with the event on the group itself, not on the button, must leave the bar as
    // it is.
    Group(0).mouseEnter(Hover(Group(0)));
    EXPECT_EQ(bar.GetLabel().getText(), "Keys is not valid");
}

TEST_F(FixableTabTest, FixAllRunsTheFixesAfterTheClick)
{
    Group(0).GetFixAllButton()->triggerClick();
    // Two messages have to pass in turn: the posted click, then the fix that FixLater posts from
    // it. Groups may have been rebuilt by then, so earlier references to them are not used again.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    // Checks that the task ran to its end and left a message, not which issues were fixed.
    EXPECT_EQ(fixing.GetTaskState(), TaskState::Finished);
    EXPECT_NE(fixing.GetMessage(), "");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

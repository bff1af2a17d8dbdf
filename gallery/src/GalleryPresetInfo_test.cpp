// The preset information page driven through the window, over the gallery's fixture library: a
// comment typed and confirmed is saved into the preset's file, a value clicked in a characteristic
// set too, a refused name shows its reason in the message popup and writes nothing, and "Save and
// next" shows the next preset, "Delete" deletes the preset shown after its question and shows the
// next; a save made from inside the viewer hands the keyboard focus back to the browser's result
// list.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/GalleryPresetLibrary.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/PresetInfoViewer.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::TextBox;

// The browser's result list as far as the focus goes: it counts the times it took the focus, which
// then leaves the viewer.
struct FocusCountingList : JuceVelmaraLib::IPresetListView {
    // The selection, like count and row callbacks are inert stubs; the test reads nothing from
    // this view but the number of focus requests.
    std::vector<int> GetSelectedRows() const override { return {}; }
    void SelectRow(int, bool) override {}
    int GetLikedSoundsValue() const override { return 0; }
    void OnMultipleSelectionRefreshed() override {}
    void TakeKeyboardFocus() override
    {
        ++taken;
        // Leaves no component focused at all, so a later save finds the focus outside the viewer
        // and has no reason to ask for it again.
        juce::Component::unfocusAllComponents();
    }
    int taken = 0;
};

// Tests of the page in the gallery's window. The helpers go through mView and its page, so a test
// calls OpenViewer() before it uses any of them.
class GalleryPresetInfoTest : public GalleryTest {
protected:
    // Shows the page before looking the viewer up on it. The cast is to a reference, so a
    // component of another type under that name throws std::bad_cast and ends the test instead of
    // yielding null.
    JuceVelmaraLib::PresetInfoViewer& OpenViewer()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset information");
        return dynamic_cast<JuceVelmaraLib::PresetInfoViewer&>(PageComponent("Preset Info"));
    }

    // The manager is the one the shown page's builder holds, the same one the page's widgets were
    // built with; both pointers on the way are dereferenced unchecked, so a page has to be open.
    JuceVelmaraLib::IPresetManager& Manager() { return *mView->GetPage()->GetBuilder().GetPresetManager(); }
    TextBox& Editor(const std::string& title) { return dynamic_cast<TextBox&>(PageComponent(title)); }
    JuceVelmaraLib::SmartFilledComponent& Grid(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::SmartFilledComponent&>(PageComponent(title));
    }

    // A click into the editor, its text replaced by typing, then Return.
    void TypeAndConfirm(const std::string& title, const std::string& text)
    {
        TextBox& box = Editor(title);
        Click(box);
        // With everything selected, the insertion replaces the old text instead of adding to it.
        box.GetEditor().selectAll();
        box.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        // The two listener callbacks are called directly, so the change and the confirmation have
        // both run by the time the helper returns. The tests can then read the file at once,
        // without turning the message loop.
        box.textEditorTextChanged(box.GetEditor());
        box.textEditorReturnKeyPressed(box.GetEditor());
    }

    // Reads the identity back from the current preset's file, not from the manager's memory, so a
    // change that never reached the disk shows up. The path is asked for on each call, as a rename
    // or a step to another preset moves it. A failed read fails the test but still returns a
    // default id.
    JuceVelmaraLib::PresetDataId SavedId()
    {
        JuceVelmaraLib::PresetData data;
        EXPECT_TRUE(JuceVelmaraLib::PresetData::ReadPresetFile(Manager().GetCurrentPresetPath(), data, 0));
        return data.id;
    }
};

TEST_F(GalleryPresetInfoTest, AConfirmedCommentIsSavedIntoThePresetsFile)
{
    JuceVelmaraLib::PresetInfoViewer& viewer = OpenViewer();
    const std::string name = Manager().GetCurrentPreset().id.name;
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Editor("Preset Name Editor").GetCommittedText(), name);
    EXPECT_TRUE(viewer.IsInEditMode());

    TypeAndConfirm("Preset Comments Editor", "Edited in the gallery");
    EXPECT_EQ(SavedId().comment, "Edited in the gallery");
    // A comment must not disturb the rest of the identity: the name in the file stays what it was
    // before typing.
    EXPECT_EQ(SavedId().name, name);
    EXPECT_EQ(Editor("Preset Comments Editor").GetCommittedText(), "Edited in the gallery");
    SaveWhenAsked("Preset information editing");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetInfoTest, AStyleClickedInItsSetIsSavedIntoThePresetsFileAndShown)
{
    OpenViewer();
    // Copied out, because the id that SavedId() returns is gone at the end of the statement.
    const std::vector<std::string> styles = SavedId().characteristics["Styles"];
    // The expected pair further down is built from this one style and the one clicked, so a preset
    // with none or several would make it wrong.
    ASSERT_EQ(styles.size(), 1u);
    JuceVelmaraLib::SmartFilledComponent& set = Grid("Characteristics Set Styles");
    EXPECT_EQ(set.GetSelectedNames(), styles);
    std::string picked;
    // Clicks the first item that is neither the style already set nor the " + " item, and stops
    // there, because picked is no longer empty. If nothing qualifies, the assertion after the loop
    // reports it.
    for (int i = 0; i < set.GetItemCount() && picked.empty(); ++i) {
        const std::string text = set.GetItem(i).GetText();
        if (text != styles.front() && text != " + ") {
            picked = text;
            Click(set.GetItem(i));
        }
    }
    ASSERT_FALSE(picked.empty());
    std::vector<std::string> expected{styles.front(), picked};
    // The file's order of styles is not under test, so both lists are sorted before they are
    // compared.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> saved = SavedId().characteristics["Styles"];
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(saved, expected);
    // This list is compared unsorted, so the set also has to give its selected names in
    // alphabetical order.
    EXPECT_EQ(set.GetSelectedNames(), expected);
    // A superset is enough here: this grid may also show values of other sets, such as the
    // preset's timbre.
    EXPECT_THAT(Grid("preset_viewer_characteristics").GetSelectedNames(), ::testing::IsSupersetOf(expected));
    SaveWhenAsked("Preset information characteristics");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetInfoTest, ASaveFromInsideTheViewerHandsTheFocusToTheResultList)
{
    JuceVelmaraLib::PresetInfoViewer& viewer = OpenViewer();
    auto& browser =
        dynamic_cast<JuceVelmaraLib::PresetBrowserController&>(*Manager().GetPresetBrowserController());
    FocusCountingList list;
    browser.SetListView(&list);
    // Takes the list out of the browser on every way out of the test, a failed assertion included.
    // It is declared after the list and so destroyed before it, which keeps the browser from
    // holding a pointer to a dead object. The address serves merely as a non-null handle, since
    // unique_ptr skips its deleter for null.
    const std::unique_ptr<void, std::function<void(void*)>> unset(
        &list, [&browser](void*) { browser.SetListView(nullptr); });
    TypeAndConfirm("Preset Comments Editor", "Focus goes back");
    EXPECT_EQ(SavedId().comment, "Focus goes back");
    // The click in TypeAndConfirm() put the focus into the viewer's editor, so this save hands it
    // over exactly once.
    EXPECT_EQ(list.taken, 1);
    EXPECT_TRUE(viewer.SaveChanges());
    EXPECT_EQ(list.taken, 1) << "a save while the focus is elsewhere leaves it there";
}

TEST_F(GalleryPresetInfoTest, ARefusedNameShowsWhyAndWritesNothing)
{
    OpenViewer();
    const std::string path = Manager().GetCurrentPresetPath();
    const std::string name = Manager().GetCurrentPreset().id.name;
    // The trailing dot is what gets the name refused.
    TypeAndConfirm("Preset Name Editor", "Bad.");
    auto& popup = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    EXPECT_TRUE(popup.isShowing());
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Operation canceled");
    EXPECT_EQ(popup.GetMessageComponent()->GetText(), "This preset name cannot start or end with a dot.");
    // Three places have to keep the old name: the current path, so no file was renamed; the file's
    // contents; and the editor, which drops the refused text.
    EXPECT_EQ(Manager().GetCurrentPresetPath(), path);
    EXPECT_EQ(SavedId().name, name);
    EXPECT_EQ(Editor("Preset Name Editor").GetCommittedText(), name);
    SaveWhenAsked("Preset information refused");
    Click(*popup.GetButton(0));
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(GalleryPresetInfoTest, SaveAndNextShowsTheNextPreset)
{
    OpenViewer();
    const std::string first = Manager().GetCurrentPreset().id.name;
    Click(PageComponent("Save And Next"));
    const std::string second = Manager().GetCurrentPreset().id.name;
    // Relies on the first two presets shown having different names; with equal names a working
    // step would look like none.
    EXPECT_NE(second, first);
    EXPECT_EQ(Editor("Preset Name Editor").GetCommittedText(), second);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Runs with real pointer clicks and reaches the manager and the results through the view's preset
// library instead of the page's builder.
class GalleryPresetInfoDeleteTest : public GalleryPointerTest {
protected:
    GalleryPresetInfoDeleteTest() : GalleryPointerTest("Preset information") {}

    JuceVelmaraLib::IPresetManager& Manager() { return mView->GetPresetLibrary().GetPresetManager(); }
    // A reference to the model's own list, which changes when a preset is deleted. Whatever a test
    // wants to compare afterwards has to be copied out first.
    const std::vector<JuceVelmaraLib::PresetBrowserModel::ResultEntry>& Results()
    {
        return mView->GetPresetLibrary().GetBrowser().GetModel().Results();
    }
};

// The page has no result list: what the question counts is the preset shown, and that is what "Ok"
// deletes, under the X server's pointer.
TEST_F(GalleryPresetInfoDeleteTest, DeleteAsksForThePresetShownAndOkDeletesIt)
{
    const std::string path = Manager().GetCurrentPresetPath();
    ASSERT_FALSE(path.empty());
    // Looked up by file path, which tells apart presets of the same name in different banks.
    const auto shown = std::find_if(Results().begin(), Results().end(),
                                    [&path](const auto& entry) { return entry.filePath == path; });
    ASSERT_NE(shown, Results().end());
    // The preset shown must not be the last, or there would be no follower to expect. The check
    // above comes first because stepping past end() is undefined.
    ASSERT_NE(shown + 1, Results().end());
    // The name and the count are taken by value before the deletion, after which the iterator may
    // no longer be valid.
    const std::string next = (shown + 1)->preset.name;
    const std::size_t listed = Results().size();

    ASSERT_TRUE(PointerClick(PageComponent("Delete Preset"))) << PointerState();
    auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
    ASSERT_TRUE(question.isShowing());
    EXPECT_EQ(question.GetMessageComponent()->GetText(), "Are you sure you want to delete 1 preset?");
    // Button 0 is the confirming one; up to this click nothing has been deleted.
    ASSERT_TRUE(PointerClick(*question.GetButton(0))) << PointerState();

    EXPECT_FALSE(question.isShowing());
    EXPECT_FALSE(std::filesystem::exists(path)) << "the preset's file is deleted";
    EXPECT_EQ(Results().size(), listed - 1);
    EXPECT_EQ(Manager().GetCurrentPreset().id.name, next) << "the next preset takes its place";
    EXPECT_EQ(dynamic_cast<TextBox&>(PageComponent("Preset Name Editor")).GetCommittedText(), next);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

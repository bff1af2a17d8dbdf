// The preset browser page driven through the window: an editable button renamed in place, and the
// search bar's announced search written into the label the page connects it to.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryPresetBrowserTest : public GalleryClockedTest {
protected:
    // What an editor tells its listeners once the message loop runs.
    static void Type(JuceVelmaraLib::TextBox& box, const std::string& text)
    {
        // Text inserted at the caret replaces the selection if there is one, and otherwise joins
        // what is already there.
        box.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        box.textEditorTextChanged(box.GetEditor());
    }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
};

TEST_F(GalleryPresetBrowserTest, AClickOnTheEditableButtonRenamesItInPlace)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Preset browser");
    auto& button = dynamic_cast<JuceVelmaraLib::EditableButton&>(PageComponent("Editable Button"));
    Click(button);
    // Asserted, not just expected, because the editor is dereferenced on the next line.
    ASSERT_TRUE(button.IsEditing());
    JuceVelmaraLib::TextBox& editor = *button.GetEditor();
    EXPECT_TRUE(editor.isShowing());
    // Without the selection, the new name would be inserted into the old one.
    editor.GetEditor().selectAll();
    Type(editor, "Cold Digital Lead");
    SaveWhenAsked("Preset browser renaming");
    // Return is handed straight to the listener method; it ends the editing and makes the typed
    // text the button's own.
    editor.textEditorReturnKeyPressed(editor.GetEditor());
    EXPECT_FALSE(button.IsEditing());
    EXPECT_EQ(button.GetText(), "Cold Digital Lead");

    auto& fixed = dynamic_cast<JuceVelmaraLib::EditableButton&>(PageComponent("Fixed Button"));
    // Same type and same click, but this button is set up not to be renamed, so no editing starts.
    Click(fixed);
    EXPECT_FALSE(fixed.IsEditing());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPresetBrowserTest, TheAnnouncedSearchReachesTheLabelAndClearSearchesForNothing)
{
    GalleryView& view = OpenShipped();
    ShowPageTitled(view, "Preset browser");
    auto& bar = dynamic_cast<JuceVelmaraLib::SmartSearchBar&>(PageComponent("Search Bar"));
    Type(bar, "pad");
    // One millisecond short of the 400 ms delay: the label must still hold its first text, and the
    // next single millisecond brings the search.
    mClock.Advance(399);
    EXPECT_EQ(TextOf("Last Search"), "(no search yet)");
    mClock.Advance(1);
    EXPECT_EQ(TextOf("Last Search"), "pad");
    Click(PageComponent("Clear Search"));
    EXPECT_EQ(bar.GetCommittedText(), "");
    // The bar is empty at once, but the empty search is announced through the same delay, so the
    // label is read only after another 400 ms.
    mClock.Advance(400);
    EXPECT_EQ(TextOf("Last Search"), "");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

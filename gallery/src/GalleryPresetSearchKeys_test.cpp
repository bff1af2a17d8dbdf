// The preset browser page's search field typed into with the X server's keyboard, over the
// gallery's fixture library: Return confirms the search, hides the suggestions and hands the
// first result, selected, the keyboard focus.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/SearchResultDialog.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBarPresetBrowser.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// What the editor has told its listeners: it posts each change and Return to the message loop after
// the key.
class EditorTold : public juce::TextEditor::Listener {
public:
    void textEditorTextChanged(juce::TextEditor& editor) override { text = editor.getText(); }
    void textEditorReturnKeyPressed(juce::TextEditor&) override { returned = true; }
    juce::String text;
    bool returned = false;
};

class GalleryPresetSearchKeysTest : public GalleryPointerTest {
protected:
    GalleryPresetSearchKeysTest() : GalleryPointerTest("Preset browser page") {}

    JuceVelmaraLib::SmartSearchBarPresetBrowser& SearchBar()
    {
        return dynamic_cast<JuceVelmaraLib::SmartSearchBarPresetBrowser&>(PageComponent("searchbar"));
    }
    juce::TextEditor& Editor() { return SearchBar().GetEditor(); }
    JuceVelmaraLib::SearchResultDialog& Suggestions()
    {
        return dynamic_cast<JuceVelmaraLib::SearchResultDialog&>(PageComponent("SearchResultDialog"));
    }
    JuceVelmaraLib::PresetsResultList& List()
    {
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    }
    // A click of the pointer into the field, which then edits with the window's keyboard focus.
    void StartTyping()
    {
        ASSERT_TRUE(PointerClick(SearchBar())) << PointerState();
        ASSERT_TRUE(
            RunUntil([this] { return mView->getPeer()->isFocused() && Editor().hasKeyboardFocus(false); }));
    }
    // Each character typed on the keyboard (its key named as X names it), told to the field; then
    // the delayed search.
    void Type(const std::string& text)
    {
        EditorTold told;
        Editor().addListener(&told);
        const juce::String expected = Editor().getText() + juce::String(text);
        for (const char character : text)
            mKeyboard.TypeChord({std::string(1, character)});
        const bool arrived = RunUntil([&] { return told.text == expected; });
        Editor().removeListener(&told);
        ASSERT_TRUE(arrived) << Editor().getText();
        mClock.Advance(static_cast<std::uint32_t>(SearchBar().GetRefreshDelay()));
    }
    // Return typed on the keyboard and told to the field's listeners, then the field's wait for the
    // search.
    void TypeReturn()
    {
        EditorTold told;
        Editor().addListener(&told);
        mKeyboard.TypeChord({"Return"});
        const bool arrived = RunUntil([&] { return told.returned; });
        Editor().removeListener(&told);
        ASSERT_TRUE(arrived);
        mClock.Advance(static_cast<std::uint32_t>(SearchBar().GetRefreshDelay() + 5));
        JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls();
    }
    // The colour the display shows at the right end of the list's row, away from its texts.
    juce::Colour ShownRowColour(int row)
    {
        const juce::Image shown = ScreenPicture(List());
        const int height = static_cast<int>(List().GetRowHeight());
        return shown.isValid() ? shown.getPixelAt(List().getWidth() - 20, row * height + height / 2)
                               : juce::Colours::transparentBlack;
    }

    JuceVelmaraLib::Testing::RealKeyboard mKeyboard;
};

TEST_F(GalleryPresetSearchKeysTest, ReturnSelectsTheFirstResultAndHidesTheSuggestions)
{
    ASSERT_TRUE(mKeyboard.IsOpen());
    struct Case {
        const char* typed;
        bool suggested;  // before Return
        std::size_t results;
        const char* first;
    };
    const Case cases[] = {
        {"saw", false, 1, "Saw Stack"},
        {"a", true, 10, "Acid Line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchBar().ClearSearchBar();
        mClock.Advance(static_cast<std::uint32_t>(SearchBar().GetRefreshDelay()));
        ASSERT_NO_FATAL_FAILURE(StartTyping());
        ASSERT_NO_FATAL_FAILURE(Type(c.typed));
        ASSERT_EQ(static_cast<std::size_t>(List().GetRowCount()), c.results);
        EXPECT_EQ(Suggestions().isShowing(), c.suggested);
        EXPECT_TRUE(List().GetSelection().empty());

        ASSERT_NO_FATAL_FAILURE(TypeReturn());
        EXPECT_EQ(List().GetSelection(), std::vector<int>{0});
        EXPECT_EQ(List().GetCellText(0, 0), c.first);
        EXPECT_TRUE(List().hasKeyboardFocus(true)) << "the results take the focus";
        EXPECT_FALSE(Suggestions().isShowing());
        EXPECT_EQ(Editor().getText(), c.typed) << "the search stays";
        const juce::Colour accent = PageColour("COLOR_ACCENT");
        EXPECT_TRUE(RunUntil([&] { return ShownRowColour(0) == accent; }))
            << ShownRowColour(0).toDisplayString(false);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

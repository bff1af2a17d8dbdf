/*
 * Drives a popup built from markup with clicks, keys and typed text, and checks which names reach
 * the accept callback. Each test builds its popup through the fixture, and most then call Open,
 * which sets a recording callback and a default name before showing it. The accepted names collect
 * in one list on the fixture, so a test can open the popup several times and check the order and
 * number of results at the end. The delayed focus is tested by advancing the fixture's clock
 * instead of waiting.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserComboboxMessagePopup.h"

#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kPopupName = "BrowserComboboxMessagePopup";

class BrowserComboboxMessagePopupTest : public Testing::PlaylistWidgetsTest {
protected:
    BrowserComboboxMessagePopup& Popup()
    {
        const std::string selector =
            Testing::ComboboxElement(std::string(kPopupName) + " Save Pack Selector", "Packs", 140);
        EXPECT_TRUE(BuildElements(Testing::PopupElement("combobox-popup", kPopupName, selector)))
            << builder->GetLastError();
        return Built<BrowserComboboxMessagePopup>(kPopupName);
    }
    // Opens the popup recording the accepted names, and shows it.
    void Open(BrowserComboboxMessagePopup& popup, const std::string& defaultName)
    {
        popup.Open([this](const std::string& name) { accepted.push_back(name); }, defaultName);
        popup.Show();
    }
    static TextBox& Entry(BrowserComboboxMessagePopup& popup) { return *popup.GetPackSelector()->GetEntry(); }
    static void Type(BrowserComboboxMessagePopup& popup, const std::string& text)
    {
        // JUCE posts a text editor's change notification as a message instead of calling its
        // listeners during the insertion, so the entry is told by hand. Without that call it would
        // not yet have handled the new text when the test goes on.
        TextBox& entry = Entry(popup);
        entry.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        entry.textEditorTextChanged(entry.GetEditor());
    }

    std::vector<std::string> accepted;
};

TEST_F(BrowserComboboxMessagePopupTest, OkTakesTheTypedNameOrTheDefaultForAnEmptyEntry)
{
    BrowserComboboxMessagePopup& popup = Popup();
    Open(popup, "My Pack");
    Testing::Click(*popup.GetButton(0));
    EXPECT_FALSE(popup.isVisible());
    Open(popup, "My Pack");
    Type(popup, "Drums");
    Testing::Click(*popup.GetButton(0));
    EXPECT_THAT(accepted, ElementsAre("My Pack", "Drums"));
}

TEST_F(BrowserComboboxMessagePopupTest, ReturnAcceptsFromThePopupOrItsEntryOnceAndCloses)
{
    BrowserComboboxMessagePopup& popup = Popup();
    Open(popup, "Default");
    Type(popup, "Keys");
    Entry(popup).textEditorReturnKeyPressed(Entry(popup).GetEditor());
    EXPECT_FALSE(popup.isVisible());
    // Nothing is typed after this second Open, yet "Keys" is accepted again: the text stays in the
    // entry across a close and wins over the default name.
    Open(popup, "Default");
    EXPECT_TRUE(popup.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_FALSE(popup.isVisible());
    popup.Show();
    // Shift+Return must not accept, so the list below still holds two names after three shows.
    popup.keyPressed(juce::KeyPress(juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0));
    EXPECT_THAT(accepted, ElementsAre("Keys", "Keys"));
}

TEST_F(BrowserComboboxMessagePopupTest, CancelAndEscapeCloseWithoutAName)
{
    BrowserComboboxMessagePopup& popup = Popup();
    Open(popup, "Default");
    Testing::Click(*popup.GetButton(1));
    EXPECT_FALSE(popup.isVisible());
    Open(popup, "Default");
    EXPECT_TRUE(popup.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(popup.isVisible());
    // Escape comes before the focus delay has run out, so closing has to stop the timer. Otherwise
    // it would start editing in a hidden popup.
    EXPECT_FALSE(popup.IsFocusPending());
    EXPECT_THAT(accepted, IsEmpty());
}

TEST_F(BrowserComboboxMessagePopupTest, OkWithoutACallbackClosesAndLogsTheDroppedName)
{
    BrowserComboboxMessagePopup& popup = Popup();
    // Show without Open leaves the accept callback empty.
    popup.Show();
    Type(popup, "Lost");
    Testing::Click(*popup.GetButton(0));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(log.LinesWith("no one takes the chosen pack name \"Lost\"").empty());
}

TEST_F(BrowserComboboxMessagePopupTest, TheEntryTakesOnlyNameCharactersUpToTheLimit)
{
    BrowserComboboxMessagePopup& popup = Popup();
    Open(popup, "Default");
    // The slash and the two-byte UTF-8 letter are dropped, which leaves "ab" and 40 x, 42
    // characters. The limit cuts that to 32, so the entry holds "ab" and 30 x.
    Type(popup, "a/b\xC3\xBC" + std::string(40, 'x'));
    const juce::String typed = Entry(popup).GetEditor().getText();
    EXPECT_EQ(typed.length(), BrowserComboboxMessagePopup::kMaxNameLength);
    EXPECT_TRUE(typed.startsWith("abx"));
}

TEST_F(BrowserComboboxMessagePopupTest, TheEntryStartsEditingHalfASecondAfterTheShow)
{
    BrowserComboboxMessagePopup& popup = Popup();
    Open(popup, "Default");
    // At 499 ms the entry must still be idle; the next millisecond reaches the 500 ms delay
    // exactly.
    clock.Advance(BrowserComboboxMessagePopup::kFocusDelayMs - 1);
    EXPECT_FALSE(Entry(popup).IsEditing());
    clock.Advance(1);
    EXPECT_TRUE(Entry(popup).IsEditing());
}

TEST_F(BrowserComboboxMessagePopupTest, APopupWithoutItsSelectorFailsTheBuild)
{
    EXPECT_FALSE(BuildElements(Testing::PopupElement("combobox-popup", kPopupName)));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("Missing mandatory BrowserCombobox in BrowserComboboxMessagePopup"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

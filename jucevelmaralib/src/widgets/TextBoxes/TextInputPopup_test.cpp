/*
 * Builds the popup from markup, as the application's builder would, and drives it through its
 * buttons, the entry's key callbacks and a clock moved by hand. The validation callback records
 * the texts it gets and answers with the fixture's accept flag, so a test can refuse a name first
 * and take it later. Visibility tells whether the popup closed.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/StateBuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::Click;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The popup's markup contains a text box and buttons, so the factory must know both before the
// build.
void RegisterPopupElements(DeclarativeUI::ComponentFactory& factory)
{
    RegisterTextBoxComponents(factory);
    Testing::RegisterPlainButton(factory);
}

class TextInputPopupTest : public DeclarativeUI::Testing::StateBuilderTest<RegisterPopupElements> {
protected:
    // The members below are destroyed before the base fixture, so the components go first, while
    // the clock that drives the popup's timer still exists.
    ~TextInputPopupTest() override { DestroyComponents(); }

    // The entry's title must be the name that UpdateAfterChildrenLoading looks for, or the build
    // fails.
    TextInputPopup& Popup()
    {
        const std::string entry =
            R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)";
        EXPECT_TRUE(BuildComponents(Testing::PopupElement("text-input-popup", "TextInputPopup", entry)))
            << builder->GetLastError();
        return Built<TextInputPopup>("TextInputPopup");
    }

    // Opens the popup with a validation callback that records the texts and answers `accept`.
    void Open(TextInputPopup& popup, const std::string& text)
    {
        popup.Open(
            [this](const std::string& name) {
                validated.push_back(name);
                // Read when the callback runs, so a change made after Open still counts.
                return accept;
            },
            32, text, "Rename ", "icon");
        popup.Show();
    }

    static void Type(TextBox& box, const std::string& text)
    {
        box.GetEditor().insertTextAtCaret(juce::String::fromUTF8(text.c_str()));
        box.textEditorTextChanged(box.GetEditor());
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    std::vector<std::string> validated;
    bool accept = true;
};

// The three records come from a refused "Ok", a refused Return and an accepted "Ok". A refusal
// leaves the popup open with its text, so the same name can be sent again.
TEST_F(TextInputPopupTest, OkPassesTheTrimmedTextAndReturnTheTextAsTyped)
{
    TextInputPopup& popup = Popup();
    Open(popup, "  name  ");
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Rename ");
    accept = false;
    Click(*popup.GetButton(0));
    EXPECT_TRUE(popup.isVisible());
    popup.GetEntry()->textEditorReturnKeyPressed(popup.GetEntry()->GetEditor());
    EXPECT_TRUE(popup.isVisible());
    accept = true;
    Click(*popup.GetButton(0));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_THAT(validated, ElementsAre("name", "  name  ", "name"));
}

TEST_F(TextInputPopupTest, TheEntryTakesOnlyNameCharactersUpToTheLimit)
{
    TextInputPopup& popup = Popup();
    // The slash and the two-byte UTF-8 letter are not name characters, so "ab" remains.
    Open(popup, "a/b\xC3\xBC");
    TextBox& entry = *popup.GetEntry();
    EXPECT_EQ(entry.GetCommittedText(), "ab");
    // Empties the editor without telling its listeners, so the full limit of 32 is free and 8 of
    // the 40 typed characters are dropped.
    entry.GetEditor().setText({}, false);
    Type(entry, std::string(40, 'x'));
    EXPECT_EQ(entry.GetEditor().getText().length(), 32);
}

// Stepping to 499 ms and then one more pins the delay to exactly 500 ms.
TEST_F(TextInputPopupTest, TheEntryStartsEditingHalfASecondAfterTheShow)
{
    TextInputPopup& popup = Popup();
    Open(popup, "name");
    clock.Advance(499);
    EXPECT_FALSE(popup.GetEntry()->IsEditing());
    clock.Advance(1);
    EXPECT_TRUE(popup.GetEntry()->IsEditing());
    EXPECT_FALSE(popup.IsFocusPending());
}

// The second "Cancel" still closes, but the count stays at 1 because Open removed the callback.
// Neither click reaches the validation.
TEST_F(TextInputPopupTest, CancelCallsItsCallbackUntilTheNextOpen)
{
    TextInputPopup& popup = Popup();
    int cancelled = 0;
    popup.SetCancelCallback([&cancelled] { ++cancelled; });
    popup.Show();
    Click(*popup.GetButton(1));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(popup.isVisible());
    Open(popup, "name");
    Click(*popup.GetButton(1));
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(validated.empty());
}

// The clock has not moved, so the focus timer is still running when Escape comes, and hiding must
// stop it.
TEST_F(TextInputPopupTest, EscapeClosesThePopup)
{
    TextInputPopup& popup = Popup();
    Open(popup, "name");
    EXPECT_TRUE(popup.EscapeKeyPressed(popup.GetEntry()));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.IsFocusPending());
}

// The exception thrown while the children are looked up comes back as a failed build with its
// message as the last error.
TEST_F(TextInputPopupTest, APopupWithoutItsEntryFailsTheBuild)
{
    EXPECT_FALSE(BuildComponents(Testing::PopupElement("text-input-popup", "TextInputPopup")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Missing mandatory TextBox in TextInputPopup"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

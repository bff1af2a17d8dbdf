// A text box in a window on the display CTest gives the test: the box is on the desktop's list of
// global mouse listeners only while it edits or its editor has the focus, and a release outside
// an editing box ends its edit there. Its JUCE text editor (patched) is on that list only while
// clicks outside it dismiss the virtual keyboard.

#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/sliders/testing/WindowInput.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::DesktopPollsThePointer;
using ::testing::ElementsAre;
using Testing::WaitUntil;

// The box at (0, 0, 100, 20) of a window at (100, 100); beside it a component that leaves the focus
// where it is when pressed, and one that takes it.
class TextBoxOnScreen : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    static constexpr juce::Point<float> kOnBox{10.0f, 10.0f};
    static constexpr juce::Point<float> kOnPlain{130.0f, 10.0f};
    static constexpr juce::Point<float> kOnFocusTaker{180.0f, 10.0f};

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs a display";
        ASSERT_NE(bare.Get(), nullptr);
        window.setBounds(100, 100, 200, 40);
        plain.setBounds(120, 0, 40, 40);
        focusTaker.setBounds(160, 0, 40, 40);
        focusTaker.setWantsKeyboardFocus(true);
        window.addAndMakeVisible(plain);
        window.addAndMakeVisible(focusTaker);
        ASSERT_TRUE(Testing::ShowOnDesktop(window));
    }
    void TearDown() override
    {
        box.reset();
        window.removeFromDesktop();
    }

    // A box shown in the window (the previous one destroyed), its validated texts recorded.
    TextBox& ShowBox(bool editable = true)
    {
        TextBoxAttributes attributes;
        attributes.editable = editable;
        box = std::make_unique<TextBox>("B", attributes);
        box->setBounds(0, 0, 100, 20);
        box->UpdateAfterChildrenLoading();
        window.addAndMakeVisible(*box);
        DeclarativeUI::Testing::RecordSignal<void(const std::string&)>(*box, "TextValidatedSuccessfully",
                                                                       validated);
        return *box;
    }
    // A press on the box, its editor focused, and a key typed.
    void EditAndType(TextBox& shown, char key)
    {
        Testing::PressInWindow(window, kOnBox);
        ASSERT_TRUE(WaitUntil([&] { return shown.GetEditor().hasKeyboardFocus(true); }));
        ASSERT_TRUE(shown.IsEditing());
        Testing::KeyInWindow(window, juce::KeyPress(key, {}, static_cast<juce::juce_wchar>(key)));
    }

    Testing::BareDisplay bare;
    juce::Component window;
    juce::Component plain;
    juce::Component focusTaker;
    std::unique_ptr<TextBox> box;
    std::vector<std::string> validated;
};

TEST_F(TextBoxOnScreen, AnIdleBoxIsNotOnTheDesktopsMouseListeners)
{
    TextBox& editable = ShowBox();
    EXPECT_FALSE(editable.WatchesDesktopReleases());
    editable.SetText("abc");
    Testing::PressInWindow(window, kOnPlain);
    EXPECT_FALSE(editable.WatchesDesktopReleases());
    EXPECT_FALSE(editable.IsEditing());

    TextBox& fixed = ShowBox(false);
    Testing::PressInWindow(window, kOnBox);
    EXPECT_FALSE(fixed.WatchesDesktopReleases());
    EXPECT_TRUE(validated.empty());
}

TEST_F(TextBoxOnScreen, AnIdleWindowOfBoxesLeavesTheDesktopsPointerPollStopped)
{
    ShowBox();
    Testing::PressInWindow(window, kOnPlain);
    EXPECT_FALSE(DesktopPollsThePointer());
}

// JUCE's text editor alone, where the box would be.
TEST_F(TextBoxOnScreen, AnEditorDismissingTheKeyboardOnOutsideClicksTellsAPressInsideFromOne)
{
    juce::TextEditor editor;
    editor.setBounds(0, 0, 100, 20);
    window.addAndMakeVisible(editor);
    EXPECT_FALSE(DesktopPollsThePointer());
    editor.setClicksOutsideDismissVirtualKeyboard(true);
    EXPECT_TRUE(DesktopPollsThePointer());
    EXPECT_FALSE(editor.isTextInputActive());  // no press yet
    Testing::PressInWindow(window, kOnBox);
    EXPECT_TRUE(editor.isTextInputActive());
    Testing::PressInWindow(window, kOnPlain);
    EXPECT_FALSE(editor.isTextInputActive());

    editor.setClicksOutsideDismissVirtualKeyboard(false);
    EXPECT_TRUE(editor.isTextInputActive());
    EXPECT_FALSE(DesktopPollsThePointer());
}

TEST_F(TextBoxOnScreen, AReleaseOutsideEndsTheEditAndTheFocusLossValidatesIt)
{
    TextBox& shown = ShowBox();
    EditAndType(shown, 'x');
    EXPECT_TRUE(shown.WatchesDesktopReleases());

    Testing::PressInWindow(window, kOnPlain);
    EXPECT_FALSE(shown.IsEditing());
    EXPECT_TRUE(validated.empty());
    // The editor keeps the focus: a further release outside would validate again.
    EXPECT_TRUE(shown.WatchesDesktopReleases());

    focusTaker.grabKeyboardFocus();
    ASSERT_TRUE(WaitUntil([&] { return !shown.GetEditor().hasKeyboardFocus(true); }));
    DeclarativeUI::Testing::DeliverPostedCalls();  // the editor tells its focus loss asynchronously
    EXPECT_THAT(validated, ElementsAre("TextValidatedSuccessfully(x)"));
    EXPECT_FALSE(shown.WatchesDesktopReleases());
}

TEST_F(TextBoxOnScreen, APressThatTakesTheFocusEndsTheEditAndTheWatch)
{
    TextBox& shown = ShowBox();
    EditAndType(shown, 'y');
    Testing::PressInWindow(window, kOnFocusTaker);
    EXPECT_TRUE(focusTaker.hasKeyboardFocus(false));
    EXPECT_FALSE(shown.IsEditing());
    EXPECT_FALSE(shown.WatchesDesktopReleases());
    EXPECT_EQ(shown.GetCommittedText(), "y");
}

TEST_F(TextBoxOnScreen, OpeningTheEditByCodeWatchesUntilItEnds)
{
    TextBox& shown = ShowBox();
    shown.SetEditing(true);
    EXPECT_TRUE(shown.WatchesDesktopReleases());
    shown.EndEditing();
    EXPECT_FALSE(shown.WatchesDesktopReleases());
}

TEST_F(TextBoxOnScreen, ABoxDestroyedWhileEditingLeavesNoListenerBehind)
{
    EditAndType(ShowBox(), 'z');
    ASSERT_TRUE(DesktopPollsThePointer());
    box.reset();
    ASSERT_FALSE(DesktopPollsThePointer());
    // A listener left registered for the destroyed box would be called here.
    Testing::PressInWindow(window, kOnPlain);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

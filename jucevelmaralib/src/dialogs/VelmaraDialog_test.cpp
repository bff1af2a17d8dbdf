/*
 * These tests drive dialogs without a user: they click by handing the dialog's own buttons to
 * buttonClicked, then check positions, description text, stored values and window state. Most
 * build the dialog directly, while the last two build it from XML elements and fetch it by title.
 * For a modal dialog, WhileModal must come before Show, because it only installs the runner that
 * Show then calls with the open window. The runner is set through a static call and so is shared
 * between tests, which is why the fixture clears it on teardown.
 */
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

class VelmaraDialogTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Registration applies to this one builder's factory, so a test that replaces the builder has
    // to register the dialog elements again.
    VelmaraDialogTest() { RegisterDialogsComponents(builder->GetFactory()); }
    // The installed runner holds this fixture's `this`, so it must not outlive the fixture and be
    // called from a later test.
    ~VelmaraDialogTest() override { VelmaraDialog::SetModalRunner({}); }

    // Runs `actions` inside the modal loop, which then ends with the window's current result.
    void WhileModal(std::function<void(juce::DialogWindow&)> actions)
    {
        // `actions` is captured by copy because the runner is called from Show, after WhileModal
        // has returned. What the actions themselves capture by reference must still be alive then.
        VelmaraDialog::SetModalRunner([actions, this](juce::DialogWindow& window) {
            // Read before the actions run, since they may end the modal state.
            wasModal = window.isCurrentlyModal();
            actions(window);
            return 0;
        });
    }

    // Stays false when Show never calls the runner, so expecting true also proves that the actions
    // ran.
    bool wasModal = false;
};

TEST_F(VelmaraDialogTest, ButtonsStandRightAlignedAtTheBottom)
{
    struct Case {
        int count;
        int width;
        std::vector<int> xs;
    };
    // Each button takes its width plus 20, and the row ends at the right edge of 600. Three
    // buttons start at 600 - 3 * 100 = 300, and ten narrower ones at 600 - 10 * 60 = 0. Of the
    // ten, the first three are checked.
    for (const Case& c : {Case{3, 80, {300, 400, 500}}, Case{10, 40, {0, 60, 120}}}) {
        VelmaraDialog dialog("D", 600, 130, nullptr, false);
        for (int i = 0; i < c.count; ++i)
            dialog.AddButtons("B" + std::to_string(i), [](VelmaraDialog*) { return true; });
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_EQ(dialog.GetButtonAt(static_cast<int>(i))->getX(), c.xs[i]);
            EXPECT_EQ(dialog.GetButtonAt(static_cast<int>(i))->getWidth(), c.width);
        }
        // 103, so with a height of 22 the button ends at 125, 5 above the height of 130 given to
        // the constructor.
        EXPECT_EQ(dialog.GetButtonAt(0)->getBounds().getY(), 130 + 5 - 32);
        EXPECT_EQ(dialog.GetButtonAt(0)->getHeight(), 22);
    }
}

TEST_F(VelmaraDialogTest, AnEmptyDescriptionLeavesNoRoom)
{
    VelmaraDialog dialog("D", 600, 130, nullptr, false);
    // The row is added before the description is set, so the checks below also show that
    // SetDescription moves rows that already exist.
    dialog.AddTextInput("name", "Name", "", 25, 32, {}, false);
    dialog.SetDescription("", -1);
    EXPECT_EQ(dialog.GetTextInputAt(0)->getY(), 5 + 5);
    dialog.SetDescription("Text", 40);
    EXPECT_EQ(dialog.GetTextInputAt(0)->getY(), 5 + 40 + 5);
}

TEST_F(VelmaraDialogTest, OkRefusesAnInvalidNameAndKeepsTheDialogOpen)
{
    bool accepted = false;
    OkCancelDialog dialog("Rename", "New name", [&](VelmaraDialog*) {
        accepted = true;
        return true;
    });
    dialog.AddInputRow("name", "Name", "old");
    WhileModal([&](juce::DialogWindow& window) {
        // The slash is outside the accepted characters, so Ok has to refuse this name.
        dialog.GetTextInputAt(0)->setText("a/b", true);
        dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
        // Checked inside the loop, because after the runner returns Show ends whether or not Ok
        // was accepted.
        EXPECT_TRUE(window.isCurrentlyModal());
        EXPECT_EQ(dialog.GetDescription().getText().toStdString(),
                  "Please use alphanumeric characters or any of ' _-.&(){}[]'");
        EXPECT_EQ(dialog.GetDescription().findColour(juce::Label::textColourId), juce::Colour(0xFFFF0000));
        EXPECT_FALSE(dialog.GetButtonAt(OkCancelDialog::kOk)->isEnabled());
        // One character over the limit of 32, made of letters only, so that length is the sole
        // reason to refuse it.
        dialog.GetTextInputAt(0)->setText(juce::String::repeatedString("x", 33), true);
        // The handler is called directly, so this second attempt runs whether or not the new text
        // has enabled Ok again.
        dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
    });
    dialog.Show();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(dialog.GetDescription().getText().toStdString(),
              "The name's length cannot exceed 32 characters");
}

TEST_F(VelmaraDialogTest, AfterOkTheInputsCanBeRead)
{
    OkCancelDialog dialog("Rename", "New name", [](VelmaraDialog*) { return true; });
    dialog.AddInputRow("name", "Name", "old");
    WhileModal([&](juce::DialogWindow& window) {
        // The space and the parentheses belong to the accepted set, so the name passes the check.
        dialog.GetTextInputAt(0)->setText("Lead (2)", true);
        dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
        // An accepted Ok ends the modal state at once, before the runner returns its result.
        EXPECT_FALSE(window.isCurrentlyModal());
    });
    dialog.Show();
    // The window is already gone here, as the last check shows, so the values must be held by the
    // dialog and not depend on its window.
    EXPECT_EQ(dialog.GetAttributeValue("name"), "Lead (2)");
    EXPECT_EQ(dialog.GetAttributeValue("other"), "");
    // The lookup of the unknown name just above returns an empty string and also logs exactly one
    // line.
    EXPECT_THAT(Lines("Attribute other not found for dialog Rename"), testing::SizeIs(1));
    EXPECT_EQ(dialog.GetWindow(), nullptr);
}

TEST_F(VelmaraDialogTest, ToggleAndComboRowsStandUnderTheTextRowsAndAreCollected)
{
    OkCancelDialog dialog("Save", "", [](VelmaraDialog*) { return true; });
    // Takes away the description's room, so the first row starts at 5 + 5 = 10 in the sums below.
    dialog.SetDescription("", -1);
    dialog.AddInputRow("name", "Name", "Lead");
    int toggled = 0;
    dialog.AddToggleInput("keep", "Keep", false, [&](VelmaraDialog*) {
        ++toggled;
        return true;
    });
    dialog.AddComboInput("bank", "Bank", {"User", "Factory"}, 0);
    // Each row takes 25 plus a gap of 5: the text row is at 10, the toggle at 40 and the combo at
    // 70.
    EXPECT_EQ(dialog.GetToggleInputAt(0)->getY(), 5 + 5 + 25 + 5);
    EXPECT_EQ(dialog.GetComboInputAt(0)->getY(), 5 + 5 + 2 * (25 + 5));
    EXPECT_EQ(dialog.GetComboInputAt(0)->getX(), 20);

    // Set without notification, so that the one explicit buttonClicked accounts for the whole
    // count of 1.
    dialog.GetToggleInputAt(0)->setToggleState(true, juce::dontSendNotification);
    dialog.buttonClicked(dialog.GetToggleInputAt(0));
    EXPECT_EQ(toggled, 1);
    dialog.GetComboInputAt(0)->setSelectedItemIndex(1, juce::dontSendNotification);
    // Ok is not clicked in this test, so the values are gathered by hand before they are read. A
    // set toggle reads as "1", and a combo gives its selected text, not its index.
    dialog.CollectInputValues();
    EXPECT_EQ(dialog.GetAttributeValue("keep"), "1");
    EXPECT_EQ(dialog.GetAttributeValue("bank"), "Factory");
    EXPECT_EQ(dialog.GetAttributeValue("name"), "Lead");
}

TEST_F(VelmaraDialogTest, OkChecksTheComboTextsAsNames)
{
    int oks = 0;
    OkCancelDialog dialog("Save", "Where", [&](VelmaraDialog*) {
        ++oks;
        return true;
    });
    // Index 0 preselects "a/b", so the first Ok meets an invalid name without any user choice.
    dialog.AddComboInput("bank", "Bank", {"a/b", "Good"}, 0);
    dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(dialog.GetDescription().getText(),
              "Please use alphanumeric characters or any of ' _-.&(){}[]'");
    EXPECT_FALSE(dialog.GetButtonAt(OkCancelDialog::kOk)->isEnabled());

    dialog.GetComboInputAt(0)->setSelectedItemIndex(1, juce::dontSendNotification);
    // The selection above was made silently, so the change is reported by hand. It is this call
    // that has to enable Ok again.
    dialog.comboBoxChanged(dialog.GetComboInputAt(0));
    EXPECT_TRUE(dialog.GetButtonAt(OkCancelDialog::kOk)->isEnabled());
    dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
    EXPECT_EQ(oks, 1);
}

TEST_F(VelmaraDialogTest, ContentSitsUnderTheRowsGrowsTheDialogAndHearsOk)
{
    int contentCalls = 0;
    // The Ok callback returns false, which lets the test show that the content's callback does not
    // depend on its result.
    OkCancelDialog dialog("Save", "", [](VelmaraDialog*) { return false; });
    dialog.SetDescription("", -1);
    dialog.AddInputRow("name", "Name", "Lead");
    juce::Component content;
    content.setSize(200, 40);
    dialog.SetContentComponent(&content, [&](VelmaraDialog*) {
        ++contentCalls;
        return true;
    });
    // Below the single text row: 5 + 5 + 25 + 5 = 40.
    EXPECT_EQ(content.getPosition(), juce::Point<int>(10, 5 + 5 + 25 + 5));
    EXPECT_EQ(dialog.getHeight(), 130 + 40);
    // Resizing content that is already attached must replace its share of the height: 130 + 60 =
    // 190, not 170 + 60.
    content.setSize(200, 60);
    EXPECT_EQ(dialog.getHeight(), 130 + 60);

    // The first click has a valid name but a callback returning false, and the second has a
    // refused name. The content hears both, hence 2 calls.
    dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
    dialog.GetTextInputAt(0)->setText("a/b", false);
    dialog.buttonClicked(dialog.GetButtonAt(OkCancelDialog::kOk));
    EXPECT_EQ(contentCalls, 2) << "after Ok, accepted or not";
    dialog.setVisible(true);
    dialog.setVisible(false);
    EXPECT_FALSE(content.isVisible());
    dialog.setVisible(true);
    EXPECT_TRUE(content.isVisible());
    // The content is declared after the dialog and so is destroyed first. Detaching it keeps the
    // dialog from holding a dead component.
    dialog.SetContentComponent(nullptr);
}

TEST_F(VelmaraDialogTest, EscapeClicksCancelAndReturnInAnEmptyInputDoesNothing)
{
    int oks = 0;
    OkCancelDialog dialog("Rename", "New name", [&](VelmaraDialog*) {
        ++oks;
        return true;
    });
    dialog.AddInputRow("name", "Name", "");
    WhileModal([&](juce::DialogWindow& window) {
        // With the input empty, Return must neither close the window nor reach the Ok callback.
        // The final count of 0 covers this key and Escape alike.
        dialog.textEditorReturnKeyPressed(*dialog.GetTextInputAt(0));
        EXPECT_TRUE(window.isCurrentlyModal());
        dialog.textEditorEscapeKeyPressed(*dialog.GetTextInputAt(0));
        EXPECT_FALSE(window.isCurrentlyModal());
    });
    dialog.Show();
    EXPECT_EQ(oks, 0);
}

TEST_F(VelmaraDialogTest, ElementsBuildDialogsUnderASmartComponent)
{
    ASSERT_TRUE(Build(GuiFile(
        R"(<components><okcanceldialog w="FILL" h="FILL" x="0" y="0" title="Ask" window-title="Question" label="Sure?"/>
        <dialog w="FILL" h="FILL" x="0" y="0" title="Plain" window-title="Plain one" modal="0" darkening-parent="1"/></components>)")))
        << builder->GetLastError();
    // Components are fetched by `title`, while `window-title` is the separate text for the window.
    // The reference cast throws if the element built another type.
    auto& ask = dynamic_cast<OkCancelDialog&>(Component("Ask"));
    EXPECT_EQ(ask.GetWindowTitle(), "Question");
    EXPECT_EQ(ask.GetDescription().getText(), "Sure?");
    EXPECT_EQ(ask.GetButtonAt(OkCancelDialog::kOk)->getButtonText(), "Ok");
    EXPECT_FALSE(ask.GetButtonAt(OkCancelDialog::kOptOut)->isVisible());

    // A new builder has its own factory, without the dialog elements registered in the fixture's
    // constructor.
    builder = std::make_unique<DeclarativeUI::Testing::TestBuilder>(root.get());
    RegisterDialogsComponents(builder->GetFactory());
    // The element has a title but no window-title, so the build must fail and the error must name
    // the missing attribute.
    EXPECT_FALSE(
        Build(GuiFile(R"(<components><dialog w="FILL" h="FILL" x="0" y="0" title="D"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("window-title"));
}

TEST_F(VelmaraDialogTest, AModelessDialogClosedByItsWindowSignalsAndClosesAfterThePostedMessage)
{
    ASSERT_TRUE(Build(GuiFile(
        R"(<components><dialog w="FILL" h="FILL" x="0" y="0" title="Plain" window-title="Plain one" modal="0"/></components>)")))
        << builder->GetLastError();
    auto& dialog = dynamic_cast<VelmaraDialog&>(Component("Plain"));
    std::vector<std::string> journal;
    // Recording starts before the window is closed, because the signal is sent during
    // closeButtonPressed itself.
    DeclarativeUI::Testing::RecordSignal<void()>(dialog, "ButtonClosePressed", journal);
    dialog.Show();
    ASSERT_NE(dialog.GetWindow(), nullptr);
    EXPECT_TRUE(dialog.GetWindow()->isVisible());
    dialog.GetWindow()->closeButtonPressed();
    EXPECT_EQ(journal, std::vector<std::string>{"ButtonClosePressed"});
    // The window still exists when the handler returns. It goes away only once the message loop
    // below, run for 10 ms, has delivered the posted message.
    EXPECT_NE(dialog.GetWindow(), nullptr);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    EXPECT_EQ(dialog.GetWindow(), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

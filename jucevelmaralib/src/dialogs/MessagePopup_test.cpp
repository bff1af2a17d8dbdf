/*
 * Builds popups from small XML documents and drives them with clicks, checking the child lookup,
 * the type reset, the closing rules, the checkbox, the fitting to the message and the placement in
 * the parent. The fixture registers the dialog elements and a plain button with the current
 * builder's factory, and BuildPopup returns a popup already shown. Tests that loop over cases call
 * NewBuilder at the end of each round, and the popup reference of that round must not be used
 * after it.
 */
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using Testing::Click;
using Testing::PopupElement;

class MessagePopupTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    MessagePopupTest() { RegisterElements(); }

    // A new builder over a new root, for the next build of a table of cases.
    void NewBuilder()
    {
        // The factory is reached through the builder, so a replaced builder needs the elements
        // registered again before it can build a popup.
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            return std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
        });
        RegisterElements();
    }
    void RegisterElements()
    {
        RegisterDialogsComponents(builder->GetFactory());
        Testing::RegisterPlainButton(builder->GetFactory());
    }

    MessagePopup& BuildPopup(const std::string& name, const std::string& extra = {})
    {
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a reference. After a failed build the lines below still run.
        EXPECT_TRUE(
            Build(GuiFile("<components>" + PopupElement("message-popup", name, extra) + "</components>")))
            << builder->GetLastError();
        auto& popup = dynamic_cast<MessagePopup&>(Component(name));
        popup.Show();
        return popup;
    }

    // The index must name an existing button, since the pointer is dereferenced unchecked; a
    // button of another class throws std::bad_cast.
    Testing::PlainButton& Button(MessagePopup& popup, int index)
    {
        return dynamic_cast<Testing::PlainButton&>(*popup.GetButton(index));
    }
};

TEST_F(MessagePopupTest, APopupFindsItsChildrenByItsName)
{
    MessagePopup& popup = BuildPopup("Confirm MessagePopup");
    EXPECT_EQ(popup.GetTitleComponent()->GetName(), "Confirm MessagePopup Title");
    EXPECT_EQ(popup.GetMessageComponent()->GetName(), "Confirm MessagePopup Message");
    EXPECT_EQ(popup.GetButton(0)->GetName(), "Confirm MessagePopup Buttons 1");
    // No type was set by the test: "Info" comes from the reset that ends the loading.
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Info");
}

TEST_F(MessagePopupTest, ANameWithoutTheClassNameFailsTheBuild)
{
    // "Confirm" does not contain "MessagePopup", so LoadMandatoryComponents throws, and the
    // exception's text arrives as the builder's last error.
    EXPECT_FALSE(Build(GuiFile("<components>" + PopupElement("message-popup", "Confirm") + "</components>")));
    EXPECT_THAT(
        builder->GetLastError(),
        testing::HasSubstr("Popup title must have the format \"<some optional string> MessagePopup\""));
}

TEST_F(MessagePopupTest, AMissingMessageFailsTheBuild)
{
    // The name passes the class name check and the title child exists, so the build can only stop
    // at the missing message.
    EXPECT_FALSE(
        Build(GuiFile(R"(<components><message-popup w="FILL" h="FILL" x="0" y="0" title="MessagePopup">
        <smartcomponent w="FILL" h="FILL" x="0" y="0" title="MessagePopup Title"/></message-popup></components>)")));
    EXPECT_THAT(builder->GetLastError(), testing::HasSubstr("Missing mandatory component in IMessagePopup"));
}

TEST_F(MessagePopupTest, ErrorTypeShowsOkAloneWhichCloses)
{
    MessagePopup& popup = BuildPopup("MessagePopup");
    // A second button and a message are set first, so that the checks below prove that the type
    // change takes both away again.
    popup.SetButton(
        1, "Cancel", [] { return true; }, true, true);
    popup.SetMessage("Something");
    popup.SetPopupType(IMessagePopup::Error);
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Error");
    EXPECT_EQ(popup.GetTitleIconComponent()->GetText(), juce::String::charToString(0xE90E).toStdString());
    EXPECT_FALSE(popup.GetMessageComponent()->isVisible());
    EXPECT_EQ(popup.GetButton(0)->GetText(), "Ok");
    EXPECT_TRUE(popup.GetButton(0)->isVisible());
    EXPECT_FALSE(popup.GetButton(1)->isVisible());
    EXPECT_FALSE(popup.GetButton(2)->isVisible());
    Click(*popup.GetButton(0));
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(MessagePopupTest, AGuiLoadErrorShowsAsAnErrorWithOkAndReinstall)
{
    struct Case {
        int button;
        int reinstalls;
    };
    // "Ok" must not run the reinstall function and "Reinstall" must run it once; both close the
    // popup.
    for (const Case c : {Case{0, 0}, Case{1, 1}}) {
        MessagePopup& popup = BuildPopup("MessagePopup");
        // BuildPopup has shown the popup, so it is hidden again to prove that ShowGuiLoadError
        // shows it by itself.
        popup.Hide();
        popup.SetButton(
            2, "Other", [] { return true; }, true, true);
        int reinstalls = 0;
        // The root view finds the popup by its name and reports through the interface.
        auto* errorPopup = dynamic_cast<DeclarativeUI::IGuiLoadErrorPopup*>(&Component("MessagePopup"));
        ASSERT_NE(errorPopup, nullptr);
        errorPopup->ShowGuiLoadError("Error on GUI loading: bad file", [&] { ++reinstalls; });

        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Error");
        EXPECT_EQ(popup.GetMessageComponent()->GetText(), "Error on GUI loading: bad file");
        EXPECT_TRUE(popup.GetMessageComponent()->isVisible());
        EXPECT_EQ(popup.GetButton(0)->GetText(), "Ok");
        EXPECT_EQ(popup.GetButton(1)->GetText(), "Reinstall");
        EXPECT_TRUE(popup.GetButton(1)->isVisible());
        EXPECT_FALSE(popup.GetButton(2)->isVisible());
        Click(*popup.GetButton(c.button));
        EXPECT_EQ(reinstalls, c.reinstalls);
        EXPECT_FALSE(popup.isVisible());
        NewBuilder();
    }
}

TEST_F(MessagePopupTest, APopupClosesOnlyWhenTheButtonClosesAndItsCallbackAgrees)
{
    struct Case {
        bool answer;
        bool closes;
        bool staysOpen;
    };
    // Only a closing button whose callback answers true hides the popup: true and true close it,
    // while a refusal or a button that does not close keeps it open. The callback runs once in
    // each case.
    for (const Case c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        MessagePopup& popup = BuildPopup("MessagePopup");
        int calls = 0;
        EXPECT_EQ(popup.SetButton(
                      0, "Go",
                      [&] {
                          ++calls;
                          return c.answer;
                      },
                      true, c.closes),
                  c.closes);
        Click(*popup.GetButton(0));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(popup.isVisible(), c.staysOpen);
        NewBuilder();
    }
}

TEST_F(MessagePopupTest, TheCheckboxCallbackRunsAfterAListedButtonOnlyWhileTicked)
{
    MessagePopup& popup = BuildPopup("MessagePopup", Testing::CheckboxChildren("MessagePopup"));
    std::vector<std::string> journal;
    popup.SetButton(
        0, "Yes",
        [&] {
            journal.push_back("yes");
            // Neither button closes the popup, so it stays open for all three clicks.
            return true;
        },
        true, false);
    popup.SetButton(
        1, "No",
        [&] {
            journal.push_back("no");
            return true;
        },
        true, false);
    popup.SetCheckbox("Don't show this again",
                      [&] {
                          journal.push_back("remember");
                          return true;
                      },
                      {0});
    EXPECT_TRUE(popup.GetCheckbox()->getParentComponent()->isVisible());

    // The first click finds the box unticked and adds "yes" alone. Once it is ticked, button 1
    // adds only "no", as the list holds just 0, and button 0 adds "yes" and then "remember".
    Click(*popup.GetButton(0));
    popup.GetCheckbox()->SetToggleState(true);
    Click(*popup.GetButton(1));
    Click(*popup.GetButton(0));
    EXPECT_EQ(journal, (std::vector<std::string>{"yes", "no", "yes", "remember"}));
}

TEST_F(MessagePopupTest, ACheckboxInAPopupWithoutOneIsOnlyLogged)
{
    MessagePopup& popup = BuildPopup("MessagePopup");
    // SetCheckbox returns before it marks the checkbox as used, so the warning is the only effect.
    popup.SetCheckbox("Remember", [] { return true; }, {0});
    EXPECT_FALSE(popup.IsCheckboxUsed());
    EXPECT_THAT(Lines("Trying to use a checkbox in a popup that does not have it."), testing::SizeIs(1));
}

TEST_F(MessagePopupTest, AThrowingCallbackIsLoggedAndKeepsThePopupOpen)
{
    MessagePopup& popup = BuildPopup("MessagePopup");
    popup.SetButton(
        0, "Go", []() -> bool { throw std::runtime_error("boom"); }, true, true);
    // The exception does not reach the test. It is logged once, and the answer stays false, so the
    // popup does not close although its button is a closing one.
    Click(*popup.GetButton(0));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_THAT(Lines("boom"), testing::SizeIs(1));
}

TEST_F(MessagePopupTest,
       ALongerMessageMakesThePopupTallerAndTheButtonsAndTheCheckboxKeepTheirDistanceToTheBottom)
{
    MessagePopup& popup = BuildPopup("MessagePopup", Testing::CheckboxChildren("MessagePopup"));
    const juce::Component& checkbox = *popup.GetCheckbox()->getParentComponent();
    popup.SetMessage("short");
    const int height = popup.getHeight();
    const int messageHeight = popup.GetMessageComponent()->getHeight();
    const int buttonGap = height - popup.GetButton(0)->getY();
    const int checkboxGap = height - checkbox.getY();
    popup.SetMessage("a much longer message that needs several lines of text in the popup, more than one "
                     "or two, so that the message grows by a few lines at least");
    EXPECT_GT(popup.getHeight(), height);
    EXPECT_EQ(popup.getHeight() - popup.GetButton(0)->getY(), buttonGap);
    EXPECT_EQ(popup.getHeight() - checkbox.getY(), checkboxGap);
    // The popup's height is the chrome plus the message height and the chrome does not change, so
    // both must grow by the same amount: three more lines of 14 would add 42 to each.
    EXPECT_EQ(popup.GetMessageComponent()->getHeight() - messageHeight, popup.getHeight() - height);
}

TEST_F(MessagePopupTest, APopupIsATopLevelPanelThatDarkensItsParentAndClosesOnAClickOutside)
{
    // Built without BuildPopup, because the popup needs extra attributes and must be seen before
    // its first Show.
    ASSERT_TRUE(Build(GuiFile("<components>" +
                              PopupElement("message-popup", "Confirm MessagePopup", "",
                                           R"(darkening-parent="1" close-on-click="1")") +
                              "</components>")))
        << builder->GetLastError();
    auto& popup = dynamic_cast<MessagePopup&>(Component("Confirm MessagePopup"));
    EXPECT_FALSE(popup.isVisible()) << "hidden until shown";

    popup.Show();
    DeclarativeUI::SmartComponent& panel = popup.GetTransparentPanel();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.getBounds(), root->getLocalBounds());
    // Black with alpha 0x80, about half opaque.
    EXPECT_EQ(panel.Background().GetColour().getARGB(), 0x80000000u);
    // Half the root is 200 x 150; taking off half the popup's size gives its top left corner.
    EXPECT_EQ(popup.getPosition(), juce::Point<int>(200 - popup.getWidth() / 2, 150 - popup.getHeight() / 2))
        << "centred in the 400 x 300 root";
    // A higher child index means nearer to the front, so the popup lies above the panel and its
    // buttons get their clicks.
    EXPECT_GT(root->getIndexOfChildComponent(&popup), root->getIndexOfChildComponent(&panel));

    bool answered = false;
    // The button does not close, which leaves the popup open for the click on the panel below.
    popup.SetButton(
        0, "Ok", [&] { return answered = true; }, true, false);
    Click(Button(popup, 0));
    EXPECT_TRUE(answered) << "the popup's own buttons still reach it";
    EXPECT_TRUE(popup.isVisible());

    // PopupComponent passes a click from the panel to the top-level part, which hides popup and
    // panel together.
    Click(panel);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(MessagePopupTest, APopupIsPlacedAgainstItsReferenceAndFollowsTheParent)
{
    ASSERT_TRUE(Build(GuiFile(R"(<components><smartcomponent title="Field" x="0" y="0" w="50" h="20"/>)" +
                              PopupElement("message-popup", "Confirm MessagePopup", "",
                                           R"(rf-container-ref="Field" rf-alignment="BOLI")") +
                              "</components>")))
        << builder->GetLastError();
    auto& popup = dynamic_cast<MessagePopup&>(Component("Confirm MessagePopup"));
    popup.Show();
    // The field covers y 0 to 20, so the popup starts at its bottom edge, with the left edges in
    // line.
    EXPECT_EQ(popup.getPosition(), juce::Point<int>(0, 20)) << "below the field";
    // The expected place is read from the field's bottom after the resize, so the check holds
    // whether or not the field changes size with the root.
    root->setSize(800, 600);
    EXPECT_EQ(popup.getPosition(), juce::Point<int>(0, Component("Field").getBottom()));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

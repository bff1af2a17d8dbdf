/*
 * Drives a confirmation button together with a real popup and watches what is written to parameter
 * 1. BuildButton puts both into one GUI, Press sends a press and its release, and Answer clicks a
 * popup button. The tests compare the model's writes before and after the answer.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/ConfirmationButton.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;

class ConfirmationButtonTest : public Testing::SmallWidgetsTest {
protected:
    ConfirmationButtonTest()
    {
        model.Add(1, 2, 0.0f);
        // The GUI holds a popup as well as the button under test, so the factory has to know the
        // dialog elements and the plain button too.
        registerMore = [](DeclarativeUI::ComponentFactory& factory) {
            RegisterDialogsComponents(factory);
            Testing::RegisterPlainButton(factory);
        };
    }
    ~ConfirmationButtonTest() override { DestroyComponents(); }

    ConfirmationButton& BuildButton(const std::string& attributes)
    {
        ConfirmationButton& button = BuildOne<ConfirmationButton>(
            R"(<confirmationbutton title="B" x="0" y="0" w="40" h="20" param="1" toggle="1" )" + attributes +
                "/>" + Testing::PopupElement("message-popup", kMessagePopupName),
            "B");
        // The pointer form of the cast gives null on a wrong type, which the first test checks.
        popup = dynamic_cast<IMessagePopup*>(&Component(kMessagePopupName));
        return button;
    }
    void Press(ConfirmationButton& button)
    {
        const juce::MouseEvent e = Testing::LeftMouseEvent(button);
        button.mouseDown(e);
        button.mouseUp(e);
    }
    // Index 0 is "Ok" and 1 is "Cancel", as AskConfirmation sets them.
    void Answer(int index) { Testing::Click(*popup->GetButton(index)); }

    IMessagePopup* popup = nullptr;
};

TEST_F(ConfirmationButtonTest, OkReplaysThePressAndCancelChangesNothing)
{
    // The attribute asks for the opposite of what Create forces, so the write after "Ok" shows
    // which one wins.
    ConfirmationButton& button = BuildButton(R"(info-text="Erase everything?" trig-on-mouse-down="0")");
    ASSERT_NE(popup, nullptr);
    Press(button);
    EXPECT_TRUE(popup->GetComponent()->isVisible());
    EXPECT_EQ(popup->GetMessageComponent()->GetText(), "Erase everything?");
    EXPECT_TRUE(model.Writes(1).empty()) << "nothing before the answer";
    // Cancel comes first, so the second press also shows that the button can still be used after a
    // refusal.
    Answer(1);
    EXPECT_FALSE(popup->GetComponent()->isVisible());
    EXPECT_TRUE(model.Writes(1).empty());
    Press(button);
    Answer(0);
    // Exactly one write: the replayed press turns the toggle on and the replayed release adds
    // nothing.
    EXPECT_THAT(model.Writes(1), ElementsAre(1.0f)) << "on mouse down, whatever the element says";
    EXPECT_TRUE(button.GetToggleState());
    EXPECT_FALSE(button.HasPendingPress());
}

TEST_F(ConfirmationButtonTest, ADisabledButtonAsksNothing)
{
    ConfirmationButton& button = BuildButton("");
    button.setEnabled(false);
    // The handler returns before it stores the press, so there is neither a popup nor a pending
    // press.
    Press(button);
    EXPECT_FALSE(popup->GetComponent()->isVisible());
    EXPECT_FALSE(button.HasPendingPress());
}

TEST_F(ConfirmationButtonTest, AGuiWithoutTheMessagePopupFailsToLoad)
{
    // The element is valid by itself; loading fails at the popup lookup, once the GUI is built.
    EXPECT_THAT(BuildError(R"(<confirmationbutton title="B" x="0" y="0" w="40" h="20" param="1"/>)"),
                testing::HasSubstr("Mandatory component MessagePopup not found."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Runs the bank question through the real model and a popup built from markup, from the name check
 * to the button click. The fixture stores a bank called "Bank"; the tests then ask for a name that
 * differs in case and for the exact name. The first must wait for a click, the second must answer
 * at once.
 */
#include "jucevelmaralib/src/PresetDatabasePopups/BankQuestion.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

struct BankQuestionTest : DeclarativeUI::Testing::BuilderTest {
    BankQuestionTest()
    {
        // The factory must know the popup and button types before Build meets them in the markup.
        RegisterDialogsComponents(builder->GetFactory());
        Testing::RegisterPlainButton(builder->GetFactory());
        EXPECT_TRUE(Build(GuiFile("<components>" + Testing::PopupElement("message-popup", "MessagePopup") +
                                  "</components>")))
            << builder->GetLastError();
        model.GetOrInsertPack("Bank", false);
    }

    // The cast is to a reference, so a component of another type throws std::bad_cast instead of
    // giving null.
    MessagePopup& Popup() { return dynamic_cast<MessagePopup&>(Component("MessagePopup")); }

    // Declared before the model, whose database is opened in this folder.
    Velmara::Testing::TempFolder databaseFolder;
    PresetBrowserModel model{OpenPresetDatabase(databaseFolder.Path())};
};

TEST_F(BankQuestionTest, TheExistingBankIsOfferedInTheMessagePopup)
{
    struct Case {
        int button;
        bool accepted;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        MessagePopup& popup = Popup();
        // Start hidden, so that a visible popup below can come only from the question.
        popup.Hide();
        std::optional<std::pair<bool, std::string>> answer;
        // "BANK" matches the stored "Bank" except for case, which is what raises the question.
        model.ConfirmPackName("BANK", AskInPopup(popup), [&](bool accepted, const std::string& name) {
            answer.emplace(accepted, name);
        });

        ASSERT_TRUE(popup.isVisible()) << c.button;
        // Showing the popup must not answer by itself; the callback waits for the button.
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Save");
        EXPECT_EQ(popup.GetMessageComponent()->GetText(),
                  "The bank \"Bank\" already exists.\n Do you want to use it instead of \"BANK\" ?");
        EXPECT_EQ(popup.GetButton(0)->GetText(), "Ok");
        EXPECT_EQ(popup.GetButton(1)->GetText(), "Cancel");
        EXPECT_TRUE(popup.GetButton(1)->isVisible());
        // The question sets up two buttons, so the third must stay hidden.
        EXPECT_FALSE(popup.GetButton(2)->isVisible());

        Testing::Click(*popup.GetButton(c.button));
        EXPECT_FALSE(popup.isVisible()) << c.button;
        ASSERT_TRUE(answer.has_value()) << c.button;
        // Cancel also passes the existing name, "Bank", not the requested "BANK"; the flag alone
        // tells the answers apart.
        EXPECT_EQ(*answer, std::make_pair(c.accepted, std::string("Bank"))) << c.button;
    }
}

TEST_F(BankQuestionTest, ANameOfTheExactLettersShowsNoPopup)
{
    MessagePopup& popup = Popup();
    popup.Hide();
    std::optional<std::pair<bool, std::string>> answer;
    model.ConfirmPackName("Bank", AskInPopup(popup),
                          [&](bool accepted, const std::string& name) { answer.emplace(accepted, name); });
    EXPECT_FALSE(popup.isVisible());
    // The callback has already run when ConfirmPackName returns, with no click in between.
    EXPECT_EQ(answer, std::make_pair(true, std::string("Bank")));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

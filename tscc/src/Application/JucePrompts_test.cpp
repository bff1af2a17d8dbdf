/*
 * Checks the prompts' answers without a user: Press installs a modal runner that walks the
 * dialog's buttons, records their captions in shown and clicks the one asked for. Each test calls
 * Press first, then the prompt, and compares the returned answer and, in places, the recorded
 * captions.
 */
#include "tscc/src/Application/JuceFirmwarePrompts.h"
#include "tscc/src/Application/JuceUserPrompts.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::VelmaraDialog;

// The prompts run their dialogs' modal loops through a runner that presses the button of a caption.
class JucePromptsTest : public ::testing::Test {
protected:
    // The runner is static and its lambda captures this, so it is taken out before the fixture's
    // members are destroyed.
    ~JucePromptsTest() override { VelmaraDialog::SetModalRunner({}); }

    void Press(const std::string& caption)
    {
        VelmaraDialog::SetModalRunner([this, caption](juce::DialogWindow& window) {
            auto* dialog = dynamic_cast<VelmaraDialog*>(window.getContentComponent());
            // The walk ends at the first null button; content that is no VelmaraDialog gets no
            // walk at all.
            for (int i = 0; dialog != nullptr && dialog->GetButtonAt(i) != nullptr; ++i) {
                juce::TextButton* button = dialog->GetButtonAt(i);
                shown.push_back(button->getButtonText().toStdString() +
                                (button->isVisible() ? "" : " (hidden)"));
                if (button->getButtonText().toStdString() == caption)
                    dialog->buttonClicked(button);
            }
            return 0;
        });
    }

    // Declared before the JUCE initialiser, so it is constructed before it and destroyed after it.
    JuceVelmaraLib::DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    std::vector<std::string> shown;
};

TEST_F(JucePromptsTest, TheFirmwareQuestionAnswersByItsButtons)
{
    struct Case {
        const char* caption;
        FirmwarePromptAnswer answer;
    };
    for (const Case c :
         {Case{"Update", FirmwarePromptAnswer::Update}, Case{"Skip this version", FirmwarePromptAnswer::Skip},
          Case{"Remind me later", FirmwarePromptAnswer::RemindLater}}) {
        Press(c.caption);
        // The runner appends on every run, so the previous case's captions must go before the
        // exact comparison.
        shown.clear();
        EXPECT_EQ(JuceFirmwarePrompts().AskFirmwareUpdate("New Firmware Available", "Update?"), c.answer);
        EXPECT_EQ(shown, (std::vector<std::string>{"Skip this version", "Remind me later", "Update"}));
    }
}

TEST_F(JucePromptsTest, YesNoAndMessagesAnswerTheButtonPressed)
{
    Press("No");
    EXPECT_FALSE(JuceFirmwarePrompts().AskSoftwareUpdate("Update", "Install?"));
    Press("Yes");
    EXPECT_TRUE(JuceFirmwarePrompts().AskSoftwareUpdate("Update", "Install?"));
    Press("Ok");
    shown.clear();
    EXPECT_TRUE(JuceUserPrompts().ShowMessageWithOk("Driver", "Install the driver.", 400, 120));
    EXPECT_EQ(shown, std::vector<std::string>{"Ok"});
    // No button has this caption, so the dialog ends without a press and the message answers
    // false.
    Press("nothing");
    EXPECT_FALSE(JuceUserPrompts().ShowMessageWithOk("Driver", "Install the driver.", 400, 120));
}

}  // namespace
}  // namespace Velmara::Tessaro

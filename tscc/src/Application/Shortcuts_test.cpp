// The keyboard shortcuts panel of each model lists only shortcuts that work there: each listed key,
// pressed in the window, does what its row says.

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"
#include "tscc/src/gui/mixers/MixerChannel.h"
#include "tscc/src/gui/mixers/MixerComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Testing::ApplicationHarness;

// Reads the key labels the panel shows, looks each one up by its exact text in a map of checks,
// and runs the check found. The checks press keys by calling the view's key handler directly, then
// inspect buttons, parameters or mixer channels. All labels of a model run in panel order on one
// window, so a check sets up the page or selection it needs and must not leave behind a state that
// upsets the next.
constexpr int kCtrl = juce::ModifierKeys::ctrlModifier;
constexpr int kShiftAlt = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier;
// The order is the shortcut number: index 0 is Ctrl+1 and index 5 is Ctrl+6. A shorter range, such
// as Ctrl+1 / Ctrl+2, uses the front of the list.
const std::vector<std::string> kNumberedPages{"IO Button",           "Main Mixer Button", "Cue Mixer Button",
                                              "Audio Matrix Button", "Midi Button",       "Immersive Button"};

// Says which unit to start and how its panel titles the key labels. With prefix "Shortcut ",
// suffix " Key" and first 0, the titles looked up are "Shortcut 0 Key", "Shortcut 1 Key" and so
// on.
struct ShortcutsRow {
    const char* model;
    const char* serial;
    // The panel's key labels: "<prefix><row><suffix>", rows counted from first.
    const char* keyPrefix;
    const char* keySuffix;
    int first;
};

class ShortcutsPanelOfEachModel : public ::testing::TestWithParam<ShortcutsRow> {
protected:
    void SetUp() override { ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText(); }

    std::vector<std::string> ListedKeys() const
    {
        const ShortcutsRow row = GetParam();
        std::vector<std::string> keys;
        // The loop has no bound of its own: it ends at the first title not found, so labels after
        // a gap in the numbering would go unread. If even the first is absent the list is empty,
        // which the test rejects.
        for (int index = row.first;; ++index) {
            const auto* label = harness.Find(row.keyPrefix + std::to_string(index) + row.keySuffix);
            if (label == nullptr)
                return keys;
            keys.push_back(label->GetText());
        }
    }

    // Returns whether the view used the key. The pump's condition is true from the start, so it
    // waits for no particular effect.
    bool Press(int key, int modifiers)
    {
        const bool used = harness.View().keyPressed(juce::KeyPress(key, juce::ModifierKeys(modifiers), 0));
        harness.PumpUntil([] { return true; });
        return used;
    }
    // A button that is not found, or is of another type, counts as off, so a wrong title fails
    // only where the button is expected to be on.
    bool IsOn(const std::string& button) const
    {
        const auto* found = dynamic_cast<const JuceVelmaraLib::ButtonBase*>(harness.Find(button));
        return found != nullptr && found->GetToggleState();
    }
    // Ctrl+<n> for each of the first count page buttons: that button's page is the one on.
    void ExpectPagesOpen(std::size_t count)
    {
        // Counts down without the unsigned index wrapping: for count 2, n is 1 and then 0. Ctrl+1
        // is therefore pressed while another page is open, and the first page is left open at the
        // end.
        for (std::size_t n = count; n-- > 0;) {
            EXPECT_TRUE(Press('1' + static_cast<int>(n), kCtrl));
            // Looks at the other buttons too, so a page that opens without the previous one
            // switching off fails.
            for (std::size_t other = 0; other < count; ++other)
                EXPECT_EQ(IsOn(kNumberedPages[other]), other == n)
                    << "Ctrl+" << n + 1 << ": " << kNumberedPages[other];
        }
    }
    MixerComponent& MainMixer()
    {
        auto* mixer = dynamic_cast<MixerComponent*>(harness.Find("Main Mixer Channels"));
        // Callers use the reference without a check; gtest reports the exception as a failure of
        // the test.
        if (mixer == nullptr)
            throw std::runtime_error("no main mixer");
        return *mixer;
    }
    // Relies on "Main Mixer Button" being second in kNumberedPages.
    void OpenMainMixer() { Press('2', kCtrl); }

    // What each text of the panel's key column must do on the model.
    std::map<std::string, std::function<void()>> Checks()
    {
        // Steps down first and then up, so the size ends where it began for later checks. It needs
        // a starting size at least one step above the smallest.
        const auto size = [this] {
            const float before = harness.ScaledValueOf("BASE_Size");
            EXPECT_TRUE(Press('-', kCtrl));
            EXPECT_EQ(harness.ScaledValueOf("BASE_Size"), before - 1.0f);
            EXPECT_TRUE(Press('+', kCtrl));
            EXPECT_EQ(harness.ScaledValueOf("BASE_Size"), before);
        };
        // Keys must match the label text character for character, so two spellings of the size
        // shortcut are separate entries sharing one check.
        return {
            {"Ctrl+1 / Ctrl+2", [this] { ExpectPagesOpen(2); }},
            {"Ctrl+1 .. Ctrl+6", [this] { ExpectPagesOpen(6); }},
            {"Ctrl+Comma",
             [this] {
                 EXPECT_TRUE(Press(',', kCtrl));
                 EXPECT_TRUE(harness.Get("Settings Window").isVisible());
                 // Hides the panel directly so that the checks after this one do not run with it
                 // open.
                 harness.Get("Settings Window").setVisible(false);
             }},
            {"Ctrl++ / Ctrl+-", size},
            {"Ctrl+Plus/Minus", size},
            {"Ctrl+A",
             [this] {
                 OpenMainMixer();
                 EXPECT_TRUE(Press('A', kCtrl));
                 // A channel counts as selected if either index 0 or 1 is.
                 for (MixerChannel* channel : MainMixer().Channels())
                     EXPECT_TRUE(channel->IsSelected(0) || channel->IsSelected(1)) << channel->GetName();
             }},
            {"Escape",
             [this] {
                 OpenMainMixer();
                 // Selects the channels first; with nothing selected, the empty selection expected
                 // after Escape would prove nothing.
                 Press('A', kCtrl);
                 EXPECT_TRUE(Press(juce::KeyPress::escapeKey, 0));
                 EXPECT_TRUE(MainMixer().Selection().empty());
             }},
            {"Ctrl+M",
             [this] {
                 // Compares with the state before the press, so the check holds whether the button
                 // starts on or off.
                 const bool before = IsOn("MIDI Learn Button");
                 EXPECT_TRUE(Press('M', kCtrl));
                 EXPECT_NE(IsOn("MIDI Learn Button"), before);
             }},
            {"Shift+Alt+S N",
             [this] {
                 // The shortcut is two presses in sequence, both with Shift and Alt held, and the
                 // view must use the first as well as the second.
                 EXPECT_TRUE(Press('S', kShiftAlt));
                 EXPECT_TRUE(Press('N', kShiftAlt));
                 EXPECT_TRUE(harness.Get("SN Edit Container").isVisible());
             }},
        };
    }

    ApplicationHarness harness{GetParam().model, GetParam().serial};
};

TEST_P(ShortcutsPanelOfEachModel, EveryListedShortcutDoesWhatItsRowSays)
{
    const std::vector<std::string> keys = ListedKeys();
    ASSERT_FALSE(keys.empty());
    std::map<std::string, std::function<void()>> checks = Checks();
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto check = checks.find(key);
        // A label without a check ends the test here, so the labels after it are not tried.
        ASSERT_NE(check, checks.end()) << "the panel lists a shortcut the window does not have";
        check->second();
    }
    EXPECT_THAT(harness.ErrorLines(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, ShortcutsPanelOfEachModel,
                         ::testing::Values(ShortcutsRow{"TS2", "TS2SIM0001", "Shortcut Key ", "", 1},
                                           ShortcutsRow{"TSLoft", "TSLSIM0001", "Shortcut Key ", "", 1},
                                           ShortcutsRow{"TSOctavo", "TSOSIM0001", "Shortcut Key ", "", 1},
                                           ShortcutsRow{"TSRack16", "TSRSIM0001", "Shortcut ", " Key", 0}),
                         [](const ::testing::TestParamInfo<ShortcutsRow>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro

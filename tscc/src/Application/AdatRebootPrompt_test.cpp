// On the 0xE502 unit, choosing the ADAT input on the clock page asks first, a second later, whether
// the unit may reboot into the ADAT mode: "Cancel" puts the choice back and leaves the unit as it
// was; "OK" switches the unit to the ADAT mode.

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "simulator/models/Tessaro2Behaviour.h"
#include "simulator/src/SimUnit.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::VelmaraDialog;

// Each row pairs the caption to click with the ADAT mode the unit must end in. The fixture
// replaces the dialog's modal runner with one that notes the title and clicks the matching button,
// so the dialog is answered from inside its own run. The test picks ADAT in the combo, waits for
// that title, then reads the result from the simulated unit's settings and not from the window.
struct RebootAnswer {
    const char* button;
    std::uint8_t adatMode;  // the unit's afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the caption as the test's
// parameter.
void PrintTo(const RebootAnswer& c, std::ostream* os)
{
    *os << c.button;
}

class AdatRebootPrompt : public ::testing::TestWithParam<RebootAnswer> {
protected:
    // The runner is static and captures this, so it is emptied here, before the fixture's members
    // are destroyed.
    ~AdatRebootPrompt() override { VelmaraDialog::SetModalRunner({}); }

    // Loads the settings afresh on each call, which lets PumpUntil poll it.
    std::uint8_t UnitAdatMode() const
    {
        std::uint8_t mode = 0;
        harness.Sim().EditUnit(kSerial, [&](Simulator::SimUnit& unit) {
            mode = Simulator::Tessaro2::LoadSettings(unit).adatMode;
        });
        return mode;
    }

    // The dialog's texts as it shows, then a click on the button of that caption.
    void AnswerWith(const std::string& caption)
    {
        // This only installs the runner; the click happens when a dialog opens, so the call must
        // come before the choice that leads to it.
        VelmaraDialog::SetModalRunner([this, caption](juce::DialogWindow& window) {
            title = window.getName().toStdString();
            auto* dialog = dynamic_cast<VelmaraDialog*>(window.getContentComponent());
            // Walks the buttons up to the first null index; content of another type skips the loop
            // and leaves clicked false.
            for (int i = 0; dialog != nullptr && dialog->GetButtonAt(i) != nullptr; ++i) {
                juce::TextButton& button = *dialog->GetButtonAt(i);
                if (button.getButtonText().toStdString() == caption && button.isShowing()) {
                    harness.Mouse().Click(button, Testing::SyntheticMouse::Centre(button));
                    clicked = true;
                }
            }
            return 0;
        });
    }

    static constexpr const char* kSerial = "TS2SIM0001";
    Testing::ApplicationHarness harness{"TS2", kSerial};
    // Set before the buttons are searched, so a filled title means the dialog came even if no
    // button matched.
    std::string title;
    bool clicked = false;
};

TEST_P(AdatRebootPrompt, TheAnswerDecidesWhetherTheUnitEntersTheAdatMode)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_EQ(UnitAdatMode(), Simulator::Tessaro2::AdatModeOff);
    juce::Component& clockButton = harness.Get("Clock Button");
    harness.Mouse().Click(clockButton, Testing::SyntheticMouse::Centre(clockButton));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Digital In Combo").isShowing(); }));
    const std::string before = harness.TextOf("Digital In Combo");
    // The unit must start on another input, or choosing ADAT would change nothing.
    ASSERT_NE(before, "ADAT");

    AnswerWith(GetParam().button);
    harness.Choose("Digital In Combo", "ADAT");

    ASSERT_TRUE(harness.PumpUntil([&] { return !title.empty(); })) << harness.LogText();
    EXPECT_EQ(title, "Reboot");
    EXPECT_TRUE(clicked) << "no " << GetParam().button << " button showed";
    EXPECT_TRUE(harness.PumpUntil([&] { return UnitAdatMode() == GetParam().adatMode; }))
        << "the unit's ADAT mode is " << int{UnitAdatMode()};
    // Only the Cancel row expects AdatModeOff; its combo must return to the text read before the
    // choice.
    if (GetParam().adatMode == Simulator::Tessaro2::AdatModeOff)
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Digital In Combo") == before; }))
            << harness.TextOf("Digital In Combo");
}

INSTANTIATE_TEST_SUITE_P(Answers, AdatRebootPrompt,
                         ::testing::Values(RebootAnswer{"Cancel", Simulator::Tessaro2::AdatModeOff},
                                           RebootAnswer{"OK", Simulator::Tessaro2::AdatModeOn}),
                         [](const ::testing::TestParamInfo<RebootAnswer>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a new row's caption must keep to them.
                             return std::string(info.param.button);
                         });

}  // namespace
}  // namespace Velmara::Tessaro

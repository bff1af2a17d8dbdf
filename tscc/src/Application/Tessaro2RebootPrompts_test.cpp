// The 0xE502 unit reboots for some settings, and the window asks first. Choosing the ADAT input on
// the clock page asks, a second later, whether the unit may reboot into the ADAT mode: "Cancel"
// puts the choice back and leaves the unit as it was; "OK" switches the unit to the ADAT mode.
// Choosing its other power supply in the settings asks the user to turn the speakers off, with
// only "OK" to press, and then switches it.

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "simulator/models/Tessaro2Behaviour.h"
#include "simulator/src/SimUnit.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::VelmaraDialog;

struct RebootAnswer {
    const char* button;
    std::uint8_t adatMode;  // the unit's afterwards
};

void PrintTo(const RebootAnswer& c, std::ostream* os)
{
    *os << c.button;
}

class Tessaro2Prompts : public ::testing::Test {
protected:
    ~Tessaro2Prompts() override { VelmaraDialog::SetModalRunner({}); }

    void ClickOn(const std::string& title)
    {
        juce::Component& component = harness.Get(title);
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
    }

    std::uint8_t UnitAdatMode() const
    {
        std::uint8_t mode = 0;
        harness.Sim().EditUnit(kSerial, [&](Simulator::SimUnit& unit) {
            mode = Simulator::Tessaro2::LoadSettings(unit).adatMode;
        });
        return mode;
    }

    std::int32_t UnitPowerMode() const
    {
        std::int32_t mode = -1;
        harness.Sim().EditUnit(kSerial, [&](Simulator::SimUnit& unit) {
            mode = Simulator::Tessaro2::GetField(Simulator::Tessaro2::LoadState(unit), kPowerModeField)
                       .value_or(-1);
        });
        return mode;
    }

    // Notes the dialog's title and the captions of the buttons it shows, then clicks the button of
    // that caption.
    void AnswerWith(const std::string& caption)
    {
        VelmaraDialog::SetModalRunner([this, caption](juce::DialogWindow& window) {
            title = window.getName().toStdString();
            auto* dialog = dynamic_cast<VelmaraDialog*>(window.getContentComponent());
            juce::TextButton* answer = nullptr;
            for (int i = 0; dialog != nullptr && dialog->GetButtonAt(i) != nullptr; ++i) {
                juce::TextButton& button = *dialog->GetButtonAt(i);
                if (!button.isShowing())
                    continue;
                buttons.push_back(button.getButtonText().toStdString());
                if (buttons.back() == caption)
                    answer = &button;
            }
            if (answer != nullptr) {
                harness.Mouse().Click(*answer, Testing::SyntheticMouse::Centre(*answer));
                clicked = true;
            }
            return 0;
        });
    }

    static constexpr const char* kSerial = "TS2SIM0001";
    static constexpr int kPowerModeField = 46;
    Testing::ApplicationHarness harness{"TS2", kSerial};
    std::string title;
    std::vector<std::string> buttons;
    bool clicked = false;
};

class AdatRebootPrompt : public Tessaro2Prompts, public ::testing::WithParamInterface<RebootAnswer> {};

TEST_P(AdatRebootPrompt, TheAnswerDecidesWhetherTheUnitEntersTheAdatMode)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_EQ(UnitAdatMode(), Simulator::Tessaro2::AdatModeOff);
    ClickOn("Clock Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Digital In Combo").isShowing(); }));
    const std::string before = harness.TextOf("Digital In Combo");
    ASSERT_NE(before, "ADAT");

    AnswerWith(GetParam().button);
    harness.Choose("Digital In Combo", "ADAT");

    ASSERT_TRUE(harness.PumpUntil([&] { return !title.empty(); })) << harness.LogText();
    EXPECT_EQ(title, "Reboot");
    EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(harness.PumpUntil([&] { return UnitAdatMode() == GetParam().adatMode; }))
        << "the unit's ADAT mode is " << int{UnitAdatMode()};
    if (GetParam().adatMode == Simulator::Tessaro2::AdatModeOff) {
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Digital In Combo") == before; }))
            << harness.TextOf("Digital In Combo");
    }
}

TEST_F(Tessaro2Prompts, APowerSupplyChangeAsksToTurnTheSpeakersOffThenSwitches)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ClickOn("Preferences Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Power Mode Combo").isShowing(); }));
    const std::int32_t before = UnitPowerMode();
    ASSERT_TRUE(before == 0 || before == 1) << before;

    AnswerWith("OK");
    harness.Choose("Power Mode Combo", before == 0 ? "Power Supply" : "USB Bus");

    ASSERT_TRUE(harness.PumpUntil([&] { return !title.empty(); })) << harness.LogText();
    EXPECT_EQ(title, "Reboot");
    EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(harness.PumpUntil([&] { return UnitPowerMode() == 1 - before; }))
        << "the unit's power mode is " << UnitPowerMode();
}

INSTANTIATE_TEST_SUITE_P(Answers, AdatRebootPrompt,
                         ::testing::Values(RebootAnswer{"Cancel", Simulator::Tessaro2::AdatModeOff},
                                           RebootAnswer{"OK", Simulator::Tessaro2::AdatModeOn}),
                         [](const ::testing::TestParamInfo<RebootAnswer>& info) {
                             return std::string(info.param.button);
                         });

}  // namespace
}  // namespace Velmara::Tessaro

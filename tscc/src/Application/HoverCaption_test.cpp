// The description bar names the control under the pointer, and only while the pointer is over it,
// and says what each mixer strip's controls do; the value popup of a strip's fader and pan knob reads
// as the value under them: on the real window, moved by mouse events. With $TESSARO_SCREENSHOT_DIR
// set, the popup of a pan knob turned off the centre is saved there as "<model>PanValuePopup.png".

#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kDescriptionBar = "Toolbar_bottom_Description";

class HoverCaption : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        toolbar = dynamic_cast<TessaroToolbar*>(harness.View().FindBaseComponent("Tessaro Toolbar"));
        ASSERT_NE(toolbar, nullptr);
    }

    JuceVelmaraLib::DeclarativeUI::SmartComponent& SettingsButton() const
    {
        return *harness.View().FindBaseComponent(TessaroToolbar::kSettingsButton);
    }

    // The pointer leaves the window (to the menu's window, or the desktop).
    void LeaveTheWindow() { harness.Mouse().Move(harness.Get("Device View"), {-40.0f, -60.0f}); }

    // The description bar stays empty while the message loop runs for a while (the tooltip
    // managers show their text again every 50 ms).
    bool DescriptionStaysEmpty()
    {
        return !harness.PumpUntil([&] { return !harness.TextOf(kDescriptionBar).empty(); },
                                  std::chrono::milliseconds(400));
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    TessaroToolbar* toolbar = nullptr;
};

TEST_F(HoverCaption, TheCaptionGoesWhenThePointerLeavesTheControl)
{
    auto& settings = SettingsButton();
    harness.Mouse().Move(settings, Testing::SyntheticMouse::Centre(settings));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf(kDescriptionBar) == "Settings"; }));
    LeaveTheWindow();
    EXPECT_TRUE(DescriptionStaysEmpty()) << harness.TextOf(kDescriptionBar);
}

// The settings menu opens from the click; the pointer goes to the menu and never comes back to
// the button.
TEST_F(HoverCaption, TheCaptionOfAButtonWhoseMenuTookThePointerAwayGoes)
{
    for (const int chosen : {0, static_cast<int>(TessaroToolbar::kAbout)}) {
        SCOPED_TRACE(chosen);
        const Velmara::JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu&, const juce::PopupMenu::Options&) {
                LeaveTheWindow();
                return chosen;
            });
        auto& settings = SettingsButton();
        harness.Mouse().Click(settings, Testing::SyntheticMouse::Centre(settings));
        EXPECT_TRUE(DescriptionStaysEmpty()) << harness.TextOf(kDescriptionBar);
        harness.Get("AboutPanel").setVisible(false);
    }
}

// The captions of a strip's controls on each model's mixer page.
struct StripCaptions {
    Testing::HarnessUnit unit;
    std::vector<std::string> page;                              // pressed in turn to show the strip
    std::vector<std::pair<std::string, std::string>> captions;  // control, its caption
};

// gtest names a failing row by its model.
void PrintTo(const StripCaptions& row, std::ostream* out)
{
    *out << row.unit.model;
}

const StripCaptions kStripCaptions[] = {
    {{"TS2", "TS2SIM0001"},
     {"Main Mixer Button"},
     {{"In 1 Mute", "Mute"},
      {"In 2 Solo", "Solo"},
      {"In 3 Select", "Selected channels move together"},
      {"In 4 Name", "Name this channel"},
      {"In 5/6 Link Button", "Link the pair into one stereo channel"}}},
    {{"TSLoft", "TSLSIM0001"},
     {"Main Mixer Button", "Mixer 2 Tab"},
     {{"Mixer 2 Analog 1 Mute", "Mute"},
      {"Mixer 2 Analog 2 Stereo Button", "Link the pair into one stereo channel"},
      {"Mixer Groups_Edit", "Groups: choose a group's number, then click the names of its channels"},
      {"Mixer Groups_Clear", "Clear: choose a group's number to empty the group"}}},
    {{"TSOctavo", "TSOSIM0001"},
     {"Main Mixer Button", "Analog Channels Button"},
     {{"Mixer Analog 1 Solo", "Solo"},
      {"Mixer Analog 3 Stereo Button", "Link the pair into one stereo channel"},
      {"Main Mixer Groups_Edit", "Groups: choose a group's number, then click the names of its channels"}}},
    {{"TSRack16", "TSRSIM0001"},
     {"Main Mixer Button"},
     {{"Main 1 Mute", "Mute"}, {"Main 2 Select", "Selected channels move together"}}},
};

class StripCaptionsOfEachModel : public ::testing::TestWithParam<StripCaptions> {
protected:
    Testing::ApplicationHarness harness{{GetParam().unit}};
};

TEST_P(StripCaptionsOfEachModel, EachStripControlNamesWhatItDoes)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    harness.ClickInTurn(GetParam().page);
    for (const auto& [title, expected] : GetParam().captions) {
        const std::string& caption = expected;
        SCOPED_TRACE(title);
        auto& control = harness.Get(title);
        ASSERT_TRUE(harness.PumpUntil([&] { return control.isShowing(); }));
        // The pointer is put over it again while the loop runs: the display's own pointer, elsewhere,
        // may take it away.
        EXPECT_TRUE(harness.PumpUntil(
            [&] {
                harness.Mouse().Move(control, Testing::SyntheticMouse::Centre(control));
                return harness.TextOf(kDescriptionBar) == caption;
            },
            std::chrono::milliseconds(5000)))
            << harness.TextOf(kDescriptionBar);
    }
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

INSTANTIATE_TEST_SUITE_P(Models, StripCaptionsOfEachModel, ::testing::ValuesIn(kStripCaptions),
                         [](const ::testing::TestParamInfo<StripCaptions>& info) {
                             return info.param.unit.model;
                         });

// The value popup of a strip's fader and pan knob reads as the values under them do.
struct StripValuePopups {
    Testing::HarnessUnit unit;
    std::vector<std::string> page;  // pressed in turn to show the strip
    std::string half;               // the strip half whose controls are hovered
};

void PrintTo(const StripValuePopups& row, std::ostream* out)
{
    *out << row.unit.model;
}

const StripValuePopups kStripValuePopups[] = {
    {{"TS2", "TS2SIM0001"}, {"Main Mixer Button"}, "In 1"},
    {{"TSLoft", "TSLSIM0001"}, {"Main Mixer Button", "Mixer 2 Tab"}, "Mixer 2 Analog 1"},
    {{"TSOctavo", "TSOSIM0001"}, {"Main Mixer Button", "Analog Channels Button"}, "Mixer Analog 1"},
    {{"TSRack16", "TSRSIM0001"}, {"Main Mixer Button"}, "Main 1"},
};

// One control of the strip half, the text under it that shows its value, and that text at the
// control's default.
struct ValuedControl {
    std::string control;
    std::string value;
    std::string atDefault;
};

// The popup the message manager shows, when one shows.
const JuceVelmaraLib::TooltipComponent* ShownPopup(juce::Component& component)
{
    if (const auto* popup = dynamic_cast<const JuceVelmaraLib::TooltipComponent*>(&component))
        return popup->isShowing() ? popup : nullptr;
    for (juce::Component* child : component.getChildren())
        if (const auto* popup = ShownPopup(*child))
            return popup;
    return nullptr;
}

class StripValuePopupsOfEachModel : public ::testing::TestWithParam<StripValuePopups> {
protected:
    std::vector<ValuedControl> Controls() const
    {
        const std::string& half = GetParam().half;
        return {{half + " Fader", half + " Level Value", "0.0 dB"},
                {half + " Pan", half + " Pan Value", "C"}};
    }

    std::string PopupText()
    {
        const auto* popup = ShownPopup(*harness.View().getTopLevelComponent());
        return popup == nullptr ? std::string() : popup->GetShownText();
    }

    // Puts the pointer over the control until the popup reads the text; false when it never does.
    bool PopupComesToRead(juce::Component& control, const std::string& text)
    {
        // Put over it again while the loop runs: the display's own pointer, elsewhere, may take it away.
        return harness.PumpUntil(
            [&] {
                harness.Mouse().Move(control, Testing::SyntheticMouse::Centre(control));
                return PopupText() == text;
            },
            std::chrono::milliseconds(5000));
    }

    void ShowTheStrip()
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn(GetParam().page);
        for (const ValuedControl& row : Controls()) {
            auto& control = harness.Get(row.control);
            ASSERT_TRUE(harness.PumpUntil([&] {
                return control.isShowing() && harness.TextOf(row.value) == row.atDefault;
            })) << row.control
                << ": " << harness.TextOf(row.value);
        }
    }

    Testing::ApplicationHarness harness{{GetParam().unit}};
};

TEST_P(StripValuePopupsOfEachModel, ThePopupReadsAsTheControlsValue)
{
    ShowTheStrip();
    for (const ValuedControl& row : Controls()) {
        SCOPED_TRACE(row.control);
        EXPECT_TRUE(PopupComesToRead(harness.Get(row.control), row.atDefault)) << PopupText();
    }
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

TEST_P(StripValuePopupsOfEachModel, AfterADragThePopupFollowsTheValue)
{
    ShowTheStrip();
    for (const ValuedControl& row : Controls()) {
        SCOPED_TRACE(row.control);
        auto& control = harness.Get(row.control);
        const juce::Point<float> centre = Testing::SyntheticMouse::Centre(control);
        harness.Mouse().Drag(control, centre, centre.translated(0.0f, 9.0f));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf(row.value) != row.atDefault; }))
            << harness.TextOf(row.value);
        const std::string moved = harness.TextOf(row.value);
        EXPECT_TRUE(PopupComesToRead(control, moved)) << moved << " under it, the popup: " << PopupText();
    }
    juce::Component& window = *harness.View().getTopLevelComponent();
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
        [&] { return window.createComponentSnapshot(window.getLocalBounds()); },
        GetParam().unit.model + "PanValuePopup.png"));
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

INSTANTIATE_TEST_SUITE_P(Models, StripValuePopupsOfEachModel, ::testing::ValuesIn(kStripValuePopups),
                         [](const ::testing::TestParamInfo<StripValuePopups>& info) {
                             return info.param.unit.model;
                         });

}  // namespace
}  // namespace Velmara::Tessaro

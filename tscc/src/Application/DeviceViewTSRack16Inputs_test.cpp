// The 0xE520 rack's input settings and unit settings in the application, on its simulated unit: a
// switch clicked on the "IO Page", in its "Input Settings Panel", in the "Settings Window" or on the
// "Midi Page" reaches the unit as the field writes of its record and shows its new state, and a
// change the unit makes shows on the switch; "Save picture" writes the unit's screen to a file. With
// $TESSARO_SCREENSHOT_DIR set, the page with the panel open is saved there as "TSRack16Inputs.png"
// and the settings as "TSRack16UnitSettings.png".

#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/Application/testing/RackFieldWrites.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;
using namespace Ts16Fw;
using namespace Testing;
namespace Rack = Simulator::Rack16;

// Where a control is: the page itself, or the window its button opens.
struct Place {
    const char* opener;  // null: on the "IO Page"
    const char* window;
};
constexpr Place kIoPage{nullptr, "IO Page"};
constexpr Place kInputPanel{"Front Inputs More Button", "Input Settings Panel"};
constexpr Place kSettings{"Preferences Button", "Settings Window"};
constexpr Place kMidiPage{"Midi Button", "Midi Page"};

class RackInputsAndUnitSettings : public DeviceViewFixture {
protected:
    // The unit's screen: the simulator's test picture of this size.
    static constexpr int kScreenWidth = 40;
    static constexpr int kScreenHeight = 24;

    RackInputsAndUnitSettings()
        : DeviceViewFixture(HarnessUnit{"TSRack16", "TSRSIM0001", true,
                                        "\"screen\": {\"width\": " + std::to_string(kScreenWidth) +
                                            ", \"height\": " + std::to_string(kScreenHeight) + "}"})
    {}

    // Shows the place, with no other window over it.
    void Show(const Place& place)
    {
        for (const char* window : {kInputPanel.window, kSettings.window})
            if (window != place.window)
                dynamic_cast<JuceVelmaraLib::ATopLevelComponent&>(harness.Get(window)).Hide();
        if (place.opener != nullptr && !harness.Get(place.window).isShowing())
            Click(place.opener);
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(place.window).isShowing(); })) << place.window;
    }

    bool IsOn(const std::string& title) const
    {
        const auto* button = dynamic_cast<const JuceVelmaraLib::ButtonBase*>(&harness.Get(title));
        if (button == nullptr || !button->isShowing())
            throw std::runtime_error(title + " is no showing button");
        return button->GetToggleState();
    }

    std::vector<RackFieldWrite> FieldWrites() const { return RackFieldWrites(harness.Requests()); }
    std::uint16_t UnitValue(const RackFieldWrite& write)
    {
        return Rack::GetValue(harness.Sim(), serial,
                              static_cast<std::uint8_t>(write.request - kRackVolatilesWrite), write.index,
                              write.sub)
            .value_or(0xFFFF);
    }
};

TEST_F(RackInputsAndUnitSettings, EachSwitchClickedWritesItsFieldsAndShowsItsNewState)
{
    struct Case {
        Place place;
        const char* control;
        const char* parameter;
        std::vector<RackFieldWrite> writes;
        bool on;  // the switch's state and its parameter's value after the click
    };
    const std::vector<std::uint8_t> one = RackWord(1);
    const std::vector<std::uint8_t> zero = RackWord(0);
    const Case cases[] = {
        // Rear inputs 3-4 are pair 1: its link is two bits of the main record, 2 and 3.
        {kIoPage,
         "Analog In 3 Link",
         "InputLinkBack_1",
         {{kRackMainWrite, iINPUTLINKBACK, 2, one}, {kRackMainWrite, iINPUTLINKBACK, 3, one}},
         true},
        {kInputPanel,
         "Front In 2 Line Phase",
         "PhaseFrontLine_1",
         {{kRackMainWrite, iPHASEFRONTLINE, 1, one}},
         true},
        // The unit's consumer bit is the switch's opposite: the switch starts on and the click sets it.
        {kInputPanel,
         "Front In 1 Line Consumer",
         "ConsumerModeFrontLine_0",
         {{kRackMainWrite, iCONSUMERMODEFRONTLINE, 0, one}},
         false},
        {kInputPanel,
         "Front In 3 48V",
         "Act48VFrontMic_2",
         {{kRackVolatilesWrite, iACT48VFRONTMIC, 2, one}},
         true},
        {kInputPanel,
         "Front Line Link",
         "InputLinkFrontLine",
         {{kRackMainWrite, iINPUTLINKFRONTLINE, 0, one}},
         true},
        {kSettings,
         "Device Option 5",
         "DeviceOptions_4",
         {{kRackGlobalsWrite, iDEVICEOPTIONS, 4, one}},
         true},
        {kSettings,
         "Mute Button Mode",
         "MuteButtonMode",
         {{kRackGlobalsWrite, iMUTEBUTTONMODE, 0, one}},
         true},
        // Last: the MIDI page stays in front of the IO page.
        {kMidiPage,
         "Midi Preferred Mode",
         "MidiPreferredMode",
         {{kRackMainWrite, iMIDIPREFERREDMODE, 0, one}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Show(c.place);
        harness.Sim().ClearRequests();
        Click(c.control);
        EXPECT_TRUE(harness.PumpUntil([&] { return FieldWrites() == c.writes; }))
            << ::testing::PrintToString(FieldWrites()) << "\n"
            << harness.LogText();
        for (const RackFieldWrite& write : c.writes)
            EXPECT_EQ(UnitValue(write), write.data[0]) << write;
        EXPECT_EQ(IsOn(c.control), c.on);
        EXPECT_EQ(harness.ValueOf(c.parameter), c.on ? 1.0f : 0.0f);
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackInputsAndUnitSettings, TheSwitchesShowWhatTheUnitSets)
{
    struct Change {
        Place place;
        const char* control;
        std::uint8_t state;
        std::uint16_t index;
        std::vector<std::uint16_t> subs;  // the bits the unit sets
    };
    const Change changes[] = {
        // Rear inputs 7-8 are pair 3, bits 6 and 7.
        {kIoPage, "Analog In 8 Link", Rack::MainState, iINPUTLINKBACK, {6, 7}},
        {kInputPanel, "Front In 4 Line Phase", Rack::MainState, iPHASEFRONTLINE, {3}},
        {kInputPanel, "Front In 2 Line Hpf", Rack::MainState, iHPFFRONTLINE, {1}},
        {kInputPanel, "Front In 4 48V", Rack::VolatilesState, iACT48VFRONTMIC, {3}},
        {kInputPanel, "Front Mic Link", Rack::MainState, iINPUTLINKFRONTMIC, {0}},
        {kSettings, "Device Option 16", Rack::GlobalsState, iDEVICEOPTIONS, {15}},
        {kSettings, "After Power Cut", Rack::GlobalsState, iAFTERPOWERCUT, {0}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.control);
        Show(c.place);
        ASSERT_FALSE(IsOn(c.control));
        for (std::uint16_t sub : c.subs)
            ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, c.state, c.index, sub, 1));
        EXPECT_TRUE(harness.PumpUntil([&] { return IsOn(c.control); })) << harness.LogText();
    }
    Show(kInputPanel);
    SaveWindowIfAsked("TSRack16Inputs.png");
    Show(kSettings);
    SaveWindowIfAsked("TSRack16UnitSettings.png");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The picture of the unit's screen lands in the user's downloads (or, without that folder, home).
TEST_F(RackInputsAndUnitSettings, SavePictureWritesTheUnitsScreenAsAPngFile)
{
    const std::filesystem::path home = harness.Temp().Path() / "home";
    const auto pictures = [&home] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
            if (entry.path().filename().string().rfind("tscc_screenshot_", 0) == 0 &&
                entry.path().extension() == ".png")
                found.push_back(entry.path());
        return found;
    };
    ASSERT_THAT(pictures(), IsEmpty());
    Show(kSettings);
    Click("Take Screenshot Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return pictures().size() == 1; })) << harness.LogText();
    const juce::Image picture = juce::ImageFileFormat::loadFrom(juce::File(pictures().front().string()));
    EXPECT_EQ(picture.getWidth(), kScreenWidth);
    EXPECT_EQ(picture.getHeight(), kScreenHeight);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro

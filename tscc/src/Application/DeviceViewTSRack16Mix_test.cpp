// The 0xE520 rack's aux mix page in the application, on its simulated unit: each aux send, aux bus
// and master control moved with the mouse reaches the unit as the field write of its record, the
// speakers' switches as theirs, with Alt held either master moves the other, each send's knob and
// value show the level the unit holds, and the outputs' meters show the unit's levels and clip bits.
// On the main mixer page the line of the unit's meter warning level stands across the mix's meters
// and lights while one reaches it. With $TESSARO_SCREENSHOT_DIR set, the window is saved there as
// "TSRack16AuxMix.png" with the page shown, and as "TSRack16-MixWarning.png" with the line lit.

#include "jucevelmaralib/src/graphics/ADrawable.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/Application/testing/RackFieldWrites.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"
#include "tscc/src/gui/TessaroView.h"
#include "tscc/src/gui/routing/ParameterPositioningComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;
using namespace Ts16Fw;
namespace Rack = Simulator::Rack16;

using Testing::kRackMainWrite;
using Testing::kRackVolatilesWrite;
using Testing::RackFieldWrite;
using Testing::RackWord;

constexpr std::uint16_t kPlusSixDb = 0x0600;  // a level at its top, signed 8.8

// The unit's meters: speakers left at -6 dBFS, ADAT output 4 at -20 dBFS, and a few more for the
// screenshot (the masters' and aux buses' outputs, analog outputs 1 and 2).
constexpr const char* kMeters = R"("meters": [
    {"channel": 40, "signal": "constant", "dBFS": -6}, {"channel": 47, "signal": "constant", "dBFS": -20},
    {"channel": 41, "signal": "constant", "dBFS": -9}, {"channel": 32, "signal": "constant", "dBFS": -12},
    {"channel": 33, "signal": "constant", "dBFS": -14}, {"channel": 60, "signal": "constant", "dBFS": -6},
    {"channel": 61, "signal": "constant", "dBFS": -8}, {"channel": 62, "signal": "constant", "dBFS": -10},
    {"channel": 63, "signal": "constant", "dBFS": -16}, {"channel": 66, "signal": "constant", "dBFS": -24},
    {"channel": 67, "signal": "constant", "dBFS": -26}])";

// What the mouse does to a control: a drag to the top sets a level to +6 dB, a click turns a switch
// on.
enum class Gesture { DragToTop, Click };

// The control, its gesture, its parameter and the field write the unit receives.
struct MouseCase {
    const char* control;
    Gesture gesture;
    const char* parameter;
    RackFieldWrite write;
};

class RackAuxMixPage : public Testing::DeviceViewFixture {
protected:
    RackAuxMixPage() : DeviceViewFixture(Testing::HarnessUnit{"TSRack16", "TSRSIM0001", true, kMeters}) {}

    void SetUp() override
    {
        DeviceViewFixture::SetUp();
        OpenPage("Aux Mix Button", "Aux Mix Page");
        harness.Sim().ClearRequests();
    }

    std::vector<RackFieldWrite> FieldWrites() const { return Testing::RackFieldWrites(harness.Requests()); }
    bool WaitForLastWrite(const RackFieldWrite& expected)
    {
        return harness.PumpUntil([&] {
            const std::vector<RackFieldWrite> writes = FieldWrites();
            return !writes.empty() && writes.back() == expected;
        });
    }

    // The showing meter or lamp of that title.
    template <typename Widget>
    Widget& Shown(const std::string& title)
    {
        auto* widget = dynamic_cast<Widget*>(&harness.Get(title));
        if (widget == nullptr || !widget->isShowing())
            throw std::runtime_error(title + " does not show");
        return *widget;
    }
};

TEST_F(RackAuxMixPage, EachControlMovedWithTheMouseWritesItsFieldAndTheUnitKeepsIt)
{
    constexpr Gesture kDrag = Gesture::DragToTop;
    constexpr Gesture kClick = Gesture::Click;
    const std::vector<std::uint8_t> top = RackWord(kPlusSixDb);
    const std::vector<std::uint8_t> on = RackWord(1);
    const MouseCase cases[] = {
        // Channel 2's send to aux 3 and its mute, channel 17's send to aux 1.
        {"Send 2 Aux 3", kDrag, "SendChannelAux3_1", {kRackMainWrite, iSENDCHANNELAUX3, 1, top}},
        {"Send 2 Aux 3 Mute", kClick, "MuteChannelAux3_1", {kRackMainWrite, iMUTECHANNELAUX3, 1, on}},
        {"Send 17 Aux 1", kDrag, "SendChannelAux1_16", {kRackMainWrite, iSENDCHANNELAUX1, 16, top}},
        {"Aux 2 Master", kDrag, "MasterLevelAux2", {kRackMainWrite, iMASTERLEVELAUX2, 0, top}},
        {"Aux 2 Bus Mute", kClick, "AuxBusMute_1", {kRackMainWrite, iAUXBUSMUTE, 1, on}},
        {"Aux 4 Pre Fader", kClick, "PrePostChannelAux_3", {kRackMainWrite, iPREPOSTCHANNELAUX, 3, on}},
        {"Aux 1 Link", kClick, "LinkStereoAux_0", {kRackMainWrite, iLINKSTEREOAUX, 0, on}},
        {"Main Master Fader", kDrag, "MasterLevelMainMix", {kRackMainWrite, iMASTERLEVELMAINMIX, 0, top}},
        {"Cue Master Fader", kDrag, "MasterLevelCueMix", {kRackMainWrite, iMASTERLEVELCUEMIX, 0, top}},
        // The speakers' mute is a volatile of the unit; dim and mono are main-record settings.
        {"Speakers Mute", kClick, "MuteSpeakers", {kRackVolatilesWrite, iMUTESPEAKERS, 0, on}},
        {"Speakers Dim", kClick, "DimSpeakers", {kRackMainWrite, iDIMSPEAKERS, 0, on}},
        {"Speakers Mono", kClick, "MonoSpeakers", {kRackMainWrite, iMONOSPEAKERS, 0, on}},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.control);
        harness.Sim().ClearRequests();
        if (c.gesture == Gesture::Click)
            Click(c.control);
        else
            DragToTheEnd(c.control, true);
        EXPECT_TRUE(WaitForLastWrite(c.write)) << ::testing::PrintToString(FieldWrites()) << "\n"
                                               << harness.LogText();
        for (const RackFieldWrite& write : FieldWrites())
            EXPECT_EQ(std::tuple(write.request, write.index, write.sub),
                      std::tuple(c.write.request, c.write.index, c.write.sub))
                << write;
        EXPECT_EQ(Rack::GetValue(harness.Sim(), serial,
                                 static_cast<std::uint8_t>(c.write.request - kRackVolatilesWrite),
                                 c.write.index, c.write.sub),
                  static_cast<std::uint16_t>(c.write.data[0] | c.write.data[1] << 8));
        EXPECT_FLOAT_EQ(harness.ScaledValueOf(c.parameter), c.gesture == kDrag ? 6.0f : 1.0f);
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackAuxMixPage, WithAltHeldEitherMasterMovesTheOtherToItsLevel)
{
    const auto unitLevel = [this](std::uint16_t field) {
        return Rack::GetValue(harness.Sim(), serial, Rack::MainState, field, 0);
    };
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys(juce::ModifierKeys::altModifier);
    DragToTheEnd("Main Master Fader", true);
    EXPECT_TRUE(harness.PumpUntil([&] {
        return unitLevel(iMASTERLEVELMAINMIX) == kPlusSixDb && unitLevel(iMASTERLEVELCUEMIX) == kPlusSixDb;
    })) << ::testing::PrintToString(FieldWrites());
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.SliderValueText("Cue Master Fader") == "6.0 dB"; }))
        << harness.SliderValueText("Cue Master Fader");

    // Without Alt (the release let it go) the cue master moves alone.
    DragToTheEnd("Cue Master Fader", false);
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.ScaledValueOf("MasterLevelCueMix") == -128.0f; }));
    EXPECT_TRUE(WaitForLastWrite({kRackMainWrite, iMASTERLEVELCUEMIX, 0, RackWord(0x8000)}))
        << ::testing::PrintToString(FieldWrites());
    EXPECT_EQ(unitLevel(iMASTERLEVELMAINMIX), kPlusSixDb);
    EXPECT_EQ(harness.SliderValueText("Main Master Fader"), "6.0 dB");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackAuxMixPage, EachSendsKnobAndItsValueShowTheLevelTheUnitHolds)
{
    struct SendCase {
        const char* knob;
        std::uint16_t field;
        std::uint16_t channel;
        std::uint16_t word;  // signed 8.8 dB
        const char* shown;
    };
    const SendCase cases[] = {
        {"Send 1 Aux 1", iSENDCHANNELAUX1, 0, 0xF400, "-12.0"},
        {"Send 2 Aux 3", iSENDCHANNELAUX3, 1, 0x0300, "3.0"},
        {"Send 17 Aux 2", iSENDCHANNELAUX2, 16, 0xE180, "-30.5"},
        {"Send 64 Aux 4", iSENDCHANNELAUX4, 63, 0x0600, "6.0"},
    };
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.knob);
        ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::MainState, c.field, c.channel, c.word));
        const std::string value = std::string(c.knob) + " Value";
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf(value) == c.shown; }))
            << value << " shows \"" << harness.TextOf(value) << "\"";
        EXPECT_TRUE(harness.Get(value).isShowing());
        EXPECT_EQ(harness.SliderValueText(c.knob), std::string(c.shown) + " dB");
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackAuxMixPage, TheOutputMetersShowTheUnitsLevelsAndTheirLampsItsClipBits)
{
    struct Level {
        const char* meter;
        double db;
    };
    const Level levels[] = {{"Output Speakers L Vu", -6.0}, {"Output ADAT 4 Vu", -20.0}};
    const auto showsItsLevel = [this](const Level& level) {
        const float position =
            JuceVelmaraLib::IVuMeter::ApplyVuCurve(static_cast<float>(std::pow(10.0, level.db / 20.0)));
        return std::abs(Shown<JuceVelmaraLib::IVuMeter>(level.meter).GetLevel() - position) < 1e-3f;
    };
    for (const Level& level : levels)
        EXPECT_TRUE(harness.PumpUntil([&] { return showsItsLevel(level); }))
            << level.meter << " shows " << Shown<JuceVelmaraLib::IVuMeter>(level.meter).GetLevel();
    SaveWindowIfAsked("TSRack16AuxMix.png");

    // Clip bit 40 is the speakers' left output.
    using JuceVelmaraLib::VuMeterClip;
    ASSERT_FALSE(Shown<VuMeterClip>("Output Speakers L Vu Clip").IsClipped());
    ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::VolatilesState, iCLIPPINGSTATES, 40, 1));
    EXPECT_TRUE(harness.PumpUntil([this] {
        return Shown<VuMeterClip>("Output Speakers L Vu Clip").IsClipped();
    })) << harness.LogText();
    EXPECT_FALSE(Shown<VuMeterClip>("Output Speakers R Vu Clip").IsClipped());
    EXPECT_FALSE(Shown<VuMeterClip>("Output Analog 1 Vu Clip").IsClipped());
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The main mixer page of a unit whose meters the test sets.
class RackMixWarningLine : public Testing::DeviceViewFixture {
protected:
    RackMixWarningLine() : DeviceViewFixture("TSRack16") {}

    void SetUp() override
    {
        DeviceViewFixture::SetUp();
        OpenPage("Main Mixer Button", "Main Mixer Page");
    }

    // The main mix's left output at that level, the other meters silent.
    bool SetMainLeftMeter(double db)
    {
        std::vector<std::uint16_t> words(kMainLeftWord + 1, 0);
        words[kMainLeftWord] = static_cast<std::uint16_t>(std::lround(32767.0 * std::pow(10.0, db / 20.0)));
        return Rack::SetMeters(harness.Sim(), serial, words);
    }
    // Where the middle of the line stands on the main mix's left meter, as a share of its height
    // from its top.
    float LineShare() const
    {
        juce::Component& meter = harness.Get("Main Mix Output Vu L");
        const juce::Point<int> middle =
            meter.getLocalPoint(&Line(), juce::Point<int>(0, Line().getHeight() / 2));
        return static_cast<float>(middle.y) / static_cast<float>(meter.getHeight());
    }
    JuceVelmaraLib::ParameterPositioningComponent& Line() const
    {
        return dynamic_cast<JuceVelmaraLib::ParameterPositioningComponent&>(
            harness.Get("Main Mix Warning Level"));
    }
    juce::Colour MarkColour() const { return harness.Get("Main Mix Warning Mark").Background().GetColour(); }

    static constexpr std::size_t kMainLeftWord = 60;
};

TEST_F(RackMixWarningLine, StandsAtTheUnitsWarningLevelAndLightsWhileAMeterReachesIt)
{
    struct Choice {
        const char* item;
        int db;
        std::uint16_t unitValue;
    };
    for (const Choice& choice :
         std::array<Choice, 3>{{{"-1 dB", -1, 2}, {"-3 dB", -3, 1}, {"-6 dB", -6, 0}}}) {
        SCOPED_TRACE(choice.item);
        harness.Choose("Settings Peak Threshold", choice.item);
        EXPECT_TRUE(harness.PumpUntil([&] { return Line().GetCurrentLevel() == choice.db; }))
            << Line().GetCurrentLevel();
        EXPECT_TRUE(harness.PumpUntil([&] {
            return Rack::GetValue(harness.Sim(), serial, Rack::GlobalsState, iPEAKMETERORANGETHRESHOLD, 0) ==
                   choice.unitValue;
        }));
        // Where the meter shows that level.
        const float top = 1.0f - JuceVelmaraLib::IVuMeter::ApplyVuCurve(
                                     static_cast<float>(std::pow(10.0, choice.db / 20.0)));
        EXPECT_NEAR(LineShare(), top,
                    1.5f / static_cast<float>(harness.Get("Main Mix Output Vu L").getHeight()));
    }

    const juce::Colour unlit = MarkColour();
    ASSERT_TRUE(SetMainLeftMeter(-8.0));
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("Mixer Output Main Vu L") > 0.0f; }));
    EXPECT_FALSE(Line().IsPeaking());
    ASSERT_TRUE(SetMainLeftMeter(-4.0));
    EXPECT_TRUE(harness.PumpUntil([this] { return Line().IsPeaking(); }));
    EXPECT_NE(MarkColour(), unlit);
    SaveWindowIfAsked("TSRack16-MixWarning.png");

    // A click on the line puts it out; the level holding still, it stays out.
    Click("Main Mix Warning Level");
    EXPECT_TRUE(harness.PumpUntil([this] { return !Line().IsPeaking(); }));
    EXPECT_EQ(MarkColour(), unlit);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// "Warning Line Off" holds the line unlit while a meter reaches its level; switched off again, the
// next level that reaches it lights the line.
TEST_F(RackMixWarningLine, StaysUnlitWhileItsOffButtonIsOn)
{
    const juce::Colour unlit = MarkColour();
    auto& off = dynamic_cast<JuceVelmaraLib::Button&>(harness.Get("Main Mix Warning Off Button"));
    Click("Main Mix Warning Off Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return off.GetToggleState(); }));
    ASSERT_TRUE(SetMainLeftMeter(-4.0));
    EXPECT_TRUE(harness.PumpUntil([this] { return Line().IsPeaking(); })) << "the level is reached";
    EXPECT_EQ(MarkColour(), unlit) << "but the line stays unlit";

    Click("Main Mix Warning Off Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return !off.GetToggleState(); }));
    EXPECT_FALSE(Line().IsPeaking()) << "switching it back clears the held peak";
    ASSERT_TRUE(SetMainLeftMeter(-2.0));
    EXPECT_TRUE(harness.PumpUntil([&] { return Line().IsPeaking() && MarkColour() != unlit; }));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro

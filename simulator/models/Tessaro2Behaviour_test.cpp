/*
 * Drives a simulated unit through Write and Read as a host would, and through the panel functions
 * as someone at the unit would, then checks the fields, statuses and restarts that follow. SetUp
 * hosts one unit, and the writes within a test build on each other, so their order matters where a
 * field steers a later write. Expected levels are signed 8.8 dB words, 256 to the dB.
 */
#include "simulator/models/SimWords.h"
#include "simulator/models/Tessaro2Panel.h"
#include "simulator/testing/SimModelTesting.h"

namespace Velmara::Simulator::Tessaro2 {
namespace {

using Testing::Bytes;
namespace Code = USB::DriverCode;

constexpr const char* Serial = "T1";

class Tessaro2SimTest : public Testing::SimModelTest {
protected:
    void SetUp() override { Host("TS2", Serial); }

    // Reads the whole state block from the unit and decodes it with GetField. A missing field
    // gives -99999, which is no 16-bit value and so matches none of the expected numbers.
    std::int32_t Field(int number, int element = 0)
    {
        const Bytes state = Read(StateEntity, 0, StateBytes);
        StateBlock block{};
        std::copy(state.begin(), state.end(), block.begin());
        return GetField(block, number, element).value_or(-99999);
    }
};

TEST_F(Tessaro2SimTest, StateFieldsDecodeWithTheirWidthAndSign)
{
    // A local block is enough, since decoding needs no unit. Element 3 of field 58 starts at 106 +
    // 2 * 3 = 112, and its bytes 00 C0 form 0xC000.
    StateBlock block{};
    block[106 + 2 * 3] = 0x00;
    block[107 + 2 * 3] = 0xC0;  // field 58 element 3: -16384
    block[130] = 0x34;
    block[131] = 0x12;      // field 59 element 0
    block[90 + 5 * 2] = 2;  // field 16 element 2
    EXPECT_EQ(GetField(block, 58, 3), -16384);
    EXPECT_EQ(GetField(block, 59, 0), 0x1234);
    EXPECT_EQ(GetField(block, 16, 2), 2);
    EXPECT_EQ(GetField(block, 16, 4), std::nullopt);  // beyond the field's elements
    EXPECT_EQ(GetField(block, 22), std::nullopt);     // no such field
    // Fields 47 and 70 come from the computed ranges: 19 + 47 - 41 = 25 and 172 + 70 - 67 = 175.
    EXPECT_EQ(FieldOf(47)->offset, 25);
    EXPECT_EQ(FieldOf(70)->offset, 175);
}

TEST_F(Tessaro2SimTest, WritesChangeTheirStateFields)
{
    struct Case {
        const char* what;
        std::uint8_t unit;
        std::uint8_t index;
        std::uint8_t sub;
        Bytes payload;
        int field;
        int element;
        std::int32_t expected;
    };
    // Payloads are low byte first: 00 C0 is -16384, or -64 dB. Both gain cases send the same four
    // bytes, left word first, and check one side each. The mic pad case relies on the default
    // detection of a microphone on input 1, the one-byte solo mask on its missing high byte
    // reading as 0.
    const Case cases[] = {
        {"master level of speakers A", 70, 0, 0, {0x00, 0xC0}, 4, 0, -16384},
        {"phantom of channel 2", 70, 5, 1, {1}, 35, 1, 1},
        {"mic pad of channel 1 (microphone detected)", 70, 2, 1, {1}, 33, 0, 1},
        {"phone 2 mono", 70, 9, 0, {1}, 17, 2, 1},
        {"balance", 70, 15, 0, {0x00, 0x06}, 6, 0, 0x600},
        {"pregain 2", 70, 6, 4, {0x00, 0x0A}, 11, 0, 0xA00},
        {"digital input mode", 70, 0, 5, {2}, 50, 0, 2},
        {"clock source", 70, 12, 5, {1}, 54, 0, 1},
        {"level of the mix output (sub-index 0xFF)", 76, 1, 0xFF, {0x00, 0xF6}, 60, 0, -2560},
        {"left gain of mixer input 11", 76, 0, 11, {0x00, 0x80, 0x00, 0xFA}, 58, 11, -32768},
        {"right gain of mixer input 11", 76, 0, 11, {0x00, 0x80, 0x00, 0xFA}, 59, 11, -1536},
        {"mute mask of twelve inputs", 76, 2, 0, {0x05, 0x08}, 62, 0, 0x0805},
        {"solo mask of four inputs", 76, 3, 0, {0x09}, 63, 0, 0x0009},
        {"mix on the second cue", 76, 5, 2, {1}, 66, 2, 1},
        {"talkback to phone 2", 70, 1, 3, {0x04}, 70, 0, 1},
        {"talkback not to the speaker", 70, 1, 3, {0x04}, 68, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Write(c.unit, c.index, c.sub, c.payload), Code::Success);
        EXPECT_EQ(Field(c.field, c.element), c.expected);
    }
}

TEST_F(Tessaro2SimTest, SharedAddressesFollowTheUnitsOwnState)
{
    // "Master DEST" selects the speakers whose level index 0 sets.
    ASSERT_EQ(Write(70, 1, 0, {1}), Code::Success);
    ASSERT_EQ(Write(70, 0, 0, {0x00, 0xF6}), Code::Success);
    // Speakers B take -10 dB while field 4 still holds its default, so the level went to one pair
    // only.
    EXPECT_EQ(Field(5), -2560);
    EXPECT_EQ(Field(4), -20 * 256);

    // With a jack in input 1 the phase switch is the line one.
    ASSERT_TRUE(SetPanelField(simulator, Serial, 41, 0, 2));
    ASSERT_EQ(Write(70, 1, 1, {1}), Code::Success);
    EXPECT_EQ(Field(37, 0), 1);
    EXPECT_EQ(Field(34, 0), 0);
}

TEST_F(Tessaro2SimTest, RefusedWritesLeaveTheStateAsItWas)
{
    // Input 12 carries a proper four bytes, so its refusal comes from the number and not from the
    // length.
    const std::vector<Testing::RefusedWrite> writes = {
        {"no such setting", 70, 4, 1, {1}, Code::InvalidParameter},
        {"mixer input 12", 76, 0, 12, {0, 0, 0, 0}, Code::InvalidParameter},
        {"a level of one byte", 70, 13, 0, {1}, Code::InvalidLength},
        {"gains of two bytes", 76, 0, 0, {0, 0}, Code::InvalidLength},
        {"an ADAT mode that does not exist", 80, 0, 0, {3, 0}, Code::InvalidParameter},
        {"the state block", 71, 0, 0, {1}, Code::NotAllowed},
    };
    ExpectRefused(writes, {StateEntity, 0, StateBytes});
}

TEST_F(Tessaro2SimTest, AdatModeChangeAndPowerModeRestartTheUnit)
{
    // Created before the first write so that no restart is missed. Its list grows, so the later
    // WaitFor(4) holds the first pair too.
    Testing::HotplugRecorder hotplug(simulator);
    ASSERT_EQ(Write(80, 0, 0, {AdatModeOff, 0}), Code::Success);  // already off: no restart
    ASSERT_EQ(Write(70, 0, 5, {1}), Code::Success);               // digital input alone: no restart
    ASSERT_EQ(Write(80, 0, 0, {AdatModeOn, 0}), Code::Success);
    EXPECT_EQ(hotplug.WaitFor(2), (std::vector<bool>{false, true}));
    EXPECT_EQ(GetSettings(simulator, Serial)->adatMode, AdatModeOn);

    ASSERT_EQ(Write(70, 7, 5, {1}), Code::Success);
    EXPECT_EQ(hotplug.WaitFor(4), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Field(46), 1);
}

TEST_F(Tessaro2SimTest, StatusShowsTheClockUnlessATestSetIt)
{
    // Source 1 is valid and not the first, so both flags are due: 0x03.
    simulator.EditUnit(Serial, [](SimUnit& unit) {
        unit.clockSources = {{u"Internal", true}, {u"S/PDIF", true}};
        unit.clockSource = 1;
        unit.sampleRate = 44100;
    });
    Bytes status = Read(StatusEntity, StatusAddress, 7);
    EXPECT_EQ(ReadLittleEndian(status, 0, 4), 44100u);
    EXPECT_EQ(status[5], 0x03);

    // The clock is still valid at 44100, so reading 48000 and 0x01 shows that the stored status
    // wins over the computed one.
    ASSERT_TRUE(SetStatus(simulator, Serial, 48000, 0x01));
    status = Read(StatusEntity, StatusAddress, 7);
    EXPECT_EQ(ReadLittleEndian(status, 0, 4), 48000u);
    EXPECT_EQ(status[5], 0x01);
}

TEST_F(Tessaro2SimTest, NameSerialButtonAndTestStatusReads)
{
    // No text was written yet, so the product name and serial are served, zero-filled to the
    // length asked for.
    EXPECT_EQ(Read(70, DeviceNameAddress, 14), (Bytes{'T', 'S', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Read(70, SerialAddress, 4), (Bytes{'T', '1', 0, 0}));
    ASSERT_EQ(Write(70, 9, 5, {'D', 'e', 's', 'k'}), Code::Success);
    EXPECT_EQ(Read(70, DeviceNameAddress, 4), (Bytes{'D', 'e', 's', 'k'}));

    EXPECT_EQ(Read(StatusEntity, ButtonAddress, 1), Bytes{0});
    ASSERT_TRUE(PressControlCenterButton(simulator, Serial));
    EXPECT_EQ(Read(StatusEntity, ButtonAddress, 1), Bytes{1});

    ASSERT_EQ(Write(72, 0, 0, {1}), Code::Success);
    EXPECT_EQ(GetSettings(simulator, Serial)->testCode, 1);
    ASSERT_TRUE(SetTestStatus(simulator, Serial, 0x080001));
    EXPECT_EQ(Read(72, TestStatusAddress, 4), (Bytes{0x01, 0x00, 0x08, 0x00}));
}

TEST_F(Tessaro2SimTest, MetersAreTwentyTwoWords)
{
    MeterWords words{};
    // Word 20 starts at byte 40 of the 44 that 22 words make.
    words[20] = 0x4000;
    ASSERT_TRUE(SetMeters(simulator, Serial, words));
    const Bytes meters = Read(MeterEntity, 0, 44);
    ASSERT_EQ(meters.size(), 44u);
    EXPECT_EQ(ReadLittleEndian(meters, 40, 2), 0x4000u);
}

}  // namespace
}  // namespace Velmara::Simulator::Tessaro2

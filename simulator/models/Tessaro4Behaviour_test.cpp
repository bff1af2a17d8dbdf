/*
 * Drives one simulated 0xE504 unit through the MEM requests a host would send and through the
 * front-panel functions, then checks the result mostly by reading the whole image back. The
 * fixture hosts a fresh unit for each test, so the starting values are those of DefaultImage plus
 * the clock state set in SetUp. Register and sub-address pairs are packed into wValue by the
 * fixture's Write, while register reads pack them in the test itself.
 */
#include "simulator/models/Tessaro4Panel.h"
#include "simulator/src/Simulator.h"
#include "simulator/testing/SimModelTesting.h"

#include <gtest/gtest.h>

namespace Velmara::Simulator::Tessaro4 {
namespace {

using namespace std::chrono_literals;
namespace Code = USB::DriverCode;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* Serial = "L1";

class Tessaro4SimTest : public Testing::SimModelTest {
protected:
    void SetUp() override
    {
        SimUnit unit;
        unit.model = "TSLoft";
        unit.serial = Serial;
        unit.sampleRates = {44100, 48000, 88200, 96000, 176400, 192000};
        unit.sampleRate = 96000;
        unit.clockSources = {{u"Internal", true}, {u"S/PDIF", false}, {u"ADAT", true}};
        // Zero-based, so this selects ADAT, which the clock register shows as 3. S/PDIF has no
        // signal, which gives the tests a source that the unit cannot run on.
        unit.clockSource = 2;
        Host(unit);
    }

    // A write to a register and its sub-address.
    USB::DriverStatus Write(std::uint8_t entity, std::uint16_t reg, std::uint16_t sub, Bytes payload)
    {
        // The sub-address sits above the ten register bits: register 49 with sub-address 2 gives
        // 0x0831, passed on as the bytes 0x08 and 0x31.
        const auto wValue = static_cast<std::uint16_t>(reg | (sub << 10));
        return SimModelTest::Write(entity, static_cast<std::uint8_t>(wValue >> 8),
                                   static_cast<std::uint8_t>(wValue & 0xFF), std::move(payload));
    }

    std::uint16_t Word(std::uint16_t reg)
    {
        // Reads the image anew on each call, so a change made just before is seen. Register r
        // occupies bytes 2r and 2r + 1, low byte first.
        const Bytes image = Read(ImageEntity, ImageAddress, ImageBytes);
        return static_cast<std::uint16_t>(image.at(2 * reg) | (image.at(2 * reg + 1) << 8));
    }
};

TEST_F(Tessaro4SimTest, ImageShowsTheClockStateOfTheUnit)
{
    const Bytes image = Read(ImageEntity, ImageAddress, ImageBytes);
    ASSERT_EQ(image.size(), ImageBytes);
    EXPECT_EQ(Word(SampleRateRegister), 3);  // 96000 Hz
    EXPECT_EQ(Word(ClockSelectedRegister), 3);
    EXPECT_EQ(Word(ClockRunningRegister), 3);
    EXPECT_EQ(Word(337), NoRate);  // S/PDIF: no signal
    EXPECT_EQ(Word(338), 3);       // ADAT
    EXPECT_EQ(Word(339), NoRate);  // no fourth source
    EXPECT_EQ(std::string(image.begin() + 2 * DeviceNameRegister, image.begin() + 2 * DeviceNameRegister + 6),
              "TSLoft");

    // Selecting the source without a signal leaves the unit running on the internal clock.
    ASSERT_EQ(simulator.SetCurrentClockSource(handle, 2), Code::Success);
    // The rate is changed too, to show that the rate register follows the unit: 176400 Hz is index
    // 4, where 96000 Hz was 3.
    ASSERT_EQ(simulator.SetSampleRate(handle, 176400), Code::Success);
    EXPECT_EQ(Word(ClockSelectedRegister), 2);
    EXPECT_EQ(Word(ClockRunningRegister), 1);
    EXPECT_EQ(Word(SampleRateRegister), 4);
}

TEST_F(Tessaro4SimTest, WritesApplyByTheRegisterLayout)
{
    struct Case {
        const char* what;
        std::uint8_t entity;
        std::uint16_t reg;
        std::uint16_t sub;
        Bytes payload;
        USB::DriverStatus status;
        std::uint16_t word;      // the word that changes
        std::uint16_t expected;  // its value afterwards
    };
    // The cases run in order on one unit, so a later case sees the writes of the earlier ones. The
    // expected word follows from the layout: bit 20 of the field at 164 is bit 4 of word 165,
    // hence 0x0010, and a gain pair at 116 with sub-address 10 fills words 126 and 127. The pair
    // appears twice because each case checks a single word.
    const Case cases[] = {
        {"bit of a 4-bit field, (v, v) form", 79, 49, 2, {1, 1}, Code::Success, 49, 0x0004},
        {"bit of a 24-bit field in its second word", 79, 164, 20, {1, 1}, Code::Success, 165, 0x0010},
        {"setting, (v, v) form keeps v", 79, 84, 0, {1, 1}, Code::Success, 84, 1},
        {"setting, word form", 79, 62, 0, {2, 0}, Code::Success, 62, 2},
        {"level word", 79, 302, 0, {0x00, 0xF6}, Code::Success, 302, 0xF600},
        {"array element", 79, 81, 2, {3, 0}, Code::Success, 83, 3},
        {"mixer output level of mixer 3", 79, 284, 2, {0x00, 0xFD}, Code::Success, 286, 0xFD00},
        {"gain pair, left word", 81, 116, 10, {0x00, 0x80, 0x00, 0xFA}, Code::Success, 126, 0x8000},
        {"gain pair, right word", 81, 116, 10, {0x00, 0x80, 0x00, 0xFA}, Code::Success, 127, 0xFA00},
        {"gain pair of analog input 4", 81, 16, 6, {0x00, 0xFA, 0x00, 0x80}, Code::Success, 22, 0xFA00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Write(c.entity, c.reg, c.sub, c.payload), c.status);
        EXPECT_EQ(Word(c.word), c.expected);
    }
}

TEST_F(Tessaro4SimTest, RefusedWritesLeaveTheImageAsItWas)
{
    // Each write breaks one rule, and the status tells which. The pair at 16 with sub-address 7
    // starts on the last of eight words, so its second word would be 24, the start of the next
    // array. Register 343 holds part of the name but can be reached only through 342.
    const std::vector<Testing::RefusedWrite> writes = {
        {"sub-address beyond a 3-bit field", 79, 80, 3, {1, 1}, Code::InvalidParameter},
        {"sub-address beyond an array", 79, 87, 2, {0, 0}, Code::InvalidParameter},
        {"pair running past the end of an array", 81, 16, 7, {0, 0, 0, 0}, Code::InvalidParameter},
        {"not a register", 79, 2, 0, {1, 1}, Code::InvalidParameter},
        {"inside the name, not a register", 79, 343, 0, {1, 1}, Code::InvalidParameter},
        {"gain write to a setting", 81, 84, 0, {1, 1}, Code::InvalidParameter},
        {"level word of one byte", 79, 302, 0, {1}, Code::InvalidLength},
        {"odd bytes to an array", 79, 81, 0, {1, 2, 3}, Code::InvalidLength},
        {"name longer than 16 bytes", 79, 342, 0, Bytes(17, 'x'), Code::InvalidLength},
        {"empty payload", 79, 84, 0, {}, Code::InvalidLength},
        {"the image block itself", 76, 2, 0, {1, 1}, Code::NotAllowed},
    };
    ExpectRefused(writes, {ImageEntity, ImageAddress, ImageBytes},
                  [this](const Testing::RefusedWrite& write) {
                      // The fields are named for a general write; here address is the register
                      // number, which the fixture's Write packs together with sub.
                      return Write(write.entity, write.address, write.sub, write.payload);
                  });
}

TEST_F(Tessaro4SimTest, DeviceNameTakesTheTextAndClearsTheRest)
{
    // Six of the sixteen bytes are sent, so the ten zeros expected below come from the padding in
    // ApplyWrite.
    ASSERT_EQ(Write(79, DeviceNameRegister, 0, {'S', 't', 'u', 'd', 'i', 'o'}), Code::Success);
    const Bytes image = Read(ImageEntity, ImageAddress, ImageBytes);
    const Bytes name(image.begin() + 2 * DeviceNameRegister, image.begin() + 2 * DeviceNameRegister + 16);
    EXPECT_EQ(name, (Bytes{'S', 't', 'u', 'd', 'i', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Tessaro4SimTest, RegisterReadsAnswerTheAddressedValue)
{
    ASSERT_EQ(Write(79, 74, 2, {1, 1}), Code::Success);
    // A bit is answered as 0 or 1 in a little-endian word, not as its mask: bit 2 reads as 1,
    // although the image word holds 4.
    EXPECT_EQ(Read(RegisterEntity, 74 | (2 << 10), 2), (Bytes{1, 0}));
    // Sub-address 1 of the array at 87 is word 88, whose factory value is 0xEC00.
    EXPECT_EQ(Read(RegisterEntity, 87 | (1 << 10), 2), (Bytes{0x00, 0xEC}));
    const Bytes name = Read(RegisterEntity, DeviceNameRegister, 16);
    EXPECT_EQ(std::string(name.begin(), name.begin() + 6), "TSLoft");
    EXPECT_TRUE(Read(RegisterEntity, 80 | (3 << 10), 2, Code::InvalidParameter).empty());
}

TEST_F(Tessaro4SimTest, FrontPanelChangesShowInTheNextRead)
{
    EXPECT_TRUE(SetPanelRegister(simulator, Serial, 74, 3, 1));
    // In an array the value replaces the whole word, here 88, while in the bit field at 74 it only
    // sets or clears one bit, so bit 3 gives 0x0008. Sub-address 4 is past that 4-bit field and is
    // refused.
    EXPECT_TRUE(SetPanelRegister(simulator, Serial, 87, 1, 0x8000));
    EXPECT_FALSE(SetPanelRegister(simulator, Serial, 74, 4, 1));
    EXPECT_FALSE(SetPanelRegister(simulator, "nobody", 74, 0, 1));
    EXPECT_EQ(Word(74), 0x0008);
    EXPECT_EQ(Word(88), 0x8000);
    EXPECT_EQ(GetRegister(simulator, Serial, 74, 3), 1);
    EXPECT_EQ(GetRegister(simulator, Serial, 74, 2), 0);
}

TEST_F(Tessaro4SimTest, MetersMoveWithTimeUntilATestFixesThem)
{
    const Bytes first = Read(MeterEntity, MeterAddress, MeterBytes);
    ASSERT_EQ(first.size(), MeterBytes);
    // The test clock has not moved, so a second read must give the same levels.
    EXPECT_EQ(Read(MeterEntity, MeterAddress, MeterBytes), first);
    clock->Advance(250ms);
    const Bytes later = Read(MeterEntity, MeterAddress, MeterBytes);
    EXPECT_NE(later, first);
    for (std::int32_t word : MetersFromBytes(later)) {
        // The shift drops the low byte and leaves a signed 24-bit sample; the factor is about 2 to
        // the power -23, so full scale comes out near 1.0.
        const double level = (word >> 8) * 1.192093e-7;
        EXPECT_GE(level, 0.0);
        EXPECT_LE(level, 0.5);
    }

    MeterWords fixed{};
    fixed[0] = 0x40000000;  // half scale
    // A negative word in the last meter checks that the sign and the full length survive the trip
    // through bytes.
    fixed[47] = -256;
    ASSERT_TRUE(SetMeters(simulator, Serial, fixed));
    clock->Advance(250ms);
    EXPECT_EQ(MetersFromBytes(Read(MeterEntity, MeterAddress, MeterBytes)), fixed);
    // A shorter request gets just the bytes it asked for, here two of the 48 words.
    EXPECT_EQ(Read(MeterEntity, MeterAddress, 8).size(), 8u);
}

}  // namespace
}  // namespace Velmara::Simulator::Tessaro4

/*
 * Drives a simulated unit with requests as a host would send them and checks the answers byte by
 * byte. The tests write through WriteEntity or change a value on the panel, then mostly read back
 * the whole image, where word n sits at bytes 2n and 2n+1. The expected words and bytes are
 * spelled out, so a change to the region table or the byte order shows up here.
 */
#include "simulator/models/SimWords.h"
#include "simulator/models/TessaroExPanel.h"
#include "simulator/testing/SimModelTesting.h"

namespace Velmara::Simulator::TessaroEx {
namespace {

using namespace std::chrono_literals;
using Testing::Bytes;
namespace Code = USB::DriverCode;

constexpr const char* Serial = "X1";

class TessaroExSimTest : public Testing::SimModelTest {
protected:
    void SetUp() override { Host("TSOctavo", Serial); }

    // Fetches the image anew on each call, so it shows the state after the latest write; address
    // 21 is taken from bytes 42 and 43.
    std::uint16_t Word(std::size_t address)
    {
        const Bytes image = Read(ImageEntity, 2, ImageBytes);
        return static_cast<std::uint16_t>(ReadLittleEndian(image, 2 * address, 2));
    }
};

TEST_F(TessaroExSimTest, ImageComesInThreePartsCutFromTheWholeImage)
{
    ASSERT_TRUE(SetPanelValue(simulator, Serial, 21, 0, 2));  // a jack in input 1
    const Bytes whole = Read(ImageEntity, 2, ImageBytes);
    ASSERT_EQ(whole.size(), ImageBytes);
    // The first part is words 3 to 30, 56 bytes, and the second words 31 to 132, 204 bytes; the 6
    // bytes before them come only with the whole image.
    EXPECT_EQ(Read(ImageEntity, 0, 56), Bytes(whole.begin() + 6, whole.begin() + 62));
    EXPECT_EQ(Read(ImageEntity, 1, 204), Bytes(whole.begin() + 62, whole.end()));
    EXPECT_EQ(Word(21), 2);
    EXPECT_EQ(std::string(whole.begin() + 2 * DeviceNameAddress, whole.begin() + 2 * DeviceNameAddress + 8),
              "TSOctavo");
    Read(ImageEntity, 3, 16, Code::InvalidParameter);
}

TEST_F(TessaroExSimTest, WritesApplyByTheImageLayout)
{
    struct Case {
        const char* what;
        std::uint8_t address;
        std::uint8_t sub;
        Bytes payload;
        std::size_t word;        // the word that changes
        std::uint16_t expected;  // its value afterwards
    };
    // The cases run in order on one unit: the last clears the bit that the first set. For an array
    // the word is address plus sub-index (32 + 16 = 48); for a bit field the value is 1 shifted by
    // the sub-index (1 << 9 = 0x0200).
    const Case cases[] = {
        {"phantom of input 3 (bit field)", 19, 2, {1, 0}, 19, 0x0004},
        {"mute of ADAT input 2 (bit 9 of a 16-bit field)", 80, 9, {1, 0}, 80, 0x0200},
        {"pad of mic input 4 (array element)", 4, 3, {1, 0}, 7, 1},
        {"left gain of USB input 1", 32, 16, {0x00, 0x80}, 48, 0x8000},
        {"right gain of mixer input 23", 56, 23, {0x00, 0xFA}, 79, 0xFA00},
        {"mixer output level (word)", 85, 0, {0x00, 0xC4}, 85, 0xC400},
        {"speakers source (word, one byte)", 15, 0, {2}, 15, 2},
        {"ADAT pair 7-8 source (one-hot mask)", 126, 3, {4, 0}, 129, 4},
        {"bit cleared again", 19, 2, {0, 0}, 19, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Write(WriteEntity, c.address, c.sub, c.payload), Code::Success);
        EXPECT_EQ(Word(c.word), c.expected);
    }
}

TEST_F(TessaroExSimTest, RefusedWritesLeaveTheImageAsItWas)
{
    // Two sub-indexes are one past the end: bit 2 of a 2-bit field, and element 24 of the array at
    // 32, which would land on word 56 of the next array. Address 90 lies inside the array at 89
    // but starts no region, so it is refused too.
    const std::vector<Testing::RefusedWrite> writes = {
        {"bit beyond a 2-bit field", WriteEntity, 13, 2, {1, 0}, Code::InvalidParameter},
        {"element beyond the gain array", WriteEntity, 32, 24, {0, 0}, Code::InvalidParameter},
        {"word with a sub-index", WriteEntity, 15, 1, {1, 0}, Code::InvalidParameter},
        {"not an address of the image", WriteEntity, 90, 0, {1, 0}, Code::InvalidParameter},
        {"three bytes to a word", WriteEntity, 85, 0, {1, 2, 3}, Code::InvalidLength},
        {"empty payload", WriteEntity, 15, 0, {}, Code::InvalidLength},
        {"name longer than 16 bytes", WriteEntity, 104, 0, Bytes(17, 'x'), Code::InvalidLength},
        {"the image block itself", ImageEntity, 2, 0, {1, 0}, Code::NotAllowed},
        {"the meter block", MeterEntity, 0, 0, {1, 0}, Code::NotAllowed},
    };
    ExpectRefused(writes, {ImageEntity, 2, ImageBytes});
}

TEST_F(TessaroExSimTest, DeviceNameTakesTheTextAndClearsTheRest)
{
    ASSERT_EQ(Write(WriteEntity, 104, 0, {'S', 't', 'u', 'd', 'i', 'o'}), Code::Success);
    const Bytes image = Read(ImageEntity, 2, ImageBytes);
    // Bytes 208 to 223 are words 104 to 111. The name before was two letters longer, so the zeros
    // show that its tail is gone.
    EXPECT_EQ(Bytes(image.begin() + 208, image.begin() + 224),
              (Bytes{'S', 't', 'u', 'd', 'i', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TessaroExSimTest, WriteEntityAnswersReadsByAddress)
{
    ASSERT_EQ(Write(WriteEntity, 104, 0, {'D', 'e', 's', 'k'}), Code::Success);
    EXPECT_EQ(Read(WriteEntity, 0x6800, 16), (Bytes{'D', 'e', 's', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(SetPanelValue(simulator, Serial, 80, 9, 1));
    // A bit is answered as a whole word of 0 or 1, not at its place in the field.
    EXPECT_EQ(Read(WriteEntity, 0x5009, 2), (Bytes{1, 0}));
    EXPECT_EQ(Read(WriteEntity, 0x5008, 2), (Bytes{0, 0}));
    Read(WriteEntity, 0x5A00, 2, Code::InvalidParameter);
}

TEST_F(TessaroExSimTest, DeviceModeWriteMakesTheUnitReenumerate)
{
    Testing::HotplugRecorder hotplug(simulator);
    ASSERT_EQ(Write(WriteEntity, 131, 0, {1, 0}), Code::Success);  // SMUX: no restart
    ASSERT_EQ(Write(WriteEntity, DeviceModeAddress, 0, {1, 0}), Code::Success);
    EXPECT_EQ(hotplug.WaitFor(2), (std::vector<bool>{false, true}));
    EXPECT_EQ(Word(DeviceModeAddress), 1);  // the unit is back with its new mode

    // Index 1 is the mode write, as the two writes are the first requests of the test; 0x6600 is
    // address 102 in the high byte and sub-index 0.
    const std::vector<SimRequest> requests = simulator.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[1].operation, "AudioControlRequestSet");
    EXPECT_EQ(requests[1].Entity(), WriteEntity);
    EXPECT_EQ(requests[1].wValue, 0x6600);
    EXPECT_EQ(requests[1].data, (Bytes{1, 0}));
}

TEST_F(TessaroExSimTest, MetersMoveWithTimeUntilATestFixesThem)
{
    const Bytes first = Read(MeterEntity, MeterAddress, MeterBytes);
    ASSERT_EQ(first.size(), MeterBytes);
    clock->Advance(250ms);
    EXPECT_NE(Read(MeterEntity, MeterAddress, MeterBytes), first);

    MeterWords fixed{};
    fixed[36] = 0x7FFFFF00;
    ASSERT_TRUE(SetMeters(simulator, Serial, fixed));
    // Advancing the clock after fixing the words shows that time no longer moves them; word 36 is
    // then read at byte 144.
    clock->Advance(250ms);
    const Bytes meters = Read(MeterEntity, MeterAddress, MeterBytes);
    EXPECT_EQ(ReadLittleEndian(meters, 4 * 36, 4), 0x7FFFFF00u);
    EXPECT_EQ(ReadLittleEndian(meters, 0, 4), 0u);
}

}  // namespace
}  // namespace Velmara::Simulator::TessaroEx

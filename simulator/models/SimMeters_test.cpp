/*
 * Runs the same meter tests against each model, reading the meters through the simulator's
 * requests as a host would. A MeterModel row tells where a model's block is read and which words
 * given levels must produce, so the tests themselves name no model. Each test hosts one unit with
 * chosen signals, reads the block and compares single words. Another model needs only another row
 * at the end.
 */
#include "simulator/models/Rack16Panel.h"
#include "simulator/models/SimWords.h"
#include "simulator/models/Tessaro2Panel.h"
#include "simulator/models/Tessaro4Panel.h"
#include "simulator/models/TessaroExPanel.h"
#include "simulator/testing/SimModelTesting.h"
#include "velmarausblib/src/protocol/StateProtocol.h"

#include <gtest/gtest.h>

namespace Velmara::Simulator {
namespace {

using namespace std::chrono_literals;
using Testing::Bytes;
using Kind = SimMeterSignal::Kind;

constexpr const char* MeterSerial = "M1";

// A model's meter block: where it is read, its words, and the words that levels give there.
struct MeterModel {
    const char* model;
    std::uint8_t entity;  // MEM entity of the block; 0: the rack's GET_METERS vendor request
    std::size_t count;
    std::size_t wordBytes;
    // A level of 10^(-6/20), about 0.50119, times full scale and rounded down. Both 32768 and
    // 32767 give 16422 that way.
    std::uint32_t minus6Dbfs;  // the word of -6 dBFS
    std::uint32_t fullScale;   // the word of 0 dBFS and above
    std::uint32_t fixedWord;   // a word to fix
    // Plain function pointer, so that each model's SetMeters, with its own type of words, fits the
    // same table.
    bool (*fix)(Simulator& simulator, const std::string& serial, std::size_t channel, std::uint32_t value);
};

// Fixes the channel's word to value through the model's SetMeters, every other word to 0.
template <typename Words, auto SetMeters>
bool FixWord(Simulator& simulator, const std::string& serial, std::size_t channel, std::uint32_t value)
{
    Words words{};
    // A vector starts empty and is grown just far enough to hold the channel. A type without
    // resize, such as std::array, has its full size and skips this.
    if constexpr (requires { words.resize(channel + 1); })
        words.resize(channel + 1);
    // The table holds unsigned 32-bit values; the cast brings them to the model's own word type.
    words[channel] = static_cast<typename Words::value_type>(value);
    return SetMeters(simulator, serial, words);
}

class ModelMeters : public Testing::SimModelTest, public ::testing::WithParamInterface<MeterModel> {
protected:
    void HostWith(std::vector<SimMeterSignal> signals)
    {
        SimUnit unit;
        unit.model = GetParam().model;
        // The fix functions find the unit by this serial, so it must match the one passed to them.
        unit.serial = MeterSerial;
        unit.meterSignals = std::move(signals);
        Host(unit);
    }

    Bytes Block()
    {
        const MeterModel& m = GetParam();
        const auto length = static_cast<std::uint16_t>(m.count * m.wordBytes);
        if (m.entity != 0)
            return Read(m.entity, 0, length);
        // Filled with 0xAA so that bytes the simulator leaves unwritten do not pass for silence.
        Bytes data(length, 0xAA);
        std::uint32_t transferred = 0;
        EXPECT_EQ(simulator.ClassVendorRequestIn(handle, 0, USB::DriverRequestKind::Vendor,
                                                 USB::Protocol::StateRequest::Meters, 0, 0, length,
                                                 data.data(), transferred, 1000),
                  USB::DriverCode::Success);
        // Cut to what really arrived, so a short reply shows up in the size check of the test.
        data.resize(transferred);
        return data;
    }

    std::uint32_t Word(const Bytes& block, std::size_t channel)
    {
        // The channel is turned into a byte offset: channel 3 of 4-byte words starts at byte 12.
        return ReadLittleEndian(block, channel * GetParam().wordBytes, GetParam().wordBytes);
    }

    // Tests put a signal on the last channel to prove that the block is filled to its end.
    std::size_t Last() const { return GetParam().count - 1; }
};

SimMeterSignal ConstantOn(std::size_t channel, double dbfs)
{
    return {.channel = channel, .kind = Kind::Constant, .dbfs = dbfs};
}

TEST_P(ModelMeters, ShowTheLevelsOfTheirSignalsAndSilenceElsewhere)
{
    // The three levels cover a normal word, one above full scale that must stop at the largest
    // word, and one of 10^-10, which rounds down to 0 even in 2^23 steps.
    HostWith({ConstantOn(Last(), -6), ConstantOn(0, 3), ConstantOn(1, -200)});
    const Bytes block = Block();
    // An assertion that ends the test, since the words below are read at offsets that a shorter
    // block would not have.
    ASSERT_EQ(block.size(), GetParam().count * GetParam().wordBytes);
    EXPECT_EQ(Word(block, Last()), GetParam().minus6Dbfs);
    EXPECT_EQ(Word(block, 0), GetParam().fullScale);
    EXPECT_EQ(Word(block, 1), 0u) << "below the word's resolution";
    EXPECT_EQ(Word(block, 2), 0u) << "a channel the list leaves out";
}

TEST_P(ModelMeters, FollowTheSimulatorsClock)
{
    // The sweep starts at -60 dBFS, a level of 0.001, well under the hundredth of full scale
    // allowed for the first reading.
    HostWith({{.channel = 3, .kind = Kind::Sweep, .fromDbfs = -60, .toDbfs = 0, .periodMs = 2000}});
    EXPECT_LT(Word(Block(), 3), GetParam().fullScale / 100);
    clock->Advance(1000ms);
    // Half of the 2000 ms period has passed, where the sweep is at its top of 0 dBFS.
    EXPECT_EQ(Word(Block(), 3), GetParam().fullScale);
}

TEST_P(ModelMeters, FixedMetersOverrideTheSignals)
{
    HostWith({ConstantOn(Last(), -6)});
    ASSERT_TRUE(GetParam().fix(simulator, MeterSerial, 2, GetParam().fixedWord));
    const Bytes block = Block();
    EXPECT_EQ(Word(block, 2), GetParam().fixedWord);
    // The signal would give the -6 dBFS word here. Reading 0 shows that fixing one channel
    // replaces the whole block, not just that channel.
    EXPECT_EQ(Word(block, Last()), 0u);
}

// The counts and entities must match the models' own layouts, because Block derives its read
// length and address from them. The lambda names each case after its model; GoogleTest requires
// such names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Models, ModelMeters,
    ::testing::Values(MeterModel{.model = "TS2",
                                 .entity = 77,
                                 .count = 22,
                                 .wordBytes = 2,
                                 .minus6Dbfs = 16422,
                                 .fullScale = 32768,
                                 .fixedWord = 0x1234,
                                 .fix = FixWord<Tessaro2::MeterWords, Tessaro2::SetMeters>},
                      MeterModel{.model = "TSLoft",
                                 .entity = 75,
                                 .count = 48,
                                 .wordBytes = 4,
                                 .minus6Dbfs = 0x4026E700,
                                 .fullScale = 0x7FFFFF00,
                                 .fixedWord = 0x40000000,
                                 .fix = FixWord<Tessaro4::MeterWords, Tessaro4::SetMeters>},
                      MeterModel{.model = "TSOctavo",
                                 .entity = 17,
                                 .count = 38,
                                 .wordBytes = 4,
                                 .minus6Dbfs = 0x4026E700,
                                 .fullScale = 0x7FFFFF00,
                                 .fixedWord = 0x40000000,
                                 .fix = FixWord<TessaroEx::MeterWords, TessaroEx::SetMeters>},
                      MeterModel{.model = "TSRack16",
                                 .entity = 0,
                                 .count = 118,
                                 .wordBytes = 2,
                                 .minus6Dbfs = 16422,
                                 .fullScale = 32767,
                                 .fixedWord = 0x1234,
                                 .fix = FixWord<std::vector<std::uint16_t>, Rack16::SetMeters>}),
    [](const auto& info) { return std::string(info.param.model); });

}  // namespace
}  // namespace Velmara::Simulator

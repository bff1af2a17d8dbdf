#include "tscc/src/StateControllers/MultiState/StateAccess.h"

#include "basictools/testing/LogCapture.h"
#include "tscc/src/Controller/params/USBParameter.h"

#include <gtest/gtest.h>

#include <array>

namespace Velmara::Tessaro {
namespace {

// Three fields: index 0 one word, index 1 three words (from word 1), index 2 four words (from word 4).
constexpr std::array<std::uint16_t, 3> Shift = {0, 1, 4};
using Record = std::array<std::uint16_t, 8>;

TEST(StateAccessTest, BitAndWordReads)
{
    const Record record = {0x8001, 0x0004, 0x0002, 0x1234, 0x0000, 0xFFFF, 0x0000, 0xBEEF};
    struct Case {
        const char* what;
        StateGetter getter;
        std::int32_t index;
        std::int32_t sub;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {"bit 0 of the first word", GetValFromStateBit, 0, 0, 1},
        {"sub 15 is the top bit of the first word", GetValFromStateBit, 0, 15, 1},
        {"a clear bit", GetValFromStateBit, 0, 1, 0},
        {"sub 17 is bit 1 of the field's second word", GetValFromStateBit, 1, 17, 1},
        {"sub 16 is bit 0 of the field's second word", GetValFromStateBit, 1, 16, 0},
        {"bits count from the field's first word", GetValFromStateBit, 1, 2, 1},
        {"bit in the third word", GetValFromStateBit, 2, 16 + 3, 1},
        {"the field's first word", GetValFromStateWord, 1, 0, 0x0004},
        {"word sub 2 of the field", GetValFromStateWord, 1, 2, 0x1234},
        {"last word of the record", GetValFromStateWord, 2, 3, 0xBEEF},
        {"word past the record reads 0", GetValFromStateWord, 2, 4, 0},
        {"bit past the record reads 0", GetValFromStateBit, 2, 64, 0},
        {"index past the shift table reads 0", GetValFromStateWord, 3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.getter(record, c.index, c.sub, Shift), c.expected) << c.what;
}

TEST(StateAccessTest, BitAndWordWrites)
{
    struct Case {
        const char* what;
        StateSetter setter;
        std::int32_t index;
        std::int32_t sub;
        std::uint16_t value;
        std::size_t word;  // the word looked at
        std::uint16_t before;
        std::uint16_t after;
    };
    const Case cases[] = {
        {"clearing bit 3 of 0x000F", SetValFromStateBit, 0, 3, 0, 0, 0x000F, 0x0007},
        {"setting a bit already set changes nothing", SetValFromStateBit, 0, 3, 1, 0, 0x000F, 0x000F},
        {"clearing a clear bit changes nothing", SetValFromStateBit, 0, 4, 0, 0, 0x000F, 0x000F},
        {"any non-zero value sets the bit", SetValFromStateBit, 0, 15, 0x0200, 0, 0x0001, 0x8001},
        {"sub 17 sets bit 1 of the field's second word", SetValFromStateBit, 1, 17, 1, 2, 0x0100, 0x0102},
        {"a word", SetValFromStateWord, 1, 2, 0xFA00, 3, 0x0000, 0xFA00},
        {"word past the record is not written", SetValFromStateWord, 2, 4, 0xFFFF, 7, 0x1111, 0x1111},
        {"bit past the record is not written", SetValFromStateBit, 2, 64, 1, 7, 0x1111, 0x1111},
    };
    for (const Case& c : cases) {
        Record record{};
        record.fill(0x1111);
        record[c.word] = c.before;
        Record expected = record;
        expected[c.word] = c.after;
        c.setter(record, c.index, c.sub, c.value, Shift);
        EXPECT_EQ(record, expected) << c.what;
    }
}

TEST(StateAccessTest, ValueTypeChoosesTheAccess)
{
    Velmara::Testing::LogCapture log({"state"}, "warning");
    const Record record = {0x0000, 0x0006, 0x0000, 0x0000, 0, 0, 0, 0};
    struct Case {
        ValType type;
        std::uint16_t read;  // index 1, sub 1
    };
    const Case cases[] = {{ValType::Bitfield, 1}, {ValType::Value, 0},  {ValType::Enum, 0},
                          {ValType::Level, 0},    {ValType::String, 0}, {ValType::Array, 0}};
    for (const Case& c : cases) {
        USBParameter parameter;
        parameter.mName = "P";
        parameter.mValType = c.type;
        const StateAccess access = DeduceStateAccess(parameter);
        EXPECT_EQ(access.getter(record, 1, 1, Shift), c.read) << static_cast<int>(c.type);
        Record written = record;
        access.setter(written, 1, 0, 0x0002, Shift);
        EXPECT_EQ(written[1], c.type == ValType::Array      ? 0x0006
                              : c.type == ValType::Bitfield ? 0x0007
                                                            : 0x0002)
            << static_cast<int>(c.type);
    }
    EXPECT_EQ(log.LinesWith("GetValFromState function cannot be deduced for param P").size(), 1u);
    EXPECT_EQ(log.LinesWith("SetValFromState function cannot be deduced for param P").size(), 1u);
    EXPECT_EQ(log.LinesWith("Using dummy GetValFromState for param.").size(), 1u);
    EXPECT_EQ(log.LinesWith("Using dummy SetValFromState for param.").size(), 1u);
}

}  // namespace
}  // namespace Velmara::Tessaro

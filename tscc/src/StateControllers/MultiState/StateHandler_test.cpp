/*
 * Tests GlobalsHandler by feeding it raw 312-byte records and single-field updates and checking
 * which bindings react. The fixture gives bindings callbacks that append their name to one of two
 * lists, so both the choice of bindings and their order can be compared. A change test needs two
 * records: one stored and committed as the previous one, then one stored as the current one. Other
 * tests read values and text back, run the apply functions from a parameter's id, and use the
 * handler from two threads at once.
 */
#include "tscc/src/StateControllers/MultiState/StateHandler.h"

#include "tscc/src/StateControllers/TsRack16/Ts16StateHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using namespace Ts16Fw;
using TsRack16::GlobalsBinding;
using TsRack16::GlobalsHandler;

// The data size is in bytes: the default 2 is one 16-bit word, while the device name passes 14 for
// its whole text field.
USBParameter MakeParameter(std::int32_t id, ValType type, std::int32_t dataSize = 2)
{
    USBParameter parameter;
    parameter.mId = id;
    parameter.mName = "P" + std::to_string(id);
    parameter.mValType = type;
    parameter.mDataSize = dataSize;
    return parameter;
}

// A globals handler whose bindings record, in order, which of them were notified and applied.
class GlobalsHandlerTest : public ::testing::Test {
protected:
    // The name is captured by copy, so each callback still holds its own label after Bind's
    // argument is gone. Notify and apply write to separate lists, which lets a test tell a
    // device-side change from a parameter-side one.
    GlobalsBinding& Bind(USBParameter& parameter, tsss_globals_state_param_index_e index, std::int32_t sub,
                         const std::string& name)
    {
        return handler.Bind(
            parameter, index, sub, [this, name](GlobalsBinding*) { notified.push_back(name); },
            [this, name](GlobalsBinding*) { applied.push_back(name); });
    }
    // The record bytes with the byte changed.
    static std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t byte,
                                          std::uint8_t value)
    {
        // The vector was taken by value, so the caller's record stays as it was and can serve as
        // the unchanged side of the comparison.
        bytes[byte] = value;
        return bytes;
    }
    // Takes before as the previous record and after as the current one, then asks what changed.
    std::vector<std::string> Changed(const std::vector<std::uint8_t>& before,
                                     const std::vector<std::uint8_t>& after)
    {
        handler.StoreState(before);
        // The commit has to come between the two stores: it turns the first record into the
        // previous one, against which the second is compared.
        handler.CommitState();
        handler.StoreState(after);
        // Drops what earlier calls in the same test recorded, so the result holds this
        // comparison's notifications alone.
        notified.clear();
        handler.NotifyChanges(false);
        return notified;
    }

    GlobalsHandler handler;
    std::vector<std::string> notified;
    std::vector<std::string> applied;
    USBParameter deviceName = MakeParameter(100, ValType::String, 14);
    USBParameter preset = MakeParameter(101, ValType::Value);
    USBParameter option = MakeParameter(102, ValType::Bitfield);
};

TEST_F(GlobalsHandlerTest, ChangeTestComparesTheBoundValueOrTheWholeText)
{
    Bind(deviceName, iDEVICENAME, 0, "name");   // 14 bytes from byte 34
    Bind(preset, iCURRENTPRESET, 0, "preset");  // word 24, byte 48
    Bind(option, iDEVICEOPTIONS, 3, "option");  // bit 3 of word 155
    // 312 bytes are 156 words, so word 155 with the option bits is the last one, at bytes 310 and
    // 311.
    std::vector<std::uint8_t> full(312, 0);
    std::memcpy(full.data() + 34, "ABCDEFGHIJKLMN", 14);  // a full-length name: no NUL in the field
    struct Case {
        const char* what;
        std::size_t byte;
        std::uint8_t value;
        std::vector<std::string> changed;
    };
    // Each case changes one byte. Bit 3 of word 155 is 0x08 in the low byte 310, so writing 0x04
    // there changes the same word but not the bound bit, and nothing may be notified.
    const Case cases[] = {
        {"the name's first byte", 34, 'X', {"name"}},
        {"a byte of the name past its first word", 37, 'X', {"name"}},
        {"the last byte of a full-length name", 47, 'X', {"name"}},
        {"the byte after the name (the current preset)", 48, 1, {"preset"}},
        {"the byte before the name (reserved)", 33, 1, {}},
        {"the bound bit", 310, 0x08, {"option"}},
        {"another bit of the same word", 310, 0x04, {}},
        {"the unbound second word of a bound field", 295, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Changed(full, With(full, c.byte, c.value)), c.changed) << c.what;
    // With no NUL in the field, the text comparison has to end at the field's 14 bytes; equal
    // records must give no notification.
    EXPECT_EQ(Changed(full, full), std::vector<std::string>{}) << "an unchanged full-length name";
}

TEST_F(GlobalsHandlerTest, ChangeTestVisitsEveryField)
{
    GlobalsBinding& binding = Bind(preset, iCURRENTPRESET, 0, "preset");
    // The binding now covers two fields. The test changes byte 50 and leaves the preset's own word
    // at byte 48 alone, so a comparison that stopped at the first field would miss the change.
    binding.AddAccessor(preset, iPRESETHASCHANGED, "changed flag");
    const std::vector<std::uint8_t> zeros(312, 0);
    EXPECT_EQ(Changed(zeros, With(zeros, 50, 1)), std::vector<std::string>{"preset"});
}

TEST_F(GlobalsHandlerTest, FullLengthTextReadsWithoutNul)
{
    GlobalsBinding& binding = Bind(deviceName, iDEVICENAME, 0, "name");
    std::vector<std::uint8_t> bytes(312, 0);
    std::memcpy(bytes.data() + 34, "ABCDEFGHIJKLMN", 14);
    // Byte 48 directly follows the text at bytes 34 to 47. A read that looked for a NUL instead of
    // stopping at the field's size would append this Z.
    bytes[48] = 'Z';  // the next field is not part of the text
    handler.StoreState(bytes);
    EXPECT_EQ(handler.ReadText(binding), "ABCDEFGHIJKLMN");
    // Byte 37 is the fourth character, so a NUL there ends the text after the three at bytes 34 to
    // 36.
    bytes[37] = 0;
    handler.StoreState(bytes);
    EXPECT_EQ(handler.ReadText(binding), "ABC");
}

TEST_F(GlobalsHandlerTest, UpdateRunsEveryBindingOfTheField)
{
    USBParameter asWord = MakeParameter(103, ValType::Value);
    Bind(option, iDEVICEOPTIONS, 1, "bit");
    Bind(asWord, iDEVICEOPTIONS, 1, "word");
    Bind(preset, iCURRENTPRESET, 0, "preset");
    // Two parameters share this field and sub index, one as a bit and one as a word; both must be
    // notified, in the order they were bound, and the preset binding must not.
    handler.ApplyUpdate({iDEVICEOPTIONS, 1, 0x0005});
    EXPECT_EQ(notified, (std::vector<std::string>{"bit", "word"}));
    // The bit setter set bit 1, then the word setter stored the word at sub 1 (word 156 is past the
    // record: not written, so only the bit is left).
    const std::vector<std::uint8_t> bytes = handler.GetState();
    // Bit 1 of the value 0x0005 is clear, yet the record ends with bit 1 set: the sub index picks
    // the bit to write, not the bit of the value to read.
    EXPECT_EQ(bytes[310], 0x02);
    handler.ApplyUpdate({iCURRENTPRESET, 1, 3});  // a sub index no binding holds
    EXPECT_EQ(notified.size(), 2u);
}

TEST_F(GlobalsHandlerTest, ValueOfATwiceBoundParameterComesFromItsLastBinding)
{
    Bind(option, iDEVICEOPTIONS, 0, "bit");
    Bind(option, iCURRENTPRESET, 0, "as preset");
    std::vector<std::uint8_t> bytes(312, 0);
    // The two bindings now disagree, 0 from the option bit and 1 from the preset, so the value
    // read shows which of them was used.
    bytes[48] = 1;  // bit 0 of the current preset; option bit 0 stays clear
    handler.StoreState(bytes);
    std::uint16_t value = 0;
    ASSERT_TRUE(handler.GetParamValue(option.mId, value));
    EXPECT_EQ(value, 1);
    // The preset is not bound in this test. The 77 shows that a failed lookup leaves the caller's
    // variable untouched.
    value = 77;
    EXPECT_FALSE(handler.GetParamValue(preset.mId, value));
    EXPECT_EQ(value, 77);
}

TEST_F(GlobalsHandlerTest, ParameterChangesRunTheApplyFunctionsOfTheirBindings)
{
    USBParameter matrix = MakeParameter(104, ValType::Value);
    // The same extra parameter is attached to both bindings, so one change of it has to run both
    // apply functions, in binding order.
    Bind(preset, iCURRENTPRESET, 0, "preset").AddNamedParam("MatrixButtonParam", &matrix);
    Bind(option, iDEVICEOPTIONS, 0, "option").AddNamedParam("MatrixButtonParam", &matrix);
    EXPECT_TRUE(handler.HandleParam(matrix.mId));
    EXPECT_EQ(applied, (std::vector<std::string>{"preset", "option"}));
    EXPECT_FALSE(handler.HandleParam(999));
    EXPECT_THROW(handler.Bindings()[0].GetNamedParam("DiscreteParam"), std::out_of_range);

    // An exception from an apply function must not leave HandleParam; the caller sees it as false,
    // the same result as for an unknown id.
    handler.Bind(deviceName, iDEVICENAME, 0, nullptr,
                 [](GlobalsBinding*) { throw std::runtime_error("device gone"); });
    EXPECT_FALSE(handler.HandleParam(deviceName.mId));
}

TEST_F(GlobalsHandlerTest, NothingChangedRightAfterACommit)
{
    Bind(preset, iCURRENTPRESET, 0, "preset");
    handler.StoreState(std::vector<std::uint8_t>(312, 9));
    // Committing makes the stored record the previous one too, so the two sides are equal until
    // another record arrives.
    handler.CommitState();
    handler.NotifyChanges(false);
    EXPECT_TRUE(notified.empty());
    // With true the binding is notified although nothing differs.
    handler.NotifyChanges(true);
    EXPECT_EQ(notified, std::vector<std::string>{"preset"});
}

// The polling thread stores records and updates while the worker reads them: the handler's lock
// keeps the two apart (a race that ThreadSanitizer reports without it).
TEST_F(GlobalsHandlerTest, RecordsAreReadAndWrittenFromTwoThreads)
{
    handler.Bind(deviceName, iDEVICENAME, 0, nullptr, nullptr);
    // The apply function calls back into the handler, so HandleParam must not hold a non-recursive
    // lock while it runs one, or this thread would block itself.
    handler.Bind(preset, iCURRENTPRESET, 0, nullptr,
                 [this](GlobalsBinding*) { handler.ReadText(handler.Bindings().front()); });
    auto polling = std::async(std::launch::async, [this] {
        std::vector<std::uint8_t> bytes(312, 'a');
        for (std::uint16_t round = 0; round < 500; ++round) {
            handler.CommitState();
            bytes[40] = static_cast<std::uint8_t>(round);
            handler.StoreState(bytes);
            // StoreState has just filled the preset's word with the letter bytes; this update puts
            // the round number back, so the last round leaves 499.
            handler.ApplyUpdate({iCURRENTPRESET, 0, round});
            handler.NotifyChanges(false);
        }
    });
    std::uint16_t value = 0;
    for (int round = 0; round < 500; ++round) {
        handler.HandleParam(preset.mId);
        handler.GetParamValue(preset.mId, value);
    }
    // Waits for the polling thread and rethrows anything it threw. The value is fixed only from
    // here on; during the loop above it depends on timing.
    polling.get();
    ASSERT_TRUE(handler.GetParamValue(preset.mId, value));
    EXPECT_EQ(value, 499);
}

}  // namespace
}  // namespace Velmara::Tessaro

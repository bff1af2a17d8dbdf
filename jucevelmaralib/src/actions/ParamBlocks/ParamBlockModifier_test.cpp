/*
 * Exercises the modifier end to end: a test names parameters, builds the action from XML, calls a
 * slot by name and compares values, buffers, emitted signals and logged lines. The fixture derives
 * the values from the ids, so an expected number tells which parameter it was read from. Two
 * parameterised suites cover elements that must fail to build and index pairs that must be
 * refused. Building comes before recording signals or calling slots, since both find the action by
 * its title.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockModifier.h"

#include "jucevelmaralib/src/actions/testing/NamedParametersTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Two envelopes of two parameters (ids 1 to 4) and two of three (ids 11 to 16), values by id.
class ParamBlockModifierTest : public NamedParametersTest {
protected:
    ParamBlockModifierTest()
    {
        NameParameters(1, {"Env1 Attack", "Env1 Decay", "Env2 Attack", "Env2 Decay"});
        NameParameters(11, {"Lfo1 Rate", "Lfo1 Depth", "Lfo1 Data", "Lfo2 Rate", "Lfo2 Depth", "Lfo2 Data"});
        // Id 3 holds 0.03 and id 14 holds 0.14, so after a copy or swap the number names its
        // source.
        for (int id : {1, 2, 3, 4, 11, 12, 13, 14, 15, 16})
            Param(id).value = 0.01f * static_cast<float>(id);
    }
    bool BuildModifier(const std::string& attributes, const std::string& children = "")
    {
        return BuildActions("<param_block_modifier title=\"M\" " + attributes + ">" + children +
                            "</param_block_modifier>");
    }
    void RecordAll()
    {
        for (const char* name : {"BeforePaste", "AfterPaste", "BeforeSwap", "AfterSwap"})
            RecordSignal<>(Action<ParamBlockModifier>("M"), name, emitted[name]);
    }
    std::vector<float> Values(std::initializer_list<int> ids)
    {
        std::vector<float> values;
        for (int id : ids)
            values.push_back(Param(id).value);
        return values;
    }

    std::map<std::string, std::vector<std::string>> emitted;
};

TEST_F(ParamBlockModifierTest, CopyingTheFirstEnvelopeWritesBothParametersOfTheSecond)
{
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Env${BLOCK_IDX} Attack" max-block="2")"))
        << builder->GetLastError();
    RecordAll();
    CallSlot<void(int, int)>("M", "CopyPasteBlock", 0, 1);
    EXPECT_THAT(Values({1, 2, 3, 4}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f, 0.01f, 0.02f}));
    // One write with the notify flag set; a swap would record false here.
    EXPECT_THAT(Param(3).valuesSet, ElementsAre(std::pair(0.01f, true)));
    EXPECT_THAT(emitted["BeforePaste"], ElementsAre(""));
    EXPECT_THAT(emitted["AfterPaste"], ElementsAre(""));
}

TEST_F(ParamBlockModifierTest, AFixedBlockSizeTouchesOnlyTheFirstParametersOfEachBlock)
{
    // Starting at the second parameter is accepted because a block-size is given; without one the
    // same pattern fails, as in the NotFirst case.
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Env${BLOCK_IDX} Decay" block-size="1" max-block="2")"))
        << builder->GetLastError();
    CallSlot<void(int, int)>("M", "CopyPasteBlock", 0, 1);
    // Block 0 is id 2 alone and block 1 is id 4 alone, so 0.02 lands in id 4 and both Attack
    // values stay.
    EXPECT_THAT(Values({1, 2, 3, 4}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f, 0.03f, 0.02f}));
}

TEST_F(ParamBlockModifierTest, LettersNameTheBlocksWithTheAlphabeticalIndex)
{
    NameParameters(1, {"EnvA Attack", "EnvA Decay", "EnvB Attack", "EnvB Decay"});
    // A start value of 9 is refused for numbered blocks, as the StartAboveEight case shows, but
    // accepted here, where the first mark is 'A'.
    ASSERT_TRUE(BuildModifier(
        R"(block-start-param="Env${BLOCK_IDX} Attack" use-alphabetical-index="true" start-value="9" max-block="2")"))
        << builder->GetLastError();
    CallSlot<void(int, int)>("M", "CopyPasteBlock", 1, 0);
    EXPECT_THAT(Values({1, 2, 3, 4}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.03f, 0.04f, 0.03f, 0.04f}));
}

// what becomes the suffix of the test name, so it must be unique in the suite and made of
// characters GoogleTest accepts there; message need only be part of the reported error.
struct LoadFault {
    const char* what;
    const char* element;
    const char* message;
};

class ParamBlockModifierLoadTest : public ParamBlockModifierTest,
                                   public ::testing::WithParamInterface<LoadFault> {};

TEST_P(ParamBlockModifierLoadTest, AFaultyElementFailsTheBuildWithItsMessage)
{
    EXPECT_FALSE(BuildActions(GetParam().element));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().message));
    // The macro is defined while names are resolved, so a build that fails in the middle must
    // still remove it, or the next action would find the name taken.
    EXPECT_FALSE(builder->GetShared().stringConstants.contains("BLOCK_IDX"));
}

// NotFirst starts at Decay without a block-size, which leaves Env1 Attack in front of it.
// SizeAboveBlock asks for 3 parameters where an envelope has 2. UnknownName reports the name with
// the macro already replaced by the first mark, while IgnoreOfUnknownBlock reports it with the
// macro still in place, since an ignore list's pattern is compared before the macro is defined.
INSTANTIATE_TEST_SUITE_P(
    Faults, ParamBlockModifierLoadTest,
    ::testing::Values(
        LoadFault{
            "NotFirst",
            R"(<param_block_modifier title="M" block-start-param="Env${BLOCK_IDX} Decay" max-block="2"/>)",
            "M: block-start-param 'Env${BLOCK_IDX} Decay' is not the first param of the block. There's at "
            "least one parameter before: 'Env1 Attack'"},
        LoadFault{
            "StartAboveEight",
            R"(<param_block_modifier title="M" block-start-param="Env${BLOCK_IDX} Attack" start-value="9"
                     max-block="2"/>)",
            "M: can't have a start value greater than 8 (the code needs to be changed)."},
        LoadFault{
            "NegativeStart",
            R"(<param_block_modifier title="M" block-start-param="Env${BLOCK_IDX} Attack" start-value="-1"
                     max-block="2"/>)",
            "M: invalid start value."},
        LoadFault{"NoMacro",
                  R"(<param_block_modifier title="M" block-start-param="Env1 Attack" max-block="2"/>)",
                  "M: block-start-param attribute MUST contain the BLOCK_IDX macro."},
        LoadFault{
            "MacroTwice",
            R"(<param_block_modifier title="M" block-start-param="Env${BLOCK_IDX}${BLOCK_IDX}" max-block="2"/>)",
            "M: block-start-param attribute must contain the BLOCK_IDX macro ONLY ONCE."},
        LoadFault{"NoBlock", R"(<param_block_modifier title="M" max-block="2"/>)",
                  "M: param_block_modifier needs at least one block-start-param attribute."},
        LoadFault{
            "UnknownName",
            R"(<param_block_modifier title="M" block-start-param="Osc${BLOCK_IDX} Attack" max-block="2"/>)",
            "Parameter name \"Osc1 Attack\" not found"},
        LoadFault{"SizeAboveBlock",
                  R"(<param_block_modifier title="M" block-start-param="Env${BLOCK_IDX} Attack" block-size="3"
                     max-block="2"/>)",
                  "M: param_block_modifier block-size is greater than the size of the block"},
        LoadFault{"IgnoreOfUnknownBlock",
                  R"(<param_block_modifier title="M" block-start-param="Env${BLOCK_IDX} Attack" max-block="2">
                       <copy_ignore block-start-param="Lfo${BLOCK_IDX} Rate">
                         <multiple_params param="Lfo${BLOCK_IDX} Depth"/></copy_ignore></param_block_modifier>)",
                  "Lfo${BLOCK_IDX} Rate is not a valid param name"}),
    [](const auto& info) { return info.param.what; });

TEST_F(ParamBlockModifierTest, ABlockIndexThatIsAlreadyAConstantRefusesTheAction)
{
    // A constant of that name may belong to the surrounding document, so the build is refused
    // rather than the value replaced.
    builder->GetShared().stringConstants["BLOCK_IDX"] = "7";
    EXPECT_FALSE(BuildModifier(R"(block-start-param="Env${BLOCK_IDX} Attack" max-block="2")"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("M: macro BLOCK_IDX is already defined. Can't use param_block_modifier :("));
}

struct BadCall {
    const char* what;
    const char* slot;
    int first;
    int second;
    const char* logged;
};

class ParamBlockModifierCallTest : public ParamBlockModifierTest,
                                   public ::testing::WithParamInterface<BadCall> {};

TEST_P(ParamBlockModifierCallTest, ABadIndexIsLoggedAndChangesNothing)
{
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Env${BLOCK_IDX} Attack" max-block="2")"));
    RecordAll();
    CallSlot<void(int, int)>("M", GetParam().slot, GetParam().first, GetParam().second);
    EXPECT_THAT(Values({1, 2, 3, 4}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f, 0.03f, 0.04f}));
    EXPECT_THAT(Lines(GetParam().logged), ::testing::SizeIs(1));
    // RecordAll makes an entry for each of the four names, so this loop has something to check
    // even though nothing was emitted.
    for (const auto& [name, values] : emitted)
        EXPECT_THAT(values, IsEmpty()) << name;
}

// Two blocks make 0 and 1 the valid indices. CopyPastTheLast has a valid source, so its line comes
// from the destination check, while MoveFromNegative stops at the source. The equal pairs are in
// range and reach the later comparison.
INSTANTIATE_TEST_SUITE_P(
    Calls, ParamBlockModifierCallTest,
    ::testing::Values(
        BadCall{"SwapOntoItself", "SwapBlock", 1, 1, "inLIdx: 1must be different than inRIdx:1"},
        BadCall{"CopyPastTheLast", "CopyPasteBlock", 0, 2, "Trying to reset slot: 2 whereas mMaxIndex=1"},
        BadCall{"MoveFromNegative", "CutPasteBlock", -1, 0, "Trying to reset slot: -1 whereas mMaxIndex=1"},
        BadCall{"CopyOntoItself", "CopyPasteBlock", 0, 0, "inSrcIdx: 0must be different than inDestIdx:0"}),
    [](const auto& info) { return info.param.what; });

TEST_F(ParamBlockModifierTest, AMoveKeepsIgnoredDestinationsAndResetsTheWholeSource)
{
    for (int id : {11, 12, 13}) {
        // Set on the source parameters, because one that is not resettable would keep its value
        // through the move.
        Param(id).resettable = true;
        Param(id).defaultValue = 0.5f;
    }
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Lfo${BLOCK_IDX} Rate" max-block="2")", R"(
        <copy_ignore block-start-param="Lfo${BLOCK_IDX} Rate"><multiple_params param="Lfo${BLOCK_IDX} Depth"/>
        </copy_ignore>)"))
        << builder->GetLastError();
    RecordAll();
    CallSlot<void(int, int)>("M", "CutPasteBlock", 0, 1);
    // Ids 14 and 16 take 0.11 and 0.13; 15 keeps 0.15 because its partner 12 is on the copy list.
    // Being on that list does not spare 12 from the reset checked next.
    EXPECT_THAT(Values({14, 15, 16}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.11f, 0.15f, 0.13f}));
    EXPECT_THAT(Values({11, 12, 13}), ::testing::Pointwise(FloatEq(), std::vector<float>{0.5f, 0.5f, 0.5f}));
    // The paste signals belong to CopyBlock; a move makes the same writes without emitting them.
    EXPECT_THAT(emitted["BeforePaste"], IsEmpty());
    EXPECT_THAT(emitted["AfterPaste"], IsEmpty());
}

TEST_F(ParamBlockModifierTest, ASwapExchangesValuesAndBuffersWithoutNotifyingAndSkipsItsIgnoredOnes)
{
    Param(13).dataSize = Param(16).dataSize = 3;
    // The buffers differ in length, so the exchange has to carry the sizes as well as the bytes.
    Param(13).bytes = {1, 2, 3};
    Param(16).bytes = {7, 8};
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Lfo${BLOCK_IDX} Rate" max-block="2")", R"(
        <swap_ignore block-start-param="Lfo${BLOCK_IDX} Rate"><multiple_params param="Lfo${BLOCK_IDX} Depth"/>
        </swap_ignore>)"))
        << builder->GetLastError();
    RecordAll();
    // Index 1 is on the left, so the ids looked up are 14 to 16 while the list holds 12; 15 is
    // skipped once it is mapped back to 12.
    CallSlot<void(int, int)>("M", "SwapBlock", 1, 0);
    EXPECT_THAT(Values({11, 12, 14, 15}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.14f, 0.12f, 0.11f, 0.15f}));
    EXPECT_THAT(Param(11).valuesSet, ElementsAre(std::pair(0.14f, false)));
    EXPECT_THAT(Param(13).bytes, ElementsAre(7, 8));
    EXPECT_THAT(Param(16).bytes, ElementsAre(1, 2, 3));
    EXPECT_THAT(emitted["BeforeSwap"], ElementsAre(""));
    EXPECT_THAT(emitted["AfterSwap"], ElementsAre(""));
}

TEST_F(ParamBlockModifierTest, AResetSetsResettableParametersBackAndEmptiesTheirBuffers)
{
    Param(16).dataSize = 2;
    Param(16).bytes = {4, 4};
    // Id 15 is left out, so its 0.15 has to survive the reset of the block around it.
    for (int id : {14, 16})
        Param(id).resettable = true;
    Param(14).defaultValue = 0.25f;
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Lfo${BLOCK_IDX} Rate" max-block="2")"));
    CallSlot<void(int)>("M", "ResetBlock", 1);
    EXPECT_THAT(Values({14, 15}), ::testing::Pointwise(FloatEq(), std::vector<float>{0.25f, 0.15f}));
    EXPECT_THAT(Param(16).bytes, IsEmpty());
}

TEST_F(ParamBlockModifierTest, ABufferAboveTheLimitStopsTheCopyBeforeItWritesAnything)
{
    // One byte above kMaxDataBytes, the smallest size that is refused.
    Param(13).dataSize = 1281;
    Param(13).bytes.assign(1281, 9);
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Lfo${BLOCK_IDX} Rate" max-block="2")"));
    RecordAll();
    CallSlot<void(int, int)>("M", "CopyPasteBlock", 0, 1);
    // The oversized buffer is last in the block, so a check made parameter by parameter would
    // already have overwritten 14 and 15.
    EXPECT_THAT(Values({14, 15}), ::testing::Pointwise(FloatEq(), std::vector<float>{0.14f, 0.15f}));
    EXPECT_THAT(Param(16).bytes, IsEmpty());
    EXPECT_THAT(Lines("is bigger than max allowed : 1281"), ::testing::SizeIs(1));
    EXPECT_THAT(emitted["BeforePaste"], IsEmpty());
}

TEST_F(ParamBlockModifierTest, GroupsMakeEachIndexAGroupOfBlocksAtTheirOwnIds)
{
    NameParameters(21, {"Osc Rate", "Osc Depth", "Osc Data"});
    for (int id : {21, 22, 23})
        Param(id).value = 0.01f * static_cast<float>(id);
    ASSERT_TRUE(BuildModifier(R"(block-start-param="Lfo${BLOCK_IDX} Rate" max-block="3")", R"(
        <group first-param-block-1="Lfo1 Rate"/><group first-param-block-1="Osc Rate"/>)"))
        << builder->GetLastError();
    // Index 1 is the second group, so the values of 21 to 23 go to 11 to 13.
    CallSlot<void(int, int)>("M", "CopyPasteBlock", 1, 0);
    EXPECT_THAT(Values({11, 12, 13}),
                ::testing::Pointwise(FloatEq(), std::vector<float>{0.21f, 0.22f, 0.23f}));
    // max-block would allow index 2, but two groups are given, so the index is refused.
    CallSlot<void(int, int)>("M", "CopyPasteBlock", 0, 2);
    EXPECT_THAT(Lines("Trying to reset slot: 2"), ::testing::SizeIs(1));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

/*
 * Calls the copier's slots over fake parameters and checks the parameter values after a paste, the
 * signals emitted, and the log lines or build errors. The first fixture builds the action from
 * markup, then its tests set selectors or values and call slots by name; the second constructs the
 * copier directly to watch its undo steps. Recorded signals pile up within a test, so a later
 * expectation repeats the earlier entries.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/ParamCopier.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// This is the parameter's id; the five items are set on it in the fixture.
constexpr int kCurrent = 5;  // five items: none, then the blocks

// Four blocks of two parameters (10-11, 13-14, 16-17, 19-20: one unrelated id between two), the
// selectors 1 to 4 and the current block 5; block b's parameters hold b + 0.1 and b + 0.2 tenths.
class ParamCopierTest : public UIActionsTest {
protected:
    // Each parameter gets a distinct value, so a pasted value tells its source: block 2 holds 0.21
    // and 0.22.
    ParamCopierTest()
    {
        Param(kCurrent).items = 5;
        for (int block = 0; block < 4; ++block)
            for (int k = 0; k < 2; ++k)
                Param(Id(block, k)).value = 0.1f * static_cast<float>(block) +
                                            0.01f * static_cast<float>(k + 1);
    }
    // The step of 3 is the block size 2 plus the jump of 1 that BuildCopier writes, and has to
    // change with either: Id(2, 1) is 17.
    static int Id(int block, int k) { return 10 + 3 * block + k; }
    static std::string Params(const std::vector<int>& ids)
    {
        std::string params;
        for (int id : ids)
            params += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        return params;
    }
    bool BuildCopier(const std::string& attributes = "",
                     const std::vector<int>& ids = {1, 2, 3, 4, 10, 11, kCurrent})
    {
        if (!BuildActions(R"(<param_copier title="C" selectors_count="4" jump="1" )" + attributes + ">" +
                          Params(ids) + "</param_copier>"))
            return false;
        // The recorders are connected only after a successful build, because Copier() looks up the
        // built action. Emissions are kept as text: an index as its digits, a signal without
        // arguments as an empty string.
        RecordSignal<int>(Copier(), "CopySignal", emitted["CopySignal"]);
        RecordSignal<int>(Copier(), "PasteSignal", emitted["PasteSignal"]);
        RecordSignal<>(Copier(), "CopySignalVoid", emitted["CopySignalVoid"]);
        RecordSignal<>(Copier(), "PasteSignalVoid", emitted["PasteSignalVoid"]);
        return true;
    }
    ParamCopier& Copier() { return Action<ParamCopier>("C"); }
    std::vector<float> Block(int block) { return {Param(Id(block, 0)).value, Param(Id(block, 1)).value}; }
    void Select(std::initializer_list<int> blocks)
    {
        // The selector of block b is parameter 1 + b, so block 0 is switched by parameter 1.
        for (int block : blocks)
            Param(1 + block).value = 1.0f;
    }

    std::map<std::string, std::vector<std::string>> emitted;
    Velmara::Testing::LogCapture parameterLog{"parameters"};
};

// Parameters 100 to 109 make a block of 10, and the jump of 2 puts the blocks 12 ids apart. Block
// 2 is therefore 124 to 133, and the loop also checks the two unrelated ids on either side of it.
TEST_F(ParamCopierTest, BlocksLieAtTheirSizePlusTheJumpFromTheFirst)
{
    ASSERT_TRUE(BuildActions(R"(<param_copier title="C" selectors_count="4" jump="2">)" +
                             Params({1, 2, 3, 4, 100, 109, kCurrent}) + "</param_copier>"))
        << builder->GetLastError();
    for (int id = 100; id <= 109; ++id)
        Param(id).value = 0.5f;
    CallSlot<void(int)>("C", "CopyAtIndex", 0);
    CallSlot<void(int)>("C", "PasteAtIndex", 2);
    for (int id = 122; id <= 135; ++id)
        EXPECT_FLOAT_EQ(Param(id).value, id >= 124 && id <= 133 ? 0.5f : 0.0f) << id;
}

// Four selectors need 4 + 3 = 7 ids, so six fail on the count. The second list has the right
// length but runs from 11 to 10, which gives a block size of 0.
TEST_F(ParamCopierTest, AListOfAnotherLengthFailsTheBuildWithItsCount)
{
    EXPECT_FALSE(BuildCopier("", {1, 2, 3, 4, 10, 11}));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("[ParamCopier] invalid number of parameters :6"));
    Restart();
    EXPECT_FALSE(BuildCopier("", {1, 2, 3, 4, 11, 10, kCurrent}));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("comes before its first one"));
}

// The copy holds values, not references: block 2 receives the old 0.11 and 0.12 of block 1
// although block 1 has just been overwritten. Pasting at 3 leaves room for one block, so the
// second stored one is dropped without a signal.
TEST_F(ParamCopierTest, TheSelectedBlocksArePastedOneAfterAnotherFromTheIndex)
{
    ASSERT_TRUE(BuildCopier()) << builder->GetLastError();
    Select({0, 1});
    CallSlot<void()>("C", "Copy");
    CallSlot<void(int)>("C", "PasteAtIndex", 1);
    EXPECT_THAT(Block(1), Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f}));
    EXPECT_THAT(Block(2), Pointwise(FloatEq(), std::vector<float>{0.11f, 0.12f}));
    EXPECT_THAT(emitted["CopySignal"], ElementsAre("0", "1"));
    EXPECT_THAT(emitted["CopySignalVoid"], ElementsAre(""));
    EXPECT_THAT(emitted["PasteSignal"], ElementsAre("1", "2"));
    EXPECT_THAT(emitted["PasteSignalVoid"], ElementsAre(""));
    CallSlot<void(int)>("C", "PasteAtIndex", 3);
    EXPECT_THAT(Block(3), Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f}));
    EXPECT_THAT(emitted["PasteSignal"], ElementsAre("1", "2", "3"));
}

// In this mode the index passed to PasteAtIndex is ignored: block 0 keeps its values and the
// targets are the selected blocks 1 and 2, the source among them.
TEST_F(ParamCopierTest, PasteInSelectedGivesTheFirstStoredBlockToEverySelectedBlock)
{
    ASSERT_TRUE(BuildCopier(R"(paste-in-selected="1")")) << builder->GetLastError();
    CallSlot<void(int)>("C", "CopyAtIndex", 2);
    Select({1, 2});
    CallSlot<void(int)>("C", "PasteAtIndex", 0);
    EXPECT_THAT(Block(0), Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f}));
    EXPECT_THAT(Block(1), Pointwise(FloatEq(), std::vector<float>{0.21f, 0.22f}));
    EXPECT_THAT(emitted["PasteSignal"], ElementsAre("1", "2"));
}

// The two slots differ on an empty clipboard: Paste emits nothing at all, while PasteAtIndex still
// emits its signal without arguments.
TEST_F(ParamCopierTest, NothingStoredPastesNothing)
{
    ASSERT_TRUE(BuildCopier()) << builder->GetLastError();
    CallSlot<void()>("C", "Paste");
    EXPECT_THAT(emitted["PasteSignalVoid"], IsEmpty());
    CallSlot<void(int)>("C", "PasteAtIndex", 0);
    EXPECT_THAT(Block(0), Pointwise(FloatEq(), std::vector<float>{0.01f, 0.02f}));
    EXPECT_THAT(emitted["PasteSignal"], IsEmpty());
    EXPECT_THAT(emitted["PasteSignalVoid"], ElementsAre(""));
}

// With item 0 current the paste starts at block -1, so the first stored block has no target and
// the second, from block 3, lands on block 0.
TEST_F(ParamCopierTest, ThePasteStartsBeforeTheCurrentItemWhenItemZeroMeansNone)
{
    ASSERT_TRUE(BuildCopier()) << builder->GetLastError();
    Select({2, 3});
    CallSlot<void()>("C", "Copy");
    CallSlot<void()>("C", "Paste");
    EXPECT_THAT(Block(0), Pointwise(FloatEq(), std::vector<float>{0.31f, 0.32f}));
    EXPECT_THAT(emitted["PasteSignal"], ElementsAre("0"));
    // With five items 0.5 means 0.5 * 4 = 2. The values pasted next are still those stored by the
    // one Copy above, so block 1 gets 0.21 and block 2 gets 0.31.
    Param(kCurrent).value = 0.5f;  // item 2: block 1
    CallSlot<void()>("C", "Paste");
    EXPECT_THAT(Block(1), Pointwise(FloatEq(), std::vector<float>{0.21f, 0.22f}));
    EXPECT_THAT(Block(2), Pointwise(FloatEq(), std::vector<float>{0.31f, 0.32f}));
}

// Only the first parameter of block 1 is resettable, so its default 0.75 is stored while its
// neighbour keeps its current value 0.12.
TEST_F(ParamCopierTest, ACopyAsResetStoresTheDefaultsOfResettableParameters)
{
    Param(Id(1, 0)).resettable = true;
    Param(Id(1, 0)).defaultValue = 0.75f;
    ASSERT_TRUE(BuildCopier()) << builder->GetLastError();
    CallSlot<void(int)>("C", "CopyAtIndexAsReset", 1);
    CallSlot<void(int)>("C", "PasteAtIndex", 3);
    EXPECT_THAT(Block(3), Pointwise(FloatEq(), std::vector<float>{0.75f, 0.12f}));
}

// The indices -1 and 4 lie just outside blocks 0 to 3. The stored count is in parameters, so the 2
// is the single block copied first, and the refused copies emit no signal.
TEST_F(ParamCopierTest, ABlockIndexOutsideTheBlocksIsLoggedAndKeepsTheClipboard)
{
    ASSERT_TRUE(BuildCopier()) << builder->GetLastError();
    CallSlot<void(int)>("C", "CopyAtIndex", 1);
    for (int block : {-1, 4}) {
        CallSlot<void(int)>("C", "CopyAtIndex", block);
        EXPECT_THAT(parameterLog.LinesWith("no block " + std::to_string(block) + " to copy"),
                    ::testing::SizeIs(1));
    }
    EXPECT_EQ(Copier().GetStoredCount(), 2);
    EXPECT_THAT(emitted["CopySignal"], ElementsAre("1"));
}

// The first parameter of block 0 is stored before the second is refused, which leaves a count of 1
// and no copy signal. The next copy starts afresh, so block 2 receives exactly the bytes of block
// 1.
TEST_F(ParamCopierTest, InDataModeABufferAboveTheLimitStopsTheCopyAndKeepsWhatWasStored)
{
    for (int block = 0; block < 4; ++block)
        for (int k = 0; k < 2; ++k) {
            Param(Id(block, k)).dataSize = 2000;
            Param(Id(block, k)).bytes.assign(3, static_cast<std::uint8_t>(block * 10 + k));
        }
    // The log is expected to give the actual byte count, 1281, and not the declared size of 2000.
    Param(Id(0, 1)).bytes.assign(1281, 0);
    ASSERT_TRUE(BuildCopier(R"(is_data="1")")) << builder->GetLastError();
    CallSlot<void(int)>("C", "CopyAtIndex", 0);
    EXPECT_THAT(parameterLog.LinesWith("[Param Copier] : param data is bigger than max allowed : 1281"),
                ::testing::SizeIs(1));
    EXPECT_EQ(Copier().GetStoredCount(), 1);
    EXPECT_THAT(emitted["CopySignal"], IsEmpty());
    CallSlot<void(int)>("C", "CopyAtIndex", 1);
    CallSlot<void(int)>("C", "PasteAtIndex", 2);
    EXPECT_THAT(Param(Id(2, 0)).bytes, ElementsAre(10, 10, 10));
    EXPECT_THAT(Param(Id(2, 1)).bytes, ElementsAre(11, 11, 11));
}

// Without is_data a parameter with a data size ends the copy: the plain value before it stays
// stored, and no copy signal follows.
TEST_F(ParamCopierTest, AValueCopierStopsAtABufferParameter)
{
    Param(Id(0, 1)).dataSize = 4;
    ASSERT_TRUE(BuildCopier()) << builder->GetLastError();
    CallSlot<void(int)>("C", "CopyAtIndex", 0);
    EXPECT_EQ(Copier().GetStoredCount(), 1);
    EXPECT_THAT(emitted["CopySignal"], IsEmpty());
}

// The copier built directly over a preset manager whose undo system records its steps.
class ParamCopierUndoTest : public UIActionsTest {
protected:
    ParamCopierUndoTest()
    {
        manager.undoRecorder = &recorder;
        generator.states[3].items = 4;
        generator.states[3].value = 0.5f;  // item 2
        generator.states[1].value = 1.0f;
    }

    // The copier is given pointers to the generator and the manager, and the manager one to the
    // recorder. Members are destroyed in reverse order, so the copier has to stay declared last.
    DeclarativeUI::Test::StateGenerator generator;
    JuceVelmaraLib::Testing::RecordingUndoRecorder recorder;
    JuceVelmaraLib::Testing::TestPresetManager manager;
    ParamCopier copier{
        "C",
        &generator,
        {1, 10, 3},
        {.selectorCount = 1, .blockSize = 1, .notEmpty = true, .transactionName = "Paste on @"},
        &manager};
};

// PasteLast before any PasteFirst must not close a step. The @ in the transaction name becomes 3
// while the current parameter stands at item 2.
TEST_F(ParamCopierUndoTest, PasteFirstOpensANamedStepThatPasteLastCloses)
{
    SignalSlotEntry entry;
    ASSERT_TRUE(copier.GetSlot(entry, "PasteLast"));
    (*boost::any_cast<std::function<void()>>(&entry.value))();
    EXPECT_THAT(recorder.closings, IsEmpty());
    ASSERT_TRUE(copier.GetSlot(entry, "PasteFirst"));
    (*boost::any_cast<std::function<void()>>(&entry.value))();
    EXPECT_THAT(recorder.steps, ElementsAre("Paste on 3"));
    ASSERT_TRUE(copier.GetSlot(entry, "PasteLast"));
    (*boost::any_cast<std::function<void()>>(&entry.value))();
    EXPECT_THAT(recorder.closings, ElementsAre("End 0"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

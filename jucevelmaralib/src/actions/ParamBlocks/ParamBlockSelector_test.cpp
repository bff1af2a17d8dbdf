/*
 * Builds selectors from XML over named parameters, drives them through the selection parameter and
 * checks which ids the targets are bound to afterwards. The blocks lie 12 ids apart, so each
 * expected id is the original one plus 12 times the block index. The fixture records both signals
 * as strings, which lets tests check that a refused selection sends nothing. A parameterized suite
 * at the end covers elements that must fail to build, along with their messages.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockSelector.h"

#include "jucevelmaralib/src/actions/ViewLinked/ViewLinked.h"
#include "jucevelmaralib/src/actions/testing/NamedParametersTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kBlockChoice = 1;  // four items

// Three envelopes of twelve parameters from id 200 ("Env1 P0" to "Env3 P11") and the buttons
// K (203), L (205) and Out (300) over them.
class ParamBlockSelectorTest : public NamedParametersTest {
protected:
    ParamBlockSelectorTest()
    {
        // The base 188 makes envelope 1 start at 188 + 12 = 200; envelope 3 ends at 188 + 36 + 11
        // = 235.
        for (int envelope = 1; envelope <= 3; ++envelope)
            for (int k = 0; k < 12; ++k)
                Param(188 + 12 * envelope + k).title = "Env" + std::to_string(envelope) + " P" +
                                                       std::to_string(k);
        Param(kBlockChoice).items = 4;
    }
    static std::string Buttons()
    {
        // K and L have offsets 3 and 5 in the first envelope. Out lies beyond the last one, at
        // 235, and so belongs to no block.
        return R"(<buttoncontrolled title="K" param="203" x="0" y="0" w="10" h="10"/>
                  <buttoncontrolled title="L" param="205" x="0" y="0" w="10" h="10"/>
                  <buttoncontrolled title="Out" param="300" x="0" y="0" w="10" h="10"/>)";
    }
    bool BuildSelector(const std::string& attributes,
                       const std::string& targets = R"(<smartcomponent title="K"/>)")
    {
        // A failed build returns false instead of asserting, so that the calling test can print
        // the builder's last error. The signals are recorded after success only, since Selector()
        // needs the built action.
        if (!BuildWith(
                Buttons(),
                R"(<param_block_selector title="S" param="1" block-start-param="Env${BLOCK_IDX} P0" )" +
                    attributes + ">" + targets + "</param_block_selector>"))
            return false;
        RecordSignal<int>(Selector(), "BlockUpdating", updating);
        RecordSignal<>(Selector(), "BlockUpdated", updated);
        return true;
    }
    ParamBlockSelector& Selector() { return Action<ParamBlockSelector>("S"); }
    int BoundId(const std::string& button)
    {
        return dynamic_cast<IViewControlled&>(Component(button)).GetParamIdFromIdx(0);
    }
    void Choose(int item)
    {
        // The choice has four items, so item 2 is stored as 0.5. The value is set first because
        // UpdateViewFromModel reads it back from the controller.
        Param(kBlockChoice).value = static_cast<float>(item) / 4.0f;
        Selector().UpdateViewFromModel(kBlockChoice);
    }

    std::vector<std::string> updating;
    std::vector<std::string> updated;
};

TEST_F(ParamBlockSelectorTest, SelectingABlockMovesTheTargetsByTheBlockDistance)
{
    ASSERT_TRUE(BuildSelector("")) << builder->GetLastError();
    Choose(2);
    // 203 + 2 * 12 = 227. L stays at 205, as only K is a target by default.
    EXPECT_EQ(BoundId("K"), 227);
    EXPECT_EQ(BoundId("L"), 205);
    EXPECT_EQ(Selector().GetCurrentBlock(), 2);
    EXPECT_THAT(updating, ElementsAre("1", "0"));
    // A signal without arguments is recorded as an empty string, so one entry means one emission.
    EXPECT_THAT(updated, ElementsAre(""));
    Choose(1);
    // The move back is relative to block 2: 227 - 12 = 215.
    EXPECT_EQ(BoundId("K"), 215);
    Choose(1);
    // Choosing the current block again sends nothing: the two entries come from the choices 2 and
    // 1.
    EXPECT_THAT(updated, ElementsAre("", ""));
}

TEST_F(ParamBlockSelectorTest, TheNoneItemAndIndicesPastTheLastBlockChangeNothing)
{
    // With the none item, item n stands for block n - 1; max-block 2 leaves blocks 0 and 1
    // selectable.
    ASSERT_TRUE(BuildSelector(R"(param-first-item-none="true" max-block="2")")) << builder->GetLastError();
    // Neither choice may move K: item 0 selects no block, and item 3 is block 2, past the limit.
    Choose(0);
    Choose(3);  // block 2
    EXPECT_EQ(BoundId("K"), 203);
    Choose(2);  // block 1
    EXPECT_EQ(BoundId("K"), 215);
    Choose(1);  // block 0
    // A negative distance works as well: 215 + (0 - 1) * 12 = 203.
    EXPECT_EQ(BoundId("K"), 203);
}

TEST_F(ParamBlockSelectorTest, IgnoredOutsideParametersKeepTheirIds)
{
    // Without the ignore attribute Out would make the build fail, as the "Outside" case below
    // shows.
    ASSERT_TRUE(BuildSelector(R"(ignore-params-outside-block-range="true")",
                              R"(<smartcomponent title="K"/><smartcomponent title="Out"/>)"))
        << builder->GetLastError();
    Choose(1);
    EXPECT_EQ(BoundId("K"), 215);
    EXPECT_EQ(BoundId("Out"), 300);
}

TEST_F(ParamBlockSelectorTest, IncludedChildrenFollowExceptTheExcludedOnes)
{
    ASSERT_TRUE(BuildWith(R"(<smartcomponent title="Panel" x="0" y="0" w="50" h="50">
            <buttoncontrolled title="A" param="201" x="0" y="0" w="10" h="10"/>
            <smartcomponent title="Inner" x="0" y="0" w="20" h="20">
              <buttoncontrolled title="B" param="202" x="0" y="0" w="10" h="10"/></smartcomponent>
          </smartcomponent>)",
                          R"(<param_block_selector title="S" param="1" block-start-param="Env${BLOCK_IDX} P0">
            <smartcomponent title="Panel" include-children="true" exclude="Inner"/></param_block_selector>)"))
        << builder->GetLastError();
    // A moves from 201 to 213. B keeps 202 although only its parent Inner is excluded, because the
    // walk doesn't enter an excluded child.
    Choose(1);
    EXPECT_EQ(BoundId("A"), 213);
    EXPECT_EQ(BoundId("B"), 202);
}

TEST_F(ParamBlockSelectorTest, AnActionTargetIsRebound)
{
    ASSERT_TRUE(BuildWith(Buttons(), R"(<view_linked title="V"><multiple_params param="204"/></view_linked>
        <param_block_selector title="S" param="1" block-start-param="Env${BLOCK_IDX} P0">
          <action title="V"/></param_block_selector>)"))
        << builder->GetLastError();
    Choose(2);
    // 204 + 2 * 12 = 228, the same arithmetic as for widgets.
    EXPECT_EQ(Action<ViewLinked>("V").GetParamIdFromIdx(0), 228);
}

// One faulty element: the test name suffix, the attributes after title and param, the child
// elements, and a part of the expected error.
struct SelectorFault {
    const char* what;
    const char* attributes;
    const char* targets;
    const char* message;
};

class ParamBlockSelectorLoadTest : public ParamBlockSelectorTest,
                                   public ::testing::WithParamInterface<SelectorFault> {};

TEST_P(ParamBlockSelectorLoadTest, AFaultyElementFailsTheBuildWithItsMessage)
{
    // The element is written out here rather than through BuildSelector, which always adds a valid
    // block-start-param that some of these cases must lack or replace.
    EXPECT_FALSE(BuildWith(Buttons(), std::string(R"(<param_block_selector title="S" param="1" )") +
                                          GetParam().attributes + ">" + GetParam().targets +
                                          "</param_block_selector>"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().message));
    // The constant used to expand the patterns must be gone even when the build fails, or it would
    // leak into whatever is resolved next.
    EXPECT_FALSE(builder->GetShared().stringConstants.contains("BLOCK_IDX"));
}

// "Overlap" lists one pattern twice and needs a target, because overlapping ranges are noticed
// only when a parameter is looked up. In "Outside" parameter 300 has no title, hence the two
// spaces before its id. The pattern faults have no targets, as they are thrown before children are
// read.
INSTANTIATE_TEST_SUITE_P(
    Faults, ParamBlockSelectorLoadTest,
    ::testing::Values(
        SelectorFault{
            "NotFirst", R"(block-start-param="Env${BLOCK_IDX} P1")", "",
            "S: block-start-param 'Env${BLOCK_IDX} P1' is not the first param of the block. There's at least "
            "one parameter before: 'Env1 P0'"},
        SelectorFault{"StartNine", R"(block-start-param="Env${BLOCK_IDX} P0" start-value="9")", "",
                      "S: can't have a start value greater than 8"},
        SelectorFault{"NoPattern", "", "",
                      "S: param_block_selector needs at least one block-start-param attribute."},
        SelectorFault{"Overlap", R"(block-start-param="Env${BLOCK_IDX} P0,Env${BLOCK_IDX} P0")",
                      R"(<smartcomponent title="K"/>)",
                      "S: blocks managed by the same param_block_selector can't overlap !"},
        SelectorFault{
            "Outside", R"(block-start-param="Env${BLOCK_IDX} P0")", R"(<smartcomponent title="Out"/>)",
            "ParamBlockSelector 'S': Bad parameter in target \"Out\":\n  Got param  (id 300).\n  But "
            "expected a param between Env1 P0 (id 200) and Env2 P0 (id 212).\n  You might want to add "
            "\"Out\" to the exclude list"},
        SelectorFault{"MissingComponent", R"(block-start-param="Env${BLOCK_IDX} P0")",
                      R"(<smartcomponent title="Nope"/>)", "S: smartcomponent Nope not found."},
        SelectorFault{"ExcludeWithoutChildren", R"(block-start-param="Env${BLOCK_IDX} P0")",
                      R"(<smartcomponent title="K" exclude="L"/>)",
                      "S: exclude is accepted only if include-children is true"}),
    [](const auto& info) { return info.param.what; });

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

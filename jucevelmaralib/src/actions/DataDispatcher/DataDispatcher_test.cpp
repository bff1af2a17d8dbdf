#include "jucevelmaralib/src/actions/DataDispatcher/DataDispatcher.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"

#include <gmock/gmock.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kMissingData = "Data Dispatcher : there is more target blocks than available data !";

// A dispatcher "D" over the source parameter 1 and the block or destination parameters from 2.
class DataDispatcherTest : public UIActionsTest {
protected:
    bool BuildDispatcher(const std::string& attributes, const std::string& children = "")
    {
        return BuildActions(R"(<data_dispatcher title="D" param="1" )" + attributes + ">" + children +
                            "</data_dispatcher>");
    }
    // The source holds the floats, one after the other.
    void SourceHolds(const std::vector<float>& floats)
    {
        std::vector<std::uint8_t> bytes(floats.size() * sizeof(float));
        std::memcpy(bytes.data(), floats.data(), bytes.size());
        SourceHoldsBytes(bytes);
    }
    void SourceHoldsBytes(const std::vector<std::uint8_t>& bytes)
    {
        Param(1).dataSize = static_cast<int>(bytes.size());
        Param(1).bytes = bytes;
    }
    void Changed(int id) { Action<DataDispatcher>("D").UpdateViewFromModel(static_cast<std::uint32_t>(id)); }
    std::vector<std::string> Missing() const { return parameterLog.LinesWith(kMissingData); }

    Velmara::Testing::LogCapture parameterLog{"parameters"};
};

TEST_F(DataDispatcherTest, FloatBlocksTakeTheirBytesAndABlockPastTheDataIsNotWritten)
{
    SourceHolds({0.25f, 0.5f});
    ASSERT_TRUE(BuildDispatcher("", R"(<data_block forward_to="2"/><data_block forward_to="3"/>
                                      <data_block forward_to="4"/>)"))
        << builder->GetLastError();
    Changed(1);
    EXPECT_THAT(Param(2).valuesSet, ElementsAre(std::pair(0.25f, false)));
    EXPECT_THAT(Param(3).valuesSet, ElementsAre(std::pair(0.5f, false)));
    EXPECT_THAT(Param(4).valuesSet, IsEmpty());
    EXPECT_THAT(Missing(), SizeIs(1));
}

TEST_F(DataDispatcherTest, AByteBlockSetsItsParameterToTheByteOver255WithNotification)
{
    SourceHoldsBytes({255, 0, 51});
    ASSERT_TRUE(BuildDispatcher("", R"(<data_block forward_to="2" block_size="1"/>
                                      <data_block forward_to="3" block_size="1"/>
                                      <data_block forward_to="4" block_size="1"/>)"))
        << builder->GetLastError();
    Changed(1);
    EXPECT_THAT(Param(2).valuesSet, ElementsAre(std::pair(1.0f, true)));
    EXPECT_THAT(Param(3).valuesSet, ElementsAre(std::pair(0.0f, true)));
    EXPECT_FLOAT_EQ(Param(4).value, 0.2f);
    EXPECT_THAT(Missing(), IsEmpty());
}

TEST_F(DataDispatcherTest, TheCheckFlagSkipsAnUnchangedFloatAndItsAbsenceWritesItAgain)
{
    SourceHolds({0.5f, 0.5f});
    Param(2).value = 0.5f;
    Param(3).value = 0.5f;
    ASSERT_TRUE(
        BuildDispatcher("", R"(<data_block forward_to="2"/><data_block forward_to="3" check_value="0"/>)"))
        << builder->GetLastError();
    Changed(1);
    EXPECT_THAT(Param(2).valuesSet, IsEmpty());
    EXPECT_THAT(Param(3).valuesSet, ElementsAre(std::pair(0.5f, false)));
}

TEST_F(DataDispatcherTest, SkippedStretchesAreLeftAndOtherSizesHandOverTheirBytes)
{
    SourceHoldsBytes({9, 9, 1, 2, 3, 128});
    Param(2).dataSize = 3;
    ASSERT_TRUE(BuildDispatcher("", R"(<data_block skip="2"/><data_block forward_to="2" block_size="3"/>
                                      <data_block forward_to="3" block_size="1"/>)"))
        << builder->GetLastError();
    Changed(1);
    EXPECT_THAT(Param(2).bytes, ElementsAre(1, 2, 3));
    EXPECT_NEAR(Param(3).value, 128.0f / 255.0f, 1e-6f);
}

TEST_F(DataDispatcherTest, ForwardModeCopiesTheIndexPlusTheOffsetWithinTheDestinationsItems)
{
    struct ForwardCase {
        const char* attributes;
        float destination;  // the destination's value before
        std::vector<std::pair<float, bool>> written;
    };
    const std::vector<ForwardCase> cases = {
        {R"(dest_offset="1")", 0.0f, {{0.75f, false}}},
        {R"(dest_offset="1.9")", 0.0f, {{0.75f, false}}},
        {R"(dest_offset="9")", 0.0f, {{1.0f, false}}},
        {R"(dest_offset="-9")", 0.5f, {{0.0f, false}}},
        {R"(dest_offset="0")", 0.5f, {}},  // already at item 2
        {R"(if_dest_equals="3")", 0.5f, {}},
        {R"(if_dest_equals="2" dest_offset="1")", 0.5f, {{0.75f, false}}},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        Restart();
        Param(1).items = 5;
        Param(1).value = 0.5f;  // item 2
        Param(2).items = 5;
        Param(2).value = c.destination;
        ASSERT_TRUE(BuildDispatcher(std::string(R"(forward_to="2" )") + c.attributes))
            << builder->GetLastError();
        Changed(1);
        EXPECT_EQ(Param(2).valuesSet, c.written);
    }
}

TEST_F(DataDispatcherTest, ForwardModeCopiesAContinuousValueWhileTheDestinationMatches)
{
    Param(1).value = 0.3f;
    Param(2).value = 0.0f;
    ASSERT_TRUE(BuildDispatcher(R"(forward_to="2" if_dest_equals="0")")) << builder->GetLastError();
    Changed(1);
    Param(1).value = 0.6f;
    Changed(1);  // the destination is 0.3 now
    EXPECT_THAT(Param(2).valuesSet, ElementsAre(std::pair(0.3f, false)));
}

TEST_F(DataDispatcherTest, AChangedBlockParameterRebuildsTheSourceWhenAsked)
{
    SourceHoldsBytes({0, 0, 0, 0, 7, 7, 0, 0, 0, 0});
    Param(2).value = 0.25f;
    Param(3).dataSize = 2;
    Param(3).bytes = {5, 6};
    ASSERT_TRUE(BuildDispatcher(R"(build_data_when_children_changed="true")",
                                R"(<data_block forward_to="2"/><data_block skip="4"/>
                                   <data_block forward_to="3" block_size="2"/><data_block forward_to="4"/>)"))
        << builder->GetLastError();
    Changed(2);
    float first = 0.0f;
    std::memcpy(&first, Param(1).bytes.data(), sizeof first);
    EXPECT_FLOAT_EQ(first, 0.25f);
    EXPECT_THAT(std::vector<std::uint8_t>(Param(1).bytes.begin() + 4, Param(1).bytes.end()),
                ElementsAre(7, 7, 0, 0, 5, 6));  // the skip keeps its bytes
    EXPECT_THAT(Missing(), SizeIs(1));           // the last float block does not fit
}

TEST_F(DataDispatcherTest, WithoutTheOptionABlockParameterChangeLeavesTheSource)
{
    SourceHolds({0.5f});
    Param(2).value = 0.25f;
    ASSERT_TRUE(BuildDispatcher("", R"(<data_block forward_to="2"/>)")) << builder->GetLastError();
    Changed(2);
    EXPECT_THAT(Param(1).bytes, SizeIs(4));
    EXPECT_THAT(Param(2).valuesSet, IsEmpty());
    float kept = 0.0f;
    std::memcpy(&kept, Param(1).bytes.data(), sizeof kept);
    EXPECT_FLOAT_EQ(kept, 0.5f);
}

TEST_F(DataDispatcherTest, ConfigurationFaultsFailTheBuild)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(><data_block forward_to="2"/><other/)", "[DATA DISPATCHER] Unknown node other"},
        {R"(><data_block block_size="4"/)", "No parameter attribute for node D"},
        {"", "No parameter attribute for node D"},
        {R"(forward_to="2" if_dest_equals="high")", "invalid stof argument"},
        {R"(forward_to="2" dest_offset="1e99")", "stof argument out of range"},
        {R"(><data_block forward_to="2" check_value="256"/)", "attribute check_value too big: 256 (max 255)"},
        {R"(><data_block forward_to="2" block_size="2147483648"/)", "attribute block_size too big"},
        {R"(><data_block skip="-4"/)", "attribute skip can't be negative: -4"},
        {R"(><data_block forward_to="2" block_size="-1"/)", "attribute block_size can't be negative: -1"},
        {R"(forward_to="2" build_data_when_children_changed="maybe")", "build_data_when_children_changed"},
    };
    for (const auto& [attributes, message] : cases) {
        SCOPED_TRACE(attributes);
        Restart();
        EXPECT_FALSE(BuildDispatcher(attributes));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

// Parameters that tell their views of every write, as the control center's do.
class NotifyingDataDispatcherTest : public Velmara::JuceVelmaraLib::Testing::ModelBuilderTest {
protected:
    void RegisterElements(Velmara::JuceVelmaraLib::Testing::ModelBuilder& fresh) override
    {
        RegisterUIActions(fresh.GetActionFactory());
    }
};

TEST_F(NotifyingDataDispatcherTest, ABlockWrittenFromTheSourceDoesNotRebuildTheSource)
{
    model.AddData(1);
    model.Add(2);
    ASSERT_TRUE(BuildComponents(R"(<smartcomponent title="Panel" x="0" y="0" w="10" h="10"/>)",
                                R"(<data_dispatcher title="D" param="1" build_data_when_children_changed="1">
                                     <data_block forward_to="2" block_size="1"/></data_dispatcher>)"));
    model.Writes(2).clear();
    model.SetText(1, std::string(1, '\xff'));
    EXPECT_THAT(model.Writes(2), ElementsAre(1.0f));  // once: its notification came back and stopped
    EXPECT_EQ(model.parameters.at(1).text, std::string(1, '\xff'));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

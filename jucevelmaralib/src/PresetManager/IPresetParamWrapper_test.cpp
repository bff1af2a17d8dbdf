/*
 * Checks how a parameter wrapper applies presets, stamps instrument versions and reads single
 * children. The fake wrapper keeps a journal of its list, prepare, begin and write steps, so a
 * test can compare their order as well as the values that arrive.
 */
#include "jucevelmaralib/src/PresetManager/IPresetParamWrapper.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::FakeParamWrapper;

class ParamWrapper : public ::testing::Test {
protected:
    // Parameter 4 ("a") belongs to child 0 and parameter 5 ("b") to child 1, which lets the child
    // test tell the two apart.
    ParamWrapper() { wrapper.parameters = {{4, {"a", 0, 0.0f}}, {5, {"b", 1, 0.0f}}}; }

    static PresetData TwoParts(const std::string& secondName)
    {
        PresetData data;
        data.id.instrument = kPresetHostProduct;
        data.id.mode = 1;
        data.parts = {PresetDataId("B", "First", "", ""), PresetDataId("B", secondName, "", "")};
        data.parts[0].instrument = 16;
        data.parameters = {{"a", 0.5f}, {"b", 0.25f}};
        return data;
    }

    Testing::ScopedInstruments instruments;
    FakeParamWrapper wrapper;
};

TEST_F(ParamWrapper, APartWithoutNameIsWrittenWithoutPreparation)
{
    struct Case {
        std::string secondName;
        int part;
        std::vector<std::string> journal;
    };
    // Part numbers start at 1, so part 2 is parts[1]. The first row has an empty name there and
    // skips PrepareWrite and BeginApply; a name brings them back, and so does part 3, which has no
    // entry in the two-part list.
    const std::vector<Case> cases = {
        {"", 2, {"List 2", "Write 4", "Write 5"}},
        {"Second", 2, {"List 2", "PrepareWrite 4", "PrepareWrite 5", "BeginApply 2", "Write 4", "Write 5"}},
        {"", 3, {"List 3", "PrepareWrite 4", "PrepareWrite 5", "BeginApply 3", "Write 4", "Write 5"}},
    };
    for (const Case& c : cases) {
        // The wrapper is shared by the rows, so the journal has to start empty for the exact
        // comparison below.
        wrapper.journal.clear();
        EXPECT_TRUE(wrapper.ApplyPresetData(TwoParts(c.secondName), c.part, 0));
        EXPECT_EQ(wrapper.journal, c.journal) << c.secondName << " " << c.part;
        EXPECT_EQ(wrapper.Value("b"), 0.25f);
    }
}

TEST_F(ParamWrapper, ASinglePresetOfAMultiSlotInstrumentListsPart0)
{
    PresetData single = TwoParts("Second");
    // Mode 0 makes the preset a single, so part 0 is listed although part 2 is passed.
    single.id.mode = 0;
    wrapper.ApplyPresetData(single, 2, 0);
    EXPECT_EQ(wrapper.journal.front(), "List 0");
}

TEST_F(ParamWrapper, InstrumentVersionsAreStampedIntoIdentityPartsAndTheirParts)
{
    PresetData data = TwoParts("Second");
    data.parts[1].instrument = 17;
    data.partParts = {{PresetDataId()}, {PresetDataId()}};
    // The first part's child keeps its default instrument, so its version must stay empty.
    data.partParts[1][0].instrument = 43;
    wrapper.UpdateInstrumentVersions(data);
    EXPECT_EQ(data.id.instrumentVersion, "1.2.3.0");
    EXPECT_EQ(data.id.instVersionPart1, "2.0.0.0");
    EXPECT_EQ(data.id.instVersionPart2, "3.1.0.0");
    EXPECT_EQ(data.partParts[1][0].instrumentVersion, "1.0.0.0");
    EXPECT_EQ(data.partParts[0][0].instrumentVersion, "") << "unknown instrument";
}

TEST_F(ParamWrapper, ChildrenAreReadByTheirParameters)
{
    wrapper.parameters[4].value = 0.75f;
    EXPECT_EQ(wrapper.GetParameterIdsOfChild(1, 0), std::vector<int>{5});
    EXPECT_EQ(wrapper.ReadChild(0, 0).parameters, (std::map<std::string, float>{{"a", 0.75f}}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

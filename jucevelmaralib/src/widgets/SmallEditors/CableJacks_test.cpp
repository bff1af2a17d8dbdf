/*
 * Checks that both jack elements carry their attributes from markup to getters, with the defaults
 * for what is left out, and that an output without its target cannot be built.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

class CableJacksTest : public Testing::SelectionWidgetsTest {
protected:
    // Parameter 70 is in the model before the build because both input elements bind to it.
    CableJacksTest() { model.Add(70, 4); }
};

TEST_F(CableJacksTest, JacksCarryTheirConnectionDataWithTheirDefaults)
{
    // The inputs share one parameter and differ only in the index attributes, which separates
    // defaults from values read. The outputs do the same for the colour.
    ASSERT_TRUE(BuildComponents(
        R"(<cableinput title="Osc In 1" x="0" y="0" w="10" h="10" param="70"/>)"
        R"(<cableinput title="Filter In 1" x="0" y="0" w="10" h="10" param="70" none-index="0" bypass-index="3"/>)"
        R"(<cableoutput title="Lfo Out 1" x="0" y="0" w="10" h="10" out-target="LFO 1"/>)"
        R"(<cableoutput title="Env Out 1" x="0" y="0" w="10" h="10" out-target="ENV" cable-color="ff00ff00"/>)"));
    const auto& plain = Built<CableInput>("Osc In 1");
    EXPECT_EQ(plain.GetParamId(), 70);
    EXPECT_EQ(plain.GetNoneIndex(), -1);
    EXPECT_EQ(plain.GetBypassIndex(), -1);
    EXPECT_EQ(Built<CableInput>("Filter In 1").GetBypassIndex(), 3);
    EXPECT_EQ(Built<CableOutput>("Lfo Out 1").GetOutTarget(), "LFO 1");
    EXPECT_EQ(Built<CableOutput>("Lfo Out 1").GetCableColour(), 0u) << "transparent black";
    EXPECT_EQ(Built<CableOutput>("Env Out 1").GetCableColour(), 0xff00ff00u);
    // The build has to fail, and its message has to name the missing attribute.
    EXPECT_THAT(BuildError(R"(<cableoutput title="Out 1" x="0" y="0" w="10" h="10"/>)"),
                HasSubstr("out-target"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

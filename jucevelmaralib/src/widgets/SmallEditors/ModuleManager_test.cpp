/*
 * Drives a rack of two columns through a parameter model and checks module positions, visibility,
 * written values, signals and log lines. BuildRack sets up the parameters and modules and starts
 * recording "ModuleChanged" in told; each test then changes parameter 60 or repeats the last
 * loading step.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/ModuleManager.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Pair;

// Two 200-pixel columns over the discrete parameters 60 and 61; the modules M0.. are 100 wide.
class ModuleManagerTest : public Testing::SelectionWidgetsTest {
protected:
    // Parameter 60 starts on item 0 and 61 on item 2. The listener is connected after the build,
    // so told holds nothing from loading.
    ModuleManager& BuildRack(int modules, const std::string& attributes = {}, int items = 3)
    {
        model.Add(60, items, Index(0, items));
        model.Add(61, items, Index(2, items));
        std::string children =
            R"(<multiple_params title="a" param="60"/><multiple_params title="b" param="61"/>)";
        for (int m = 0; m < modules; ++m)
            children += R"(<smartcomponent title="M)" + std::to_string(m) +
                        R"(" x="0" y="10" w="100" h="50"/>)";
        EXPECT_TRUE(BuildComponents(R"(<modulemanager title="R" x="0" y="0" w="400" h="80" )" + attributes +
                                    ">" + children + "</modulemanager>"));
        ModuleManager& rack = Built<ModuleManager>("R");
        Testing::ConnectSignal<void(int, int)>(
            rack, "ModuleChanged", [this](int module, int shown) { told.emplace_back(module, shown); });
        return rack;
    }
    // Turns an item number into the parameter's 0 to 1 value: item 2 of 4 is 2 / 3.
    static float Index(int index, int items)
    {
        return static_cast<float>(index) / static_cast<float>(items - 1);
    }
    DeclarativeUI::SmartComponent& Module(int m) { return Component("M" + std::to_string(m)); }

    std::vector<std::pair<int, int>> told;
    Velmara::Testing::LogCapture parameterLog = Velmara::Testing::LogCapture({"parameters"}, "error");
};

TEST_F(ModuleManagerTest, ChoosingTheModuleOfAnotherColumnEmptiesThatColumn)
{
    BuildRack(3);
    EXPECT_EQ(Module(2).getX(), 200) << "column 2 at load";
    EXPECT_FALSE(Module(1).isVisible()) << "chosen by no column";
    // Module 2 stands in the second column, so choosing it in the first makes the rack write 0 / 2
    // = 0 to parameter 61.
    model.Set(60, Index(2, 3));
    EXPECT_FLOAT_EQ(model.parameters[61].value, 0.0f) << "the other column emptied";
    EXPECT_EQ(Module(2).getX(), 0);
    EXPECT_TRUE(Module(2).isVisible());
    EXPECT_EQ(told.back(), std::pair(2, 1));
}

TEST_F(ModuleManagerTest, EmptyingWritesTheEmptyIndexAsAValue)
{
    BuildRack(4, R"(empty-index="3")", 4);
    // Parameter 61 already holds item 2, so this choice forces it to the empty index.
    model.Set(60, Index(2, 4));
    EXPECT_FLOAT_EQ(model.parameters[61].writes.back(), 1.0f) << "3 of 0..3";
}

TEST_F(ModuleManagerTest, AChoicePastTheModulesIsLoggedAndDropped)
{
    // Five items over three modules let the parameter reach index 4, while the last module is 2.
    ModuleManager& rack = BuildRack(3, {}, 5);
    model.Set(60, Index(4, 5));
    EXPECT_EQ(parameterLog.LinesWith("Module Manager - Incorrect index value").size(), 1u);
    EXPECT_EQ(rack.GetSlotModules().front(), 0) << "the state is unchanged";
    EXPECT_TRUE(Module(2).isVisible());
}

TEST_F(ModuleManagerTest, EveryModuleIsAnnouncedOnceTheGuiIsLoaded)
{
    ModuleManager& rack = BuildRack(3);
    told.clear();
    rack.InitAfterAllGUILoaded(builder->GetShared());
    // Parameter 60 chooses module 0, yet that is the empty index, so it is told as hidden.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}}));
    EXPECT_THAT(BuildError(R"(<modulemanager title="R" x="0" y="0" w="400" h="80" param="60"/>)"),
                HasSubstr("Module Manager - This component must contain at least two modules"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

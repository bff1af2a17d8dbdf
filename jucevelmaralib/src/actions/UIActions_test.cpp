/*
 * Builds a local preset manager from markup with the registered actions, and checks that it works
 * with the preset manager the builder was given.
 */
#include "jucevelmaralib/src/actions/UIActions.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

// A preset manager of the product "Lab", whose name the local presets' user folder carries.
class LabPresets : public JuceVelmaraLib::Testing::TestPresetManager {
public:
    std::string GetProductName() override { return "Lab"; }
};

class UIActionsRegistration : public BuilderTest {
protected:
    UIActionsRegistration()
    {
        // The actions are registered on the fresh builder's own factory before it is returned, so
        // Build can already resolve the element. The presets member exists by now, because members
        // are constructed before this body runs.
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh =
                std::make_unique<TestBuilder>(newRoot, &presets, BasicMidiAssignmentManager::GetInstance());
            RegisterUIActions(fresh->GetActionFactory());
            return fresh;
        });
    }
    // Components go first, while the presets and home members still exist; a base destructor would
    // run after both are gone.
    ~UIActionsRegistration() override { DestroyComponents(); }

    Velmara::Testing::IsolatedHome home;
    LabPresets presets;
};

TEST_F(UIActionsRegistration, ALocalPresetManagerWorksForTheBuildersPresetManager)
{
    ASSERT_TRUE(Build(ActionsGuiFile(R"(<localpresetmanager title="Presets" extension="lp" path="eq"/>)")))
        << builder->GetLastError();
    EXPECT_NE(dynamic_cast<LocalPresetManager*>(builder->FindComponentListener("Presets")), nullptr);
    // "Lab" comes from GetProductName and "eq" from the path attribute.
    EXPECT_TRUE(std::filesystem::is_directory(
        home.Home() + "/.local/share/Velmara/TessaroCenter/localpresets/Lab/eq/User"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

/*
 * Builds a one-button GUI file through the builder and checks it against the real parameter table,
 * not a mock. The fixture fills the singleton table before each test and destroys it afterwards,
 * so entries added by one test don't reach the next. The file's param attribute is the only thing
 * that varies between builds, and failures are read from the captured log.
 */
#include "jucevelmaralib/src/debug/BasicUIBuilder.h"

#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

// The widget editor's builder over a parameter table holding "Mute" (id 7, two items).
class BasicUIBuilderTest : public ::testing::Test {
protected:
    BasicUIBuilderTest()
    {
        // The standard factory is shared by the process while the fixture is made anew for each
        // test; the static initialiser runs the registration once only.
        static const bool registered = [] {
            RegisterButtonsComponents(DeclarativeUI::ComponentFactory::Standard());
            return true;
        }();
        (void)registered;
        BasicParametersDescriptors::Descriptor mute;
        mute.name = "Mute";
        mute.discrete = true;
        mute.itemNames = {"Off", "On"};
        mute.value = 0.0f;
        BasicParametersDescriptors::GetInstance()->Add(7, mute);
        root.setSize(200, 100);
        // After the registration: a builder takes the element names known when it is made.
        builder = std::make_unique<BasicUIBuilder>(&root, nullptr, BasicMidiAssignmentManager::GetInstance());
    }
    ~BasicUIBuilderTest() override
    {
        // The builder goes first because its widgets' controllers are bound to the table that the
        // next line destroys.
        builder.reset();
        BasicParametersDescriptors::DestroyInstance();
    }

    bool Build(const std::string& param)
    {
        // The parameter name is pasted into the attribute unescaped, so it must hold no quotes or
        // markup characters.
        const std::string path = folder.WriteFile("gui.xml", R"(<?xml version="1.0"?>
<rootnode syntax_version="2"><components>
  <buttoncontrolled title="Mute Button" x="0" y="0" w="40" h="20" param=")" +
                                                                 param + R"("/>
</components></rootnode>)");
        return builder->BuildUI(path);
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    // JUCE has to be running before the root and the builder below are made and until they are
    // gone; members are destroyed in reverse order, which gives both.
    juce::ScopedJuceInitialiser_GUI juce;
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"gui"}, "notice");
    Velmara::Testing::TempFolder folder;
    DeclarativeUI::SmartComponent root{"root"};
    std::unique_ptr<BasicUIBuilder> builder;
};

TEST_F(BasicUIBuilderTest, AParameterNamedInTheFileBindsTheWidgetToTheTable)
{
    ASSERT_TRUE(Build("Mute"));
    auto& button = dynamic_cast<ButtonControlled&>(*builder->FindComponent("Mute Button"));
    EXPECT_FALSE(button.GetToggleState());
    // Only the table is written, never the button: 1.0 selects the second of the two items, "On",
    // and the toggle state must follow through the controller.
    BasicParametersDescriptors::GetInstance()->SetValue(7, 1.0f, true);
    EXPECT_TRUE(button.GetToggleState());
}

TEST_F(BasicUIBuilderTest, AnUnknownParameterNameFailsTheBuildAndIsLogged)
{
    EXPECT_FALSE(Build("Drive"));
    EXPECT_FALSE(log.LinesWith("Param not found: Drive").empty());
}

TEST_F(BasicUIBuilderTest, TheDumpLogsOneLinePerIdFromZeroToTheEntryCount)
{
    BasicParametersDescriptors::Descriptor gain;
    gain.name = "Gain";
    gain.value = 0.25f;
    BasicParametersDescriptors::GetInstance()->Add(0, gain);
    builder->DumpParameters();
    // Two entries (0 and 7): ids 0 and 1, the second without an entry.
    EXPECT_EQ(log.LinesWith("Param: ").size(), 2u);
    // The name is padded to 20 characters: "Gain" takes 4, so 16 spaces follow. Id and value are
    // padded to fixed widths as well.
    EXPECT_EQ(log.LinesWith("Param: Gain" + std::string(16, ' ') + " - Id:0      - Val: 0.25  ").size(), 1u);
    EXPECT_EQ(log.LinesWith("Param: " + std::string(20, ' ') + " - Id:1      - Val: 0.5   ").size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug

/*
 * Builds each parameter-bound button from XML and reads back the learn state of its parameter,
 * once with a learning manager and once with the default one. The difference between the two
 * results shows that the manager given to the builder reaches the button.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/testing/LearningMidiManager.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::LearnState;

// The destructor body runs before the member learning is destroyed, while the base class's own
// cleanup would come after it.
class ButtonComponentsTest : public Testing::ButtonsTest {
protected:
    // The buttons go before the manager they were given.
    ~ButtonComponentsTest() override { DestroyComponents(); }

    // The learn state of the parameter of "B", built from the element by a builder with the manager.
    LearnState LearnStateOf(const std::string& element, BasicMidiAssignmentManager* manager)
    {
        // The new builder has its own factory, so the button elements are registered again before
        // Build.
        ReplaceBuilder([&](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model, manager);
            RegisterButtonsComponents(fresh->GetFactory());
            return fresh;
        });
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + element + "</components>")))
            << builder->GetLastError();
        // A cast to a reference throws std::bad_cast if the component is not parameter-bound.
        return dynamic_cast<DeclarativeUI::IViewControlled&>(Component("B"))
            .GetMidiAssignable(-1)
            .GetLearnState();
    }

    DeclarativeUI::Testing::LearningMidiManager learning;
};

TEST_F(ButtonComponentsTest, BoundButtonsGetTheBuildersMidiAssignmentManager)
{
    model.Add(1, 2, 0.0f);
    for (const std::string name :
         {"ibutton", "buttoncontrolled", "icon-buttoncontrolled", "circularbutton"}) {
        const std::string element = "<" + name + R"( title="B" x="0" y="0" w="40" h="20" param="1"/>)";
        EXPECT_EQ(LearnStateOf(element, &learning), LearnState::MidiLearn) << name;
        EXPECT_EQ(LearnStateOf(element, BasicMidiAssignmentManager::GetInstance()), LearnState::None) << name;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

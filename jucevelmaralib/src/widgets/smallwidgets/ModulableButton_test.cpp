/*
 * Tests the button against a parameter model: rejected parameter sets, the disabled state under an
 * assign source, and clicks inside and outside edit mode. Each test builds the button from an XML
 * element, changes parameters through the model and then checks the recorded writes.
 * RecordModulation has to be connected before the actions whose signals a test expects.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/ModulableButton.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <boost/any.hpp>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Calls the handlers directly, so a disabled button receives the events too and has to ignore them
// itself.
void Click(DeclarativeUI::SmartComponent& component)
{
    const juce::MouseEvent e = Testing::LeftMouseEvent(component);
    component.mouseDown(e);
    component.mouseUp(e);
}

class ModulableButtonTest : public Testing::SmallWidgetsTest {
protected:
    ModulableButtonTest()
    {
        model.Add(1, 2, 0.0f);  // on/off
        model.Add(2, 2, 0.0f);  // modulation switch
        model.Add(3, 4, 0.0f);  // assignment feedback
        // Three items fit neither the switch nor the feedback, which makes this the wrong
        // parameter for the failing builds.
        model.Add(4, 3, 0.0f);
    }
    // Destroys the components while the members still exist, since the slot connected in
    // RecordModulation captures the fixture and writes to its signals vector.
    ~ModulableButtonTest() override { DestroyComponents(); }

    // The order of the ids sets their roles: value, switch, feedback.
    static std::string Element(const std::vector<int>& params, const std::string& attributes = "")
    {
        std::string element = R"(<modbutton title="M" x="0" y="0" w="40" h="20" )" + attributes + ">";
        for (const int id : params)
            element += R"(<multiple_params param=")" + std::to_string(id) + R"("/>)";
        return element + "</modbutton>";
    }
    ModulableButton& BuildButton(const std::vector<int>& params = {1, 2, 3},
                                 const std::string& attributes = "")
    {
        return BuildOne<ModulableButton>(Element(params, attributes), "M");
    }
    void RecordModulation(ModulableButton& button)
    {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(button.GetSignal(entry, "HasModulation"));
        // The entry holds a pointer to the signal; any_cast throws unless the type matches
        // exactly.
        boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([this](int on) {
            signals.push_back(on);
        });
    }
    std::vector<int> signals;
};

TEST_F(ModulableButtonTest, WrongParametersFailTheBuild)
{
    struct Case {
        std::vector<int> params;
        const char* message;
    };
    const Case cases[] = {
        {{1}, "ModulableButton need a param for the on/off value and a param for the modulation."},
        {{1, 4}, "ModulableButton: Mod Amount must be a On/Off parameter."},
        {{1, 2, 4}, "ModulableButton: Feedback param must have 4 discrete values"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(Element(c.params)), HasSubstr(c.message));
}

TEST_F(ModulableButtonTest, AnAssignSourceControllingTheValueDisablesTheButtonAndSaysSo)
{
    ModulableButton& button = BuildButton({1, 2, 3}, R"(mod-color="ff102030")");
    EXPECT_EQ(button.GetModulationColour().getARGB(), 0xff102030u);
    // Four items lie at 0, 1/3, 2/3 and 1, so 2/3 is index 2, "on, controlled".
    model.Set(3, 2.0f / 3.0f);
    EXPECT_EQ(button.GetFeedbackState(), 2);
    EXPECT_FALSE(button.isEnabled());
    // Asks for the off image and still gets the assigned-on one, because feedback takes
    // precedence.
    EXPECT_EQ(button.GetStateImage(false), "img-assigned-on");
    std::vector<DeclarativeUI::ParameterDescription> descriptions;
    button.DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(descriptions[0].valueText, "On (Controlled by an ASSIGN source)");
    Click(button);
    EXPECT_TRUE(model.Writes(1).empty()) << "disabled";
    model.Set(3, 1.0f);
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(ModulableButtonTest, InEditModeAClickTogglesTheModulationAndLeavesTheValue)
{
    ModulableButton& button = BuildButton();
    RecordModulation(button);
    // Index 1, "off, controlled", disables the button before edit mode begins.
    model.Set(3, 1.0f / 3.0f);
    ASSERT_FALSE(button.isEnabled());
    button.SetEditMode(true);
    EXPECT_TRUE(button.isEnabled()) << "edit mode enables every feedback state";
    Click(button);
    EXPECT_THAT(model.Writes(2), ElementsAre(1.0f));
    EXPECT_TRUE(model.Writes(1).empty());
    std::vector<DeclarativeUI::ParameterDescription> descriptions;
    button.DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 2u);
    // The suffix about the ASSIGN source is left out in edit mode.
    EXPECT_EQ(descriptions[0].valueText, "Off");
    EXPECT_EQ(descriptions[1].valueText, "On");
    // The modulation shows as the colour behind the button.
    EXPECT_EQ(Paint(button).getPixelAt(1, 1).getARGB(), 0xFFE88723u);
    button.SetEditMode(false);
    // The feedback is still 1, so leaving edit mode disables the button again.
    EXPECT_FALSE(button.isEnabled());
    // The switch is still set at the end; the last 0 comes from leaving edit mode, not from a
    // parameter change.
    EXPECT_THAT(signals, ElementsAre(0, 1, 0)) << "entering, the click, leaving";
}

TEST_F(ModulableButtonTest, OutsideEditModeAClickWritesTheValueAndTheSwitchIsSilent)
{
    // Without a feedback parameter the button stays enabled.
    ModulableButton& button = BuildButton({1, 2});
    RecordModulation(button);
    Click(button);
    EXPECT_THAT(model.Writes(1), ElementsAre(1.0f));
    model.Set(2, 1.0f);
    EXPECT_TRUE(signals.empty());
    EXPECT_TRUE(button.isEnabled());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

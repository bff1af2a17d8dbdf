/*
 * Builds the display directly on a parameter model, without XML, and checks its text right after
 * construction and after a change in the model.
 */
#include "jucevelmaralib/src/widgets/Tooltips/ParamTextDisplay.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// Each display is a local of its test, so it goes before the model and before JUCE is shut down.
class ParamTextDisplayTest : public testing::Test {
protected:
    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    Testing::ParameterModel model;
};

TEST_F(ParamTextDisplayTest, ANumberShowsItsValueText)
{
    model.Add(1, 0, 0.5f);
    ParamTextDisplay display("Gain Text", &model, 1);
    EXPECT_EQ(display.GetText(), "0.50 dB");
    model.Set(1, 0.25f);
    EXPECT_EQ(display.GetText(), "0.25 dB");
}

TEST_F(ParamTextDisplayTest, ADataParameterShowsItsTextAndFollowsIt)
{
    model.AddData(1);
    // Set before the display exists, so the first check covers the constructor and the second the
    // update.
    model.parameters[1].text = "Upgrading firmware";
    ParamTextDisplay display("Upgrade Status Text", &model, 1);
    EXPECT_EQ(display.GetText(), "Upgrading firmware");
    model.SetText(1, "Failed, please restart your device.");
    EXPECT_EQ(display.GetText(), "Failed, please restart your device.");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

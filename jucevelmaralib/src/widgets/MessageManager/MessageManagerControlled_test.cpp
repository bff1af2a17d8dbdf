#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerControlled.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTextDisplay.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using JuceVelmaraLib::Testing::ParameterModel;
using ::testing::ElementsAre;

constexpr int kKnobParam = 1;
constexpr int kHoveredIdParam = 10;
constexpr int kAnswerParam = 11;

// A controlled manager under a root with a description bar, and a knob to hover.
class MessageManagerControlledTest : public ::testing::Test {
protected:
    MessageManagerControlledTest()
    {
        root.setSize(400, 300);
        bar.setBounds(0, 280, 400, 20);
        knob.setBounds(10, 10, 40, 40);
        root.addAndMakeVisible(bar);
        root.addAndMakeVisible(knob);
        root.addAndMakeVisible(manager);
        shared.rootComponent = &root;
        shared.components.emplace(MessageManager::kDescriptionBarName, RegisteredComponent{&bar, &bar, &bar});
        manager.UpdateAfterChildrenLoading();
        manager.InitAfterAllGUILoaded(shared);
        manager.SetTooltipAllowed(true);
    }
    ~MessageManagerControlledTest() override { root.removeAllChildren(); }

    static ParameterModel MakeModel()
    {
        ParameterModel parameters;
        parameters.Add(kKnobParam, 0, 0.25f);
        parameters.Add(kHoveredIdParam);
        parameters.Add(kAnswerParam);
        return parameters;
    }
    static TooltipItem Item(const std::string& text)
    {
        TooltipItem item;
        item.text = text;
        return item;
    }
    std::string Description() const { return bar.GetText(); }

    PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    ManualWidgetClock clock;
    ParameterModel model = MakeModel();
    SShared shared;
    SmartComponent root{"root"};
    SmartComponent bar{MessageManager::kDescriptionBarName};
    ParamTextDisplay knob{"Knob", &model, kKnobParam};
    MessageManagerControlled manager{"Message Manager", &model, {kHoveredIdParam, kAnswerParam}};
};

TEST_F(MessageManagerControlledTest, AHoveredParameterIsAskedForAndTheAnswerShown)
{
    manager.SetHoveredControl(&knob);
    EXPECT_EQ(manager.GetStatus(), "waitingforengine");
    EXPECT_EQ(manager.GetValueText(), "0.250000");
    clock.Advance(40);
    EXPECT_THAT(model.Writes(kHoveredIdParam), ElementsAre(1.0f, 1.0f));

    model.SetText(kAnswerParam, "Input gain");
    EXPECT_EQ(manager.GetPopup().GetShownText(), "Input gain");
    EXPECT_TRUE(manager.GetPopup().isVisible());
    EXPECT_EQ(Description(), "Gain");

    manager.SetHoveredControl(nullptr);
    EXPECT_EQ(manager.GetHoveredParamId(), -1);
    EXPECT_FALSE(manager.IsPolling());
    EXPECT_FALSE(manager.GetPopup().isVisible());
    EXPECT_EQ(Description(), "");
}

TEST_F(MessageManagerControlledTest, WithoutPopupsTheAnswerGoesToTheDescriptionBar)
{
    manager.SetPopupActive(false);
    manager.SetHoveredControl(&knob);
    model.SetText(kAnswerParam, "Input gain");
    EXPECT_EQ(Description(), "Gain: Input gain");
    EXPECT_FALSE(manager.GetPopup().isVisible());
}

TEST_F(MessageManagerControlledTest, HoveringTheSameParameterAgainKeepsItsAnswer)
{
    manager.SetHoveredControl(&knob);
    model.SetText(kAnswerParam, "Input gain");
    manager.SetHoveredControl(&knob);
    EXPECT_EQ(manager.GetStatus(), "Input gain");
}

TEST_F(MessageManagerControlledTest, AnAnswerEndingWithAtIsMergedIntoTheNextDescriptionOrTooltips)
{
    manager.SetHoveredControl(&knob);
    model.SetText(kAnswerParam, "Input gain@");
    EXPECT_EQ(Description(), "");
    EXPECT_FALSE(manager.GetPopup().isVisible());

    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    EXPECT_EQ(manager.GetPopup().GetShownText(), "Input gain");

    manager.ShowText("-3 dB");
    EXPECT_EQ(Description(), "Input gain, -3 dB");
}

TEST_F(MessageManagerControlledTest, DescriptionModeTwoNeverShowsTheWaitingStatus)
{
    manager.SetShowDescriptionMode(2);
    manager.SetHoveredControl(&knob);
    manager.ShowText("Gain: -3 dB");
    EXPECT_EQ(Description(), "");

    model.SetText(kAnswerParam, "Input gain");
    manager.ShowText("-3 dB");
    EXPECT_EQ(Description(), "Gain: Input gain [-3 dB]");
}

TEST_F(MessageManagerControlledTest, WhileAnAnswerIsShownOtherTooltipsAreNot)
{
    manager.SetHoveredControl(&knob);
    model.SetText(kAnswerParam, "Input gain");
    manager.ShowTooltips({Item("-3 dB")}, nullptr);
    EXPECT_EQ(manager.GetPopup().GetShownText(), "Input gain");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

#include "jucevelmaralib/src/UIBuilder/widgets/CpuMeter.h"

#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

// One parameter whose value the test sets.
class LoadParameter : public IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t, SmartComponent*, IParameterView*) override
    {
        return new Controller(value);
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}

    float value = 0.0f;

private:
    class Controller : public Test::FakeParameterController {
    public:
        explicit Controller(const float& value) : FakeParameterController({}), mValue(value) {}
        float GetValue() const override { return mValue; }

    private:
        const float& mValue;
    };
};

class CpuMeterTest : public ::testing::Test {
protected:
    void Show(float value)
    {
        load.value = value;
        meter.UpdateViewFromModel(7);
    }

    PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    LoadParameter load;
    CpuMeter meter{"Cpu", &load, 7};
};

TEST_F(CpuMeterTest, ShowsTheWholePercentage)
{
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0.456f, "45%"}, Case{0.459f, "45%"}, Case{1.0f, "100%"}, Case{0.0f, "0%"}}) {
        Show(c.value);
        EXPECT_EQ(meter.GetText(), c.text) << c.value;
    }
}

// The text is set only when the percentage changes: a text set meanwhile stays.
TEST_F(CpuMeterTest, TheSamePercentageLeavesTheTextAlone)
{
    Show(0.456f);
    meter.ADrawable::SetText("edited");
    Show(0.459f);
    EXPECT_EQ(meter.GetText(), "edited");
}

TEST_F(CpuMeterTest, DrawsItsBackgroundColourOverTheWholeBounds)
{
    meter.setSize(20, 10);
    meter.SetFillColour(juce::Colours::blue);
    juce::Image image(juce::Image::ARGB, 20, 10, true);
    juce::Graphics g(image);
    meter.Draw(g);
    EXPECT_EQ(image.getPixelAt(0, 0), juce::Colours::blue);
    EXPECT_EQ(image.getPixelAt(19, 9), juce::Colours::blue);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

/*
 * Tests the controller against the real descriptor registry, with a small view that records its
 * notifications. Tests add descriptors, create a controller for an id, change values through it or
 * directly in the registry, and then compare the answers and the recorded ids. The registry is a
 * shared instance, so the fixture destroys it after each test to keep entries from reaching the
 * next one.
 */
#include "jucevelmaralib/src/PresetManager/BasicParameterController.h"

#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class RecordingView : public DeclarativeUI::IParameterView {
public:
    void UpdateViewFromModel(std::uint32_t id) override { updates.push_back(static_cast<int>(id)); }
    // The fixed text ignores the id, so a test can tell the widget's wording from an item name.
    void GetParamValueAsString(std::string& text, int) override { text = "widget text"; }
    std::vector<int> updates;
};

class BasicController : public ::testing::Test {
protected:
    // Controllers are locals of the test bodies, so they have removed their listeners before the
    // registry goes.
    ~BasicController() override { BasicParametersDescriptors::DestroyInstance(); }

    BasicParametersDescriptors& descriptors = *BasicParametersDescriptors::GetInstance();
    RecordingView view;
};

TEST_F(BasicController, AnIdWithoutEntryAnswersTheDefaultDescription)
{
    BasicParameterController controller(5, &view);
    EXPECT_EQ(controller.GetValue(), 0.5f);
    EXPECT_EQ(controller.GetDefaultValue(), 0.5f);
    EXPECT_EQ(controller.GetShortName(), "Hello world !");
    EXPECT_FALSE(controller.HasName());
    EXPECT_EQ(controller.GetDiscreteIndex(), 0);
    EXPECT_EQ(controller.GetColourValue(), 0x00FFFFFFu);
    EXPECT_EQ(controller.GetIntValue(), -1);
    EXPECT_EQ(controller.GetDataSize(), -1);
    // With no entry to change, the value stays 0.5 and the view hears nothing, even though
    // notification was requested.
    controller.SetValue(0.9f, true);
    EXPECT_EQ(controller.GetValue(), 0.5f);
    EXPECT_TRUE(view.updates.empty());
}

TEST_F(BasicController, ARebindMovesTheWidgetToTheNewId)
{
    descriptors.Add(1, {});
    descriptors.Add(2, {});
    BasicParameterController controller(1, &view);
    controller.Rebind(2);
    // Id 1 still exists and notifies, but the widget has left it, so only the change to id 2 is
    // recorded.
    descriptors.SetValue(1, 0.1f, true);
    descriptors.SetValue(2, 0.2f, true);
    EXPECT_EQ(view.updates, std::vector<int>{2});
    EXPECT_EQ(controller.GetValue(), 0.2f);
}

TEST_F(BasicController, RawValuesReadAsColoursOnlyWithFourBytes)
{
    descriptors.Add(1, {});
    BasicParameterController controller(1, nullptr);
    struct Case {
        std::string bytes;
        std::uint32_t colour;
    };
    // Four bytes make a colour, the first one lowest; three or five bytes give the fallback,
    // though the value still counts as raw data.
    for (const Case& c : {Case{"\x11\x22\x33\x44", 0x44332211u}, Case{"\x11\x22\x33", 0x00FFFFFFu},
                          Case{"\x11\x22\x33\x44\x55", 0x00FFFFFFu}}) {
        controller.SetRawValue(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()), false);
        EXPECT_EQ(controller.GetColourValue(), c.colour) << c.bytes.size();
        EXPECT_TRUE(controller.IsRawData());
    }
    // The explicit length keeps the zero byte and what follows it: the text reads as "ab" while
    // the raw size stays 5.
    const std::string text("ab\0cd", 5);
    controller.SetRawValue(text.data(), 5, false);
    EXPECT_EQ(controller.GetValueAsString(), "ab");
    EXPECT_EQ(controller.GetRawValue().size, 5u);
}

TEST_F(BasicController, DiscreteValuesNameTheirItemWithTheUnit)
{
    BasicParametersDescriptors::Descriptor mode;
    mode.itemNames = {"low", "mid", "high"};
    mode.unit = "band";
    descriptors.Add(2, mode);
    BasicParametersDescriptors::Descriptor gain;
    gain.unit = "dB";
    descriptors.Add(3, gain);
    BasicParameterController controller(2, &view);

    struct Case {
        float value;
        int index;
        std::string text;
    };
    // With three items, 0.99 and the top value 1.0 both name index 2, so the maximum doesn't step
    // past the list.
    for (const Case& c :
         {Case{0.99f, 2, "high band"}, Case{1.0f, 2, "high band"}, Case{0.0f, 0, "low band"}}) {
        controller.SetValue(c.value, true);
        EXPECT_EQ(controller.GetDiscreteIndex(), c.index) << c.value;
        EXPECT_EQ(controller.GetValueText(), c.text) << c.value;
    }
    EXPECT_EQ(view.updates, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(BasicParameterController(3, &view).GetValueText(), "widget text dB");
    // Id 3 has a unit but no items, so without a widget there is no text to put "dB" after.
    EXPECT_EQ(BasicParameterController(3, nullptr).GetValueText(), "");
}

TEST_F(BasicController, TheWidgetStopsListeningWithItsController)
{
    descriptors.Add(4, {});
    {
        BasicParameterController controller(4, &view);
        descriptors.SetValue(4, 0.2f, true);
    }
    descriptors.SetValue(4, 0.3f, true);
    descriptors.SetValue(4, 0.4f, false);
    EXPECT_EQ(view.updates, std::vector<int>{4});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

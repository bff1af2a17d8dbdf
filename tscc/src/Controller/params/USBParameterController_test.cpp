#include "tscc/src/Controller/params/USBParameterController.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/IParameterView.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Velmara::Tessaro {
namespace {

class RecordingHost : public IParameterHost {
public:
    struct Change {
        std::int32_t id;
        float value;
        std::string text;
        float storedWhenApplied;
    };
    USBParameterSet& GetParameterSet() override { return set; }
    void ApplyParameterChange(float value, std::int32_t id, const std::string& text, bool) override
    {
        changes.push_back({id, value, text, set.GetParam(id).mValue.GetFloat()});
    }
    USBParameterSet set;
    std::vector<Change> changes;
};

class TextView : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    void UpdateViewFromModel(std::uint32_t) override { ++updates; }
    void GetParamValueAsString(std::string& text, int index) override { text = index == -1 ? "0.42" : "?"; }
    int updates = 0;
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            mHost.set.LoadBaseParametersFrom(mFolder.WriteFile("param_base.xml", R"(<rootnode><internal>
            <param name="In 1 Volume" paramid="0"/>
            <param name="Phono/Line PREGAIN1" paramid="1"/>
            <param name="Master LEVEL A" paramid="2"/>
            <param name="Rate" paramid="3"><item text="44.1 kHz"/><item text="48 kHz"/><item text="96 kHz"/></param>
            <param name="Ten" paramid="4" mapping-max="10"/>
            <param name="Plain" paramid="5" unit="%"/>
            <param name="Colour" paramid="6" valtype="string" data-size="9"/>
            <param name="Firmware" paramid="7" valtype="string" data-size="16"/>
            <param name="Delay Text" paramid="8" valtype="string" data-size="16" unit="ms"/>
          </internal></rootnode>)")));
    }
    std::string TextAt(std::int32_t id, float value, TextView* view = nullptr)
    {
        USBParameterController controller(id, &mHost, view);
        mHost.set.SetFloatValue(id, value, false);
        return controller.GetValueText();
    }
    void LoadDevice(const std::string& params)
    {
        ASSERT_TRUE(mHost.set.LoadDeviceParameters(mFolder.WriteFile(
            "dev/param.xml",
            R"(<rootnode><usb vendor-id="1" product-id="2" sku="s"><interface interface-id="0" type="audio-control">)" +
                params + "</interface></usb></rootnode>")));
    }

    Testing::LogCapture mLog{"parameters"};
    Testing::TempFolder mFolder;
    RecordingHost mHost;
};

TEST_F(ControllerTest, ValueTexts)
{
    const struct {
        std::int32_t id;
        float value;
        const char* text;
    } cases[] = {
        {0, 0.0f, "-inf"},  {0, 1.0f, "12.0 dB"},  {0, 0.5f, "-26.0 dB"}, {1, 0.0f, "0.0 dB"},
        {2, 0.0f, "-inf"},  {2, 0.5f, "-64.0 dB"}, {3, 0.5f, "48 kHz"},   {3, 1.0f, "96 kHz"},
        {4, 0.25f, "2.50"}, {5, 0.3f, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextAt(c.id, c.value), c.text) << c.id << " at " << c.value;
    TextView view;
    EXPECT_EQ(TextAt(5, 0.42f, &view), "0.42 %");
}

// A text parameter shows its text as it is, with its unit, and nothing while it has none; its
// bytes are never read as a number, not even for a view that would print that number.
TEST_F(ControllerTest, TextParametersShowTheirText)
{
    const struct {
        std::int32_t id;
        const char* stored;
        const char* text;
    } cases[] = {
        {7, "(48kHz)", "(48kHz)"}, {7, "1.2.3", "1.2.3"}, {7, "", ""}, {8, "12", "12 ms"}, {8, "", ""},
    };
    TextView view;
    for (const auto& c : cases) {
        mHost.set.SetTextValue(c.id, c.stored, false);
        for (TextView* shown : {static_cast<TextView*>(nullptr), &view})
            EXPECT_EQ(USBParameterController(c.id, &mHost, shown).GetValueText(), c.text)
                << c.id << " holding " << c.stored << (shown ? " with a view" : "");
    }
}

TEST_F(ControllerTest, SetValueStoresNotifiesThenApplies)
{
    TextView view;
    USBParameterController controller(5, &mHost, &view);
    controller.SetValue(0.3f, true);
    EXPECT_FLOAT_EQ(controller.GetValue(), 0.3f);
    EXPECT_EQ(view.updates, 1);
    ASSERT_EQ(mHost.changes.size(), 1u);
    EXPECT_EQ(mHost.changes[0].id, 5);
    EXPECT_FLOAT_EQ(mHost.changes[0].value, 0.3f);
    EXPECT_FLOAT_EQ(mHost.changes[0].storedWhenApplied, 0.3f);

    controller.SetRawValue("ab", 2, false);  // a float parameter keeps its type
    ASSERT_EQ(mHost.changes.size(), 2u);
    EXPECT_EQ(mHost.changes[1].text, "ab");
    EXPECT_EQ(mHost.changes[1].value, 0.0f);
}

TEST_F(ControllerTest, DiscreteQueriesAndColour)
{
    USBParameterController rate(3, &mHost, nullptr);
    mHost.set.SetFloatValue(3, 0.999f, false);
    EXPECT_TRUE(rate.IsDiscrete());
    EXPECT_EQ(rate.GetNbItems(), 3);
    EXPECT_EQ(rate.GetDiscreteIndex(), 2);
    EXPECT_EQ(rate.GetDisplayValue(), 2.0f);

    USBParameterController colour(6, &mHost, nullptr);
    EXPECT_TRUE(colour.IsRawData());
    EXPECT_EQ(colour.GetDataSize(), 9);
    mHost.set.SetTextValue(6, "FF00FF00", false);
    EXPECT_EQ(colour.GetColourValue(), 0xFF00FF00u);
    mHost.set.SetTextValue(6, "#ff0000", false);
    EXPECT_EQ(colour.GetColourValue(), 0x00FF0000u);
    EXPECT_EQ(colour.ValueToText(0.5f), "0.500000");
}

TEST_F(ControllerTest, UnknownIdentifierThrowsToTheWidget)
{
    LoadDevice(
        R"(<param name="Gain" paramid="100" entity-id="1" control-selector="FU_VOLUME_CONTROL" channel-number="0"/>)");
    TextView view;
    EXPECT_THROW(USBParameterController(150, &mHost, &view), std::out_of_range);
    USBParameterController unbound(150, &mHost, nullptr);
    EXPECT_THROW(unbound.GetValue(), std::out_of_range);
}

TEST_F(ControllerTest, DestructionAfterAModelSwitchLeavesQuietly)
{
    LoadDevice(
        R"(<param name="Gain" paramid="100" entity-id="1" control-selector="FU_VOLUME_CONTROL" channel-number="0"/>)");
    TextView view;
    auto controller = std::make_unique<USBParameterController>(100, &mHost, &view);
    EXPECT_EQ(mHost.set.GetParam(100).mViews.size(), 1u);
    LoadDevice(
        R"(<param name="Other" paramid="101" entity-id="1" control-selector="FU_MUTE_CONTROL" channel-number="0"/>)");
    EXPECT_NO_THROW(controller.reset());
    EXPECT_TRUE(mLog.LinesWith("DetachView failed").empty());
}

}  // namespace
}  // namespace Velmara::Tessaro

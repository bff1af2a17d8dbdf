#include "jucevelmaralib/src/widgets/sliders/features/WithSwitch.h"

#include "jucevelmaralib/src/widgets/sliders/testing/SliderTestSupport.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

constexpr int kSwitchMain = 1;
constexpr int kSwitch = 2;

// A vertical 20 x 100 switch slider over "p" with its "Switch" parameter "a".
class SwitchTest : public Testing::SliderTest {
protected:
    ISlider& Make(const std::string& attributes = "", const std::string& view = "slider",
                  const std::string& type = "switch", const std::string& children = "")
    {
        return Build("<" + view + R"( param="p" type=")" + type + R"(" )" + attributes +
                     R"(><multiple_params title="Switch" param="a"/>)" + children + "</" + view + ">");
    }
    WithSwitch& Switch() { return dynamic_cast<WithSwitch&>(*built.back()); }
    juce::MouseEvent At(float y, float downY, juce::ModifierKeys mods = {})
    {
        return EventAt(*built.back(), {10.0f, y}, {10.0f, downY}, mods);
    }
    // A drag from y = 50 through the positions, without releasing.
    void DragThrough(ISlider& slider, std::initializer_list<float> positions)
    {
        slider.mouseDown(At(50.0f, 50.0f));
        for (const float y : positions)
            slider.mouseDrag(At(y, 50.0f));
    }
    void Click(ISlider& slider)
    {
        slider.mouseDown(At(50.0f, 50.0f));
        slider.mouseUp(At(50.0f, 50.0f));
    }
};

TEST_F(SwitchTest, ReadsTheSwitchEndAndTheOnAndOffValues)
{
    struct Case {
        const char* attributes;
        float end;
        float on;
        float off;
    };
    const Case cases[] = {
        {"", 0.0f, 1.0f, 0.0f},
        {R"(switch-on-min="false")", 1.0f, 1.0f, 0.0f},
        {R"(switch-on-max="true")", 1.0f, 1.0f, 0.0f},
        {R"(switch-on-max="false")", 0.0f, 1.0f, 0.0f},
        {R"(switch-on-state="0")", 0.0f, 0.0f, 1.0f},
        {R"(switch-on-state="0.5")", 0.0f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        Make(c.attributes);
        EXPECT_EQ(Switch().SwitchEnd(), c.end) << c.attributes;
        EXPECT_EQ(Switch().GetOnValue(), c.on) << c.attributes;
        EXPECT_EQ(Switch().GetOffValue(), c.off) << c.attributes;
    }
}

TEST_F(SwitchTest, BadElementsFailWithTheirMessages)
{
    struct Case {
        std::string element;
        std::string error;
    };
    const Case cases[] = {
        {R"(<slider param="p" type="switch" switch-on-min="1" switch-on-max="1">
            <multiple_params title="Switch" param="a"/></slider>)",
         "Can't have both switch-on-min & switch-on-max in Switch Slider T"},
        {R"(<slider param="p" type="switch"><multiple_params title="other" param="a"/></slider>)",
         "Can't find switch parameter for component T"},
        {R"(<slider param="p" type="switch" switch-img="missing.png">
            <multiple_params title="Switch" param="a"/></slider>)",
         "Can't find switch image missing.png for component T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { Build(c.element); }), c.error);
}

TEST_F(SwitchTest, ADragStopsAtTheEndThenEngagesAndAnInwardStepReleases)
{
    generator.setups[kSwitchMain].value = 0.5f;
    ISlider& slider = Make();
    // Sensitivity 0.004: 125 px down reach 0; engaging needs more than 0.15 / 0.004 = 37.5 px more.
    DragThrough(slider, {175.0f, 212.0f});
    EXPECT_EQ(Parameter(kSwitchMain).value, 0.0f);
    EXPECT_FALSE(Switch().IsSwitchedOn());
    EXPECT_TRUE(Parameter(kSwitch).writes.empty());

    slider.mouseDrag(At(213.0f, 50.0f));
    EXPECT_TRUE(Switch().IsSwitchedOn());
    EXPECT_EQ(slider.mDisplayState, 1);
    EXPECT_EQ(Parameter(kSwitch).value, 1.0f);

    slider.mouseDrag(At(250.0f, 50.0f));
    slider.mouseDrag(At(176.0f, 50.0f));
    EXPECT_TRUE(Switch().IsSwitchedOn()) << "an inward step of 0.148 holds";
    EXPECT_EQ(Parameter(kSwitchMain).value, 0.0f) << "the value is frozen while engaged";

    slider.mouseDrag(At(175.0f, 50.0f));
    EXPECT_FALSE(Switch().IsSwitchedOn());
    EXPECT_EQ(slider.mDisplayState, 0);
    EXPECT_EQ(Parameter(kSwitch).value, 0.0f);

    slider.mouseDrag(At(150.0f, 50.0f));
    EXPECT_FLOAT_EQ(Parameter(kSwitchMain).value, 0.1f)
        << "the value moves on from 0, measured from the release";
}

TEST_F(SwitchTest, WithMagnetismTheDragPassesThroughTheZonesToTheSwitch)
{
    for (const char* type : {"magneticswitch", "magneticfaderswitch"}) {
        generator.setups[kSwitchMain].value = 0.5f;
        ISlider& slider = Make(R"(fader-size="10" jump-to-mouse="0")", "softbar", type,
                               R"(<zone val-from="0" val-to="1"/>)");
        EXPECT_EQ(slider.GetFeatureType(), type);
        DragThrough(slider, {175.0f, 212.0f});
        EXPECT_EQ(Parameter(kSwitchMain).value, 0.0f) << type;
        EXPECT_FALSE(Switch().IsSwitchedOn()) << type;
        slider.mouseDrag(At(213.0f, 50.0f));
        EXPECT_TRUE(Switch().IsSwitchedOn()) << type;
        EXPECT_EQ(Parameter(kSwitch).value, 1.0f) << type;
    }
}

TEST_F(SwitchTest, TheOnStateAttributeIsWrittenAsAFlag)
{
    ISlider& slider = Make(R"(switch-on-state="0.5")");
    EXPECT_EQ(slider.GetAttributeValue("switch-on-state").ToFloat(), 0.5f);
    slider.SetAttributeValue("switch-on-state", AttributeValue(0.0f));
    EXPECT_EQ(Switch().GetOnValue(), 0.0f);
    EXPECT_EQ(Switch().GetOffValue(), 1.0f);
    slider.SetAttributeValue("switch-on-state", AttributeValue(0.3f));
    EXPECT_EQ(Switch().GetOnValue(), 1.0f);
    EXPECT_EQ(Switch().GetOffValue(), 0.0f);
}

TEST_F(SwitchTest, AtTheMaximumEndTheDragEngagesUpwards)
{
    generator.setups[kSwitchMain].value = 0.9f;
    ISlider& slider = Make(R"(switch-on-max="1")");
    DragThrough(slider, {25.0f, -13.0f});
    EXPECT_EQ(Parameter(kSwitchMain).value, 1.0f);
    EXPECT_TRUE(Switch().IsSwitchedOn());
}

TEST_F(SwitchTest, AClickOnAnEngagedSwitchWritesTheOffValue)
{
    struct Case {
        const char* attributes;
        float on;
        float off;
    };
    const Case cases[] = {
        {"", 1.0f, 0.0f},
        {R"(switch-on-max="1")", 1.0f, 0.0f},
        {R"(switch-on-state="0")", 0.0f, 1.0f},
        {R"(switch-on-state="0.5")", 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        ISlider& slider = Make(c.attributes);
        Parameter(kSwitch).SetValue(c.on, true);
        ASSERT_TRUE(Switch().IsSwitchedOn()) << c.attributes;
        Click(slider);
        EXPECT_FALSE(Switch().IsSwitchedOn()) << c.attributes;
        EXPECT_EQ(Parameter(kSwitch).value, c.off) << c.attributes;
        EXPECT_EQ(slider.mDisplayState, 0) << c.attributes;
        EXPECT_EQ(Parameter(kSwitch).gestures, (std::vector<std::string>{"begin", "end"})) << c.attributes;
    }
}

TEST_F(SwitchTest, ADoubleClickReleasesTheSwitchBeforeTheReset)
{
    generator.setups[kSwitchMain].defaultValue = 0.7f;
    ISlider& slider = Make();
    Parameter(kSwitch).SetValue(1.0f, true);
    slider.mouseDoubleClick(At(50.0f, 50.0f));
    EXPECT_FALSE(Switch().IsSwitchedOn());
    EXPECT_EQ(Parameter(kSwitch).value, 0.0f);
    EXPECT_FLOAT_EQ(Parameter(kSwitchMain).value, 0.7f) << "the slider's own reset follows";
}

TEST_F(SwitchTest, TheModelEngagesTheSwitchAndPushesTheValueToItsEnd)
{
    struct Case {
        const char* attributes;
        float start;
        float pushed;
    };
    const Case cases[] = {
        {"", 0.4f, 0.0f},
        {R"(switch-on-max="1")", 0.4f, 1.0f},
        {R"(switch-on-max="1")", 0.0f, 1.0f},
        {R"(reverse="1")", 0.4f, 1.0f},
    };
    for (const Case& c : cases) {
        generator.setups[kSwitchMain].value = c.start;
        ISlider& slider = Make(c.attributes);
        EXPECT_FALSE(Switch().IsSwitchedOn()) << "a new slider starts released";
        // Reversed, the on value 1 is the parameter's 0.
        Parameter(kSwitch).SetValue(slider.mReverse ? 0.0f : 1.0f, true);
        EXPECT_TRUE(Switch().IsSwitchedOn()) << c.attributes;
        EXPECT_EQ(Parameter(kSwitchMain).value, c.pushed) << c.attributes << " from " << c.start;
        Parameter(kSwitch).SetValue(0.5f, true);
        EXPECT_FALSE(Switch().IsSwitchedOn()) << c.attributes;
        EXPECT_EQ(slider.mDisplayState, 0) << c.attributes;
    }
}

TEST_F(SwitchTest, AWheelStepPastTheEndEngagesAndOneOffTheEndReleases)
{
    ISlider& slider = Make();
    int id = kSwitchMain;
    const auto down = At(60.0f, 50.0f);
    EXPECT_TRUE(slider.HandleMouseHook(ISlider::kWheelDrag, down, id)) << "at 0, pulling down";
    EXPECT_TRUE(Switch().IsSwitchedOn());
    EXPECT_FALSE(slider.HandleMouseHook(ISlider::kWheelDrag, down, id)) << "still at the end";
    Parameter(kSwitchMain).SetValue(0.2f, true);
    EXPECT_TRUE(slider.HandleMouseHook(ISlider::kWheelDrag, At(40.0f, 50.0f), id));
    EXPECT_FALSE(Switch().IsSwitchedOn());
    EXPECT_FALSE(slider.HandleMouseHook(ISlider::kWheelDrag, At(40.0f, 50.0f), id)) << "the slider steps";
}

TEST_F(SwitchTest, TheTooltipOfTheSwitchStateReplacesTheLastEntry)
{
    ISlider& slider = Make(R"(tooltip-on="Engaged")");
    std::vector<DeclarativeUI::ParameterDescription> descriptions;
    slider.DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 1u) << "no tooltip-off: the list stays";
    EXPECT_EQ(descriptions.back().controller, &Parameter(kSwitchMain));

    Parameter(kSwitch).SetValue(1.0f, true);
    slider.DescribeParameterWithValue(descriptions);
    ASSERT_EQ(descriptions.size(), 1u);
    EXPECT_EQ(descriptions.back().controller, &Parameter(kSwitch));
    EXPECT_EQ(descriptions.back().displayName, "P2");
    EXPECT_EQ(descriptions.back().valueText, "Engaged");
}

TEST_F(SwitchTest, TheTooltipFollowsTheSwitchPositionOnAReversedSlider)
{
    struct Case {
        float switchValue;
        const char* text;
    };
    // Reversed, the position is 1 - value: the value 0 is engaged, 1 released.
    const Case cases[] = {{0.0f, "Engaged"}, {1.0f, "Released"}};
    for (const Case& c : cases) {
        ISlider& slider = Make(R"(reverse="1" tooltip-on="Engaged" tooltip-off="Released")");
        Parameter(kSwitch).SetValue(c.switchValue, true);
        std::vector<DeclarativeUI::ParameterDescription> descriptions;
        slider.DescribeParameterWithValue(descriptions);
        ASSERT_EQ(descriptions.size(), 1u) << c.switchValue;
        EXPECT_EQ(descriptions.back().controller, &Parameter(kSwitch)) << c.switchValue;
        EXPECT_EQ(descriptions.back().valueText, c.text) << c.switchValue;
    }
}

// Images resolved from a temporary resource folder.
class SwitchImageTest : public SwitchTest {
protected:
    SwitchImageTest()
    {
        juce::Image image(juce::Image::ARGB, 2, 2, true);
        image.clear(image.getBounds(), juce::Colour(kRed));
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        folder.WriteFile("on.png",
                         std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        VelmaraImageManager::DestroyInstance();
    }
    ~SwitchImageTest() override
    {
        built.clear();
        VelmaraImageManager::DestroyInstance();
    }

    static constexpr juce::uint32 kRed = 0xFFFF0000u;
    ::Velmara::Testing::TempFolder folder;
};

TEST_F(SwitchImageTest, AnEngagedSwitchShowsItsImageStretchedInPlaceOfTheKind)
{
    ISlider& slider = Make(R"(switch-img="on.png")", "softbar");
    const auto pixels = [&slider] {
        juce::Image image(juce::Image::ARGB, 20, 100, true);
        juce::Graphics g(image);
        slider.Draw(g);
        return image;
    };
    Parameter(kSwitchMain).SetValue(1.0f, true);
    EXPECT_NE(pixels().getPixelAt(10, 50).getARGB(), kRed) << "released: the bar";
    Parameter(kSwitch).SetValue(1.0f, true);
    const juce::Image engaged = pixels();
    for (const auto& [x, y] : {std::pair{2, 5}, std::pair{17, 94}, std::pair{10, 50}})
        EXPECT_EQ(engaged.getPixelAt(x, y).getARGB(), kRed) << x << "," << y;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Checks the soft bar search, the joining of name lists, and the mouse and drawing behaviour of
 * the uncontrolled slider. The search test builds a small component tree and compares the order of
 * the names found. The slider tests use a minimal subclass that stores its own value, so a drag or
 * a rendering can be checked without a parameter behind it.
 */
#include "jucevelmaralib/src/widgets/classicsliders/WidgetHelpers.h"
#include "jucevelmaralib/src/widgets/classicsliders/IUncontrolledSlider.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using ::testing::ElementsAre;

class SoftBarSearch : public Testing::SliderTest {
protected:
    SmartComponent* AddBar(SmartComponent& parent, const std::string& name)
    {
        // The parent owns the new bar. The returned pointer serves to add children below it and
        // must not be used once the parent is gone.
        return parent.AddOwnedChild(
            std::make_unique<SoftBar>(name, ISliderAttribute{}, &generator, std::vector{1}));
    }
};

TEST_F(SoftBarSearch, FindsNestedBarsInChildOrderOuterOnesFirst)
{
    SmartComponent root("root");
    AddBar(root, "A");
    SmartComponent* group = root.AddOwnedChild(std::make_unique<SmartComponent>("group"));
    group->AddOwnedChild(std::make_unique<SmartComponent>("label"));
    AddBar(*group, "B");
    SmartComponent* outer = AddBar(root, "C");
    AddBar(*outer, "D");

    std::vector<SoftBar*> found;
    CollectSoftBarDescendants(root, found);
    std::vector<std::string> names;
    for (SoftBar* bar : found)
        names.push_back(bar->GetName());
    // B comes before C although it lies deeper, because group is finished before the next child of
    // root is visited. The group and its label are no bars and leave no entry.
    EXPECT_THAT(names, ElementsAre("A", "B", "C", "D"));
}

TEST(ParamListHelpers, PrependNamesLeavingTheGivenListAsItWas)
{
    const std::vector<std::string> names{"a", "b"};
    EXPECT_THAT(PrependParamNames(names, {"x", "y"}), ElementsAre("x", "y", "a", "b"));
    EXPECT_THAT(names, ElementsAre("a", "b"));
}

// Keeps its value itself, as the widgets built on the uncontrolled slider do.
class OwnValue : public IUncontrolledSlider {
public:
    OwnValue(bool bipolar, int vertical) : IUncontrolledSlider("U")
    {
        mBipolar = bipolar;
        mVertical = vertical;
        mColour = Testing::kRed;
    }
    float GetValue() override { return mValue; }
    void SetValue(float value) override { mValue = value; }
};

class UncontrolledSlider : public Testing::ClassicSliderTest {};

TEST_F(UncontrolledSlider, OnePixelUpRaisesTheValueByAHundredthWithinItsPolarity)
{
    struct Case {
        bool bipolar;
        float start;
        std::initializer_list<juce::Point<float>> path;
        float expected;
    };
    // 0.5 - 2.0 is limited to -1, and the 50 pixels back up count from that limit: -1 + 0.5 =
    // -0.5, where counting from the press would give 0.5 - 1.5 = -1. Unipolar values stay within
    // 0..1, and 20 pixels up turn 0.3 into 0.5.
    for (const Case& c : {Case{true, 0.5f, {{10, 300}}, -1.0f},             // 200 px down, limited
                          Case{true, 0.5f, {{10, 300}, {10, 250}}, -0.5f},  // then 50 px up
                          Case{false, 0.3f, {{10, 300}}, 0.0f}, Case{false, 0.3f, {{10, 80}}, 0.5f}}) {
        OwnValue slider(c.bipolar, 0);
        slider.setSize(40, 10);
        slider.setEnabled(false);  // the mouse works on a disabled slider too
        slider.SetValue(c.start);
        Drag(slider, {10, 100}, c.path);
        EXPECT_NEAR(slider.GetValue(), c.expected, 1e-5) << c.bipolar << " from " << c.start;
    }
    OwnValue idle(false, 0);
    // The pointer is 50 pixels above its press position, which would raise the value to 0.5 had a
    // mouseDown come first.
    idle.mouseDrag(EventAt(idle, {0, 0}, {0, 50}));
    EXPECT_EQ(idle.GetValue(), 0.0f) << "a drag without a press";
}

TEST_F(UncontrolledSlider, DrawsTheBarFromTheCentreWhenBipolar)
{
    struct Case {
        bool bipolar;
        int vertical;
        float value;
        juce::Rectangle<int> bar;
    };
    // Bipolar bars start at the middle, 50: the value -0.5 covers half of the left side, 25..50.
    // Vertical bars grow upwards, so a unipolar 0.25 fills y from 75 to 100.
    for (const Case& c : {Case{true, 0, -0.5f, {25, 0, 25, 100}}, Case{true, 0, 0.5f, {50, 0, 25, 100}},
                          Case{false, 0, 0.5f, {0, 0, 50, 100}}, Case{true, 1, 0.5f, {0, 25, 100, 25}},
                          Case{false, 1, 0.25f, {0, 75, 100, 25}}}) {
        OwnValue slider(c.bipolar, c.vertical);
        slider.setSize(100, 100);
        slider.SetValue(c.value);
        const juce::Image painted = Testing::Render(slider);
        // The bar edges fall on sampled pixels, and contains() excludes the right and bottom
        // edges: for a bar over 25..50, x = 25 must be red and x = 50 must not.
        for (int y = 0; y < 100; y += 5)
            for (int x = 0; x < 100; x += 5)
                if (c.bar.contains(x, y) != (painted.getPixelAt(x, y) == Testing::kRed))
                    ADD_FAILURE() << c.bipolar << c.vertical << " " << c.value << ": pixel " << x << ", "
                                  << y;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

// The small widgets page under the X server's pointer: the scale editor's weight sliders take the
// weights of the scale picked in its combo box, and a weight dragged makes the scale custom; the
// auto-scrolling labels scroll their text while the pointer rests on them, on the widgets' clock.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/widgets/smallwidgets/AutoScrollLabel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr const char* kNotes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

class GalleryScaleWeightsTest : public GalleryPointerTest {
protected:
    GalleryScaleWeightsTest() : GalleryPointerTest("Small widgets") {}

    std::vector<float> Weights()
    {
        std::vector<float> weights;
        for (const char* note : kNotes)
            weights.push_back(Value(std::string("Weight ") + note));
        return weights;
    }

    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryScaleWeightsTest, APickedScaleSetsTheWeightsAndADraggedWeightMakesItCustom)
{
    mMenus.Choose({"Blues"});
    ASSERT_TRUE(PointerClick(PageComponent("Scale Combo"))) << PointerState();
    ASSERT_TRUE(mMenus.chosen) << PointerState();
    // Blues: weights 6 1 1 5 1 4 3 5 1 1 4 3, each shown as (weight - 1) / 5.
    const std::vector<float> blues{1.0f, 0.0f, 0.0f, 0.8f, 0.0f, 0.6f, 0.4f, 0.8f, 0.0f, 0.0f, 0.6f, 0.4f};
    EXPECT_THAT(Weights(), ::testing::Pointwise(::testing::FloatNear(1e-6f), blues));

    juce::Component& weightD = PageComponent("Scale Weight D");
    DragPointer(weightD, {weightD.getWidth() / 2, weightD.getHeight() - 2}, {weightD.getWidth() / 2, -40}, 8);
    EXPECT_GT(Value("Weight D"), 0.0f) << "dragged up";
    EXPECT_EQ(Value("Scale"), 1.0f) << "the scale became custom";
    EXPECT_EQ(Text("Scale Combo"), "Custom");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryScaleWeightsTest, TheLabelsScrollWhileThePointerRestsOnThem)
{
    struct Case {
        const char* label;
        std::uint32_t period;  // ms: one pixel per period
        bool comesBack;
    };
    const Case cases[] = {{"Scrolling Label", 60, true}, {"One Way Label", 20, false}};
    juce::Component& page = mView->GetPage()->GetRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto& label = dynamic_cast<JuceVelmaraLib::AutoScrollLabel&>(PageComponent(c.label));
        ASSERT_TRUE(label.NeedsScroll()) << "its text is wider than it";
        const float overflow = static_cast<float>(label.getWidth() - label.GetTextWidth());
        PointerTo(label, label.getLocalBounds().getCentre());
        // The label has seen the pointer enter once its scroll has a duration.
        ASSERT_TRUE(RunUntil([&] { return label.GetMotion().duration > 0.0f; }));
        EXPECT_EQ(label.GetScrollOffset(), 0.0f) << "still while the delay runs";
        float lowest = 0.0f;
        bool cameBack = false;
        for (int tick = 0; tick < 1000; ++tick) {
            mClock.Advance(c.period);
            lowest = std::min(lowest, label.GetScrollOffset());
            cameBack = cameBack || (lowest == overflow && label.GetScrollOffset() > overflow);
        }
        EXPECT_EQ(lowest, overflow) << "its end shown";
        EXPECT_EQ(cameBack, c.comesBack);
        PointerTo(page, {page.getWidth() - 10, page.getHeight() - 10});
        EXPECT_TRUE(RunUntil([&] { return label.GetScrollOffset() == 0.0f; }))
            << "back at its start once the pointer left";
    }
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

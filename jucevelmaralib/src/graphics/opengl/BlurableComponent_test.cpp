/*
 * Steps a blurable component by hand through blur, snapshot and reset, and checks its flags, mouse
 * settings and child visibility on the way. After a direct SetBlur the snapshot stays pending
 * until the test calls RefreshBufferedImage, whereas the slots take it within the call. The
 * fixture's half-red picture makes the blur's axis visible in single pixels.
 */
#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

// Carries the flag that the parent's NeedsOpenGL looks for among its owned children.
class OpenGLChild : public SmartComponent {
public:
    OpenGLChild() : SmartComponent("gl") { SetUsesOpenGL(true); }
};

// A 200 x 100 blurable component with a red child over its left half.
class BlurableTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    BlurableTest()
    {
        // Width and height differ so that the two directions give different lengths for one
        // amount.
        blurable.setBounds(0, 0, 200, 100);
        auto owned = std::make_unique<SmartComponent>("child");
        // Taken before the move below; the pointer stays valid because only the ownership changes
        // hands.
        child = owned.get();
        blurable.addAndMakeVisible(*owned);
        child->setBounds(0, 0, 100, 100);
        child->SetFillColour(juce::Colours::red);
        blurable.AddOwnedChild(std::move(owned));
    }

    // True when the component or its children take clicks, so false proves that both settings are
    // off.
    bool InterceptsClicks() const
    {
        bool self = false;
        bool children = false;
        blurable.getInterceptsMouseClicks(self, children);
        return self || children;
    }

    BlurableComponent blurable{"blurable"};
    SmartComponent* child = nullptr;
};

TEST_F(BlurableTest, ABlurTakesOneSnapshotAndTheLastDirection)
{
    // One setting on and one off, unlike JUCE's default of both on, so the end of the test can
    // tell restored settings from default ones.
    blurable.setInterceptsMouseClicks(true, false);
    BlurableComponent::SetBlur(&blurable, 0.5f, true);
    EXPECT_EQ(blurable.GetMode(), BlurableComponent::kHorizontal);
    // 0.5 x 0.04 x the width of 200.
    EXPECT_FLOAT_EQ(blurable.GetBlurSize(), 4.0f);
    EXPECT_TRUE(blurable.HasChanged());
    EXPECT_TRUE(blurable.IsSnapshotPending());
    EXPECT_FALSE(InterceptsClicks());

    blurable.RefreshBufferedImage();
    EXPECT_FALSE(blurable.IsSnapshotPending());
    EXPECT_FALSE(child->isVisible());

    // The vertical call switches the direction and keeps the snapshot (of the visible child).
    BlurableComponent::SetBlur(&blurable, 0.5f, false);
    EXPECT_EQ(blurable.GetMode(), BlurableComponent::kVertical);
    // 0.5 x 0.04 x the height of 100.
    EXPECT_FLOAT_EQ(blurable.GetBlurSize(), 2.0f);
    EXPECT_FALSE(blurable.IsSnapshotPending());
    // The point lies inside the child, which is hidden by now, so red proves that the picture was
    // taken before the hiding and not again for the new direction.
    EXPECT_EQ(blurable.GetSnapshot().getPixelAt(50, 50), juce::Colours::red);
    // The same direction and amount a second time: neither mode nor length differs, so the change
    // flag drops back to false.
    BlurableComponent::SetBlur(&blurable, 0.5f, false);
    EXPECT_FALSE(blurable.HasChanged());

    BlurableComponent::ResetBlur(&blurable);
    EXPECT_EQ(blurable.GetMode(), BlurableComponent::kNone);
    EXPECT_TRUE(blurable.HasChanged());
    EXPECT_TRUE(child->isVisible());
    // Both start as the opposite of what is expected, so the call has to overwrite them for the
    // checks to pass.
    bool self = false;
    bool children = true;
    blurable.getInterceptsMouseClicks(self, children);
    EXPECT_TRUE(self);
    EXPECT_FALSE(children);
}

TEST_F(BlurableTest, AResetBeforeTheSnapshotLeavesTheChildrenShown)
{
    blurable.SetBlur(0.5f, true);
    blurable.ResetBlur();
    // If the reset left the snapshot pending, this refresh would take it and hide the child
    // although no blur is on.
    blurable.RefreshBufferedImage();
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(blurable.IsSnapshotPending());
}

TEST_F(BlurableTest, AResetWithoutABlurKeepsTheMouseSettings)
{
    // The saved settings start as true for both, so a reset that gave them back without a blur
    // would turn clicks on here.
    blurable.setInterceptsMouseClicks(false, false);
    blurable.ResetBlur();
    EXPECT_FALSE(InterceptsClicks());
    EXPECT_FALSE(blurable.HasChanged());
}

TEST_F(BlurableTest, ANullComponentIsIgnored)
{
    BlurableComponent::SetBlur(nullptr, 1.0f, true);
    BlurableComponent::ResetBlur(nullptr);
    EXPECT_EQ(blurable.GetMode(), BlurableComponent::kNone);
}

TEST_F(BlurableTest, TheSlotsBlurAtOnceAlongTheirAxisAndResetShowsTheChildrenAgain)
{
    struct Case {
        const char* slot;
        int mode;
        float size;              // 4 % of the width or of the height
        bool redCrossesTheEdge;  // the red left half bleeds right only in a horizontal blur
    };
    // Both cases run on the same component, so the second also shows that a reset leaves it ready
    // for a new blur with a new snapshot.
    for (const Case c : {Case{"BlurHorizontally", BlurableComponent::kHorizontal, 8.0f, true},
                         Case{"BlurVertically", BlurableComponent::kVertical, 4.0f, false}}) {
        SCOPED_TRACE(c.slot);
        DeclarativeUI::Testing::CallSlot<void()>(blurable, c.slot);
        EXPECT_EQ(blurable.GetMode(), c.mode);
        EXPECT_FLOAT_EQ(blurable.GetBlurSize(), c.size);
        EXPECT_FALSE(blurable.IsSnapshotPending());
        EXPECT_FALSE(child->isVisible());
        const juce::Image blurred = blurable.GetBlurredSnapshot();
        ASSERT_TRUE(blurred.isValid());
        // Red fills columns 0 to 99. A horizontal blur of length 8 reaches from there to column
        // 101, while a vertical one mixes only pixels within column 101, which holds no red.
        EXPECT_EQ(blurred.getPixelAt(101, 50).getRed() > 0, c.redCrossesTheEdge) << "just right of the edge";

        DeclarativeUI::Testing::CallSlot<void()>(blurable, "ResetBlur");
        EXPECT_EQ(blurable.GetMode(), BlurableComponent::kNone);
        EXPECT_TRUE(child->isVisible());
        EXPECT_FALSE(blurable.GetBlurredSnapshot().isValid());
    }
}

TEST_F(BlurableTest, NeedsOpenGLAsksTheChildrenWhenThereAreAny)
{
    EXPECT_FALSE(blurable.NeedsOpenGL()) << "a software child only";
    auto gl = std::make_unique<OpenGLChild>();
    // Only owned, not added to the component tree: NeedsOpenGL walks the owned children.
    blurable.AddOwnedChild(std::move(gl));
    EXPECT_TRUE(blurable.NeedsOpenGL());
    // With no children left, the answer comes from the flag that the constructor sets.
    blurable.DeleteOwnedChildren();
    EXPECT_TRUE(blurable.NeedsOpenGL()) << "its own flag without children";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

class OpenGLChild : public SmartComponent {
public:
    OpenGLChild() : SmartComponent("gl") { SetUsesOpenGL(true); }
};

// A 200 x 100 blurable component with a red child over its left half.
class BlurableTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    BlurableTest()
    {
        blurable.setBounds(0, 0, 200, 100);
        auto owned = std::make_unique<SmartComponent>("child");
        child = owned.get();
        blurable.addAndMakeVisible(*owned);
        child->setBounds(0, 0, 100, 100);
        child->SetFillColour(juce::Colours::red);
        blurable.AddOwnedChild(std::move(owned));
    }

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
    blurable.setInterceptsMouseClicks(true, false);
    BlurableComponent::SetBlur(&blurable, 0.5f, true);
    EXPECT_EQ(blurable.GetMode(), BlurableComponent::kHorizontal);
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
    EXPECT_FLOAT_EQ(blurable.GetBlurSize(), 2.0f);
    EXPECT_FALSE(blurable.IsSnapshotPending());
    EXPECT_EQ(blurable.GetSnapshot().getPixelAt(50, 50), juce::Colours::red);
    BlurableComponent::SetBlur(&blurable, 0.5f, false);
    EXPECT_FALSE(blurable.HasChanged());

    BlurableComponent::ResetBlur(&blurable);
    EXPECT_EQ(blurable.GetMode(), BlurableComponent::kNone);
    EXPECT_TRUE(blurable.HasChanged());
    EXPECT_TRUE(child->isVisible());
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
    blurable.RefreshBufferedImage();
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(blurable.IsSnapshotPending());
}

TEST_F(BlurableTest, AResetWithoutABlurKeepsTheMouseSettings)
{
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

TEST_F(BlurableTest, NeedsOpenGLAsksTheChildrenWhenThereAreAny)
{
    EXPECT_FALSE(blurable.NeedsOpenGL()) << "a software child only";
    auto gl = std::make_unique<OpenGLChild>();
    blurable.AddOwnedChild(std::move(gl));
    EXPECT_TRUE(blurable.NeedsOpenGL());
    blurable.DeleteOwnedChildren();
    EXPECT_TRUE(blurable.NeedsOpenGL()) << "its own flag without children";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Checks what a component reports to the painting around it: whether it needs OpenGL, the bounds
 * to repaint, the clip path for its children and its accessibility texts. Two small subclasses
 * stand in for real widgets, one counting context events and one returning a custom paint area
 * that the test can set. No image is rendered here; the tests read the returned values directly.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using SmartComponentRendering = Testing::SmartComponentTest;
using Rect = juce::Rectangle<int>;

// Counts the context events without calling the base versions, so the events stop at this widget.
class RenderingGlWidget : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
    void OnOpenGLContextCreated() override { ++created; }
    void OnOpenGLContextClosing() override { ++closing; }
    int created = 0;
    int closing = 0;
};

// `custom` starts out empty, which means no custom area until a test sets one.
class WideWidget : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
    Rect GetCustomPaintBounds() const override { return custom; }
    Rect custom;
};

TEST_F(SmartComponentRendering, OpenGLNeedsAndContextEventsReachTheChildren)
{
    SmartComponent parent("parent");
    auto owned = std::make_unique<RenderingGlWidget>("scope");
    // Raw pointer for later use, as `owned` is moved into the parent two lines on.
    RenderingGlWidget* scope = owned.get();
    parent.addAndMakeVisible(*owned);
    parent.AddOwnedChild(std::move(owned));
    EXPECT_FALSE(parent.NeedsOpenGL());
    scope->SetUsesOpenGL(true);
    EXPECT_TRUE(parent.NeedsOpenGL());
    scope->setVisible(false);
    EXPECT_FALSE(parent.NeedsOpenGL());  // hidden children need nothing

    // The child is still hidden here: visibility affects NeedsOpenGL but not the delivery of
    // context events.
    parent.OnOpenGLContextCreated();
    parent.OnOpenGLContextClosing();
    EXPECT_EQ(scope->created, 1);
    EXPECT_EQ(scope->closing, 1);
}

TEST_F(SmartComponentRendering, RepaintBoundsTakeTheExtensionAndTheCustomArea)
{
    WideWidget widget("w");
    widget.setBounds(10, 20, 100, 50);
    EXPECT_EQ(widget.GetRepaintBounds(), Rect(10, 20, 100, 50));
    // The values are fractions of the size 100 x 50: x is 10 - 0.1 * 100 = 0, y is 20 - 0.2 * 50 =
    // 10, the width 1.2 * 100 = 120 and the height 1.4 * 50 = 70.
    widget.SetPaintingExtension({-0.1, -0.2, 1.2, 1.4});
    EXPECT_EQ(widget.GetRepaintBounds(), Rect(0, 10, 120, 70));
    // Joined in the same coordinates as the bounds, without adding the widget's position: the
    // right edge becomes 200 + 5 = 205, and the rows 10 to 15 are already covered.
    widget.custom = {200, 10, 5, 5};
    EXPECT_EQ(widget.GetRepaintBounds(), Rect(0, 10, 205, 70));
    widget.custom = {200, 10, 0, 5};  // empty: ignored
    EXPECT_EQ(widget.GetRepaintBounds(), Rect(0, 10, 120, 70));
}

TEST_F(SmartComponentRendering, ChildrenClipPathFollowsTheCurrentLook)
{
    SmartComponent widget("w");
    widget.setSize(20, 10);
    // No path at all means no clipping, which differs from an empty path that would hide all
    // children.
    EXPECT_FALSE(widget.GetChildrenClipPath().has_value());
    widget.SetClipChildren(true, false);
    // ASSERT ends the test here if there is no path, before the next line dereferences it.
    ASSERT_TRUE(widget.GetChildrenClipPath().has_value());
    EXPECT_EQ(widget.GetChildrenClipPath()->getBounds(), juce::Rectangle<float>(0, 0, 20, 10));
    widget.SetBorder(true);
    widget.SetAttributeValue("border-thickness", 2.0f);
    widget.SetClipChildren(true, true);
    // Only "narrower than the whole" is checked, so the test does not depend on how the inner
    // outline is computed.
    EXPECT_LT(widget.GetChildrenClipPath()->getBounds().getWidth(), 20.0f);
}

TEST_F(SmartComponentRendering, AccessibilityTexts)
{
    SmartComponent widget("w");
    widget.SetAccessibilityTexts("Gain", "Input gain", "Drag to change", true);
    EXPECT_EQ(widget.getTitle(), "Gain");
    EXPECT_EQ(widget.getDescription(), "Input gain");
    EXPECT_EQ(widget.getHelpText(), "Drag to change");
    // Called directly, so this is a separate handler owned by the test, created without a window.
    const auto handler = widget.createAccessibilityHandler();
    EXPECT_EQ(handler->getRole(), juce::AccessibilityRole::unspecified);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

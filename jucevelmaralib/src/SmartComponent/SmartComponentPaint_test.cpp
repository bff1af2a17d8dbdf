/*
 * Paints components into an image of their own size and checks the layers by pixel colour:
 * background, border, foreground, children and highlight. Further tests cover what replaces or
 * cuts the normal look, namely the disabled drawable, a cached image, the buffered snapshot and an
 * excluded region. Where layers are blended the tests use loose bounds, because the exact result
 * depends on rounding; opaque results are compared exactly.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using SmartComponentPaint = Testing::SmartComponentTest;

const juce::Colour kPaintRed(0xffff0000);
const juce::Colour kPaintBlue(0xff0000ff);
const juce::Colour kPaintGreen(0xff00ff00);

// Paints the component (with its children) into an image of its size.
juce::Image RenderPaint(SmartComponent& component)
{
    // Cleared to transparent, so an area left out of painting has alpha 0.
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    component.paintEntireComponent(g, false);
    return image;
}

// Counts calls of Draw and still paints normally, which lets a test tell a real draw from a copy
// of the buffer.
class CountingComponent : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
    void Draw(juce::Graphics& g) override
    {
        ++draws;
        SmartComponent::Draw(g);
    }
    int draws = 0;
};

// Gives the component only a colour; the caller has to set bounds before it shows anything.
std::unique_ptr<SmartComponent> Filled(const std::string& name, juce::Colour colour)
{
    auto component = std::make_unique<SmartComponent>(name);
    component->Background().SetColour(colour);
    return component;
}

TEST_F(SmartComponentPaint, BackgroundThenBorderThenForeground)
{
    SmartComponent component("c");
    component.setSize(20, 20);
    component.Background().SetColour(kPaintRed);
    component.SetBorder(true);
    component.Border().SetColour(kPaintBlue);
    component.SetAttributeValue("border-thickness", 4.0f);
    // The cast selects the 8-bit overload of withAlpha; the other one takes a float from 0 to 1.
    component.Foreground().SetColour(kPaintGreen.withAlpha(static_cast<juce::uint8>(0x80)));

    const juce::Image image = RenderPaint(component);

    // Half green over pure red leaves about 0x7f of red and 0x80 of green, both clear of the bound
    // 0x60.
    const juce::Colour centre = image.getPixelAt(10, 10);  // red under half green
    EXPECT_GT(centre.getRed(), 0x60);
    EXPECT_GT(centre.getGreen(), 0x60);
    EXPECT_EQ(centre.getBlue(), 0);
    // x = 0 lies inside the border of 4, whose opaque blue hides the red background, hence the low
    // limit for red.
    const juce::Colour edge = image.getPixelAt(0, 10);  // blue border over red, under half green
    EXPECT_GT(edge.getBlue(), 0x60);
    EXPECT_GT(edge.getGreen(), 0x60);
    EXPECT_LT(edge.getRed(), 0x20);
}

TEST_F(SmartComponentPaint, DisabledLookInheritsAndOverrides)
{
    SmartComponent component("c");
    component.setSize(10, 10);
    component.Background().SetColour(kPaintRed);
    component.DisabledDrawable().Background().SetColour(kPaintBlue);
    // The disabled colour is already set here, but it must not show while the component is
    // enabled.
    EXPECT_EQ(RenderPaint(component).getPixelAt(5, 5), kPaintRed);
    component.setEnabled(false);
    EXPECT_EQ(RenderPaint(component).getPixelAt(5, 5), kPaintBlue);
}

TEST_F(SmartComponentPaint, OverrideImageReplacesTheLook)
{
    SmartComponent component("c");
    component.setSize(10, 10);
    component.Background().SetColour(kPaintRed);
    juce::Image cached(juce::Image::ARGB, 2, 2, true);
    cached.clear(cached.getBounds(), kPaintGreen);
    component.SetCachedImage(cached);
    EXPECT_EQ(RenderPaint(component).getPixelAt(5, 5), kPaintGreen);
}

TEST_F(SmartComponentPaint, HighlightIsPaintedOverTheChildren)
{
    SmartComponent parent("parent");
    parent.setSize(20, 20);
    auto child = Filled("child", kPaintBlue);
    child->setBounds(0, 0, 20, 20);
    // Added through the reference first, because the pointer is null once it has been moved into
    // AddOwnedChild.
    parent.addAndMakeVisible(*child);
    parent.AddOwnedChild(std::move(child));
    parent.SetHighlighted(true);

    const juce::Colour centre = RenderPaint(parent).getPixelAt(10, 10);
    // Alpha 51 is 51 / 255 = 0.2, so full red contributes about 0x33 and the blue below keeps
    // about 0.8 * 255 = 204, or 0xcc.
    EXPECT_GT(centre.getRed(), 0x20);  // red at alpha 51 over the child's blue
    EXPECT_GT(centre.getBlue(), 0xb0);
}

TEST_F(SmartComponentPaint, PaintingFromTheBufferSkipsDrawAndTheChildren)
{
    CountingComponent parent("parent");
    parent.setSize(20, 20);
    parent.Background().SetColour(kPaintRed);
    auto child = Filled("child", kPaintBlue);
    child->setBounds(0, 0, 10, 10);
    // Kept because ownership moves to the parent below, while the test still has to change the
    // child.
    SmartComponent* inner = child.get();
    parent.addAndMakeVisible(*child);
    parent.AddOwnedChild(std::move(child));

    parent.SetPaintFromBuffer(true);
    parent.SetBufferRefreshAllowed(true);
    parent.RefreshBufferedImage();  // a snapshot with the blue child
    // Changed after the snapshot, so the child's colour tells whether the buffer or the live child
    // was painted.
    inner->Background().SetColour(kPaintGreen);
    // Read after the refresh, so drawing done for the snapshot itself does not count.
    const int drawsBefore = parent.draws;

    const juce::Image image = RenderPaint(parent);

    EXPECT_EQ(parent.draws, drawsBefore);
    EXPECT_EQ(image.getPixelAt(5, 5), kPaintBlue);  // the snapshot, not the green child
    // Outside the 10 x 10 child, where the snapshot holds the parent's own background.
    EXPECT_EQ(image.getPixelAt(15, 15), kPaintRed);
}

TEST_F(SmartComponentPaint, ExcludedRegionIsLeftOut)
{
    SmartComponent component("c");
    component.setSize(20, 20);
    component.Background().SetColour(kPaintRed);
    // The region is given in fractions of the size: 0.5 of 20 is 10, so x and y from 10 to 20 are
    // left out. Pixel (15, 15) is inside it and (5, 5) is not.
    component.SetExcludedRegion({0.5f, 0.5f, 0.5f, 0.5f});
    const juce::Image image = RenderPaint(component);
    EXPECT_EQ(image.getPixelAt(5, 5), kPaintRed);
    EXPECT_EQ(image.getPixelAt(15, 15).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

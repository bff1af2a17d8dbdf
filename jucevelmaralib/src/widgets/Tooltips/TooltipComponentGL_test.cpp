// The tooltip popup drawn through a real OpenGL context: needs an X display (Xvfb with Mesa).

#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponent.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

// Allows each channel a difference of 8, so 0xf7 still matches 0xff. Alpha counts too, which tells
// an undrawn, transparent pixel from opaque black.
bool Near(juce::Colour actual, juce::Colour expected)
{
    const auto close = [](juce::uint8 a, juce::uint8 b) { return std::abs(int(a) - int(b)) <= 8; };
    return close(actual.getAlpha(), expected.getAlpha()) && close(actual.getRed(), expected.getRed()) &&
           close(actual.getGreen(), expected.getGreen()) && close(actual.getBlue(), expected.getBlue());
}

class TooltipComponentGL : public Testing::GLViewTest {
protected:
    Velmara::Testing::IsolatedHome home;
};

TEST_F(TooltipComponentGL, TheBubbleIsDrawnAsOneTextureBesideItsSource)
{
    const juce::Colour red(0xffff0000);
    // Switched on before Show, so that the frames rendered later are captured.
    renderer.GetState().SetCaptureEnabled(true);
    SmartComponent* source = Add<SmartComponent>(root, {10, 40, 20, 20}, "Knob");
    auto* popup = Add<TooltipComponent>(root, {0, 0, 10, 10}, "Message Manager_Popup");
    popup->SetFont(juce::Font(20.0f), true);
    popup->Background().SetColour(red);
    // Text and background share one colour, so a sample inside the bubble reads red whether or not
    // it hits a letter.
    popup->SetDefaultTextColour(red);
    popup->SetTooltipSource(source, 0.0f, 0.0f, 0.0f, TooltipComponent::kUnset, TooltipComponent::kUnset,
                            false);
    TooltipItem item;
    item.text = "Hi";
    popup->SetEntries({item});
    // Read after SetEntries, which gives the popup its final size and place.
    const juce::Rectangle<int> box = popup->getBounds();
    ASSERT_EQ(box.getX(), source->getRight() + 5) << "right of its source";
    ASSERT_GT(box.getHeight(), 20);
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0 && popup->GetCachedTexture() != nullptr; }));
    ASSERT_TRUE(RenderFrame());
    ASSERT_TRUE(RenderFrame());

    // The arrow's strip on the left takes a third of the height, so the middle of the box lies a
    // sixth of the height right of the popup's centre: 5 pixels for a height of 30.
    const juce::Colour inside = CapturedAt(box.getCentreX() + box.getHeight() / 6, box.getCentreY());
    EXPECT_TRUE(Near(inside, red)) << inside.toDisplayString(true);
    // The arrow covers only the middle third of the height, so the strip's top corner stays
    // transparent.
    EXPECT_TRUE(Near(CapturedAt(box.getX() + 1, box.getY() + 1), juce::Colour(0u)))
        << "beside the arrow nothing is drawn";
    EXPECT_TRUE(Near(CapturedAt(box.getRight() + 5, box.getCentreY()), juce::Colour(0u)));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

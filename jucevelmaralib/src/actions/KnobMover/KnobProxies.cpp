#include "jucevelmaralib/src/actions/KnobMover/KnobProxies.h"

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

void SyncBoundsOf(juce::Component& proxy, const juce::Component& real)
{
    if (proxy.getBounds() != real.getBounds())
        proxy.setBounds(real.getBounds());
}

}  // namespace

FakeSlider::FakeSlider(Slider& realSlider)
    : SmartComponent("Fake " + realSlider.GetComponentName()), mRealSlider(realSlider)
{}

float FakeSlider::RealPosition() const
{
    if (mRealSlider.GetParamController(-1) == nullptr)
        return 0.5f;
    return mRealSlider.GetDisplayedValue();
}

void FakeSlider::SyncBounds()
{
    SyncBoundsOf(*this, mRealSlider);
}

void FakeSlider::Draw(juce::Graphics& g)
{
    const Slider::Style style = mRealSlider.GetStyle();
    const bool fader = style == Slider::kVerticalFader || style == Slider::kHorizontalFader;
    if (style != Slider::kRotaryKnob && !fader)
        return;
    const int frames = mRealSlider.GetImageNb();
    if (style == Slider::kRotaryKnob || frames >= 1) {
        // Frames are numbered from 1, hence k + 1. With 10 frames, 0.35 gives k = 3 and frame 4,
        // while 1.0 gives 10, clamped to 9, so frame 10. Zero frames must be handled first, since
        // std::clamp needs its upper bound not below its lower one.
        const int k = frames <= 0 ? 0
                                  : std::clamp(static_cast<int>(static_cast<float>(frames) * currentValue), 0,
                                               frames - 1);
        const juce::Image frame = mRealSlider.GetImageVariantFromAttribute("image", k + 1);
        if (frame.isValid())
            g.drawImage(frame, 0, 0, getWidth(), getHeight(), 0, 0, frame.getWidth(), frame.getHeight());
        return;
    }
    const juce::Image handle = mRealSlider.GetImageFromAttribute("image");
    // An invalid image has zero width and height, by which DrawHandle would divide.
    if (handle.isValid())
        DrawHandle(g, handle, style == Slider::kVerticalFader);
}

void FakeSlider::DrawHandle(juce::Graphics& g, const juce::Image& image, bool vertical) const
{
    if (vertical) {
        // Full width, height in proportion: a 20x10 image in a 40 wide fader is 20 high. In a
        // height of 120, the value 0.25 puts its top at 0.75 * 100 = 75; 1 is at the top.
        const int h = image.getHeight() * getWidth() / image.getWidth();
        const auto y = static_cast<int>((1.0f - currentValue) * static_cast<float>(getHeight() - h));
        g.drawImage(image, 0, y, getWidth(), h, 0, 0, image.getWidth(), image.getHeight());
        return;
    }
    const int w = image.getWidth() * getHeight() / image.getHeight();
    // Here 0 is at the left: the handle travels over the width it does not cover itself.
    const auto x = static_cast<int>(currentValue * static_cast<float>(getWidth() - w));
    g.drawImage(image, x, 0, w, getHeight(), 0, 0, image.getWidth(), image.getHeight());
}

FakeComponent::FakeComponent(SmartComponent& realComponent)
    : SmartComponent("Fake " + realComponent.GetComponentName()), mRealComponent(realComponent)
{}

void FakeComponent::SyncBounds()
{
    SyncBoundsOf(*this, mRealComponent);
}

void FakeComponent::Draw(juce::Graphics& g)
{
    mRealComponent.Draw(g);
}

}  // namespace Velmara::JuceVelmaraLib

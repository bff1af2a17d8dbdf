#pragma once

// Test support: links for drawables and checks of rendered pixels.

#include "jucevelmaralib/src/graphics/IDrawable.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib::GraphicsTest {

class FixedScale : public IScaleProvider {
public:
    explicit FixedScale(float scale) : factor(scale) {}
    float GetScaleFactor() const override { return factor; }
    float factor;
};

class RecordingRepaintHandler : public IDrawable::RepaintHandler {
public:
    void RepaintDrawable(IDrawable& changed) override { repainted.push_back(&changed); }
    std::vector<IDrawable*> repainted;
};

// A transparent image of that size with `paint` applied.
template <typename Paint>
juce::Image Render(int width, int height, Paint paint)
{
    juce::Image image(juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    {
        juce::Graphics g(image);
        paint(g);
    }
    return image;
}

// The smallest rectangle holding every pixel whose alpha is above half.
inline juce::Rectangle<int> PaintedArea(const juce::Image& image)
{
    juce::Rectangle<int> area;
    bool any = false;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getAlpha() > 127) {
                const juce::Rectangle<int> pixel(x, y, 1, 1);
                area = any ? area.getUnion(pixel) : pixel;
                any = true;
            }
    return area;
}

}  // namespace Velmara::JuceVelmaraLib::GraphicsTest

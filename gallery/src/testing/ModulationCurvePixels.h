#pragma once

// Test support of the gallery: the modulation curve's mapping between its units (x from -0.055 over
// 1.1, y from 1.1 down over 1.2) and the pixels of a widget of that size.

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

namespace Velmara::Gallery::Testing {

// A point in curve units on the widget, as the widget maps it.
inline juce::Point<int> ModulationCurvePixel(const juce::Component& curve, double x, double y)
{
    const double w = curve.getWidth() - 1;
    const double h = curve.getHeight() - 1;
    return {static_cast<int>(std::lround((x + 0.055) / 1.1 * w)),
            static_cast<int>(std::lround((1.1 - y) / 1.2 * h))};
}
// A pointer position on the widget in curve units.
inline double ModulationCurveX(const juce::Component& curve, int px)
{
    return px / static_cast<double>(curve.getWidth()) * 1.1 - 0.055;
}
inline double ModulationCurveY(const juce::Component& curve, int py)
{
    return 1.1 - py / static_cast<double>(curve.getHeight()) * 1.2;
}

}  // namespace Velmara::Gallery::Testing

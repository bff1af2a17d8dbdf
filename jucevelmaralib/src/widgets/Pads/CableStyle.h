#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct CablePoint;

// The drawing of one cable: a tube stroked along the cable's points, dark and half transparent at
// its edge, lighter inside. Its bounds follow the cable's box with a 10-pixel margin, moved only
// when an edge drifts by more than 5 pixels; only the damaged segments are repainted.
class CableStyle : public DeclarativeUI::SmartComponent {
public:
    explicit CableStyle(const std::string& name);

    // The ramp of 256 colours from the dark shade (index 0) to the light one (255) of `colour`.
    void SetColour(juce::Colour colour);
    // Takes the positions (manager coordinates) as the pixels to draw.
    void SetPoints(const std::vector<CablePoint>& points);
    // Sets the tube's thickness; the bounds stay as the points make them.
    void SetWidth(int width) override;
    void Draw(juce::Graphics& g) override;

    int GetThickness() const { return mThickness; }
    juce::Colour GetRampColour(int index) const { return mColourRamp.at(static_cast<std::size_t>(index)); }
    const std::vector<std::pair<int, int>>& GetScreenPoints() const { return mScreenPoints; }

private:
    juce::Rectangle<int> SegmentBox(std::pair<int, int> a, std::pair<int, int> b) const;
    juce::Rectangle<int> OldSegmentsBox() const;
    void FollowPoints();
    juce::Rectangle<int> RebuildPath();

    std::array<juce::Colour, 256> mColourRamp;
    int mThickness = 5;
    std::vector<std::pair<int, int>> mScreenPoints;
    juce::Path mPath;
};

}  // namespace Velmara::JuceVelmaraLib

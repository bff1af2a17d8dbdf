#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// "custom-shaped-component": a polyline or a filled polygon given by points at build size, that
// stretches with the component. Corners are rounded by JUCE's rounding or, for right-angled
// outlines, by cubic curves.
class CustomShapedComponent : public DeclarativeUI::SmartComponent {
public:
    enum EndCap { kButt = 0, kSquare = 1, kRounded = 2 };

    CustomShapedComponent(const std::string& title, std::vector<juce::Point<float>> points, bool closed);

    // Fewer than 2 points (3 when closed) throws CException.
    static std::unique_ptr<CustomShapedComponent> Create(XmlNode& node, const std::string& title,
                                                         DeclarativeUI::SShared& shared);
    // "end-cap-style" (open shapes only; an unknown text throws CException) and "cubic-rounded-corners".
    void InitFromNode(XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    // Throws CException when there are fewer than 2 points, or 3 for a closed outline.
    static void CheckPointCount(const std::string& title, std::size_t count, bool closed);
    // New points at build size; the outline follows at the next UpdateAfterChildrenLoading.
    void SetPoints(std::vector<juce::Point<float>> points) { mPoints = std::move(points); }

    // Builds the outline in units of the current size.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    DrawableShape GetBackgroundShape() const override;

    const juce::Path& GetUnitOutline() const { return mUnitOutline; }
    const juce::Path& GetScaledOutline() const { return mScaledOutline; }
    bool IsClosed() const { return mClosed; }
    int GetEndCapStyle() const { return mEndCap; }
    bool HasCubicRoundedCorners() const { return mCubicCorners; }

private:
    float CornerRadius() const;
    float StrokeThickness() const;
    juce::PathStrokeType StrokeType(float thickness) const;

    std::vector<juce::Point<float>> mPoints;
    juce::Path mUnitOutline;
    juce::Path mScaledOutline;
    bool mClosed;
    bool mCubicCorners = false;
    int mEndCap = kButt;
};

}  // namespace Velmara::JuceVelmaraLib

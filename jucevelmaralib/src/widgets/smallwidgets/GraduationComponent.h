#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationMarks.h"

#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A ruler (element "graduation") laid beside a slider or a meter: ticks labelled with their values
// and smaller ticks between them, along one edge. The range is that of a parameter ("param"; the
// scale does not follow its value) or its own ("mapping-type", "mapping-min", "mapping-max", not
// with "param"); "mapping-precision" sets the labels' decimals. "style" is "bottom-to-top"
// (default), "top-to-bottom", "left-to-right" or "right-to-left"; "padding" leaves a margin at both
// ends; "graduation-step", "sub-graduation-step" (none without it), "factor" (labels), "min-distance",
// "sub-graduation-min-distance", "draw-text", "graduation-line-width",
// "sub-graduation-line-width", "graduation-line-distance" (tick to label) and "graduation-color"
// (default the text colour). On a vertical scale the text justification puts the ticks at the
// left edge, the right edge, or both.
class GraduationComponent : public DeclarativeUI::SmartComponent {
public:
    enum class Style { BottomToTop, TopToBottom, LeftToRight, RightToLeft };

    explicit GraduationComponent(const std::string& name);

    // CException for an unknown style or for a mapping given beside "param".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;

    const GraduationMarks& GetMarks() const { return mMarks; }
    const MappingTools::MappedRange& GetRange() const { return mRange; }
    // The text of a graduation's label.
    std::string LabelOf(const Graduation& graduation) const;
    // Where the labels are drawn: a vertical scale's bounds less its ticks' side.
    juce::Rectangle<int> GetLabelArea() const;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadRange(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void Compute();
    bool IsVertical() const { return mStyle == Style::BottomToTop || mStyle == Style::TopToBottom; }
    void DrawHorizontal(juce::Graphics& g) const;
    void DrawVertical(juce::Graphics& g) const;

    MappingTools::MappedRange mRange;
    GraduationSteps mSteps;
    Style mStyle = Style::BottomToTop;
    int mPadding = 0;
    bool mDrawText = true;
    float mLineWidth = 8.0f;
    float mSubLineWidth = 6.0f;
    float mLineDistance = 4.0f;
    std::optional<juce::Colour> mColour;
    GraduationMarks mMarks;
};

}  // namespace Velmara::JuceVelmaraLib

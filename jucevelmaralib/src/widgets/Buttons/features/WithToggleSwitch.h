#pragma once

#include "jucevelmaralib/src/graphics/ADrawable.h"
#include "jucevelmaralib/src/graphics/effects/ShadowEffect.h"
#include "jucevelmaralib/src/widgets/Buttons/features/ButtonFeature.h"

#include "declarativecore/SShared.h"

#include <array>

namespace Velmara::JuceVelmaraLib {

// Where a knob of `knob` size sits at the side `sides` of an `area`-sized button: at the margin
// min((H - h) / 2, (W - w) / 2) from the top or left edge, the bottom or the right; any other
// side mask puts it at (0, 0).
juce::Rectangle<float> PlaceKnob(juce::Point<float> area, juce::Point<float> knob, int sides);

// A knob drawn at "switch-pos" while inactive and at "switch-active-pos" while active, one drawable
// per state ("switch-", "switch-hover-", "switch-disable-" and their "-active-" forms), with an
// optional drop shadow ("switch-drop-shadow-color", "-radius", "-offset").
class WithToggleSwitch : public ButtonFeature {
public:
    WithToggleSwitch();

    void SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void DrawFeature(juce::Graphics& g);
    void LayoutFeature();

    enum Knob { normal, hover, disable, active, hoverActive, disableActive };
    ADrawable& GetKnob(Knob knob) { return mKnobs[knob]; }
    // The knob of the button's current state.
    ADrawable& CurrentKnob();

private:
    void PlaceKnobs();

    std::array<ADrawable, 6> mKnobs;
    int mKnobPosition = SideLeft;
    int mActiveKnobPosition = SideRight;
    // True until the attributes are read: a layout before them has no knob size to place.
    bool mPlaced = true;
    ShadowEffect mShadow{.enabled = true};
};

}  // namespace Velmara::JuceVelmaraLib

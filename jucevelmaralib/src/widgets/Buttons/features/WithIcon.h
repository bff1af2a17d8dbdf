#pragma once

#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/widgets/Buttons/features/ButtonFeature.h"

#include "declarativecore/SShared.h"

#include <array>
#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Where the icon and the caption go when "icon-auto-position" places them: the caption, the
// padding and the icon form one block centred along the axis of the side.
struct IconPlacement {
    juce::Rectangle<float> icon;
    juce::Rectangle<float> caption;
};
IconPlacement PlaceIconAndCaption(juce::Point<float> area, juce::Point<float> caption,
                                  juce::Point<float> icon, float padding, int side);

// A font-glyph icon drawn over the button, one text drawable per state ("icon-", "icon-hover-",
// "icon-disable-" and their "-active-" forms, and "icon-<state style>-" per state style of the
// button); it can take the caption's colour ("icon-linked-text-colors") and be placed beside the
// caption ("icon-auto-position" t/b/l/r, "icon-auto-position-padding").
class WithIcon : public ButtonFeature {
public:
    enum Icon { normal, hover, disable, active, hoverActive, disableActive };

    WithIcon();

    void SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void BeforeFeatureDraw();
    void DrawFeature(juce::Graphics& g);

    TextDrawable& GetIcon(Icon icon) { return mIcons[icon]; }
    // The icon of the button's current state.
    TextDrawable& CurrentIcon();
    int GetAutoPosition() const { return mAutoPosition; }
    bool HoverIconsRead() const { return mHoverIconsRead; }

private:
    // The icon of a state style, made (with "icon-" as parent) when missing.
    TextDrawable& StateIcon(const std::string& style);

    bool mLinkedTextColours = true;
    bool mHoverIconsRead = false;
    int mAutoPosition = 4;
    float mAutoPositionPadding = 10.0f;
    std::array<TextDrawable, 6> mIcons;
    std::map<std::string, TextDrawable> mStateIcons;
};

}  // namespace Velmara::JuceVelmaraLib

/*
 * Reads the button looks from an element and turns them into pixel geometry for a scale. Read
 * keeps sizes unscaled; At applies the scale afresh on each call, so a change of scale does not
 * need the element again.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveItemAttributes.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

PlaylistLiveItemAttributes PlaylistLiveItemAttributes::Read(const XmlNode& node,
                                                            DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto colour = [&](const char* name) {
        return AColour::ReadColourAttribute(&node, name, style, juce::Colour(0u), shared).getARGB();
    };
    // The default passed in is the field's own initial value, so an element without "item-height"
    // keeps 60.
    const auto size = [&](const char* name, int defaultValue) {
        return XMLUtils::GetBoundedIntAttribute(&node, style, name, defaultValue, INT_MAX,
                                                shared.numericConstants);
    };
    PlaylistLiveItemAttributes attributes;
    attributes.textColourActive = colour("item-text-color-active");
    attributes.textColourInactive = colour("item-text-color-inactive");
    attributes.backgroundActive = colour("item-bg-color-active");
    attributes.hoverColour = colour("item-hover-color");
    attributes.itemHeight = size("item-height", attributes.itemHeight);
    attributes.textX = size("item-text-x-pos", attributes.textX);
    return attributes;
}

LiveColumnGeometry LiveColumnGeometry::At(const PlaylistLiveItemAttributes& attributes, float scale)
{
    LiveColumnGeometry geometry;
    // Truncated to whole pixels, so stacked items meet without gaps: 45 at scale 1.5 is 67.5 and
    // becomes 67.
    geometry.itemHeight = static_cast<int>(static_cast<float>(attributes.itemHeight) * scale);
    geometry.textX = static_cast<int>(static_cast<float>(attributes.textX) * scale);
    // Taken from the truncated height, so the font follows the item as drawn: 67 gives 29.48.
    geometry.fontHeight = static_cast<float>(geometry.itemHeight) * 0.44f;
    return geometry;
}

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "declarativecore/XmlAccess.h"

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct SShared;
}

// The looks of the song and preset buttons of the live playlist panel, read by both of its columns
// from their element (else from its "predefined-style"): "item-text-color-active",
// "item-text-color-inactive", "item-bg-color-active", "item-hover-color" (hover and selection;
// 0x00FFFFFF: none), "item-height" and "item-text-x-pos" (unscaled pixels). Colours are ARGB.
struct PlaylistLiveItemAttributes {
    static constexpr std::uint32_t kNoColour = 0x00FFFFFF;

    std::uint32_t textColourActive = 0;
    std::uint32_t textColourInactive = 0;
    std::uint32_t backgroundActive = 0;
    std::uint32_t hoverColour = 0;
    int itemHeight = 60;
    int textX = 0;

    bool HasHoverColour() const { return hoverColour != kNoColour; }

    // A colour that does not parse, or a size above 2147483647, throws CException.
    static PlaylistLiveItemAttributes Read(const XmlNode& node, DeclarativeUI::SShared& shared);
};

// Where the items of a column go at a scale: each item height high (stacked from y = 0), its text
// from textX on, in a font of fontHeight.
struct LiveColumnGeometry {
    int itemHeight = 0;
    int textX = 0;
    float fontHeight = 0.0f;

    static LiveColumnGeometry At(const PlaylistLiveItemAttributes& attributes, float scale);
    int ItemTop(int index) const { return index * itemHeight; }
    // The bottom of the last of count items; 1 for no item.
    int ColumnHeight(int count) const { return count > 0 ? ItemTop(count) : 1; }
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Velmara::JuceVelmaraLib {
struct BasicShared;
}

namespace Velmara::Gallery {

// The colours of the window around a page: the page list, the look bar, the header and the
// readout. The defaults are the dark ones the window has before a page is built.
struct GalleryChrome {
    juce::Colour panel{0xFF1E1F22u};
    juce::Colour background = juce::Colour(0xFF1E1F22u).darker(0.3f);
    juce::Colour text{0xFFE6E6E6u};
    juce::Colour dimText{0xFF9A9CA3u};
    juce::Colour selected{0xFF3A5F8Fu};
    juce::Colour control{0xFF2A2B30u};
    juce::Colour border{0xFF3A3B42u};
};

// The chrome in a page's skin: COLOR_PANEL, COLOR_BG, COLOR_TEXT, COLOR_TEXT_DIM, COLOR_SELECT,
// COLOR_BUTTON and COLOR_BORDER of its constants; one the skin does not name keeps its default.
GalleryChrome ChromeOfSkin(const JuceVelmaraLib::BasicShared& shared);

}  // namespace Velmara::Gallery

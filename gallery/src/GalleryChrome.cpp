/*
 * Builds the window's colours by starting from the defaults and overwriting those for which the
 * skin has a constant.
 */
#include "gallery/src/GalleryChrome.h"

#include "declarativecore/BasicShared.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <string_view>

namespace Velmara::Gallery {
namespace {

void Take(const JuceVelmaraLib::BasicShared& shared, std::string_view name, juce::Colour& colour)
{
    // When the constant is not found, the caller's colour stays as it was.
    if (const auto found = JuceVelmaraLib::AColour::FindColourConstant(shared, name))
        colour = *found;
}

}  // namespace

GalleryChrome ChromeOfSkin(const JuceVelmaraLib::BasicShared& shared)
{
    GalleryChrome chrome;
    Take(shared, "COLOR_PANEL", chrome.panel);
    Take(shared, "COLOR_BG", chrome.background);
    Take(shared, "COLOR_TEXT", chrome.text);
    Take(shared, "COLOR_TEXT_DIM", chrome.dimText);
    // The selected row: the skin's selection colour over the panel, under the skin's text.
    juce::Colour selection = chrome.selected;
    Take(shared, "COLOR_SELECT", selection);
    // An unchanged value means there is nothing to blend, so the default stays. Otherwise the
    // result lies 45% of the way from panel to selection: a channel of 30 against 200 gives about
    // 106. The panel colour must already be read.
    if (selection != chrome.selected)
        chrome.selected = chrome.panel.interpolatedWith(selection, 0.45f);
    Take(shared, "COLOR_BUTTON", chrome.control);
    Take(shared, "COLOR_BORDER", chrome.border);
    return chrome;
}

}  // namespace Velmara::Gallery

/*
 * Adds up the row heights, paints a snapshot of each row at a running y into one image, then fades
 * the finished image as a whole.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistDragImage.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

juce::Image MakeDragImage(const std::vector<juce::Component*>& rows)
{
    int height = 0;
    for (const juce::Component* row : rows)
        height += row->getHeight();
    // Width and height are at least 1, so an empty list still gives a valid image.
    const int width = rows.empty() ? 1 : std::max(1, rows.front()->getWidth());
    juce::Image image(juce::Image::ARGB, width, std::max(1, height), true);
    juce::Graphics g(image);
    int y = 0;
    for (juce::Component* row : rows) {
        g.drawImageAt(row->createComponentSnapshot(row->getLocalBounds()), 0, y);
        y += row->getHeight();
    }
    image.multiplyAllAlphas(0.7f);
    return image;
}

}  // namespace Velmara::JuceVelmaraLib

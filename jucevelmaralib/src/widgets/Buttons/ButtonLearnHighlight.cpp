/*
 * Paints the MIDI-learn highlight of a button in the shape of its state image or, failing that, of
 * an outline.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonLearnHighlight.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

namespace Velmara::JuceVelmaraLib {

bool PaintButtonLearnHighlight(juce::Graphics& g, DeclarativeUI::SmartComponent& button,
                               DeclarativeUI::IViewControlled& view, const juce::Image& image,
                               const juce::Path& outline)
{
    // The empty check comes first because front() needs an element.
    if (view.GetParams().empty() ||
        !DeclarativeUI::PaintLearnHighlight(view.GetMidiAssignable(view.GetParams().front().paramId), g))
        return false;
    // The final true makes JUCE fill the image's alpha with the current colour; a fully
    // transparent image would show nothing, hence the outline instead.
    if (image.isValid() && !VelmaraImageManager::IsFullyTransparent(image))
        g.drawImage(image, button.getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, true);
    else if (!outline.isEmpty())
        g.fillPath(outline);
    return true;
}

juce::Path WholeBounds(const DeclarativeUI::SmartComponent& button)
{
    juce::Path bounds;
    bounds.addRectangle(button.getLocalBounds().toFloat());
    return bounds;
}

}  // namespace Velmara::JuceVelmaraLib

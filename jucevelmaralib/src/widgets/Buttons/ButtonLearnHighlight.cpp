#include "jucevelmaralib/src/widgets/Buttons/ButtonLearnHighlight.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsFullyTransparent(const juce::Image& image)
{
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour(x, y).getAlpha() != 0)
                return false;
    return true;
}

}  // namespace

bool PaintButtonLearnHighlight(juce::Graphics& g, DeclarativeUI::SmartComponent& button,
                               DeclarativeUI::IViewControlled& view, const juce::Image& image,
                               const juce::Path& outline)
{
    if (view.GetParams().empty() ||
        !DeclarativeUI::PaintLearnHighlight(view.GetMidiAssignable(view.GetParams().front().paramId), g))
        return false;
    if (image.isValid() && !IsFullyTransparent(image))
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

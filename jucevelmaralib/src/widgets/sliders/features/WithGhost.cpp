/*
 * Draws the stretch between the displayed main value and the last reported one, reading both from
 * the slider at each paint and keeping only the colour itself.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithGhost.h"

#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib {

void WithGhost::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddColourMember<WithGhost>("ghost-color", &WithGhost::mGhostColour, juce::Colour(0x3FFFFFFFu));
}

void WithGhost::ReadXml(const XmlNode* node, const std::string&, DeclarativeUI::SShared& shared,
                        const DeclarativeUI::ParametersAttributes&)
{
    mGhostColour = AColour::ReadColourAttribute(node, "ghost-color", shared.GetPredefinedStyleNode(node),
                                                mGhostColour, shared);
}

void WithGhost::Paint(juce::Graphics& g)
{
    ISlider& slider = *GetSlider();
    const float reported = slider.mLastReportedValue;
    // A negative value means nothing has been reported yet.
    if (reported < 0.0f)
        return;
    const float value = slider.GetDisplayedValue(slider.GetMainParameterId());
    // The length is signed: value 0.3 with report 0.7 gives 0.4, the reverse gives -0.4.
    slider.DrawValueSpan(g, value, reported - value, mGhostColour, 1.0f, false);
}

}  // namespace Velmara::JuceVelmaraLib

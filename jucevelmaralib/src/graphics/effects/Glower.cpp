/*
 * Wraps one child and strokes a glow along its outline. Create reads thickness and colour from the
 * element or its style, UpdateAfterChildrenLoading turns the thickness from pixels into a fraction
 * of the height, and Draw multiplies it back by the current height. That conversion has to run
 * once, after the glower has its size and child, or Draw would multiply raw pixels by the height.
 */
#include "jucevelmaralib/src/graphics/effects/Glower.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

Glower::Glower(const std::string& name, float thickness, juce::Colour colour)
    : OpenGLRenderedSmartComponent(name), mThickness(thickness), mColour(colour)
{}

std::unique_ptr<Glower> Glower::Create(const XmlNode& node, const std::string& name,
                                       DeclarativeUI::SShared& context)
{
    const XmlNode* style = context.GetPredefinedStyleNode(&node);
    // The numeric read further down has a fallback of 0 for an absent thickness; asking for the
    // string as required is what rejects it.
    const std::string thickness =
        XMLUtils::GetRequiredStringAttribute(context, "glow-thickness", &node, style, name);
    const std::string colour =
        XMLUtils::GetRequiredStringAttribute(context, "glow-color", &node, style, name);
    return std::make_unique<Glower>(name,
                                    XMLUtils::GetBoundedFloatAttribute(&node, style, "glow-thickness", 0.0f,
                                                                       FLT_MAX, context.numericConstants),
                                    AColour::ParseColourString(context, colour));
}

void Glower::UpdateAfterChildrenLoading()
{
    // For example 10 pixels at height 200 become 0.05, which gives 20 at height 400. The test
    // avoids dividing by zero.
    if (getHeight() > 0)
        mThickness /= static_cast<float>(getHeight());
    if (GetOwnedChildCount() != 1)
        throw CException("Glower component " + GetName() + " must have only one child.",
                         "Velmara::JuceVelmaraLib::Glower::UpdateAfterChildrenLoading", __LINE__);
}

void Glower::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (GetOwnedChildCount() == 0)
        return;
    const SmartComponent& child = *GetOwnedChildAt(0);
    const juce::Rectangle<float> bounds = child.getBounds().toFloat();
    juce::Path outline;
    const float corner = child.GetRoundedCornersSize();
    if (corner > 0.0f) {
        const int sides = child.GetRoundedCorners();
        // A corner is rounded when either side meeting there is flagged: with sides = 1 (top) both
        // top corners are, with 5 (top and left) all but the bottom right.
        const auto has = [sides](int flags) { return (sides & flags) != 0; };
        constexpr int top = 1, bottom = 2, left = 4, right = 8;
        outline.addRoundedRectangle(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(),
                                    corner, corner, has(top | left), has(top | right), has(bottom | left),
                                    has(bottom | right));
    } else {
        outline.addRectangle(bounds);
    }
    ALookAndFeel::GetInstance()->StrokePathWithGlow(g, outline, 1.0f, GetGlowThickness(), mColour);
}

}  // namespace Velmara::JuceVelmaraLib

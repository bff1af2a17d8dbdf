#pragma once

#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A wrapper of exactly one child that draws a glow around the child's outline (its rounded
// corners kept). The thickness is a fraction of the glower's height once the child is built.
class Glower : public OpenGLRenderedSmartComponent {
public:
    Glower(const std::string& name, float thickness, juce::Colour colour);

    // "glow-thickness" and "glow-color", both required.
    static std::unique_ptr<Glower> Create(const XmlNode& node, const std::string& name,
                                          DeclarativeUI::SShared& context);

    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    // The glow's thickness at the current height.
    float GetGlowThickness() const { return static_cast<float>(getHeight()) * mThickness; }

private:
    float mThickness;
    juce::Colour mColour;
};

}  // namespace Velmara::JuceVelmaraLib

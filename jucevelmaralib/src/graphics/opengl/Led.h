#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A light bound to one parameter: its value is the light's strength. Without an image the
// background colour fills the bounds and the foreground colour, at the value as alpha, the
// inner part; with an "image" the image is drawn over the normal look at the value as opacity.
// Nothing is drawn until the parameter has been read once.
class Led : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr const char* kImage = "image";

    Led(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId);

    // The element "led": its "param" and "image"; an image the image manager does not know
    // throws CException.
    static std::unique_ptr<Led> Create(const XmlNode& node, const std::string& title,
                                       DeclarativeUI::SShared& context);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;
    bool HasValue() const { return mHasValue; }

private:
    float CurrentValue();

    bool mHasValue = false;
};

}  // namespace Velmara::JuceVelmaraLib

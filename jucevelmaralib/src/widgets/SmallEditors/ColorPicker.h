#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara {

// A colour swatch (element "colorpicker", required "init-color") that opens a colour selector in
// a call-out box when pressed. The optional parameter is a 4-byte data parameter holding the
// colour as one little-endian ARGB value; a picked colour is stored opaque. "ColorChanged" (text)
// tells each new colour as lowercase hexadecimal digits without leading zeros.
class ColorPicker : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                    public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                    public juce::ChangeListener {
public:
    ColorPicker(const std::string& name,
                JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                const std::vector<int>& paramIds, std::uint32_t colour);
    ~ColorPicker() override;

    // A bound parameter whose data is not 4 bytes throws CException.
    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    std::uint32_t GetColour() const { return mColour; }
    // What a colour picked in the selector does: stored opaque, written, shown and told.
    void PickColour(juce::Colour colour);

    void mouseDown(const juce::MouseEvent& e) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // A block of another size shows "init-color" and is logged.
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int BoundParam() const { return GetParams().empty() ? -1 : GetParamIdFromIdx(0); }
    void UpdateColour();

    boost::signals2::signal<void(const std::string&)> mColorChanged;
    juce::Component::SafePointer<juce::Component> mSelector;  // while the call-out box is open
    std::uint32_t mInitColour = 0;
    std::uint32_t mColour = 0;
};

}  // namespace Velmara

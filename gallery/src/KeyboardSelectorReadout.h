#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardSelector.h"

#include <memory>
#include <string>

namespace Velmara::Gallery {

// The gallery's line under a keyboard selector (element "keyboard-selector-readout", attribute
// "selector": the selector's title): a change listener of the selector whose text says whether a
// mouse button is down on it, "Mouse button: down" or "Mouse button: up".
class KeyboardSelectorReadout : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                                public JuceVelmaraLib::IKeyboardSelectorListener {
public:
    KeyboardSelectorReadout(const std::string& name, std::string selectorName);
    ~KeyboardSelectorReadout() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    // Listens to the selector; throws CException when the page has no keyboard selector of that title.
    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    void KeyboardSelectorChanged(JuceVelmaraLib::KeyboardSelector& selector, bool mouseButtonDown) override;

private:
    std::string mSelectorName;
    juce::Component::SafePointer<JuceVelmaraLib::KeyboardSelector> mSelector;
};

}  // namespace Velmara::Gallery

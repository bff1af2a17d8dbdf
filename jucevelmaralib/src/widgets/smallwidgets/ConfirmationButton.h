#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IMessagePopup;

// A parameter-bound button whose press waits for confirmation (element "confirmationbutton"; the
// attributes of "buttoncontrolled", "info-text" the question). A press opens the shared
// "MessagePopup" as a warning with "Ok" and "Cancel": "Ok" replays the press and its release on the
// button, which triggers on mouse down whatever the element says; "Cancel" changes nothing. A GUI
// without that popup fails to load.
class ConfirmationButton : public ButtonControlled {
public:
    ConfirmationButton(const std::string& name, bool toggleable,
                       DeclarativeUI::IParameterControllerGenerator* generator, int paramId);
    ~ConfirmationButton() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void mouseDown(const juce::MouseEvent& e) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;

    const std::string& GetMessage() const { return mMessage; }
    bool HasPendingPress() const { return mPendingPress != nullptr; }

private:
    void AskConfirmation(const juce::MouseEvent& e);
    bool Confirm();

    IMessagePopup* mPopup = nullptr;
    std::string mMessage;
    std::unique_ptr<juce::MouseEvent> mPendingPress;
};

}  // namespace Velmara::JuceVelmaraLib

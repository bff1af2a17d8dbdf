/*
 * Holds back a button press until the user confirms it in a popup. Create sets the button up and
 * reads the question, and InitAfterAllGUILoaded finds the popup. From then on mouseDown stores the
 * press and opens the popup instead of acting, and Confirm, run by "Ok", passes the stored press
 * to ButtonControlled.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/ConfirmationButton.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

ConfirmationButton::ConfirmationButton(const std::string& name, bool toggleable,
                                       DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : ButtonControlled(name, toggleable, generator, paramId)
{}

ConfirmationButton::~ConfirmationButton() = default;

std::unique_ptr<SmartComponent> ConfirmationButton::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const ButtonToggleAttributes toggle = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<ConfirmationButton>(creation.title, toggle.toggleable, attributes.builder,
                                                       attributes.paramId);
    button->SetUp(creation, attributes, toggle);
    // Comes after SetUp so that it overrides what the element's attributes have set.
    button->SetClickOnMouseDown(true);
    button->mMessage =
        GetStyledOptionalStringAttribute(creation.shared, "info-text", &creation.node, style).value_or("");
    return button;
}

void ConfirmationButton::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ButtonControlled::InitAfterAllGUILoaded(shared);
    // Looked up at this late point because the popup may stand after the button in the GUI.
    mPopup = shared.GetRequiredComponentAs<IMessagePopup>(kMessagePopupName);
}

void ConfirmationButton::mouseDown(const juce::MouseEvent& e)
{
    AskConfirmation(e);
}

void ConfirmationButton::AskConfirmation(const juce::MouseEvent& e)
{
    if (!ReactsToMouse() || mPopup == nullptr)
        return;
    // A copy is kept because the event belongs to the caller and the answer comes after this
    // handler has returned. A further press replaces it.
    mPendingPress = std::make_unique<juce::MouseEvent>(e);
    // The popup is shared, so type, message and both buttons are set on each press.
    mPopup->SetPopupType(IMessagePopup::Warning);
    mPopup->SetMessage(mMessage);
    mPopup->SetButton(
        0, "Ok", [this] { return Confirm(); }, true, true);
    mPopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mPopup->GetComponent()->Show();
}

// The release handling of ButtonControlled includes SmartComponent's.
bool ConfirmationButton::Confirm()
{
    if (mPendingPress == nullptr)
        return true;
    // Moved out before the replay, so a second call finds no press and does nothing.
    const std::unique_ptr<juce::MouseEvent> press = std::move(mPendingPress);
    // The qualified call is essential: a plain mouseDown would reach the override above and ask
    // again.
    ButtonControlled::mouseDown(*press);
    ButtonControlled::mouseUp(*press);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Adds a details text and a ready-made load error form to the shared popup part. The child lookup
 * waits for UpdateAfterChildrenLoading, and the text setters have no effect before it.
 */
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

MessagePopup::MessagePopup(const std::string& name) : PopupComponent(name, 8) {}

std::unique_ptr<DeclarativeUI::SmartComponent> MessagePopup::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto popup = std::make_unique<MessagePopup>(creation.title);
    popup->InitFromNode(creation.node, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // An absent attribute leaves the default, which is true.
    if (const auto autoResize = GetStyledOptionalBoolAttribute(&creation.node, "auto-resize", style,
                                                               creation.shared.numericConstants))
        popup->SetAutoResize(*autoResize);
    return popup;
}

void MessagePopup::UpdateAfterChildrenLoading()
{
    PopupComponent::UpdateAfterChildrenLoading();
    LoadMandatoryComponents();
}

void MessagePopup::LoadMandatoryComponents()
{
    IMessagePopup::LoadMandatoryComponents();
    mDetails = FindOwnedChild(GetName() + "_Message_Details", true);
    // Resets a second time: the reset inside the base call ran while mDetails was still null and
    // could not clear the details.
    SetPopupType(Info);
}

void MessagePopup::SetPopupType(int type)
{
    IMessagePopup::SetPopupType(type);
    SetDetails("");
}

void MessagePopup::SetDetails(const std::string& text)
{
    if (mDetails == nullptr)
        return;
    mDetails->setVisible(!text.empty());
    mDetails->SetText(text);
}

void MessagePopup::ShowGuiLoadError(const std::string& message, std::function<void()> reinstall)
{
    // The type comes first because it clears the message and hides button 1, which the calls below
    // then set again.
    SetPopupType(Error);
    SetMessage(message);
    SetButton(
        0, "Ok", [] { return true; }, true, true);
    SetButton(
        1, "Reinstall",
        [reinstall = std::move(reinstall)] {
            if (reinstall)
                reinstall();
            return true;
        },
        true, true);
    Show();
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Runs the login popup of the store page: it finds the widgets, reacts to their clicks and
 * committed text, and hands the email and password to the preset manager. BindLogin must come
 * first, since the handlers recognise a widget by comparing it with the pointers stored there. Any
 * of those widgets may be missing from the GUI XML, so each one is checked for null before use.
 */
#include "declarativecore/SShared.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SoundStore/SoundStore.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

namespace Velmara::JuceVelmaraLib {
namespace SoundStoreLogin {

// A missing popup gives null for every part looked up in it, so BindLogin needs no check of its
// own.
template <typename T>
T* FindIn(DeclarativeUI::SmartComponent* popup, const std::string& name)
{
    return popup != nullptr ? popup->GetOwnedChildAs<T>(name, true) : nullptr;
}

std::string TextOf(const TextBox* box)
{
    return box != nullptr ? box->GetCommittedText() : std::string();
}

void SetVisible(DeclarativeUI::SmartComponent* component, bool visible)
{
    if (component != nullptr)
        component->setVisible(visible);
}

}  // namespace SoundStoreLogin

void SoundStore::BindLogin(DeclarativeUI::SShared& shared)
{
    using SoundStoreLogin::FindIn;
    mLoginPopup = shared.FindComponent("Login Popup");
    mLoginEmail = FindIn<TextBox>(mLoginPopup, "Login Email");
    mLoginPassword = FindIn<TextBox>(mLoginPopup, "Login Password");
    mLoginButton = FindIn<Button>(mLoginPopup, "Login Button");
    mLoginCancel = FindIn<Button>(mLoginPopup, "Login Cancel");
    mLoginMessage = FindIn<DeclarativeUI::SmartComponent>(mLoginPopup, "Login Message");
    mLoginInProgress = FindIn<DeclarativeUI::SmartComponent>(mLoginPopup, "Login In Progress");
    // Widgets that were not found are passed as null too, so Watch has to accept null.
    for (DeclarativeUI::SmartComponent* watched : std::initializer_list<DeclarativeUI::SmartComponent*>{
             mLoginEmail, mLoginPassword, mLoginButton, mLoginCancel})
        Watch(watched);
    // The password is never shown in clear, whatever the GUI XML says.
    if (mLoginPassword != nullptr && mLoginPassword->GetEditor().getPasswordCharacter() == 0)
        mLoginPassword->GetEditor().setPasswordCharacter(kPasswordCharacter);
}

void SoundStore::SetEmail(const std::string& email)
{
    // An empty email leaves the text in the box alone, but the signal below is still sent with it.
    if (mLoginEmail != nullptr && !email.empty())
        mLoginEmail->SetText(email);
    EmitText("EmailChanged", email);
}

void SoundStore::SubmitLogin()
{
    const std::string email = SoundStoreLogin::TextOf(mLoginEmail);
    const std::string password = SoundStoreLogin::TextOf(mLoginPassword);
    // Leaves before anything is shown, so Return in a half-filled form neither starts a login nor
    // hides the message.
    if (email.empty() || password.empty())
        return;
    SoundStoreLogin::SetVisible(mLoginInProgress, true);
    SoundStoreLogin::SetVisible(mLoginMessage, false);
    if (IPresetManager* manager = mController.GetPresetManager())
        manager->Login(email, password, true);
}

// The email stays in its box for the next attempt; only the password is emptied.
void SoundStore::CancelLogin()
{
    SoundStoreLogin::SetVisible(mLoginPopup, false);
    if (mLoginPassword != nullptr)
        mLoginPassword->SetText({});
    Emit("CloseStore");
}

void SoundStore::MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& /*e*/)
{
    auto* button = dynamic_cast<Button*>(component);
    // Also keeps a null component from matching a login button that was not found and is null
    // itself.
    if (button == nullptr)
        return;
    if (button == mLoginCancel)
        CancelLogin();
    else if (button == mLoginButton)
        SubmitLogin();
}

void SoundStore::TextChanged(DeclarativeUI::SmartComponent* component, bool committed)
{
    auto* box = dynamic_cast<TextBox*>(component);
    // Plain typing arrives uncommitted and is ignored. A commit in either box tries to log in, and
    // SubmitLogin decides whether both are filled.
    if (committed && box != nullptr && (box == mLoginEmail || box == mLoginPassword))
        SubmitLogin();
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Turns changes of two parameters into one popup state. A change to either enters through
 * UpdateViewFromModel, moves to the message thread when needed and ends in Refresh, which reads
 * the controllers' current values instead of carrying them along. mShowingError records that the
 * popup holds this binding's error. Callbacks that may run later hold a copy of mAlive and test it
 * before touching the object.
 */
#include "tscc/src/gui/ErrorPopupBinding.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

namespace Velmara::Tessaro {

std::unique_ptr<ErrorPopupBinding> ErrorPopupBinding::Bind(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                                                           JuceVelmaraLib::MessagePopup& popup,
                                                           Parameters parameters,
                                                           std::function<void()> dismiss)
{
    std::unique_ptr<ErrorPopupBinding> binding(new ErrorPopupBinding(popup, parameters, std::move(dismiss)));
    binding->mShown.reset(builder.CreateParameterController(parameters.shown, &popup, binding.get()));
    binding->mMessage.reset(builder.CreateParameterController(parameters.message, &popup, binding.get()));
    if (!binding->mShown || !binding->mMessage)
        return nullptr;
    return binding;
}

ErrorPopupBinding::ErrorPopupBinding(JuceVelmaraLib::MessagePopup& popup, Parameters parameters,
                                     std::function<void()> dismiss)
    : mPopup(popup), mParameters(parameters), mDismiss(std::move(dismiss))
{}

ErrorPopupBinding::~ErrorPopupBinding()
{
    *mAlive = false;
}

void ErrorPopupBinding::UpdateViewFromModel(std::uint32_t paramId)
{
    if (juce::MessageManager::existsAndIsCurrentThread()) {
        Refresh(paramId);
        return;
    }
    // The lambda owns a share of the flag, so testing it stays valid once the binding is gone;
    // reading mAlive through this would not.
    juce::MessageManager::callAsync([this, paramId, alive = mAlive] {
        if (*alive)
            Refresh(paramId);
    });
}

void ErrorPopupBinding::GetParamValueAsString(std::string& text, int)
{
    text = mMessage ? mMessage->GetValueAsString() : std::string();
}

void ErrorPopupBinding::Refresh(std::uint32_t paramId)
{
    // The view is handed to the first controller before the second exists, so a call during Bind
    // may find one still null.
    if (!mShown || !mMessage)
        return;
    // With the flag on, a change of the message alone shows the error again with the new text;
    // with the flag off it does nothing.
    if (mShown->GetValue() > 0.0f) {
        ShowError();
    } else if (paramId == mParameters.shown && mShowingError) {
        // Only the error: the popup may have been opened for something else since.
        mShowingError = false;
        mPopup.Hide();
    }
}

void ErrorPopupBinding::ShowError()
{
    mPopup.SetPopupType(JuceVelmaraLib::IMessagePopup::Error);
    mPopup.SetMessage(mMessage->GetValueAsString());
    mPopup.SetButton(
        0, "Ok",
        [this, alive = mAlive] {
            if (*alive) {
                // Cleared before mDismiss: if that turns the flag off at once, Refresh runs inside
                // this call and finds no error left to hide.
                mShowingError = false;
                if (mDismiss)
                    mDismiss();
            }
            return true;
        },
        true, true);
    mShowingError = true;
    mPopup.Show();
}

}  // namespace Velmara::Tessaro

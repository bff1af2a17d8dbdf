/*
 * Turns the model's question about an existing bank into a two-button popup. The call returns once
 * the popup is shown; the answer arrives later, from the pressed button's handler.
 */
#include "jucevelmaralib/src/PresetDatabasePopups/BankQuestion.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

void AskUseExistingBank(IMessagePopup& popup, const std::string& existing, const std::string& requested,
                        std::function<void(bool, const std::string&)> done)
{
    popup.SetPopupType(IMessagePopup::Save);
    popup.SetMessage("The bank \"" + existing + "\" already exists.\n Do you want to use it instead of \"" +
                     requested + "\" ?");
    // Both handlers share the one callback, which lives as long as either of them.
    const auto answer = std::make_shared<std::function<void(bool, const std::string&)>>(std::move(done));
    const auto button = [&popup, &existing, &answer](int index, const char* caption, bool accepted) {
        popup.SetButton(
            index, caption,
            [answer, existing, accepted] {
                (*answer)(accepted, existing);
                return true;
            },
            true, true);
    };
    button(0, "Ok", true);
    button(1, "Cancel", false);
    // Shown last, with text and buttons in place.
    popup.GetComponent()->Show();
}

PresetBrowserModel::AskUseExistingBank AskInPopup(IMessagePopup& popup)
{
    return [&popup](const std::string& existing, const std::string& requested,
                    std::function<void(bool, const std::string&)> done) {
        AskUseExistingBank(popup, existing, requested, std::move(done));
    };
}

}  // namespace Velmara::JuceVelmaraLib

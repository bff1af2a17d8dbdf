#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Asks in the popup (a Save popup) whether to use the existing bank in place of the requested
// name: "Ok" calls done with (true, existing), "Cancel" with (false, existing); both close it.
void AskUseExistingBank(IMessagePopup& popup, const std::string& existing, const std::string& requested,
                        std::function<void(bool, const std::string&)> done);

// The model's question asked in the popup, which must outlive the function.
PresetBrowserModel::AskUseExistingBank AskInPopup(IMessagePopup& popup);

}  // namespace Velmara::JuceVelmaraLib

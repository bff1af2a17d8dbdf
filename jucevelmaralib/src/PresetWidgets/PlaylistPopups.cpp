/*
 * Asks for a name in the helper's text-input popup and hands the confirmed text to the caller's
 * edit, whose answer decides whether the popup may close.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistPopups.h"

#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

namespace Velmara::JuceVelmaraLib::PlaylistPopups {

bool AskForName(PopupsHelper& popups, const std::string& title, const std::string& initial, const char* glyph,
                Edit edit, bool keepOpenOnFailure)
{
    auto* input = dynamic_cast<TextInputPopup*>(popups.GetTextInputPopup());
    if (input == nullptr)
        return false;
    // The edit is owned by the callback, but popups is held by reference and must exist whenever
    // it runs.
    const auto confirmed = [&popups, edit = std::move(edit), keepOpenOnFailure](const std::string& name) {
        std::string error;
        if (edit(name, error))
            return true;
        popups.ShowInfoMessage("Error", error);
        return !keepOpenOnFailure;
    };
    input->Open(confirmed, kNameLength, initial, title, glyph);
    input->Show();
    // True says that the popup was opened, not that a name was accepted.
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::PlaylistPopups

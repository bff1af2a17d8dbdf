#pragma once

// Test support: the element names a preset widget's test builds beside it (the preset widgets, the
// dialogs, the text boxes and the popups' plain buttons) and the two shared popups it asks with.

#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

inline void RegisterWidgetsWithPopups(DeclarativeUI::ComponentFactory& factory)
{
    RegisterPresetWidgetComponents(factory);
    RegisterDialogsComponents(factory);
    RegisterTextBoxComponents(factory);
    RegisterPlainButton(factory);
}

// "MessagePopup" and "TextInputPopup" with its entry, as elements of a components section.
inline std::string SharedPopupElements()
{
    const std::string entry =
        R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)";
    return PopupElement("message-popup", kMessagePopupName) +
           PopupElement("text-input-popup", "TextInputPopup", entry);
}

}  // namespace Velmara::JuceVelmaraLib::Testing

#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The answer to a save request: accepted with empty texts, or refused with a title and a message
// for the user.
struct SaveValidation {
    bool ok = true;
    std::string title;
    std::string message;
};

// Why a preset or bank name cannot be a file or folder name: 0 acceptable, 1 empty, 2 a space
// first or last, 3 a dot first or last, 4 a name the system reserves (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9 in any case), 6 a character that would make it a path ('/', '\\', ':' or a
// control character).
int IsReservedSystemName(const std::string& name);
// The user's text for a code of IsReservedSystemName ("bank" or "preset" as kind); 5 is "already
// exists"; empty for 0.
std::string ValidateName(const std::string& kind, int code);

// The first rule the identity breaks decides: name, author, bank and type are mandatory; outside
// the sound-design mode "factory" is a reserved bank name; bank and name must be usable as folder
// and file names.
SaveValidation ValidateSaveRequest(const PresetDataId& id, bool soundDesignMode);

}  // namespace Velmara::JuceVelmaraLib

/*
 * Decides whether validation issues may be fixed automatically and supplies the help text for a
 * fix.
 */
#include "jucevelmaralib/src/sounddesign/ValidationFixPolicy.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <map>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The cast goes sideways from the manager to a separate interface its object may also implement; a
// null manager or a failed cast both give null, hence false.
bool AllowsValidationFixes(const IPresetManager* manager)
{
    const auto* policy = dynamic_cast<const IValidationFixPolicy*>(manager);
    return policy != nullptr && policy->AllowsValidationFixes();
}

bool IsFixableCode(int code)
{
    return code >= 0 && code <= 16;
}

// Being fixable does not imply having help: code 5 is fixable but yields an empty string.
std::string ValidationFixHelp(int code)
{
    static const std::map<int, std::string> kHelp = {
        {10, "Remove characteristics not authorized."},
        {11, "Force the type according to the subtype."},
        {12,
         "Reset Min-Max to 0-1 and change macro value while keeping the parameter value when it's possible"},
        {13, "Reset invalid (invisible) macro on slot 0, keep existing macros on slot 1."},
        {14, "Set Parts to Active."},
    };
    const auto found = kHelp.find(code);
    return found == kHelp.end() ? std::string() : "[HELP] " + found->second;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

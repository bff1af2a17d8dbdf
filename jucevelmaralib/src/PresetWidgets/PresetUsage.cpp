/*
 * Packs one preset's details into a JSON object; nlohmann reads the braces as an object because
 * each inner pair begins with a string.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetUsage.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

namespace Velmara::JuceVelmaraLib {

nlohmann::json PresetUsage(const PresetDataId& id, const std::string& path)
{
    return {{"path", path},
            {"preset_name", id.name},
            {"type_name", id.type},
            {"instrument_name", InstrumentRegistry::GetInstrumentNameOrEmpty(id.instrument)}};
}

}  // namespace Velmara::JuceVelmaraLib

// Fuzz target of the preset archive reader: any bytes read as a preset or throw a standard
// exception. A preset that reads writes an archive that reads again, with the same values by name.
#include "jucevelmaralib/src/Preset/PresetArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Velmara::JuceVelmaraLib;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    PresetData preset;
    try {
        preset = PresetArchive::Read(in);
    } catch (const std::exception&) {
        return 0;  // a refused archive is an expected outcome
    }
    std::ostringstream out;
    PresetArchive::Write(out, preset);
    std::istringstream again(out.str());
    const PresetData reread = PresetArchive::Read(again);
    if (reread.id.name != preset.id.name || reread.parameters.size() != preset.parameters.size() ||
        reread.stringValues != preset.stringValues || reread.parts.size() != preset.parts.size())
        std::abort();
    return 0;
}

// Fuzz target of the device preset file reader: any bytes read whole or are refused with a
// message. The values read from a file whose header reads come back the same when written again
// in the file's own form.
#include "tscc/src/Controller/core/PresetFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

using namespace Velmara::Tessaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto read = ReadPresetFile(in);
    if (const auto* refusal = std::get_if<PresetImportRefusal>(&read)) {
        if (refusal->message.empty())
            std::abort();
        return 0;
    }
    const PresetFileContent& content = std::get<PresetFileContent>(read);
    if (content.damage && content.damage->message.empty())
        std::abort();
    std::string text = ComposePresetFileHeader(content.header);
    for (const PresetFileValue& value : content.values)
        text += value.name + "\n" + value.value + "\n";
    std::istringstream again(text);
    const auto reread = ReadPresetFile(again);
    const auto* same = std::get_if<PresetFileContent>(&reread);
    if (same == nullptr || same->damage || same->values != content.values ||
        same->header.deviceType != content.header.deviceType ||
        same->header.presetVersion != content.header.presetVersion ||
        same->header.firmwareVersion != content.header.firmwareVersion)
        std::abort();
    return 0;
}

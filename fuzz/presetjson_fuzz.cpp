// Fuzz target of the tag and playlist file readers: any bytes read as a tag and as a playlist or
// are refused with a reason. A record that reads writes a text that reads again as the same record
// (a tag's version written as 1) and writes the same text again.
#include "jucevelmaralib/src/PresetDatabase/JsonFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace Velmara::JuceVelmaraLib;

template <typename T>
void CheckRoundTrip(std::string_view text, void (*normalise)(T&))
{
    nlohmann::json document;
    T record;
    std::string error;
    if (!ReadJsonRecord(text, document, record, error)) {
        if (error.empty())
            std::abort();
        return;
    }
    const std::string written = WriteJsonRecord(record);
    T again;
    if (!ReadJsonRecord(written, document, again, error))
        std::abort();
    normalise(record);
    if (!(again == record) || WriteJsonRecord(again) != written)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip<JsonData::Tag>(text, [](JsonData::Tag& tag) { tag.version = 1; });
    CheckRoundTrip<JsonData::Playlist>(text, [](JsonData::Playlist& playlist) {
        if (playlist.version < 2)
            playlist.idx = 0;  // written, but read only from version 2 on
    });
    return 0;
}

// Fuzz target of the legacy playlist reader: any bytes, as the XML file, read as playlists or are
// refused. Read playlists are never empty, their paths hold no '\' and every preset has a uuid of
// the form "xxxx-xxxx-xxxx-xxxx".
#include "FuzzFile.h"
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Velmara::JuceVelmaraLib::PlaylistLegacyImporter;
    const std::string path = Velmara::Fuzzing::WriteInput("Playlist/plugin.concert.xml", data, size);
    std::vector<LegacyPlaylist> playlists;
    const bool read = ParseFromFile(playlists, path);
    if (read == playlists.empty())
        std::abort();
    for (const LegacyPlaylist& playlist : playlists)
        for (const LegacyPreset& preset : playlist.presets) {
            if (preset.path.find('\\') != std::string::npos || preset.uuid.size() != 19)
                std::abort();
            for (std::size_t i = 0; i < preset.uuid.size(); ++i)
                if ((i % 5 == 4) != (preset.uuid[i] == '-') ||
                    (i % 5 != 4 && !std::isxdigit(static_cast<unsigned char>(preset.uuid[i]))))
                    std::abort();
        }
    return 0;
}

/*
 * Turns a folder tree of playlist, song, slot and preset file into PlaylistFile objects, and
 * queues the preset files it meets through QueuePresetFile. Each level is walked in name order,
 * and the finished playlists are returned in that order.
 */
#include "basictools/files/FolderListing.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

namespace Velmara::JuceVelmaraLib {

std::deque<PlaylistFile> PresetBrowserController::QueuePlaylists(const std::filesystem::path& folder,
                                                                 std::int32_t product,
                                                                 KnownPresetFiles& known,
                                                                 PendingFiles& pending)
{
    namespace fs = std::filesystem;
    std::deque<PlaylistFile> playlists;
    // By name, so that songs, slots and each slot's preset are the same on every file system.
    for (const fs::directory_entry& entry : EntriesByName(folder)) {
        if (!entry.is_directory()) {
            // Loose files at the top level are deleted from disk; those at the lower levels are
            // just skipped.
            fs::remove(entry.path());
            continue;
        }
        PlaylistFile& playlist =
            playlists.emplace_back(entry.path().filename().string(), product, *this, true, false);
        for (const fs::directory_entry& song : EntriesByName(entry.path())) {
            if (!song.is_directory())
                continue;
            std::vector<std::pair<std::string, std::string>> slots;
            for (const fs::directory_entry& slot : EntriesByName(song.path())) {
                if (!slot.is_directory())
                    continue;
                // The first file that QueuePresetFile accepts fills the slot, and the rest are not
                // queued. A slot with no accepted file is left out.
                for (const fs::directory_entry& file : EntriesByName(slot.path()))
                    if (QueuePresetFile(file, known, pending, true)) {
                        slots.emplace_back(slot.path().filename().string(), file.path().generic_string());
                        break;
                    }
            }
            // A song is added even when none of its slots was filled.
            playlist.AddPresetsToSong(song.path().filename().string(), slots);
        }
    }
    return playlists;
}

}  // namespace Velmara::JuceVelmaraLib

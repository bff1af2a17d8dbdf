#pragma once

#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib {

inline constexpr const char* kPresetDatabaseFileName = "presets.db";

// Opens "presets.db" in the folder in write-ahead-log mode and checks it. A file the engine finds
// corrupt or foreign (codes 11, 26, or a failed quick check) is renamed, with its -wal and -shm,
// to "presets.db.corrupt-<seconds>", one error line names it, and a fresh file takes its place:
// the preset, tag and playlist files are the lasting copies, and the next scan refills it. A
// folder where no file can be made gives a database that is not connected (one error line). The
// tables missing from the file are created (all of them in a new file).
Database OpenPresetDatabase(const std::filesystem::path& folder, SleepFunction sleep = RealSleep(),
                            WallClock clock = RealWallClock());

}  // namespace Velmara::JuceVelmaraLib

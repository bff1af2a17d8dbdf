#pragma once

#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A connection to an SQLite file, or null with the engine's code and text.
struct SqliteOpening {
    DatabaseConnection connection = nullptr;
    int code = 0;
    std::string error;
};

// Opens (creating) the file read-write with no busy wait: the layer's retry is the only wait.
SqliteOpening OpenSqliteConnection(const std::filesystem::path& file);

// The engine operations of SQLite over the file: statements prepared one after the other with
// their values bound, new connections to the same file, the passive log checkpoint.
DatabaseEngine SqliteEngine(const std::filesystem::path& file);

}  // namespace Velmara::JuceVelmaraLib

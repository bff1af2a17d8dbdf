/*
 * Opens the preset database and replaces a damaged file at most once. OpenPresetDatabase runs
 * OpenChecked, which passes a new connection through CheckFile; a Corrupt result sends the file to
 * SetAside and leads to one second attempt, while Failed leaves the file where it is. The
 * resulting connection, possibly null, goes into the returned Database, and tables are created
 * only if that is connected.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"
#include "jucevelmaralib/src/PresetDatabase/SqliteEngine.h"

#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

enum class FileState { Usable, Corrupt, Failed };

struct Check {
    FileState state;
    int code;
    std::string error;
};

// Switches the file to the write-ahead log and runs the quick check on the connection.
Check CheckFile(const DatabaseEngine& engine, DatabaseConnection connection)
{
    std::string error;
    // Both statements collect into this string and the last row wins, so the journal mode's answer
    // is overwritten before the comparison with "ok".
    std::string answer;
    for (const char* statement : {"PRAGMA journal_mode=WAL", "PRAGMA quick_check"}) {
        const int code = engine.execute(connection, statement, Database::CollectText, &answer, error);
        // Only these codes condemn the file here; another error, such as a lock, says nothing
        // about its content and must not cause a rename.
        if (code == kCorrupt || code == kNotADatabase)
            return {FileState::Corrupt, code, error};
        if (code != 0)
            return {FileState::Failed, code, error};
    }
    if (answer != "ok")
        return {FileState::Corrupt, kCorrupt, answer};
    return {FileState::Usable, 0, {}};
}

// Renames the file and its companions out of the way; returns the new name of the file.
std::filesystem::path SetAside(const std::filesystem::path& file, const WallClock& clock)
{
    const std::string corrupt = file.string() + ".corrupt-" + Database::TimestampString(clock());
    // Rename errors are dropped because a companion may not exist; if the main file stays put, the
    // second check meets the same content.
    std::error_code ignored;
    std::filesystem::rename(file, corrupt, ignored);
    // SQLite finds these by the database's name, so an old log left behind would sit beside the
    // fresh file.
    for (const char* companion : {"-wal", "-shm"})
        std::filesystem::rename(file.string() + companion, corrupt + companion, ignored);
    return corrupt;
}

// Opens and checks the file once; the connection stays open only when usable.
Check OpenChecked(const std::filesystem::path& file, const DatabaseEngine& engine,
                  DatabaseConnection& connection)
{
    SqliteOpening opening = OpenSqliteConnection(file);
    connection = opening.connection;
    if (connection == nullptr)
        return {FileState::Failed, opening.code, opening.error};
    const Check check = CheckFile(engine, connection);
    // Closing comes before the caller's rename, since some platforms refuse to rename an open
    // file.
    if (check.state != FileState::Usable) {
        engine.close(connection);
        connection = nullptr;
    }
    return check;
}

}  // namespace

Database OpenPresetDatabase(const std::filesystem::path& folder, SleepFunction sleep, WallClock clock)
{
    const std::filesystem::path file = folder / kPresetDatabaseFileName;
    DatabaseEngine engine = SqliteEngine(file);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    DatabaseConnection connection = nullptr;
    Check check = OpenChecked(file, engine, connection);
    if (check.state == FileState::Corrupt) {
        const std::filesystem::path kept = SetAside(file, clock);
        LOG_ERROR(kDatabaseLogCategory, "The preset database ", file.string(), " could not be read (code ",
                  check.code, ", ", check.error, "): kept as ", kept.string(), ", a fresh one is made");
        check = OpenChecked(file, engine, connection);
    }
    if (check.state != FileState::Usable)
        LOG_ERROR(kDatabaseLogCategory, "The preset database ", file.string(), " cannot be opened (code ",
                  check.code, ", ", check.error, "): the preset library is not connected");
    Database database(std::move(engine), connection, std::move(sleep), std::move(clock));
    if (database.IsConnected())
        CreateMissingTables(database);
    return database;
}

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "basictools/system/Sleep.h"
#include "basictools/system/WallClock.h"
#include "jucevelmaralib/src/PresetDatabase/Sql.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The log category of the database code.
inline constexpr const char* kDatabaseLogCategory = "database";

// An engine connection: opaque, compared and passed on only.
using DatabaseConnection = void*;

// Called once per result row with (argument, column count, values, names); a null value is SQL
// NULL. A non-zero return stops the statement.
using RowCallback = int (*)(void* argument, int columns, char** values, char** names);

struct DatabaseConnections;

// The engine operations a Database runs through; the test seam of the layer.
struct DatabaseEngine {
    // Runs the statements of the text with their bound values; calls back once per row. Returns 0,
    // 5 while the database is busy, or the engine's failure code with its text in error.
    std::function<int(DatabaseConnection, const Sql&, RowCallback, void*, std::string& error)> execute;
    // The text with its values written in, for the log.
    std::function<std::string(DatabaseConnection, const Sql&)> expand;
    // A connection for another thread, or null when none can be made.
    std::function<DatabaseConnection()> open;
    std::function<void(DatabaseConnection)> close;
    // Writes the write-ahead log back into the file.
    std::function<int(DatabaseConnection)> checkpoint;
};

// The exception of the database layer: carries the engine's result code.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

// The one road by which the preset library runs SQL. Every thread gets a connection of its own on
// first use (closed when the thread ends or the database is destroyed); a thread that cannot get
// one uses the default connection. Execute logs "[execute] <statement>" on "database" at notice
// (built only when that level passes), retries a busy engine three times 50 ms apart through the
// sleep function and logs every failure at error. Not connected (default-constructed, moved
// from, or the engine gave no default connection): every statement returns NotConnected, unlogged.
class Database {
public:
    static constexpr int Busy = 5;
    static constexpr int NotConnected = 57005;

    Database();
    // Takes the default connection (null: not connected), which the database closes.
    Database(DatabaseEngine engine, DatabaseConnection defaultConnection, SleepFunction sleep,
             WallClock clock);
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    bool IsConnected() const;
    int Execute(const Sql& sql, RowCallback callback = nullptr, void* argument = nullptr);
    // Appends the non-null values of every row; columns per row, -1 for all of the first row's.
    int Query(const Sql& sql, std::vector<std::string>* values, int columns = -1);
    // The write-ahead log checkpoint on the calling thread's connection; NotConnected without one.
    int Checkpoint();
    DatabaseConnection GetThreadConnection();
    // Now in whole seconds since 1970-01-01 UTC, from the database's clock.
    std::string GetTimestampString() const;

    static std::string TimestampString(std::chrono::system_clock::time_point time);
    // The text with every apostrophe doubled, for a literal between single quotes.
    static std::string EscapeQuotes(std::string_view text);

    // Row collectors. CollectText: argument std::string*, keeps the last one-column row.
    static int CollectText(void* argument, int columns, char** values, char** names);
    // Argument QueryRows*: see Query.
    static int CollectRows(void* argument, int columns, char** values, char** names);
    // Argument std::vector<std::vector<std::string>>*: every row, NULL read as empty text.
    static int CollectTable(void* argument, int columns, char** values, char** names);
    // Argument std::uint32_t*: a one-column row's decimal value; throws std::invalid_argument or
    // std::out_of_range on other text (caught by Execute).
    static int CollectUnsigned(void* argument, int columns, char** values, char** names);

    struct QueryRows {
        std::vector<std::string>* values;
        int columns;
    };

private:
    friend class ScopedTransaction;
    struct Transactions {
        std::mutex mutex;  // guards open
        std::unordered_set<DatabaseConnection> open;
        std::mutex writer;  // held by a begun scope until it commits or rolls back
    };

    int RunWithRetries(DatabaseConnection connection, const Sql& sql, RowCallback callback, void* argument,
                       std::string& error);
    std::string ExpandForLog(DatabaseConnection connection, const Sql& sql);

    DatabaseEngine mEngine;
    SleepFunction mSleep;
    WallClock mClock;
    std::shared_ptr<DatabaseConnections> mConnections;
    std::unique_ptr<Transactions> mTransactions;
};

// One transaction on the calling thread's connection, from construction to Commit; rolled back
// when left uncommitted. A second scope on a connection that has one open is rejected (logged on
// "database" at error) and runs no transaction statement. Begun scopes of different threads run
// one after the other: each waits until the earlier one has committed or rolled back.
class ScopedTransaction {
public:
    explicit ScopedTransaction(Database& database);
    ~ScopedTransaction();
    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;

    bool Commit();
    // Commits and begins the next transaction in the same scope.
    void CommitAndBegin();
    bool IsBegun() const { return mBegun; }

private:
    void Forget();

    Database& mDatabase;
    DatabaseConnection mConnection;
    std::unique_lock<std::mutex> mWriter;
    bool mCommitted = false;
    bool mBegun = false;
};

}  // namespace Velmara::JuceVelmaraLib

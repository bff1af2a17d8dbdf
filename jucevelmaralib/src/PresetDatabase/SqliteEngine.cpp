/*
 * Implements the functions of a DatabaseEngine on top of SQLite. Execute and Expand both go
 * through ForEachStatement, which splits a text into its statements and prepares, binds and hands
 * them over one at a time; the first steps through the rows, the second only reads the bound text.
 * Failures travel back as SQLite result codes with a message in the error argument.
 */
#include "jucevelmaralib/src/PresetDatabase/SqliteEngine.h"

#include <sqlite3.h>

#include <memory>

namespace Velmara::JuceVelmaraLib {

namespace {

// Finalizes the statement on each way out of the loop, also when binding or running it fails.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The cast is unchecked, so the connection must be one that OpenSqliteConnection made.
sqlite3* Handle(DatabaseConnection connection)
{
    return static_cast<sqlite3*>(connection);
}

int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    // SQLITE_STATIC makes SQLite use the text in place without a copy, so the Sql must stay alive
    // and unchanged until the statement is finalized. ForEachStatement does that before it
    // returns.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                 SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

// Binds the statement's placeholders to the next values.
int BindNext(sqlite3_stmt* statement, const std::vector<SqlValue>& values, std::size_t& next,
             std::string& error)
{
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite numbers placeholders from 1, while next counts values from 0 and runs on across
    // statements: if the first statement has one '?' and the second two, the second takes the
    // values 1 and 2.
    for (int index = 1; index <= count; ++index) {
        if (next == values.size()) {
            error = "fewer values than placeholders";
            return SQLITE_RANGE;
        }
        if (const int result = BindValue(statement, index, values[next++]); result != SQLITE_OK) {
            error = sqlite3_errstr(result);
            return result;
        }
    }
    return SQLITE_OK;
}

// Prepares and binds each statement of the text in turn and hands it to run, which returns an
// engine code; stops at the first failure.
template <typename Run>
int ForEachStatement(sqlite3* db, const Sql& sql, std::string& error, Run run)
{
    const char* rest = sql.text.c_str();
    std::size_t next = 0;
    while (*rest != '\0') {
        sqlite3_stmt* raw = nullptr;
        // SQLite moves rest past the statement it has read. Each one is prepared only after the
        // one before has run, so an INSERT may follow the CREATE TABLE it needs in the same text.
        if (const int result = sqlite3_prepare_v2(db, rest, -1, &raw, &rest); result != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return result;
        }
        if (raw == nullptr)
            continue;  // only blanks or a comment were left
        const StatementPtr statement(raw);
        if (const int result = BindNext(raw, sql.values, next, error); result != SQLITE_OK)
            return result;
        if (const int result = run(raw); result != SQLITE_OK)
            return result;
    }
    // This can be known only at the end, when the statements themselves have already run.
    if (next != sql.values.size()) {
        error = "more values than placeholders";
        return SQLITE_RANGE;
    }
    return SQLITE_OK;
}

// The buffers are the statement's, kept from row to row; the names are read at its first row.
int CallBack(sqlite3_stmt* statement, RowCallback callback, void* argument, std::vector<char*>& values,
             std::vector<char*>& names)
{
    const int count = sqlite3_column_count(statement);
    if (names.empty()) {
        names.resize(count);
        for (int i = 0; i < count; ++i)
            names[i] = const_cast<char*>(sqlite3_column_name(statement, i));
    }
    values.resize(count);
    // An SQL NULL arrives as a null pointer. The texts are valid only until the next step, so the
    // callback must copy what it keeps.
    for (int i = 0; i < count; ++i)
        values[i] = reinterpret_cast<char*>(const_cast<unsigned char*>(sqlite3_column_text(statement, i)));
    return callback(argument, count, values.data(), names.data());
}

int Execute(DatabaseConnection connection, const Sql& sql, RowCallback callback, void* argument,
            std::string& error)
{
    sqlite3* db = Handle(connection);
    return ForEachStatement(db, sql, error, [&](sqlite3_stmt* statement) {
        // Each statement gets new buffers, because its columns may differ from those of the one
        // before.
        std::vector<char*> values, names;
        for (;;) {
            const int step = sqlite3_step(statement);
            if (step == SQLITE_DONE)
                return SQLITE_OK;
            if (step != SQLITE_ROW) {
                error = sqlite3_errmsg(db);
                return step;
            }
            // Without a callback the rows are passed over, but the statement still runs to its
            // end.
            if (callback != nullptr && CallBack(statement, callback, argument, values, names) != 0) {
                error = "query aborted";
                return SQLITE_ABORT;
            }
        }
    });
}

std::string Expand(DatabaseConnection connection, const Sql& sql)
{
    std::string expanded;
    std::string error;
    // Nothing is stepped here, so the text has no effect on the database. If any statement cannot
    // be prepared or bound, the caller gets the text back with its placeholders.
    const int result = ForEachStatement(Handle(connection), sql, error, [&](sqlite3_stmt* statement) {
        // SQLite allocates this text, so it must be released with sqlite3_free.
        const std::unique_ptr<char, decltype(&sqlite3_free)> text(sqlite3_expanded_sql(statement),
                                                                  sqlite3_free);
        if (text == nullptr)
            return SQLITE_NOMEM;
        expanded += expanded.empty() ? "" : " ";
        expanded += text.get();
        return SQLITE_OK;
    });
    return result == SQLITE_OK ? expanded : sql.text;
}

void Close(DatabaseConnection connection)
{
    sqlite3_close_v2(Handle(connection));
}

}  // namespace

SqliteOpening OpenSqliteConnection(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    // The full mutex mode makes SQLite serialize the calls on this connection, so several threads
    // may share it.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        // A failed opening usually still yields a handle. Its message must be read before the
        // handle is closed, and closing a null one does nothing.
        SqliteOpening failed{nullptr, result, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result)};
        sqlite3_close_v2(db);
        return failed;
    }
    // With no waiting time a locked database answers SQLITE_BUSY at once, so any retrying is up to
    // the caller.
    sqlite3_busy_timeout(db, 0);
    return {db, SQLITE_OK, {}};
}

DatabaseEngine SqliteEngine(const std::filesystem::path& file)
{
    DatabaseEngine engine;
    engine.execute = Execute;
    engine.expand = Expand;
    // The path is captured by value, so the engine can open the file again later. A failed opening
    // shows here only as a null connection.
    engine.open = [file] { return OpenSqliteConnection(file).connection; };
    engine.close = Close;
    engine.checkpoint = [](DatabaseConnection connection) {
        // A passive checkpoint copies what it can from the write-ahead log without waiting for
        // readers or writers; the null name covers all attached databases.
        return sqlite3_wal_checkpoint_v2(Handle(connection), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                         nullptr);
    };
    return engine;
}

}  // namespace Velmara::JuceVelmaraLib

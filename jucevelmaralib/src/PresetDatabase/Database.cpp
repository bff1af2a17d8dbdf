/*
 * Runs SQL through a replaceable set of engine functions, with one connection per thread. Execute
 * looks up the calling thread's connection, logs the statement and hands it to RunWithRetries;
 * Query and the Collect functions handle the rows on that path. The connection table is shared
 * with a thread-local list of weak pointers, so a connection is closed by whichever ends first,
 * its thread or the database. A ScopedTransaction must stay on the thread that built it, since its
 * connection and its writer lock belong to that thread.
 */
#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include "basictools/log/CLog.h"

#include <limits>
#include <thread>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

namespace {

// Retries after the first attempt: a statement that stays busy reaches the engine 4 times and
// waits 3 * 50 = 150 ms in all.
constexpr int kBusyRetries = 3;
constexpr std::chrono::milliseconds kBusyPause{50};

}  // namespace

// The connections of one database by thread. Shared with the threads that hold one, so that a
// thread ending after the database finds it closed.
struct DatabaseConnections {
    // Called with the mutex held, so it must not call back into this table.
    std::function<void(DatabaseConnection)> close;
    std::mutex mutex;  // guards the members below
    DatabaseConnection defaultConnection = nullptr;
    std::unordered_map<std::thread::id, DatabaseConnection> byThread;

    void ForgetThread(std::thread::id thread)
    {
        std::lock_guard lock(mutex);
        const auto found = byThread.find(thread);
        if (found == byThread.end())
            return;
        // The default connection may serve other threads too, so a thread that ends only gives up
        // its entry for it.
        if (found->second != defaultConnection)
            close(found->second);
        // Thread ids can be reused; a leftover entry would hand a later thread a connection that
        // is already closed.
        byThread.erase(found);
    }

    void CloseAll()
    {
        std::lock_guard lock(mutex);
        for (const auto& [thread, connection] : byThread)
            if (connection != defaultConnection)
                close(connection);
        byThread.clear();
        if (defaultConnection != nullptr)
            close(defaultConnection);
        defaultConnection = nullptr;
    }
};

namespace {

// Closes the calling thread's connections of every database still open when the thread ends.
struct ThreadConnectionsAtExit {
    std::vector<std::weak_ptr<DatabaseConnections>> tables;

    ~ThreadConnectionsAtExit()
    {
        for (const auto& table : tables)
            if (const auto connections = table.lock())
                connections->ForgetThread(std::this_thread::get_id());
    }

    void Add(const std::shared_ptr<DatabaseConnections>& connections)
    {
        // Drops the tables of databases that are gone, so the list does not grow in a thread that
        // outlives many of them.
        std::erase_if(tables, [](const auto& table) { return table.expired(); });
        tables.push_back(connections);
    }
};

thread_local ThreadConnectionsAtExit tThreadConnections;

}  // namespace

Database::Database() : Database(DatabaseEngine{}, nullptr, RealSleep(), RealWallClock()) {}

Database::Database(DatabaseEngine engine, DatabaseConnection defaultConnection, SleepFunction sleep,
                   WallClock clock)
    : mEngine(std::move(engine)),
      mSleep(std::move(sleep)),
      mClock(std::move(clock)),
      mConnections(std::make_shared<DatabaseConnections>()),
      mTransactions(std::make_unique<Transactions>())
{
    mConnections->close = mEngine.close ? mEngine.close : [](DatabaseConnection) {};
    if (defaultConnection == nullptr)
        return;
    mConnections->defaultConnection = defaultConnection;
    // Without this entry the constructing thread's first statement would open another connection
    // instead of using the default one.
    mConnections->byThread[std::this_thread::get_id()] = defaultConnection;
    tThreadConnections.Add(mConnections);
}

Database::~Database()
{
    // Closes the connections of other threads as well, so none of them may still be running a
    // statement.
    if (mConnections)
        mConnections->CloseAll();
}

Database::Database(Database&&) noexcept = default;

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        // The table does not close anything when it is freed, so this must come before
        // mConnections is replaced.
        if (mConnections)
            mConnections->CloseAll();
        mEngine = std::move(other.mEngine);
        mSleep = std::move(other.mSleep);
        mClock = std::move(other.mClock);
        mConnections = std::move(other.mConnections);
        mTransactions = std::move(other.mTransactions);
    }
    return *this;
}

bool Database::IsConnected() const
{
    if (!mConnections)
        return false;
    std::lock_guard lock(mConnections->mutex);
    return mConnections->defaultConnection != nullptr;
}

DatabaseConnection Database::GetThreadConnection()
{
    if (!mConnections)
        return nullptr;
    DatabaseConnections& connections = *mConnections;
    // Held across mEngine.open, so the open function must not call back into this Database: the
    // mutex is not recursive.
    std::lock_guard lock(connections.mutex);
    if (connections.defaultConnection == nullptr)
        return nullptr;
    const std::thread::id thread = std::this_thread::get_id();
    if (const auto found = connections.byThread.find(thread); found != connections.byThread.end())
        return found->second;
    DatabaseConnection own = mEngine.open ? mEngine.open() : nullptr;
    // The fallback is stored like an own connection, so open is not tried again for this thread.
    if (own == nullptr)
        own = connections.defaultConnection;
    connections.byThread[thread] = own;
    tThreadConnections.Add(mConnections);
    return own;
}

int Database::Execute(const Sql& sql, RowCallback callback, void* argument)
{
    if (!IsConnected())
        return NotConnected;
    const DatabaseConnection connection = GetThreadConnection();
    LOG_NOTICE(kDatabaseLogCategory, "[execute] ", ExpandForLog(connection, sql));
    std::string error;
    const int result = RunWithRetries(connection, sql, callback, argument, error);
    if (result != 0)
        LOG_ERROR(kDatabaseLogCategory, "[execute] query failed with error code ", result, " (",
                  error.empty() ? "Unknown sqlite error" : error, "): ", ExpandForLog(connection, sql));
    return result;
}

int Database::RunWithRetries(DatabaseConnection connection, const Sql& sql, RowCallback callback,
                             void* argument, std::string& error)
{
    int result = 1;
    try {
        // Assigned only if the call returns: a throw on the first call leaves 1, a throw on a
        // retry leaves Busy from the call before.
        result = mEngine.execute(connection, sql, callback, argument, error);
        for (int retry = 0; result == Busy && retry < kBusyRetries; ++retry) {
            mSleep(kBusyPause);
            // Otherwise text from the busy attempt could be logged with a later failure that set
            // none.
            error.clear();
            result = mEngine.execute(GetThreadConnection(), sql, callback, argument, error);
        }
    } catch (...) {
        LOG_NOTICE(kDatabaseLogCategory, "[execute] PREVIOUS CMD THROW");
    }
    return result;
}

std::string Database::ExpandForLog(DatabaseConnection connection, const Sql& sql)
{
    if (!mEngine.expand)
        return sql.text;
    try {
        return mEngine.expand(connection, sql);
    } catch (...) {
        return sql.text;
    }
}

int Database::Query(const Sql& sql, std::vector<std::string>* values, int columns)
{
    QueryRows rows{values, columns};
    return Execute(sql, CollectRows, &rows);
}

int Database::Checkpoint()
{
    if (!IsConnected() || !mEngine.checkpoint)
        return NotConnected;
    return mEngine.checkpoint(GetThreadConnection());
}

std::string Database::GetTimestampString() const
{
    return TimestampString(mClock());
}

std::string Database::TimestampString(std::chrono::system_clock::time_point time)
{
    // floor rounds toward the past: 60999 ms gives 60, and -1 ms gives -1, which the next line
    // turns into 0.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
    return std::to_string(seconds < 0 ? 0 : seconds);
}

std::string Database::EscapeQuotes(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size() + 4);
    for (const char c : text) {
        escaped += c;
        if (c == '\'')
            escaped += c;
    }
    return escaped;
}

int Database::CollectText(void* argument, int columns, char** values, char**)
{
    // A NULL or a row of several columns leaves the text as it was.
    if (columns == 1 && values[0] != nullptr)
        *static_cast<std::string*>(argument) = values[0];
    return 0;
}

int Database::CollectRows(void* argument, int columns, char** values, char**)
{
    auto& rows = *static_cast<QueryRows*>(argument);
    if (columns <= 0)
        return 0;
    if (rows.columns < 0)
        rows.columns = columns;
    // Values are appended flat and NULLs skipped: two rows of three columns with one NULL give
    // five strings, and the row borders are lost.
    for (int i = 0; i < rows.columns && i < columns; ++i)
        if (values[i] != nullptr)
            rows.values->emplace_back(values[i]);
    return 0;
}

int Database::CollectTable(void* argument, int columns, char** values, char**)
{
    auto& row = static_cast<std::vector<std::vector<std::string>>*>(argument)->emplace_back();
    for (int i = 0; i < columns; ++i)
        row.emplace_back(values[i] == nullptr ? "" : values[i]);
    return 0;
}

int Database::CollectUnsigned(void* argument, int columns, char** values, char**)
{
    if (columns != 1 || values[0] == nullptr)
        return 0;
    // The width of unsigned long differs between platforms; the check below sets one limit for
    // all: 4294967295 passes, 4294967296 throws.
    const unsigned long value = std::stoul(values[0], nullptr, 10);
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw std::out_of_range("stoul argument out of range");
    *static_cast<std::uint32_t*>(argument) = static_cast<std::uint32_t>(value);
    return 0;
}

ScopedTransaction::ScopedTransaction(Database& database)
    : mDatabase(database), mConnection(database.GetThreadConnection())
{
    Database::Transactions* transactions = mDatabase.mTransactions.get();
    if (transactions == nullptr)
        return;
    {
        std::lock_guard lock(transactions->mutex);
        // Registered before the wait for the writer: a nested scope would otherwise block on a
        // mutex its own thread already holds.
        if (!transactions->open.insert(mConnection).second) {
            LOG_ERROR(kDatabaseLogCategory,
                      "ScopedTransaction: could not begin a transaction on this connection.");
            return;
        }
    }
    // Taken after the other mutex is released. The scope holding the writer needs that mutex in
    // Forget, so waiting with it held would deadlock.
    mWriter = std::unique_lock(transactions->writer);
    mDatabase.Execute("BEGIN IMMEDIATE");
    mBegun = true;
}

ScopedTransaction::~ScopedTransaction()
{
    // A rejected scope must not roll back, or it would end the outer scope's transaction on the
    // same connection.
    if (!mBegun || mCommitted)
        return;
    // An exception leaving a destructor would end the program, and Forget must still run so that
    // waiting scopes can go on.
    try {
        mDatabase.Execute("ROLLBACK");
    } catch (...) {
    }
    Forget();
}

bool ScopedTransaction::Commit()
{
    if (!mBegun || mCommitted)
        return mCommitted;
    // After a failed COMMIT the scope keeps the writer and its entry, so the caller can try again
    // or let the destructor roll back.
    mCommitted = mDatabase.Execute("COMMIT") == 0;
    if (mCommitted)
        Forget();
    return mCommitted;
}

void ScopedTransaction::CommitAndBegin()
{
    if (!mBegun || mCommitted)
        return;
    // The writer stays locked between the two statements, so no scope of another thread can begin
    // in the gap.
    mDatabase.Execute("COMMIT");
    mDatabase.Execute("BEGIN IMMEDIATE");
}

void ScopedTransaction::Forget()
{
    {
        // Reads mTransactions through the reference, so the Database must be neither moved from
        // nor destroyed while a scope is begun.
        std::lock_guard lock(mDatabase.mTransactions->mutex);
        mDatabase.mTransactions->open.erase(mConnection);
    }
    if (mWriter.owns_lock())
        mWriter.unlock();
}

}  // namespace Velmara::JuceVelmaraLib

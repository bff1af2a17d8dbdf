/*
 * Checks the database layer against a scripted engine, without a real database or real waiting. A
 * test queues result codes, runs statements through a Database bound to the script, then compares
 * the recorded statements, connections, sleeps and log lines. The fixture shares one engine, one
 * log capture and one connected Database; tests that need another setup build their own Database
 * on the same script. The last two tests cover the static text helpers and need no engine.
 */
#include "jucevelmaralib/src/PresetDatabase/Database.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <thread>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace std::chrono_literals;

// An engine that answers from a script and records what it was asked.
struct ScriptedEngine {
    // The reply to one execute call; a retried statement therefore uses up one answer per attempt.
    struct Answer {
        int code = 0;
        std::string error;
    };
    std::deque<Answer> answers;  // empty: 0
    std::vector<std::string> statements;
    std::vector<DatabaseConnection> connections;
    int expansions = 0;
    int opened = 0;
    std::vector<DatabaseConnection> closed;

    // The functions capture this, so the ScriptedEngine must stay in place and outlive each
    // Database bound to it.
    DatabaseEngine Bind()
    {
        DatabaseEngine engine;
        engine.execute = [this](DatabaseConnection connection, const Sql& sql, RowCallback, void*,
                                std::string& error) {
            statements.push_back(sql.text);
            connections.push_back(connection);
            // An empty script means success, so tests queue answers only for the calls whose
            // result matters.
            if (answers.empty())
                return 0;
            const Answer answer = answers.front();
            answers.pop_front();
            error = answer.error;
            return answer.code;
        };
        engine.expand = [this](DatabaseConnection, const Sql& sql) {
            ++expansions;
            return sql.text;
        };
        engine.open = [this] {
            // Handles are made-up numbers, 101 for the first and 102 for the next, so they differ
            // from kDefault and are never dereferenced.
            return reinterpret_cast<DatabaseConnection>(static_cast<std::intptr_t>(100 + ++opened));
        };
        engine.close = [this](DatabaseConnection connection) { closed.push_back(connection); };
        return engine;
    }
};

const DatabaseConnection kDefault = reinterpret_cast<DatabaseConnection>(static_cast<std::intptr_t>(1));

struct DatabaseTest : ::testing::Test {
    // Restarted by a test that needs a fresh record or another level.
    std::optional<Velmara::Testing::LogCapture> capture{
        std::in_place, std::initializer_list<const char*>{"database"}, "notice"};
    // Stays usable after capture is emplaced again, because the new object is built in the same
    // storage inside the optional.
    Velmara::Testing::LogCapture& log = *capture;
    // Declared before database and so destroyed after it: the Database destructor still records
    // its closed connections here.
    ScriptedEngine engine;
    std::vector<std::chrono::milliseconds> sleeps;
    // The sleep function only records the pause, so retry tests finish at once, and the clock
    // stands still at 1970.
    Database database{engine.Bind(), kDefault,
                      [this](std::chrono::milliseconds pause) { sleeps.push_back(pause); },
                      [] { return std::chrono::system_clock::time_point{}; }};
};

TEST_F(DatabaseTest, ANotConnectedDatabaseRunsNothingAndLogsNothing)
{
    // The engine is fully bound and only the default connection is null, so an empty statement
    // record shows that the connection check comes first.
    Database notConnected(engine.Bind(), nullptr, RealSleep(), RealWallClock());
    std::vector<std::string> values{"kept"};

    EXPECT_EQ(notConnected.Execute("SELECT 1"), Database::NotConnected);
    EXPECT_EQ(notConnected.Query("SELECT 1", &values), Database::NotConnected);

    EXPECT_EQ(values, std::vector<std::string>{"kept"});
    EXPECT_TRUE(engine.statements.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// One run of Execute: codes are the engine's answers in order, and the other numbers are what must
// be seen afterwards.
struct BusyCase {
    const char* what;
    std::vector<int> codes;
    int calls;
    int sleeps;
    int result;
    int errorLines;
};

class BusyRetries : public DatabaseTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyRetries, RetryABusyEngineThreeTimes50msApart)
{
    const BusyCase& c = GetParam();
    for (int code : c.codes)
        engine.answers.push_back({code, ""});

    EXPECT_EQ(database.Execute("UPDATE Packs SET name = 'x'"), c.result) << c.what;

    EXPECT_EQ(engine.statements.size(), static_cast<std::size_t>(c.calls)) << c.what;
    EXPECT_EQ(sleeps, std::vector<std::chrono::milliseconds>(c.sleeps, 50ms)) << c.what;
    EXPECT_EQ(log.ErrorLines().size(), static_cast<std::size_t>(c.errorLines)) << c.what;
    // The statement is logged once before the first attempt, not once per retry; the failure line
    // starts differently and is not counted here.
    EXPECT_EQ(log.LinesWith("[execute] UPDATE Packs").size(), 1U) << c.what;
}

// In the first case the first call and three retries all answer 5, which makes 4 calls, 3 sleeps,
// result 5 and one error line. A code other than 5 ends the loop at once, as 1 does in the third
// case.
INSTANTIATE_TEST_SUITE_P(Database, BusyRetries,
                         ::testing::Values(BusyCase{"busy four times", {5, 5, 5, 5}, 4, 3, 5, 1},
                                           BusyCase{"busy once, then done", {5, 0}, 2, 1, 0, 0},
                                           BusyCase{"busy, then a failure", {5, 1}, 2, 1, 1, 1},
                                           BusyCase{"done at once", {0}, 1, 0, 0, 0}),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces or commas in test names, so "busy
                             // once, then done" becomes "busyoncethendone".
                             std::string name = info.param.what;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST_F(DatabaseTest, AFailureLogsItsCodeTheEngineTextAndTheStatement)
{
    struct Case {
        ScriptedEngine::Answer answer;
        std::string line;
    } cases[] = {
        {{1, ""}, "[execute] query failed with error code 1 (Unknown sqlite error): SELECT x"},
        {{19, "UNIQUE constraint failed"},
         "[execute] query failed with error code 19 (UNIQUE constraint failed): SELECT x"},
    };
    for (const Case& c : cases) {
        capture.reset();
        // A fresh capture per case, so that the error line of the case before is not counted
        // again.
        capture.emplace(std::initializer_list<const char*>{"database"}, "notice");
        engine.answers.push_back(c.answer);

        EXPECT_EQ(database.Execute("SELECT x"), c.answer.code);

        ASSERT_EQ(log.ErrorLines().size(), 1U) << c.line;
        EXPECT_NE(log.ErrorLines()[0].find(c.line), std::string::npos) << log.ErrorLines()[0];
    }
}

TEST_F(DatabaseTest, AThrowingEngineGivesTheLastCodeItReturned)
{
    int calls = 0;
    DatabaseEngine throwing = engine.Bind();
    throwing.execute = [&calls](DatabaseConnection, const Sql&, RowCallback, void*, std::string&) -> int {
        // The first call returns Busy and the retry throws, so the 5 of the first call is the
        // result and no further retry follows.
        if (++calls == 1)
            return Database::Busy;
        throw std::runtime_error("engine failed");
    };
    Database failing(
        std::move(throwing), kDefault, [](std::chrono::milliseconds) {}, RealWallClock());

    EXPECT_EQ(failing.Execute("SELECT 1"), Database::Busy);
    EXPECT_EQ(log.LinesWith("[execute] PREVIOUS CMD THROW").size(), 1U);
    EXPECT_EQ(log.ErrorLines().size(), 1U);

    // Calling the empty execute function throws std::bad_function_call on the first attempt, so
    // the starting value 1 comes back. This runs after the log counts above because it adds lines
    // of its own.
    Database unbound(DatabaseEngine{}, kDefault, RealSleep(), RealWallClock());
    EXPECT_EQ(unbound.Execute("SELECT 1"), 1);
}

TEST_F(DatabaseTest, TheStatementTextIsBuiltOnlyWhenTheLogTakesNotices)
{
    capture.reset();
    // At level error the notice line is dropped. The statement succeeds, so no error line asks for
    // the expanded text either.
    capture.emplace(std::initializer_list<const char*>{"database"}, "error");

    EXPECT_EQ(database.Execute("SELECT 1"), 0);

    EXPECT_EQ(engine.expansions, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DatabaseTest, ANestedScopeIsRejectedAndRunsNothing)
{
    {
        ScopedTransaction outer(database);
        {
            // Built on the same thread and so on the same connection. The test would hang here if
            // the constructor waited for the writer before checking for an open scope.
            ScopedTransaction inner(database);
            EXPECT_FALSE(inner.IsBegun());
            EXPECT_FALSE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }

    // The inner scope has already been destroyed, so this also shows that its destructor sent no
    // ROLLBACK.
    EXPECT_EQ(engine.statements, (std::vector<std::string>{"BEGIN IMMEDIATE", "COMMIT"}));
    EXPECT_EQ(log.LinesWith("ScopedTransaction: could not begin a transaction on this connection.").size(),
              1U);
}

TEST_F(DatabaseTest, AScopeRollsBackUnlessItsCommitSucceeded)
{
    struct Case {
        const char* what;
        std::vector<int> commitCodes;  // empty: no Commit call
        std::vector<std::string> statements;
    } cases[] = {
        {"left without Commit", {}, {"BEGIN IMMEDIATE", "ROLLBACK"}},
        {"committed", {0}, {"BEGIN IMMEDIATE", "COMMIT"}},
        {"commit failed", {1}, {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"}},
    };
    // The cases share one Database, so each also proves that the scope before gave back its
    // connection and the writer; otherwise the next BEGIN would be missing or the loop would hang.
    for (const Case& c : cases) {
        engine.statements.clear();
        {
            ScopedTransaction scope(database);
            for (int code : c.commitCodes) {
                // Queued after the scope was built, so BEGIN has already had its default 0 and
                // this code goes to COMMIT.
                engine.answers.push_back({code, ""});
                EXPECT_EQ(scope.Commit(), code == 0) << c.what;
            }
        }
        EXPECT_EQ(engine.statements, c.statements) << c.what;
        engine.answers.clear();
    }
}

TEST_F(DatabaseTest, EveryThreadGetsItsOwnConnectionClosedWithTheThread)
{
    DatabaseConnection used = nullptr;
    std::thread worker([&] {
        database.Execute("SELECT 1");
        used = database.GetThreadConnection();
    });
    // Thread-local destructors finish before join returns, so the worker's connection is already
    // in closed. It also makes reading the unlocked records safe from a race.
    worker.join();

    EXPECT_EQ(engine.connections, std::vector<DatabaseConnection>{used});
    EXPECT_NE(used, kDefault);
    EXPECT_EQ(engine.closed, std::vector<DatabaseConnection>{used});
    EXPECT_EQ(database.GetThreadConnection(), kDefault);
}

TEST_F(DatabaseTest, TheDatabaseClosesItsConnections)
{
    {
        Database closing(engine.Bind(), kDefault, RealSleep(), RealWallClock());
    }
    // The default connection is held both as the default and in the constructing thread's entry,
    // yet must be closed just once.
    EXPECT_EQ(engine.closed, std::vector<DatabaseConnection>{kDefault});
}

TEST(DatabaseText, EscapeQuotesDoublesEveryApostrophe)
{
    const std::pair<const char*, const char*> cases[] = {
        {"its", "its"},
        {"it's", "it''s"},
        {"''", "''''"},
        {"", ""},
        {"x'); DROP TABLE Packs;--", "x''); DROP TABLE Packs;--"}};
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(Database::EscapeQuotes(text), escaped) << text;
}

TEST(DatabaseText, TheTimestampIsWholeSecondsSince1970)
{
    // The middle case shows that fractions are cut, not rounded; the last lies above 2147483647,
    // the limit of a signed 32-bit count.
    const std::pair<std::chrono::milliseconds, const char*> cases[] = {
        {0ms, "0"}, {60'999ms, "60"}, {std::chrono::milliseconds(2'218'000'000'000), "2218000000"}};
    for (const auto& [since1970, text] : cases)
        EXPECT_EQ(Database::TimestampString(std::chrono::system_clock::time_point(since1970)), text);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

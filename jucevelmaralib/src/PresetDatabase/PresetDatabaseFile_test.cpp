/*
 * Exercises the database through real files in a temporary folder. Each test opens a database
 * there, runs statements and compares rows, result codes and captured log lines. The first tests
 * cover queries, collectors, bound values and transactions, the last two a garbage file and an
 * unusable folder. A fixed clock makes the name of a file set aside predictable.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace std::chrono_literals;

// The seconds of this time become the suffix of the renamed file, "corrupt-1800000000".
const auto kNow = std::chrono::system_clock::time_point(1'800'000'000s);

struct PresetDatabaseFileTest : ::testing::Test {
    Database Open()
    {
        return OpenPresetDatabase(folder.Path(), RealSleep(), [] { return kNow; });
    }

    // A failed query is reported with its SQL text but does not stop the test; the default of -1
    // asks for all columns.
    std::vector<std::string> Rows(Database& database, const Sql& sql, int columns = -1)
    {
        std::vector<std::string> values;
        EXPECT_EQ(database.Query(sql, &values, columns), 0) << sql.text;
        return values;
    }

    Velmara::Testing::TempFolder folder;
    std::optional<Velmara::Testing::LogCapture> capture{
        std::in_place, std::initializer_list<const char*>{"database"}, "notice"};
    // Bound to the capture held inside the optional, so it must be declared after it. A capture
    // emplaced later is built in the same storage, which lets this name serve for it too.
    Velmara::Testing::LogCapture& log = *capture;
};

TEST_F(PresetDatabaseFileTest, QueryMovesTheValuesOfARowUpPastItsNulls)
{
    Database database = Open();
    const Sql rows = "SELECT 'a', NULL, 'c' UNION ALL SELECT 'd', 'e', 'f'";

    // The NULL leaves no empty string behind: the first row gives two values and the second three,
    // so positions in the flat list do not map to columns once a row has a NULL.
    EXPECT_EQ(Rows(database, rows), (std::vector<std::string>{"a", "c", "d", "e", "f"}));
    EXPECT_EQ(Rows(database, rows, 1), (std::vector<std::string>{"a", "d"}));
}

TEST_F(PresetDatabaseFileTest, TheCollectorsKeepOneColumnRowsOnly)
{
    Database database = Open();
    std::string text = "unchanged";
    EXPECT_EQ(database.Execute("SELECT 'a', 'b'", Database::CollectText, &text), 0);
    // A two-column row succeeds with code 0 yet leaves the target as it was, so a caller cannot
    // tell from the code that nothing was collected.
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(database.Execute("SELECT 'first' UNION ALL SELECT 'second'", Database::CollectText, &text), 0);
    EXPECT_EQ(text, "second");

    std::uint32_t number = 0;
    EXPECT_EQ(database.Execute("SELECT '42'", Database::CollectUnsigned, &number), 0);
    EXPECT_EQ(number, 42U);
    // The second value is 2^32, one more than 32 unsigned bits can hold. Both must give code 1 and
    // leave the earlier 42 in place.
    for (const char* bad : {"SELECT 'letters'", "SELECT '4294967296'"}) {
        // A new capture for each value keeps the count at one line instead of adding up over the
        // loop.
        capture.reset();
        capture.emplace(std::initializer_list<const char*>{"database"}, "notice");
        EXPECT_EQ(database.Execute(bad, Database::CollectUnsigned, &number), 1) << bad;
        EXPECT_EQ(log.LinesWith("[execute] PREVIOUS CMD THROW").size(), 1U) << bad;
    }
    EXPECT_EQ(number, 42U);
}

TEST_F(PresetDatabaseFileTest, BoundTextIsStoredAsItIsAndLoggedQuoted)
{
    Database database = Open();
    ASSERT_EQ(database.Execute("CREATE TABLE Names (name TEXT)"), 0);
    // The second name would end the statement and drop the table if it were spliced into the SQL;
    // as a bound value it comes back unchanged.
    for (const char* name : {"Bob's", "x'); DROP TABLE Names;--"}) {
        EXPECT_EQ(database.Execute(Sql("INSERT INTO Names (name) VALUES (") + Bound(name) + ")"), 0);
        EXPECT_EQ(Rows(database, Sql("SELECT name FROM Names WHERE name = ") + Bound(name)),
                  std::vector<std::string>{name});
    }
    // The doubled quote belongs to the logged text only; the row read back above holds the single
    // one.
    EXPECT_EQ(log.LinesWith("[execute] INSERT INTO Names (name) VALUES ('Bob''s')").size(), 1U);
}

TEST_F(PresetDatabaseFileTest, ValuesAndPlaceholdersMustMatch)
{
    Database database = Open();
    // One value for two placeholders, then two values for one: both directions must be refused.
    const Sql cases[] = {Sql("SELECT ?, ?", {std::int64_t{1}}),
                         Sql("SELECT ?", {std::int64_t{1}, std::int64_t{2}})};
    for (const Sql& sql : cases)
        EXPECT_EQ(database.Execute(sql), 25) << sql.text;
}

TEST_F(PresetDatabaseFileTest, CommitAndBeginKeepsTheFirstBatchWhenTheSecondIsLeft)
{
    Database database = Open();
    ASSERT_EQ(database.Execute("CREATE TABLE Batches (n INTEGER)"), 0);
    {
        ScopedTransaction scope(database);
        database.Execute("INSERT INTO Batches VALUES (1)");
        scope.CommitAndBegin();
        database.Execute("INSERT INTO Batches VALUES (2)");
    }
    EXPECT_EQ(Rows(database, "SELECT n FROM Batches"), std::vector<std::string>{"1"});
}

TEST_F(PresetDatabaseFileTest, ScopesOfTwoThreadsBothCommit)
{
    Database database = Open();
    ASSERT_EQ(database.Execute("CREATE TABLE Work (thread INTEGER, n INTEGER)"), 0);
    // Each thread writes only its own element, and the joins come before the reads, so no lock is
    // needed.
    bool committed[2] = {false, false};
    auto work = [&](int thread) {
        for (int batch = 0; batch < 20; ++batch) {
            ScopedTransaction scope(database);
            for (int n = 0; n < 5; ++n)
                database.Execute(Sql("INSERT INTO Work VALUES (") + Bound(std::int64_t{thread}) + ", " +
                                 Bound(std::int64_t{n}) + ")");
            committed[thread] = scope.Commit();
            if (!committed[thread])
                return;
        }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();

    EXPECT_TRUE(committed[0]);
    EXPECT_TRUE(committed[1]);
    // Each thread commits 20 batches of 5 rows, hence 100; a lost or rolled back batch would lower
    // its count.
    EXPECT_EQ(Rows(database, "SELECT thread, COUNT(*) FROM Work GROUP BY thread ORDER BY thread"),
              (std::vector<std::string>{"0", "100", "1", "100"}));
    EXPECT_TRUE(log.ErrorLines().empty());
}

TEST_F(PresetDatabaseFileTest, AGarbageFileIsKeptBesideAFreshOne)
{
    const std::string garbage(4096, 'g');
    folder.WriteFile("presets.db", garbage);

    Database database = Open();

    ASSERT_TRUE(database.IsConnected());
    EXPECT_EQ(Rows(database, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Rows(database, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The full set of tables shows that the schema was created in the replacement file as well.
    EXPECT_EQ(Rows(database, SqlCountTables), std::vector<std::string>{"38"});
    const auto kept = folder.Path() / "presets.db.corrupt-1800000000";
    EXPECT_EQ(Velmara::Testing::ReadFile(kept), garbage);
    ASSERT_EQ(log.ErrorLines().size(), 1U);
    EXPECT_NE(log.ErrorLines()[0].find(kept.string()), std::string::npos);
}

TEST_F(PresetDatabaseFileTest, AFolderWhereNoFileCanBeMadeLeavesItNotConnected)
{
    // A plain file stands where the folder should be, so neither the directory nor a database
    // inside it can be made.
    const std::string notAFolder = folder.WriteFile("file", "x");

    Database database = OpenPresetDatabase(notAFolder);

    EXPECT_FALSE(database.IsConnected());
    EXPECT_EQ(log.ErrorLines().size(), 1U);
    EXPECT_EQ(database.Execute("SELECT 1"), Database::NotConnected);
    // Still one line: the statement refused just above adds nothing to the log.
    EXPECT_EQ(log.Lines().size(), 1U);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

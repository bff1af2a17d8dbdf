/*
 * Checks the table creation and the composed list query against a real database file in a
 * temporary folder. The fixture opens the database once for each test, and a test that needs a
 * second opening closes it and opens the same file again. Results are compared as text, with the
 * values of all rows in one flat list, except where NULL has to be told apart.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace Velmara::JuceVelmaraLib {
namespace {

// Every column of every row, "NULL" for SQL NULL.
int CollectWithNulls(void* argument, int columns, char** values, char**)
{
    // The argument arrives untyped, so the caller must pass a pointer to exactly this type of row
    // list.
    auto& rows = *static_cast<std::vector<std::vector<std::string>>*>(argument);
    rows.emplace_back();
    for (int i = 0; i < columns; ++i)
        rows.back().push_back(values[i] != nullptr ? values[i] : "NULL");
    // Any other result would make the engine stop the statement and report it as aborted.
    return 0;
}

struct PresetSchemaTest : ::testing::Test {
    // Two columns of one row come back as two neighbouring values. A failing statement fails the
    // test but still returns what was gathered.
    std::vector<std::string> Rows(const Sql& sql)
    {
        std::vector<std::string> values;
        EXPECT_EQ(database->Query(sql, &values), 0) << sql.text;
        return values;
    }
    void Reopen()
    {
        // The old connection has to go first: emplace gets its argument before it destroys the old
        // value, so without the reset the file would be opened twice at once.
        database.reset();
        database.emplace(OpenPresetDatabase(folder.Path()));
    }

    // The order of these members counts: the folder must exist before the database is opened in it
    // and outlive it, and the log must already be capturing while the tables are created.
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"database"}, "notice");
    std::optional<Database> database{OpenPresetDatabase(folder.Path())};
};

TEST_F(PresetSchemaTest, ANewFileHoldsEveryTableWithTheTwoBooleans)
{
    EXPECT_EQ(Rows(SqlCountTables), std::vector<std::string>{"38"});
    EXPECT_EQ(Rows("SELECT value FROM Booleans ORDER BY value"), (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(log.ErrorLines().empty());
}

TEST_F(PresetSchemaTest, ReopeningChangesNothingAndAddsWhatIsMissing)
{
    ASSERT_EQ(database->Execute("INSERT INTO Packs (name, factory) VALUES ('Bank', 1)"), 0);
    ASSERT_EQ(database->Execute("DROP TABLE Genres; DROP TABLE Status"), 0);

    Reopen();

    // 36 tables survived the drops and the reopening put back the other two.
    EXPECT_EQ(Rows(SqlCountTables), std::vector<std::string>{"38"});
    EXPECT_EQ(Rows("SELECT name, factory FROM Packs"), (std::vector<std::string>{"Bank", "1"}));
    // Still two rows, so the reopening has not inserted 0 and 1 a second time.
    EXPECT_EQ(Rows("SELECT value FROM Booleans ORDER BY value"), (std::vector<std::string>{"0", "1"}));
    EXPECT_TRUE(log.ErrorLines().empty());
}

TEST_F(PresetSchemaTest, ThePlainCreationsFailOnAnExistingTable)
{
    for (const SchemaTable& table : PresetSchemaTables()) {
        // The text alone decides the expectation: the nine plain creations must fail and the other
        // 29 must return 0.
        const bool plain = std::string_view(table.create).find("IF NOT EXISTS") == std::string_view::npos;
        EXPECT_EQ(database->Execute(table.create) != 0, plain) << table.name;
    }
    EXPECT_EQ(Rows(SqlCountTables), std::vector<std::string>{"38"});
}

TEST_F(PresetSchemaTest, TheConstraintsDecideWhatIsStored)
{
    // A pack is unique by name and factory flag together, so 'Bank' with 1 and with 0 both stay
    // and the third insert is ignored, which leaves 2 rows. A status is unique by name, so the
    // second 'scan' replaces the first.
    const char* statements[] = {
        "INSERT OR IGNORE INTO Packs (name, factory) VALUES ('Bank', 1)",
        "INSERT OR IGNORE INTO Packs (name, factory) VALUES ('Bank', 0)",
        "INSERT OR IGNORE INTO Packs (name, factory) VALUES ('Bank', 1)",
        "INSERT OR REPLACE INTO Status (name, value, timestamp) VALUES ('scan', 'a', '1')",
        "INSERT OR REPLACE INTO Status (name, value, timestamp) VALUES ('scan', 'b', '2')",
    };
    for (const char* statement : statements)
        ASSERT_EQ(database->Execute(statement), 0) << statement;

    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Packs"), std::vector<std::string>{"2"});
    EXPECT_EQ(Rows("SELECT value, timestamp FROM Status"), (std::vector<std::string>{"b", "2"}));
    ASSERT_EQ(database->Execute("INSERT INTO Preset_Tags_V2 VALUES (1, 1, '0')"), 0);
    // Without OR IGNORE the same repetition comes back as an error.
    EXPECT_NE(database->Execute("INSERT INTO Preset_Tags_V2 VALUES (1, 1, '0')"), 0);
}

TEST_F(PresetSchemaTest, ThePresetListNeedsTheAllowedJoinAndKeepsItsColumnOrder)
{
    ASSERT_EQ(
        database->Execute(
            "INSERT INTO Instruments (key_id, name, version) VALUES (1, 'Synth', '1.0');"
            "INSERT INTO Types_V2 (key_id, name) VALUES (1, 'Keys');"
            "INSERT INTO Packs (key_id, name) VALUES (1, 'Bank');"
            "INSERT INTO Sound_Designers (key_id, name) VALUES (1, 'Ann');"
            "INSERT INTO Variations (key_id, instrument_id) VALUES (1, 1);"
            "INSERT INTO Preset_Id (key_id, name, type_v2, instrument_key, sound_designer, pack, file_path, "
            "time_last_save, instrument_variation_part1_key_id, instrument_variation_part2_key_id) VALUES "
            "(7, "
            "'Lead', 1, 1, 1, 1, '/p/Lead', '0', 0, 0)"),
        0);
    // The joins end in an open comparison, and the "1" completes it with the instrument's key.
    const std::string list = SqlSelectDistinctPresetList() + SqlFromPresets + SqlPresetListJoins() + "1";

    std::vector<std::vector<std::string>> rows;
    ASSERT_EQ(database->Execute(list + SqlJoinAllowed, CollectWithNulls, &rows), 0);

    const std::vector<std::string> expected{
        "7",       "Lead",  "Keys", "Bank", "7",
        "/p/Lead", "Ann",   "Bank",  // key, names, path, designer, bank
        "NULL",    "Synth", "7",    "1",    "0",
        "0",       "0",  // subtype, instrument, id, favourite, factory, mode
        "NULL",    "1",     "0",    "0",    "0",
        "NULL",    "NULL",                            // featured, allowed, variations and parts
        "",        "",      "",     "0",    "NULL"};  // versions, host factory, artist
    EXPECT_EQ(rows, std::vector<std::vector<std::string>>{expected});
    // The column list reads from is_allowed, which only the allowed join brings in, so the
    // statement is refused without it.
    EXPECT_NE(database->Execute(list), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

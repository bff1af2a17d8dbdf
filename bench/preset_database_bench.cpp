// The preset database's access layer against bare sqlite3_exec of the same text in the same run:
// 10,000 presets' rows and links written in 33-preset transactions, the preset list over them
// (all rows, and a name search), and opening the 10,000-preset file with its check.
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kPresets = 10'000;
constexpr int kPresetsPerTransaction = 33;

// Banks, types, subtypes, designers, one instrument and its variation, two characteristics.
const char* const kLookups =
    "INSERT INTO Instruments (key_id, name, version) VALUES (1, 'Synth', '1');"
    "INSERT INTO Variations (key_id, name, instrument_id) VALUES (2, 'Synth', 1);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
    "INSERT INTO Packs (key_id, name) SELECT i, 'Bank ' || i FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) "
    "INSERT INTO Types_V2 (key_id, name) SELECT i, 'Type ' || i FROM n;"
    "INSERT INTO Subtypes_V2 (key_id, name, type_key) SELECT key_id, 'Sub', key_id FROM Types_V2;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
    "INSERT INTO Sound_Designers (key_id, name) SELECT i, 'Designer ' || i FROM n;"
    "INSERT INTO Characteristics_Types (key_id, name) VALUES (1, 'Mood');"
    "INSERT INTO Characteristics (key_id, name, type_key) VALUES (1, 'Dark', 1), (2, 'Warm', 1);";

const char* const kInsertPreset =
    "INSERT INTO Preset_Id (key_id, name, type_v2, subtype_v2, instrument_key, sound_designer, pack, "
    "comment, "
    "file_path, time_last_save, instrument_variation_key_id) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, '0', 2);"
    "INSERT INTO Preset_Metadata (preset_key, name, value) VALUES (?, 'Artist', 'Bea'), (?, 'Type', ?);"
    "INSERT INTO Preset_Characteristics (preset_key, characteristic_key) VALUES (?, 1), (?, 2)";

std::vector<SqlValue> PresetValues(int key)
{
    const std::int64_t k = key;
    const std::string name = "Preset " + std::to_string(key) + (key % 7 == 0 ? " Bass" : "");
    const std::int64_t type = key % 10 + 1;
    return {k,
            name,
            type,
            type,
            std::int64_t{key % 20 + 1},
            std::int64_t{key % 30 + 1},
            "It's a comment",
            "/presets/Synth/User/Bank/" + name,
            k,
            k,
            "Type",
            k,
            k};
}

// The statement text with its values written in, for the bare reference.
std::string Spliced(const Sql& sql)
{
    std::string text;
    std::size_t next = 0;
    for (const char c : sql.text) {
        if (c != '?') {
            text += c;
            continue;
        }
        const SqlValue& value = sql.values[next++];
        if (const auto* number = std::get_if<std::int64_t>(&value))
            text += std::to_string(*number);
        else
            text += "'" + Database::EscapeQuotes(std::get<std::string>(value)) + "'";
    }
    return text;
}

void FillWithLayer(Database& database)
{
    database.Execute(kLookups);
    std::optional<ScopedTransaction> batch(std::in_place, database);
    for (int key = 1; key <= kPresets; ++key) {
        database.Execute(Sql(kInsertPreset, PresetValues(key)));
        if (key % kPresetsPerTransaction == 0)
            batch->CommitAndBegin();
    }
    batch->Commit();
}

void FillBare(sqlite3* db)
{
    sqlite3_exec(db, kLookups, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int key = 1; key <= kPresets; ++key) {
        sqlite3_exec(db, Spliced(Sql(kInsertPreset, PresetValues(key))).c_str(), nullptr, nullptr, nullptr);
        if (key % kPresetsPerTransaction == 0)
            sqlite3_exec(db, "COMMIT; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// One filled file shared by the reading benchmarks.
struct FilledLibrary {
    FilledLibrary() : database(OpenPresetDatabase(folder.Path())) { FillWithLayer(database); }

    Velmara::Testing::TempFolder folder;
    Database database;
};

FilledLibrary& Library()
{
    static FilledLibrary library;
    return library;
}

std::string ListText(const std::string& condition)
{
    return SqlSelectDistinctPresetList() + SqlFromPresets + SqlPresetListJoins() + "1" + SqlJoinAllowed +
           condition + " ORDER BY is_allowed.value DESC, pi.name ASC";
}

const std::string kAllRows = ListText("");
const std::string kSearch = ListText(" WHERE LOWER(pi.name) LIKE '%bass%'");

void BM_FillLayer(benchmark::State& state)
{
    for (auto _ : state) {
        Velmara::Testing::TempFolder folder;
        Database database = OpenPresetDatabase(folder.Path());
        FillWithLayer(database);
    }
    state.SetItemsProcessed(state.iterations() * kPresets);
}
BENCHMARK(BM_FillLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillBare(benchmark::State& state)
{
    for (auto _ : state) {
        Velmara::Testing::TempFolder folder;
        OpenPresetDatabase(folder.Path());  // the same schema, WAL file
        sqlite3* db = nullptr;
        sqlite3_open((folder.Path() / kPresetDatabaseFileName).c_str(), &db);
        FillBare(db);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * kPresets);
}
BENCHMARK(BM_FillBare)->Unit(benchmark::kMillisecond)->Iterations(3);

void QueryLayer(benchmark::State& state, const std::string& sql)
{
    Database& database = Library().database;
    std::size_t values = 0;
    for (auto _ : state) {
        std::vector<std::string> rows;
        database.Query(sql, &rows);
        values = rows.size();
    }
    state.counters["values"] = static_cast<double>(values);
}

void QueryBare(benchmark::State& state, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open((Library().folder.Path() / kPresetDatabaseFileName).c_str(), &db);
    std::size_t values = 0;
    for (auto _ : state) {
        std::vector<std::string> rows;
        sqlite3_exec(
            db, sql.c_str(),
            [](void* argument, int columns, char** texts, char**) {
                auto& out = *static_cast<std::vector<std::string>*>(argument);
                for (int i = 0; i < columns; ++i)
                    if (texts[i] != nullptr)
                        out.emplace_back(texts[i]);
                return 0;
            },
            &rows, nullptr);
        values = rows.size();
    }
    sqlite3_close(db);
    state.counters["values"] = static_cast<double>(values);
}

void BM_ListAllLayer(benchmark::State& state)
{
    QueryLayer(state, kAllRows);
}
void BM_ListAllBare(benchmark::State& state)
{
    QueryBare(state, kAllRows);
}
void BM_SearchLayer(benchmark::State& state)
{
    QueryLayer(state, kSearch);
}
void BM_SearchBare(benchmark::State& state)
{
    QueryBare(state, kSearch);
}
BENCHMARK(BM_ListAllBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAllLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLayer)->Unit(benchmark::kMillisecond);

void BM_OpenWithCheck(benchmark::State& state)
{
    const std::filesystem::path folder = Library().folder.Path();
    for (auto _ : state) {
        Database database = OpenPresetDatabase(folder);
        benchmark::DoNotOptimize(database.IsConnected());
    }
}
BENCHMARK(BM_OpenWithCheck)->Unit(benchmark::kMillisecond);

}  // namespace

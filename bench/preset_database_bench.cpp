// The preset database's access layer against bare sqlite3_exec of the same text in the same run:
// 10,000 presets' rows and links written in 33-preset transactions, the preset list over them
// (all rows, and a name search), and opening the 10,000-preset file with its check. Then the
// browser controller: the scan of 10,000 generated preset files into an empty presets.db against
// the bare replay of the statements it ran, the unchanged rescan, and filterPresetList against its
// bare statement. Last the sound store over them: its catalogue load, a bank search, a suggestion
// query and the whole refresh after a search text.
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetArchive.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"
#include "jucevelmaralib/src/PresetDatabase/SqliteEngine.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

// Sets both the number of rows the fills insert and the number of preset files generated, and
// serves as the item count behind the presets-per-second figures.
constexpr int kPresets = 10'000;
// 10,000 is not a multiple of 33: the fill loops commit 303 times, the last time at key 9,999, and
// the commit after the loop carries preset 10,000 alone.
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

// Three statements share one run of 13 placeholders: eight for Preset_Id, three for
// Preset_Metadata and two for Preset_Characteristics. Instrument 1, variation 2 and
// characteristics 1 and 2 are fixed in the text, so they must match the keys that kLookups
// inserts.
const char* const kInsertPreset =
    "INSERT INTO Preset_Id (key_id, name, type_v2, subtype_v2, instrument_key, sound_designer, pack, "
    "comment, "
    "file_path, time_last_save, instrument_variation_key_id) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, '0', 2);"
    "INSERT INTO Preset_Metadata (preset_key, name, value) VALUES (?, 'Artist', 'Bea'), (?, 'Type', ?);"
    "INSERT INTO Preset_Characteristics (preset_key, characteristic_key) VALUES (?, 1), (?, 2)";

// Derives a preset's values from its key alone, so both fills store identical rows. The remainders
// plus one stay within the lookup keys: 1 to 10 for types, 1 to 20 for designers and 1 to 30 for
// packs. Key 21 gives "Preset 21 Bass", type 2, designer 2 and pack 22.
std::vector<SqlValue> PresetValues(int key)
{
    const std::int64_t k = key;
    const std::string name = "Preset " + std::to_string(key) + (key % 7 == 0 ? " Bass" : "");
    const std::int64_t type = key % 10 + 1;
    // The order must follow the placeholders of kInsertPreset. The type key is passed twice
    // because each subtype in kLookups has the key of its type, and the preset key comes back four
    // times for the metadata and characteristic rows. The apostrophe in the comment makes Spliced
    // double a quote.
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
    // Copies the text character by character and swaps each '?' for the next value. Every '?'
    // therefore has to be a placeholder, even inside a quoted literal, and the text may hold no
    // more of them than there are values.
    std::string text;
    std::size_t next = 0;
    for (const char c : sql.text) {
        if (c != '?') {
            text += c;
            continue;
        }
        const SqlValue& value = sql.values[next++];
        // The type held by the value picks its SQL form: numbers go in bare, strings are quoted
        // with their inner quotes escaped, and whatever is left becomes NULL.
        if (const auto* number = std::get_if<std::int64_t>(&value))
            text += std::to_string(*number);
        else if (const auto* real = std::get_if<double>(&value))
            text += std::to_string(*real);
        else if (const auto* string = std::get_if<std::string>(&value))
            text += "'" + Database::EscapeQuotes(*string) + "'";
        else
            text += "NULL";
    }
    return text;
}

// Needs a database with the schema but without these rows, since the keys are given explicitly.
// The lookups go in before the batch transaction opens, because the preset rows refer to their
// keys.
void FillWithLayer(Database& database)
{
    database.Execute(kLookups);
    // One transaction object serves the whole fill: CommitAndBegin ends a batch and starts the
    // next on it, and the last Commit closes the batch left open by the loop.
    std::optional<ScopedTransaction> batch(std::in_place, database);
    for (int key = 1; key <= kPresets; ++key) {
        database.Execute(Sql(kInsertPreset, PresetValues(key)));
        if (key % kPresetsPerTransaction == 0)
            batch->CommitAndBegin();
    }
    batch->Commit();
}

// Mirrors FillWithLayer statement for statement, with the same batch limits, so the difference in
// time is that of the access layer. Building the spliced text is part of what is timed here.
// Result codes are not looked at.
void FillBare(sqlite3* db)
{
    sqlite3_exec(db, kLookups, nullptr, nullptr, nullptr);
    // IMMEDIATE takes the write lock at once instead of at the first insert.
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
    // The folder is ready when its path is used here because members are initialised in the order
    // of their declaration, not in the order of this list.
    FilledLibrary() : database(OpenPresetDatabase(folder.Path())) { FillWithLayer(database); }

    // Has to stay declared before the database: it must exist when the file is opened, and members
    // are destroyed in reverse order, so the database goes before its folder does.
    Velmara::Testing::TempFolder folder;
    Database database;
};

FilledLibrary& Library()
{
    // Built on the first call and kept until the program ends. The reading benchmarks call this
    // before their loops, so the fill stays out of their times.
    static FilledLibrary library;
    return library;
}

// The condition is appended straight after the joins, so a non-empty one must bring its own
// leading space and WHERE. An empty one leaves the list unfiltered.
std::string ListText(const std::string& condition)
{
    return SqlSelectDistinctPresetList() + SqlFromPresets + SqlPresetListJoins() + "1" + SqlJoinAllowed +
           condition + " ORDER BY is_allowed.value DESC, pi.name ASC";
}

const std::string kAllRows = ListText("");
// LOWER lets the lower-case pattern meet the "Bass" suffix, which every seventh key carries: 1,428
// of the 10,000 names.
const std::string kSearch = ListText(" WHERE LOWER(pi.name) LIKE '%bass%'");

void BM_FillLayer(benchmark::State& state)
{
    // Each pass needs a new folder, as the fixed keys could not be inserted twice into one file.
    // Creating the folder and opening the database count towards the time, as they do in
    // BM_FillBare.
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
        // The returned Database is a temporary that is destroyed at the end of this statement,
        // before the bare connection opens the file it leaves behind.
        OpenPresetDatabase(folder.Path());  // the same schema, WAL file
        sqlite3* db = nullptr;
        sqlite3_open((folder.Path() / kPresetDatabaseFileName).c_str(), &db);
        FillBare(db);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * kPresets);
}
BENCHMARK(BM_FillBare)->Unit(benchmark::kMillisecond)->Iterations(3);

// The result vector is created anew in each pass, so its allocations are timed just as in
// QueryBare. The value count is reported so that the two runs of a pair can be compared.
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

// Opens its own connection before the loop, so only running the statement and collecting its texts
// is timed. The file must already be filled when this is called.
void QueryBare(benchmark::State& state, const std::string& sql, const std::filesystem::path& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open((folder / kPresetDatabaseFileName).c_str(), &db);
    std::size_t values = 0;
    for (auto _ : state) {
        std::vector<std::string> rows;
        sqlite3_exec(
            db, sql.c_str(),
            [](void* argument, int columns, char** texts, char**) {
                // A lambda without captures converts to the plain function pointer sqlite3_exec
                // expects, so the vector has to travel through the void pointer.
                auto& out = *static_cast<std::vector<std::string>*>(argument);
                // Appends the columns of all rows to one flat list and leaves out NULLs: a row of
                // three columns with one NULL adds two strings.
                for (int i = 0; i < columns; ++i)
                    if (texts[i] != nullptr)
                        out.emplace_back(texts[i]);
                // Any value other than zero would make sqlite3_exec stop at this row.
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
    // Evaluating the Library() argument fills the file before QueryBare opens it, which matters
    // when this benchmark is the first to run.
    QueryBare(state, kAllRows, Library().folder.Path());
}
void BM_SearchLayer(benchmark::State& state)
{
    QueryLayer(state, kSearch);
}
void BM_SearchBare(benchmark::State& state)
{
    QueryBare(state, kSearch, Library().folder.Path());
}
BENCHMARK(BM_ListAllBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAllLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchLayer)->Unit(benchmark::kMillisecond);

void BM_OpenWithCheck(benchmark::State& state)
{
    const std::filesystem::path folder = Library().folder.Path();
    for (auto _ : state) {
        // Opens a further connection while the shared library keeps its own, and drops it at the
        // end of each pass, so closing is timed too.
        Database database = OpenPresetDatabase(folder);
        benchmark::DoNotOptimize(database.IsConnected());
    }
}
BENCHMARK(BM_OpenWithCheck)->Unit(benchmark::kMillisecond);

// The scan's load: 10,000 preset files of one product in 30 user banks, with types, subtypes,
// designers, two styles and two product ids each, written once.
constexpr std::int32_t kScannedSynth = 4501;

InstrumentInfo ScannedSynthInfo()
{
    InstrumentInfo info;
    info.ProductName = info.InstrumentName = "Synth";
    // Two names to match the variation indices 0 and 1 that GeneratedPresets hands out.
    info.VariationNames = {"Mono", "Poly"};
    return info;
}

struct GeneratedPresets {
    GeneratedPresets()
    {
        // Every field follows from the index, so each run scans the same content. Index 14 gives
        // "Preset 14 Bass" in "Bank 14" with "Type 4", "Sub 2", "Designer 14", variation 0 and the
        // moods Dark and Calm. The index in the name keeps the paths distinct.
        for (int i = 0; i < kPresets; ++i) {
            PresetData preset;
            preset.id.name = "Preset " + std::to_string(i) + (i % 7 == 0 ? " Bass" : "");
            preset.id.bank = "Bank " + std::to_string(i % 30);
            preset.id.instrument = kScannedSynth;
            preset.id.type = "Type " + std::to_string(i % 10);
            preset.id.subtype = "Sub " + std::to_string(i % 3);
            preset.id.soundDesigner = "Designer " + std::to_string(i % 20);
            preset.id.comment = "It's a comment";
            preset.id.variationIndex = i % 2;
            preset.id.characteristics = {{"Mood", {i % 2 == 0 ? "Dark" : "Warm", "Calm"}}};
            preset.id.storeProductIds = {7, 9};
            const std::filesystem::path path = Synth() / "User" / preset.id.bank / preset.id.name;
            // An output stream does not create missing folders, so the bank's folder has to be
            // there first. For a bank seen before, the call changes nothing.
            std::filesystem::create_directories(path.parent_path());
            std::ostringstream bytes;
            PresetArchive::Write(bytes, preset);
            // The archive is put together in memory and written in one go. The unnamed stream
            // closes at the end of the statement, and binary mode keeps the bytes free of newline
            // translation.
            std::ofstream(path, std::ios::binary) << bytes.str();
        }
    }

    // The product's folder, which is what the scan is given; its parent is the preset root passed
    // to the controller.
    std::filesystem::path Synth() const { return folder.Path() / "presets" / "Synth"; }

    Testing::ScopedInstrument synth{kScannedSynth, ScannedSynthInfo()};
    Velmara::Testing::TempFolder folder;
};

GeneratedPresets& Generated()
{
    static GeneratedPresets presets;
    return presets;
}

// A controller over a fresh presets.db; with a record, its engine records every statement it runs.
struct RecordingController {
    // The controller's engine keeps the raw record pointer, so the vector has to outlive this
    // object. With null the ordinary database is used and nothing is recorded.
    explicit RecordingController(std::vector<Sql>* record)
    {
        // Opened in both cases, as this creates the file and its schema. When recording, a second
        // connection replaces it below, so the statements run here are not in the record.
        Database database = OpenPresetDatabase(folder.Path());
        if (record != nullptr) {
            const std::filesystem::path file = folder.Path() / kPresetDatabaseFileName;
            DatabaseEngine engine = SqliteEngine(file);
            // The capture copies the original function before the assignment replaces it, so the
            // wrapper calls the real engine and not itself.
            engine.execute = [execute = engine.execute, record](DatabaseConnection connection, const Sql& sql,
                                                                RowCallback callback, void* argument,
                                                                std::string& error) {
                // Recorded before it runs, so the record keeps the order of execution and includes
                // a statement that fails.
                record->push_back(sql);
                return execute(connection, sql, callback, argument, error);
            };
            database = Database(std::move(engine), OpenSqliteConnection(file).connection,
                                Velmara::RealSleep(), Velmara::RealWallClock());
        }
        controller.emplace(std::move(database), Generated().Synth().parent_path());
        controller->SetCurrentInstrument(kScannedSynth);
    }

    // Declared before the controller so that the controller, and the database it owns, is
    // destroyed while the folder still exists.
    Velmara::Testing::TempFolder folder;
    // Optional because the database is chosen in the constructor body first, and because the scan
    // benchmark ends the controller early with reset().
    std::optional<PresetBrowserController> controller;
};

void BM_ScanIntoEmptyDatabase(benchmark::State& state)
{
    // Writes the preset files now if no earlier benchmark has, so that this is not charged to the
    // first pass.
    Generated();
    for (auto _ : state) {
        state.PauseTiming();
        RecordingController fresh(nullptr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fresh.controller->ProcessPresetsFiles(Generated().Synth(), "", false));
        state.PauseTiming();
        // Destroys the controller, and the database with it, while the clock is stopped, so the
        // figure covers the scan itself.
        fresh.controller.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPresets);
}
BENCHMARK(BM_ScanIntoEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// The statements of one scan, replayed with their values spliced in on a bare connection: the
// database's share of the scan.
void BM_ScanStatementsBare(benchmark::State& state)
{
    std::vector<Sql> statements;
    {
        // The inner scope ends the recording controller before the replay starts; the statements
        // live on in the vector outside it.
        RecordingController recorded(&statements);
        recorded.controller->ProcessPresetsFiles(Generated().Synth(), "", false);
    }
    // Splicing all texts in advance keeps the string work out of the replay, unlike BM_FillBare,
    // where it is timed.
    std::vector<std::string> texts;
    for (const Sql& sql : statements)
        texts.push_back(Spliced(sql));
    for (auto _ : state) {
        state.PauseTiming();
        Velmara::Testing::TempFolder folder;
        OpenPresetDatabase(folder.Path());
        sqlite3* db = nullptr;
        sqlite3_open((folder.Path() / kPresetDatabaseFileName).c_str(), &db);
        state.ResumeTiming();
        // Order matters, since later statements can depend on rows inserted by earlier ones.
        // Queries are replayed as well: without a callback their rows are stepped through and
        // discarded.
        for (const std::string& text : texts)
            sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["statements"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ScanStatementsBare)->Unit(benchmark::kMillisecond)->Iterations(3);

// One scanned library shared by the rescan and the list.
RecordingController& Scanned()
{
    // Its constructor calls Generated(), so the files are complete before this static is. Statics
    // are destroyed in reverse order, so this controller goes before the files do.
    static RecordingController scanned(nullptr);
    // A static initialiser runs once, which makes the scan happen on the first call only, however
    // many benchmarks ask for the library.
    static const bool filled = scanned.controller->ProcessPresetsFiles(Generated().Synth(), "", false);
    benchmark::DoNotOptimize(filled);
    return scanned;
}

void BM_RescanUnchanged(benchmark::State& state)
{
    PresetBrowserController& controller = *Scanned().controller;
    bool queued = false;
    for (auto _ : state) {
        // The recorded files, as a caller reads them.
        std::vector<std::string> rows;
        // The 3 matches the three selected columns, so the flat result can be read in groups of
        // path, save time and key. Reading them and building the map belong to the timed work.
        controller.GetModel().GetDatabase().Query("SELECT file_path, time_last_save, key_id FROM Preset_Id",
                                                  &rows, 3);
        PresetBrowserController::KnownPresetFiles known;
        known.reserve(rows.size() / 3);
        // Testing i + 2 keeps an incomplete last group from being read. A full result of 30,000
        // values gives 10,000 entries.
        for (std::size_t i = 0; i + 2 < rows.size(); i += 3)
            known.emplace(rows[i], PresetBrowserController::KnownPresetFile{rows[i + 1], rows[i + 2]});
        queued = controller.ProcessPresetsFiles(Generated().Synth(), known, "", false);
    }
    // Shows the scan's return value from the last pass as 1 or 0.
    state.counters["queued"] = queued ? 1 : 0;
}
BENCHMARK(BM_RescanUnchanged)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FilterPresetListLayer(benchmark::State& state)
{
    PresetBrowserController& controller = *Scanned().controller;
    for (auto _ : state)
        controller.FilterPresetList({});
    state.counters["rows"] = static_cast<double>(controller.GetModel().Results().size());
}
BENCHMARK(BM_FilterPresetListLayer)->Unit(benchmark::kMillisecond);

void BM_FilterPresetListBare(benchmark::State& state)
{
    // sqlite3_exec cannot bind values, so the controller's own query for the same empty filter is
    // spliced first. That and the shared scan happen before QueryBare starts its loop.
    QueryBare(state, Spliced(Scanned().controller->BuildFilterQuery({})), Scanned().folder.Path());
}
BENCHMARK(BM_FilterPresetListBare)->Unit(benchmark::kMillisecond);

// ---- The sound store over the 10,000 presets: 2,000 catalogue packs, thirty of them the factory
// banks the presets are in.

constexpr int kStorePacks = 2'000;

struct StoreLibrary {
    // The controller is built from the folder's path, which works because the folder is declared
    // first.
    StoreLibrary() : controller(OpenPresetDatabase(folder.Path()), folder.Path() / "presets")
    {
        Database& database = controller.GetModel().GetDatabase();
        FillWithLayer(database);
        // Packs 1 to 30 take the names of the filled banks, which ties the catalogue to the
        // presets; the rest are "Pack 31" to "Pack 2000". Every fiftieth baseline ends in "abc",
        // so a search for that text has 40 packs to find: 50, 100 and so on up to 2000. The issue
        // days differ for all packs.
        database.Execute(
            "UPDATE Packs SET factory = 1;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO Purchasable_Packs (product_id, instrument_id, name, baseline, description, "
            "issued_on, parents) SELECT i, 1, CASE WHEN i <= 30 THEN 'Bank ' || i ELSE 'Pack ' || i END, "
            "'Baseline ' || i || CASE WHEN i % 50 = 0 THEN ' abc' ELSE '' END, 'Description', "
            "date('2020-01-01', '+' || i || ' days'), 'Parents' FROM n");
        // The instrument key that both kLookups and the catalogue rows above use.
        controller.SetCurrentInstrument(1);
        controller.SetTemporaryDirectory(folder.Path() / "store");
        controller.SetSamplesFolder(folder.Path() / "samples");
    }

    Velmara::Testing::TempFolder folder;
    SoundStoreController controller;
};

StoreLibrary& Store()
{
    static StoreLibrary store;
    return store;
}

void BM_StoreLoadPacks(benchmark::State& state)
{
    SoundStoreController& controller = Store().controller;
    for (auto _ : state)
        controller.LoadPacks();
    // "Bank 1" is the pack of the keys divisible by 30, from 30 to 9,990, which makes 333 filled
    // presets.
    state.counters["installed"] = controller.GetPresetPackShortInfo("Bank 1").installedPresetCount;
}
BENCHMARK(BM_StoreLoadPacks)->Unit(benchmark::kMillisecond);

// The bank list's search for "abc" (ranked by where the text is found).
void BM_StoreFilterBanks(benchmark::State& state)
{
    SoundStoreController& controller = Store().controller;
    PurchasablePacksController& banks = controller.GetBankList();
    std::string rank, condition;
    // Fills rank and condition for the table alias "pp", so BuildQuery below has to be given the
    // same alias. Both are made once, outside the loop.
    SoundStoreController::BuildSearchRank(SoundStoreController::MakeLikePattern("abc"), "pp", rank,
                                          condition);
    // Set on the bank list of the shared store, so it is still in place after this benchmark ends.
    banks.SetOrderingPrefix("search_found ASC");
    for (auto _ : state)
        banks.Refresh(banks.BuildQuery(condition, "pp", rank, ""), false);
    state.counters["packs"] = static_cast<double>(banks.PackNames().size());
}
BENCHMARK(BM_StoreFilterBanks)->Unit(benchmark::kMillisecond);

// A search suggestion query over the 10,000 presets: the banks holding "bank 1".
void BM_StoreSuggestionQuery(benchmark::State& state)
{
    SoundStoreController& controller = Store().controller;
    // Built once, so the loop times only running it. Leaving case aside, eleven filled banks
    // contain the text: "Bank 1" and "Bank 10" to "Bank 19".
    const Sql query = controller.BuildSuggestionQuery(FilterCategory::Bank, "bank 1");
    std::size_t values = 0;
    for (auto _ : state) {
        std::vector<std::string> rows;
        controller.GetModel().GetDatabase().Query(query, &rows);
        values = rows.size();
    }
    state.counters["values"] = static_cast<double>(values);
}
BENCHMARK(BM_StoreSuggestionQuery)->Unit(benchmark::kMillisecond);

// The whole refresh after a search text: the cache, every pack's state and the bank list.
void BM_StoreUpdateSearch(benchmark::State& state)
{
    SoundStoreController& controller = Store().controller;
    // The same text is given in every pass, so each one after the first starts from a list already
    // filtered by it.
    for (auto _ : state)
        controller.FilterBanks("abc");
    state.counters["packs"] = static_cast<double>(controller.GetBankList().PackNames().size());
}
BENCHMARK(BM_StoreUpdateSearch)->Unit(benchmark::kMillisecond);

}  // namespace

// The preset result list over 10,000 presets of one product in 30 user banks: UpdateBrowser (the
// preset list statement, the rows made from its results into the list, and one paint of the rows a
// 300 x 400 view shows) beside the bare statement on a sqlite3 connection of the same file, and one
// scroll step's paint of the view. Goals: 150 ms for UpdateBrowser, 16 ms (a frame at 60 Hz) for a
// scroll step. Beside them the reduced preset toolbar's menu built as data over 10,000 preset rows
// (its bank and type queries and the menu model), goal 50 ms.
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetArchive.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleToolbarMenu.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kPresets = 10'000;
constexpr std::int32_t kSynth = 4502;
constexpr int kWidth = 300;
constexpr int kViewHeight = 400;
constexpr int kRowHeight = 20;

InstrumentInfo SynthInfo()
{
    InstrumentInfo info;
    info.ProductName = info.InstrumentName = info.PresetFolderName = "Synth";
    info.VariationNames = {"Mono"};
    return info;
}

void WritePresets(const std::filesystem::path& synth)
{
    for (int i = 0; i < kPresets; ++i) {
        PresetData preset;
        preset.id.name = "Preset " + std::to_string(i);
        preset.id.bank = "Bank " + std::to_string(i % 30);
        preset.id.instrument = kSynth;
        preset.id.type = "Type " + std::to_string(i % 10);
        preset.id.soundDesigner = "Designer " + std::to_string(i % 20);
        preset.id.isFavorite = i % 5 == 0;
        preset.id.variationIndex = 0;
        const std::filesystem::path path = synth / "User" / preset.id.bank / preset.id.name;
        std::filesystem::create_directories(path.parent_path());
        std::ostringstream bytes;
        PresetArchive::Write(bytes, preset);
        std::ofstream(path, std::ios::binary) << bytes.str();
    }
}

ResultListAttributes ListAttributes()
{
    ResultListAttributes attributes;
    attributes.font = attributes.fontTitle = "<Sans-Serif>";
    attributes.fontSize = 12.0f;
    attributes.rowHeight = static_cast<float>(kRowHeight);
    attributes.textActiveColour = juce::Colours::white;
    attributes.textHoverColour = juce::Colours::lightgrey;
    attributes.textGreyColour = juce::Colours::grey;
    attributes.bgActiveColour = juce::Colours::blue;
    attributes.bgHoverColour = juce::Colours::darkgrey;
    return attributes;
}

// The base manager: the list asks it for the product and the current preset only.
class BenchPresetManager : public IPresetManager {
public:
    BenchPresetManager() : IPresetManager(kSynth) {}
};

// The library scanned once, a browser controller over it and the list in a 300 x 400 view whose rows
// follow the controller's updates.
struct ShownLibrary {
    ShownLibrary()
    {
        WritePresets(root / "Synth");
        auto owned = std::make_unique<PresetBrowserController>(OpenPresetDatabase(folder.Path()), root);
        browser = owned.get();
        browser->SetCurrentInstrument(kSynth);
        browser->ProcessPresetsFiles(root / "Synth", "", false);
        manager.SetPresetBrowserController(std::move(owned));
        auto made = std::make_unique<PresetsResultList>(
            "PRL Body", ListAttributes(), std::make_unique<PresetsResultListController>(manager, *browser),
            PresetsResultList::ColumnMode::threeColumns);
        list = made.get();
        // Sized before it is added: the view keeps the list's geometry relative to its own.
        view.setSize(kWidth, kViewHeight);
        list->setSize(kWidth, kViewHeight);
        view.AddOwnedChild(std::move(made));
        view.UpdateAfterChildrenLoading();
        view.setVisible(true);
        list->setVisible(true);
        list->Text().SetTextColour(juce::Colours::white);
        list->UpdateAfterChildrenLoading();
        view.LayoutOwnedChildren();
        browser->onBrowserUpdate = [this](bool, bool) {
            list->SetRows(MakeBrowserRows(browser->GetModel(), ExtraColumn::bank));
            list->RowsChanged();
        };
    }
    ~ShownLibrary() { browser->onBrowserUpdate = nullptr; }

    void PaintView()
    {
        image.clear(image.getBounds());
        juce::Graphics g(image);
        view.paintEntireComponent(g, false);
        benchmark::DoNotOptimize(image.getPixelAt(10, 10));
    }

    // The pixels the last paint covered: none means nothing was drawn.
    int InkedPixels() const
    {
        int inked = 0;
        for (int y = 0; y < kViewHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                inked += image.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
        return inked;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    Testing::ScopedInstrument synth{kSynth, SynthInfo()};
    Velmara::Testing::TempFolder folder;
    std::filesystem::path root = folder.Path() / "presets";
    BenchPresetManager manager;
    PresetBrowserController* browser = nullptr;
    ZoomableComponent view{"Zoom", ZoomableSettings{.attachedName = "PRL Body"}};
    PresetsResultList* list = nullptr;
    juce::Image image{juce::Image::ARGB, kWidth, kViewHeight, true};
};

ShownLibrary& Library()
{
    static ShownLibrary library;
    return library;
}

void BM_UpdateBrowser(benchmark::State& state)
{
    ShownLibrary& library = Library();
    for (auto _ : state) {
        library.browser->UpdateBrowser(true, false);
        library.PaintView();
    }
    state.counters["rows"] = static_cast<double>(library.list->GetRowCount());
}
BENCHMARK(BM_UpdateBrowser)->Unit(benchmark::kMillisecond);

// The list's share of UpdateBrowser: the rows made from the results, into the list, and the paint.
void BM_RowsIntoList(benchmark::State& state)
{
    ShownLibrary& library = Library();
    library.browser->UpdateBrowser(true, false);
    for (auto _ : state) {
        library.list->SetRows(MakeBrowserRows(library.browser->GetModel(), ExtraColumn::bank));
        library.list->RowsChanged();
        library.PaintView();
    }
}
BENCHMARK(BM_RowsIntoList)->Unit(benchmark::kMillisecond);

// The statements of UpdateBrowser alone.
void BM_FilterPresetList(benchmark::State& state)
{
    ShownLibrary& library = Library();
    for (auto _ : state)
        library.browser->FilterPresetList(library.browser->CurrentFilter());
}
BENCHMARK(BM_FilterPresetList)->Unit(benchmark::kMillisecond);

void BM_PresetListStatementBare(benchmark::State& state)
{
    ShownLibrary& library = Library();
    const Sql sql = library.browser->BuildFilterQuery(library.browser->CurrentFilter());
    sqlite3* db = nullptr;
    sqlite3_open((library.folder.Path() / kPresetDatabaseFileName).c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3_prepare_v2(db, sql.text.c_str(), -1, &statement, nullptr);
        for (std::size_t i = 0; i < sql.values.size(); ++i)
            if (const auto* number = std::get_if<std::int64_t>(&sql.values[i]))
                sqlite3_bind_int64(statement, static_cast<int>(i) + 1, *number);
            else if (const auto* real = std::get_if<double>(&sql.values[i]))
                sqlite3_bind_double(statement, static_cast<int>(i) + 1, *real);
            else if (const auto* text = std::get_if<std::string>(&sql.values[i]))
                sqlite3_bind_text(statement, static_cast<int>(i) + 1, text->c_str(), -1, SQLITE_TRANSIENT);
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            ++rows;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PresetListStatementBare)->Unit(benchmark::kMillisecond);

void BM_ScrollStepPaint(benchmark::State& state)
{
    ShownLibrary& library = Library();
    library.browser->UpdateBrowser(true, false);
    VelmaraViewport& viewport = library.view.GetViewport();
    int y = 0;
    for (auto _ : state) {
        y = (y + 3 * kRowHeight) % (kPresets * kRowHeight / 2);
        viewport.setViewPosition(0, y);
        library.PaintView();
    }
    state.counters["inked"] = static_cast<double>(library.InkedPixels());
}
BENCHMARK(BM_ScrollStepPaint)->Unit(benchmark::kMillisecond);

// A controller over kPresets preset rows of one product inserted in one transaction, without
// files: 30 banks (every third a factory one) and 10 types.
struct PresetRows {
    PresetRows()
    {
        PresetBrowserModel& model = browser.GetModel();
        Database& database = model.GetDatabase();
        ScopedTransaction transaction(database);
        model.SyncInstruments({kSynth});
        database.Execute(Sql("INSERT INTO Sound_Designers (key_id, name) VALUES (1, 'Designer')"));
        for (int bank = 0; bank < 30; ++bank)
            model.GetOrInsertPack("Bank " + std::to_string(bank), bank % 3 == 0);
        for (int type = 0; type < 10; ++type)
            model.GetOrInsertTypeV2("Type " + std::to_string(type));
        std::vector<std::vector<SqlValue>> rows;
        for (int i = 0; i < kPresets; ++i)
            rows.push_back({"Preset " + std::to_string(i), std::int64_t{i % 10 + 1}, std::int64_t{kSynth},
                            std::int64_t{1}, std::int64_t{i % 30 + 1}, "/presets/" + std::to_string(i), "0"});
        model.InsertRows(
            "INSERT INTO Preset_Id (name, type_v2, instrument_key, sound_designer, pack, file_path, "
            "time_last_save) VALUES ",
            rows);
        transaction.Commit();
        browser.SetCurrentInstrument(kSynth);
    }

    Velmara::Testing::TempFolder folder;
    PresetBrowserController browser{OpenPresetDatabase(folder.Path()), folder.Path() / "presets"};
};

// What the reduced toolbar does before it shows its menu: the banks and the types of the product,
// the first selected of each, and the menu's items.
void BM_SimpleToolbarMenuOf10000Presets(benchmark::State& state)
{
    static PresetRows library;
    PresetBrowserController& browser = library.browser;
    std::size_t entries = 0;
    for (auto _ : state) {
        SimpleToolbarMenu::Input input;
        input.banks = browser.GetBankNames(2, 2, kSynth);
        input.types = browser.GetTypes(2, "", 2, kSynth, true);
        const std::vector<std::string> banks = browser.GetFilterSet(FilterCategory::Bank).ToVector();
        input.selectedBank = banks.empty() ? "" : banks.front();
        const std::vector<std::string> types = browser.GetFilterSet(FilterCategory::Type).ToVector();
        input.selectedType = types.empty() ? "" : types.front();
        const std::vector<SimpleToolbarMenu::Item> items = SimpleToolbarMenu::Build(input);
        entries = items[2].children.size() + items[3].children.size();
        benchmark::DoNotOptimize(items.data());
    }
    if (entries != 40)
        state.SkipWithError("the menu does not list 30 banks and 10 types");
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_SimpleToolbarMenuOf10000Presets)->Unit(benchmark::kMillisecond);

}  // namespace

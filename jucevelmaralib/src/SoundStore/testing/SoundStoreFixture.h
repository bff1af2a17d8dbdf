/*
 * Replaces the store controller's surroundings with recorders: each keeps the calls it gets in
 * public members, which a test compares after driving the controller. SoundStoreTest joins them to
 * a real controller and database in a temporary folder, and its helpers write the catalogue rows
 * and files that the controller works on. The order of its members matters, since the controller
 * is built last from the folder and the manager and is destroyed first. The manager and the
 * catalogue helper also serve the widget tests.
 */
#pragma once

// Test support: a store controller over a fresh preset database, its catalogue rows written by the
// test, a preset manager that stands in for downloads, a recording store page and a test clock.

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Downloads start when `downloadsStart` says so; requests and store events are recorded.
class StoreTestPresetManager : public IPresetManager {
public:
    StoreTestPresetManager() : IPresetManager(kBrowsedSynth) {}
    bool DownloadStorePack(std::int32_t product, const std::string& destination,
                           const std::string& content) override
    {
        // The request is recorded before the answer, so a refused download also appears in the
        // list.
        downloads.push_back({product, destination, content});
        return downloadsStart;
    }
    void OnStoreFirstOpened() override { ++firstOpenings; }
    bool Login(const std::string& email, const std::string& password, bool) override
    {
        // Each login is answered with false, whatever the email and password; they are kept as one
        // text with a space between them.
        logins.push_back(email + " " + password);
        return false;
    }
    void StopAudioDemo() override { ++audioDemoStops; }
    void SendStoreEvent(const std::string& category, const std::string& action, const nlohmann::json& value,
                        bool) override
    {
        // Only a string value is appended, as get<std::string> throws on other JSON types:
        // category "a", action "b" and value "c" give "a/b/c", while the value 5 gives "a/b".
        events.push_back(category + "/" + action + (value.is_string() ? "/" + value.get<std::string>() : ""));
    }

    struct Download {
        std::int32_t product;
        std::string destination, content;
    };
    // Downloads are refused until a test sets this to true.
    bool downloadsStart = false;
    std::vector<Download> downloads;
    std::vector<std::string> events;
    int firstOpenings = 0;
    std::vector<std::string> logins;
    int audioDemoStops = 0;
};

// A catalogue row of the browsed instrument.
inline void InsertCataloguePack(Database& database, std::int32_t id, const std::string& name,
                                const std::string& baseline = "", const std::string& issued = "2024-01-01",
                                const std::string& parents = "")
{
    // The six parameters fill the question marks in order: id, instrument, name, baseline, issue
    // date and parents. The description is empty and the preset count is 3 for each pack.
    const Sql sql("INSERT INTO Purchasable_Packs (product_id, instrument_id, name, baseline, description, "
                  "issued_on, preset_count, parents) VALUES (?, ?, ?, ?, '', ?, 3, ?)",
                  {std::int64_t{id}, std::int64_t{kBrowsedSynth}, name, baseline, issued, parents});
    // A failed ASSERT returns from this function only, so the caller goes on; it also requires a
    // void return type.
    ASSERT_EQ(database.Execute(sql), 0) << sql.text;
}

// Records what the controller tells the page.
class RecordingStorePage : public ISoundStorePage {
public:
    // Keeps the last value of each signal, so earlier changes of the same flag are not seen. A
    // signal that was never sent has no entry.
    void Emit(const std::string& signal, bool value) override { flags[signal] = value; }
    void EmitText(const std::string& signal, const std::string& text) override { texts[signal] = text; }
    // Counts the signals sent without a value, apart from the flags; the first one creates the
    // entry at 0 and raises it to 1.
    void Emit(const std::string& signal) override { ++signals[signal]; }
    void ShowCollection(bool show, bool searching) override { collection = {show, searching}; }
    void UpdateNewPacksCounters() override { ++counterUpdates; }
    void SetStoreResultRows(std::vector<StoreResultListRow> shown) override { rows = std::move(shown); }
    bool IsShowing() const override { return showing; }
    void ActivatePresetRows(const std::string& presetName) override
    {
        activatedPresets.push_back(presetName);
    }
    // Answers as a page without filter views, so the caller has to cope with null.
    IFilterView* FindFilterView(const std::string&) override { return nullptr; }
    void ShowDownloadFailure(const std::string& packName) override { downloadFailures.push_back(packName); }

    std::map<std::string, bool> flags;
    std::map<std::string, std::string> texts;
    std::map<std::string, int> signals;
    std::pair<bool, bool> collection{false, false};
    int counterUpdates = 0;
    std::vector<StoreResultListRow> rows;
    std::vector<std::string> activatedPresets;
    std::vector<std::string> downloadFailures;
    // The page counts as visible from the start; a test clears this to act as a hidden page.
    bool showing = true;
};

// A factory preset of the browsed synth in that bank, written at the path.
inline void WriteFactoryPreset(const std::filesystem::path& path, const std::string& bank)
{
    // The folders must exist before the preset file can be written into them.
    std::filesystem::create_directories(path.parent_path());
    PresetData data;
    // The name comes from the last part of the path, so that the file and the identity inside it
    // agree.
    data.id.name = path.filename().string();
    data.id.bank = bank;
    data.id.instrument = kBrowsedSynth;
    data.id.type = "Bass";
    data.id.variationIndex = 0;
    data.id.isFactory = true;
    ASSERT_TRUE(PresetData::WritePresetFile(path, data)) << path;
}

// A preset of the factory bank named after the pack, in a downloaded pack's "Presets".
inline void WritePackPreset(const std::filesystem::path& presets, const std::string& pack,
                            const std::string& name)
{
    // The pack name serves as both folder and bank: pack "Deep" with preset "Kick" is written to
    // "Synth/Factory/Deep/Kick" below presets, in the bank "Deep".
    WriteFactoryPreset(presets / "Synth" / "Factory" / pack / name, pack);
}

// A pack grid that records what its list tells it.
class RecordingPackGrid : public IFilterView, public IPackListView {
public:
    ~RecordingPackGrid() override
    {
        // A grid that is still bound leaves its list before it goes, so that the list keeps no
        // pointer to it. After BindPackList(nullptr) there is nothing to leave.
        if (list != nullptr)
            list->DetachView(this);
    }
    void Fill(const std::vector<std::string>& shown, bool, bool) override { values = shown; }
    void ShowSelection(const std::set<std::string>&) override {}
    std::vector<std::string> GetValues() const override { return values; }
    std::vector<std::string> GetSelectedValues() const override { return {}; }
    bool IsShowing(const std::string&) const override { return true; }
    // The pointer is not owned, so a list must unbind its grids before it is destroyed, or the
    // destructor above would call into a deleted list.
    void BindPackList(PurchasablePacksController* bound) override { list = bound; }
    void ShowPackState(const std::string& name, int) override { states.push_back(name); }
    void ResetPackProgress(const std::string& name) override { resets.push_back(name); }
    void UpdatePackDownload(const std::string& name) override { downloads.push_back(name); }

    PurchasablePacksController* list = nullptr;
    std::vector<std::string> values, states, resets, downloads;
};

struct SoundStoreTest : ::testing::Test {
    SoundStoreTest()
    {
        // Runs after all members are built, so the controller is ready. The instrument is the one
        // that InsertCataloguePack writes its rows for.
        controller.SetCurrentInstrument(kBrowsedSynth);
        controller.SetTemporaryDirectory(folder.Path() / "store");
        controller.SetSamplesFolder(folder.Path() / "samples");
        // The samples folder is created here, but the "store" folder is not.
        std::filesystem::create_directories(folder.Path() / "samples");
    }

    // A catalogue row of the browsed instrument.
    void AddPack(std::int32_t id, const std::string& name, const std::string& baseline = "",
                 const std::string& issued = "2024-01-01", const std::string& parents = "")
    {
        InsertCataloguePack(controller.GetModel().GetDatabase(), id, name, baseline, issued, parents);
    }
    void Execute(const Sql& sql)
    {
        ASSERT_EQ(controller.GetModel().GetDatabase().Execute(sql), 0) << sql.text;
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // file when the function returns.
        std::ofstream(path) << text;
    }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        // Reads up to the end of the file, line breaks included. A file that cannot be opened
        // gives an empty string, so a test cannot tell it from an empty file.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Must name the same folder as the controller's second argument below.
    std::filesystem::path Root() const { return folder.Path() / "presets"; }
    // Follows the folder given to SetTemporaryDirectory: the pack "Deep" is looked for in
    // "store/Deep".
    std::filesystem::path Downloaded(const std::string& pack) const { return folder.Path() / "store" / pack; }

    // Declared first because the controller's initialiser uses its path, and so destroyed last,
    // after the controller and its database.
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log{{"soundstore", "timing", "database", "preset", "filesystem", "init"},
                                     "notice"};
    JuceVelmaraLib::Testing::ScopedInstrument synth{kBrowsedSynth, BrowsedSynthInfo()};
    DeclarativeUI::Testing::ManualWidgetClock clock;
    // Must stay above the controller, which is given its address.
    StoreTestPresetManager manager;
    // The fixture does not connect the page to the controller; a test that needs its records does
    // so itself.
    RecordingStorePage page;
    // The database gets a clock that stands still at a fixed second, so times taken from it are
    // the same in each run; that second is later than the default issue date of the catalogue
    // rows.
    SoundStoreController controller{
        OpenPresetDatabase(
            folder.Path(), RealSleep(),
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'900'000'000)); }),
        folder.Path() / "presets", &manager};
};

}  // namespace Velmara::JuceVelmaraLib::Testing

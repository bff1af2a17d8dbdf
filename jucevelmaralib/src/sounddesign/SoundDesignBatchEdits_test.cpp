/*
 * Runs the controller's batch operations on preset files in a temporary folder and checks what
 * they leave on disk, in the browser and in the status message. The fixture builds one pack
 * through a fake browser that the fake manager owns, and the controller gets only a pointer to
 * that manager. A typical test adds presets, lets Run load the pack and carry out one operation,
 * then reads the files back. Follow-up operations in the same test call RunTask directly, without
 * loading the pack again. The message describes the latest operation, so it is checked before the
 * next one starts.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstruments.h"
#include "jucevelmaralib/src/sounddesign/InstrumentPreparation.h"
#include "jucevelmaralib/src/sounddesign/LoadedPresetState.h"
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"
#include "jucevelmaralib/src/sounddesign/ResultListEditor.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;

// A manager with a loaded sound state that answers `answer`, stored text preferences, and the
// products it was asked to prepare.
class LoadedStateManager : public Testing::SoundDesignPresetManager,
                           public ILoadedPresetState,
                           public IInstrumentPreparation {
public:
    bool LoadPresetData(const PresetData&) override { return true; }
    // Both resets do nothing here, so the loaded state stays exactly what the test put into
    // answer.
    void ResetPartMacros(int, unsigned, bool) override {}
    void ResetLoadedMacros(int, unsigned, bool) override {}
    PresetData GetLoadedPresetData() override { return answer; }
    // Writes to the same map that the fixture fills, so a test can read a stored setting back by
    // its key.
    void SetSettingText(const std::string& key, const std::string& value, int, int) override
    {
        textSettings[key] = value;
    }
    bool PrepareInstrument(int productId) override
    {
        prepared.push_back(productId);
        // The CSV export ignores this result: comparing a host preset still ends with "Export
        // done" although preparation answers false.
        return false;
    }
    // Stays default-constructed unless a test assigns it, which gives the controller an empty
    // loaded state.
    PresetData answer;
    // Product ids in call order, with repeated calls kept, so a test can check both which products
    // were asked for and how often.
    std::vector<int> prepared;
};

// A pack browser whose result list the filters replace.
class ResultListBrowser : public Testing::FakePackBrowser, public IResultListEditor {
public:
    using FakePackBrowser::FakePackBrowser;
    // Replaces the former rows completely, so a filter that should keep the old list must not call
    // this with an empty one.
    void ReplaceResultRows(const std::vector<ResultListEntry>& entries) override { rows = entries; }
    void RefreshResultView() override { journal.push_back("View"); }
    std::vector<ResultListEntry> rows;
};

// A controller of product 0 over the pack "Pack" of user presets in "library", which is also
// where the manager saves; the export folder is "exports".
class SoundDesignBatchEdits : public ::testing::Test {
protected:
    // The raw pointer is taken before the move because the manager owns the browser from then on.
    // It stays usable only as long as the manager keeps this browser.
    SoundDesignBatchEdits()
    {
        auto owned = std::make_unique<ResultListBrowser>(mFolder.MakeFolder("library"));
        mBrowser = owned.get();
        mManager.SetPresetBrowserController(std::move(owned));
        mManager.textSettings["SoundDesign_export_folder_path"] = mFolder.MakeFolder("exports");
    }

    // Bank, type and designer are the same for all presets made here; tests tell them apart by
    // name, product and parameters. The returned path is where the preset lies before the
    // operation, so after a rename or conversion it may no longer exist.
    fs::path AddPreset(const std::string& name, std::map<std::string, float> parameters = {}, int product = 0)
    {
        PresetData preset;
        preset.id = PresetDataId("Pack", name, "Lead", "Ann");
        preset.id.instrument = product;
        preset.parameters = std::move(parameters);
        const fs::path path = Library() / "Pack" / name;
        mBrowser->AddPreset("Pack", preset, path);
        return path;
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // read the test goes on with whatever the preset then holds, so later checks may fail as well.
    static PresetData Read(const fs::path& path)
    {
        PresetData preset;
        EXPECT_TRUE(PresetData::ReadPresetFile(path, preset, 0)) << path;
        return preset;
    }

    // A failed ASSERT leaves only this function, not the calling test, so the test's own checks
    // still run after a pack that did not load. Presets must be added before this call to be part
    // of the loaded pack.
    void Run(const std::function<void()>& operation)
    {
        ASSERT_TRUE(mController.LoadPack("Pack"));
        mController.RunTask(operation, false);
    }

    // User presets lie in a "User" folder below the root given to the browser, so "Pad" of the
    // pack is "library/User/Pack/Pad".
    fs::path Library() const { return mFolder.Path() / "library/User"; }
    fs::path Exports() const { return mFolder.Path() / "exports"; }

    // Members are built in this order and destroyed in reverse: JUCE is initialised before
    // anything that may use it, and the controller goes away before the manager it points to.
    juce::ScopedJuceInitialiser_GUI mJuce;
    Velmara::Testing::TempFolder mFolder;
    LoadedStateManager mManager;
    ResultListBrowser* mBrowser = nullptr;
    // Built before the constructor body runs, so at this moment the manager has not yet received
    // its browser or the export folder setting.
    SoundDesignerModeController mController{&mManager, 0};
};

// The suffix stands twice in the name, and one run takes off one of them: "Pad_old_old" becomes
// "Pad_old", not "Pad". With the second argument false the affix is removed; the failed-save test
// passes true to add one.
TEST_F(SoundDesignBatchEdits, RemovingAnAffixSavesTheRenamedPresetThenRemovesItsOldFile)
{
    const fs::path old = AddPreset("Pad_old_old");
    Run([this] { mController.ChangeAffix(false, false, "_old"); });
    EXPECT_EQ(mController.GetMessage(), "Affix Changed");
    EXPECT_DOUBLE_EQ(mController.GetProgress(), 1.0);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(Read(Library() / "Pack/Pad_old").id.name, "Pad_old");
}

// Both the underscore and the space start a new word, and the separators themselves are kept:
// "ACID BASS_ONE" has three words and becomes "Acid Bass_One".
TEST_F(SoundDesignBatchEdits, NamesGetOneCapitalPerWord)
{
    AddPreset("MY_PAD");
    AddPreset("ACID BASS_ONE");
    Run([this] { mController.FormatPresetNamesCase(); });
    EXPECT_EQ(mController.GetMessage(), "Conversion Done");
    EXPECT_EQ(Read(Library() / "Pack/My_Pad").id.name, "My_Pad");
    EXPECT_EQ(Read(Library() / "Pack/Acid Bass_One").id.name, "Acid Bass_One");
}

// The old file may be deleted only after the new one is stored, otherwise a failed save would lose
// the preset. The unchanged bytes of the first preset and the empty deletedPaths check that order;
// the second preset still being "B" shows that the run ended at the first error.
TEST_F(SoundDesignBatchEdits, AFailedSaveKeepsTheOldPresetAndStops)
{
    const fs::path first = AddPreset("A");
    const fs::path second = AddPreset("B");
    const std::string before = Velmara::Testing::ReadFile(first);
    Run([this] { mController.ChangeAffix(false, true, "/x"); });  // "A/x" cannot be a file name
    EXPECT_EQ(mController.GetMessage(), "Error when saving preset A/x");
    EXPECT_EQ(mController.GetMessageKind(), MessageKind::Error);
    EXPECT_EQ(Velmara::Testing::ReadFile(first), before);
    EXPECT_EQ(Read(second).id.name, "B");
    EXPECT_TRUE(mBrowser->deletedPaths.empty());
}

// The manager's answer is left empty here. If it were stored after the reset, the file would lose
// its name, its product 7 and its parameters, so the checks cover all three.
TEST_F(SoundDesignBatchEdits, ResettingOneMacroNeverStoresAnEmptyLoadedState)
{
    JuceVelmaraLib::Testing::ScopedInstruments products;  // the host the preset is converted to for the reset
    const fs::path path = AddPreset("Keys", {{"Cutoff", 0.3f}, {"__Macro2", 0.4f}, {"__Macro3", 0.5f}}, 7);
    // The macro index counts from zero while the parameter names count from one: index 2 drops
    // "__Macro3" and leaves "__Macro2" alone.
    Run([this] { mController.ResetMacros(2, true); });
    EXPECT_EQ(mController.GetMessage(), "Reset Macros Done");
    const PresetData kept = Read(path);
    EXPECT_EQ(kept.id.name, "Keys");
    EXPECT_EQ(kept.id.instrument, 7);
    EXPECT_EQ(kept.parameters, (std::map<std::string, float>{{"Cutoff", 0.3f}, {"__Macro2", 0.4f}}));
}

// For a host preset the loaded state is what gets written. The answer copies the id from the file
// and differs only in Volume, so finding 0.9 instead of 0.2 on disk proves that the state came
// from the manager.
TEST_F(SoundDesignBatchEdits, ResettingOneMacroOfAHostPresetStoresTheLoadedState)
{
    const fs::path path = AddPreset("Host", {{"Volume", 0.2f}}, 60);
    mManager.answer = Read(path);
    mManager.answer.parameters = {{"Volume", 0.9f}};
    Run([this] { mController.ResetMacros(0, true); });
    EXPECT_EQ(Read(path).parameters, mManager.answer.parameters);
}

// One preset already belongs to the host and must keep its exact bytes; the other, of product 7,
// is converted and moves to the host's folder.
TEST_F(SoundDesignBatchEdits, OnlyPresetsOfOtherProductsBecomeHostMultiPresets)
{
    JuceVelmaraLib::Testing::ScopedInstruments products;  // the host, with its two parts
    const fs::path host = AddPreset("Host", {{"Volume", 0.5f}}, 60);
    const std::string before = Velmara::Testing::ReadFile(host);
    const fs::path single = AddPreset("Keys", {{"Cutoff", 0.3f}}, 7);
    Run([this] { mController.ConvertPresetsToMulti(); });
    EXPECT_EQ(mController.GetMessage(), "Conversion Done");
    // Only stored presets count as progress in this operation: one of two was converted, which
    // gives 1 / 2 = 0.5, even though the run is complete.
    EXPECT_DOUBLE_EQ(mController.GetProgress(), 0.5);
    EXPECT_EQ(Velmara::Testing::ReadFile(host), before);
    EXPECT_FALSE(fs::exists(single));  // the host's presets have a folder of their own
    const PresetData converted = Read(mFolder.Path() / "library/Host/User/Pack/Keys");
    EXPECT_EQ(converted.id.instrument, 60);
    EXPECT_EQ(converted.id.mode, 1);
}

// The pack has no name for macro 3, and reformatting must not invent one. The expected map is
// compared as a whole, so an added key would fail the test.
TEST_F(SoundDesignBatchEdits, MacroNamesAreRenamedAndReformattedInPlace)
{
    PresetData preset;
    preset.id = PresetDataId("Pack", "Keys", "Lead", "Ann");
    // The three names cover separate cases: the two-letter "fX" ends in capitals, a long word
    // keeps one capital, and a digit after a space is left as it is.
    preset.stringValues = {
        {"__Macro1_Name", "fX"}, {"__Macro2_Name", "BRIGHTNESS"}, {"__Macro4_Name", "dEPTH 2"}};
    const fs::path path = Library() / "Pack/Keys";
    mBrowser->AddPreset("Pack", preset, path);
    Run([this] { mController.ReformatMacroNames(); });
    EXPECT_EQ(mController.GetMessage(), "Reformat Macros Done");
    EXPECT_EQ(Read(path).stringValues,
              (std::map<std::string, std::string>{
                  {"__Macro1_Name", "FX"}, {"__Macro2_Name", "Brightness"}, {"__Macro4_Name", "Depth 2"}}));

    // Index 2 again means "__Macro3", whose text did not exist until this rename. The name of
    // macro 1 is checked too, because only the chosen macro may change.
    mController.RunTask([this] { mController.RenameMacros(2, true); }, false);
    EXPECT_EQ(mController.GetMessage(), "Rename Macros Done");
    EXPECT_EQ(Read(path).stringValues.at("__Macro3_Name"), "Time");
    EXPECT_EQ(Read(path).stringValues.at("__Macro1_Name"), "FX");
    EXPECT_TRUE(mBrowser->journal.empty());  // written in place, not saved through the browser
}

// Names must begin with the whole FX bus prefix: "FXBus1_Send" is copied, while the shorter "FXBu"
// and the unrelated "Volume" stay in the base. The target keeps its own Volume of 0.5, so
// parameters are merged in rather than replaced.
TEST_F(SoundDesignBatchEdits, TheBasesFxBusParametersGoToTheOtherHostPresets)
{
    AddPreset("Base", {{"FXBus1_Send", 0.8f}, {"FXBu", 0.1f}, {"Volume", 0.3f}}, 60);
    const fs::path other = AddPreset("Other", {{"Volume", 0.5f}}, 60);
    AddPreset("Single", {}, 7);
    Run([this] { mController.DuplicateFx("Base"); });
    EXPECT_EQ(mController.GetMessage(), "Duplicate FX from Base: OK");
    EXPECT_EQ(Read(other).parameters,
              (std::map<std::string, float>{{"FXBus1_Send", 0.8f}, {"Volume", 0.5f}}));

    // A base name that is not in the pack ends the operation with a message of its own.
    mController.RunTask([this] { mController.DuplicateFx("Nobody"); }, false);
    EXPECT_EQ(mController.GetMessage(), "Base Preset Nobody not initialized");
}

// "C" is the third of four variations, so its index is 2 and its parameter value is 2 / (4 - 1),
// about 0.667; the first would get 0 and the last 1. The copy goes to a bank named after the
// variation and the source file stays.
TEST_F(SoundDesignBatchEdits, ConvertingToAVariationGivesThePresetItsPlaceAmongTheVariations)
{
    InstrumentInfo room;
    room.Category = kEffectCategory;
    room.VariationNames = {"A", "B", "C", "D"};
    room.VariationParameter = "Variation";
    // Registered before the controller for product 43 is created, and it lives until the end of
    // the test, so the variation list is there during both conversions.
    JuceVelmaraLib::Testing::ScopedInstrument effect(43, room);
    // The controller's product decides, whatever product the process runs as.
    SoundDesignerModeController controller(&mManager, 43);
    const fs::path source = AddPreset("Hall", {}, 43);
    ASSERT_TRUE(controller.LoadPack("Pack"));
    controller.RunTask([&controller] { controller.ConvertToVariation("C"); }, false);
    EXPECT_EQ(controller.GetMessage(), "Convert to VariationC: OK (Presets :1 created, 0 replaced, 0 left)");
    const PresetData converted = Read(Library() / "C/Hall");
    EXPECT_EQ(converted.id.bank, "C");
    EXPECT_EQ(converted.id.variationIndex, 2);
    EXPECT_FLOAT_EQ(converted.parameters.at("Variation"), 2.0f / 3.0f);
    EXPECT_TRUE(fs::exists(source));

    // "E" is not among the registered names, so it has no index to convert to and the call ends
    // with an error message.
    controller.RunTask([&controller] { controller.ConvertToVariation("E"); }, false);
    EXPECT_EQ(controller.GetMessage(), "Variation E is not a valid variation.");
}

// The limit itself belongs to the matches: with 0.2, 0.5 and 0.7 against "at most 0.5", A and B
// are listed and C is not. The result list and the CSV hold the same presets in the same order.
TEST_F(SoundDesignBatchEdits, TheParameterFilterListsTheMatchesAndWritesThemToTheMatchFile)
{
    const fs::path first = AddPreset("A", {{"Cutoff", 0.2f}});
    const fs::path second = AddPreset("B", {{"Cutoff", 0.5f}});
    AddPreset("C", {{"Cutoff", 0.7f}});
    Run([this] { mController.FilterByParameterValue("Cutoff", ParameterComparison::LessOrEqual, 0.5f); });
    EXPECT_EQ(mController.GetMessage(), "2 presets match. See the result list");
    EXPECT_THAT(mBrowser->rows, ElementsAre(Field(&ResultListEntry::path, first.string()),
                                            Field(&ResultListEntry::path, second.string())));
    EXPECT_THAT(mBrowser->journal, Contains("Update 00"));
    EXPECT_EQ(Velmara::Testing::ReadFile(Exports() / "Cutoff.csv"),
              "Preset,Value\n" + first.string() + ",0.2\n" + second.string() + ",0.5\n");
}

// The preset holds 0.2 under "_Slot-1_Cutoff" and 0.9 under plain "Cutoff". A search for "Cutoff"
// equal to 0.2 can therefore match only if the controller puts the host's prefix in front, and the
// file name shows the prefixed form too.
TEST_F(SoundDesignBatchEdits, OnceTheCheckFoundAHostPackTheFilterLooksForTheHostsOwnParameter)
{
    const fs::path host = AddPreset("Host", {{"_Slot-1_Cutoff", 0.2f}, {"Cutoff", 0.9f}}, 60);
    ASSERT_TRUE(mController.LoadPack("Pack"));
    // The filter relies on what this check found out about the pack, so it has to run after
    // LoadPack and before the filter.
    mController.CheckPresetsInstrument();
    ASSERT_TRUE(mController.PackHasOneInstrument());
    ASSERT_TRUE(mController.IsPackForHost());
    mController.RunTask(
        [this] { mController.FilterByParameterValue("Cutoff", ParameterComparison::Equal, 0.2f); }, false);
    EXPECT_EQ(mController.GetMessage(), "1 presets match. See the result list");
    EXPECT_EQ(Velmara::Testing::ReadFile(Exports() / "_Slot-1_Cutoff.csv"),
              "Preset,Value\n" + host.string() + ",0.2\n");

    // A second product makes the pack mixed, and the next check notices it without another
    // LoadPack. The two answers are independent: the pack no longer has one instrument, yet it
    // still counts as a host pack.
    AddPreset("Keys", {}, 7);
    mController.CheckPresetsInstrument();
    EXPECT_FALSE(mController.PackHasOneInstrument());
    EXPECT_TRUE(mController.IsPackForHost()) << "the host mark is never taken back";
}

// The parameter name becomes part of a file name. "../Cutoff" climbs out of "exports", and joining
// an absolute path discards the folder in front of it, so both forms would end at the same
// "Cutoff.csv" beside the export folder. The filter still reports its match; only the file is
// refused.
TEST_F(SoundDesignBatchEdits, AMatchFileNameThatLeavesTheExportFolderIsRefused)
{
    for (const std::string& parameter : {std::string("../Cutoff"), (mFolder.Path() / "Cutoff").string()}) {
        SCOPED_TRACE(parameter);
        AddPreset("A", {{parameter, 0.2f}});
        Run([&] { mController.FilterByParameterValue(parameter, ParameterComparison::Equal, 0.2f); });
        EXPECT_EQ(mController.GetMessage(), "1 presets match. See the result list");
        EXPECT_FALSE(fs::exists(mFolder.Path() / "Cutoff.csv"));
        // Empties the browser so that the second round again starts with a single preset, as the
        // expected count of 1 requires.
        mBrowser->packs.clear();
    }
}

// "ALL" is a keyword, not a designer's name: it lists the preset although its designer is "Ann". A
// search without matches only sets the message and leaves the earlier row in place.
TEST_F(SoundDesignBatchEdits, TheDesignerFilterTakesEveryPackAndANoMatchKeepsTheList)
{
    AddPreset("A");
    Run([this] { mController.FilterBySoundDesigner("ALL"); });
    EXPECT_THAT(mBrowser->rows, ElementsAre(Field(&ResultListEntry::path, (Library() / "Pack/A").string())));
    mController.RunTask([this] { mController.FilterBySoundDesigner("Nobody"); }, false);
    EXPECT_EQ(mController.GetMessage(), "No preset match");
    EXPECT_EQ(mBrowser->rows.size(), 1u);
}

// Text that reads as a number sets a parameter and may create it, as "0.25" does for "Drive". The
// value 1.5 is outside the accepted range and leaves the stored 0.2, and a word such as "Warm"
// adds no text under a key the preset lacks.
TEST_F(SoundDesignBatchEdits, SettingAParameterChecksTheRangeAndNeverCreatesAText)
{
    const fs::path path = AddPreset("A", {{"Cutoff", 0.2f}});
    Run([this] { mController.SetParameterInAllPresets("Cutoff", "1.5", true); });
    EXPECT_EQ(Read(path).parameters.at("Cutoff"), 0.2f);
    EXPECT_EQ(mController.GetMessage(), "Cutoff  changed to 1.5 for 1 presets");

    mController.RunTask([this] { mController.SetParameterInAllPresets("Label", "Warm", true); }, false);
    EXPECT_FALSE(Read(path).stringValues.contains("Label"));
    mController.RunTask([this] { mController.SetParameterInAllPresets("Drive", "0.25", true); }, false);
    EXPECT_EQ(Read(path).parameters.at("Drive"), 0.25f);
}

// One unreadable path is enough to stop the export before the file is created, and the message
// names it by file name only. The later steps reuse the same target, so its absence is checked
// before the successful export.
TEST_F(SoundDesignBatchEdits, AComparisonWithAnUnreadablePresetWritesNothing)
{
    const fs::path file = Exports() / "presets.csv";
    mBrowser->selection = std::vector<std::string>{AddPreset("A").string(), (Library() / "Gone").string()};
    mController.RunTask([&] { mController.ExportPresetsToCsv(file, false); }, false);
    EXPECT_EQ(mController.GetMessage(), "Failed to read Gone");
    EXPECT_FALSE(fs::exists(file));

    // One preset is left in the selection: too few for a differences-only table, but enough for a
    // full one.
    mBrowser->selection->pop_back();
    mController.RunTask([&] { mController.ExportPresetsToCsv(file, true); }, false);
    EXPECT_EQ(mController.GetMessage(), "Need to select at least 2 presets in the result list.");
    mController.RunTask([&] { mController.ExportPresetsToCsv(file, false); }, false);
    EXPECT_EQ(mController.GetMessage(), "Export done");
    EXPECT_THAT(Velmara::Testing::ReadFile(file),
                ::testing::StartsWith("Preset,\"A\"\n\nInfo\nBank,\"Pack\"\n"));
    EXPECT_TRUE(mManager.prepared.empty()) << "a single preset has no parts to prepare";
    // The export does not create folders, so a target in a folder that does not exist ends with
    // the open error.
    mController.RunTask([&] { mController.ExportPresetsToCsv(Exports() / "missing/presets.csv", false); },
                        false);
    EXPECT_EQ(mController.GetMessage(), "Error when trying to open file");
    EXPECT_EQ(mController.GetMessageKind(), MessageKind::Error);
}

// The second part is a default id without a product, so it must get neither a table nor a
// preparation call.
TEST_F(SoundDesignBatchEdits, AHostPresetIsComparedWithTheTablesOfItsParts)
{
    PresetData host;
    host.id = PresetDataId("Pack", "Host", "Lead", "Ann");
    host.id.instrument = 60;
    host.id.mode = 1;
    host.parts = {PresetDataId("Pack", "Keys", "Lead", "Bo"), PresetDataId()};
    host.parts[0].instrument = 7;
    // The slot prefix decides the table: "_Slot1_Cutoff" appears under part 1 as plain "Cutoff",
    // while "Volume" has no prefix and stays in the host's own table.
    host.parameters = {{"Volume", 0.5f}, {"_Slot1_Cutoff", 0.2f}};
    const fs::path path = Library() / "Pack/Host";
    mBrowser->AddPreset("Pack", host, path);
    mBrowser->selection = std::vector<std::string>{path.string()};
    const fs::path file = Exports() / "presets.csv";
    mController.RunTask([&] { mController.ExportPresetsToCsv(file, false); }, false);
    EXPECT_EQ(mController.GetMessage(), "Export done");
    const std::string text = Velmara::Testing::ReadFile(file);
    EXPECT_THAT(text, ::testing::StartsWith("Preset,\"Host\"\n----------------\nSoundbay Preset,\"Host\"\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\n----------------\nPart 1 Preset,\"Keys\"\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\nParameters\nCutoff,\"0.200000\"\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\nParameters\nVolume,\"0.500000\"\n"));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("Part 2 Preset")));
    EXPECT_THAT(mManager.prepared, ElementsAre(7)) << "the empty part's product is not prepared";
}

// A preset that fails does not end the run: all three are counted as failed and each still gets
// its line in the checked list.
TEST_F(SoundDesignBatchEdits, ACheckRunReportsEveryVisitedPreset)
{
    mFolder.MakeFolder("exports/recommendation");
    for (const char* name : {"A", "B", "C"})
        AddPreset(name);
    // Starts as true so that the false checked below can only come from the call.
    bool result = true;
    Run([&] { result = mController.GenerateRecommendationData(Exports(), false, true, true, false); });
    EXPECT_FALSE(result);
    EXPECT_EQ(mController.GetMessage(), "Failed to generate 3 files");
    EXPECT_EQ(
        Velmara::Testing::ReadFile(Exports() / "recommendation/Pack_CHECKED.txt"),
        "Pack/A -  - Path : User/Pack/A\nPack/B -  - Path : User/Pack/B\nPack/C -  - Path : User/Pack/C\n");
    EXPECT_EQ(Velmara::Testing::ReadFile(Exports() / "recommendation/dataset_mfcc.json"), "null");
}

// The cancel request is set before the operation is called directly, so the loop ends before its
// first preset. No preset failed, hence the result is true; progress still ends at 1, and no
// output folder is created for an empty run.
TEST_F(SoundDesignBatchEdits, ACancelledRunEndsWithTheCountReached)
{
    AddPreset("A");
    ASSERT_TRUE(mController.LoadPack("Pack"));
    mController.SetTaskState(TaskState::CancelRequested);
    EXPECT_TRUE(
        mController.GenerateRecommendationData(Exports(), false, false, false, false));  // none visited
    EXPECT_DOUBLE_EQ(mController.GetProgress(), 1.0);
    EXPECT_EQ(mController.GetMessage(), "Generated 0 / 1 files");
    EXPECT_FALSE(fs::exists(Exports() / "recommendation"));
}

// Replaces the folder that the fixture stored under the same key, so the getter must return the
// new value and not the one from the setup.
TEST_F(SoundDesignBatchEdits, TheChosenExportFolderIsStored)
{
    const std::string chosen = mFolder.MakeFolder("chosen");
    mController.SetExportFolder(chosen);
    EXPECT_EQ(mManager.textSettings["SoundDesign_export_folder_path"], chosen);
    EXPECT_EQ(mController.GetExportFolder(), chosen);
    EXPECT_EQ(mController.GetMessage(), "New path : " + chosen);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

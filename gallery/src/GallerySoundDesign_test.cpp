// The sound-design manager's window opened from its page over the gallery's preset library: a pack
// validated (errors and warnings by code) and one issue fixed, "Fix All" of its factory errors
// saved in sound-design mode and gone from the next validation (and failing outside that mode), the
// fix of an empty subtype refused with a message, the pack's description and in-app exports, a
// batch edit, a filter into the result list, a comparison of selected presets and the
// recommendation run, each checked in the files it wrote; a bundle imported as a factory bank of
// the library, its samples reconciled with the library's development tree.
#include "gallery/src/GallerySoundDesign.h"
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GallerySoundDesignTest.h"

#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"
#include "jucevelmaralib/src/Preset/PresetBundle.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/sounddesign/GroupPresetToValidate.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"
#include "jucevelmaralib/src/sounddesign/TabExport.h"
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"
#include "jucevelmaralib/src/sounddesign/TabReco.h"
#include "jucevelmaralib/src/sounddesign/TabUtils.h"
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/TestEnvironment.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
namespace SD = JuceVelmaraLib::SoundDesignManager;

using Names = std::vector<std::string>;

// The names in the folder, sorted.
Names FileNames(const fs::path& folder)
{
    // Directory iteration has no defined order, so the names are sorted before they are compared
    // with literal lists; expected lists must be sorted too. A missing folder makes the iterator
    // throw, so callers that want a readable failure check for the folder first.
    Names names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Shared helpers for driving the sound-design window by pointer and reading back what it shows.
// They keep no state of their own: each one asks the window, the controller or the library afresh,
// so a result reflects the moment of the call.
class GallerySoundDesignPage : public GallerySoundDesignTest {
protected:
    // The group of the code's issues the validator tab shows.
    SD::GroupPresetToValidate& ShownErrorGroup(int code)
    {
        // A group is identified by the code of its first issue alone, which relies on groups being
        // non-empty and holding a single code. When nothing matches it throws instead of returning
        // null, so callers use the reference unchecked.
        for (const auto& group : Window().GetTabs().GetValidator().GetErrors().GetGroups())
            if (group->GetIssues().front().code == code)
                return *group;
        throw std::runtime_error("no group of the code " + std::to_string(code));
    }
    // The fixes a click asked for run after its handler: the message loop serves them until their
    // last message, which the bottom bar then shows.
    std::string FinishFixes()
    {
        // Both conditions are needed. Right after the click no task may be running yet, so an idle
        // state alone would end the wait too early; the prefixes pick out the closing messages.
        // "Pads is not valid", left by the validation, matches none of them, but the closing
        // message of an earlier fix would, so a second fix in the same test could end the wait at
        // once.
        EXPECT_TRUE(mPointer.RunUntil([this] {
            const std::string message = Controller().GetMessage();
            return Controller().GetTaskState() != SD::TaskState::Running &&
                   (message.starts_with("Fixed") || message.starts_with("Some Fixes") ||
                    message.starts_with("Error when trying to fix"));
        })) << Controller().GetMessage();
        return FinishTask();
    }

    // Turns the wheel over the errors' list until the component lies wholly in its view.
    void ScrollErrorsTo(juce::Component& component)
    {
        auto* viewport =
            Window().GetTabs().GetValidator().GetErrors().findParentComponentOfClass<juce::Viewport>();
        // ASSERT returns from this helper only, not from the test that calls it, so the call has
        // to be wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(viewport, nullptr);
        mPointer.MoveTo(viewport->getScreenBounds().getCentre());
        const auto inView = [&] { return viewport->getScreenBounds().contains(component.getScreenBounds()); };
        // Forty notches cap the search, so a component that can't be reached ends in the failed
        // assertion below and not in an endless loop.
        for (int notch = 0; notch < 40 && !inView(); ++notch) {
            // The position is read before the notch because the list scrolls only once the event
            // has been delivered; waiting for a change keeps the notches from piling up. The
            // result of the wait is ignored, as the final check decides.
            const int before = viewport->getViewPositionY();
            // Under X11 button 5 is the wheel turned down, one press and release per notch. The
            // helper therefore only scrolls downwards and can't reach a component above the
            // current view.
            mPointer.Press(5);
            mPointer.Release(5);
            mPointer.RunUntil([&] { return viewport->getViewPositionY() != before; }, 2000);
        }
        ASSERT_TRUE(inView()) << mPointer.State();
    }

    // Reduces the results to code -> number of issues, so that one map comparison covers missing
    // codes, unexpected codes and wrong counts. A code kept with an empty issue list would appear
    // with the count 0 and fail the comparison.
    static std::map<int, std::size_t> Codes(const JuceVelmaraLib::ValidationResults& results)
    {
        std::map<int, std::size_t> codes;
        for (const auto& [code, issues] : results.issues)
            codes[code] = issues.size();
        return codes;
    }
    // The same summary taken from the groups on screen, comparable with the one taken from the
    // controller's results. The count is assigned, not added, so two groups of one code would show
    // only the later one's size.
    static std::map<int, std::size_t> Codes(const SD::PresetValidatorContainer& container)
    {
        std::map<int, std::size_t> codes;
        for (const auto& group : container.GetGroups())
            codes[group->GetIssues().front().code] = group->GetIssues().size();
        return codes;
    }

    // The library's preset with its sample slots set (slot -> sample path).
    JuceVelmaraLib::PresetData WithSamples(const std::string& path,
                                           const std::map<std::string, std::string>& slots)
    {
        // Only this copy in memory is changed; the library's file stays as it is. The caller
        // decides where the altered preset goes.
        JuceVelmaraLib::PresetData preset;
        if (!Controller().ReadPresetFromPath((Library().GetProductFolder() / path).string(), preset))
            throw std::runtime_error("no preset " + path);
        // Each slot holds an audio sample in its text form, not a bare path, so the path is
        // wrapped in a sample before it is stored. Slots not named in the map keep what the file
        // had.
        for (const auto& [slot, sample] : slots) {
            JuceVelmaraLib::ISamplesManager::AudioSample audio;
            audio.SetName(sample);
            preset.stringValues[slot] = audio.ToString();
        }
        return preset;
    }
    static std::string SampleIn(const JuceVelmaraLib::PresetData& preset, const std::string& slot)
    {
        // The inverse of what WithSamples stores: the slot's text is parsed back and its path
        // returned. A preset without the slot throws from at(), which keeps an absent slot
        // distinct from one that is present but emptied.
        return JuceVelmaraLib::ISamplesManager::AudioSample::FromString(preset.stringValues.at(slot))
            .GetName();
    }
};

TEST_F(GallerySoundDesignPage, APackIsValidatedByCodeAndOneIssueFixed)
{
    SD::SoundDesignerWindow& window = OpenWindow();
    // Fatal, because the next line indexes the tab names with kReco.
    ASSERT_EQ(window.GetTabs().getNumTabs(), 4) << "the product 60 has the Reco tab";
    EXPECT_EQ(window.GetTabs().getTabNames()[kReco], "Reco");
    ChoosePack("Pads");
    EXPECT_EQ(FinishTask(), "Pads is not valid");
    // The fixture's presets are user presets of their own designer, subtypes and characteristics,
    // and only Warm Analog Pad is a favourite.
    const std::map<int, std::size_t> errors{{7, 5}, {8, 5}, {9, 1}, {10, 10}, {11, 5}, {23, 5}};
    // The counts are issues, not presets: the pack has five presets, yet code 10 occurs ten times.
    EXPECT_EQ(Codes(Controller().GetErrors()), errors);
    EXPECT_EQ(Codes(Controller().GetWarnings()), (std::map<int, std::size_t>{{20, 5}})) << "no comments";
    SD::TabPresetValidator& validator = window.GetTabs().GetValidator();
    // The controller's results and the tab's groups are checked separately, so a result that was
    // computed but not shown, or shown under another code, fails here.
    EXPECT_EQ(Codes(validator.GetErrors()), errors);
    EXPECT_EQ(Codes(validator.GetWarnings()), (std::map<int, std::size_t>{{20, 5}}));
    SaveWindowWhenAsked("SoundDesignValidation");

    SD::GroupPresetToValidate* favourites = nullptr;
    for (const auto& group : validator.GetErrors().GetGroups())
        if (group->GetIssues().front().code == 9)
            favourites = group.get();
    ASSERT_NE(favourites, nullptr);
    ASSERT_TRUE(favourites->IsFixable()) << "the gallery's manager allows fixes";
    // A list box has components only for the rows it currently displays, and the cast also gives
    // null for a row of another type; hence the check before the row is used.
    auto* row = dynamic_cast<SD::LinePresetToValidate*>(favourites->GetList().getComponentForRowNumber(0));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetFixButton(), nullptr);
    PointerClick(*row->GetFixButton());
    EXPECT_EQ(FinishFixes(), "Fixed Warm Analog Pad");
    // The code itself must be gone from the map. Since this was its only issue, a leftover empty
    // entry would still count as 1 here.
    EXPECT_EQ(Controller().GetErrors().issues.count(9), 0u);
    // The page's manager saves in sound-design mode: the fixed preset is a factory preset.
    const JuceVelmaraLib::PresetData fixed =
        ReadPreset(Library().GetProductFolder() / "Factory/Pads/Warm Analog Pad");
    EXPECT_FALSE(fixed.id.isFavorite);
    // The fix moves the preset from the user bank to the factory bank; a user file left behind
    // would give the library two presets of one name.
    EXPECT_FALSE(fs::exists(Library().GetProductFolder() / "User/Pads/Warm Analog Pad"));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Fixes a whole group with one click, then validates again, so the result rests on the saved files
// as well as on the list the fix updated.
TEST_F(GallerySoundDesignPage, FixAllOfTheFactoryErrorsSavesFactoryPresetsThatTheNextValidationAccepts)
{
    SD::SoundDesignerWindow& window = OpenWindow();
    ChoosePack("Pads");
    EXPECT_EQ(FinishTask(), "Pads is not valid");
    SD::GroupPresetToValidate& notFactory = ShownErrorGroup(JuceVelmaraLib::IssueCode::kNotFactory);
    ASSERT_NE(notFactory.GetFixAllButton(), nullptr);
    PointerClick(*notFactory.GetFixAllButton());
    EXPECT_EQ(FinishFixes(), "Fixed 5 Presets");
    const Names pads{"Frozen Lake", "Glass Choir", "Slow Horizon", "Velvet Strings", "Warm Analog Pad"};
    EXPECT_EQ(FileNames(Library().GetProductFolder() / "Factory/Pads"), pads);
    // The folder itself must have gone, not only its five files.
    EXPECT_FALSE(fs::exists(Library().GetProductFolder() / "User/Pads"));

    PointerClick(window.GetToolbar().GetValidateButton());
    // The pack stays invalid because only one code was fixed; the other errors, such as the one
    // for subtypes, are untouched. The checks that follow therefore look for this one code and not
    // for an empty result.
    EXPECT_EQ(FinishTask(), "Pads is not valid");
    EXPECT_EQ(Controller().GetErrors().issues.count(JuceVelmaraLib::IssueCode::kNotFactory), 0u);
    EXPECT_EQ(
        Codes(window.GetTabs().GetValidator().GetErrors()).count(JuceVelmaraLib::IssueCode::kNotFactory), 0u);
    SaveWindowWhenAsked("SoundDesignFixAll");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignPage, AFactoryFixTheManagerWouldSaveAsAUserPresetIsReportedAsFailed)
{
    SD::SoundDesignerWindow& window = OpenWindow();
    // Switched off once the window is open and before the pack is chosen, so the validation and
    // the fixes both run outside the mode.
    Library().GetPresetManager().SetSoundDesignMode(false);
    ChoosePack("Pads");
    EXPECT_EQ(FinishTask(), "Pads is not valid");
    SD::GroupPresetToValidate& notFactory = ShownErrorGroup(JuceVelmaraLib::IssueCode::kNotFactory);
    ASSERT_NE(notFactory.GetFixAllButton(), nullptr);
    PointerClick(*notFactory.GetFixAllButton());
    EXPECT_EQ(FinishFixes(), "Some Fixes failed");
    EXPECT_FALSE(fs::exists(Library().GetProductFolder() / "Factory/Pads"));

    PointerClick(window.GetToolbar().GetValidateButton());
    EXPECT_EQ(FinishTask(), "Pads is not valid");
    // All five issues must be found again, which shows that the failed run changed none of the
    // presets. at() throws if the code has vanished altogether.
    EXPECT_EQ(Codes(Controller().GetErrors()).at(JuceVelmaraLib::IssueCode::kNotFactory), 5u);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// No type lists an empty subtype: its fix saves nothing, keeps the error and says that it failed.
TEST_F(GallerySoundDesignPage, TheFixOfAnEmptySubtypeSavesNothingAndSaysItFailed)
{
    OpenWindow();
    // The file is altered on disk before the pack is chosen, so that the validation which follows
    // meets the empty subtype.
    const fs::path file = Library().GetProductFolder() / "User/Pads/Frozen Lake";
    JuceVelmaraLib::PresetData preset = ReadPreset(file);
    preset.id.subtype.clear();
    ASSERT_TRUE(JuceVelmaraLib::PresetData::WritePresetFile(file, preset));
    // Read back after the edit, so the later comparison is with the preset as the fix found it and
    // shows that not a byte was rewritten.
    const std::string written = Velmara::Testing::ReadFile(file);
    ChoosePack("Pads");
    EXPECT_EQ(FinishTask(), "Pads is not valid");

    SD::GroupPresetToValidate& subtypes = ShownErrorGroup(JuceVelmaraLib::IssueCode::kSubtype);
    SD::LinePresetToValidate* row = nullptr;
    // The row is found by its preset's name, since its place in the group isn't fixed by the test.
    // Rows without a component give null, which the cast passes on and the condition skips.
    for (int i = 0; i < subtypes.getNumRows(); ++i)
        if (auto* line =
                dynamic_cast<SD::LinePresetToValidate*>(subtypes.GetList().getComponentForRowNumber(i));
            line != nullptr && line->GetIssue().preset.id.name == "Frozen Lake")
            row = line;
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetFixButton(), nullptr);
    // The click is made with a pointer on the screen, so the button has to lie inside the visible
    // part of the list first. The wrapper stops the test if the scrolling failed.
    ASSERT_NO_FATAL_FAILURE(ScrollErrorsTo(*row->GetFixButton()));
    PointerClick(*row->GetFixButton());

    EXPECT_EQ(FinishFixes(), "Error when trying to fix Frozen Lake");
    EXPECT_EQ(Velmara::Testing::ReadFile(file), written);
    EXPECT_FALSE(fs::exists(Library().GetProductFolder() / "Factory/Pads/Frozen Lake"));
    const auto& issues = Controller().GetErrors().issues.at(JuceVelmaraLib::IssueCode::kSubtype);
    // Exactly one: the failed fix must neither drop the issue nor add it a second time.
    EXPECT_EQ(std::count_if(issues.begin(), issues.end(),
                            [](const auto& issue) { return issue.preset.id.name == "Frozen Lake"; }),
              1);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Runs both exports on one pack in the same window; each writes to its own place in the export
// folder, so the second doesn't disturb what the first is checked for.
TEST_F(GallerySoundDesignPage, ThePacksDescriptionAndInAppExportAreWrittenIntoTheExportFolder)
{
    auto& tab = OpenOnPack<SD::TabExport>(kExport, "Leads");
    const Names leads{"Acid Line", "Cold Digital Lead", "Saw Stack", "Whistle Sine"};
    PointerClick(tab.GetButton("Export to Yaml"));
    EXPECT_EQ(FinishTask(), "Successfully exported Leads to .YAML");
    const std::string yaml = Velmara::Testing::ReadFile(ExportFolder() / "Leads_info.yml");
    // The match includes the indentation and the line end, so a longer name that merely starts
    // with "Leads" doesn't pass.
    EXPECT_NE(yaml.find("  name: Leads\n"), std::string::npos) << yaml;
    EXPECT_NE(yaml.find("  preset_count: 4\n"), std::string::npos) << yaml;
    for (const std::string& name : leads)
        EXPECT_NE(yaml.find("    - " + name + "\n"), std::string::npos) << name;

    PointerClick(tab.GetButton("Export to InApp"));
    // Every run that gets as far as the recommendation step ends there, after the bundle.
    EXPECT_EQ(FinishTask(), "Error - Recommendation generation failed");
    const Names dated = FileNames(ExportFolder() / "Leads_InApp");
    // Each run gets a folder of its own whose name isn't known beforehand, so the test takes the
    // only entry. The check is fatal because front() on an empty list is undefined.
    ASSERT_EQ(dated.size(), 1u);
    const fs::path run = ExportFolder() / "Leads_InApp" / dated.front();
    EXPECT_EQ(FileNames(run), (Names{"Leads.bundle", "presets"}));
    EXPECT_EQ(FileNames(run / "presets"), leads) << "the product has no slug";
    // The exported preset is the user's file byte for byte, not a preset written anew.
    EXPECT_EQ(Velmara::Testing::ReadFile(run / "presets/Saw Stack"),
              Velmara::Testing::ReadFile(Library().GetProductFolder() / "User/Leads/Saw Stack"));
    SaveWindowWhenAsked("SoundDesignExport");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignPage, ABatchEditRenamesEveryPresetOfThePack)
{
    auto& tab = OpenOnPack<SD::TabUtils>(kUtilities, "Basses");
    // The trailing space is part of the prefix: "Sub Drone" becomes "Old Sub Drone".
    tab.GetAffixField().setText("Old ");
    PointerClick(tab.GetAffixButton());
    EXPECT_EQ(FinishTask(), "Affix Changed");
    // Saved in sound-design mode: factory presets, in place of the user presets.
    EXPECT_EQ(FileNames(Library().GetProductFolder() / "Factory/Basses"),
              (Names{"Old Pluck Bass", "Old Reese Growl", "Old Round Finger Bass", "Old Sub Drone"}));
    EXPECT_FALSE(fs::exists(Library().GetProductFolder() / "User/Basses"));
    Names listed;
    for (const JuceVelmaraLib::PresetDataId& id : Controller().GetPackPresets())
        listed.push_back(id.name);
    // Sorted because the folder's names are; the test makes no claim about the order in which the
    // controller lists the pack.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, FileNames(Library().GetProductFolder() / "Factory/Basses")) << "the browser follows";
    SaveWindowWhenAsked("SoundDesignUtilities");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignPage, GetWithoutAValueSaysWrongValueInTheBottomBarAfterItFaded)
{
    auto& tab = OpenOnPack<SD::TabUtils>(kUtilities, "Keys");
    SD::BottomInfoBar& bar = Window().GetBottomBar();
    // The clock is advanced by hand, one timer interval per turn, until the bar stops its own
    // timer. Without this the earlier message could still be fading, and the test would not show
    // that a new message restarts an idle bar.
    while (bar.IsTimerRunning())
        mClock.Advance(SD::BottomInfoBar::kTimerIntervalMs);
    ASSERT_TRUE(tab.GetValueField().isEmpty());
    PointerClick(tab.GetGetSetButton());
    // One tick is enough to bring up the new message; advancing further could let it fade before
    // it is read.
    mClock.Advance(SD::BottomInfoBar::kTimerIntervalMs);
    EXPECT_EQ(bar.GetLabel().getText(), "Wrong value");
    // The colour is in ARGB order: full opacity, full red, no green or blue.
    EXPECT_EQ(bar.GetMessageColour(), juce::Colour(0xFFFF0000));
    EXPECT_EQ(Controller().GetTaskState(), SD::TaskState::Idle) << "no task was started";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignPage, TheDesignerFilterFillsTheResultListAndTwoSelectedRowsAreCompared)
{
    auto& utilities = OpenOnPack<SD::TabUtils>(kUtilities, "Keys");
    // The synchronous notification runs the box's listeners before setText returns, so the filter
    // has been asked for by the time FinishTask waits. The filter isn't limited to the chosen
    // pack: 5 pads, 4 leads, 4 basses and 3 keys make the 16 presets.
    utilities.GetDesignersBox().setText("Gallery", juce::sendNotificationSync);
    EXPECT_EQ(FinishTask(), "16 presets match. See the result list");
    auto& list = dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    // Fatal, because rows 0 to 2 are indexed further down.
    ASSERT_EQ(list.GetRowCount(), 16) << "the page's result list shows the filter's presets";
    const auto& results = Library().GetBrowser().GetModel().Results();
    for (const auto& result : results)
        EXPECT_EQ(result.preset.soundDesigner, "Gallery") << result.preset.name;

    // The rows are selected before the export tab is shown, and the selection has to survive the
    // change of tab, as the export reads it when its button is clicked.
    list.SetSelection({0, 1}, false);
    SD::TabExport& exports = ShowTab<SD::TabExport>(kExport);
    auto chooser = std::make_unique<JuceVelmaraLib::Testing::FakeFileChooser>();
    const fs::path compared = ExportFolder() / "compared.csv";
    chooser->answer = std::vector<std::string>{compared.string()};
    // The tab takes ownership of the chooser, so a plain pointer is kept first to read the
    // requests afterwards. It is valid only while the tab keeps this presenter.
    auto* asked = chooser.get();
    exports.SetFileChooserPresenter(std::move(chooser));
    PointerClick(exports.GetButton("Export all params\nto .CSV"));
    FinishTask();
    ASSERT_EQ(asked->requests.size(), 1u);
    // The name offered to the user is presets.csv, while the file written is the chooser's answer,
    // compared.csv; the two differ so that ignoring the answer would show.
    EXPECT_EQ(asked->requests[0].startFolder, (ExportFolder() / "presets.csv").string());
    const std::string csv = Velmara::Testing::ReadFile(compared);
    EXPECT_NE(csv.find(results[0].preset.name), std::string::npos) << csv;
    EXPECT_NE(csv.find(results[1].preset.name), std::string::npos) << csv;
    // The third row matched the filter but wasn't selected, so its absence shows that the export
    // follows the selection and not the whole result list.
    EXPECT_EQ(csv.find(results[2].preset.name), std::string::npos) << csv;
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Checks the message's count and the text report, which has a line for each of the pack's three
// presets giving its pack, product and path.
TEST_F(GallerySoundDesignPage, TheRecommendationRunReportsEveryPresetOfThePack)
{
    auto& tab = OpenOnPack<SD::TabReco>(kReco, "Keys");
    PointerClick(tab.GetButton("Generate selected pack to .Wav"));
    EXPECT_EQ(FinishTask(), "Generated 3 / 3 files");
    const std::string report =
        Velmara::Testing::ReadFile(ExportFolder() / "recommendation/Keys_GENERATED.txt");
    for (const char* name : {"Bell Keys", "Dusty Organ", "Electric Piano"})
        EXPECT_NE(report.find(std::string("Keys/") + name +
                              " - Gallery Synth - Path : Gallery Synth/User/Keys/" + name + "\n"),
                  std::string::npos)
            << report;
    SaveWindowWhenAsked("SoundDesignReco");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundDesignPage, ImportAsFactoryWritesTheBankIntoTheLibraryWithItsSamplesReconciled)
{
    // No pack is chosen: the presets to import come from the bundle alone.
    OpenWindow();
    auto& tab = ShowTab<SD::TabExport>(kExport);
    const std::string factorySample = GalleryPresetLibrary::kFactorySample;
    const std::string sample = GalleryPresetLibrary::kSampleSlot;
    const std::string preview = GalleryPresetLibrary::kPreviewSlot;
    // A factory sample of the tree, a user sample named as one of them, and a factory sample
    // nowhere beside a preview.
    std::vector<JuceVelmaraLib::PresetData> presets{
        WithSamples("User/Keys/Bell Keys", {{sample, factorySample}}),
        WithSamples("User/Keys/Electric Piano", {{sample, "User/Takes/bell.wav"}}),
        WithSamples("User/Keys/Dusty Organ",
                    {{sample, "Factory/Keys/organ.wav"}, {preview, "User/take.wav"}})};
    const fs::path bundle = ExportFolder() / "Keys.bundle";
    JuceVelmaraLib::ExportResult exported;
    // The bundle is written by the library's own manager from the altered copies, so the import
    // reads a real export and the library's Keys presets stay unchanged.
    ASSERT_TRUE(Library().GetPresetManager().ExportPresets(exported, bundle, presets).success)
        << exported.message;

    auto chooser = std::make_unique<JuceVelmaraLib::Testing::FakeFileChooser>();
    chooser->answer = std::vector<std::string>{bundle.string()};
    auto* asked = chooser.get();
    tab.SetFileChooserPresenter(std::move(chooser));
    Names offered;
    // Stands in for the popup menu: it notes each item offered and returns the id of the factory
    // bank, as if the user had picked it. The id stays 0, which JUCE uses for a dismissed menu, if
    // the bank isn't among the items.
    JuceVelmaraLib::SetMenuPresenter([&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
        int chosen = 0;
        for (juce::PopupMenu::MenuItemIterator item(menu); item.next();) {
            offered.push_back(item.getItem().text.toStdString());
            if (offered.back() == GalleryPresetLibrary::kFactoryBank)
                chosen = item.getItem().itemID;
        }
        return chosen;
    });
    PointerClick(tab.GetButton("Import As Factory"));
    // The presenter is set globally and its lambda refers to this test's locals, so it is removed
    // as soon as the click has been handled; a menu opened after the test would otherwise call
    // into dead variables.
    JuceVelmaraLib::SetMenuPresenter(nullptr);
    EXPECT_EQ(FinishTask(), "Samples not found in imported presets, please check the logs");
    SaveWindowWhenAsked("SoundDesignImportAsFactory");
    // One entry exactly: a second bank on offer would fail here even though the right one was
    // chosen.
    EXPECT_EQ(offered, Names{GalleryPresetLibrary::kFactoryBank});
    ASSERT_EQ(asked->requests.size(), 1u);
    EXPECT_EQ(asked->requests[0].title, "Choose an exported file...");

    const fs::path factory = Library().GetProductFolder() / "Factory" / GalleryPresetLibrary::kFactoryBank;
    // Checked first because FileNames throws on a missing folder.
    ASSERT_TRUE(fs::is_directory(factory)) << factory;
    ASSERT_EQ(FileNames(factory), (Names{"Bell Keys", "Dusty Organ", "Electric Piano"}));
    std::map<std::string, JuceVelmaraLib::PresetData> written;
    for (const std::string& name : FileNames(factory)) {
        // written[name] creates the empty preset that the read then fills. The names were asserted
        // just before, so the lookups by name below find presets that were read and don't create
        // blank ones.
        ASSERT_TRUE(Controller().ReadPresetFromPath((factory / name).string(), written[name])) << name;
        EXPECT_TRUE(written[name].id.isFactory) << name;
        EXPECT_FALSE(written[name].id.isFavorite) << name;
        EXPECT_EQ(written[name].id.bank, GalleryPresetLibrary::kFactoryBank) << name;
    }
    EXPECT_EQ(SampleIn(written["Bell Keys"], sample), factorySample) << "a factory sample of the tree stays";
    EXPECT_EQ(SampleIn(written["Electric Piano"], sample), factorySample) << "relinked to the tree's file";
    EXPECT_EQ(SampleIn(written["Dusty Organ"], sample), "Factory/Keys/organ.wav") << "reported, kept";
    // The slot must still exist with an empty path; had it been removed, SampleIn would throw.
    EXPECT_EQ(SampleIn(written["Dusty Organ"], preview), "") << "a preview slot is emptied";
    EXPECT_FALSE(fs::exists(*Platform::FindFolder(Platform::Folder::UserData) + "/presets/Factory"))
        << "the user's own presets folder is left alone";
    // The report names what was not resolved: the sample missing everywhere and the relinked user
    // sample, which has no installed copy to compare with.
    const std::string errors = ::testing::PrintToString(Errors());
    // The count rules out further reports: the preview that was emptied and the sample that was
    // already right must not be logged.
    EXPECT_EQ(Errors().size(), 2u) << errors;
    EXPECT_NE(errors.find("Missing Factory Sample : "), std::string::npos) << errors;
    EXPECT_NE(errors.find("Factory/Keys/organ.wav not existing for preset Dusty Organ"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("User/Takes/bell.wav for preset Electric Piano"), std::string::npos) << errors;
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

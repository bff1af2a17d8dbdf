/*
 * Builds a throwaway preset library in a temporary folder and wires the preset manager, browser,
 * sound store and playlists around it. The constructor creates the browser, hands it to the
 * manager and keeps plain pointers to it, then writes a fixture as real preset files and has the
 * browser scan them into its database. Tags and playlists are added after that, naming presets by
 * the paths the files were written to. From then on a row picked in the browser comes back through
 * LoadResult(), which reads the file and makes it the manager's current preset. The destructor
 * takes the parts down in a fixed order and deletes the folder last.
 */
#include "gallery/src/GalleryPresetLibrary.h"

#include "gallery/src/GalleryPreferenceNumbers.h"
#include "gallery/src/GallerySoundDesignBrowser.h"
#include "gallery/src/GalleryStore.h"
#include "gallery/src/GalleryTemporaryFolders.h"
#include "gallery/src/GalleryUndoSystem.h"
#include "gallery/src/GalleryVoiceHold.h"

#include "jucevelmaralib/src/Preset/FactoryBankNameRegistry.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/Database.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/Sql.h"
#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetManagerBrowserHost.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/sounddesign/ValidationFixPolicy.h"

#include "basictools/log/CLog.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery {
namespace {

// The gallery's preset manager, whose undo history is the library's; it holds the voice counts
// while a page's "gallery-voice-hold" says so, keeps its text settings in memory and its preference
// numbers in the store (in memory without one), offers the search for similar presets and lets the
// sound-design validator fix presets.
class GalleryPresetManager : public JuceVelmaraLib::BasicPresetManager,
                             public VoiceCountHold,
                             public JuceVelmaraLib::SoundDesignManager::IValidationFixPolicy {
public:
    // The undo recorder is held by reference and has to outlive the manager. The settings are
    // taken by value and moved in, so the caller's map is not shared.
    GalleryPresetManager(JuceVelmaraLib::IPresetUndoRecorder& undo,
                         std::map<std::string, std::string> settings, Tessaro::IPreferences* preferences)
        : mUndo(undo), mSettings(std::move(settings)), mNumbers(preferences)
    {}
    JuceVelmaraLib::IPresetUndoRecorder* GetUndoRecorder() override { return &mUndo; }
    bool HoldsVoiceCounts() override { return AreVoiceCountsHeld(); }
    bool AllowsValidationFixes() const override { return true; }
    bool SupportsSimilarPresets() override { return true; }
    // An unknown key returns false and leaves value untouched, so a default the caller put there
    // survives.
    bool GetSettingText(const std::string& key, std::string& value, int) override
    {
        const auto found = mSettings.find(key);
        if (found == mSettings.end())
            return false;
        value = found->second;
        return true;
    }
    void SetSettingText(const std::string& key, const std::string& value, int, int) override
    {
        mSettings[key] = value;
    }
    // Written and read through the same mNumbers object, so GetFloatSetting() finds what was set
    // here under the same name. The number goes in as a double and comes back as a float.
    void SetPreferenceNumber(const std::string& name, double number) override { mNumbers.Set(name, number); }
    bool GetFloatSetting(const std::string& name, float& number) override
    {
        return mNumbers.Get(name, number);
    }

private:
    JuceVelmaraLib::IPresetUndoRecorder& mUndo;
    std::map<std::string, std::string> mSettings;
    GalleryPreferenceNumbers mNumbers;
};

using JuceVelmaraLib::PresetData;

// One row of a fixture table. The strings are borrowed, not copied, so a row must not outlive
// them: literals are fine, and a local buffer is too if the row is used up at once, as in
// AddGeneratedPresets(). The last two fields have defaults, so most rows end after the style.
struct FixturePreset {
    const char* bank;
    const char* name;
    const char* type;
    const char* timbre;
    const char* style;
    bool favourite = false;
    // A subtype of the type in the product's taxonomy; the timbre stands in when there is none.
    const char* subtype = nullptr;
};

// The order matters: TagPresets() deals tags out by position, MakePlaylist() picks positions 0 to
// 2 and 5 to 7, and AddGeneratedPresets() cycles through the rows. A row inserted in the middle
// shifts all three. Bank and name together form the file path, so a repeated pair would overwrite
// the earlier preset's file.
const std::vector<FixturePreset> kPresets = {
    {"Pads", "Warm Analog Pad", "Pad", "Warm", "Ambient", true},
    {"Pads", "Glass Choir", "Pad", "Airy", "Cinematic"},
    {"Pads", "Slow Horizon", "Pad", "Dark", "Ambient"},
    {"Pads", "Velvet Strings", "Pad", "Warm", "Cinematic"},
    {"Pads", "Frozen Lake", "Pad", "Airy", "Ambient"},
    {"Leads", "Cold Digital Lead", "Lead", "Bright", "Techno", true},
    {"Leads", "Saw Stack", "Lead", "Bright", "Trance"},
    {"Leads", "Whistle Sine", "Lead", "Airy", "Pop"},
    {"Leads", "Acid Line", "Lead", "Dark", "Techno"},
    // The basses but Reese Growl take subtypes of the taxonomy's "Bass".
    {"Basses", "Sub Drone", "Bass", "Dark", "Techno", false, "Sub Bass"},
    {"Basses", "Round Finger Bass", "Bass", "Warm", "Pop", false, "Plucked Bass"},
    {"Basses", "Reese Growl", "Bass", "Dark", "Drum and Bass"},
    {"Basses", "Pluck Bass", "Bass", "Bright", "Pop", true, "Plucked Bass"},
    {"Keys", "Electric Piano", "Keys", "Warm", "Pop"},
    {"Keys", "Bell Keys", "Keys", "Bright", "Cinematic"},
    {"Keys", "Dusty Organ", "Keys", "Dark", "Ambient"},
};

// The featured fixture's presets, one bank.
const std::vector<FixturePreset> kFeaturedFixture = {
    {"Featured", GalleryPresetLibrary::kFeaturedPresets[0], "Pad", "Warm", "Ambient"},
    {"Featured", GalleryPresetLibrary::kFeaturedPresets[1], "Lead", "Bright", "Pop"},
    {"Featured", GalleryPresetLibrary::kFeaturedPresets[2], "Keys", "Dark", "Cinematic"},
};

// Describes the fixture product to the instrument registry. PresetFolderName has to match the last
// folder of GetProductFolder(), where the presets are written, and WriteDevelopmentTree() uses it
// for the sample folder as well.
JuceVelmaraLib::InstrumentInfo ProductInfo()
{
    JuceVelmaraLib::InstrumentInfo info;
    info.ProductName = "Gallery Synth";
    info.InstrumentName = "Gallery Synth";
    info.PresetFolderName = "Gallery Synth";
    info.BannerText = "Gallery Synth: the fixture library";
    info.VariationNames = {"Mono"};
    // The voices of its multi presets name their parameters "Voice<n>_".
    info.SlotPrefixNames = {{0, ""}, {-1, "Voice${N}_"}};
    // Its parts are counted from 0: part 0 is "Voice 1".
    info.PartNames = {{-1, "Voice ${N+1}"}};
    return info;
}

// "Glass Choir" of "Pads" becomes <product folder>/User/Pads/Glass Choir, with forward slashes on
// every platform and no extension. Writing, tagging and the playlist all build the path here, so
// they name the same file.
std::string PresetPath(const std::filesystem::path& productFolder, const FixturePreset& preset)
{
    return (productFolder / "User" / preset.bank / preset.name).generic_string();
}

PresetData MakePreset(const FixturePreset& preset)
{
    PresetData data;
    data.id.name = preset.name;
    data.id.bank = preset.bank;
    data.id.instrument = GalleryPresetLibrary::kProduct;
    data.id.type = preset.type;
    // "Sub Drone" gets its own "Sub Bass", while "Reese Growl" has no subtype and gets its timbre,
    // "Dark".
    data.id.subtype = preset.subtype != nullptr ? preset.subtype : preset.timbre;  // the type grid's subtypes
    data.id.variationIndex = 0;
    data.id.soundDesigner = "Gallery";
    data.id.isFavorite = preset.favourite;
    data.id.characteristics = {{"Characteristics", {preset.timbre}}, {"Styles", {preset.style}}};
    return data;
}

void WritePresetFile(const std::filesystem::path& productFolder, const FixturePreset& preset)
{
    const std::filesystem::path path = PresetPath(productFolder, preset);
    // Does nothing when the bank's folder exists already, so presets of one bank can be written
    // one after another.
    std::filesystem::create_directories(path.parent_path());
    // A preset that cannot be written throws, so no library comes up with part of its fixture.
    if (!PresetData::WritePresetFile(path, MakePreset(preset)))
        throw std::runtime_error("cannot write the gallery's preset " + path.string());
}

// Queues the call and returns at once; it runs later on JUCE's message thread, once the message
// loop gets to it. The playlist controller is given this as its way onto that thread.
void PostToMessageThread(std::function<void()> call)
{
    juce::MessageManager::callAsync(std::move(call));
}

}  // namespace

// The order of the steps is fixed by what each one needs: product, browser, manager, host,
// fixture, playlists. The undo system is kept by reference and the preferences as a pointer, so
// both have to outlive the library.
GalleryPresetLibrary::GalleryPresetLibrary(GalleryUndoSystem& undo, Tessaro::IPreferences* preferences,
                                           GalleryPresetFixture fixture)
    : mFolder(MakeGalleryTemporaryFolder("presets")),
      mUndo(undo),
      mPreferences(preferences),
      mFixture(fixture)
{
    const bool whole = fixture == GalleryPresetFixture::whole;
    if (whole) {
        // Filled for the whole fixture alone; WriteRulePresets() dereferences it and so may be
        // called from WholeFixture() but not for the featured one.
        mRulePresets.emplace();
        // The registry and the current product are static state outside this object, so the
        // destructor has to undo both. The featured fixture leaves them as it finds them.
        JuceVelmaraLib::InstrumentRegistry::Register(kProduct, ProductInfo());
        JuceVelmaraLib::SetCurrentProductId(kProduct);
    }
    auto browser = std::make_unique<GallerySoundDesignBrowser>(JuceVelmaraLib::OpenPresetDatabase(mFolder),
                                                               mFolder / "presets");
    browser->SetCurrentInstrument(kProduct);
    browser->SetTemporaryDirectory(mFolder / "store");
    browser->SetSamplesFolder(mFolder / "samples");
    // A bank's image that goes or moves leaves the image cache, so a bank of that name made later
    // does not show it.
    browser->onForgetImage = [](const std::filesystem::path& image) {
        JuceVelmaraLib::VelmaraImageManager::GetInstance()->ForgetImage(image.generic_string());
    };
    // Taken before the browser is moved away below, after which the local pointer is null. Both
    // point to the same object, seen once as browser and once as store, and neither owns it: they
    // hold until mManager is destroyed.
    mBrowser = browser.get();
    mStore = browser.get();
    std::filesystem::create_directories(GetSoundDesignExportFolder() / "recommendation");
    // The two folder settings come from the same getters that the fixture writes through, so what
    // the manager reads as its export and development folders is where the files are.
    mManager = std::make_unique<GalleryPresetManager>(
        mUndo,
        std::map<std::string, std::string>{
            {"SoundDesign_export_folder_path", GetSoundDesignExportFolder().string()},
            {"SoundDesign_development_folder_path", GetDevelopmentFolder().string()}},
        mPreferences);
    if (whole)
        JuceVelmaraLib::FactoryBankNameRegistry::Add(kFactoryBank);
    mManager->SetPresetBrowserController(std::move(browser));
    mStore->SetPresetManager(mManager.get());
    mHost = std::make_unique<JuceVelmaraLib::PresetManagerBrowserHost>(*mManager);
    mBrowser->SetHost(mHost.get());
    // The callback captures this, so the library must stay at its address while the browser lives.
    mBrowser->onLoadPreset = [this](int index) { LoadResult(index); };
    // The fixtures go through mBrowser and mStore, so they wait until both are connected to the
    // manager and the host.
    if (whole)
        WholeFixture();
    else
        FeaturedFixture();
    // Made for both fixtures, though only the whole one gets a playlist. MakePlaylist() comes last
    // because it needs this controller and the preset files already written.
    mPlaylists =
        std::make_shared<JuceVelmaraLib::PlaylistController>(*mBrowser, kProduct, PostToMessageThread);
    mBrowser->SetPlaylistController(mPlaylists);
    if (whole)
        MakePlaylist();
}

// The playlists go first, as their controller works on the browser. The manager follows and takes
// the browser with it, and the host goes after that, because the browser was given a plain pointer
// to it.
GalleryPresetLibrary::~GalleryPresetLibrary()
{
    mPlaylists.reset();
    mManager.reset();
    mHost.reset();
    // Undoes the constructor's registrations in reverse order, once no manager or browser is left
    // to use them.
    if (mFixture == GalleryPresetFixture::whole) {
        JuceVelmaraLib::FactoryBankNameRegistry::Remove(kFactoryBank);
        JuceVelmaraLib::SetCurrentProductId(0);
        JuceVelmaraLib::InstrumentRegistry::Unregister(kProduct);
    }
    // Runs after the browser is gone, since its database lies in this folder. The error_code
    // overload reports a failure without throwing, which a destructor must not do; a folder that
    // cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

JuceVelmaraLib::IPresetManager& GalleryPresetLibrary::GetPresetManager()
{
    return *mManager;
}

JuceVelmaraLib::PresetBrowserController& GalleryPresetLibrary::GetBrowser()
{
    return *mBrowser;
}

JuceVelmaraLib::SoundStoreController& GalleryPresetLibrary::GetStore()
{
    return *mStore;
}

JuceVelmaraLib::PlaylistController& GalleryPresetLibrary::GetPlaylists()
{
    return *mPlaylists;
}

// Lies under the "presets" folder that the browser was created with, next to the folders of the
// rule presets.
std::filesystem::path GalleryPresetLibrary::GetProductFolder() const
{
    return mFolder / "presets" / "Gallery Synth";
}

std::filesystem::path GalleryPresetLibrary::GetSoundDesignExportFolder() const
{
    return mFolder / "sounddesign";
}

std::filesystem::path GalleryPresetLibrary::GetDevelopmentFolder() const
{
    return mFolder / "development";
}

// Lays out a small source tree with what the sound-design side looks up: an XML list of two sample
// slots, the second marked as preview, and one factory sample. The sample's content is just the
// four letters "RIFF", so it exists as a file but cannot be played. The names go into the XML
// unescaped and must not contain characters such as & or quotes.
void GalleryPresetLibrary::WriteDevelopmentTree() const
{
    const std::filesystem::path tree = GetDevelopmentFolder();
    const std::string slots =
        std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode><samplesmanager value=\"") +
        ProductInfo().InstrumentName + "\"><sample param=\"" + kSampleSlot + "\"/><sample param=\"" +
        kPreviewSlot + "\" preview=\"1\"/></samplesmanager></rootnode>\n";
    WriteGalleryFixtureFile(tree / "jucevelmaralib/data/resources/samples/SamplesParameters.xml", slots);
    WriteGalleryFixtureFile(tree / "data/sample" / ProductInfo().PresetFolderName / kFactorySample, "RIFF");
}

// Tagging comes after WritePresets(), because it refers to presets by the paths of files written
// and scanned there.
void GalleryPresetLibrary::WholeFixture()
{
    WritePresets();
    WriteRulePresets();
    FillStoreCatalogue(*mStore, GetProductFolder(), mFolder / "samples");
    WriteDevelopmentTree();
    TagPresets();
}

void GalleryPresetLibrary::FeaturedFixture()
{
    for (const FixturePreset& preset : kFeaturedFixture)
        WritePresetFile(GetProductFolder(), preset);
    // Has to come before the statement below, which looks the preset's key up in Preset_Id by
    // name. With no such row the SELECT is empty and nothing would be inserted.
    mBrowser->ProcessPresetsFiles(GetProductFolder(), "", false);
    const JuceVelmaraLib::Sql feature(
        "INSERT INTO Featured (featured_idx, instrument_key, preset_key) SELECT 1, ?, key_id FROM Preset_Id "
        "WHERE name = ?",
        {std::int64_t{kProduct}, std::string(kFeaturedPreset)});
    // Any non-zero result counts as failure and stops the construction.
    if (mBrowser->GetModel().GetDatabase().Execute(feature) != 0)
        throw std::runtime_error(std::string("cannot feature the gallery's preset ") + kFeaturedPreset);
}

void GalleryPresetLibrary::WritePresets()
{
    for (const FixturePreset& preset : kPresets)
        WritePresetFile(GetProductFolder(), preset);
    mBrowser->ProcessPresetsFiles(GetProductFolder(), "", false);
}

void GalleryPresetLibrary::WriteRulePresets()
{
    // Write() returns the folders it filled, and each is scanned on its own, since they lie
    // outside the product folder that WritePresets() scans.
    for (const std::filesystem::path& folder : mRulePresets->Write(mFolder / "presets"))
        mBrowser->ProcessPresetsFiles(folder, "", false);
}

// Adds count presets derived from kPresets; zero or less writes none. Numbering starts at 1 on
// each call, so a second call writes the same names again instead of adding further ones.
void GalleryPresetLibrary::AddGeneratedPresets(int count)
{
    const char* banks[] = {"More Pads", "More Leads", "More Basses", "More Keys"};
    const char* timbres[] = {"Warm", "Airy", "Dark", "Bright"};
    for (int i = 0; i < count; ++i) {
        // Bank and timbre repeat every 4 presets, type and style every 16. For i = 5 that gives
        // "Generated 006" in "More Leads", timbre "Airy", with type "Lead" and style "Techno" from
        // "Cold Digital Lead". Bank and type need not agree: i = 1 is a "Pad" in "More Leads".
        const FixturePreset& pattern = kPresets[static_cast<std::size_t>(i) % kPresets.size()];
        char name[32];
        std::snprintf(name, sizeof name, "Generated %03d", i + 1);
        // The row points into the local name buffer, which is fine because the file is written
        // before the buffer goes out of scope. Every seventh preset is a favourite, starting with
        // the first: i = 0, 7, 14.
        WritePresetFile(GetProductFolder(),
                        {banks[i % 4], name, pattern.type, timbres[i % 4], pattern.style, i % 7 == 0});
    }
    // The files the database holds already are left as they are.
    JuceVelmaraLib::PresetBrowserController::KnownPresetFiles known;
    // Filled just before the scan so that it reflects what the database holds at this moment.
    mPlaylists->GetImportPresetInfo(known);
    mBrowser->ProcessPresetsFiles(GetProductFolder(), known, "", false);
}

// Three tags with presets: two of those shown in the menu and one that the first preset shows.
void GalleryPresetLibrary::TagPresets()
{
    JuceVelmaraLib::TagsController& tags = mBrowser->GetTagsController();
    const std::vector<std::string> tagged = {"Red", "Orange", "Blue"};
    for (std::size_t t = 0; t < tagged.size(); ++t) {
        std::vector<std::string> paths;
        // Steps by three from a different start for each tag, so every preset gets exactly one:
        // "Red" takes 0, 3, 6 up to 15, "Orange" 1 to 13, "Blue" 2 to 14.
        for (std::size_t p = t; p < kPresets.size(); p += 3)
            paths.push_back(PresetPath(GetProductFolder(), kPresets[p]));
        // A tag that fails is logged and the others are still tried; the library remains usable
        // without it.
        if (!tags.AddPresetsToTag(paths, tagged[t]))
            LOG_ERROR("gallery", "The gallery's presets could not be tagged ", tagged[t]);
    }
    // Once, after the last tag, so the controller picks up all three together.
    tags.Reload();
}

void GalleryPresetLibrary::MakePlaylist()
{
    std::string error;
    // Without the playlist there is nothing to add to, so the error is logged and the library goes
    // on without one.
    if (!mPlaylists->CreatePlaylist(kPlaylist, error)) {
        LOG_ERROR("gallery", "The gallery's playlist could not be made: ", error);
        return;
    }
    // The range is half open, and to must not exceed the size of kPresets, as the index is not
    // checked.
    const auto paths = [&](std::size_t from, std::size_t to) {
        std::vector<std::string> result;
        for (std::size_t p = from; p < to; ++p)
            result.push_back(PresetPath(GetProductFolder(), kPresets[p]));
        return result;
    };
    // Positions 0 to 2 are three pads from "Warm Analog Pad" to "Slow Horizon"; the next call adds
    // three leads, "Cold Digital Lead" to "Whistle Sine". The playlist so holds six presets of two
    // banks.
    mPlaylists->AddPresetsToPlaylist(paths(0, 3), kPlaylist);
    mPlaylists->AddPresetsToPlaylist(paths(5, 8), kPlaylist);
}

// Called by the browser with a row of its current results. The index is checked here because the
// list may be empty or shorter than the caller assumed; an index outside it is ignored.
void GalleryPresetLibrary::LoadResult(int index)
{
    const auto& results = mBrowser->GetModel().Results();
    if (index < 0 || static_cast<std::size_t>(index) >= results.size())
        return;
    const std::string& path = results[static_cast<std::size_t>(index)].filePath;
    PresetData data;
    // The file is read before anything changes, so a preset that has vanished or cannot be read
    // leaves both the selection and the current preset as they were.
    if (!PresetData::ReadPresetFile(path, data, 0))
        return;
    mBrowser->GetModel().SetSelectedIndex(index);
    mManager->SetCurrentPreset(data, path, 0);
}

}  // namespace Velmara::Gallery

#pragma once

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetWidgets/PresetResultRows.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/widgets/lists/ResultList.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;
class PresetBrowserController;
class PresetBrowserModel;

namespace DeclarativeUI {
struct ComponentCreation;
}

// Access of the preset result list to the preset browser controller and its model.
class PresetsResultListController {
public:
    PresetsResultListController(IPresetManager& manager, PresetBrowserController& browser);
    virtual ~PresetsResultListController() = default;
    virtual PresetBrowserModel& GetModel();
    PresetBrowserController& GetBrowser() { return mBrowser; }
    IPresetManager& GetManager() { return mManager; }

private:
    IPresetManager& mManager;
    PresetBrowserController& mBrowser;
};

// The preset browser's result list: one row per result of the browser model (SBrowserRow, set by
// its owner, then RowsChanged), with the heart, featured, multi, unavailable and recommendation
// marks, favourites and tags toggled by the mouse and Ctrl+L, Ctrl+1..9 and Delete, a context
// menu (delete, tags, playlists), a delete confirmation and drags of "ROW_PRESET_DRAG".
// Signals: "StartDraggingPreset", "StartDraggingPresetRestricted", "StartDraggingPresetList" (int),
// "PresetDropped", "OpenRecommendation", "EscapePressed", "CreateNewPlaylist", "NbPresetsChanged"
// (string) and the base's. Slot: "OpenRecommendation". It is the controller's result list view.
class PresetsResultList : public ResultList,
                          public SRows<SBrowserRow>,
                          public IPresetDragSource,
                          public IPresetListView,
                          public PopupsHelper {
public:
    class IListener : public ResultList::IListener {
    public:
        // After favourites changed from the list: the changed rows by index.
        virtual void OnPresetsLiked(const std::map<int, SBrowserRow>& rows) = 0;
    };
    static constexpr const char* kDragDescription = "ROW_PRESET_DRAG";
    static constexpr int kDefaultFeaturedIconOffset = 40;
    enum class ColumnMode { nameOnly = 0, twoColumns = 1, threeColumns = 2 };

    PresetsResultList(const std::string& name, const ResultListAttributes& attributes,
                      std::unique_ptr<PresetsResultListController> controller, ColumnMode mode);
    ~PresetsResultList() override;

    virtual std::string GetDragDescription() const { return kDragDescription; }
    // The row of the loaded preset; -1 here.
    virtual int GetCurrentPresetRow() const { return -1; }
    // The file paths of the in-range rows whose preset has a name and a bank, and their tags united.
    std::pair<std::set<std::string>, std::vector<std::string>> GetSelectionTags(const std::vector<int>& rows);
    // The row's preset; an empty identity outside the results.
    PresetDataId GetPresetIdentity(int row) const;
    virtual void ShowContextMenu(const juce::MouseEvent& e);
    // Sets the in-range rows' favourite flag and tells the listeners the rows that changed.
    void SetLiked(const std::vector<int>& rows, bool liked);
    // Toggles the tag on the rows' presets: removed from all when one carries it, else added to all.
    void ToggleTag(const std::string& tag, const std::vector<int>& rows);
    // Asks through the message popup whether to delete the presets; Ok deletes the selected ones.
    void ConfirmDelete(std::size_t count);
    // Loads the row's preset through the manager; a preset whose file is gone is not loaded and
    // the message popup says so. False when nothing was loaded.
    bool LoadRow(int row);

    void SetPlaylistsEnabled(bool on) { mPlaylistsEnabled = on; }
    void SetRecommendationEnabled(bool on) { mRecommendationEnabled = on; }
    void SetFeaturedIconOffset(int offset) { mFeaturedIconOffset = offset; }
    bool ArePlaylistsEnabled() const { return mPlaylistsEnabled; }
    ColumnMode GetColumnMode() const { return mColumnMode; }
    bool IsRecommendationEnabled() const { return mRecommendationEnabled; }
    int GetFeaturedIconOffset() const { return mFeaturedIconOffset; }
    PresetsResultListController& GetController() const { return *mController; }

    // ISRows, SRows
    std::string GetCellText(int row, int column) const override;
    void RowsChanged() override;
    // IPresetDragSource
    std::string GetFirstPresetPath() const override;
    std::vector<DraggedPreset> ReadDraggedPresets() const override;
    int GetDraggedPresetCount() const override { return static_cast<int>(GetDragSelection().size()); }
    // IPresetListView
    std::vector<int> GetSelectedRows() const override { return GetSelection(); }
    void SelectRow(int index, bool notify) override;
    int GetLikedSoundsValue() const override { return 0; }
    void OnMultipleSelectionRefreshed() override {}
    void TakeKeyboardFocus() override { grabKeyboardFocus(); }

    // ResultList
    void OnRowClicked(int kind, int row, int x, const juce::ModifierKeys& mods) override;
    bool IsRowSelectable(int row) override { return IsRowLoadable(row); }
    void UpdateAccessibilityText(const std::string& prefix, bool force) override;
    int GetColumnTextWidth(int column) const override;
    void StartDrag(juce::DragAndDropContainer& container, const juce::Image& image,
                   juce::Point<int> offset) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Draw(juce::Graphics& g) override;

protected:
    bool IsRowLoadable(int row) const;
    void OpenRecommendation();

private:
    struct Geometry;
    Geometry RowGeometry() const;
    bool InHeartZone(int x) const;
    bool InRecommendationZone(int x) const;
    int ReferenceRow() const;
    void EmitPresetCount();
    bool ToggleTagKey(const juce::KeyPress& key);
    std::string CurrentTagName();
    void DrawMarks(juce::Graphics& g, int row, const Geometry& geometry);
    void RunMenuChoice(int choice, const std::vector<int>& rows, const std::vector<std::string>& paths);
    std::vector<int> MenuRows(const juce::MouseEvent& e);
    bool IsDeletable(const std::vector<int>& rows);
    const std::string* ResultPath(int row) const;

    std::unique_ptr<PresetsResultListController> mController;
    ColumnMode mColumnMode;
    bool mPlaylistsEnabled = true;
    bool mRecommendationEnabled = false;
    int mFeaturedIconOffset = kDefaultFeaturedIconOffset;
    ZoomableComponent* mScroller = nullptr;
    boost::signals2::signal<void()> mStartDraggingPreset;
    boost::signals2::signal<void()> mStartDraggingPresetRestricted;
    boost::signals2::signal<void(int)> mStartDraggingPresetList;
    boost::signals2::signal<void()> mPresetDropped;
    boost::signals2::signal<void()> mOpenRecommendation;
    boost::signals2::signal<void()> mEscapePressed;
    boost::signals2::signal<void()> mCreateNewPlaylist;
    boost::signals2::signal<void(const std::string&)> mPresetCountChanged;
};

// The element "presetbrowserresultlist": a PresetsResultList whose current row is the row of the
// manager's current preset (while recommendations are on). Attributes: the result list's (row
// height, fonts, colours, "padding-x"), "display-only-preset-name", "display-only-two-columns",
// "featured-icon-middle-offset-x" (default 40). The GUI constant "IS_USING_PLAYLISTS" other than 1
// removes "Add To Playlist" from the menu.
class PresetBrowserResultList : public PresetsResultList {
public:
    using PresetsResultList::PresetsResultList;

    // Without a preset browser controller throws std::runtime_error: the build fails.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int GetCurrentPresetRow() const override;
    // Shows the list and gives it the keyboard focus.
    void ShowAndFocus();
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetPopupMenu.h"
#include "jucevelmaralib/src/PresetWidgets/SavePopupListener.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/dialogs/PopupsHelper.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignWindowOpener.h"

#include <boost/signals2/signal.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
class IWidgetTimer;
class UIBuilder;
}  // namespace DeclarativeUI

namespace TutoEditor {
class TutoEditorLauncher;
class TutoEditorWindow;
}  // namespace TutoEditor

class ATopLevelComponent;
class Button;
class PresetBrowser;
class PresetBrowserController;
class PresetSavePopup;
class PresetTransfer;
namespace SimpleToolbarMenu {
struct Input;
}

// The preset toolbar above a product's preset browser (element "browser_toolbar_preset"): the
// current preset's name on "Toolbar_Preset_Preset" (its click opens the preset menu), previous and
// next ("Toolbar_Preset_Previous", "Toolbar_Preset_Next": the name follows each step at once, the
// load waits for "preset-load-delay" ms after the last one), the favourite ("Toolbar_Preset_Favorite")
// and the settings menu ("Toolbar_Settings_Button"); the five are required ("Missing at least one
// mandatory button"), "Toolbar_banner" and "Toolbar_Preset_Lib" are optional. It owns no preset data:
// it drives the builder's preset manager and its preset browser controller, and talks to the rest
// of the GUI through its signals and slots. A part toolbar (part index above 0) binds no children.
// Attributes: "extension" and "backup-extension" (the preset files the import and export offer),
// "inline-delete", "instruments-img-path", "enable-save", "update-filters-after-import",
// "popup-show-subtype", "popup-preserve-type-order", "popup-shown-characs",
// "popup-show-subtype-for-types" (comma-separated) and "preset-load-delay" (ms, default 10; 0 or
// less: the shortest period). Shared components: "PresetSavePopup" (required), "preset info viewer
// image background", "PresetToolbarPopup Container", the message popup.
// Message thread only; every operation that needs the database browser controller throws
// std::runtime_error kNoPresetBrowserController without one.
class BrowserToolbarPreset : public DeclarativeUI::SmartComponent,
                             public DeclarativeUI::ISmartComponentListener,
                             public IPresetManager::IListener,
                             public SavePopupListener,
                             public PopupsHelper,
                             public IPresetToolbar {
public:
    static constexpr const char* kMissingButtons = "Missing at least one mandatory button";
    // The developer-mode name of the debug entries.
    static constexpr const char* kDebugMarker = "debug";

    struct SaveRequest {
        bool popup = false;  // show the save popup
        int part = 0;        // 0 the whole preset
    };

    // What the creator reads of the element and the build context.
    struct Options {
        bool standalone = false;
        int hostCode = 0;
        int partIndex = 0;
        bool usingPlaylists = true;  // "IS_USING_PLAYLISTS" absent or 1
    };

    BrowserToolbarPreset(const std::string& title, IPresetManager& manager, const Options& options,
                         DeclarativeUI::UIBuilder* builder);
    ~BrowserToolbarPreset() override;

    // "browser_toolbar_preset" and "simple_browser_toolbar_preset".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    static std::unique_ptr<DeclarativeUI::SmartComponent> CreateSimple(
        const DeclarativeUI::ComponentCreation& creation);

    // ---- Navigation and loading (BrowserToolbarPreset.cpp).
    void LoadNextPreset();
    void LoadPreviousPreset();
    // Shows the preset the controller now has selected and (re)starts the reload timer.
    void ScheduleSelectedPresetLoad();
    // "NewPresetToLoad".
    void LoadPresetOnPart(const std::string& path, int part);
    void UpdateInfoBackground(const PresetDataId& id);
    // "<type>\<n>\" of the preset among the numbered picture folders of its type; "" when none.
    std::string GetBackgroundFolder(const PresetDataId& id) const;
    bool IsMandatoryButtonsDefined() const;

    // ---- Saving (BrowserToolbarPreset.cpp).
    virtual void SavePreset(const SaveRequest& request);
    virtual void RequestSave();
    // SavePopupListener
    void PopupSaveOk(const PresetDataId& id, bool confirmed) override;
    void PopupClosed() override;

    // ---- Hooks a product's toolbar replaces.
    // A backup bundle chosen for import: here the user is told backups are not imported.
    virtual void ImportBackup(const std::string& path);
    virtual void OpenPresetMenu();
    virtual void HidePresetPopup();
    virtual void OnPresetLoadStatus(int status);
    void UpdateFavorite() override;
    virtual void UpdatePresetNameSignals();
    virtual bool IsPlaylistPreset();
    virtual void BeforeNewPreset() {}
    virtual bool InterceptLoadNext() { return false; }
    virtual bool InterceptLoadPrevious() { return false; }
    virtual void UpdateBanner();
    virtual void SetInstrumentsImagePath(const std::string&) {}
    virtual void UpdateFavoriteDisplay(bool favorite);
    virtual void SelectBankInBrowser(const std::string& bank, bool collapse);
    virtual void FocusLibraryButton();

    // ---- The settings and preset information menus (BrowserToolbarPresetMenus.cpp).
    void OpenSettingsMenu();
    void OpenPresetInfoMenu();
    virtual bool AddNewPresetItem(juce::PopupMenu& menu);
    virtual void AddSaveItems(juce::PopupMenu& menu);
    virtual void AddDeleteItem(juce::PopupMenu& menu);
    virtual void AddOpeningPresetItem(juce::PopupMenu& menu);
    virtual void AddImportExportItems(juce::PopupMenu& menu);
    virtual void AddResizeItems(juce::PopupMenu& menu);
    virtual void AddThemeItems(juce::PopupMenu& menu);
    virtual void AddAudioSettingsItem(juce::PopupMenu& menu);
    virtual void AddTutorialsItem(juce::PopupMenu& menu);
    virtual void AddHelpItems(juce::PopupMenu& menu);
    virtual void AddAboutItem(juce::PopupMenu& menu);
    virtual void AddDeveloperItems(juce::PopupMenu& menu);
    virtual void AddExtraSettingsItems(juce::PopupMenu&) {}
    virtual void AddDiscoverSimilarItem(juce::PopupMenu& menu);
    virtual void AddTagItems(juce::PopupMenu& menu, const PresetDataId& id);
    virtual void AddPlaylistItems(juce::PopupMenu& menu, const PresetDataId& id);
    // The sound-design manager's window for a main display of that user area, titled "Sound Design
    // Manager"; a product's toolbar may make its own.
    virtual std::unique_ptr<SoundDesignManager::SoundDesignerWindow> CreateSoundDesignWindow(float width,
                                                                                             float height);
    // The selected rows' files when two or more are selected, else the preset's; none for a preset
    // id that names no preset (nothing loaded). Tag and playlist entries without one are disabled.
    std::vector<std::string> GetTargetPresetPaths(const PresetDataId& id);
    void AskOpeningPresetOverwrite();
    // Opens a new sound-design window (replacing the open one), kept on top unless standalone.
    void OpenSoundDesignWindow();
    // The tutorial editor over the builder's GUI (nothing without a builder); a second call brings
    // the open window forward. The builder must outlive this toolbar while the editor is open.
    void OpenTutorialEditor();
    void ReloadGui();

    // ---- Export and import (PresetTransfer).
    void ExportCurrentPreset();
    void ExportBank(const std::string& bank);
    void OpenImportDialog();
    PresetTransfer& GetTransfer() { return *mTransfer; }
    // The developer windows while they are open; null otherwise.
    SoundDesignManager::SoundDesignerWindow* GetSoundDesignWindow() const
    {
        return mSoundDesignWindow.GetWindow();
    }
    TutoEditor::TutoEditorWindow* GetTutorialEditorWindow() const;

    // ---- SmartComponent
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    bool keyPressed(const juce::KeyPress& key) override;
    // ISmartComponentListener: the five buttons' clicks.
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // IPresetManager::IListener
    void OnPresetManagerChanged() override { OnPresetListChanged(); }
    void OnCurrentPresetChanged() override;
    void OnUnsentNotification() override;
    void OnPresetSelected(const PresetDataId& id, int part, int variation) override;
    // The reload timer fired: loads the pending preset and stops the timer.
    void OnReloadTimer();

    // 0 or less: the timer's shortest period.
    void SetPresetLoadDelay(int milliseconds) { mPresetLoadDelay = milliseconds; }
    int GetPresetLoadDelay() const { return mPresetLoadDelay; }
    const std::string& GetPendingPresetPath() const { return mPendingPresetPath; }
    const std::string& GetVersionMessage() const { return mVersionMessage; }
    Button* GetPresetButton() const { return mPresetButton; }
    const Options& GetOptions() const { return mOptions; }
    bool IsAudioSettingsEnabled() const { return mAudioSettingsEnabled; }
    bool IsReloadPending() const;
    const std::unordered_map<std::string, unsigned>& GetBackgroundCounts() const { return mBackgroundCounts; }
    const std::string& GetBackgroundRoot() const { return mBackgroundRoot; }
    PresetPopupMenu& GetPresetMenu() { return mPresetMenu; }

protected:
    // The preset picked in the preset menu: the filters reset unless the browser already lists it
    // while filtered, then loaded after the preset load delay.
    void LoadChosenPreset(const PresetDataId& id);
    void OnPresetListChanged();
    // The displayed preset: part n's record for a part toolbar whose preset has it, else the
    // manager's current preset.
    PresetDataId DisplayedPreset();
    // The name that fits the preset button (FitPresetName).
    std::string FitPresetName(const PresetDataId& record);
    PresetBrowserController& Browser() const;
    void EmitVoid(const std::string& name) { mVoidSignals.at(name)(); }
    void EmitInt(const std::string& name, int value) { mIntSignals.at(name)(value); }
    void EmitText(const std::string& name, const std::string& text) { mTextSignals.at(name)(text); }

    IPresetManager& mManager;
    DeclarativeUI::UIBuilder* mBuilder = nullptr;
    std::unique_ptr<TutoEditor::TutoEditorLauncher> mTutoEditor;
    PresetBrowser* mBrowserPanel = nullptr;
    Button* mPresetButton = nullptr;
    Button* mSettingsButton = nullptr;
    Button* mPreviousButton = nullptr;
    Button* mNextButton = nullptr;
    Button* mFavoriteButton = nullptr;
    DeclarativeUI::SmartComponent* mBanner = nullptr;
    Button* mLibraryButton = nullptr;
    DeclarativeUI::SmartComponent* mInfoBackground = nullptr;
    PresetSavePopup* mSavePopup = nullptr;
    ATopLevelComponent* mPopupContainer = nullptr;
    Options mOptions;
    std::string mPendingPresetPath;
    std::string mVersionMessage;
    int mSavePart = 0;
    bool mAudioSettingsEnabled = false;

public:
    // The element's attributes.
    bool enableSave = true;
    bool updateFiltersAfterImport = true;
    bool inlineDelete = false;
    std::vector<std::string> popupShowSubtypeForTypes;
    bool popupShowSubtype = false;
    bool popupPreserveTypeOrder = true;
    std::string popupShownCharacs;

protected:
    bool mSkipNextAnnouncement = false;
    std::string mBitmapFolder;
    std::string mBackgroundRoot;
    std::unordered_map<std::string, unsigned> mBackgroundCounts;
    PresetPopupMenu mPresetMenu;
    std::unique_ptr<PresetTransfer> mTransfer;
    int mPresetLoadDelay = 10;

private:
    void RegisterSignals();
    void RegisterSlots();
    void SetUpTransfer();
    void CountBackgroundImages();
    void FindChildren();
    void ListenToButtons(bool listen);
    void TurnOnPresetNameEllipsis();
    void ShowLibraryError();
    bool IsSavePopupShown() const;
    // One step forward or backward through the browser's results (ignored while saving).
    void StepThroughResults(bool next);
    // The preset button's text and accessible title, repainted.
    void SetPresetButtonText(const std::string& text, const std::string& title);
    // A value change when the button has the accessibility focus, else an announcement; the next
    // current-preset change then announces nothing.
    void AnnounceSelectedName(const std::string& name);
    void ClickFavoriteButton();
    void EnableNavigation();

    std::unique_ptr<DeclarativeUI::IWidgetTimer> mReloadTimer;
    SoundDesignManager::SoundDesignWindowOpener mSoundDesignWindow;

    std::map<std::string, boost::signals2::signal<void()>> mVoidSignals;
    std::map<std::string, boost::signals2::signal<void(int)>> mIntSignals;
    std::map<std::string, boost::signals2::signal<void(const std::string&)>> mTextSignals;
};

// The reduced toolbar (element "simple_browser_toolbar_preset"): its preset menu is a filter menu,
// "ALL", "Banks" and "Types", with "Delete current" when "inline-delete" is set.
class SimpleBrowserToolbarPreset : public BrowserToolbarPreset {
public:
    using BrowserToolbarPreset::BrowserToolbarPreset;
    ~SimpleBrowserToolbarPreset() override = default;

    void OpenPresetMenu() override;
    // 0 every preset, 1 one bank, 2 one type.
    int GetFilterMode() const { return mFilterMode; }
    void SetFilterMode(int mode) { mFilterMode = mode; }

private:
    // The filter menu under the preset button; the result chosen.
    int ShowFilterMenu(const SimpleToolbarMenu::Input& input);
    void AskDeleteDisplayedPreset();

    int mFilterMode = 0;
};

}  // namespace Velmara::JuceVelmaraLib

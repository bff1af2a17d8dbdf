/*
 * Steps through the browser's results, loads and saves presets, and passes requests between the
 * preset manager, the browser controller and the rest of the GUI. A step shows the new name at
 * once and stores its path; a timer restarted by each step then loads the last path stored. Saving
 * either goes straight to the controller or opens the save popup, and both ways end in
 * PopupSaveOk, which needs the part stored by SavePreset. Other widgets reach the toolbar through
 * the slots registered in the constructor and hear from it through its signals.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/PresetWidgets/PresetToolbarRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"
#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorLauncher.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

namespace ToolbarPresetParts {

std::string VersionMessage(std::int32_t product)
{
    return "This preset can't be opened in this version of " +
           InstrumentRegistry::GetDisplayNameOrEmpty(product) + ".\nPlease update to the latest version.";
}

}  // namespace ToolbarPresetParts

// The child pointers are still null after construction, so the methods below test them before use.
BrowserToolbarPreset::BrowserToolbarPreset(const std::string& title, IPresetManager& manager,
                                           const Options& options, DeclarativeUI::UIBuilder* builder)
    : SmartComponent(title),
      ISmartComponentListener(title + "_Listener"),
      mManager(manager),
      mBuilder(builder),
      mTutoEditor(std::make_unique<TutoEditor::TutoEditorLauncher>()),
      mOptions(options),
      mVersionMessage(ToolbarPresetParts::VersionMessage(manager.GetProductId())),
      mPresetMenu(manager),
      mTransfer(std::make_unique<PresetTransfer>(manager, *this)),
      mReloadTimer(DeclarativeUI::MakeWidgetTimer([this] { OnReloadTimer(); }))
{
    mManager.AddListener(this);
    SetUpTransfer();
    RegisterSignals();
    RegisterSlots();
}

void BrowserToolbarPreset::OpenTutorialEditor()
{
    if (mBuilder != nullptr)
        mTutoEditor->Open(*mBuilder);
}

BrowserToolbarPreset::~BrowserToolbarPreset()
{
    // The timer's callback uses this toolbar and its controller, so it is stopped before anything
    // else is taken apart.
    mReloadTimer->Stop();
    ListenToButtons(false);
    mManager.RemoveListener(this);
    // The controller outlives the GUI: it must not keep pointing at a toolbar gone with it.
    auto* browser = dynamic_cast<PresetBrowserController*>(mManager.GetPresetBrowserController());
    // The controller is looked up with a plain cast because Browser() throws without one, and an
    // exception leaving a destructor ends the program. Comparing the attached toolbar with this
    // one keeps another toolbar attached if it has taken the place since.
    if (browser != nullptr && browser->GetAttachedToolbar() == this)
        browser->DetachToolbar();
}

void BrowserToolbarPreset::SetUpTransfer()
{
    mTransfer->onImportSuccessful = [this] { EmitVoid("ImportSuccessful"); };
    // ImportBackup is virtual and is called only when an import happens, so a derived toolbar's
    // own version is the one reached.
    mTransfer->onImportBackup = [this](const std::filesystem::path& path) { ImportBackup(path.string()); };
}

void BrowserToolbarPreset::RegisterSignals()
{
    // Indexing the map creates the signal on first use. The addresses handed out stay valid
    // because a std::map does not move its elements when others are added. EmitVoid looks names up
    // with at(), so a signal that is not listed here throws std::out_of_range when emitted.
    for (const char* name : {"LoadAnyPreset",
                             "LoadPreset",
                             "LoadPresetMulti",
                             "StartLoadPresetMulti",
                             "StopLoadPresetMulti",
                             "StartLoadPreset",
                             "StopLoadPreset",
                             "OpenAudioSettings",
                             "OpenAbout",
                             "TutoClicked",
                             "ZoomIn",
                             "ZoomOut",
                             "DiscoverSimilarPresets",
                             "CreateNewPlaylist",
                             "DeletePreset",
                             "DeletePlaylistPreset",
                             "ImportSuccessful",
                             "SaveDone",
                             "PresetLoadedAllDone",
                             "PresetSelectedInToolbar"})
        RegisterSignal(name, &mVoidSignals[name]);
    // "Save" is a signal with an int here and also a slot without arguments below; the two are
    // separate, and emitting the signal does not by itself run the slot.
    for (const char* name : {"CustomItemClicked", "IsPlaylistPreset", "Save", "IsStandalone"})
        RegisterSignal(name, &mIntSignals[name]);
    for (const char* name : {"ChangeCurrentPresetName", "ChangeCurrentPresetMultiName"})
        RegisterSignal(name, &mTextSignals[name]);
}

void BrowserToolbarPreset::RegisterSlots()
{
    RegisterSlot<void(int)>("SetAudioSettingsEnabled",
                            [this](int value) { mAudioSettingsEnabled = value > 0; });
    // Accepts the notification and does nothing with it.
    RegisterSlot<void()>("ResultListChanged", [] {});
    RegisterSlot<void(const std::string&, int)>(
        "NewPresetToLoad", [this](const std::string& path, int part) { LoadPresetOnPart(path, part); });
    RegisterSlot<void()>("Save", [this] { SavePreset({.popup = false, .part = 0}); });
    RegisterSlot<void()>("SaveAs", [this] { SavePreset({.popup = true, .part = 0}); });
    RegisterSlot<void()>("OpenSettingsMenu", [this] { OpenSettingsMenu(); });
    // The flag is the one difference from the next slot: true here, false for the variant that
    // does not duplicate the child.
    RegisterSlot<void()>("ConvertSingleToMulti",
                         [this] { mManager.ConvertCurrentEditedPresetFromSingleToMulti(true); });
    RegisterSlot<void()>("ConvertSingleToMultiWithoutDuplicatingChild",
                         [this] { mManager.ConvertCurrentEditedPresetFromSingleToMulti(false); });
    RegisterSlot<void()>("ConvertMultiToSingle",
                         [this] { mManager.ConvertCurrentEditedPresetFromMultiToSingle(); });
    RegisterSlot<void()>("PresetInfoMenuClicked", [this] { OpenPresetInfoMenu(); });
    // Any value but 0 steps forward, so -1 also means next.
    RegisterSlot<void(int)>("LoadPreviousOrNextPreset", [this](int value) {
        if (value != 0)
            LoadNextPreset();
        else
            LoadPreviousPreset();
    });
    RegisterSlot<void()>("FocusToolbar", [this] { FocusLibraryButton(); });
}

PresetBrowserController& BrowserToolbarPreset::Browser() const
{
    // The controller is fetched from the manager on each call, so no pointer to it is kept in the
    // toolbar.
    return RequireDatabaseBrowser(mManager);
}

// ---- Navigation and loading.

bool BrowserToolbarPreset::IsSavePopupShown() const
{
    // The panel around the popup counts as well, so stepping stays blocked while either of the two
    // is visible.
    return mSavePopup != nullptr &&
           (mSavePopup->isVisible() || mSavePopup->GetTransparentPanel().isVisible());
}

void BrowserToolbarPreset::LoadNextPreset()
{
    StepThroughResults(true);
}

void BrowserToolbarPreset::LoadPreviousPreset()
{
    StepThroughResults(false);
}

void BrowserToolbarPreset::StepThroughResults(bool next)
{
    // A save writes the current preset, so loading another one while the popup is open would
    // change what is saved.
    if (IsSavePopupShown())
        return;
    LOG_NOTICE("preset", next ? "Load Next Preset - val:" : "Load Previous Preset - val:", 1);
    PresetBrowserController& browser = Browser();
    // A derived toolbar that returns true has handled the step itself: the selection does not move
    // and no load is scheduled from here.
    if (next ? InterceptLoadNext() : InterceptLoadPrevious())
        return;
    // A negative result means there was nothing to move to, so the current preset stays loaded.
    // Position 0 is a valid result and is loaded.
    if ((next ? browser.MoveToNextPreset(1) : browser.MoveToPreviousPreset(1)) >= 0)
        ScheduleSelectedPresetLoad();
}

void BrowserToolbarPreset::ScheduleSelectedPresetLoad()
{
    PresetBrowserController& browser = Browser();
    std::string path;
    // Without a selected path the method leaves early, and a load that is already pending keeps
    // its path and its timer.
    if (!browser.GetSelectedPresetPath(path))
        return;
    // The timer loads this stored path and does not ask for the selection again when it fires.
    mPendingPresetPath = path;
    browser.OnToolbarPresetSelected(path);
    const PresetDataId selected = browser.GetSelectedRecord();
    LOG_NOTICE("preset", "PreviousNextReloadTimer Selected : ", selected.bank, ",", selected.name);
    if (mPresetButton != nullptr) {
        SetPresetButtonText(selected.name, selected.name);
        AnnounceSelectedName(selected.name);
    }
    // Restarting the delay merges quick steps into one load. With a delay of 10 ms and steps at 0,
    // 5 and 8 ms, only the third preset is loaded, at about 18 ms.
    mReloadTimer->Stop();
    mReloadTimer->Start(mPresetLoadDelay);
}

bool BrowserToolbarPreset::IsReloadPending() const
{
    return mReloadTimer->IsRunning();
}

void BrowserToolbarPreset::OnReloadTimer()
{
    PresetBrowserController& browser = Browser();
    UpdateInfoBackground(browser.GetPresetIdFromPath(mPendingPresetPath));
    // Stopping comes before the load, so IsReloadPending is already false while the preset loads,
    // and a new delay started during the load is not cancelled afterwards.
    mReloadTimer->Stop();
    browser.LoadPresetFromPath(true, 0, mPendingPresetPath, 3, 0);
}

void BrowserToolbarPreset::LoadPresetOnPart(const std::string& path, int part)
{
    // A request that names a part, or one made to the main toolbar, goes through unchanged. On the
    // toolbar of part 2, a request for part 3 loads part 3, while a request for part 0 is
    // redirected below to part 2.
    if (part != 0 || mOptions.partIndex == 0)
        return Browser().LoadPresetFromPath(true, part, path, 3, 0);
    // Only the redirected request is dropped for an empty path; the direct one above passes the
    // path on as it is.
    if (path.empty())
        return;
    LOG_NOTICE("preset", GetName(), ": the preset request of part ", mOptions.partIndex,
               " is handed on to the main browser: ", path);
    Browser().LoadPresetFromPath(true, mOptions.partIndex, path, 3, 0);
}

// ---- The preset information background.

void BrowserToolbarPreset::UpdateInfoBackground(const PresetDataId& id)
{
    if (mInfoBackground == nullptr)
        return;
    std::string folder = GetBackgroundFolder(id);
    // Folder names end with their separator because the three pieces are simply joined. A folder
    // "Bass\2\" gives the root followed by "Bass\2\PRESET-INFO.png".
    if (folder.empty())
        folder = "Default\\";
    mInfoBackground->SetBackgroundAndHoverImages(mBackgroundRoot + folder + "PRESET-INFO.png");
    mInfoBackground->repaint();
}

std::string BrowserToolbarPreset::GetBackgroundFolder(const PresetDataId& id) const
{
    return PresetToolbarRules::BackgroundFolder(id.type, id.name, mBackgroundCounts);
}

bool BrowserToolbarPreset::IsMandatoryButtonsDefined() const
{
    // The banner and the library button are optional and not tested. A missing button is only
    // logged here; what follows from the result is up to the caller.
    if (mPresetButton != nullptr && mSettingsButton != nullptr && mNextButton != nullptr &&
        mPreviousButton != nullptr && mFavoriteButton != nullptr)
        return true;
    LOG_LOCATED(::ELogLevel::error, "internal", "Missing mandatory button in toolbar. ",
                VELMARA_LOG_FILE_NAME, ':', __LINE__, " [", VELMARA_LOG_FUNCTION_NAME, "]");
    return false;
}

// ---- Saving.

void BrowserToolbarPreset::SavePreset(const SaveRequest& request)
{
    // The controller fills this request in: the part to save and whether a direct save is rejected
    // are read back from it after the call.
    PresetBrowserController::SaveRequest prepared{.part = request.part};
    const PresetDataId id = Browser().PrepareSaveRequest(prepared);
    // The popup answers later through PopupSaveOk, which receives no part, so the part has to be
    // remembered here.
    mSavePart = prepared.part;
    // A rejected request opens the popup even when a plain save was asked for, so the user can
    // choose another identity. Without a popup nothing is saved.
    if (request.popup || prepared.rejected) {
        if (mSavePopup != nullptr) {
            mSavePopup->OpenForPreset(id, this, request.part);
            mSavePopup->Open();
        }
        return;
    }
    // A direct save takes the same path as the popup's confirmation, so both report their result
    // in the same way.
    PopupSaveOk(id, false);
}

void BrowserToolbarPreset::RequestSave()
{
    // Nothing is saved here; the request goes out as a signal, and its receiver decides how to
    // save.
    EmitInt("Save", 1);
}

void BrowserToolbarPreset::PopupSaveOk(const PresetDataId& id, bool)
{
    PresetBrowserController& browser = Browser();
    // "SaveDone" is emitted only after a successful save, so its listeners may rely on it. A
    // failure leaves just the log entry.
    if (browser.SaveCurrentPreset(id, mSavePart))
        EmitVoid("SaveDone");
    else
        LOG_LOCATED(::ELogLevel::error, "preset", "could not save preset ... ", id.ToString());
}

// Either button may be missing, so each is tested before its toggle state is cleared.
void BrowserToolbarPreset::PopupClosed()
{
    for (Button* button : {mNextButton, mPreviousButton})
        if (button != nullptr)
            button->SetToggleState(false);
}

// ---- The favourite, the banner and the browser panel.

void BrowserToolbarPreset::UpdateFavorite()
{
    UpdateFavoriteDisplay(mManager.GetCurrentPreset().id.isFavorite);
}

void BrowserToolbarPreset::UpdateFavoriteDisplay(bool favorite)
{
    if (mFavoriteButton != nullptr)
        mFavoriteButton->SetToggleState(favorite);
    // The controller is told even when the toolbar has no favourite button.
    Browser().OnFavoriteDisplayed(false);
}

void BrowserToolbarPreset::SelectBankInBrowser(const std::string& bank, bool collapse)
{
    if (mBrowserPanel == nullptr)
        return;
    // The panel follows the bank only while a bank filter is set. With an empty filter the user
    // sees all banks, and selecting one would narrow the list.
    if (!Browser().GetFilterSet(FilterCategory::Bank).ToVector().empty())
        mBrowserPanel->SelectBank(bank, collapse);
}

void BrowserToolbarPreset::UpdateBanner()
{
    if (mBanner != nullptr)
        mBanner->SetText(InstrumentRegistry::GetBannerText(Browser().GetCurrentInstrument()));
}

void BrowserToolbarPreset::FocusLibraryButton()
{
    if (mLibraryButton != nullptr)
        mLibraryButton->grabKeyboardFocus();
}

bool BrowserToolbarPreset::IsPlaylistPreset()
{
    // A part toolbar judges the record of its own part, so its answer can differ from the main
    // toolbar's for the same multi preset.
    return PresetToolbarRules::DisplayedPreset(mManager.GetCurrentPreset(), mOptions.partIndex)
               .playlistPreset != 0;
}

PresetDataId BrowserToolbarPreset::DisplayedPreset()
{
    return PresetToolbarRules::DisplayedPreset(mManager.GetCurrentPreset(), mOptions.partIndex);
}

// ---- Export and import.

void BrowserToolbarPreset::ExportCurrentPreset()
{
    mTransfer->ExportCurrentPreset();
}

void BrowserToolbarPreset::ExportBank(const std::string& bank)
{
    mTransfer->ExportBank(bank);
}

void BrowserToolbarPreset::OpenImportDialog()
{
    mTransfer->OpenImportDialog(Browser().GetPresetFileFilter());
}

void BrowserToolbarPreset::ImportBackup(const std::string&)
{
    // A product's toolbar imports its backups; this one tells the user it cannot.
    mTransfer->ShowMessage("Import", PresetTransferRules::kBackupNotSupported);
}

// ---- The developer windows' reload.

void BrowserToolbarPreset::OpenSoundDesignWindow()
{
    // The window is made through the virtual factory, so a derived toolbar can supply its own
    // while the opener keeps control of size and lifetime.
    mSoundDesignWindow.Open(
        [this](float width, float height) { return CreateSoundDesignWindow(width, height); });
}

std::unique_ptr<SoundDesignManager::SoundDesignerWindow> BrowserToolbarPreset::CreateSoundDesignWindow(
    float width, float height)
{
    return std::make_unique<SoundDesignManager::SoundDesignerWindow>(&mManager, mOptions.standalone, width,
                                                                     height);
}

TutoEditor::TutoEditorWindow* BrowserToolbarPreset::GetTutorialEditorWindow() const
{
    return mTutoEditor->GetWindow();
}

void BrowserToolbarPreset::ReloadGui()
{
    SmartComponent* root = mBuilder != nullptr ? mBuilder->GetRoot() : nullptr;
    if (root == nullptr)
        return;
    // The root may itself be the view or may sit somewhere inside one, so its parents are searched
    // only when the cast fails.
    auto* view = dynamic_cast<DeclarativeUI::BaseView*>(root);
    if (view == nullptr)
        view = root->findParentComponentOfClass<DeclarativeUI::BaseView>();
    if (view == nullptr)
        return;
    // The flag is raised only once a view is found, since otherwise it would stay set with no
    // rebuild to follow. It comes before the request so that it is already set if the rebuild
    // starts within the call.
    mManager.SetRebuildRequested(true);
    view->RequestRebuild();
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Runs a toolbar widget that shows the current MIDI config's name and offers a menu to save,
 * delete, import, export and select configs. Clicks arrive in ComponentClicked, the chosen menu
 * row goes through Run, and the work is done on the shared MidiConfigManager, after which the
 * label is redrawn. Actions that would replace the current config first pass through
 * AskToSaveChanges, which may postpone them until a popup button is pressed. The other widgets are
 * found by name once the GUI is loaded and held as plain pointers, so the methods cope with
 * several of them being absent. Two signals tell the rest of the GUI what to show for the selected
 * controller.
 */
#include "jucevelmaralib/src/midi/widgets/VelmaraToolbarMidiConfig.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/midi/widgets/HoverReset.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// One chooser is shared by every widget instance. As a function-local static it is built on first
// use and lives until program exit, so the pointer kept by the constructor stays valid.
IFileChooserPresenter& SystemChooser()
{
    static JuceFileChooserPresenter chooser;
    return chooser;
}

// Headers and separators take no id, so only real items can be returned as a choice.
void AddEntry(juce::PopupMenu& menu, const MidiMenuEntry& entry, int id)
{
    if (entry.kind == MidiMenuEntry::Kind::Header)
        menu.addSectionHeader(entry.text);
    else if (entry.kind == MidiMenuEntry::Kind::Separator)
        menu.addSeparator();
    else
        menu.addItem(id, entry.text, entry.enabled, entry.ticked);
}

constexpr const char* kElement = "toolbar_midiconfig";

// The rows of the named controllers; an unknown name throws.
std::set<int> ControllerRows(const std::vector<std::string>& names)
{
    // Rows are indexes into kMidiControllerNames. Being a set, it collapses a name that is listed
    // twice.
    std::set<int> rows;
    for (const std::string& name : names) {
        const auto found = std::find(kMidiControllerNames.begin(), kMidiControllerNames.end(), name);
        if (found == kMidiControllerNames.end())
            throw CException(
                std::string("[") + kElement + "] : Unknown midi controller \"" + name +
                    "\". Expected a controller name from MidiConfigManager::kMidiControllerNames.",
                "VelmaraToolbarMidiConfig", __LINE__);
        rows.insert(static_cast<int>(found - kMidiControllerNames.begin()));
    }
    return rows;
}

// Reads the three comma-separated attributes, from the node or its style. The show and hide lists
// exclude each other because both end up in the single set showHide, with showMode telling which
// one it was. With neither given, showMode is false and showHide is empty, which
// OnFallbackConfigLoaded treats as no rule at all.
VelmaraToolbarMidiConfig::ControllerLists ReadControllerLists(
    const DeclarativeUI::ComponentCreation& creation, const XmlNode* style)
{
    const auto list = [&](const char* name) {
        return creation.shared.GetStyledAttributeList(&creation.node, style, name, ",");
    };
    const std::vector<std::string> shown = list("show-midi-config-for");
    const std::vector<std::string> hidden = list("hide-midi-config-for");
    if (!shown.empty() && !hidden.empty())
        throw CException(
            std::string("[") + kElement + "] : can't have both show-midi-config-forand hide-midi-config-for",
            "VelmaraToolbarMidiConfig", __LINE__);
    VelmaraToolbarMidiConfig::ControllerLists lists;
    // Rows 5 to 13 are always in the additional set; the attribute can only add to them, and
    // repeating one of these rows changes nothing.
    lists.additional = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    lists.additional.merge(ControllerRows(list("additional-controllers")));
    lists.showMode = !shown.empty();
    lists.showHide = ControllerRows(lists.showMode ? shown : hidden);
    return lists;
}

}  // namespace

// The manager must be non-null and must outlive this widget, since it is used here and again in
// the destructor. Both timers are one-shot: their callbacks stop the timer first, then check the
// target pointer, which may have been cleared by ComponentDeleted in the meantime.
VelmaraToolbarMidiConfig::VelmaraToolbarMidiConfig(const std::string& name, MidiConfigManager* manager,
                                                   std::string extension, ControllerLists controllers)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mManager(manager),
      mExtension(std::move(extension)),
      mChooser(&SystemChooser()),
      mControllers(std::move(controllers)),
      mFocusTimer(DeclarativeUI::MakeWidgetTimer([this] {
          mFocusTimer->Stop();
          if (mSaveNameEditor)
              mSaveNameEditor->BeginEditing();
      })),
      mHoverTimer(DeclarativeUI::MakeWidgetTimer([this] {
          mHoverTimer->Stop();
          if (mMenuButton)
              SendMouseExit(*mMenuButton);
      }))
{
    RegisterSignal("ShowHideFader", &mShowHideFader);
    RegisterSignal("ShowHideMidiAssign", &mShowHideMidiAssign);
    mManager->AddListener(this);
}

// The timer callbacks capture this, so they are stopped before the members go away, and the
// manager must not keep a listener that no longer exists.
VelmaraToolbarMidiConfig::~VelmaraToolbarMidiConfig()
{
    mFocusTimer->Stop();
    mHoverTimer->Stop();
    mManager->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> VelmaraToolbarMidiConfig::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The style node supplies the extension when the node itself does not set it. Constants are
    // resolved before the text is stored, and it is expected without a leading dot, because the
    // import and export code adds one.
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const std::string extension =
        creation.shared.ResolveConstants(GetStyledStringAttribute(&creation.node, "extension", style, ""));
    return std::make_unique<VelmaraToolbarMidiConfig>(creation.title,
                                                      creation.builder.GetMidiAssignmentManager(), extension,
                                                      ReadControllerLists(creation, style));
}

// Accepts null so that callers can pass lookup results straight in.
void VelmaraToolbarMidiConfig::Listen(DeclarativeUI::SmartComponent* component)
{
    if (component)
        component->AddListener(this);
}

void VelmaraToolbarMidiConfig::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    mMenuButton = FindOwnedChild("Toolbar_MidiConfig_MidiMenu", true);
    mConfigNameLabel = FindOwnedChild("Toolbar_MidiConfig_ConfigName", true);
    Listen(mMenuButton);
}

// Runs after the whole GUI exists because the popups and the selector are looked up by name in the
// shared state, not among this widget's own children. The configs are loaded before the label and
// signals are updated, as both depend on the manager's current names.
void VelmaraToolbarMidiConfig::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    mSavePopup = shared.FindComponent("MidiSavePopup");
    // The editor and buttons are looked up only when the popup itself exists. Without an editor,
    // GetMenu disables Save As.
    if (mSavePopup) {
        mSaveNameEditor = dynamic_cast<TextBox*>(shared.FindComponent("Save MidiConfig Name Editor"));
        mSaveNameLabel = shared.FindComponent("Save MidiConfig Name Label");
        mSaveOkButton = shared.FindComponent("MidiConfig Save Buttons Ok");
        mSaveCancelButton = shared.FindComponent("MidiConfig Save Buttons Cancel");
        Listen(mSaveNameEditor);
        Listen(mSaveOkButton);
        Listen(mSaveCancelButton);
    }
    FindControllerSelector(shared);
    mMessagePopup = dynamic_cast<IMessagePopup*>(shared.FindComponent("MessagePopup"));
    mManager->LoadMIDIConfigs(true);
    // With no current config, fall back to the one belonging to the current controller so that the
    // label has something to show.
    if (mManager->GetCurrentMidiConfigName().empty())
        mManager->SelectMidiConfigForController(mManager->GetCurrentFallbackMidiConfigName());
    RefreshConfigName();
    // Called directly to give both signals a first value matching the controller already selected.
    OnFallbackConfigLoaded();
}

void VelmaraToolbarMidiConfig::FindControllerSelector(DeclarativeUI::SShared& shared)
{
    mControllerSelector =
        dynamic_cast<Combobox*>(shared.FindComponent("Midi_Settings_Select_MidiController"));
    if (!mControllerSelector)
        return;
    Listen(mControllerSelector);
    // The list must not open by itself on mouse down: ComponentClicked first offers to save
    // changes, and PickController opens it afterwards.
    mControllerSelector->SetOpensOnMouseDown(false);
    const std::vector<std::string>& items = mControllerSelector->GetItemTexts();
    // Reordering is skipped for effects and for lists of fewer than two items, which keep their
    // given order.
    if (items.size() >= 2 && !InstrumentRegistry::IsEffect(CurrentProductId()))
        mControllerSelector->SetDisplayOrder(ControllerSelectorOrder(items, mControllers.additional));
}

// The selection is applied only when ShowPopup returns a positive result; otherwise the controller
// stays as it was.
void VelmaraToolbarMidiConfig::PickController()
{
    if (mControllerSelector && mControllerSelector->ShowPopup() > 0)
        mManager->SelectMidiConfigForController(mControllerSelector->GetText());
}

// Stopping first restarts the wait, so a second request replaces the pending one instead of adding
// to it.
void VelmaraToolbarMidiConfig::FocusNameEditorAfter(int ms)
{
    mFocusTimer->Stop();
    mFocusTimer->Start(ms);
}

void VelmaraToolbarMidiConfig::RefreshConfigName()
{
    if (!mConfigNameLabel)
        return;
    // A trailing asterisk marks unsaved changes, so "Live" becomes "Live*". It is added only to
    // the label, never to the name held by the manager.
    mConfigNameLabel->SetText(mManager->GetCurrentMidiConfigName() + (HasUnsavedChanges() ? "*" : ""));
    mConfigNameLabel->repaint();
}

std::vector<MidiMenuEntry> VelmaraToolbarMidiConfig::GetMenu() const
{
    std::vector<MidiMenuEntry> entries = BuildMidiConfigMenu(*mManager);
    for (MidiMenuEntry& entry : entries)
        if (entry.command == MidiMenuCommand::SaveAs && !mSaveNameEditor)
            entry.enabled = false;
    return entries;
}

// Shows the menu and runs the chosen entry. Ids are index plus one because JUCE returns 0 for a
// dismissed menu: picking the third entry returns 3 and runs entries[2]. Headers and separators
// still use up an index, which keeps ids and entries aligned.
void VelmaraToolbarMidiConfig::ShowConfigMenu()
{
    const std::vector<MidiMenuEntry> entries = GetMenu();
    juce::PopupMenu menu;
    for (std::size_t index = 0; index < entries.size(); ++index)
        AddEntry(menu, entries[index], static_cast<int>(index) + 1);
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(mMenuButton));
    if (chosen > 0 && chosen <= static_cast<int>(entries.size()))
        Run(entries[static_cast<std::size_t>(chosen - 1)]);
    // The button is sent a mouse exit 200 ms after the menu is done, to clear its hover state.
    mHoverTimer->Stop();
    mHoverTimer->Start(200);
}

// Import and Select replace the current config, so they go through AskToSaveChanges; the other
// commands run directly.
void VelmaraToolbarMidiConfig::Run(const MidiMenuEntry& entry)
{
    if (!entry.enabled)
        return;
    switch (entry.command) {
        case MidiMenuCommand::SaveAs:
            return OpenSavePopup();
        case MidiMenuCommand::Save:
            return SaveCurrentConfig();
        case MidiMenuCommand::Delete:
            return ConfirmDelete();
        case MidiMenuCommand::SetDefault:
            return SaveDefault(mManager->GetCurrentMidiConfigName());
        case MidiMenuCommand::ResetDefault:
            // An empty name clears the default stored for the current controller.
            return SaveDefault({});
        case MidiMenuCommand::Import:
            return AskToSaveChanges([this] { ImportConfig(); });
        case MidiMenuCommand::Export:
            return ExportConfig();
        case MidiMenuCommand::Select:
            // The entry is captured by value because the action may run after ShowConfigMenu has
            // returned and its entries are gone.
            return AskToSaveChanges([this, entry] { SelectConfig(entry.configName, entry.factory); });
        case MidiMenuCommand::None:
            return;
    }
}

void VelmaraToolbarMidiConfig::SaveCurrentConfig()
{
    if (!mManager->SaveMidiConfig(*mManager->GetCurrentMidiConfig(false), false).written)
        ShowSaveError();
    // Refreshed after success and failure alike, so the asterisk follows what HasUnsavedChanges
    // now reports.
    RefreshConfigName();
}

// The failure is logged even when there is no popup to show it.
void VelmaraToolbarMidiConfig::ShowSaveError()
{
    const std::string path = mManager->GetFiles().userFile;
    LOG_ERROR("gui", "Cannot save MIDI configs to ", path);
    if (!mMessagePopup)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetMessage("The MIDI config could not be saved to " + path + ". Its changes are kept.");
    mMessagePopup->GetComponent()->setVisible(true);
}

// Defaults are kept per controller: the current controller's name gives the row to overwrite, and
// the whole set is then written to the user files.
void VelmaraToolbarMidiConfig::SaveDefault(const std::string& name)
{
    const int row = MidiConfigManager::GetMidiControllerIndex(mManager->GetCurrentFallbackMidiConfigName());
    mManager->controllerDefaultConfigNames[static_cast<std::size_t>(row)] = name;
    if (!mManager->SaveMIDIConfigsToUserFiles())
        LOG_ERROR("gui", "Cannot save MIDI configs");
}

// An empty name means "whatever belongs to the current controller"; DeleteCurrentConfig relies on
// this. Listeners are notified last, once the manager already holds the new selection.
void VelmaraToolbarMidiConfig::SelectConfig(const std::string& name, bool factory)
{
    if (!name.empty())
        mManager->SetCurrentMidiConfigName({name, factory});
    else
        mManager->SelectMidiConfigForController(mManager->GetCurrentFallbackMidiConfigName());
    RefreshConfigName();
    mManager->NotifyMidiConfigChanged();
}

void VelmaraToolbarMidiConfig::OpenSavePopup()
{
    if (!mSavePopup || !mSaveNameEditor)
        return;
    // Clears a message left by an earlier attempt with an empty name.
    if (mSaveNameLabel)
        mSaveNameLabel->SetText("");
    mSavePopup->setVisible(true);
    mSaveNameEditor->SetText(mManager->GetCurrentMidiConfigName());
    // Focus is requested after a delay rather than at once, giving the popup 500 ms to appear.
    FocusNameEditorAfter(500);
}

// Needs the name editor and the save popup to exist. An empty name keeps the popup open with a
// message and returns focus to the editor. A name already used by a user config needs
// confirmation, and until Overwrite is pressed nothing is saved and the popup stays open.
void VelmaraToolbarMidiConfig::ConfirmSave()
{
    const std::string name = mSaveNameEditor->GetEditor().getText().toStdString();
    if (name.empty()) {
        if (mSaveNameLabel) {
            mSaveNameLabel->SetText("Please enter a name for this config");
            mSaveNameLabel->setVisible(true);
        }
        return FocusNameEditorAfter(200);
    }
    // The lookup passes false for the factory flag, so it asks about user configs. Without a
    // message popup there is no way to ask, and the save goes ahead.
    if (!mManager->ContainsMidiConfig({name, false}) || !mMessagePopup) {
        mSavePopup->setVisible(false);
        SaveCurrentConfigAs(name);
        return;
    }
    mMessagePopup->SetPopupType(IMessagePopup::Save);
    mMessagePopup->SetTitle("Save Current Config As... ");
    mMessagePopup->SetMessage("This config name is already in use. Overwrite ?");
    mMessagePopup->SetButton(
        0, "Overwrite",
        [this, name] {
            mSavePopup->setVisible(false);
            SaveCurrentConfigAs(name);
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->GetComponent()->setVisible(true);
}

// Stores the current config as a user config under a new name, selects it and writes the user
// files. The result tells whether writing succeeded; the new config is selected in either case.
bool VelmaraToolbarMidiConfig::SaveCurrentConfigAs(const std::string& name)
{
    const std::string controller = mManager->GetCurrentFallbackMidiConfigName();
    // Both the controller name and a full copy of the config are taken before LoadMIDIConfigs, so
    // unsaved edits do not depend on what the load leaves in the manager.
    MidiAssignmentConfig copy = *mManager->GetCurrentMidiConfig(false);
    mManager->LoadMIDIConfigs(false);
    copy.SetName(false, name);
    // The name is read back from the copy, so the storage key matches the name the config itself
    // reports, even if SetName adjusted it.
    const std::string stored = copy.GetName();
    mManager->StoreMidiConfig({stored, false}, copy, false);
    mManager->SetCurrentMidiConfigName({stored, false});
    // Puts back the controller that was selected before the load.
    mManager->SetCurrentFallbackMidiConfigName(controller);
    const bool saved = mManager->SaveMIDIConfigsToUserFiles();
    if (!saved)
        LOG_ERROR("gui", "Cannot save MIDI configs");
    RefreshConfigName();
    mManager->NotifyMidiConfigChanged();
    return saved;
}

// Runs next at once if nothing is unsaved or there is no popup to ask with. Otherwise it returns
// immediately and next runs only if Discard is pressed. Cancel and Save As both drop it, so after
// saving under a new name the user has to repeat the original action.
void VelmaraToolbarMidiConfig::AskToSaveChanges(std::function<void()> next)
{
    if (!HasUnsavedChanges() || !mMessagePopup)
        return next();
    mMessagePopup->SetPopupType(IMessagePopup::Warning);
    mMessagePopup->SetMessage(
        "Unsaved changes on the current MIDI config will be lost. Would you like to save your "
        "current MIDI config?");
    mMessagePopup->SetButton(
        2, "Cancel", [] { return true; }, true, true);
    mMessagePopup->SetButton(
        1, "Discard",
        [next] {
            // Posted to the message loop so that the popup's button handler finishes first; next
            // may itself open a menu or a file dialog.
            juce::MessageManager::callAsync(next);
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        0, "Save As",
        [this] {
            juce::MessageManager::callAsync([this] { OpenSavePopup(); });
            return true;
        },
        mSaveNameEditor != nullptr, true);
    mMessagePopup->GetComponent()->setVisible(true);
}

// Without a message popup the config is deleted with no question.
void VelmaraToolbarMidiConfig::ConfirmDelete()
{
    if (!mMessagePopup)
        return DeleteCurrentConfig();
    mMessagePopup->SetPopupType(IMessagePopup::Delete);
    mMessagePopup->SetTitle("Delete Current Config");
    mMessagePopup->SetMessage("Are you sure you want to delete this config?");
    mMessagePopup->SetButton(
        0, "Ok",
        [this] {
            DeleteCurrentConfig();
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->GetComponent()->setVisible(true);
}

void VelmaraToolbarMidiConfig::DeleteCurrentConfig()
{
    mManager->DeleteMidiConfig({mManager->GetCurrentMidiConfigName(), false});
    if (!mManager->SaveMIDIConfigsToUserFiles())
        LOG_ERROR("gui", "Cannot save MIDI configs");
    // The deleted config can no longer be current, so the empty name selects the controller's own
    // config and refreshes label and listeners.
    SelectConfig({}, false);
}

void VelmaraToolbarMidiConfig::ImportConfig()
{
    mManager->LoadMIDIConfigs(false);
    FileChooserRequest request;
    request.title = "Import MIDI Configuration File ";
    // An extension "abc" gives the wildcard "*.abc"; with none set, all files are shown.
    request.wildcard = mExtension.empty() ? "*" : "*." + mExtension;
    const auto chosen = mChooser->Choose(request);
    std::string name;
    // The import fills in name. It is tested for being empty because SelectConfig would otherwise
    // take its empty-name branch and switch to the controller's config.
    if (chosen && !chosen->empty() && mManager->ImportMIDIConfigFromFile(chosen->front(), name) &&
        !name.empty())
        SelectConfig(name, false);
}

void VelmaraToolbarMidiConfig::ExportConfig()
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::save;
    request.title = "Export MIDI Configuration";
    request.wildcard = mExtension.empty() ? "*" : "*." + mExtension;
    const std::string file = mManager->GetCurrentMidiConfigName() +
                             (mExtension.empty() ? "" : "." + mExtension);
    // Proposes a file name built from the config name. With config "Live", extension "abc" and
    // last folder "/music", the dialog starts at "/music/Live.abc"; before the first successful
    // export it is just "Live.abc".
    request.startFolder = mLastExportFolder.empty() ? file : mLastExportFolder + "/" + file;
    const auto chosen = mChooser->Choose(request);
    if (!chosen || chosen->empty())
        return;
    const std::string& path = chosen->front();
    // The exported config is named after the file the user chose, without its extension, so it can
    // differ from the current name. The folder is remembered only if the export succeeds.
    if (mManager->ExportCurrentMIDIConfigOnFile(path,
                                                PathTools::RemoveExtension(PathTools::GetFileName(path))))
        mLastExportFolder = PathTools::GetParentFolder(path);
}

void VelmaraToolbarMidiConfig::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                const juce::MouseEvent&)
{
    // Drops a pending focus request before the popup closes. This comes before ConfirmSave, which
    // starts the timer again when the name is empty.
    if (component == mSaveOkButton || component == mSaveCancelButton)
        mFocusTimer->Stop();
    if (component == mMenuButton)
        ShowConfigMenu();
    else if (component == mSaveOkButton)
        ConfirmSave();
    else if (component == mSaveCancelButton && mSavePopup)
        mSavePopup->setVisible(false);
    else if (component == mControllerSelector)
        AskToSaveChanges([this] { PickController(); });
}

void VelmaraToolbarMidiConfig::ReturnKeyPressed(DeclarativeUI::SmartComponent* component)
{
    // The second test keeps a null component from matching a null editor.
    if (component == mSaveNameEditor && mSaveNameEditor)
        ConfirmSave();
}

// Whichever component was deleted, all the looked-up pointers are cleared, as none of them is
// owned here. The null checks elsewhere then turn the related actions off.
void VelmaraToolbarMidiConfig::ComponentDeleted(DeclarativeUI::SmartComponent*)
{
    mMenuButton = mConfigNameLabel = mSavePopup = mSaveNameLabel = mSaveOkButton = mSaveCancelButton =
        nullptr;
    mSaveNameEditor = nullptr;
    mMessagePopup = nullptr;
    mControllerSelector = nullptr;
}

// Updates the two visibility signals for the current controller. A name not in
// kMidiControllerNames leaves both at their previous values.
void VelmaraToolbarMidiConfig::OnFallbackConfigLoaded()
{
    const std::string controller = mManager->GetCurrentFallbackMidiConfigName();
    LOG_NOTICE("midi", "FallbackConfigLoaded ", controller);
    const auto found = std::find(kMidiControllerNames.begin(), kMidiControllerNames.end(), controller);
    if (found == kMidiControllerNames.end())
        return;
    const int row = static_cast<int>(found - kMidiControllerNames.begin());
    // The comparison serves both list kinds. With a show list of {2}, row 2 sends 1 and row 3
    // sends 0; with a hide list of {2}, row 2 sends 0 and row 3 sends 1. An empty list sends
    // nothing.
    if (!mControllers.showHide.empty())
        mShowHideMidiAssign(mControllers.showHide.contains(row) == mControllers.showMode ? 1 : 0);
    // The fader signal is 0 for rows 1, 11 and 12 and 1 for the rest, whatever the show and hide
    // lists say.
    mShowHideFader(row == 1 || row == 11 || row == 12 ? 0 : 1);
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Runs the preset bar of the software mixer: it loads, saves, renames, deletes, imports and
 * exports presets and shows the current one's name. A click or menu choice first becomes a
 * request; if unsaved changes are at stake and a message popup exists, the request is put off into
 * a popup button's callback, otherwise it runs at once. The name, the modified flag and the
 * factory flag are the shared state: an action sets them, then writes them to the displayed name
 * and to the parameters, and parameter writes come back in through UpdateViewFromModel. A watch on
 * the preset parameters sets the modified flag, so loading and saving clear it after the file
 * work. Steps that may throw run through Guarded, which turns an exception into a logged and shown
 * error.
 */
#include "tscc/src/gui/SoftwareMixerToolbar.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/windows/Flex.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/params/AppConstants.h"
#include "tscc/src/Controller/params/MixerPresetFile.h"
#include "tscc/src/Controller/params/MixerPresetWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Velmara::Tessaro {

namespace fs = std::filesystem;

using JuceVelmaraLib::IButton;
using JuceVelmaraLib::IMessagePopup;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using MessagePopupPtr = JuceVelmaraLib::MessagePopup*;

namespace {

constexpr const char* kPresetCategory = "preset";
// Preference names: WarningOn reads them, and a ticked "don't show again" box stores kZeroText
// under them, which turns that question off.
constexpr const char* kWarnOverwrite = "Pref_WarnAboutPresetOverwrite";
constexpr const char* kWarnDelete = "Pref_WarnAboutPresetDelete";
constexpr const char* kDontShowAgain = "Don't show this again";
// 0 printed with "%f".
constexpr const char* kZeroText = "0.000000";
// Glyphs of the icon font, as UTF-8.
constexpr const char* kNewIcon = "\xEE\xA8\x92";     // U+EA12
constexpr const char* kSaveAsIcon = "\xEE\xA8\x9C";  // U+EA1C
constexpr const char* kRenameIcon = "\xEF\x81\x84";  // U+F044

std::string Tr(const std::string& text)
{
    return TranslateText(text);
}

std::string FilePattern()
{
    return std::string("*") + kMixerPresetExtension;
}

// Empty when the platform names no such folder; ExportPreset then proposes a bare file name.
std::string DocumentsFolder()
{
    return Velmara::Platform::FindFolder(Velmara::Platform::Folder::Documents).value_or(std::string());
}

// The first owned child of type T at any depth: each child, then its own children, in order.
template <typename T>
T* FindDescendantAs(SmartComponent& parent)
{
    for (std::size_t i = 0; i < parent.GetOwnedChildCount(); ++i) {
        SmartComponent* child = parent.GetOwnedChildAt(i);
        // A match is returned before its own children are looked at, so an outer component wins
        // over one nested in it.
        if (auto* typed = dynamic_cast<T*>(child))
            return typed;
        if (T* found = FindDescendantAs<T>(*child))
            return found;
    }
    return nullptr;
}

// A popup button's callback, run on a copy of its body: the body may set the popup's buttons again
// (a nested prompt), which destroys the callback while it runs. The body hides the popup itself.
IMessagePopup::Callback Detached(std::function<void()> body)
{
    return [body = std::move(body)] {
        // The copy lives on the stack, so what the body captured stays valid until it returns.
        const std::function<void()> run = body;
        run();
        return false;
    };
}

// The prompts here put the accepting answer at index 0 and the others above it: Ok 0 and Cancel 1,
// or Save 0, Discard 1 and Cancel 2.
void SetPopupButton(IMessagePopup& popup, int index, const std::string& caption, std::function<void()> body)
{
    popup.SetButton(index, caption, Detached(std::move(body)), true, true);
}

// A popup without a checkbox counts as not ticked. The callbacks read this before they hide the
// popup.
bool IsTicked(const IMessagePopup& popup)
{
    return popup.GetCheckbox() != nullptr && popup.GetCheckbox()->GetToggleState();
}

}  // namespace

// The watch is built from mServices, not from the argument, which has been moved from by then;
// mServices must therefore be declared ahead of mWatch. The preset file is dereferenced here and
// must not be null.
SoftwareMixerToolbar::SoftwareMixerToolbar(
    const std::string& name, JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, Services services)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      IViewControlled(generator, paramIds, this),
      mServices(std::move(services)),
      mWatch(std::make_unique<MixerPresetWatch>(mServices.presetFile->GetParameters(),
                                                [this] { MarkModified(); }))
{}

SoftwareMixerToolbar::~SoftwareMixerToolbar()
{
    // These widgets belong to the GUI and may be gone already, or never have been found;
    // StopListening passes over a null.
    for (SmartComponent* component : {static_cast<SmartComponent*>(mSettings.getComponent()),
                                      static_cast<SmartComponent*>(mName.getComponent()),
                                      static_cast<SmartComponent*>(mPrevious.getComponent()),
                                      static_cast<SmartComponent*>(mNext.getComponent()),
                                      static_cast<SmartComponent*>(mDropdown.getComponent())})
        StopListening(component);
    // The rows belong to the list's container, which the GUI's teardown may be destroying: they are
    // only left, not deleted.
    for (const Row& row : mRows)
        StopListening(row.button.getComponent());
}

std::unique_ptr<SoftwareMixerToolbar> SoftwareMixerToolbar::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation, Services services)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes parameters;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title,
                                                            creation.shared, "param");
    // The position of an id decides its meaning (name, modified, factory, reset), so the single id
    // goes in front unless it is there already: 7 with {8, 9} gives {7, 8, 9}, while 7 with {7, 8}
    // stays as it is.
    std::vector<int> ids = parameters.paramIds;
    if (parameters.paramId != -1 && (ids.empty() || ids.front() != parameters.paramId))
        ids.insert(ids.begin(), parameters.paramId);
    return std::make_unique<SoftwareMixerToolbar>(creation.title, creation.shared.controllerGenerator, ids,
                                                  std::move(services));
}

void SoftwareMixerToolbar::ReadExtraAttributes(const JuceVelmaraLib::XmlNode& node,
                                               const JuceVelmaraLib::XmlNode* style,
                                               JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    // This length cuts names in SavePresetAs and RenamePreset and is handed to the text popups.
    mMaxNameLength = JuceVelmaraLib::XMLUtils::GetBoundedIntAttribute(
        &node, style, "preset-max-length", mMaxNameLength, std::numeric_limits<int>::max(),
        shared.numericConstants);
}

// Runs once the whole GUI exists, since the buttons and the dropdown are looked up by name among
// components the toolbar does not own.
void SoftwareMixerToolbar::InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    PopupsHelper::Init(shared);
    const std::string context = GetComponentName();
    mSettings = shared.GetRequiredComponentAs<IButton>(kSettingsButton, context, "ibutton");
    mName = shared.GetRequiredComponentAs<IButton>(kNameButton, context, "ibutton");
    // The two arrow buttons are optional: they are not fetched as required, and Listen skips a
    // null.
    mPrevious = shared.GetComponentAs<IButton>(kPreviousButton);
    mNext = shared.GetComponentAs<IButton>(kNextButton);
    mDropdown =
        shared.GetRequiredComponentAs<JuceVelmaraLib::ATopLevelComponent>(kDropdown, context, "toplevel");
    for (SmartComponent* component : {static_cast<SmartComponent*>(mSettings.getComponent()),
                                      static_cast<SmartComponent*>(mName.getComponent()),
                                      static_cast<SmartComponent*>(mPrevious.getComponent()),
                                      static_cast<SmartComponent*>(mNext.getComponent()),
                                      static_cast<SmartComponent*>(mDropdown.getComponent())})
        Listen(component);
    // The state the parameters hold; a pending reset request waits for its next write.
    for (int index : {kNameParam, kModifiedParam, kFactoryParam})
        if (static_cast<std::size_t>(index) < GetParams().size())
            UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(index)));
}

// An open list is closed because ShowPresetList works out its height from the scale factor at
// opening; the next opening measures it afresh.
void SoftwareMixerToolbar::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (mDropdown != nullptr && mDropdown->isVisible())
        mDropdown->Hide();
}

// Takes a parameter's value into the matching member. The flags are floats read as true above 0.5.
// An id without a controller changes no member, but the name display is still refreshed, which
// also closes an open list.
void SoftwareMixerToolbar::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    JuceVelmaraLib::IParameterController* controller = GetParamController(id);
    if (controller != nullptr) {
        switch (GetParamIdxFromId(id)) {
            case kNameParam:
                mCurrentName = controller->GetValueAsString();
                break;
            case kModifiedParam:
                mModified = controller->GetValue() > 0.5f;
                break;
            case kFactoryParam:
                mFactory = controller->GetValue() > 0.5f;
                break;
            case kResetParam:
                // A reset is a request, not a state: it loads the default preset directly, without
                // asking about unsaved changes, and is then written back to 0. That write fails
                // this test, so it starts no second load, and a later 1 counts as a new request.
                if (controller->GetValue() > 0.5f) {
                    mModified = false;
                    Guarded("Load preset", [this] { LoadPreset(DefaultEntry()); });
                    // Reached after a failed load too, as Guarded has caught the exception;
                    // otherwise the request would stay set.
                    SetParamValue(id, 0.0f, true);
                }
                break;
            default:
                break;
        }
    }
    UpdatePresetNameDisplay();
}

void SoftwareMixerToolbar::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // A null must stop here: it would compare equal to an arrow button that was not found.
    if (component == nullptr)
        return;
    // The settings and name buttons are toggles and act when switched on. A click that switches
    // one off falls through to the row search, matches no row and ends there.
    if (component == mSettings && mSettings->GetToggleState()) {
        ShowPresetMenu();
    } else if (component == mName && mName->GetToggleState()) {
        Guarded("Preset list", [this] { ShowPresetList(); });
    } else if (component == mPrevious) {
        SelectPreviousPreset();
    } else if (component == mNext) {
        SelectNextPreset();
    } else {
        const auto row = std::find_if(mRows.begin(), mRows.end(),
                                      [component](const Row& entry) { return entry.button == component; });
        if (row == mRows.end())
            return;
        if (mDropdown != nullptr)
            mDropdown->Hide();
        // A copy, so that the load does not hang on mRows, which RemoveRows empties.
        const MixerPresetEntry entry = row->entry;
        RequestLoadPreset(entry);
    }
}

void SoftwareMixerToolbar::BuildPresetMenu(juce::PopupMenu& menu) const
{
    // All items stay enabled, whatever the current preset; HandlePresetMenuResult is where a
    // rename or delete of a factory preset is turned down with a message.
    for (const auto& [id, text] :
         {std::pair{kNew, "New preset..."}, std::pair{kSave, "Save"}, std::pair{kSaveAs, "Save preset as..."},
          std::pair{kImport, "Import preset..."}, std::pair{kExport, "Export preset..."},
          std::pair{kRename, "Rename preset"}, std::pair{kDelete, "Delete preset"}})
        menu.addItem(id, juce::String::fromUTF8(Tr(text).c_str()), true, false);
}

// Returns whether the id is one of the menu's, not whether the action succeeded: a refused rename
// or a prompt still waiting for its answer also gives true.
bool SoftwareMixerToolbar::HandlePresetMenuResult(int id)
{
    // Questions need the message popup; without one, New and Import go ahead without asking about
    // unsaved changes.
    const bool withPrompt = GetMessagePopup() != nullptr;
    switch (id) {
        case kNew:
            if (mModified && withPrompt)
                AskSaveChanges("New preset", "before loading?", [this] { StartNew(); });
            else
                Guarded("New preset", [this] { StartNew(); });
            return true;
        case kSave:
            Guarded("Save preset", [this] { SavePreset(); });
            return true;
        case kSaveAs:
            OpenSaveAsPopup();
            return true;
        case kImport:
            if (mModified && withPrompt)
                AskSaveChanges("Import preset", "before importing?",
                               [this] { ImportPresetFromFileDialog(); });
            else
                ImportPresetFromFileDialog();
            return true;
        case kExport:
            ExportPreset();
            return true;
        case kRename:
            if (mFactory && withPrompt)
                ShowErrorMessage("Rename preset", "You cannot rename factory presets.");
            else
                OpenRenamePopup();
            return true;
        case kDelete:
            if (mFactory && withPrompt)
                ShowErrorMessage("Delete preset", "You cannot delete factory presets.");
            else
                AskDelete();
            return true;
        default:
            return false;
    }
}

void SoftwareMixerToolbar::ShowPresetMenu()
{
    juce::PopupMenu menu;
    BuildPresetMenu(menu);
    const int choice = mServices.host->ShowMenu(menu, juce::PopupMenu::Options()
                                                          .withTargetComponent(mSettings.getComponent())
                                                          .withMinimumWidth(mSettings->getWidth()));
    // The button stayed on while the menu was open. It is switched off so that the next click
    // turns it on again, which ComponentClicked waits for; the pointer is tested again because the
    // button may have gone in the meantime.
    if (mSettings != nullptr)
        mSettings->SetToggleState(false);
    // JUCE gives 0 for a menu closed without a choice, so no item may use 0 as its id.
    if (choice != 0)
        HandlePresetMenuResult(choice);
}

// Whether the file exists is not looked at here; LoadPreset deals with a missing one.
MixerPresetEntry SoftwareMixerToolbar::DefaultEntry() const
{
    return {kDefaultPreset, true, mServices.folders.FactoryFile(kDefaultPreset)};
}

void SoftwareMixerToolbar::RequestLoadPreset(const MixerPresetEntry& entry)
{
    // The prompt's callback runs after this method has returned, so it captures the entry by
    // value; the direct path below runs at once and can use a reference.
    if (mModified && GetMessagePopup() != nullptr)
        AskSaveChanges("Load preset", "before loading?", [this, entry] { LoadPreset(entry); });
    else
        Guarded("Load preset", [this, &entry] { LoadPreset(entry); });
}

// Loads without asking; RequestLoadPreset is the way in when unsaved changes matter. An exception
// from the import goes up to the caller's Guarded.
void SoftwareMixerToolbar::LoadPreset(const MixerPresetEntry& entry)
{
    mCurrentName = entry.name;
    mFactory = entry.factory;
    std::error_code error;
    if (fs::is_regular_file(entry.path, error)) {
        mServices.presetFile->Import(entry.path);
        RefreshPresetList();
        // Cleared after the import, so that a MarkModified call made while the parameters change
        // does not leave the fresh preset marked as edited.
        mModified = false;
        UpdatePresetNameDisplay();
        PushStateToParameters();
        DeactivateOtherRows();
        return;
    }
    // A missing file is not thrown as an error: the parameters go back to their defaults under the
    // default preset's name. This path is taken for any entry whose file is gone, not just the
    // default one.
    LOG_ERROR(kPresetCategory, "Cannot find factory default preset.");
    mServices.presetFile->ResetToDefaults();
    mCurrentName = kDefaultPreset;
    mModified = false;
    UpdatePresetNameDisplay();
    PushStateToParameters();
}

void SoftwareMixerToolbar::MarkModified()
{
    // The first change after a load or save does the work; later ones end here, so a dragged
    // control does not rewrite the label and the parameter at each step.
    if (mModified)
        return;
    // Set before the parameter is written, so that a call coming back during the write returns
    // early.
    mModified = true;
    UpdatePresetNameDisplay();
    if (GetParams().size() > kModifiedParam)
        SetParamValue(GetParamIdFromIdx(kModifiedParam), 1.0f, true);
}

// An edited user preset is written over its own file. A factory preset, edited or not, and an
// edited preset without a name go to the popup for a new name. An unchanged user preset needs no
// save.
void SoftwareMixerToolbar::SavePreset()
{
    if (mModified && !mCurrentName.empty() && !mFactory) {
        mSavePending = true;
        SavePresetAs(mCurrentName);
    } else if (mModified || mFactory) {
        OpenSaveAsPopup();
    }
}

void SoftwareMixerToolbar::SavePresetAs(const std::string& name)
{
    // A limit of 5 turns "Drums2" into "Drums". A negative limit counts as 0, as the cast would
    // otherwise make it a huge length.
    mCurrentName = name.substr(0, static_cast<std::size_t>(std::max(mMaxNameLength, 0)));
    mFactory = false;
    const fs::path& root = mServices.folders.userRoot;
    // Thrown rather than shown here: the callers run this inside Guarded, which reports it.
    if (root.empty())
        throw std::runtime_error("No user data folder to save presets in.");
    fs::create_directories(mServices.folders.UserFolder());
    // Written before the modified flag is cleared, so a failed export leaves the preset marked as
    // edited.
    mServices.presetFile->Export(mServices.folders.UserFile(mCurrentName));
    RefreshPresetList();
    mModified = false;
    UpdatePresetNameDisplay();
    PushStateToParameters();
    DeactivateOtherRows();
    // Last, because SaveThenWait takes this flag as the sign that the save is over. If a step
    // above throws, Guarded clears it instead.
    mSavePending = false;
}

// Moves the user file to the new name and leaves the modified flag alone: unsaved edits are not
// written by a rename and remain unsaved.
void SoftwareMixerToolbar::RenamePreset(const std::string& name)
{
    // Kept before mCurrentName is replaced, as the old file's path is made from it.
    const std::string oldName = mCurrentName;
    mCurrentName = name.substr(0, static_cast<std::size_t>(std::max(mMaxNameLength, 0)));
    const fs::path from = mServices.folders.UserFile(oldName);
    std::error_code error;
    // With no file under the old name, or an unchanged name, nothing is moved and just the name
    // shown and the parameters are refreshed.
    if (fs::exists(from, error) && from != mServices.folders.UserFile(mCurrentName)) {
        const fs::path to = mServices.folders.UserFile(mCurrentName);
        // This overload reports through the error code, so a failure leads to the copy below. The
        // copy and the removal do throw, and the source is removed only after the copy has
        // succeeded.
        fs::rename(from, to, error);
        if (error) {  // another file system: copy, then remove
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
            fs::remove(from);
        }
    }
    RefreshPresetList();
    UpdatePresetNameDisplay();
    PushStateToParameters();
    DeactivateOtherRows();
}

void SoftwareMixerToolbar::DeleteCurrentPreset()
{
    const fs::path file = mServices.folders.UserFile(mCurrentName);
    if (fs::exists(file))
        fs::remove(file);
    // Cleared first, or RequestLoadPreset would offer to save changes to the preset just deleted.
    mModified = false;
    RequestLoadPreset(DefaultEntry());
    // LoadPreset rescans the folders only when it finds the file; this call drops the deleted
    // entry from the list in the other case too.
    RefreshPresetList();
}

void SoftwareMixerToolbar::ImportPresetFile(const fs::path& path)
{
    const std::string name = PresetNameOfFile(path);
    // Tested before the import, so a refused file leaves the parameters as they were.
    if (!IsValidPresetName(name)) {
        ShowErrorMessage("Preset import failed", "The filename contains some unsuported characters.");
        return;
    }
    Guarded("Preset import failed", [this, &path, &name] {
        mServices.presetFile->Import(path);
        // The import has put the file's values into the parameters; saving them under the file's
        // name makes it the current user preset.
        SavePresetAs(name);
    });
}

void SoftwareMixerToolbar::ExportPreset()
{
    mSavePending = true;
    const std::string documents = DocumentsFolder();
    // The extension is added to the text rather than replaced in the path, so a name such as
    // "v1.2" keeps its ".2". Without a documents folder the proposal is just the name and the
    // extension.
    const std::string initial =
        (documents.empty() ? fs::path(mCurrentName) : fs::path(documents) / mCurrentName).string() +
        kMixerPresetExtension;
    const std::string chosen =
        mServices.host->ChooseFileToSave(Tr(std::string(kExportPresetTitle)), initial, FilePattern());
    // An empty path means that no file was chosen.
    if (chosen.empty())
        return;
    Guarded("Export preset", [this, &chosen] {
        // Exporting writes a copy elsewhere: the current name and the modified flag stay as they
        // are.
        mServices.presetFile->Export(chosen);
        mSavePending = false;
    });
}

void SoftwareMixerToolbar::ImportPresetFromFileDialog()
{
    const std::string chosen = mServices.host->ChooseFileToOpen(Tr(std::string(kImportPresetTitle)),
                                                                DocumentsFolder(), FilePattern());
    if (!chosen.empty())
        ImportPresetFile(chosen);
}

// Replaces the whole vector, so references and iterators into mPresets do not survive this call.
void SoftwareMixerToolbar::RefreshPresetList()
{
    mPresets = mServices.folders.List();
}

void SoftwareMixerToolbar::SelectPreviousPreset()
{
    SelectNeighbour(-1);
}

void SoftwareMixerToolbar::SelectNextPreset()
{
    SelectNeighbour(1);
}

void SoftwareMixerToolbar::SelectNeighbour(int step)
{
    // Read again first, so that presets added or removed on disk since the last scan are counted.
    RefreshPresetList();
    if (mPresets.empty())
        return;
    const auto current =
        std::find_if(mPresets.begin(), mPresets.end(), [this](const MixerPresetEntry& entry) {
            // Both are compared, since a user preset may bear the name of a factory one.
            return entry.name == mCurrentName && entry.factory == mFactory;
        });
    // A current preset that is not in the list has no neighbours; either arrow then leads to the
    // first entry.
    if (current == mPresets.end()) {
        RequestLoadPreset(mPresets.front());
        return;
    }
    const auto index = static_cast<int>(current - mPresets.begin());
    // The ends do not wrap round: with three presets, index 2 and step 1 give 3, clamped to 2, so
    // the last one is requested again.
    const int target = std::clamp(index + step, 0, static_cast<int>(mPresets.size()) - 1);
    // A copy, because LoadPreset refreshes the list and so replaces the element this came from.
    const MixerPresetEntry entry = mPresets[static_cast<std::size_t>(target)];
    RequestLoadPreset(entry);
}

// Fills the dropdown with one button per preset, each modelled on a template button found inside
// it, and fits the height to the number of rows.
void SoftwareMixerToolbar::ShowPresetList()
{
    RefreshPresetList();
    if (mDropdown == nullptr)
        return;
    auto* container = FindDescendantAs<JuceVelmaraLib::DeclarativeUI::Flex>(*mDropdown);
    // The first button in search order is the template. It has to come ahead of the rows, as those
    // of the previous opening are still in place during this search.
    auto* rowTemplate = FindDescendantAs<IButton>(*mDropdown);
    auto* scrollArea = FindDescendantAs<JuceVelmaraLib::ZoomableComponent>(*mDropdown);
    // Done before the test below, so old rows go even if the layout lacks a part, and before
    // mRowContainer is set, as the old container is the one that owns them.
    RemoveRows();
    if (container == nullptr || rowTemplate == nullptr)
        return;
    mRowContainer = container;
    // The template's first child serves as the model for the icon that marks factory presets;
    // without it the rows simply have no icon.
    SmartComponent* iconTemplate = rowTemplate->GetOwnedChildCount() > 0 ? rowTemplate->GetOwnedChildAt(0)
                                                                         : nullptr;
    for (const MixerPresetEntry& entry : mPresets) {
        auto row = std::make_unique<IButton>(entry.name);
        row->setBounds(rowTemplate->getBounds());
        row->CopyAttributes(*rowTemplate);
        row->SetText(entry.name);
        if (entry.factory && iconTemplate != nullptr) {
            auto icon = std::make_unique<SmartComponent>(entry.name + "Icon");
            icon->setBounds(iconTemplate->getBounds());
            icon->CopyAttributes(*iconTemplate);
            icon->setVisible(true);
            row->addAndMakeVisible(*icon);
            row->AddOwnedChild(std::move(icon));
        }
        row->SetToggleState(entry.name == mCurrentName && entry.factory == mFactory);
        row->AddListener(this);
        row->setVisible(true);
        container->addAndMakeVisible(*row);
        // The plain pointer is taken before the move: the container owns the row from here on, and
        // mRows just refers to it, together with the entry a click on it will load.
        IButton* added = row.get();
        container->AddOwnedChild(std::move(row));
        mRows.push_back({added, entry});
    }
    // Declared sizes are unscaled. At scale 1.5, a declared height of 200 allows 300; four rows of
    // 20 need 120 and get it, while twenty rows need 600 and are held to 300.
    const float scale = GetScaleFactor();
    const float maximum = scale * static_cast<float>(mDropdown->GetDeclaredBounds().getHeight());
    const float content = static_cast<float>(mPresets.size()) *
                          static_cast<float>(rowTemplate->GetDeclaredBounds().getHeight()) * scale;
    const int height = static_cast<int>(std::min(content, maximum));
    mDropdown->SetHeight(height);
    if (scrollArea != nullptr) {
        scrollArea->SetHeight(height);
        // The vertical bar shows once the height reaches the maximum, which includes rows that
        // just fill it.
        scrollArea->GetViewport().setScrollBarsShown(height == static_cast<int>(maximum), false, false,
                                                     false);
    }
    // Laid out once, after all the rows are in.
    container->LayoutOwnedChildren();
}

// Keeps the order of the list; a row whose button has been deleted elsewhere appears as null.
std::vector<IButton*> SoftwareMixerToolbar::GetRows() const
{
    std::vector<IButton*> rows;
    for (const Row& row : mRows)
        rows.push_back(row.button.getComponent());
    return rows;
}

void SoftwareMixerToolbar::RemoveRows()
{
    while (!mRows.empty()) {
        IButton* row = mRows.back().button.getComponent();
        // Taken out of mRows before the button is deleted, so the list does not refer to it during
        // the deletion. A button already gone just loses its entry.
        mRows.pop_back();
        if (row == nullptr)
            continue;
        row->RemoveListener(this);
        if (mRowContainer != nullptr)
            mRowContainer->DeleteOwnedChild(row);
    }
}

void SoftwareMixerToolbar::UpdatePresetNameDisplay()
{
    // The star belongs to the label alone: "Drums" is shown as "Drums *", while mCurrentName stays
    // plain because file names are made from it.
    if (mName != nullptr)
        mName->SetText(mModified ? mCurrentName + " *" : mCurrentName);
    if (mDropdown != nullptr && mDropdown->isVisible())
        mDropdown->Hide();
}

// Called once the members have their final values. A parameter the layout does not provide is left
// out by the size tests.
void SoftwareMixerToolbar::PushStateToParameters()
{
    const auto idAt = [this](int index) { return GetParamIdFromIdx(index); };
    if (GetParams().size() > kNameParam)
        SetParamValueFromText(idAt(kNameParam), mCurrentName, true);
    if (GetParams().size() > kModifiedParam)
        SetParamValue(idAt(kModifiedParam), mModified ? 1.0f : 0.0f, true);
    if (GetParams().size() > kFactoryParam)
        SetParamValue(idAt(kFactoryParam), mFactory ? 1.0f : 0.0f, true);
}

// Rows carry their entry's name as component name, which is compared here. This switches rows off
// and none on; the current row is marked when ShowPresetList builds the list.
void SoftwareMixerToolbar::DeactivateOtherRows()
{
    for (const Row& row : mRows)
        if (row.button != nullptr && row.button->GetToggleState() &&
            row.button->GetComponentName() != mCurrentName)
            row.button->SetToggleState(false);
}

void SoftwareMixerToolbar::StartNew()
{
    // The question about unsaved changes has been dealt with before this point; clearing the flag
    // keeps RequestLoadPreset from asking it again.
    mModified = false;
    RequestLoadPreset(DefaultEntry());
    // Opened after the default preset is loaded, so the name entered is saved with the default
    // values as its starting point.
    OpenNewPresetPopup();
}

void SoftwareMixerToolbar::OpenNewPresetPopup()
{
    if (auto* popup = dynamic_cast<JuceVelmaraLib::TextInputPopup*>(GetTextInputPopup())) {
        popup->Open([this](const std::string& name) { return AcceptNewPresetName(name); }, mMaxNameLength, "",
                    Tr("New preset"), kNewIcon);
        popup->Show();
    }
}

void SoftwareMixerToolbar::OpenSaveAsPopup()
{
    auto* popup = dynamic_cast<JuceVelmaraLib::TextInputPopup*>(GetTextInputPopup());
    if (popup == nullptr)
        return;
    // The save is pending until the name is accepted and written, or the popup is cancelled;
    // SaveThenWait relies on this to know when to go on.
    mSavePending = true;
    popup->Open([this](const std::string& name) { return AcceptSaveAsName(name); }, mMaxNameLength,
                mCurrentName, Tr("Save preset as"), kSaveAsIcon);
    popup->SetCancelCallback([this] { mSavePending = false; });
    popup->Show();
}

void SoftwareMixerToolbar::OpenRenamePopup()
{
    if (auto* popup = dynamic_cast<JuceVelmaraLib::TextInputPopup*>(GetTextInputPopup())) {
        popup->Open([this](const std::string& name) { return AcceptRenameName(name); }, mMaxNameLength,
                    mCurrentName, Tr("Rename preset"), kRenameIcon);
        popup->Show();
    }
}

bool SoftwareMixerToolbar::AcceptNewPresetName(const std::string& name)
{
    return AcceptName(name, Overwrite::New);
}

bool SoftwareMixerToolbar::AcceptSaveAsName(const std::string& name)
{
    return AcceptName(name, Overwrite::SaveAs);
}

bool SoftwareMixerToolbar::AcceptRenameName(const std::string& name)
{
    return AcceptName(name, Overwrite::Rename);
}

// Common end of the three name popups. Returns false for an invalid name, with nothing saved; true
// means the name was taken, though an overwrite question may still be open.
bool SoftwareMixerToolbar::AcceptName(const std::string& name, Overwrite kind)
{
    const std::string title = kind == Overwrite::New      ? "New preset"
                              : kind == Overwrite::SaveAs ? "Save preset"
                                                          : "Rename preset";
    // Captures by value, because the popup's Ok may run it long after this method has returned;
    // the inner step runs at once and can use references.
    const auto act = [this, kind, name, title] {
        Guarded(title, [this, kind, &name] {
            if (kind == Overwrite::Rename)
                RenamePreset(name);
            else
                SavePresetAs(name);
        });
    };
    MessagePopupPtr popup = GetMessagePopup();
    const bool exists = std::any_of(mPresets.begin(), mPresets.end(), [&name](const MixerPresetEntry& entry) {
        // Factory presets do not count: the save goes to the user folder and leaves their files
        // alone.
        return !entry.factory && entry.name == name;
    });
    if (popup != nullptr && exists && WarningOn(kWarnOverwrite)) {
        popup->SetPopupType(IMessagePopup::Warning);
        popup->SetTitle(Tr(title));
        popup->SetMessage(
            Tr("A preset with the name {" + name + "} already exists. Do you want to overwrite it?"));
        SetPopupButton(*popup, 1, Tr("Cancel"), [this, popup] {
            popup->Hide();
            mSavePending = false;
        });
        SetPopupButton(*popup, 0, Tr("Ok"), [this, popup, act] {
            const bool dontAsk = IsTicked(*popup);
            popup->Hide();
            if (dontAsk)
                mServices.host->SetPreference(kWarnOverwrite, kZeroText);
            // Runs after the popup is hidden: a failure shows its message in the same popup, and
            // hiding it afterwards would take that message away.
            act();
        });
        popup->SetCheckbox(Tr(kDontShowAgain), [] { return true; }, {0});
        popup->Show();
        return true;
    }
    if (!IsValidPresetName(name))
        return false;
    act();
    return true;
}

void SoftwareMixerToolbar::AskDelete()
{
    MessagePopupPtr popup = GetMessagePopup();
    // With no popup to ask in, or the warning switched off, the preset is deleted without a
    // question.
    if (popup == nullptr || !WarningOn(kWarnDelete)) {
        Guarded("Delete preset", [this] { DeleteCurrentPreset(); });
        return;
    }
    popup->SetPopupType(IMessagePopup::Delete);
    popup->SetTitle(Tr("Delete preset"));
    popup->SetMessage(Tr("Are you sure you want to delete preset {" + mCurrentName + "}?"));
    SetPopupButton(*popup, 1, Tr("Cancel"), [popup] { popup->Hide(); });
    SetPopupButton(*popup, 0, Tr("Ok"), [this, popup] {
        const bool dontAsk = IsTicked(*popup);
        popup->Hide();
        if (dontAsk)
            mServices.host->SetPreference(kWarnDelete, kZeroText);
        // As with overwriting, the popup is hidden first because a failed deletion reports its
        // error in it.
        Guarded("Delete preset", [this] { DeleteCurrentPreset(); });
    });
    popup->SetCheckbox(Tr(kDontShowAgain), [] { return true; }, {0});
    popup->Show();
}

// A preference never stored reads as empty and counts as on. "1" is on and "0.000000" is off; text
// that is not a number parses as 0 and is off as well.
bool SoftwareMixerToolbar::WarningOn(const char* preference)
{
    const std::string text = mServices.host->GetPreference(preference);
    return text.empty() || std::strtof(text.c_str(), nullptr) > 0.0f;
}

// Needs a message popup, which the callers test for. Cancel drops the waiting step; Discard and
// Save both lead to it.
void SoftwareMixerToolbar::AskSaveChanges(const std::string& title, const std::string& question,
                                          std::function<void()> then)
{
    MessagePopupPtr popup = GetMessagePopup();
    popup->SetPopupType(IMessagePopup::Warning);
    popup->SetTitle(Tr(title));
    popup->SetMessage(Tr("Save changes to {" + mCurrentName + "} " + question));
    SetPopupButton(*popup, 2, Tr("Cancel"), [popup] { popup->Hide(); });
    SetPopupButton(*popup, 1, Tr("Discard"), [this, popup, title, then] {
        popup->Hide();
        // The modified flag is still set here, so the step must not ask again: the callers pass
        // LoadPreset itself, StartNew, which clears the flag, or the import dialog.
        Guarded(title, then);
    });
    SetPopupButton(*popup, 0, Tr("Save"), [this, popup, title, then] {
        popup->Hide();
        // The waiting step may replace the parameter values, so it has to come after the save is
        // over.
        SaveThenWait();
        Guarded(title, then);
    });
    popup->Show();
}

void SoftwareMixerToolbar::SaveThenWait()
{
    Guarded("Save preset", [this] { SavePreset(); });
    // The save ends in a popup's answer; nothing is awaited once no popup is left to give it.
    const auto popupOpen = [this] {
        IMessagePopup* text = GetTextInputPopup();
        MessagePopupPtr message = GetMessagePopup();
        return (text != nullptr && text->GetComponent()->isVisible()) ||
               (message != nullptr && message->isVisible());
    };
    // Message loop slices keep the GUI responding, so the popup can be answered while this call
    // waits. A save that needed no popup has already cleared the flag, and the loop is skipped.
    while (mSavePending && popupOpen())
        mServices.host->RunMessageLoopSlice();
    // Covers a popup that closed without clearing the flag.
    mSavePending = false;
}

// Translates both texts itself, so callers pass them untranslated. It reuses the one message
// popup, replacing what that held, and falls back to the host when there is none.
void SoftwareMixerToolbar::ShowErrorMessage(const std::string& title, const std::string& message)
{
    MessagePopupPtr popup = GetMessagePopup();
    if (popup == nullptr) {
        mServices.host->ShowError(Tr(title), Tr(message));
        return;
    }
    popup->SetPopupType(IMessagePopup::Error);
    popup->SetTitle(Tr(title));
    popup->SetMessage(Tr(message));
    SetPopupButton(*popup, 0, Tr("Ok"), [popup] { popup->Hide(); });
    popup->Show();
}

// Runs the step at once and catches what derives from std::exception; anything else passes
// through. Work done before the throw is not undone.
void SoftwareMixerToolbar::Guarded(const std::string& title, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        // A failed save is no longer pending; otherwise SaveThenWait could go on waiting while the
        // error popup is open.
        mSavePending = false;
        LOG_ERROR(kPresetCategory, title, ": ", error.what());
        ShowErrorMessage(title, error.what());
    }
}

void SoftwareMixerToolbar::Listen(SmartComponent* component)
{
    if (component != nullptr)
        component->AddListener(this);
}

void SoftwareMixerToolbar::StopListening(SmartComponent* component)
{
    if (component != nullptr)
        component->RemoveListener(this);
}

}  // namespace Velmara::Tessaro

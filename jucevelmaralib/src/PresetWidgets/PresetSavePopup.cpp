/*
 * Lets a user edit a preset's identity and passes it through the save checks to a
 * SavePopupListener. InitAfterAllGUILoaded binds the child widgets and has to run before
 * OpenForPreset, which fills them; Open then shows the panel. Ok or Return reads the fields, has
 * the bank name confirmed and posts RunRules, which reads the fields again into mChecked and runs
 * the checks in order. A check that needs an answer closes the panel and leaves the outcome to the
 * message popup's buttons. The child pointers and the listener are shared by all these steps.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabasePopups/BankQuestion.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSaveRules.h"
#include "jucevelmaralib/src/PresetWidgets/SavePopupListener.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kFocusDelayMs = 500;
constexpr int kBankNameLength = 24;
// Used for both the author and the artist editor.
constexpr int kAuthorLength = 21;
constexpr int kTypeLength = 20;
constexpr int kCommentLength = 250;
constexpr const char* kMissingChildren = "Missing mandatory components in PresetSavePopup";
// (set name, child suffix) of the characteristic groups.
constexpr std::pair<const char*, const char*> kCharacteristicGroups[] = {
    {"Styles", " Save Viewer Characteristics Styles"},
    {"Genres", " Save Viewer Characteristics Genres"},
    {"Characteristics", " Save Viewer Characteristics Characteristics"},
};

// A popup named "P" finds its Ok button as "P Save Buttons Ok". The result is null for a missing
// child and equally for one of another type, so the mandatory check in FindChildren covers both.
template <typename T>
T* FindChildAs(DeclarativeUI::SmartComponent& popup, const char* suffix)
{
    return dynamic_cast<T*>(popup.FindOwnedChild(popup.GetName() + suffix, true));
}

}  // namespace

// The manager is held by reference, here and in the helper's callback, so it must outlive the
// popup. The callback asks for the sound design mode at each call instead of fixing it now. The
// timer is only created; Open starts it.
PresetSavePopup::PresetSavePopup(const std::string& name, IPresetManager& manager)
    : ATopLevelComponent(name, kCenterOnOpening),
      PresetSaveAsHelper([&manager] { return manager.IsSoundDesignMode(); }),
      mManager(manager),
      mFocusTimer(DeclarativeUI::MakeWidgetTimer([this] { FocusName(); }))
{}

// The timer's callback uses this object and the children hold it as a listener, so both ties are
// cut before the members go. Null children are skipped, which makes this work for a popup whose
// children were never bound.
PresetSavePopup::~PresetSavePopup()
{
    mFocusTimer->Stop();
    ListenToChildren(false);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PresetSavePopup::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    auto popup = std::make_unique<PresetSavePopup>(creation.title, manager);
    popup->InitFromNode(creation.node, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // Passing true as the default keeps the characteristics editable when the attribute is not
    // given.
    popup->mEditableCharacteristics = GetStyledBoolAttribute(
        &creation.node, style, "editable-characteristics", true, creation.shared.numericConstants);
    return popup;
}

void PresetSavePopup::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ATopLevelComponent::InitAfterAllGUILoaded(shared);
    // In hosted mode the children stay unbound, so a later OpenForPreset throws.
    if (shared.hosted)
        return;
    FindChildren();
    // Needs no null test: FindChildren has thrown if a mandatory child is absent. Only the artist
    // editor is tested below.
    mTypeSelector->ResetTypeEntry();
    mAuthorEditor->SetInputRestriction(TextDataType::LimitedString, kAuthorLength);
    mTypeSelector->SetInputRestriction(false, kTypeLength);
    mCommentEditor->SetInputRestriction(TextDataType::String, kCommentLength);
    if (mArtistEditor != nullptr)
        mArtistEditor->SetInputRestriction(TextDataType::LimitedString, kAuthorLength);
    ListenToChildren(true);
    PopupsHelper::Init(shared);
}

void PresetSavePopup::FindChildren()
{
    mNameEditor = FindChildAs<TextBox>(*this, " Save Preset Name Editor");
    mAuthorEditor = FindChildAs<TextBox>(*this, " Save Author Name Editor");
    mArtistEditor = FindChildAs<TextBox>(*this, " Save Artist Name Editor");
    mBankSelector = FindChildAs<BrowserCombobox>(*this, " Save Pack Selector");
    mTypeSelector = FindChildAs<BrowserCombobox>(*this, " Save Type Selector");
    mCommentEditor = FindChildAs<TextBox>(*this, " Save Comment Name Editor");
    mCancelButton = FindChildAs<ButtonBase>(*this, " Save Buttons Cancel");
    mOkButton = FindChildAs<ButtonBase>(*this, " Save Buttons Ok");
    mTitle = FindChildAs<DeclarativeUI::SmartComponent>(*this, " Toolbar_Save Title");
    // Cleared first so that a repeated search does not list a group twice. Groups that are not
    // found are left out, and the loops over this list then need no null tests.
    mCharacteristicGroups.clear();
    for (const auto& [set, suffix] : kCharacteristicGroups)
        if (auto* group = FindChildAs<SmartFilledComponent>(*this, suffix))
            mCharacteristicGroups.emplace_back(set, group);
    // The artist editor and the characteristic groups are missing from this list on purpose, since
    // a layout may omit them.
    for (DeclarativeUI::SmartComponent* required : std::initializer_list<DeclarativeUI::SmartComponent*>{
             mNameEditor, mAuthorEditor, mBankSelector, mTypeSelector, mCommentEditor, mCancelButton,
             mOkButton, mTitle})
        if (required == nullptr)
            VELMARA_THROW(kMissingChildren);
}

// Entries may be null, so callers must test them. The title and the characteristic groups are not
// included, so the popup does not listen to them.
std::vector<DeclarativeUI::SmartComponent*> PresetSavePopup::Children() const
{
    return {mArtistEditor, mNameEditor,    mAuthorEditor, mBankSelector,
            mTypeSelector, mCommentEditor, mCancelButton, mOkButton};
}

void PresetSavePopup::ListenToChildren(bool listen)
{
    for (DeclarativeUI::SmartComponent* child : Children())
        if (child != nullptr) {
            if (listen)
                child->AddListener(this);
            else
                child->RemoveListener(this);
        }
}

void PresetSavePopup::OpenForPreset(const PresetDataId& preset, SavePopupListener* listener, int part)
{
    // Stops before any state changes when the children were not bound.
    if (mNameEditor == nullptr)
        VELMARA_THROW(kMissingChildren);
    mListener = listener;
    // The whole preset is kept because the fields cover only part of it; MakePresetIdToSave later
    // lays their values over this base.
    PresetToSave() = preset;
    PresetToSave().playlistPreset = 0;
    // The limit depends on the instrument, so it is set anew at each opening, and before the name
    // is filled in.
    mNameEditor->SetInputRestriction(TextDataType::LimitedString,
                                     PresetSaveRules::NameLengthLimit(preset.instrument));
    mBankSelector->SetInputRestriction(true, kBankNameLength);
    mAuthorEditor->SetText(preset.soundDesigner);
    if (mArtistEditor != nullptr)
        mArtistEditor->SetText(preset.artist);
    FillBankAndType(preset);
    mTitle->SetText(PresetSaveRules::Title(preset, part, CurrentProductId()));
    mCommentEditor->SetText(preset.comment);
    mNameEditor->SetText(preset.name);
    FillCharacteristicGroups(preset);
    mNameEditor->SetEditing(true);
}

void PresetSavePopup::FillCharacteristicGroups(const PresetDataId& preset)
{
    // Without groups there is nothing to fill, so the library's sets are not read.
    if (mCharacteristicGroups.empty())
        return;
    const auto values = GetCharacteristicValues();
    for (const auto& [set, group] : mCharacteristicGroups) {
        // A set the library does not know yields an empty list, not an error.
        const auto offered = values.find(set);
        std::vector<std::string> items = offered != values.end() ? offered->second
                                                                 : std::vector<std::string>{};
        // Appended last, so the item for a new value follows the existing ones.
        if (mEditableCharacteristics)
            items.push_back(group->GetAdditionalItemText());
        group->SetNames(items, false, true);
        const auto own = preset.characteristics.find(set);
        // Comes after SetNames, since the names have to be in the grid before they can be
        // selected. A preset without this set passes an empty selection.
        group->SelectNames(own != preset.characteristics.end() ? own->second : std::vector<std::string>{},
                           true);
    }
}

std::map<std::string, std::vector<std::string>> PresetSavePopup::GetCharacteristicValues() const
{
    return RequireBrowser().ReadCharacteristicSets();
}

void PresetSavePopup::FillBankAndType(const PresetDataId& preset)
{
    const bool soundDesign = mManager.IsSoundDesignMode();
    mBankSelector->SetText(PresetSaveRules::BankShownOnOpen(
        preset.bank, RequireBrowser().GetBankNames(soundDesign), soundDesign));
    // A preset with no subtype is shown as "Default", with "Template" remembered as its parent
    // type.
    if (preset.subtype.empty()) {
        mTypeSelector->SetRememberedParentType("Template");
        mTypeSelector->SetText("Default");
    } else {
        mTypeSelector->SetText(preset.subtype);
    }
    mTypeSelector->SetNewEntryMode(false);
    // Drops a parent type left from an earlier preset. MakePresetIdToSave prefers a pending type
    // over the lookup by subtype, so a leftover would be saved with the wrong subtype.
    mTypeSelector->SetPendingParentType({});
}

// The fields are not refilled here, which lets CancelOverwrite bring the panel back without
// reloading the original preset.
void PresetSavePopup::Open()
{
    Show();
    mFocusTimer->Start(kFocusDelayMs);
}

void PresetSavePopup::Close()
{
    // Without this, closing within the 500 ms delay would let FocusName act on a hidden panel.
    mFocusTimer->Stop();
    Hide();
    // The listener is told but not forgotten: the Ok button of the overwrite question still needs
    // it after the panel has closed.
    if (mListener != nullptr)
        mListener->PopupClosed();
    if (mTypeSelector != nullptr)
        mTypeSelector->ResetTypeEntry();
}

void PresetSavePopup::FocusName()
{
    // Stopping here limits the focus change to once per Open, even if the timer would fire
    // repeatedly.
    mFocusTimer->Stop();
    if (mNameEditor == nullptr)
        return;
    mNameEditor->SetEditing(true);
    mNameEditor->ShowEditor(true);
    mNameEditor->GrabEditorFocus();
}

// Although const, this can change the type selector, because a type found by lookup is stored
// there. It dereferences the mandatory editors, so the children must be bound.
PresetDataId PresetSavePopup::MakePresetIdToSave() const
{
    PresetDataId id = PresetSaveAsHelper::MakePresetIdToSave();
    id.name = PresetSaveRules::TrimSpaces(mNameEditor->GetCommittedText());
    id.soundDesigner = PresetSaveRules::TrimSpaces(mAuthorEditor->GetCommittedText());
    if (mArtistEditor != nullptr)
        id.artist = PresetSaveRules::TrimSpaces(mArtistEditor->GetCommittedText());
    id.bank = PresetSaveRules::TrimSpaces(mBankSelector->GetEntryText());
    id.subtype = PresetSaveRules::TrimSpaces(mTypeSelector->GetEntryText());
    id.type = mTypeSelector->GetPendingParentType();
    // A pending parent type wins. Otherwise the subtype is looked up in the current product's
    // table, and one not found there gets "Custom". Only a type that was found is written back to
    // the selector, so "Custom" is never remembered as a parent.
    if (id.type.empty()) {
        const auto type =
            PresetSaveRules::TypeOfSubtype(PresetTaxonomy::GetTypeTable(CurrentProductId()), id.subtype);
        id.type = type.value_or("Custom");
        if (type) {
            mTypeSelector->SetPendingParentType(*type);
            mTypeSelector->SetRememberedParentType(*type);
        }
    }
    // Taken as typed: unlike the names, the comment keeps its leading and trailing spaces.
    id.comment = mCommentEditor->GetCommittedText();
    // The sets without a group keep the preset's values.
    for (const auto& [set, group] : mCharacteristicGroups) {
        id.characteristics[set] = group->GetSelectedNames();
        // Deselecting everything in a group removes the set from the identity, so the preset's old
        // values do not survive and no empty entry is left.
        if (id.characteristics[set].empty())
            id.characteristics.erase(set);
    }
    return id;
}

void PresetSavePopup::DoSave()
{
    const PresetDataId id = MakePresetIdToSave();
    // The answer may come after the popup has been destroyed, so the callback holds a SafePointer,
    // which then reads as null.
    auto done = [popup = SafePointer<PresetSavePopup>(this)](bool accepted, const std::string& bank) {
        // Posting means the rules never run inside DoSave or inside the bank question's own
        // callback. The pointer is tested when the posted call runs, as the popup may disappear
        // while it waits.
        juce::MessageManager::callAsync([popup, accepted, bank] {
            if (popup != nullptr)
                popup->RunRules(accepted, bank);
        });
    };
    PresetBrowserModel& model = RequireBrowser().GetModel();
    // With no message popup to ask in, the bank name counts as accepted unchanged.
    if (MessagePopup* popup = GetMessagePopup())
        model.ConfirmPackName(id.bank, AskInPopup(*popup), done);
    else
        done(true, id.bank);
}

void PresetSavePopup::RunRules(bool accepted, const std::string& bank)
{
    // A refused bank name ends the save; the rules are not run and nothing reaches the listener.
    if (!accepted)
        return;
    // The fields are read again because they may have changed since Ok. The bank is then replaced
    // by the name from the bank check, which can differ from the selector's text.
    mChecked = MakePresetIdToSave();
    mChecked.bank = bank;
    // The first false stops the chain, so at most one message or question appears. Each check does
    // its own reporting, and the submit is reached only when none of them objected.
    if (CheckSaveRequest() && CheckExistingPresetUpdate() && ConfirmFactoryOverwrite() && ConfirmOverwrite())
        SubmitSave();
}

bool PresetSavePopup::CheckSaveRequest()
{
    const SaveValidation verdict = mManager.ValidateSaveRequest(mChecked);
    if (!verdict.ok)
        ShowInfoMessage(verdict.title, verdict.message);
    return verdict.ok;
}

bool PresetSavePopup::CheckExistingPresetUpdate()
{
    const IPresetBrowserController* browser = mManager.GetPresetBrowserController();
    // An identity the browser already lists passes here, because ConfirmOverwrite handles it as an
    // ordinary overwrite.
    if (browser == nullptr || PresetExists(mChecked))
        return true;
    // Only unlisted identities get this far, so a hit means the target path matches an existing
    // one when letter case is ignored, as with "Pad" and "pad". Such a save is refused outright,
    // not offered as a question.
    if (!PresetSaveRules::ExistsIgnoringCase(RequireBrowser().GetPresetFilePath(mChecked)))
        return true;
    ShowInfoMessage(PresetSaveRules::kCaseOnlyTitle, PresetSaveRules::kCaseOnlyMessage);
    return false;
}

// False means that the question has taken over, not that the save is refused: its Ok button hands
// the identity to the listener directly.
bool PresetSavePopup::ConfirmFactoryOverwrite()
{
    // Looks at the preset the popup was opened for, not at mChecked: the question is for a preset
    // that is not a factory one, saved in sound design mode onto an existing identity.
    if (!mManager.IsSoundDesignMode() || PresetToSave().isFactory || !PresetExists(mChecked))
        return true;
    AskOverwrite(PresetSaveRules::UserOverFactoryQuestion());
    return false;
}

bool PresetSavePopup::ConfirmOverwrite()
{
    if (!PresetExists(mChecked))
        return true;
    AskOverwrite(PresetSaveRules::OverwriteQuestion(mManager.IsSoundDesignMode(), mChecked.isFactory));
    return false;
}

// The listener gets the identity first and PopupClosed second. When a question was asked the order
// is reversed, because the panel closes before the answer. With no listener the panel just closes.
void PresetSavePopup::SubmitSave()
{
    if (mListener != nullptr)
        mListener->PopupSaveOk(mChecked, true);
    Close();
}

void PresetSavePopup::AskOverwrite(const std::string& question)
{
    MessagePopup* popup = GetMessagePopup();
    // Returns before Close, so the panel stays open with the user's input.
    if (popup == nullptr) {
        LOG_ERROR("preset", "no message popup to ask before overwriting ", mChecked.ToString());
        return;
    }
    // The panel makes way for the question, so the listener receives PopupClosed before the user
    // has decided.
    Close();
    popup->SetPopupType(IMessagePopup::Save);
    popup->SetMessage(question);
    // The identity is captured by value, so the answer saves exactly what was checked even if
    // mChecked changes in the meantime. The rules are not run again.
    popup->SetButton(
        0, "Ok",
        [this, id = mChecked] {
            if (mListener != nullptr)
                mListener->PopupSaveOk(id, true);
            return true;
        },
        true, true);
    popup->SetButton(
        1, "Cancel",
        [this] {
            CancelOverwrite();
            return true;
        },
        true, true);
    popup->Show();
}

void PresetSavePopup::CancelOverwrite()
{
    // Shows the panel again and restarts the focus delay; the listener gets no save.
    Open();
    LOG_INFO("preset", "save action canceled by the user to not overwrite another preset ",
             MakePresetIdToSave().ToString());
}

bool PresetSavePopup::PresetExists(const PresetDataId& id) const
{
    IPresetBrowserController* browser = mManager.GetPresetBrowserController();
    return browser != nullptr && browser->Exists(id, true);
}

PresetBrowserController& PresetSavePopup::RequireBrowser() const
{
    return RequireDatabaseBrowser(mManager);
}

void PresetSavePopup::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // The null tests matter before the children are bound: a null component would otherwise equal
    // the null button pointers.
    if (component != nullptr && component == mCancelButton)
        Close();
    else if (component != nullptr && component == mOkButton)
        DoSave();
    else
        ATopLevelComponent::ComponentClicked(component, e);
}

void PresetSavePopup::TextChanged(DeclarativeUI::SmartComponent* component, bool committed)
{
    // Trimming waits for a committed text, so spaces are not removed while the user is still
    // typing between words.
    if (!committed || component == nullptr)
        return;
    // The comment editor is left out, in line with MakePresetIdToSave, which does not trim it
    // either.
    for (TextBox* editor : {mNameEditor, mAuthorEditor, mArtistEditor})
        if (editor != nullptr && component == editor)
            editor->SetText(PresetSaveRules::TrimSpaces(editor->GetCommittedText()));
    // The bank selector is a combobox, so its text comes from GetEntryText and it cannot join the
    // loop over text boxes.
    if (component == mBankSelector)
        mBankSelector->SetText(PresetSaveRules::TrimSpaces(mBankSelector->GetEntryText()));
}

// Return in any child the popup listens to acts like Ok.
void PresetSavePopup::ReturnKeyPressed(DeclarativeUI::SmartComponent* component)
{
    DoSave();
    if (component != nullptr && component == mTypeSelector)
        mTypeSelector->ResetTypeEntry();
}

}  // namespace Velmara::JuceVelmaraLib

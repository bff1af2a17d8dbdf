/*
 * Runs a drop-down made of a text entry and a button, in one of two modes. Clicks and the Down key
 * lead to ComponentClicked, which reloads the entries and shows a flat bank menu or a type menu
 * with submenus. A choice is written into the entry and announced through the entry's own
 * listeners, this object among them, so it travels the same way as typed text: TextChanged passes
 * it on to the drop-down's listeners. In type mode the entry is read-only except while a new
 * subtype is being typed, and two stored parent types track where that subtype belongs.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kNewSubtypeItem = " + New";

// Unknown text gives None rather than an error; LoadEntries then leaves the list empty.
BrowserCombobox::ItemType ParseItemType(const std::string& text)
{
    if (text == "Types")
        return BrowserCombobox::ItemType::Types;
    return text == "Packs" ? BrowserCombobox::ItemType::Packs : BrowserCombobox::ItemType::None;
}

juce::PopupMenu::Options MenuOptionsUnder(juce::Component& target)
{
    return juce::PopupMenu::Options()
        .withTargetComponent(&target)
        .withMinimumWidth(target.getWidth())
        .withMaximumNumColumns(1);
}

}  // namespace

// The controller and the manager are kept as references, so both must outlive the drop-down.
BrowserCombobox::BrowserCombobox(const std::string& name, IPresetManager& manager, bool fixedButtonWidth)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mController(RequireDatabaseBrowser(manager)),
      mManager(manager),
      mFixedButtonWidth(fixedButtonWidth)
{
    RegisterSlot<void()>("SetEllipsis", [this] { SetEllipsis(true); });
    RegisterSlot<void()>("SetNoEllipsis", [this] { SetEllipsis(false); });
    RegisterSignal("TextIsEditable", &mTextIsEditable);
}

// The children belong to the base class and are still alive in this body, so the listener can be
// taken off them here. Either pointer is null when no such child was bound.
BrowserCombobox::~BrowserCombobox()
{
    for (SmartComponent* child :
         {static_cast<SmartComponent*>(mEntry), static_cast<SmartComponent*>(mButton)})
        if (child != nullptr)
            child->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> BrowserCombobox::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const bool fixedButton = GetStyledBoolAttribute(&creation.node, style, "fixed-button-w", false,
                                                    creation.shared.numericConstants);
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    auto combobox = std::make_unique<BrowserCombobox>(creation.title, manager, fixedButton);
    combobox->SetItemType(ParseItemType(
        XMLUtils::GetRequiredStringAttribute(creation.shared, "item-type", &creation.node, style, "")));
    return combobox;
}

// The children exist only from here on; until then the entry and the button are null, which is why
// the setters check for them.
void BrowserCombobox::UpdateAfterChildrenLoading()
{
    for (std::size_t index = 0; index < GetOwnedChildCount(); ++index)
        BindChild(*GetOwnedChildAt(index));
    SetReturnKeyClicks(false);
    if (mEntry != nullptr)
        mEntry->SetReturnKeyClicks(false);
}

// "text" is tested first, so a child whose name contains both words is taken as the entry. Other
// names are ignored, but a matching name on the wrong kind of widget throws.
void BrowserCombobox::BindChild(DeclarativeUI::SmartComponent& child)
{
    if (child.GetName().find("text") != std::string::npos) {
        mEntry = dynamic_cast<TextBox*>(&child);
        if (mEntry == nullptr)
            VELMARA_THROW("[BrowserCombobox] Missing mandatory component <textbox> in BrowserCombobox");
        mEntry->SetInputRestriction(TextDataType::LimitedString, 0);
        mEntry->ShowEditor(true);
        mEntry->setInterceptsMouseClicks(true, true);
        mEntry->AddListener(this);
    } else if (child.GetName().find("button") != std::string::npos) {
        mButton = dynamic_cast<ButtonBase*>(&child);
        if (mButton == nullptr)
            VELMARA_THROW(
                "[BrowserCombobox] Missing mandatory component <button> or <ibutton> in BrowserCombobox");
        mButton->AddListener(this);
    }
}

void BrowserCombobox::SetInputRestriction(bool limitedCharacters, int maxLength)
{
    if (mEntry != nullptr)
        mEntry->SetInputRestriction(limitedCharacters ? TextDataType::LimitedString : TextDataType::String,
                                    maxLength);
}

void BrowserCombobox::SetTextToShowWhenEmpty(const std::string& text)
{
    if (mEntry != nullptr)
        mEntry->SetEmptyText(text);
}

// Menu ids are derived from positions in this list, so it is refilled right before a menu is built
// and must not change while that menu is open.
void BrowserCombobox::LoadEntries()
{
    mEntries.clear();
    if (mItemType == ItemType::Types) {
        for (const auto& [type, subtypes] : PresetTaxonomy::GetTypeTable(CurrentProductId()))
            mEntries.push_back(type);
    } else if (mItemType == ItemType::Packs) {
        // The sound-design mode saves into the factory banks.
        mEntries = mController.GetBankNames(mManager.IsSoundDesignMode());
    }
}

void BrowserCombobox::SetTextEditable(bool editable)
{
    if (mEntry == nullptr)
        return;
    // Typing is ended before the entry becomes read-only.
    if (!editable)
        mEntry->FinishEditing();
    mEntry->setInterceptsMouseClicks(editable, editable);
    mEntry->SetEditable(editable);
    repaint();
    mTextIsEditable(editable ? 1 : 0);
    // Only a type entry starts typing at once, since it is made editable just for entering a new
    // name; a bank entry is always open to typing and waits for the user.
    if (editable && mItemType == ItemType::Types)
        StartTyping();
}

void BrowserCombobox::SetText(std::string_view text)
{
    if (mEntry != nullptr)
        mEntry->SetText(std::string(text));
    repaint();
}

std::string BrowserCombobox::GetEntryText() const
{
    return mEntry != nullptr ? mEntry->GetCommittedText() : std::string();
}

void BrowserCombobox::ResetTypeEntry()
{
    SetTextEditable(false);
    mNewEntryMode = false;
}

// Only a plain Down opens the menu; with Shift, Ctrl or Alt the key goes to the base class.
bool BrowserCombobox::keyPressed(const juce::KeyPress& key)
{
    const juce::ModifierKeys modifiers = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::downKey && !modifiers.isShiftDown() && !modifiers.isCtrlDown() &&
        !modifiers.isAltDown()) {
        ClickButton();
        return true;
    }
    return SmartComponent::keyPressed(key);
}

void BrowserCombobox::focusGained(FocusChangeType cause)
{
    if (mEntry != nullptr)
        mEntry->GrabEditorFocus();
    SmartComponent::focusGained(cause);
}

void BrowserCombobox::focusLost(FocusChangeType cause)
{
    if (mEntry != nullptr)
        mEntry->FinishEditing();
    SmartComponent::focusLost(cause);
}

void BrowserCombobox::enablementChanged()
{
    const bool enabled = isEnabled();
    if (mEntry != nullptr) {
        if (!enabled)
            mEntry->FinishEditing();
        else
            SetTextEditable(mItemType != ItemType::Types);
        // Needed after SetTextEditable, which switches clicks off for a read-only type entry;
        // without it a click on that entry could not open the menu.
        mEntry->setInterceptsMouseClicks(enabled, enabled);
    }
    if (mButton != nullptr) {
        mButton->setInterceptsMouseClicks(enabled, enabled);
        mButton->setVisible(enabled);
    }
    // The button is hidden while disabled and the entry takes over its space, one height wide: an
    // entry of 200 in a drop-down 24 high grows to 224 when disabled and returns to 200 when
    // enabled.
    if (EntryEllipsizes()) {
        ResizeForButton(enabled ? -getHeight() : getHeight());
        mEllipsis = mEntry->IsTruncated();
    }
    SmartComponent::enablementChanged();
}

// The button opens the menu in either mode. The entry opens it only for types, and not while a new
// subtype is being entered; a click then resumes typing. A click on a bank entry needs nothing
// here.
void BrowserCombobox::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    const bool onEntry = component != nullptr && component == mEntry;
    const bool typeEntry = onEntry && mItemType == ItemType::Types;
    if ((component != nullptr && component == mButton) || (typeEntry && !mNewEntryMode)) {
        LoadEntries();
        if (mItemType == ItemType::Types)
            ShowTypeMenu();
        else
            ShowBankMenu();
    }
    // Tested after the menu has returned, so a " + New" just chosen through a click on the entry
    // passes here as well.
    if (typeEntry && mNewEntryMode) {
        mEntry->SetEditable(true);
        mTextIsEditable(1);
        StartTyping();
    }
}

void BrowserCombobox::ComponentDoubleClicked(DeclarativeUI::SmartComponent*, const juce::MouseEvent& e)
{
    mouseDoubleClick(e.getEventRelativeTo(this));
}

void BrowserCombobox::TextChanged(DeclarativeUI::SmartComponent* component, bool committed)
{
    if (component == nullptr || component != mEntry)
        return;
    const bool types = mItemType == ItemType::Types;
    // An emptied entry abandons the new subtype and restores the earlier parent. With a subtype
    // under "Bass", " + New" under "Lead" remembers "Bass" and makes "Lead" pending; empty text
    // makes "Bass" pending again. This comes before the listeners are told, so they read the
    // restored type.
    if (types && GetEntryText().empty() && !mRememberedParentType.empty())
        mPendingParentType = mRememberedParentType;
    ForEachListener(
        [this, committed](ISmartComponentListener& listener) { listener.TextChanged(this, committed); });
    if (types)
        SetTextEditable(false);
}

void BrowserCombobox::ReturnKeyPressed(DeclarativeUI::SmartComponent* component)
{
    if (component != nullptr && component == mEntry)
        ForEachListener([this](ISmartComponentListener& listener) { listener.ReturnKeyPressed(this); });
}

// Returning false leaves the key unhandled: Up, and Down from anything but the button.
bool BrowserCombobox::UpDownKeyPressed(DeclarativeUI::SmartComponent* component, bool isUp)
{
    if (component == nullptr || component != mButton || isUp)
        return false;
    ClickButton();
    return true;
}

// Builds a left click on the button so that the keyboard takes the same path as the mouse; without
// a button the keys do nothing.
void BrowserCombobox::ClickButton()
{
    if (mButton == nullptr)
        return;
    ComponentClicked(mButton, juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {},
                                               juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f,
                                               0.0f, mButton, mButton, juce::Time::getCurrentTime(), {},
                                               juce::Time::getCurrentTime(), 1, false));
}

void BrowserCombobox::ShowBankMenu()
{
    juce::PopupMenu menu;
    // Ids are the index plus 1 because JUCE reserves 0 for a dismissed menu. Choosing the second
    // bank returns 2 and selects index 1. The bank equal to the entry's text is ticked.
    for (std::size_t index = 0; index < mEntries.size(); ++index)
        menu.addItem(static_cast<int>(index) + 1, mEntries[index], true, mEntries[index] == GetEntryText());
    const int chosen = PresentMenu(menu, MenuOptionsUnder(*this));
    if (chosen < 1 || chosen > static_cast<int>(mEntries.size()) || mEntry == nullptr)
        return;
    mSelectedIndex = chosen - 1;
    mEntry->SetText(mEntries[static_cast<std::size_t>(mSelectedIndex)]);
    NotifyCommitted();
}

// Subtypes are numbered from 1 across all types, and the " + New" items follow, one per type. With
// two subtypes under the first type and one under the second, the subtypes get 1 to 3, firstNewId
// is 4, and the " + New" items get 4 and 5. subtypeTypes runs parallel to mSubtypes and gives each
// subtype its parent.
void BrowserCombobox::ShowTypeMenu()
{
    mSubtypes.clear();
    std::vector<std::string> subtypeTypes;
    std::vector<juce::PopupMenu> submenus(mEntries.size());
    for (std::size_t type = 0; type < mEntries.size(); ++type)
        for (const std::string& subtype :
             mController.GetModel().GetSubtypesOfType(mEntries[type], CurrentProductId())) {
            mSubtypes.push_back(subtype);
            subtypeTypes.push_back(mEntries[type]);
            submenus[type].addItem(static_cast<int>(mSubtypes.size()), subtype);
        }
    // Fixed only after all subtypes are numbered, so the two id ranges cannot overlap.
    const int firstNewId = static_cast<int>(mSubtypes.size()) + 1;
    juce::PopupMenu menu;
    for (std::size_t type = 0; type < mEntries.size(); ++type) {
        submenus[type].addItem(firstNewId + static_cast<int>(type), kNewSubtypeItem);
        menu.addSubMenu(mEntries[type], submenus[type]);
    }
    menu.setLookAndFeel(&getLookAndFeel());
    ApplyTypeChoice(PresentMenu(menu, MenuOptionsUnder(*this)), subtypeTypes, firstNewId);
}

// Undoes the numbering of ShowTypeMenu. With firstNewId 4, result 3 is the third subtype, while 5
// starts a new subtype under the type at index 1. Zero or less means nothing was chosen.
void BrowserCombobox::ApplyTypeChoice(int result, const std::vector<std::string>& subtypeTypes,
                                      int firstNewId)
{
    if (result <= 0 || mEntry == nullptr)
        return;
    if (result < firstNewId) {
        const auto index = static_cast<std::size_t>(result - 1);
        mNewEntryMode = false;
        // The parent is set before the commit is announced, because listeners may ask for it while
        // handling the new text.
        mPendingParentType = subtypeTypes[index];
        mEntry->SetText(mSubtypes[index]);
        NotifyCommitted();
        return;
    }
    const auto type = static_cast<std::size_t>(result - firstNewId);
    if (type < mEntries.size())
        BeginNewEntry(mEntries[type]);
}

// The caller has checked that there is an entry.
void BrowserCombobox::BeginNewEntry(const std::string& type)
{
    // Saved before it is overwritten, so that TextChanged can go back to it if the new name is
    // left empty.
    mRememberedParentType = mPendingParentType;
    mPendingParentType = type;
    mEntry->SetText("");
    mEntry->SetEditable(true);
    mEntry->setInterceptsMouseClicks(true, true);
    mTextIsEditable(1);
    StartTyping();
    mNewEntryMode = true;
}

void BrowserCombobox::StartTyping()
{
    mEntry->SetEditing(true);
    mEntry->GrabEditorFocus();
}

void BrowserCombobox::SetEllipsis(bool on)
{
    // The slots may be called repeatedly; without this check each repeated "SetEllipsis" would
    // narrow the entry by another height.
    if (mEllipsis == on || !EntryEllipsizes())
        return;
    mEllipsis = on;
    ResizeForButton(on ? -getHeight() : getHeight());
}

bool BrowserCombobox::EntryEllipsizes() const
{
    return mEntry != nullptr && mEntry->Text().GetEllipsize();
}

// Takes the change in the entry's width, negative to narrow it. It uses the entry unchecked, so
// callers test EntryEllipsizes first.
void BrowserCombobox::ResizeForButton(int entryGrowth)
{
    mEntry->setSize(mEntry->getWidth() + entryGrowth, mEntry->getHeight());
    if (!mFixedButtonWidth && mButton != nullptr)
        mButton->setSize(getHeight(), mButton->getHeight());
}

// Goes through the entry's listeners, not the drop-down's, so those registered on the entry
// directly hear a menu choice too; the drop-down's own follow by way of TextChanged.
void BrowserCombobox::NotifyCommitted()
{
    mEntry->ForEachListener(
        [this](ISmartComponentListener& listener) { listener.TextChanged(mEntry, true); });
}

}  // namespace Velmara::JuceVelmaraLib

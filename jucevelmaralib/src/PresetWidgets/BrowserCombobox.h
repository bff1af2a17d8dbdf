#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ButtonBase;
class IPresetManager;
class PresetBrowserController;
class TextBox;

// The drop-down of the preset forms (element "browsercombobox"): an entry (the child whose name
// contains "text", a textbox) and a button (the child whose name contains "button"). Attributes:
// "item-type" (required): "Packs" lists the bank names as a flat menu and the entry takes any
// name; "Types" lists the product's types, each a submenu of its subtypes and " + New", the entry
// read-only unless " + New" opened it for a new subtype of that type. "fixed-button-w" keeps the
// button's width. Slots "SetEllipsis" and "SetNoEllipsis" narrow and widen an entry that ellipsizes
// its text by the height (the button then as wide as that, unless fixed); signal "TextIsEditable"
// (int, 1 editable).
class BrowserCombobox : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    enum class ItemType { Types = 0, Packs = 1, None = 2 };

    // Without the preset database's browser controller throws std::runtime_error.
    BrowserCombobox(const std::string& name, IPresetManager& manager, bool fixedButtonWidth);
    ~BrowserCombobox() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetItemType(ItemType type) { mItemType = type; }
    ItemType GetItemType() const { return mItemType; }
    // Forwarded to the entry (nothing without one).
    void SetInputRestriction(bool limitedCharacters, int maxLength);
    void SetTextToShowWhenEmpty(const std::string& text);
    // The banks or the types the menu offers now.
    void LoadEntries();
    void SetTextEditable(bool editable);
    // The entry's text.
    void SetText(std::string_view text) override;
    std::string GetEntryText() const;
    // Back to the read-only state of a type drop-down: the entry commits, stops being editable and
    // "TextIsEditable" false is emitted; new-entry mode ends.
    void ResetTypeEntry();

    // The type the current subtype is filed under, and the one before the last " + New".
    const std::string& GetPendingParentType() const { return mPendingParentType; }
    void SetPendingParentType(std::string type) { mPendingParentType = std::move(type); }
    const std::string& GetRememberedParentType() const { return mRememberedParentType; }
    void SetRememberedParentType(std::string type) { mRememberedParentType = std::move(type); }
    bool IsInNewEntryMode() const { return mNewEntryMode; }
    void SetNewEntryMode(bool on) { mNewEntryMode = on; }
    const std::vector<std::string>& GetEntries() const { return mEntries; }
    int GetSelectedIndex() const { return mSelectedIndex; }
    bool HasEllipsis() const { return mEllipsis; }
    TextBox* GetEntry() const { return mEntry; }
    ButtonBase* GetButton() const { return mButton; }

    void UpdateAfterChildrenLoading() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    void enablementChanged() override;

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void TextChanged(DeclarativeUI::SmartComponent* component, bool committed) override;
    // Return in the entry reaches the drop-down's own listeners.
    void ReturnKeyPressed(DeclarativeUI::SmartComponent* component) override;
    bool UpDownKeyPressed(DeclarativeUI::SmartComponent* component, bool isUp) override;

private:
    void BindChild(DeclarativeUI::SmartComponent& child);
    void ClickButton();
    void ShowBankMenu();
    void ShowTypeMenu();
    void ApplyTypeChoice(int result, const std::vector<std::string>& subtypeTypes, int firstNewId);
    void BeginNewEntry(const std::string& type);
    void StartTyping();
    void SetEllipsis(bool on);
    // The entry cuts its text with "...": only then do the button's changes resize it.
    bool EntryEllipsizes() const;
    void ResizeForButton(int entryGrowth);
    void NotifyCommitted();

    PresetBrowserController& mController;
    IPresetManager& mManager;
    TextBox* mEntry = nullptr;
    ButtonBase* mButton = nullptr;
    bool mEllipsis = false;
    int mSelectedIndex = -1;
    bool mNewEntryMode = false;
    std::vector<std::string> mEntries;
    std::vector<std::string> mSubtypes;
    ItemType mItemType = ItemType::None;
    std::string mPendingParentType;
    std::string mRememberedParentType;
    bool mFixedButtonWidth;
    boost::signals2::signal<void(int)> mTextIsEditable;  // 1 editable, 0 not
};

}  // namespace Velmara::JuceVelmaraLib

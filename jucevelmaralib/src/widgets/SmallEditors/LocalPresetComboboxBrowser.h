#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxView.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class MessagePopup;
class TextInputPopup;
class LocalPresetPopupItem;

// The menu being shown: its item widgets and whether an item asked to delete its preset.
struct LocalPresetMenuContext {
    std::vector<std::unique_ptr<LocalPresetPopupItem>> items;
    bool deleteRequested = false;
};

// One preset of the browser's menu: its name, drawn fitted left of the delete mark of a user
// preset; a press on the right 15 % of a deletable item asks to delete instead of loading.
class LocalPresetPopupItem : public DeclarativeUI::SmartComponent {
public:
    LocalPresetPopupItem(const std::string& text, LocalPresetMenuContext& menu, bool deletable, bool current,
                         juce::Colour highlightText);
    bool IsDeletable() const { return mDeletable; }
    bool IsCurrent() const { return mCurrent; }
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

private:
    bool IsHighlighted() const;

    juce::Font mIconFont;
    bool mDeletable = false;
    bool mCurrent = false;
    juce::Colour mHighlightText;
    LocalPresetMenuContext& mMenu;
};

// A drop-down (element "localpresetcombobrowser", block "target-id") over the local presets of one
// block of a "localpresetmanager" that names it among its handlers: factory presets, then user
// presets, optional "Save"/"Save As" ("show-save") and a custom item ("custom-item", emits
// "CustomItemClicked"). "show-preset-name" shows the current name ("none-text" when none);
// "browser-header", "browser-text-color", "browser-hover-color" style the menu; "use-global"
// keeps a "Global" user preset with its slots "SaveGlobal" and "LoadGlobal" ("GlobalPresetClicked"
// tells 1 when it was loaded from the menu). Slots "SetNextItem", "SetPreviousItem",
// "ReloadCurrentPreset", "UnselectPreset", "CloseSavePopup". Failures show the shared
// "MessagePopup"; names are asked in the shared "TextInputPopup".
class LocalPresetComboboxBrowser : public ComboboxView, public LocalPresetManager::GuiHandler {
public:
    explicit LocalPresetComboboxBrowser(const std::string& name);
    ~LocalPresetComboboxBrowser() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    void InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared);

    void UpdateAfterChildrenLoading() override;
    // No linked manager throws "Local Preset Combo Browser : no manager linked.".
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void OnPresetLoaded(int target, const std::string& name) override;
    bool RegisterSignalOnDemand(const std::string& name) override;

    void RefreshDisplayedName(bool targetChanged);
    void SavePresetAs(const std::string& name, bool createNew);
    // Asks for confirmation before the preset at the index is deleted.
    void AskToDelete(int index);
    bool ConfirmDelete();

    int GetCurrentPresetIndex() const { return mCurrentIndex; }
    const std::string& GetCurrentPresetName() const { return mCurrentName; }
    int GetTargetId() const { return mTargetId; }
    // The item widgets of the menu being shown (tests press them from the menu presenter).
    LocalPresetMenuContext* GetOpenMenu() const { return mMenu.get(); }

protected:
    void SetTargetId(int target) { mTargetId = target; }

private:
    void RegisterSlots();
    void ShowError();
    void ShowName(const std::string& name);
    void Step(bool forward);
    int FactoryCount() const;
    int UserIndexOf(const std::string& name) const;
    juce::PopupMenu BuildMenu();
    void ActOnChoice(int id, const juce::MouseEvent& e);
    bool LoadFromMenu(int index);
    void SaveAs();

    std::string mCurrentName;
    int mCurrentIndex = -1;
    juce::Colour mMenuTextColour{0u};
    juce::Colour mMenuHoverColour{0u};
    std::string mMenuHeader;
    bool mShowPresetName = false;
    bool mShowSave = false;
    std::string mNoneText = "None";
    std::string mCustomItemText;
    bool mUseGlobal = false;
    int mTargetId = 0;
    TextInputPopup* mTextInputPopup = nullptr;
    MessagePopup* mMessagePopup = nullptr;
    int mPendingDeleteIndex = -1;
    std::unique_ptr<LocalPresetMenuContext> mMenu;
    std::unique_ptr<boost::signals2::signal<void()>> mCustomItemClicked;
    std::unique_ptr<boost::signals2::signal<void(int)>> mGlobalPresetClicked;
};

// The browser (element "localpresetcombobrowser_controlled") whose block follows a discrete
// parameter: the parameter's index minus "target-id-offset", at least 0.
class LocalPresetComboboxBrowserControlled : public LocalPresetComboboxBrowser,
                                             public DeclarativeUI::IViewControlled {
public:
    LocalPresetComboboxBrowserControlled(const std::string& name,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         int paramId);
    // A parameter that is not discrete throws CException.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int mTargetIdOffset = 0;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class Button;
class TextBox;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {

// Clicks on the name (or the edit box) ask for editing; a change of the edit box ends it.
class EditNameListener : public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    EditNameListener(const std::string& name, std::function<void(bool)> callback);
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent*, const juce::MouseEvent&) override;
    void ComponentChanged(JuceVelmaraLib::DeclarativeUI::SmartComponent*) override;
    void TextChanged(JuceVelmaraLib::DeclarativeUI::SmartComponent*, bool) override;

private:
    std::function<void(bool)> mCallback;
};

// A click on one of the two dropdown buttons: its dropdown follows the button, the other one closes.
class PresetButtonListener : public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    PresetButtonListener(const std::string& name, std::function<void()> callback, JuceVelmaraLib::Button& own,
                         JuceVelmaraLib::Button& other, bool& ownOpen, bool& otherOpen);
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent*, const juce::MouseEvent&) override;

private:
    std::function<void()> mCallback;
    JuceVelmaraLib::Button& mOwn;
    JuceVelmaraLib::Button& mOther;
    bool& mOwnOpen;
    bool& mOtherOpen;
};

// A click on an item of a dropdown closes it and turns its button off.
class PresetDropdownListener : public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    PresetDropdownListener(const std::string& name, std::function<void()> callback,
                           JuceVelmaraLib::Button& button, bool& open);
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent*, const juce::MouseEvent&) override;

private:
    std::function<void()> mCallback;
    JuceVelmaraLib::Button& mButton;
    bool& mOpen;
};

// The current preset's name, marked " *" while it has unsaved changes, an edit box in its place
// while it may be edited, the "load as" and "save as" dropdowns opened by their toggle buttons and a
// Save button enabled while the preset may be edited (element "tspresetcomponent"). Its children are
// "<name>_Name", "<name>_EditName" (a text box), "<name>_LoadAs", "<name>_SaveAs" and "<name>_Save"
// (buttons), "<name>_LoadAsCombo" and "<name>_SaveAsCombo". Parameters: 0 modified (nonzero: unsaved
// changes), 1 editable, 2 the preset name. Slots "ShowOrHideSaveDropdown" and
// "ShowOrHideLoadDropdown" (int) open or close a dropdown. GUI thread.
class TessaroPresetComponent : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                               public JuceVelmaraLib::DeclarativeUI::IViewControlled {
public:
    static constexpr int kMaxNameLength = 12;
    static constexpr const char* kNameCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-(){}[]&'";

    TessaroPresetComponent(const std::string& name,
                           JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds);
    ~TessaroPresetComponent() override;

    // "tspresetcomponent": the "param" binding, then the first two ids of its parameter list.
    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    // Finds the children (CException for the first missing or of another type) and wires them.
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Shows the edit box in place of the name (startEditing) or the name again, and the rest of the
    // state.
    void RefreshDisplay(bool startEditing);

    const std::string& GetPresetName() const { return mPresetName; }
    bool IsSaved() const { return mSaved; }
    int GetEditable() const { return mEditable; }

private:
    JuceVelmaraLib::DeclarativeUI::SmartComponent* RequireChild(const std::string& suffix, const char* what,
                                                                bool (*hasType)(SmartComponent*));
    void StyleEditBox();
    // Registers the listener on every owned child of the component.
    static void AddListenerToChildren(SmartComponent& component,
                                      JuceVelmaraLib::DeclarativeUI::ISmartComponentListener& listener);

    SmartComponent* mNameDisplay = nullptr;
    JuceVelmaraLib::TextBox* mEditBox = nullptr;
    JuceVelmaraLib::Button* mLoadAsButton = nullptr;
    SmartComponent* mLoadAsDropdown = nullptr;
    JuceVelmaraLib::Button* mSaveAsButton = nullptr;
    SmartComponent* mSaveAsDropdown = nullptr;
    JuceVelmaraLib::Button* mSaveButton = nullptr;
    int mEditable = 0;
    std::string mPresetName = "Factory";
    bool mSaved = true;
    bool mLoadDropdownOpen = false;
    bool mSaveDropdownOpen = false;
    bool mOpeningEditor = false;
    std::unique_ptr<EditNameListener> mEditNameListener;
    std::unique_ptr<PresetButtonListener> mLoadAsButtonListener;
    std::unique_ptr<PresetButtonListener> mSaveAsButtonListener;
    std::unique_ptr<PresetDropdownListener> mLoadAsDropdownListener;
    std::unique_ptr<PresetDropdownListener> mSaveAsDropdownListener;
};

// Adds "tspresetcomponent" to the application builder's components.
void RegisterPresetComponent(JuceVelmaraLib::DeclarativeUI::ComponentFactory& components);

}  // namespace Velmara::Tessaro

#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ButtonBase;

// The popup mechanics every XML-declared popup shares: a title with its icon, a message, up to
// three buttons with callbacks and a checkbox whose answer can be remembered. A popup class is a
// SmartComponent that also derives from this interface; it finds its children by its own name
// followed by " Title", " Message", " Buttons 1" and so on. A caller configures the popup (type
// first, then title, message, buttons, checkbox), shows it, and gets the answer in the clicked
// button's callback. The popup listens to its buttons: their clicks reach OnButtonClicked.
class IMessagePopup : public DeclarativeUI::ISmartComponentListener {
public:
    enum PopupType { Save = 0, Delete = 1, Error = 4, Warning = 5, Info = 6 };
    // Answers whether the popup may close.
    using Callback = std::function<bool()>;

    IMessagePopup();
    ~IMessagePopup() override;

    virtual DeclarativeUI::SmartComponent* GetComponent() = 0;
    virtual const DeclarativeUI::SmartComponent* GetComponent() const = 0;
    // Back to the default look of the type: its title and icon, no message, "Ok" alone (closing),
    // no checkbox. Types other than Save, Delete, Error and Warning show as Info.
    virtual void SetPopupType(int type);
    // Finds the children; throws CException when the popup's name lacks its class name or when the
    // title or the message is missing. Ends with SetPopupType(Info).
    virtual void LoadMandatoryComponents();
    // The class name the popup's name must contain.
    virtual std::string_view GetPopupClassName() const = 0;

    void SetTitle(const std::string& text);
    // Hides the message when the text is empty; the popup's height follows it.
    void SetMessage(const std::string& text);
    // When button `index` (0-2) exists: its caption, visibility, callback and whether it closes the
    // popup. Answers `closes`, or false for a missing button (nothing stored then).
    bool SetButton(int index, const std::string& caption, Callback callback, bool visible, bool closes);
    // When the popup has a checkbox: shows it unticked; its callback runs after the click of a
    // button of the list while it is ticked. Otherwise logs a warning on "gui".
    void SetCheckbox(const std::string& caption, Callback callback, std::vector<int> buttonIndices);
    void ResetCheckbox();
    // Lays the message out in its width and makes the popup fit it, the buttons and the checkbox
    // keeping their distance from the bottom (with auto-resize only).
    void UpdateLayout(const std::string& text);
    // Runs the clicked button's callback, then the checkbox callback when it applies, and hides the
    // popup when the button closes and its callback agreed. Other components do nothing.
    void OnButtonClicked(DeclarativeUI::SmartComponent* component);
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&) override;

    void SetAutoResize(bool autoResize) { mAutoResize = autoResize; }
    bool GetAutoResize() const { return mAutoResize; }
    // Children found by LoadMandatoryComponents; null when absent.
    DeclarativeUI::SmartComponent* GetTitleComponent() const { return mTitle; }
    DeclarativeUI::SmartComponent* GetTitleIconComponent() const { return mTitleIcon; }
    DeclarativeUI::SmartComponent* GetMessageComponent() const { return mMessage; }
    ButtonBase* GetButton(int index) const;
    ButtonBase* GetCheckbox() const { return mCheckbox.box; }
    bool IsCheckboxUsed() const { return mCheckbox.used; }

protected:
    // The popup's own layout pass does nothing while UpdateLayout runs.
    bool IsLayoutInProgress() const { return mLayoutInProgress; }
    // The popup's height without its message's, taken after each layout.
    void StoreChromeHeight();
    // Prefix of the child names the popup classes look up besides their own name.
    std::string mNamePrefix;

private:
    struct PopupButton {
        ButtonBase* button = nullptr;
        Callback callback;
        bool closes = true;
    };
    struct PopupCheckbox {
        bool used = false;
        DeclarativeUI::SmartComponent* container = nullptr;
        ButtonBase* box = nullptr;
        DeclarativeUI::SmartComponent* caption = nullptr;
        Callback callback;
        std::vector<int> buttonIndices;
    };

    DeclarativeUI::SmartComponent* FindChild(const std::string& suffix);
    ButtonBase* FindButtonChild(const std::string& suffix);

    DeclarativeUI::SmartComponent* mTitle = nullptr;
    DeclarativeUI::SmartComponent* mTitleIcon = nullptr;
    DeclarativeUI::SmartComponent* mMessage = nullptr;
    DeclarativeUI::SmartComponent* mSeparator = nullptr;
    std::array<PopupButton, 3> mButtons;
    PopupCheckbox mCheckbox;
    bool mLayoutInProgress = false;
    int mChromeHeight = 0;
    bool mAutoResize = true;
};

// The window-wide name of the general message popup.
inline constexpr const char* kMessagePopupName = "MessagePopup";

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct SShared;
}
class IMessagePopup;
class MessagePopup;
class ProgressBarPopup;

// The shared popups of a GUI, for the toolbars and views that show messages: "MessagePopup",
// "TextInputPopup" and the prefix followed by "ProgressBarPopup", each kept only when it is of the
// expected class. A missing popup only disables what needs it.
class PopupsHelper {
public:
    explicit PopupsHelper(std::string prefix = {});
    virtual ~PopupsHelper();

    virtual void Init(DeclarativeUI::SShared& shared);
    // An "Info" message with a closing "Ok"; nothing without a message popup.
    void ShowInfoMessage(const std::string& title, const std::string& message);

    MessagePopup* GetMessagePopup() const { return mMessagePopup; }
    // The popup named "TextInputPopup" when its class is the text-input popup.
    IMessagePopup* GetTextInputPopup() const { return mTextInputPopup; }
    ProgressBarPopup* GetProgressPopup() const { return mProgressPopup; }

private:
    MessagePopup* mMessagePopup = nullptr;
    IMessagePopup* mTextInputPopup = nullptr;
    ProgressBarPopup* mProgressPopup = nullptr;
    std::string mPrefix;
};

}  // namespace Velmara::JuceVelmaraLib

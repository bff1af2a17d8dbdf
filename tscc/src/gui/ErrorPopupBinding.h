#pragma once

#include "declarativecore/IParameterController.h"
#include "declarativecore/IParameterView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class MessagePopup;
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {

// Shows the message popup as an error while a flag parameter is on, with the text of a message
// parameter; its "Ok" closes it and calls `dismiss`, which is to turn the flag off. The flag going
// off closes the error. Changes heard on another thread are shown on the message thread; none arrives
// after destruction.
class ErrorPopupBinding : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    struct Parameters {
        std::uint32_t shown;
        std::uint32_t message;
    };

    // Null when the builder has no controller for either parameter. Nothing shows until the flag
    // changes.
    static std::unique_ptr<ErrorPopupBinding> Bind(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                                                   JuceVelmaraLib::MessagePopup& popup, Parameters parameters,
                                                   std::function<void()> dismiss);
    ~ErrorPopupBinding() override;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void GetParamValueAsString(std::string& text, int paramId) override;

private:
    ErrorPopupBinding(JuceVelmaraLib::MessagePopup& popup, Parameters parameters,
                      std::function<void()> dismiss);
    void Refresh(std::uint32_t paramId);
    void ShowError();

    JuceVelmaraLib::MessagePopup& mPopup;
    const Parameters mParameters;
    std::function<void()> mDismiss;
    bool mShowingError = false;
    std::unique_ptr<JuceVelmaraLib::IParameterController> mShown;
    std::unique_ptr<JuceVelmaraLib::IParameterController> mMessage;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace Velmara::Tessaro

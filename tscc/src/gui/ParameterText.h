#pragma once

#include "declarativecore/IParameterController.h"
#include "declarativecore/IParameterView.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class SmartComponent;
class UIBuilder;
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

namespace Velmara::Tessaro {

// Shows a parameter as the drawable text of a plain smart component. Changes heard on another
// thread are shown on the message thread; none arrives after destruction.
class ParameterText : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    using Format = std::function<std::string(const JuceVelmaraLib::IParameterController&)>;

    // Null when the builder has no controller for the parameter.
    static std::unique_ptr<ParameterText> Bind(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder,
                                               JuceVelmaraLib::DeclarativeUI::SmartComponent& target,
                                               std::uint32_t paramId, Format format);
    ~ParameterText() override;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void GetParamValueAsString(std::string& text, int paramId) override;

private:
    ParameterText(JuceVelmaraLib::DeclarativeUI::SmartComponent& target, Format format);
    void Show();

    JuceVelmaraLib::DeclarativeUI::SmartComponent& mTarget;
    Format mFormat;
    std::unique_ptr<JuceVelmaraLib::IParameterController> mController;
    std::string mShown;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace Velmara::Tessaro

#pragma once

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <optional>
#include <string>

namespace Velmara::Tessaro {

class TessaroController;

// The control center's builder: widgets bound to parameters get a USBParameterController of the
// controller's set, names are looked up in that set, and preferences are the controller's
// global ones. Without a controller nothing is bound and no preference is found or kept.
class TessaroUIBuilder : public JuceVelmaraLib::DeclarativeUI::UIBuilder {
public:
    TessaroUIBuilder(JuceVelmaraLib::DeclarativeUI::SmartComponent* root, TessaroController* controller);

    JuceVelmaraLib::IParameterController* CreateParameterController(
        std::uint32_t paramId, JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
        JuceVelmaraLib::DeclarativeUI::IParameterView* view) override;
    void ParameterControllerHook(JuceVelmaraLib::IParameterController*, std::int32_t) override {}
    // The id of the named parameter of the controller's set; nothing when it has none.
    std::optional<std::uint32_t> GetParameterId(const std::string& name) override;
    std::string GetProductName() const override { return "TessaroCenter"; }

    std::string GetPreference(const std::string& name) const override;
    // The stored text's leading number ("abc" gives 0); nothing when the preference is absent.
    std::optional<float> GetPreferenceFloat(const std::string& name) const override;
    void SetPreference(const std::string& name, const std::string& value) override;
    void SetPreferenceInt(const std::string& name, int value) override;

private:
    TessaroController* mController;
};

}  // namespace Velmara::Tessaro

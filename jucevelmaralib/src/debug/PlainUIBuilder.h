#pragma once

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::JuceVelmaraLib::Debug {

// A builder that knows no application parameters: the widget editor's previews.
// Widgets bound to a parameter get no controller.
class PlainUIBuilder : public DeclarativeUI::UIBuilder {
public:
    using UIBuilder::UIBuilder;

    IParameterController* CreateParameterController(std::uint32_t, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView*) override
    {
        return nullptr;
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}
};

}  // namespace Velmara::JuceVelmaraLib::Debug

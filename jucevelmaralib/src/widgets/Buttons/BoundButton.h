#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/ParameterButtons.h"

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A button of class T (an IButton) made for the element: unbound without a parameter, else bound
// to it, registered as a view and with the build's parameter tooltip manager.
template <typename T>
std::unique_ptr<T> MakeBoundButton(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    if (attributes.paramId < 0)
        return std::make_unique<T>(creation.title);
    auto button =
        std::make_unique<T>(creation.title, attributes.builder, std::vector<int>{attributes.paramId});
    button->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    ParameterButtons::RegisterParamTooltip(*button, *button, attributes, creation.shared);
    return button;
}

}  // namespace Velmara::JuceVelmaraLib

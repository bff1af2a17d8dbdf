#pragma once

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "declarativecore/SShared.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

// The creator of a quick editor element: its parameter declarations, then the editor.
template <typename Editor>
std::unique_ptr<DeclarativeUI::SmartComponent> CreateQuickEditor(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes params;
    DeclarativeUI::ReadParametersAttributes(creation.node, params, creation.title, creation.shared);
    return std::make_unique<Editor>(creation.title, creation.node, creation.shared, params);
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Ties three element names to the Create functions behind them, so that RegisterRoutingComponents
 * must have run on a factory before the application builder can make the routing elements by name.
 */
#include "tscc/src/gui/routing/RoutingElements.h"

#include "tscc/src/gui/routing/MatrixHeaderTextBox.h"
#include "tscc/src/gui/routing/ParameterPositioningComponent.h"
#include "tscc/src/gui/routing/RoutingMatrixComponent.h"

namespace Velmara::Tessaro {

void RegisterRoutingComponents(JuceVelmaraLib::DeclarativeUI::ComponentFactory& components)
{
    components.Register("routing-matrix", RoutingMatrixComponent::Create);
    // The header reads its own "point" children.
    components.Register("matrixheadertextbox", MatrixHeaderTextBox::Create, true);
    components.Register("parameter-positioning-component",
                        JuceVelmaraLib::ParameterPositioningComponent::Create);
}

}  // namespace Velmara::Tessaro

/*
 * Connects element names to the functions that build their widgets. For the velocity curve and the
 * equaliser a small creator asks the builder for its mode at each creation, so one registration
 * serves both modes and nothing has to be registered again when the mode differs. Each Create
 * reads the element itself.
 */
#include "jucevelmaralib/src/widgets/legacy/LegacyWidgetComponents.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/VelocityCurveEditor.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ParamEQ.h"
#include "jucevelmaralib/src/widgets/legacy/BrowsableVelocityEditor.h"
#include "jucevelmaralib/src/widgets/legacy/DeprecatedParamEQ.h"
#include "jucevelmaralib/src/widgets/legacy/DeprecatedVelocityCurveEditor.h"

namespace Velmara::JuceVelmaraLib {
namespace {

std::unique_ptr<DeclarativeUI::SmartComponent> CreateVelocityCurveEditor(
    const DeclarativeUI::ComponentCreation& creation)
{
    // Both editors are returned as the common SmartComponent, so the caller does not learn which
    // one it got.
    if (creation.builder.IsCompatibilityMode())
        return DeprecatedVelocityCurveEditor::Create(creation);
    return VelocityCurveEditor::Create(creation);
}

std::unique_ptr<DeclarativeUI::SmartComponent> CreateParamEQ(const DeclarativeUI::ComponentCreation& creation)
{
    if (creation.builder.IsCompatibilityMode())
        return DeprecatedParamEQ::Create(creation);
    return ParamEQ::Create(creation);
}

}  // namespace

void RegisterLegacyComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("velocitycurveeditor", &CreateVelocityCurveEditor);
    // Has no creator of its own here, as the same class is built in both modes.
    factory.Register("browsablevelocityeditor", &BrowsableVelocityEditor::Create);
    factory.Register("param-eq", &CreateParamEQ);
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Registers a parameter-bound button with the shared tooltip manager after copying its tooltip
 * settings into the view; without a manager, or when no tooltip is wanted, the view's flags stay
 * as they were.
 */
#include "jucevelmaralib/src/widgets/Buttons/ParameterButtons.h"

#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib::ParameterButtons {

void RegisterParamTooltip(DeclarativeUI::SmartComponent& widget, DeclarativeUI::IViewControlled& view,
                          const DeclarativeUI::ParametersAttributes& attributes,
                          DeclarativeUI::SShared& shared)
{
    if (shared.paramTooltipManager == nullptr || !attributes.showTooltip)
        return;
    DeclarativeUI::IViewControlled::TooltipFlags flags = view.GetTooltipFlags();
    // 2 keeps the popup flag the view already has; 1 turns it on and any other value turns it off.
    if (attributes.tooltipPopup != 2)
        flags.popup = attributes.tooltipPopup == 1;
    flags.description = attributes.tooltipDescription;
    view.SetTooltipFlags(flags);
    shared.paramTooltipManager->AddComponent(&widget, &view);
}

}  // namespace Velmara::JuceVelmaraLib::ParameterButtons

/*
 * Passes a widget's tooltip settings to its view and registers both with the shared manager;
 * without a manager, or with tooltips off, nothing is changed.
 */
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void RegisterParamTooltip(SmartComponent& widget, IViewControlled& view,
                          const ParametersAttributes& attributes, SShared& shared)
{
    if (shared.paramTooltipManager == nullptr || !attributes.showTooltip)
        return;
    IViewControlled::TooltipFlags flags = view.GetTooltipFlags();
    // 2 keeps the view's own popup flag, 1 turns it on, another value turns it off.
    if (attributes.tooltipPopup != 2)
        flags.popup = attributes.tooltipPopup == 1;
    flags.description = attributes.tooltipDescription;
    view.SetTooltipFlags(flags);
    shared.paramTooltipManager->AddComponent(&widget, &view);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

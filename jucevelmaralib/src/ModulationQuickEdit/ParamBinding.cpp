#include "jucevelmaralib/src/ModulationQuickEdit/ParamBinding.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

namespace Velmara::JuceVelmaraLib {

bool RebindParamAt(DeclarativeUI::IViewControlled& view, int index, int paramId)
{
    const auto& params = view.GetParams();
    if (index < 0 || index >= static_cast<int>(params.size()))
        return false;
    if (params[static_cast<std::size_t>(index)].paramId == paramId)
        return true;
    if (!view.AcceptsParamIdAt(index, paramId))
        return false;
    view.SetParamIdAtIndex(index, -1);
    view.SetParamIdAtIndex(index, paramId);
    view.SetParamIdAt(index, paramId);
    return true;
}

void BindAndRefresh(DeclarativeUI::IViewControlled& view, int index, int paramId)
{
    if (RebindParamAt(view, index, paramId) && paramId != -1)
        view.UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Changes which parameter a widget entry is bound to and skips the work when the entry already
 * holds the id. The functions first check that the index is a real entry, so an index outside the
 * list changes nothing.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/ParamBinding.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

namespace Velmara::JuceVelmaraLib {

namespace {

bool HoldsId(const DeclarativeUI::IViewControlled& view, int index, int paramId)
{
    const auto& params = view.GetParams();
    return index >= 0 && index < static_cast<int>(params.size()) &&
           params[static_cast<std::size_t>(index)].paramId == paramId;
}

bool IsEntry(const DeclarativeUI::IViewControlled& view, int index)
{
    return index >= 0 && index < static_cast<int>(view.GetParams().size());
}

}  // namespace

bool RebindParamAt(DeclarativeUI::IViewControlled& view, int index, int paramId)
{
    if (!IsEntry(view, index))
        return false;
    // Reports success, so BindAndRefresh still refreshes a widget whose id hasn't changed.
    if (HoldsId(view, index, paramId))
        return true;
    if (!view.SetParamIdAtIndex(index, paramId))
        return false;
    view.SetParamIdAt(index, paramId);
    return true;
}

void BindAndRefresh(DeclarativeUI::IViewControlled& view, int index, int paramId)
{
    // An id of -1 unbinds the entry; cast to unsigned it would become a huge parameter id.
    if (RebindParamAt(view, index, paramId) && paramId != -1)
        view.UpdateViewFromModel(static_cast<std::uint32_t>(paramId));
}

bool MakeControllerAt(DeclarativeUI::IViewControlled& view, int index, int paramId)
{
    if (!IsEntry(view, index))
        return false;
    if (HoldsId(view, index, paramId))
        return true;
    // Clears the entry first so that the second call sets the id on an unbound entry. If clearing
    // is refused, the new id isn't tried.
    return view.SetParamIdAtIndex(index, -1) && view.SetParamIdAtIndex(index, paramId);
}

}  // namespace Velmara::JuceVelmaraLib

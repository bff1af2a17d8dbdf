/*
 * Draws a cluster of up to five filters, or a pair pushed apart, from a mode, a spread and a
 * count. Parameter changes store these fields, and ComputeResponse combines them with the cutoff
 * and resonance, choosing the vertical range and the Q range by mode each time. Without a mode
 * entry, the slot "SetMode" sets the mode and refreshes the curve itself.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/ClusterFilterScreen.h"

#include <algorithm>
#include <array>

namespace Velmara::JuceVelmaraLib {

namespace {

// Names are turned into ClusterMode by position, so the order must match that enumeration.
constexpr std::array<const char*, 7> kClusterModes{"ePeak9",  "ePeak18", "eBP12",   "eBP24",
                                                   "eLPHP12", "eLPHP24", "eNotch24"};
constexpr int kMaximumCount = 5;

}  // namespace

ClusterFilterScreen::ClusterFilterScreen(const std::string& name,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         const std::vector<int>& paramIds)
    : IFilterScreen(name, generator, paramIds)
{
    // An unbound count gives no controller and passes, leaving one filter. Five items are the most
    // accepted, since index 4 already means five filters.
    if (const IParameterController* count = FindBoundController(Entry(kCount));
        count != nullptr && count->GetNbItems() > kMaximumCount)
        VELMARA_THROW(name + ": the count parameter has " + std::to_string(count->GetNbItems()) +
                      " items, at most 5 filters are drawn");
    if (Entry(kMode) == -1)
        RegisterSlot<void(const std::string&)>("SetMode", [this](const std::string& text) {
            const int index = FindMode(kClusterModes, text);
            if (index != -1 && static_cast<ClusterMode>(index) != mMode) {
                mMode = static_cast<ClusterMode>(index);
                RefreshCurve();
            }
        });
}

std::unique_ptr<DeclarativeUI::SmartComponent> ClusterFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<ClusterFilterScreen>(creation);
}

void ClusterFilterScreen::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                              DeclarativeUI::SShared& shared)
{
    IFilterScreen::ReadExtraAttributes(element, style, shared);
    // Comes after the base has read its attributes, so that nothing read there can leave the
    // adaptive axis on.
    SetAdaptiveAxis(false);
}

template <typename T>
void ClusterFilterScreen::Change(T& field, T value, bool& changed)
{
    // Replaces `changed` instead of adding to it, which fits one field per notification. The
    // comparison must precede the store.
    changed = value != field;
    field = value;
}

void ClusterFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId == Entry(kMode))
        Change(mMode, static_cast<ClusterMode>(std::clamp(DiscreteIndex(paramId), 0, 6)), changed);
    else if (paramId == Entry(kSpread))
        Change(mSpread, NormalisedValue(paramId), changed);
    else if (paramId == Entry(kCount))
        Change(mCount, std::clamp(DiscreteIndex(paramId) + 1, 1, kMaximumCount), changed);
}

void ClusterFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    const AxisRange axis = ClusterAxis(mMode);
    // The range is set here because the mode can change between two computations, by parameter or
    // by slot.
    SetDbRange(axis.min, axis.max);
    ClusterResponse(mMode, mCount, mSpread, GetCutoff(), ResonanceAsQ(ClusterQRange(mMode)), frequencies,
                    out);
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Shows, for each effect slot, the panel of the effect that the slot's parameter selects, and
 * keeps one effect from sitting in two slots. Loading sorts the child panels by slot and records
 * each slot parameter's value; until then parameter changes are ignored. After that, a slot change
 * swaps effects when the chosen one is already in use, using the recorded values to know what the
 * slot held before. Two further parameters mark the start and end of a preset load, and the end
 * fills empty slots and resets the effects that no slot uses.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/Stomps.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

// Every parameter-bound component below the panel, at any depth.
void ForEachBoundChild(DeclarativeUI::SmartComponent& panel,
                       const std::function<void(DeclarativeUI::IViewControlled&)>& visit)
{
    for (std::size_t i = 0; i < panel.GetOwnedChildCount(); ++i) {
        DeclarativeUI::SmartComponent* child = panel.GetOwnedChildAt(i);
        if (auto* bound = dynamic_cast<DeclarativeUI::IViewControlled*>(child))
            visit(*bound);
        ForEachBoundChild(*child, visit);
    }
}

// Text that does not begin with a number gives 0, as atoi reports no error.
int RequiredInteger(const DeclarativeUI::ComponentCreation& creation, std::string_view name)
{
    const std::string text =
        XMLUtils::GetRequiredStringAttribute(creation.shared, name, &creation.node, nullptr, creation.title);
    return std::atoi(text.c_str());
}

}  // namespace

Stomps::Stomps(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
               const std::vector<int>& paramIds, int slotCount)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mSlotPanels(static_cast<std::size_t>(std::max(slotCount, 0))),
      mSlotCount(std::max(slotCount, 0))
{
    // The slot parameters must come first in the list. With fewer ids than slots, the slots at the
    // end have panels but no parameter.
    mSlotParamIds.assign(paramIds.begin(),
                         paramIds.begin() + std::min<std::ptrdiff_t>(mSlotCount, paramIds.size()));
    // The two load markers are found by their exact names, wherever they stand in the list;
    // renaming those parameters would stop the load handling.
    for (int id : paramIds) {
        const std::string parameter = GetParamName(id);
        if (parameter == "Stop Loading Stomps")
            mStopLoadingParamId = id;
        else if (parameter == "Start Loading Stomps")
            mStartLoadingParamId = id;
    }
}

Stomps::~Stomps() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> Stomps::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto stomps = std::make_unique<Stomps>(creation.title, attributes.builder, ParamIdsOf(attributes),
                                           RequiredInteger(creation, "nb-effects"));
    stomps->mEmptyIndex = XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, "empty-index", -1,
                                                           INT_MAX, creation.shared.numericConstants);
    return stomps;
}

void Stomps::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i) {
        SmartComponent* child = GetOwnedChildAt(i);
        const std::string& name = child->GetName();
        if (!name.starts_with("Effect"))
            continue;
        // The slot is the last character of the name, counted from 1, so a name ending in 2 goes
        // to the second slot. A name that starts with "Effect" must end in a digit, as stoi throws
        // otherwise.
        const int slot = std::stoi(name.substr(name.size() - 1));
        if (slot < 1 || slot > mSlotCount)
            continue;
        // The order of the children becomes the effect index, so a slot's panels must be declared
        // in the order of its parameter's choices.
        mSlotPanels[static_cast<std::size_t>(slot - 1)].push_back(child);
        child->setVisible(false);
        child->setAlwaysOnTop(true);
    }
    // ChangeSlot needs these starting values: the first change of a slot has to know what it held
    // before. They also fix the keys of the map, which later code only updates.
    for (int id : mSlotParamIds)
        mLastValues[id] = GetParamController(id)->GetNormalizedValue();
    mLoaded = true;
    ShowSlots();
}

void Stomps::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (!mSlotPanels.empty())
        UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

int Stomps::ChoiceOf(int paramId)
{
    return GetParamController(paramId)->GetDiscreteIndex();
}

int Stomps::SlotOf(int paramId) const
{
    const auto found = std::find(mSlotParamIds.begin(), mSlotParamIds.end(), paramId);
    return found == mSlotParamIds.end() ? -1 : static_cast<int>(found - mSlotParamIds.begin());
}

void Stomps::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (!mLoaded || id == -1)
        return;
    // A change of either marker counts, whatever its value. Between the two, slots still swap and
    // show their panels, but no effect is switched on.
    if (id == mStartLoadingParamId) {
        mLoadingPreset = true;
    } else if (id == mStopLoadingParamId) {
        mLoadingPreset = false;
        EndOfLoad();
    } else if (const int slot = SlotOf(id); slot >= 0) {
        ChangeSlot(slot, id);
    }
}

void Stomps::ChangeSlot(int slot, int paramId)
{
    const int effect = ChoiceOf(paramId);
    const float value = GetParamController(paramId)->GetNormalizedValue();
    if (!mLoadingPreset)
        SwitchOnLastButton(slot, effect);
    // Picking an effect that another slot holds swaps the two: with effects 1 and 2 in slots A and
    // B, choosing 2 in A hands B the old value of A, so B gets 1. The empty choice is left out
    // because several slots may be empty at once.
    if (effect != mEmptyIndex) {
        const float previous = mLastValues[paramId];
        for (auto& [other, last] : mLastValues)
            if (other != paramId && ChoiceOf(other) == effect) {
                // Recorded before the parameter is set, so the record already matches if the
                // change is reported back here.
                last = previous;
                SetParamValue(other, previous, false);
            }
    }
    mLastValues[paramId] = value;
    ShowSlots();
}

// Takes the last child of the chosen panel as the button that turns the effect on, so its place in
// the layout matters. A panel that ends in something else, or a choice without a panel, is left
// alone.
void Stomps::SwitchOnLastButton(int slot, int effect)
{
    const auto& panels = mSlotPanels[static_cast<std::size_t>(slot)];
    if (effect < 0 || effect >= static_cast<int>(panels.size()))
        return;
    SmartComponent& panel = *panels[static_cast<std::size_t>(effect)];
    if (panel.GetOwnedChildCount() == 0)
        return;
    if (auto* button = dynamic_cast<ButtonBase*>(panel.GetOwnedChildAt(panel.GetOwnedChildCount() - 1)))
        button->SetToggleState(true);
}

// Hides the panels of all slots before showing at most one per slot, so no earlier choice stays
// visible. A choice with no panel, such as an index past the last one, leaves its slot blank.
void Stomps::ShowSlots()
{
    for (const auto& panels : mSlotPanels)
        for (SmartComponent* panel : panels)
            panel->setVisible(false);
    for (std::size_t slot = 0; slot < mSlotParamIds.size(); ++slot) {
        const int effect = ChoiceOf(mSlotParamIds[slot]);
        const auto& panels = mSlotPanels[slot];
        if (effect >= 0 && effect < static_cast<int>(panels.size()))
            panels[static_cast<std::size_t>(effect)]->setVisible(true);
    }
}

// Uses only the keys of the map and asks each parameter for its present choice, so the answer does
// not depend on the recorded values.
bool Stomps::IsChosen(int effect)
{
    return std::any_of(mLastValues.begin(), mLastValues.end(),
                       [&](const auto& entry) { return ChoiceOf(entry.first) == effect; });
}

// Walks the effect's panel in the first slot only, so a parameter is reset only if a control in
// that panel is bound to it.
void Stomps::ResetEffect(int effect)
{
    if (mSlotPanels.empty() || effect < 0 || effect >= static_cast<int>(mSlotPanels.front().size()))
        return;
    ForEachBoundChild(*mSlotPanels.front()[static_cast<std::size_t>(effect)],
                      [](DeclarativeUI::IViewControlled& bound) { bound.ResetAllParams(true); });
}

// Gives the slot the lowest effect that is neither the empty choice nor in use, then resets it. If
// none is free the slot stays empty.
void Stomps::FillEmptySlot(int paramId)
{
    const int count = GetParamNbItems(paramId);
    for (int effect = 0; effect < count; ++effect) {
        if (effect == mEmptyIndex || IsChosen(effect))
            continue;
        // Turns the index into a normalized value: effect 2 of 5 choices is 2 / 4 = 0.5. A single
        // choice would divide by zero, so it maps to 0.
        const float value = count > 1 ? static_cast<float>(effect) / static_cast<float>(count - 1) : 0.0f;
        mLastValues[paramId] = value;
        SetParamValue(paramId, value, false);
        ResetEffect(effect);
        return;
    }
}

void Stomps::EndOfLoad()
{
    // Slots are filled one at a time, and each search must see the choice made for the slot before
    // it, or two slots could get the same effect.
    for (int id : mSlotParamIds)
        if (ChoiceOf(id) == mEmptyIndex)
            FillEmptySlot(id);
    // The number of choices is read from the first slot and applied to all. This runs after the
    // filling, so that effects just placed are not counted as unused.
    const int count = mSlotParamIds.empty() ? 0 : GetParamNbItems(mSlotParamIds.front());
    for (int effect = 0; effect < count; ++effect)
        if (effect != mEmptyIndex && !IsChosen(effect))
            ResetEffect(effect);
    ShowSlots();
}

// Both slot numbers are required attributes and are stored as written, with no range check against
// a panel's slot count.
std::unique_ptr<DeclarativeUI::SmartComponent> StompCable::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto cable = std::make_unique<StompCable>(creation.title);
    cable->mFromSlot = RequiredInteger(creation, "from-slot");
    cable->mToSlot = RequiredInteger(creation, "to-slot");
    return cable;
}

}  // namespace Velmara::JuceVelmaraLib

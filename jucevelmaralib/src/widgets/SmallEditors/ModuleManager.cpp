/*
 * Keeps the child modules' places and visibility in step with the bound parameters, one per
 * column. A parameter change enters through UpdateViewFromModel, which records the choice in
 * mSlotModule, empties other columns holding the same module, hides the module that left and lets
 * PlaceModules lay out what remains. The parameters themselves are the source for selection and
 * placement; mSlotModule only remembers the previous choice, so that the module to hide is known.
 * The children must be loaded before any of this works, since mModules is filled in
 * UpdateAfterChildrenLoading.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/ModuleManager.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

ModuleManager::ModuleManager(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds, int emptyIndex)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mEmptyIndex(emptyIndex),
      mSlotParamIds(paramIds),
      mSlotModule(paramIds.size(), emptyIndex)
{
    if (paramIds.size() < 2)
        VELMARA_THROW("Module Manager - This component must contain at least two modules");
    RegisterSignal("ModuleChanged", &mModuleChanged);
}

ModuleManager::~ModuleManager() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> ModuleManager::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const int empty = XMLUtils::GetBoundedIntAttribute(&creation.node, nullptr, "empty-index", 0, INT_MAX,
                                                       creation.shared.numericConstants);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    return std::make_unique<ModuleManager>(creation.title, attributes.builder, ParamIdsOf(attributes), empty);
}

void ModuleManager::UpdateAfterChildrenLoading()
{
    // The fraction and the module list must be ready before the updates below, because
    // PlaceModules reads both. With two parameters the fraction is 0.5, so in a width of 400 the
    // second column starts at 200. If two parameters start on the same module, the column updated
    // first keeps it.
    SmartComponent::UpdateAfterChildrenLoading();
    mModules.clear();
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i) {
        mModules.push_back(GetOwnedChildAt(i));
        mModules.back()->setAlwaysOnTop(true);
    }
    mSlotFraction = 1.0f / static_cast<float>(mSlotParamIds.size());
    for (int id : mSlotParamIds)
        UpdateViewFromModel(static_cast<std::uint32_t>(id));
    // A module that no column has chosen was never an old choice, so no update above has hidden
    // it.
    for (int module = 0; module < ModuleCount(); ++module)
        if (!IsSelected(module)) {
            mModules[static_cast<std::size_t>(module)]->setVisible(false);
            mModuleChanged(module, 0);
        }
}

void ModuleManager::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // Signals sent while the children loaded reached only listeners connected by then, so each
    // module's state is told again.
    for (int module = 0; module < ModuleCount(); ++module)
        mModuleChanged(module, IsSelected(module) ? 1 : 0);
}

int ModuleManager::SlotOf(int paramId) const
{
    const auto found = std::find(mSlotParamIds.begin(), mSlotParamIds.end(), paramId);
    return found == mSlotParamIds.end() ? -1 : static_cast<int>(found - mSlotParamIds.begin());
}

bool ModuleManager::IsSelected(int module) const
{
    // The module at the empty index counts as unselected even when a parameter points at it, so
    // that child stays hidden.
    return module != mEmptyIndex && std::any_of(mSlotParamIds.begin(), mSlotParamIds.end(), [&](int id) {
               return const_cast<ModuleManager*>(this)->GetParamController(id)->GetDiscreteIndex() == module;
           });
}

void ModuleManager::UpdateViewFromModel(std::uint32_t paramId)
{
    const int slot = SlotOf(static_cast<int>(paramId));
    // An unknown id gives slot -1, and its controller is not asked for.
    const int chosen = slot < 0 ? -1 : GetParamController(static_cast<int>(paramId))->GetDiscreteIndex();
    if (slot < 0 || (chosen > ModuleCount() - 1 && chosen != mEmptyIndex)) {
        LOG_ERROR("parameters", __FILE__, ":", __LINE__,
                  " UpdateViewFromModel: Module Manager - Incorrect index value");
        return;
    }
    // A rejected choice returns before this point, so the record still holds the last accepted
    // one.
    const int old = std::exchange(mSlotModule[static_cast<std::size_t>(slot)], chosen);
    // Emptying comes before PlaceModules, which would otherwise find the module in two columns and
    // leave it in the later one.
    if (chosen != mEmptyIndex && chosen != old)
        EmptyOtherSlots(slot, chosen);
    if (old != mEmptyIndex && old != chosen && old >= 0 && old < ModuleCount()) {
        mModules[static_cast<std::size_t>(old)]->setVisible(false);
        mModuleChanged(old, 0);
    }
    PlaceModules();
    repaint();
}

void ModuleManager::EmptyOtherSlots(int slot, int module)
{
    // One module cannot tell an empty value apart from its own: it is written as 0.
    const float empty =
        ModuleCount() > 1 ? static_cast<float>(mEmptyIndex) / static_cast<float>(ModuleCount() - 1) : 0.0f;
    // The empty index is written on the 0 to 1 scale: index 3 of four modules gives 3 / 3 = 1.0.
    for (std::size_t other = 0; other < mSlotParamIds.size(); ++other)
        if (static_cast<int>(other) != slot &&
            GetParamController(mSlotParamIds[other])->GetDiscreteIndex() == module) {
            // Written without notice, so the emptied slot's record is kept here.
            SetParamValue(mSlotParamIds[other], empty, false);
            mSlotModule[other] = mEmptyIndex;
        }
}

void ModuleManager::PlaceModules()
{
    for (std::size_t slot = 0; slot < mSlotParamIds.size(); ++slot) {
        const int module = GetParamController(mSlotParamIds[slot])->GetDiscreteIndex();
        if (module == mEmptyIndex || module < 0 || module >= ModuleCount())
            continue;
        SmartComponent* shown = mModules[static_cast<std::size_t>(module)];
        // Only x changes; the child keeps its own y and size.
        const int x =
            static_cast<int>(static_cast<float>(getWidth()) * mSlotFraction * static_cast<float>(slot));
        const juce::Rectangle<int> bounds = shown->getBounds().withX(x);
        shown->setBounds(bounds);
        SetOwnedChildRelativeBounds(shown, bounds);
        shown->setVisible(true);
        mModuleChanged(module, 1);
    }
}

}  // namespace Velmara::JuceVelmaraLib

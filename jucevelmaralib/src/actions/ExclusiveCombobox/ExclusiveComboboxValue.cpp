/*
 * Keeps the items that bound parameters hold marked as disabled in a set of target comboboxes.
 * Create reads the parameters, builds the action, resolves the child elements to comboboxes and
 * then stores the exempt items. From there UpdateViewFromModel does the work: it turns a
 * parameter's value into an item index, compares nothing, and moves that parameter's flag from the
 * remembered item to the new one in each live target. The map of remembered items ties one update
 * to the next, and ComponentDeleted blanks targets that go away.
 */
#include "jucevelmaralib/src/actions/ExclusiveCombobox/ExclusiveComboboxValue.h"

#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

int ItemCount(DeclarativeUI::IViewControlled& bound, int index)
{
    IParameterController* controller = bound.GetParamControllerAt(index);
    return controller == nullptr ? 0 : controller->GetNbItems();
}

}  // namespace

ExclusiveComboboxValue::ExclusiveComboboxValue(const std::string& title,
                                               DeclarativeUI::IParameterControllerGenerator* generator,
                                               const std::vector<int>& paramIds)
    : ActionRegistries(title), IViewControlled(generator, paramIds, this), ISmartComponentListener(title)
{
    // The first parameter sets the count the others must match. A parameter without a controller
    // counts as 0 items, so it fails beside one that has items.
    mItemCount = paramIds.empty() ? 0 : ItemCount(*this, 0);
    for (std::size_t index = 0; index < paramIds.size(); ++index) {
        if (ItemCount(*this, static_cast<int>(index)) != mItemCount)
            VELMARA_THROW("[ExclusiveComboboxValue] Not all the parameters have the same number of items");
        mHeldItems[paramIds[index]] = -1;
    }
}

std::unique_ptr<ExclusiveComboboxValue> ExclusiveComboboxValue::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    auto action = std::make_unique<ExclusiveComboboxValue>(
        creation.title, creation.shared.controllerGenerator, parameters.paramIds);
    // The parameters were read above, so this pass only has to find the targets.
    DeclarativeUI::ForEachChildNode(creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags,
                                    [&](XmlNode* child) { action->AddChild(*child, creation.shared); });
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    std::set<int> nonExclusive;
    for (const std::string& piece :
         creation.shared.GetStyledAttributeList(&creation.node, style, "non-excl-values", ","))
        nonExclusive.insert(std::atoi(piece.c_str()));
    action->SetNonExclusive(std::move(nonExclusive));
    return action;
}

void ExclusiveComboboxValue::AddChild(XmlNode& child, DeclarativeUI::SShared& shared)
{
    const std::string element(child.name(), child.name_size());
    if (element == "multiple_params")
        return;
    if (element != "combobox")
        VELMARA_THROW("[ExclusiveComboboxValue] Unknown node " + element);
    const std::string title =
        XMLUtils::GetRequiredStringAttribute(shared, "title", &child, nullptr, "[ExclusiveComboboxValue]");
    DeclarativeUI::SmartComponent* component = shared.FindComponentNow(title);
    if (component == nullptr)
        VELMARA_THROW("The ExclusiveComboboxValue target component " + title + " has not been found.");
    if (auto* combobox = dynamic_cast<Combobox*>(component))
        AddTarget(*combobox);
}

void ExclusiveComboboxValue::AddTarget(Combobox& combobox)
{
    // Listening is what brings ComponentDeleted here, without which the raw pointer stored next
    // would dangle.
    combobox.AddListener(this);
    mTargets.push_back(&combobox);
}

int ExclusiveComboboxValue::ItemIndexOf(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    // Without items the upper bound of the clamp below would be -1, under its lower bound.
    if (mItemCount <= 0 || controller == nullptr)
        return 0;
    // With 8 items, item 3 is stored as 3/7: 8 x 3/7 = 3.43, cut to 3. The value 1 gives 8, which
    // the clamp brings back to 7.
    const auto index = static_cast<int>(static_cast<float>(mItemCount) * controller->GetValue());
    return std::clamp(index, 0, mItemCount - 1);
}

void ExclusiveComboboxValue::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto held = mHeldItems.find(static_cast<int>(paramId));
    if (held == mHeldItems.end())
        return;
    const int item = ItemIndexOf(held->first);
    for (Combobox* target : mTargets) {
        if (target == nullptr)
            continue;
        // Clearing comes before setting: when the item has not changed, the reverse order would
        // leave it enabled. An exempt item gets an explicit false, not merely no flag.
        target->SetItemDisabled(held->second, false);
        target->SetItemDisabled(item, !mNonExclusive.contains(item));
    }
    // Stored after the loop, as each target needs the old item.
    held->second = item;
}

void ExclusiveComboboxValue::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    // Called while the component is destroyed: compared as a SmartComponent, never cast down.
    for (Combobox*& target : mTargets)
        if (target != nullptr && static_cast<DeclarativeUI::SmartComponent*>(target) == component)
            target = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib

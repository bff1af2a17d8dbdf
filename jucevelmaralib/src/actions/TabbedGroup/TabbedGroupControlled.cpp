/*
 * Ties the active page to one parameter in both directions. Parameter updates and the inherited
 * selecting slots read the page from the value and pass it to TabbedGroup::SetActive; clicks and
 * the Activate and Reset slots also write the value. Code that already knows its page calls the
 * base SetActive by its qualified name, because the override here ignores the index it is given.
 * That also bypasses Frozen, which blocks only SetActive and UpdateViewFromModel.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroupControlled.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

TabbedGroupControlled::TabbedGroupControlled(const std::string& title,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             int paramId)
    : TabbedGroup(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, {paramId}, this),
      mParamId(paramId)
{
    RegisterSlot<void(int)>("ActivateParameter", [this](int index) {
        // Returns when the parameter already selects the page, so no empty change gesture is sent.
        if (index == GetParamPageIndex())
            return;
        WriteParameter(ValueOfPage(index));
        TabbedGroup::SetActive(index, false);
    });
    // The item count is read during construction, so these slots cover the items the parameter has
    // at that time.
    for (int index = 0; index < GetParamNbItems(paramId); ++index)
        RegisterSlot<void()>("ActivateParameterIdx_" + std::to_string(index), [this, index] {
            WriteParameter(ValueOfPage(index));
            TabbedGroup::SetActive(index, false);
        });
    RegisterSlot<void()>("ResetParameter", [this] {
        WriteParameter(GetParamDefaultValue(mParamId));
        // The page is read back from the parameter, since the default is known as a value and not
        // as an index.
        TabbedGroup::SetActive(GetParamPageIndex(), false);
    });
    RegisterSlot<void()>("RefreshParameter", [this] { TabbedGroup::SetActive(GetParamPageIndex(), false); });
}

void TabbedGroupControlled::Init(XmlNode& node, const std::string& name, BasicShared& shared)
{
    TabbedGroup::Init(node, name, shared);
    mNoChangeAfterInit =
        GetStyledBoolAttribute(&node, nullptr, "no-change-after-init", false, shared.numericConstants);
}

int TabbedGroupControlled::GetParamPageIndex()
{
    IParameterController* controller = GetParamController(mParamId);
    const int items = controller ? controller->GetNbItems() : 0;
    if (items <= 0)
        return 0;
    // With 3 items, 0.5 gives trunc(1.5) = 1, and 1.0 gives 3, which the clamp brings down to 2.
    // Values from ValueOfPage map back to their own page.
    return std::clamp(static_cast<int>(static_cast<float>(items) * controller->GetValue()), 0, items - 1);
}

float TabbedGroupControlled::ValueOfPage(int index)
{
    const int items = GetParamNbItems(mParamId);
    // With 3 items the pages get 0, 0.5 and 1. The test avoids dividing by zero for a single item.
    return items > 1 ? static_cast<float>(index) / static_cast<float>(items - 1) : 0.0f;
}

void TabbedGroupControlled::WriteParameter(float value)
{
    IParameterController* controller = GetParamController(mParamId);
    if (!controller)
        return;
    controller->BeginChangeGesture();
    SetParamValue(mParamId, value, true);
    controller->EndChangeGesture();
}

// The requested index is dropped: a default of page 0 still ends on page 1 if the parameter says
// so.
void TabbedGroupControlled::SetActive(int, bool)
{
    if (!Frozen())
        UpdateViewFromModel(static_cast<std::uint32_t>(mParamId));
}

void TabbedGroupControlled::UpdateViewFromModel(std::uint32_t)
{
    // For a one-page group with a two-item parameter the index is 0 or 1, which the base takes as
    // off or on.
    if (!Frozen())
        TabbedGroup::SetActive(GetParamPageIndex(), false);
}

// Not subject to Frozen, so clicks keep working after loading. The view changes before the write;
// an update caused by the write then selects the same page again.
void TabbedGroupControlled::SelectByButton(DeclarativeUI::SmartComponent* component)
{
    auto* button = dynamic_cast<ButtonBase*>(component);
    if (!button)
        return;
    if (GetPages().size() == 1) {
        SetSingleToggle(button->GetToggleState());
        WriteParameter(button->GetToggleState() ? 1.0f : 0.0f);
        return;
    }
    const int target = TargetOfButton(*button);
    if (target == -1)
        return;
    TabbedGroup::SetActive(target, true);
    WriteParameter(ValueOfPage(target));
}

// One page stands for two states, off and on, hence two items. A group without pages passes.
void TabbedGroupControlled::Validate()
{
    const int items = GetParamNbItems(mParamId);
    const int pages = static_cast<int>(GetPages().size());
    if (pages == 1 && items != 2)
        VELMARA_THROW("Parameter used for tabbed group '" + GetListenerName() +
                      "' with 2 elements should have 2 items instead of " + std::to_string(items));
    if (pages > 1 && items != pages)
        VELMARA_THROW("There is not as many parameter id as buttons in the tabbed group '" +
                      GetListenerName() + "'. comp: " + std::to_string(pages) +
                      " param: " + std::to_string(items));
}

void TabbedGroupControlled::onAllGUILoaded()
{
    // Announces the current page without touching visibility. mLoaded is set afterwards, so a
    // receiver of this signal can still change the page of a group that is about to freeze.
    mSwitchVisible(GetParamPageIndex());
    mLoaded = true;
}

}  // namespace Velmara::JuceVelmaraLib

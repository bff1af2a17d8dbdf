#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerControlled.h"

#include <cstdio>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr char kPendingMark = '@';

std::string SixDecimals(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

}  // namespace

MessageManagerControlled::MessageManagerControlled(const std::string& name,
                                                   IParameterControllerGenerator* generator,
                                                   const std::vector<int>& paramIds)
    : MessageManager(name),
      IViewControlled(generator, paramIds, this),
      mPoll(MakeWidgetTimer([this] { Poll(); }))
{}

MessageManagerControlled::~MessageManagerControlled()
{
    mPoll->Stop();
}

void MessageManagerControlled::SetHoveredControl(IViewControlled* control)
{
    if (control == nullptr) {
        mHovered = nullptr;
        mHoveredId = -1;
        mStatus.clear();
        mValueText.clear();
        mParamName.clear();
        if (!IsPopupActive() && !IsTextPopupActive())
            MessageManager::ShowText("");
        if (IsDescriptionShowing() || IsPopupShowing())
            HideAll();
        mPoll->Stop();
        return;
    }
    const int mainId = control->GetMainParamId();
    if (control->GetParamController(mainId) == nullptr)
        return;
    const int id = control->GetParamInt(mainId);
    if (id == mHoveredId)
        return;
    mHovered = control;
    mHoveredId = id;
    mStatus = kWaitingForEngine;
    mDisplayName = control->GetDisplayName(mainId);
    mParamName = control->GetParamName(mainId);
    mValueText = HoveredValueText();
    mPoll->Start(kPollMs);
}

std::string MessageManagerControlled::HoveredValueText() const
{
    if (mHovered == nullptr)
        return {};
    IParameterController* controller = mHovered->GetParamController(mHovered->GetMainParamId());
    return controller != nullptr ? SixDecimals(controller->GetValue()) : std::string();
}

void MessageManagerControlled::Poll()
{
    mValueText = HoveredValueText();
    const int target = GetParamIdFromIdx(0);
    if (target != -1 && GetParamController(target) != nullptr)
        SetParamValue(target, static_cast<float>(mHoveredId), false);
}

bool MessageManagerControlled::StatusIsPending() const
{
    return !mStatus.empty() && mStatus.back() == kPendingMark;
}

SmartComponent* MessageManagerControlled::HoveredTooltipContainer() const
{
    auto* widget = dynamic_cast<SmartComponent*>(mHovered);
    return widget != nullptr ? widget->GetTooltipSettings().container : nullptr;
}

TooltipItem MessageManagerControlled::MakeItem(const std::string& text) const
{
    TooltipItem item;
    item.id = mHoveredId;
    item.title = mDisplayName;
    item.text = text;
    item.valueText = mValueText;
    item.paramName = mParamName;
    return item;
}

void MessageManagerControlled::UpdateViewFromModel(std::uint32_t paramId)
{
    const int answer = GetParamIdFromIdx(1);
    if (mHovered == nullptr || answer == -1 || static_cast<int>(paramId) != answer)
        return;
    IParameterController* controller = GetParamController(answer);
    if (controller == nullptr)
        return;
    mStatus = controller->GetValueAsString();
    if (mStatus.empty() || StatusIsPending())
        return;
    if (IsPopupActive() || IsTextPopupActive()) {
        MessageManager::ShowTooltips({MakeItem(mStatus)}, HoveredTooltipContainer());
        if (GetShowDescriptionMode() == 0 && HasParent())
            ShowDescription(mDisplayName);
    } else if (GetShowDescriptionMode() == 0 && HasParent()) {
        ShowDescription(mDisplayName + ": " + mStatus);
    }
}

void MessageManagerControlled::ShowTooltips(const std::vector<TooltipItem>& items, SmartComponent* container)
{
    if (StatusIsPending()) {
        std::vector<TooltipItem> merged{MakeItem(mStatus.substr(0, mStatus.size() - 1))};
        merged.insert(merged.end(), items.begin(), items.end());
        MessageManager::ShowTooltips(merged, container);
        return;
    }
    if (mHovered == nullptr || mStatus.empty())
        MessageManager::ShowTooltips(items, container);
}

void MessageManagerControlled::ShowText(const std::string& text)
{
    const int mode = GetShowDescriptionMode();
    if (mode == 0 && StatusIsPending()) {
        mStatus.back() = text.empty() ? ' ' : ',';
        mStatus += " " + text;
        MessageManager::ShowText(mStatus);
        return;
    }
    if (mode == 2 && !mStatus.empty() && mStatus != kWaitingForEngine) {
        if (HasParent())
            ShowDescription(mDisplayName + ": " + mStatus + (text.empty() ? "" : " [" + text + "]"));
        return;
    }
    if (mHovered != nullptr && !mStatus.empty() && mode != 1)
        return;
    MessageManager::ShowText(text);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

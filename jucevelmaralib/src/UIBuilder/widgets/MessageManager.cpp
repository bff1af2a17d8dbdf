#include "jucevelmaralib/src/UIBuilder/widgets/MessageManager.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kOrigin = "jucevelmaralib/src/widgets/MessageManager";

juce::Colour ReadColour(SShared& shared, const XmlNode& node, const char* name, juce::Colour fallback)
{
    const XmlAttribute* attribute = Attribute(node, name);
    if (!attribute || !shared.colourParser)
        return fallback;
    return juce::Colour(shared.colourParser(shared, shared.ResolveConstants(ValueOf(*attribute))));
}

}  // namespace

MessageManager::MessageManager(const std::string& name) : SmartComponent(name), ISmartComponentListener(name)
{
    RegisterSignal("is-showing-tooltip", &mShowingTooltip);
    RegisterSlot<void(Signatures::String)>("show-msg-window", [](const std::string&) {});
    RegisterSlot<void(Signatures::String)>("show-msg-notif",
                                           [this](const std::string& text) { ShowText(text); });
    RegisterSlot<void(int)>("ShowDescription", [this](int mode) { SetShowDescriptionMode(mode); });
    setInterceptsMouseClicks(false, true);
}

MessageManager::~MessageManager()
{
    stopTimer(kHoldTimer);
}

std::unique_ptr<MessageManager> MessageManager::Create(XmlNode& node, const std::string& name,
                                                       SShared& shared)
{
    auto manager = std::make_unique<MessageManager>(name);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    manager->InitFromXML(&node, style, shared, "", false);
    manager->mShowDescriptionMode =
        XMLUtils::GetBoundedIntAttribute(&node, style, "show-description", 0, 2147483647, constants);
    manager->mPopupActive = GetStyledBoolAttribute(&node, style, "popup-active", true, constants);
    manager->mTextPopupActive = GetStyledBoolAttribute(&node, style, "text-popup-active", false, constants);
    manager->mPopupBackground = ReadColour(shared, node, "popup-bg-color", manager->mPopupBackground);
    manager->mPopupText = ReadColour(shared, node, "popup-text-color", manager->Text().GetTextColour());
    manager->mTooltipRootName = shared.GetAttributeString(&node, style, "tooltip-root", {});
    return manager;
}

void MessageManager::parentHierarchyChanged()
{
    SmartComponent::parentHierarchyChanged();
    if (auto* parent = dynamic_cast<SmartComponent*>(getParentComponent()); parent && parent != mParent)
        mParent = parent;
}

void MessageManager::UpdateAfterChildrenLoading()
{
    parentHierarchyChanged();
    if (!mParent)
        throw CException("The parent component of toplevel " + GetName() + " should be a smartcomponent",
                         kOrigin, 66);
}

void MessageManager::InitAfterAllGUILoaded(SShared& shared)
{
    mTooltipRoot = mTooltipRootName.empty() ? shared.rootComponent
                                            : shared.GetRequiredComponent(mTooltipRootName, "messagemanager");
    mDescriptionBar = shared.FindComponent(kDescriptionBarName);
}

void MessageManager::ShowText(const std::string& text)
{
    if (!mParent || isTimerRunning(kHoldTimer))
        return;
    SetDescriptionText(text);
    mShowingTooltip(1);
}

void MessageManager::SetDescriptionText(const std::string& text)
{
    if (!mDescriptionBar || mDescriptionBar->GetText() == text)
        return;
    mDescriptionBar->SetText(text);
    mDescriptionBar->repaint();
}

void MessageManager::HideAll()
{
    if (isTimerRunning(kHoldTimer))
        return;
    ClearDescription();
}

void MessageManager::ClearDescription()
{
    mShowingTooltip(0);
    if (mDescriptionBar)
        mDescriptionBar->SetText("");
}

void MessageManager::timerCallback(int timerId)
{
    if (timerId != kHoldTimer)
        return;
    stopTimer(kHoldTimer);
    ClearDescription();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

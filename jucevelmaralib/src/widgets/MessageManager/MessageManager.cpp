#include "jucevelmaralib/src/widgets/MessageManager/MessageManager.h"

#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerControlled.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <utility>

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

MessageManager::MessageManager(const std::string& name)
    : SmartComponent(name),
      ISmartComponentListener(name),
      mPopup(name + "_Popup"),
      mPopupDelay(mPopup.GetDelayTimer())
{
    mPopup.setVisible(false);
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
    if (juce::Component* host = mPopup.getParentComponent())
        host->removeChildComponent(&mPopup);
}

std::unique_ptr<MessageManager> MessageManager::Create(XmlNode& node, const std::string& name,
                                                       SShared& shared)
{
    std::unique_ptr<MessageManager> manager;
    if (node.first_node("multiple_params")) {
        ParametersAttributes attributes;
        ReadParametersAttributes(node, attributes, name, shared);
        manager = std::make_unique<MessageManagerControlled>(name, attributes.builder, attributes.paramIds);
    } else {
        manager = std::make_unique<MessageManager>(name);
    }
    manager->ReadAttributes(node, shared);
    return manager;
}

void MessageManager::ReadAttributes(XmlNode& node, SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = shared.numericConstants;
    InitFromXML(&node, style, shared, "", false);
    mShowDescriptionMode =
        XMLUtils::GetBoundedIntAttribute(&node, style, "show-description", 0, 2147483647, constants);
    mPopupActive = GetStyledBoolAttribute(&node, style, "popup-active", true, constants);
    mTextPopupActive = GetStyledBoolAttribute(&node, style, "text-popup-active", false, constants);
    mPopupBackground = ReadColour(shared, node, "popup-bg-color", mPopupBackground);
    mPopupText = ReadColour(shared, node, "popup-text-color", Text().GetTextColour());
    mTooltipRootName = shared.GetAttributeString(&node, style, "tooltip-root", {});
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
    mPopup.setInterceptsMouseClicks(false, true);
    mPopup.SetScaleProvider(GetScaleProvider());
    mPopup.Background().SetColour(mPopupBackground);
    mPopup.Text().SetTextColour(mPopupText);
    mPopup.Text().SetJustification(Text().GetJustification());
    mPopup.SetDefaultTextColour(mPopup.Text().GetTextColour());
}

void MessageManager::GivePopupItsFontOnce()
{
    if (std::exchange(mPopupHasFont, true))
        return;
    mPopup.SetFont(Text().GetFont(), true);
}

void MessageManager::InitAfterAllGUILoaded(SShared& shared)
{
    mTooltipRoot = mTooltipRootName.empty() ? shared.rootComponent
                                            : shared.GetRequiredComponent(mTooltipRootName, "messagemanager");
    mDescriptionBar = shared.FindComponent(kDescriptionBarName);
}

void MessageManager::SetTooltipSource(SmartComponent* widget)
{
    if (widget == nullptr)
        return;
    const TooltipSettings& settings = widget->GetTooltipSettings();
    const float scale = mPopup.GetScaleFactor();
    const juce::Point<int> position = widget->GetPopupPosition();
    mPopup.SetTooltipSource(widget, static_cast<float>(settings.offsetXLeft) * scale,
                            static_cast<float>(settings.offsetX) * scale,
                            static_cast<float>(settings.offsetY) * scale, position.x, position.y,
                            settings.onLeft);
}

bool MessageManager::IsPopupDelayRunning() const
{
    return mPopupDelay.IsRunning();
}

void MessageManager::StartPopupDelay(int ms)
{
    mPopupDelay.Start(ms);
}

void MessageManager::StopPopupDelay()
{
    mPopupDelay.Stop();
}

void MessageManager::ShowTooltips(const std::vector<TooltipItem>& items, SmartComponent* container)
{
    if (!mParent || !(mPopupActive || mTextPopupActive) || !mTooltipAllowed || items.empty())
        return;
    GivePopupItsFontOnce();
    if (!IsPopupDelayRunning() && !mPopup.isVisible()) {
        if (mTooltipRoot) {
            mPopup.setVisible(true);
            mTooltipRoot->addChildComponent(mPopup, -1);
        }
        mPopup.SetTemplate(container);
        mPopup.setAlwaysOnTop(true);
        mPopup.toFront(false);
        // Laid out while it had no place, an unchanged text would leave it in the root's corner.
        mPopup.UpdatePosition();
    }
    mPopup.SetEntries(items);
}

void MessageManager::ShowText(const std::string& text)
{
    if (!mParent || isTimerRunning(kHoldTimer))
        return;
    ShowDescription(text);
}

void MessageManager::ShowDescription(const std::string& text)
{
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

bool MessageManager::IsDescriptionShowing() const
{
    return mDescriptionBar != nullptr && mDescriptionBar->isVisible();
}

void MessageManager::HideAll()
{
    if (isTimerRunning(kHoldTimer))
        return;
    ClearDescription();
    StopPopupDelay();
    mPopup.setVisible(false);
    if (juce::Component* host = mPopup.getParentComponent())
        host->removeChildComponent(&mPopup);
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

void MessageManager::OnOpenGLContextCreated()
{
    SmartComponent::OnOpenGLContextCreated();
    if (mPopup.getParentComponent() == nullptr)
        mPopup.OnOpenGLContextCreated();
    mOpenGLAnnounced = true;
}

void MessageManager::OnOpenGLContextClosing()
{
    SmartComponent::OnOpenGLContextClosing();
    if (mPopup.getParentComponent() == nullptr)
        mPopup.OnOpenGLContextClosing();
}

void MessageManager::RenderOpenGLChildren(juce::Point<int> offset)
{
    if (mViewUsesOpenGL && !mOpenGLAnnounced)
        OnOpenGLContextCreated();
    SmartComponent::RenderOpenGLChildren(offset);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

// What SmartComponent tells the painting around it: OpenGL needs, repaint area, children clip,
// accessibility.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

template <typename Call>
void ForEachSmartChild(juce::Component& component, Call call)
{
    for (juce::Component* child : component.getChildren())
        if (auto* smart = dynamic_cast<SmartComponent*>(child))
            call(*smart);
}

}  // namespace

bool SmartComponent::NeedsOpenGL() const
{
    if (UsesOpenGL())
        return true;
    return std::any_of(mOwnedChildren.begin(), mOwnedChildren.end(), [](const OwnedChild& entry) {
        return entry.child->isVisible() && entry.child->NeedsOpenGL();
    });
}

void SmartComponent::OnOpenGLContextCreated()
{
    ForEachSmartChild(*this, [](SmartComponent& child) { child.OnOpenGLContextCreated(); });
}

void SmartComponent::OnOpenGLContextClosing()
{
    ForEachSmartChild(*this, [](SmartComponent& child) { child.OnOpenGLContextClosing(); });
}

juce::Rectangle<int> SmartComponent::GetRepaintBounds() const
{
    juce::Rectangle<int> area = getBounds();
    const auto& e = mPaintingExtension;
    if (e.getWidth() > 0.0 && e.getHeight() > 0.0) {
        const double width = getWidth();
        const double height = getHeight();
        area = {getX() + static_cast<int>(width * e.getX()), getY() + static_cast<int>(height * e.getY()),
                static_cast<int>(e.getWidth() * width), static_cast<int>(e.getHeight() * height)};
    }
    const juce::Rectangle<int> custom = GetCustomPaintBounds();
    if (custom.getWidth() > 0 && custom.getHeight() > 0)
        area = area.getUnion(custom);
    if (mEffects != nullptr)
        if (const juce::Rectangle<int> effects = mEffects->GetBounds(); !effects.isEmpty())
            area = area.getUnion(effects);
    return area;
}

std::optional<juce::Path> SmartComponent::GetChildrenClipPath() const
{
    if (!mClipChildren)
        return std::nullopt;
    const ADrawable& look = GetCurrentStateStyle();
    return mClipInsideBorders ? look.GetInnerShape().ToPath() : look.GetShapePath().ToPath();
}

void SmartComponent::SetClipChildren(bool clip, bool insideBorders)
{
    mClipChildren = clip;
    mClipInsideBorders = insideBorders;
}

void SmartComponent::SetAccessibilityTexts(const std::string& title, const std::string& description,
                                           const std::string& help, bool notify)
{
    setTitle(juce::String::fromUTF8(title.c_str()));
    setDescription(juce::String::fromUTF8(description.c_str()));
    setHelpText(juce::String::fromUTF8(help.c_str()));
    if (notify)
        if (auto* handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent(juce::AccessibilityEvent::titleChanged);
}

std::unique_ptr<juce::AccessibilityHandler> SmartComponent::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::unspecified);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

// What SmartComponent tells the painting around it: OpenGL needs, accessibility.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <utility>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Visits direct children only and skips those that are not SmartComponents. The loop runs over the
// component's live child list, so `call` must not add or remove children.
template <typename Call>
void ForEachSmartChild(juce::Component& component, Call call)
{
    for (juce::Component* child : component.getChildren())
        if (auto* smart = dynamic_cast<SmartComponent*>(child))
            call(*smart);
}

}  // namespace

// Its own need counts whatever its own visibility; a hidden child is skipped along with everything
// below it.
bool SmartComponent::NeedsOpenGL() const
{
    if (UsesOpenGL())
        return true;
    // Walks the owned children, while the context events below walk the JUCE child list.
    return std::any_of(mOwnedChildren.begin(), mOwnedChildren.end(), [](const OwnedChild& entry) {
        return entry.child->isVisible() && entry.child->NeedsOpenGL();
    });
}

// The default only passes the event on, to hidden children too. An override that does not call
// this version ends the event at its own level.
void SmartComponent::OnOpenGLContextCreated()
{
    ForEachSmartChild(*this, [](SmartComponent& child) { child.OnOpenGLContextCreated(); });
}

void SmartComponent::OnOpenGLContextClosing()
{
    ForEachSmartChild(*this, [](SmartComponent& child) { child.OnOpenGLContextClosing(); });
}

void SmartComponent::SetAccessibilityTexts(const std::string& title, const std::string& description,
                                           const std::string& help, bool notify)
{
    // The texts are UTF-8, hence the explicit conversion: JUCE's plain constructor from char*
    // expects ASCII.
    setTitle(juce::String::fromUTF8(title.c_str()));
    setDescription(juce::String::fromUTF8(description.c_str()));
    setHelpText(juce::String::fromUTF8(help.c_str()));
    // JUCE may return no handler, for instance while the component is in no window, so the pointer
    // is checked. One titleChanged event stands for all three texts.
    if (notify)
        if (auto* handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent(juce::AccessibilityEvent::titleChanged);
}

std::unique_ptr<juce::AccessibilityHandler> SmartComponent::createAccessibilityHandler()
{
    // An accessibility client's press acts as the Return key on the component.
    juce::AccessibilityActions actions;
    // Captures `this`, so the handler must not outlive the component; JUCE keeps the handler
    // within the component that created it.
    actions.addAction(juce::AccessibilityActionType::press,
                      [this] { keyPressed(juce::KeyPress(juce::KeyPress::returnKey)); });
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::unspecified,
                                                        std::move(actions));
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

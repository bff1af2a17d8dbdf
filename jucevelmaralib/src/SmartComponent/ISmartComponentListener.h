/*
 * Lets an object react to events of SmartComponents by overriding just the hooks it needs, since
 * each hook has a default body. The listener keeps the components it is attached to as raw
 * pointers, added by RememberComponent and taken out by ForgetComponent. Its destructor walks that
 * set to detach from those still in it.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <unordered_set>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;

// Observer of SmartComponents. Both sides forget each other when either is destroyed.
class ISmartComponentListener {
public:
    explicit ISmartComponentListener(std::string name) : mName(std::move(name)) {}
    // Leaves every component it still listens to.
    virtual ~ISmartComponentListener();
    // A copy would carry the component pointers without those components knowing about it, so a
    // listener cannot be copied.
    ISmartComponentListener(const ISmartComponentListener&) = delete;
    ISmartComponentListener& operator=(const ISmartComponentListener&) = delete;

    virtual void ComponentClicked(SmartComponent*, const juce::MouseEvent&) {}
    virtual void ComponentDoubleClicked(SmartComponent*, const juce::MouseEvent&) {}
    virtual void MouseEntered(SmartComponent*, const juce::MouseEvent&) {}
    virtual void MouseExited(SmartComponent*, const juce::MouseEvent&) {}
    virtual void MouseDown(SmartComponent*, const juce::MouseEvent&) {}
    virtual void MouseUp(SmartComponent*, const juce::MouseEvent&) {}
    virtual void MouseDragged(SmartComponent*, const juce::MouseEvent&) {}
    virtual void MouseMoved(SmartComponent*, const juce::MouseEvent&) {}
    virtual void FocusGained(SmartComponent*) {}
    virtual void FocusLost(SmartComponent*) {}
    virtual void ComponentChanged(SmartComponent*) {}
    virtual void TextEditEnded(SmartComponent*) {}
    virtual void TextChanged(SmartComponent*, bool) {}
    virtual void ReturnKeyPressed(SmartComponent*) {}
    // The two key hooks answer false unless overridden.
    virtual bool EscapeKeyPressed(SmartComponent*) { return false; }
    virtual bool UpDownKeyPressed(SmartComponent*, bool /*isUp*/) { return false; }
    virtual void Resized(SmartComponent*) {}
    virtual void LayoutChanged(SmartComponent*) {}
    virtual void Moved(SmartComponent*) {}
    // The one hook whose default answer is true, so a listener that does not override it raises no
    // objection.
    virtual bool CanChangeVisibility(SmartComponent*, bool /*newVisibility*/) { return true; }
    virtual void VisibilityChanged(SmartComponent*, bool /*showing*/) {}
    virtual void ComponentDeleted(SmartComponent*) {}
    virtual void onAllGUILoaded() {}

    const std::string& GetListenerName() const { return mName; }
    const std::unordered_set<SmartComponent*>& ListenedComponents() const { return mComponents; }

    // Called by SmartComponent only.
    void RememberComponent(SmartComponent* component) { mComponents.insert(component); }
    // Does nothing for null, for a component not in the set, or once the destructor has begun.
    void ForgetComponent(SmartComponent* component);

private:
    std::string mName;
    // Makes ForgetComponent leave mComponents alone while the destructor iterates over it.
    bool mBeingDestroyed = false;
    // Not owned. Being a set, it holds a component once even if it is remembered twice, and a
    // single ForgetComponent removes it.
    std::unordered_set<SmartComponent*> mComponents;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {

// A mouse listener forwarding enter, exit, down, drag, up and double click to replaceable
// callbacks; moves, wheel and magnify do nothing. Attached to a component, it removes itself from
// it when destroyed first.
class MouseListener : public juce::MouseListener {
public:
    using Callback = std::function<void(const juce::MouseEvent&)>;

    MouseListener() = default;
    MouseListener(const MouseListener&) = delete;
    MouseListener& operator=(const MouseListener&) = delete;
    ~MouseListener() override { Detach(); }

    // Listens to the component (and, when nested, to all its children); one component at a time.
    void AttachTo(juce::Component& component, bool nested)
    {
        Detach();
        mComponent = &component;
        component.addMouseListener(this, nested);
    }
    void Detach()
    {
        if (mComponent != nullptr)
            mComponent->removeMouseListener(this);
        mComponent = nullptr;
    }

    void mouseEnter(const juce::MouseEvent& e) override { Call(onEnter, e); }
    void mouseExit(const juce::MouseEvent& e) override { Call(onExit, e); }
    void mouseDown(const juce::MouseEvent& e) override { Call(onDown, e); }
    void mouseDrag(const juce::MouseEvent& e) override { Call(onDrag, e); }
    void mouseUp(const juce::MouseEvent& e) override { Call(onUp, e); }
    void mouseDoubleClick(const juce::MouseEvent& e) override { Call(onDoubleClick, e); }
    void mouseMove(const juce::MouseEvent&) override {}
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void mouseMagnify(const juce::MouseEvent&, float) override {}

    Callback onEnter;
    Callback onExit;
    Callback onDown;
    Callback onDrag;
    Callback onUp;
    Callback onDoubleClick;

private:
    static void Call(const Callback& callback, const juce::MouseEvent& e)
    {
        if (callback)
            callback(e);
    }

    juce::Component::SafePointer<juce::Component> mComponent;
};

}  // namespace Velmara::JuceVelmaraLib

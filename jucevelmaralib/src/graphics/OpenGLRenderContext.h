#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <optional>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib {

// What the OpenGL pass over a component tree asks of the view that renders it: the view, its
// transform and its clip and viewport stacks (logical rectangles pushed, physical ones kept, y
// from the bottom), and the few OpenGL state changes the pass makes. Every call but
// RequestRepaint runs on the render thread with the context current.
class IOpenGLRenderContext {
public:
    virtual ~IOpenGLRenderContext() = default;

    // The component the context renders; null when there is none.
    virtual juce::Component* GetViewComponent() const = 0;
    virtual bool HasOpenGLContext() const = 0;
    virtual bool GetNeedsOpenGL() const = 0;
    virtual void SetNeedsOpenGL(bool needs) = 0;
    // Wakes the render thread for a new frame (any thread).
    virtual void RequestRepaint() = 0;
    // Message thread: a frame that draws the component's OpenGL content again, its software
    // painting unchanged; false where the view's renderer cannot (the caller asks for a frame).
    virtual bool RequestOpenGLRepaint(const juce::Component& component) const
    {
        (void)component;
        return false;
    }

    virtual const juce::AffineTransform& GetCurrentTransform() const = 0;
    virtual void SetCurrentTransform(const juce::AffineTransform& transform) = 0;
    // Scaled to physical pixels: the viewport stack gets it as it is, the clip stack intersected
    // with its top.
    virtual void PushClip(juce::Rectangle<int> logical) = 0;
    virtual void PopClip() = 0;
    // The top of the clip stack; none while the stack is empty.
    virtual std::optional<juce::Rectangle<int>> GetCurrentClip() const = 0;

    // Scissor test on, scissor and viewport from the stacks, line smoothing, the blending of the
    // pass and a fresh model-view matrix.
    virtual void PrepareChildState() = 0;
    // Scissor and viewport from the tops of the stacks.
    virtual void ApplyCurrentRects() = 0;
    // Saves the model-view matrix and turns it by -degrees about the centre.
    virtual void PushRotation(float degrees, juce::Point<float> centre) = 0;
    virtual void PopRotation() = 0;
    // Fills (0, 0, width, height) with the colour over an orthographic projection of that size.
    virtual void DrawOverlay(juce::Colour colour, int width, int height) = 0;
    // Message thread: makes the context current, runs the pass over a cleared frame of the size
    // (logical pixels) and reads it back upright; the null image when that cannot be done. The
    // caller asks for a new frame once it is done borrowing (a frame asked for in between would
    // wait for the message thread, which waits for the next borrow).
    virtual juce::Image RenderSnapshot(juce::Rectangle<int> area, const std::function<void()>& pass) = 0;
    // Message thread: a frame of the view's own renderer the same way; the null image when the
    // view has no renderer.
    virtual juce::Image RenderViewFrame(juce::Rectangle<int> area) = 0;
};

}  // namespace Velmara::JuceVelmaraLib

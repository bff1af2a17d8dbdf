#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/PaintedTexture.h"

#include <juce_opengl/juce_opengl.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {

// Renders a SmartComponent tree through an OpenGL context attached to its root: each frame, on
// the render thread and with the message-manager lock held (the message thread changes the tree
// meanwhile), it clears the frame, runs the tree's OpenGL pass from the root and, when capture is
// on, reads the frame into the capture image. The owner gives the tree the render state through
// its scale provider (IScaleProvider::GetOpenGLRenderContext answering GetState()).
// Attached to a target that hosts the root, with the components painted, the root's software
// painting is kept in a frame buffer of its own (a PaintedTexture, repainted where it changed) and
// drawn under the tree's OpenGL pass, so that the OpenGL parts show over the software parts as in
// the view's snapshot; JUCE paints what the target itself paints over both.
class SmartComponentGLRenderer : private juce::OpenGLRenderer {
public:
    explicit SmartComponentGLRenderer(DeclarativeUI::SmartComponent& root);
    // The context attaches to the target, which covers the root at its origin (a view hosting the
    // tree's root).
    SmartComponentGLRenderer(DeclarativeUI::SmartComponent& root, juce::Component& target);
    // Detaches first.
    ~SmartComponentGLRenderer() override;

    // Message thread. With paintComponents the software painting shows too: that of a separate
    // target's root under the OpenGL pass, the rest (a root that is its own target) over it.
    void Attach(bool paintComponents);
    void Detach();
    OpenGLGraphicalUtility& GetState() { return mState; }
    juce::OpenGLContext& GetContext() { return mContext; }
    // Called on the render thread after each frame, with the lock held and the context current.
    void SetAfterFrame(std::function<void()> afterFrame) { mAfterFrame = std::move(afterFrame); }
    // Called on the render thread before each frame that the gate lets through, with the lock held
    // and the context current.
    void SetBeforeFrame(std::function<void()> beforeFrame) { mBeforeFrame = std::move(beforeFrame); }
    // Called on the render thread when the context closes, after the tree freed its resources.
    void SetOnContextClosing(std::function<void()> closing) { mOnClosing = std::move(closing); }
    // Called on the render thread when the context has been created, with the lock held and the
    // context current.
    void SetOnContextCreated(std::function<void()> created) { mOnCreated = std::move(created); }
    // Asked on the render thread, with the lock held, whether to render a frame; frames are
    // skipped while it answers false.
    void SetFrameGate(std::function<bool()> gate) { mFrameGate = std::move(gate); }

private:
    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;
    // The tree's OpenGL content over a cleared frame, over the root's software painting when
    // that is kept.
    void DrawFrame(bool withSoftwarePainting);
    void InstallSoftwareLayer();
    void RemoveSoftwareLayer();

    DeclarativeUI::SmartComponent& mRoot;
    juce::Component& mTarget;
    juce::OpenGLContext mContext;
    OpenGLGraphicalUtility mState;
    // The root's software painting while attached with it; owned by the root as its cached image.
    PaintedTexture* mSoftwareLayer = nullptr;
    std::function<void()> mAfterFrame;
    std::function<void()> mBeforeFrame;
    std::function<void()> mOnClosing;
    std::function<void()> mOnCreated;
    std::function<bool()> mFrameGate;
    double mStartTime = 0.0;
};

}  // namespace Velmara::JuceVelmaraLib

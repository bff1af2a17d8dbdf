#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/PaintedTexture.h"
#include "jucevelmaralib/src/graphics/opengl/StencilBuffer.h"
#include "jucevelmaralib/src/graphics/opengl/SubBufferCopy.h"

#include <juce_opengl/juce_opengl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Renders a SmartComponent tree through an OpenGL context attached to its root: each frame, on
// the render thread and with the message-manager lock held (the message thread changes the tree
// meanwhile), it clears the frame, runs the tree's OpenGL pass from the root and, when capture is
// on, reads the frame into the capture image. The owner gives the tree the render state through
// its scale provider (IScaleProvider::GetOpenGLRenderContext answering GetState()).
// Attached to a target that hosts the root, with the components painted, the root's software
// painting is kept in a frame buffer of its own (a PaintedTexture, repainted where it changed)
// and drawn under the tree's OpenGL pass, so that the OpenGL parts show over the software parts
// as in the view's snapshot; JUCE paints what the target itself paints over both. The two root
// layers are composed into a picture kept in a frame buffer between frames. The root's repaints
// stay with the renderer, which has a frame drawn for them at most every kFrameIntervalMs; that
// frame composes only their areas, with those of the tree's OpenGL repaints (the render state's
// RequestOpenGLRepaint), for which the root's layer is not repainted. A frame the render state's
// RequestRepaint, a new picture size or the first frame asks for composes everything; any other
// (JUCE's for the target's own painting, after an exposure) composes nothing.
// Where the display can show parts of the back buffer (SubBufferCopy) and the target paints
// nothing over the root, the renderer shows the frames itself, JUCE painting no component layer
// and swapping nothing: the back buffer keeps the picture, a frame copies only the areas it
// composed into it and shows those; a frame that composed nothing, the first after an exposure
// and the first after a swap show the whole picture.
// Otherwise every frame copies the whole picture to the window, JUCE draws its component layer
// over it and swaps, which leaves the back buffer undefined.
class SmartComponentGLRenderer : private juce::OpenGLRenderer, private juce::Timer {
public:
    // With the layers, the shortest time between two frames that repaints ask for: the meters' tick.
    static constexpr int kFrameIntervalMs = 40;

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
    // The frames drawn so far, and the area (in the root's pixels) that their compositions of the
    // layers covered in all (render thread writes).
    std::uint64_t GetFrames() const { return mFrames; }
    std::uint64_t GetComposedArea() const { return mComposedArea; }
    // The window's pixels the renderer showed itself so far, and the frames it showed so.
    std::uint64_t GetPresentedArea() const { return mPresentedArea; }
    std::uint64_t GetPresentedFrames() const { return mPresentedFrames; }
    // Of those, the frames shown whole (the first, one after an exposure or a swap, one that no
    // repaint asked for).
    std::uint64_t GetWholePresentedFrames() const { return mWholePresentedFrames; }
    // Message thread, before Attach: whether the renderer may show the frames itself (default
    // true); off, every frame goes to the window whole.
    void SetPresentsFrames(bool allowed) { mPresentsAllowed = allowed; }
    // Asked on the render thread, with the lock held: whether the target paints something over
    // the root, which JUCE's component layer then shows (the renderer shows no frames itself).
    void SetTargetPaintsOverRoot(std::function<bool()> paintsOver)
    {
        mTargetPaintsOver = std::move(paintsOver);
    }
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
    // A frame at a new size of the window's frame buffer (the viewport) swaps first: the drawable
    // takes the window's size at a swap (Mesa's software rasteriser reads it only then), and the
    // renderer that shows the frames itself swaps nothing.
    void FollowWindowSize();
    // The tree's OpenGL content over a cleared frame.
    void DrawFrame();
    // With the layers: the areas that changed composed into the kept picture, which then goes to
    // the window, whole unless the renderer shows the frame itself.
    void DrawLayeredFrame(bool presenting);
    // The kept picture copied to the window's frame buffer (bound), when it has the viewport's size.
    void ShowPicture();
    // The renderer's showing of a composed frame: the areas (logical, y down) or all of it, copied
    // from the kept picture (when there is one) into the window's back buffer (bound) and shown.
    void PresentFrame(const juce::RectangleList<int>& areas, bool all, bool picture);
    // The areas (window pixels, y up) of the kept picture copied to the window's back buffer.
    void CopyPictureAreas(const std::vector<juce::Rectangle<int>>& areas);
    // Whether the next frames are shown by the renderer: while the display allows it and the
    // target paints nothing over the root. A change has the next frame drawn.
    void ChoosePresentation(bool presenting);
    // Every layer within the area (logical, y down) of the bound frame buffer, over a clear.
    void ComposeArea(juce::Rectangle<int> area);
    // The picture's frame buffer at the size (a new one is empty); false (and none) when it
    // cannot be made.
    bool EnsurePicture(int width, int height);
    // Message thread: a frame for the root's repaints, once the interval since the last is over.
    void ScheduleFrame();
    // Message thread: the component's area (a part of the root's tree) in the next frame's
    // composition, the root's layer not repainted; false for another component.
    bool ScheduleOpenGLArea(const juce::Component& component);
    void timerCallback() override;
    void InstallSoftwareLayer();
    void RemoveSoftwareLayer();

    DeclarativeUI::SmartComponent& mRoot;
    juce::Component& mTarget;
    juce::OpenGLContext mContext;
    OpenGLGraphicalUtility mState;
    // The root's software painting while attached with it; owned by the root as its cached image.
    PaintedTexture* mSoftwareLayer = nullptr;
    // The composed picture, kept between frames, with the stencil buffer the tree's even-odd fills
    // draw through (render thread).
    std::unique_ptr<juce::OpenGLFrameBuffer> mPicture;
    StencilBuffer mPictureStencil;
    // The areas of OpenGL content alone to compose (root's coordinates), from the message thread
    // and taken by the frame, under the message-manager lock.
    juce::RectangleList<int> mOpenGLAreas;
    // Set by the root's repaints since the last frame.
    std::atomic<bool> mRepaintsPending{false};
    std::atomic<double> mLastFrameAt{0.0};
    std::atomic<std::uint64_t> mFrames{0};
    std::atomic<std::uint64_t> mComposedArea{0};
    std::atomic<std::uint64_t> mPresentedArea{0};
    std::atomic<std::uint64_t> mPresentedFrames{0};
    std::atomic<std::uint64_t> mWholePresentedFrames{0};
    bool mPresentsAllowed = true;
    // Render thread: the copy while the display offers it; whether the window's back buffer is
    // undefined (a new context, or a swap since the renderer last showed a frame).
    SubBufferCopy mSubBufferCopy;
    bool mBackBufferLost = true;
    // The size of the window's drawable: its viewport at the context's creation, then at each
    // frame.
    juce::Rectangle<int> mWindowSize;
    std::function<bool()> mTargetPaintsOver;
    std::function<void()> mAfterFrame;
    std::function<void()> mBeforeFrame;
    std::function<void()> mOnClosing;
    std::function<void()> mOnCreated;
    std::function<bool()> mFrameGate;
    double mStartTime = 0.0;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/RootView/GuiAlert.h"
#include "jucevelmaralib/src/RootView/PerformanceManager.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/BuiltView.h"
#include "jucevelmaralib/src/windows/ResizableView.h"

#include <boost/signals2/signal.hpp>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class BaseView;

// The container of the built tree inside a BaseView: it reports GUI load errors, follows the
// space of its display and has the view follow its size. "GuiWillRebuild" (void) is emitted
// before every rebuild; "SetOpenGLRendering" (int, 0 renders) switches the OpenGL frames. The
// window resizers and the flex layout of its GUI resize it as their IResizableView.
class ViewComp : public SmartComponent,
                 public juce::DragAndDropContainer,
                 public IResizableView,
                 public IBuiltRoot {
public:
    // What draws the view through OpenGL: attached when the component attaches to its view,
    // detached when the view goes or OpenGL turns out unusable. Without one the view is painted
    // in software.
    class IOpenGLAttachment {
    public:
        virtual ~IOpenGLAttachment() = default;
        virtual void Attach(ViewComp& viewComponent, BaseView& view) = 0;
        virtual void Detach() = 0;
        // The render state the tree draws its OpenGL parts with; null while detached.
        virtual IOpenGLRenderContext* GetRenderContext() const { return nullptr; }
        // Message thread: runs the work with the context current; false, without running it,
        // while no context has been created.
        virtual bool RunWithContextCurrent(const std::function<void()>& work)
        {
            (void)work;
            return false;
        }
    };

    explicit ViewComp(const std::string& name = "View Component");
    ~ViewComp() override;

    // Becomes the view's child at (0, 0) and reports the error of the view's builder: through the
    // GUI's "MessagePopup" when it is an IGuiLoadErrorPopup, else through the alert box, after
    // which the view paints its error panel.
    void AttachToBaseView(BaseView* view);
    // Reports that a GUI file could not be built, with the builder's error text, as above (the error
    // panel shows that text); nothing while no view is attached.
    void ReportGuiLoadError(const std::string& error);
    BaseView* GetView() const { return mView; }
    // Opens the product's "ResourcesUrl" through the link launcher, when there is one.
    void Reinstall();

    // The height is limited to the space below the component on its display.
    void SetSize(int width, int height) override;
    // The user area's height of the display holding the top-left point, minus the position in
    // the parent and, inside a window, its frame; INT_MAX when no display holds that point.
    int GetAvailableHeightBelow() const override;
    // The view takes this component's size.
    void ResizeRendererTarget();
    void LayoutOwnedChildren() override;
    // While repaint zones are shown, every repainted area is covered with a translucent colour of a
    // random hue.
    void DrawOverlay(juce::Graphics& g) override;
    void SetShowingRepaintZones(bool on) { mShowingRepaintZones = on; }
    bool IsShowingRepaintZones() const { return mShowingRepaintZones; }
    void AttachToView() override;
    void DetachOpenGL();
    void SetOpenGLAttachment(std::unique_ptr<IOpenGLAttachment> attachment);
    // The work with the view's OpenGL context current (the tree freeing its OpenGL resources);
    // false, without running it, when the view has no context.
    bool RunWithOpenGLContextCurrent(const std::function<void()>& work)
    {
        return mOpenGL && mOpenGL->RunWithContextCurrent(work);
    }

    bool IsRenderingEnabled() const { return mRenderingEnabled; }
    // What the slot "SetOpenGLRendering" sets: frames are rendered only while it is on.
    void SetRenderingEnabled(bool on) { mRenderingEnabled = on; }
    // The OpenGL frames per second while the per-frame callback is set (0: as fast as the display
    // allows); both take effect when the context attaches. With the callback the context repaints
    // continuously and calls it on the render thread before each frame.
    void SetFrameRate(int framesPerSecond) { mFrameRate = framesPerSecond; }
    int GetFrameRate() const { return mFrameRate; }
    void SetPerFrameCallback(std::function<void()> callback) { mPerFrameCallback = std::move(callback); }
    const std::function<void()>& GetPerFrameCallback() const { return mPerFrameCallback; }
    // Whether a frame was rendered with the current context (any thread).
    bool HasRendered() const { return mRendered; }
    void SetRendered(bool rendered) { mRendered = rendered; }
    // Receives the statistics of every OpenGL frame (not owned; null: none).
    void SetPerformanceManager(Performance::IPerformanceManager* manager) { mPerformanceManager = manager; }
    Performance::IPerformanceManager* GetPerformanceManager() const { return mPerformanceManager; }
    float GetViewScaleFactor() const override { return GetScaleFactor(); }
    int GetViewWidth() const override { return getWidth(); }
    int GetRequestedHeight() const override { return mRequestedHeight; }
    void SetViewSize(int width, int height) override { SetSize(width, height); }
    bool IsResizing() const override { return mResizing; }
    // While set the view does not follow this component's size; clearing it makes the view follow.
    void SetResizing(bool resizing) override;
    void SetOpenGLBackground(IOpenGLBackground* background) override;
    // The component of the GUI that "opengl-bg" named, when it implements IOpenGLBackground (not
    // owned; null: none, or it was deleted).
    IOpenGLBackground* GetOpenGLBackground() const;
    int GetInitialWidth() const { return mInitialWidth; }
    // The presenter of the fallback alert (JUCE's unless set; not owned).
    void SetAlertPresenter(IGuiAlertPresenter* presenter) { mAlertPresenter = presenter; }

    static constexpr const char* kLoadErrorTitle = "Error while loading the plugin interface";
    static constexpr const char* kLoadErrorMessage =
        "Something went wrong, we strongly recommend you to reinstall the product.";

private:
    friend class BaseView;
    void EmitGuiWillRebuild() { mGuiWillRebuild(); }

    // The tree's scale provider until a builder wraps it: scale 1 and the OpenGL render state.
    struct ViewScale : IScaleProvider {
        explicit ViewScale(const ViewComp& owner) : view(owner) {}
        float GetScaleFactor() const override { return 1.0f; }
        IOpenGLRenderContext* GetOpenGLRenderContext() const override
        {
            return view.mOpenGL ? view.mOpenGL->GetRenderContext() : nullptr;
        }
        const ViewComp& view;
    };

    ViewScale mViewScale{*this};
    BaseView* mView = nullptr;
    boost::signals2::signal<void()> mGuiWillRebuild;
    bool mRenderingEnabled = true;
    int mFrameRate = 50;
    std::function<void()> mPerFrameCallback;
    std::atomic<bool> mRendered{false};
    Performance::IPerformanceManager* mPerformanceManager = nullptr;
    int mRequestedHeight = 0;
    int mInitialWidth = 0;
    bool mResizing = false;
    bool mShowingRepaintZones = false;
    // The background and the component it is, which may go with a rebuild.
    IOpenGLBackground* mOpenGLBackground = nullptr;
    juce::Component::SafePointer<juce::Component> mOpenGLBackgroundComponent;
    std::unique_ptr<IOpenGLAttachment> mOpenGL;
    IGuiAlertPresenter* mAlertPresenter = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

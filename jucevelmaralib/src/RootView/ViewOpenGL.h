#pragma once

#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {
class SmartComponentGLRenderer;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The major version of an OpenGL version text ("4.5 (Compatibility Profile) Mesa" gives 4);
// none for a null text or one that does not start with a digit.
std::optional<int> OpenGLMajorVersion(const char* version);

// Draws a view through OpenGL: an OpenGL context attached to the view renders the view
// component's tree each frame while its rendering is on, over the view component's software
// painting. When the context turns out unusable (no version text, or a version below 2) it says
// so once in the log, the view component detaches it and the view is painted in software from
// then on (later attachments do nothing). While the view component has a per-frame callback the
// frames follow its frame rate.
class ViewOpenGLAttachment : public ViewComp::IOpenGLAttachment {
public:
    // With presentsFrames off, every frame goes to the window whole (SmartComponentGLRenderer).
    explicit ViewOpenGLAttachment(bool presentsFrames = true);
    ~ViewOpenGLAttachment() override;

    void Attach(ViewComp& viewComponent, BaseView& view) override;
    void Detach() override;
    IOpenGLRenderContext* GetRenderContext() const override;
    // At once when the context is current on this thread, else on the render thread while this
    // one waits.
    bool RunWithContextCurrent(const std::function<void()>& work) override;
    // Null while detached.
    SmartComponentGLRenderer* GetRenderer() const { return mRenderer.get(); }

private:
    // Render thread, context current: reads the version, keeps it in the view, logs it and has
    // the view component detach a context it cannot use.
    void CheckVersion(ViewComp& viewComponent, BaseView& view);
    // Render thread, after a frame: the rendered flag and the frame statistics.
    void FrameDone(ViewComp& viewComponent);

    bool mPresentsFrames;
    std::unique_ptr<SmartComponentGLRenderer> mRenderer;
    // Asks for the frames at the view component's rate while it has a per-frame callback.
    std::unique_ptr<IWidgetTimer> mFrameTicker;
    // Render thread only.
    double mFrameStart = 0.0;
    double mAttachedAt = 0.0;
    std::uint64_t mFrames = 0;
    // Set by the render thread between the context's creation and its closing.
    std::atomic<bool> mContextCreated{false};
    // Set by the render thread once the context turned out unusable; read on the message thread
    // after the detach it posts.
    std::atomic<bool> mUnusable{false};
    // Replaced at each attachment, so a detach posted for an earlier context is dropped.
    std::shared_ptr<int> mAttachment;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

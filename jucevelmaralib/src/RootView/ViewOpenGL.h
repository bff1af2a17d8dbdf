#pragma once

#include "jucevelmaralib/src/RootView/ViewComp.h"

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
// component's tree each frame while its rendering is on. When the context turns out unusable (no
// version text, or a version below 2) the view component detaches it and the view is painted in
// software.
class ViewOpenGLAttachment : public ViewComp::IOpenGLAttachment {
public:
    ViewOpenGLAttachment();
    ~ViewOpenGLAttachment() override;

    void Attach(ViewComp& viewComponent, BaseView& view) override;
    void Detach() override;
    IOpenGLRenderContext* GetRenderContext() const override;
    // Null while detached.
    SmartComponentGLRenderer* GetRenderer() const { return mRenderer.get(); }

private:
    // Render thread, context current: reads the version, keeps it in the view, logs it and has
    // the view component detach a context it cannot use.
    void CheckVersion(ViewComp& viewComponent, BaseView& view);

    std::unique_ptr<SmartComponentGLRenderer> mRenderer;
    // Replaced at each attachment, so a detach posted for an earlier context is dropped.
    std::shared_ptr<int> mAttachment;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

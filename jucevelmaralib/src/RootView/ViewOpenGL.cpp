/*
 * Runs a view's OpenGL drawing through a SmartComponentGLRenderer, which calls back when its
 * context is created or closing and around a frame. Attach wires those callbacks and then starts
 * the renderer; Detach tears it down. RunWithContextCurrent lends the context to other work in
 * between. CheckVersion, run as the context is created, can declare OpenGL unusable, which ends
 * the attachment and blocks later ones.
 */
#include "jucevelmaralib/src/RootView/ViewOpenGL.h"

#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/OpenGLChoice.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <cctype>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

std::optional<int> OpenGLMajorVersion(const char* version)
{
    // An OpenGL ES text begins with "OpenGL ES" and so gives none. The cast is needed because
    // isdigit is undefined for a negative char.
    if (version == nullptr || !std::isdigit(static_cast<unsigned char>(version[0])))
        return std::nullopt;
    return version[0] - '0';
}

ViewOpenGLAttachment::ViewOpenGLAttachment(bool presentsFrames) : mPresentsFrames(presentsFrames) {}

ViewOpenGLAttachment::~ViewOpenGLAttachment()
{
    Detach();
}

void ViewOpenGLAttachment::Attach(ViewComp& viewComponent, BaseView& view)
{
    Detach();
    if (mUnusable)
        return;
    // Just its lifetime matters: CheckVersion keeps a weak_ptr to it, which expires at a detach or
    // a new attachment.
    mAttachment = std::make_shared<int>(0);
    mRenderer = std::make_unique<SmartComponentGLRenderer>(viewComponent, view);
    mRenderer->SetPresentsFrames(mPresentsFrames);
    mRenderer->SetFrameGate(
        [&viewComponent] { return viewComponent.IsRenderingEnabled() && viewComponent.isVisible(); });
    // The view's own painting shows only with its error panel or with children beside the tree.
    mRenderer->SetTargetPaintsOverRoot([&view, &viewComponent] {
        const auto beside = [&viewComponent](const juce::Component* child) {
            return child != &viewComponent && child->isVisible();
        };
        return !view.IsGuiReady() ||
               std::any_of(view.getChildren().begin(), view.getChildren().end(), beside);
    });
    mRenderer->SetOnContextCreated([this, &viewComponent, &view] {
        mContextCreated = true;
        CheckVersion(viewComponent, view);
    });
    mRenderer->SetBeforeFrame([this, &viewComponent] {
        mFrameStart = juce::Time::getMillisecondCounterHiRes();
        if (const auto& callback = viewComponent.GetPerFrameCallback())
            callback();
    });
    mRenderer->SetAfterFrame([this, &viewComponent] { FrameDone(viewComponent); });
    mRenderer->SetOnContextClosing([this, &viewComponent] {
        mContextCreated = false;
        viewComponent.SetRendered(false);
    });
    mFrames = 0;
    mAttachedAt = juce::Time::getMillisecondCounterHiRes();
    if (viewComponent.GetPerFrameCallback()) {
        if (viewComponent.GetFrameRate() <= 0) {
            mRenderer->GetContext().setContinuousRepainting(true);
        } else {
            // A rate of 50 asks for a frame every 20 ms, and 60 every 16 ms by whole division.
            // Above 1000 the quotient is 0, raised to 1.
            mFrameTicker =
                MakeWidgetTimer([renderer = mRenderer.get()] { renderer->GetContext().triggerRepaint(); });
            mFrameTicker->Start(std::max(1, 1000 / viewComponent.GetFrameRate()));
        }
    }
    // Last, so that the callbacks, counters and ticker are in place before the render thread can
    // use them.
    mRenderer->Attach(true);
}

void ViewOpenGLAttachment::FrameDone(ViewComp& viewComponent)
{
    viewComponent.SetRendered(true);
    ++mFrames;
    if (Performance::IPerformanceManager* manager = viewComponent.GetPerformanceManager()) {
        const double now = juce::Time::getMillisecondCounterHiRes();
        // In order: milliseconds since the frame began, seconds since the attachment, frames drawn
        // since then.
        manager->OnFrameStatistics({now - mFrameStart, (now - mAttachedAt) / 1000.0, mFrames});
    }
}

void ViewOpenGLAttachment::Detach()
{
    mAttachment.reset();
    // The ticker's callback holds a plain pointer to the renderer, so the ticker goes first.
    mFrameTicker.reset();
    if (mRenderer) {
        mRenderer->Detach();
        mRenderer.reset();
    }
    mContextCreated = false;
}

bool ViewOpenGLAttachment::RunWithContextCurrent(const std::function<void()>& work)
{
    if (!mRenderer || !mContextCreated)
        return false;
    juce::OpenGLContext& context = mRenderer->GetContext();
    // With the context already current here, the work runs directly: the render thread would
    // otherwise wait for work queued to itself.
    if (juce::OpenGLContext::getCurrentContext() == &context) {
        work();
        return true;
    }
    // Borrowed on the render thread, which may hold the context, while this thread keeps the tree
    // still.
    {
        const RenderThreadLock::Lent lent(mRenderer->GetState().GetMessageLock());
        // The true makes the call wait until the work has run, which keeps the captured reference
        // valid.
        context.executeOnGLThread([&work](juce::OpenGLContext&) { work(); }, true);
    }
    context.triggerRepaint();
    return true;
}

IOpenGLRenderContext* ViewOpenGLAttachment::GetRenderContext() const
{
    return mRenderer ? &mRenderer->GetState() : nullptr;
}

void ViewOpenGLAttachment::CheckVersion(ViewComp& viewComponent, BaseView& view)
{
    const char* version = reinterpret_cast<const char*>(juce::gl::glGetString(juce::gl::GL_VERSION));
    const std::optional<int> major = OpenGLMajorVersion(version);
    if (version == nullptr)
        LOG_WARNING("gui", "glGetString returned nullptr");
    else
        view.SetOpenGLVersion(version);
    if (major)
        LOG_NOTICE("gui", "Found OpenGl version : ", *major);
    // A missing major version goes on to the detach just as a low one does: "2.1" returns here,
    // while "1.4" and a text without a leading digit fall through.
    if (major && *major >= 2)
        return;
    mUnusable = true;
    LOG_WARNING("gui", Velmara::Platform::SoftwarePaintingNotice(
                           major ? "OpenGL version " + std::to_string(*major) + " is below 2"
                                 : std::string("no OpenGL version text")));
    // The context cannot be detached from its own render thread: the message thread does it.
    juce::MessageManager::callAsync([attachment = std::weak_ptr<int>(mAttachment),
                                     target = juce::Component::SafePointer<ViewComp>(&viewComponent)] {
        // Both can change before the message runs: the component may be gone, or a detach may have
        // ended the attachment this was posted for.
        if (target && !attachment.expired())
            target->DetachOpenGL();
    });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

/*
 * Ties the built component tree to the view that hosts it. AttachToBaseView sets a pointer on both
 * sides and reports a failed build; the destructor clears the view's pointer again. A size set
 * here passes through ResizeRendererTarget to the view, and mResizing holds that back while a
 * resize is under way. OpenGL drawing is left to a replaceable attachment, which AttachToView
 * starts once a view is set.
 */
#include "jucevelmaralib/src/RootView/ViewComp.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/SmartComponent/IGuiLoadErrorPopup.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The height of the window frame around a component on the desktop (the window manager's frame
// extents on X11); 0 when it has no window.
int WindowFrameHeight(const juce::Component& component)
{
    const juce::ComponentPeer* peer = component.getPeer();
    if (peer == nullptr)
        return 0;
    const auto frame = peer->getFrameSizeIfPresent();
    return frame ? frame->getTopAndBottom() : 0;
}

JuceAlertPresenter& DefaultAlertPresenter()
{
    static JuceAlertPresenter presenter;
    return presenter;
}

}  // namespace

ViewComp::ViewComp(const std::string& name) : SmartComponent(name)
{
    RegisterSignal<void()>("GuiWillRebuild", &mGuiWillRebuild);
    RegisterSlot<void(int)>("SetOpenGLRendering", [this](int off) { SetRenderingEnabled(off == 0); });
    SetFillColour(juce::Colour(0xee2a2a2a));
    setOpaque(true);
    SetScaleProvider(&mViewScale);
}

ViewComp::~ViewComp()
{
    // Detached first, while the members the attachment calls back into still exist. The view's
    // pointer is cleared just when it still names this component, as another one may have taken
    // its place.
    DetachOpenGL();
    if (mView && mView->mViewComponent == this)
        mView->mViewComponent = nullptr;
}

void ViewComp::AttachToBaseView(BaseView* view)
{
    mView = view;
    if (!view)
        return;
    view->mViewComponent = this;
    setVisible(true);
    view->addAndMakeVisible(this);
    setTopLeftPosition(0, 0);
    const UIBuilder* builder = view->GetBuilder();
    if (builder && !builder->GetLastError().empty())
        ReportGuiLoadError(builder->GetLastError());
    else
        view->mGuiReady = true;
}

void ViewComp::ReportGuiLoadError(const std::string& error)
{
    if (!mView)
        return;
    mView->mLoadError = error;
    // The popup is part of the tree, so the view must count as ready for it to be seen. The alert
    // box lies outside the tree: there mGuiReady goes false and the view shows its error panel.
    if (auto* popup = dynamic_cast<IGuiLoadErrorPopup*>(FindOwnedChild("MessagePopup", true))) {
        popup->ShowGuiLoadError("Error on GUI loading: " + error, [this] { Reinstall(); });
        mView->mGuiReady = true;
        return;
    }
    IGuiAlertPresenter& alert = mAlertPresenter ? *mAlertPresenter : DefaultAlertPresenter();
    // The answer may come after this component is deleted; the pointer is null by then and the
    // answer is dropped.
    juce::Component::SafePointer<ViewComp> self(this);
    alert.ShowOkCancel(kLoadErrorTitle, kLoadErrorMessage, "Reinstall", "Cancel", [self](int result) {
        if (result == 1 && self)
            self->Reinstall();
    });
    mView->mGuiReady = false;
    mView->repaint();
}

void ViewComp::Reinstall()
{
    UIBuilder* builder = mView ? mView->GetBuilder() : nullptr;
    IPresetManager* presets = builder ? builder->GetPresetManager() : nullptr;
    if (presets == nullptr)
        return;
    nlohmann::json info;
    if (!presets->GetProductInfo(presets->GetProductId(), info) || !info.is_object() ||
        !info.contains("ResourcesUrl"))
        return;
    const nlohmann::json& address = info["ResourcesUrl"];
    const juce::URL url(
        juce::String::fromUTF8((address.is_string() ? address.get<std::string>() : address.dump()).c_str()));
    if (!url.isEmpty())
        GetLinkLauncher().OpenLink(url.toString(true).toStdString());
}

void ViewComp::SetResizing(bool resizing)
{
    mResizing = resizing;
    if (!resizing)
        ResizeRendererTarget();
}

void ViewComp::SetOpenGLBackground(IOpenGLBackground* background)
{
    mOpenGLBackground = background;
    // The SafePointer goes null when the component is deleted, which is how GetOpenGLBackground
    // knows not to hand out the plain pointer.
    mOpenGLBackgroundComponent = dynamic_cast<juce::Component*>(background);
}

IOpenGLBackground* ViewComp::GetOpenGLBackground() const
{
    return mOpenGLBackgroundComponent != nullptr ? mOpenGLBackground : nullptr;
}

void ViewComp::SetSize(int width, int height)
{
    // The full request is kept apart from the limited height: 900 asked with 700 available gives
    // bounds 700 high and mRequestedHeight 900.
    mRequestedHeight = height;
    setBounds(getX(), getY(), width, std::min(height, GetAvailableHeightBelow()));
    if (!mResizing)
        ResizeRendererTarget();
}

int ViewComp::GetAvailableHeightBelow() const
{
    const int available = SmartComponent::GetAvailableHeightBelow();
    // INT_MAX means no limit, and taking the frame off would turn it into an ordinary number.
    if (available == INT_MAX || !getParentComponent())
        return available;
    return available - WindowFrameHeight(*this);
}

void ViewComp::ResizeRendererTarget()
{
    if (mView)
        mView->setBounds(0, 0, getWidth(), getHeight());
}

void ViewComp::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (mInitialWidth == 0)
        mInitialWidth = getWidth();
    // Should resizing the view lead back into a layout, the flag stops a second pass. A resize
    // already under way leaves the view as it is.
    if (!mResizing) {
        mResizing = true;
        ResizeRendererTarget();
        mResizing = false;
    }
}

void ViewComp::AttachToView()
{
    // The view component heads its tree's scale and render state: it keeps its own provider.
    const IScaleProvider* own = GetScaleProvider();
    SmartComponent::AttachToView();
    SetScaleProvider(own);
    if (mView && mOpenGL)
        mOpenGL->Attach(*this, *mView);
}

void ViewComp::DetachOpenGL()
{
    // Cleared ahead of the null check, so HasRendered answers false even when no attachment is
    // set.
    mRendered = false;
    if (!mOpenGL)
        return;
    mOpenGL->Detach();
    // What the OpenGL pass drew is painted in software from now on.
    repaint();
}

void ViewComp::SetOpenGLAttachment(std::unique_ptr<IOpenGLAttachment> attachment)
{
    // The old attachment lets go of the view before it is destroyed. The new one is not attached
    // until AttachToView next runs with a view set.
    DetachOpenGL();
    mOpenGL = std::move(attachment);
}

void ViewComp::DrawOverlay(juce::Graphics& g)
{
    if (mShowingRepaintZones)
        g.fillAll(juce::Colour::fromHSV(juce::Random::getSystemRandom().nextFloat(), 1.0f, 1.0f, 0.25f));
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

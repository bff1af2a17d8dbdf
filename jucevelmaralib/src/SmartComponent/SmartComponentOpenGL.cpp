// The OpenGL pass of SmartComponent over its subtree, and the snapshot that joins it to the
// software painting.

#include "jucevelmaralib/src/SmartComponent/ShowsOnScreen.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// Visits direct children only. A plain JUCE child is passed over together with whatever it
// contains, and isVisible looks at the child's own flag, not at its ancestors.
template <typename Call>
void ForEachVisibleSmartChild(juce::Component& component, Call call)
{
    for (juce::Component* child : component.getChildren())
        if (auto* smart = dynamic_cast<SmartComponent*>(child); smart != nullptr && smart->isVisible())
            call(*smart);
}

}  // namespace

// Null when there is no scale provider, so callers have to check the result.
IOpenGLRenderContext* SmartComponent::GetRenderContext() const
{
    const IScaleProvider* provider = GetScaleProvider();
    return provider != nullptr ? provider->GetOpenGLRenderContext() : nullptr;
}

void SmartComponent::PropagateOpenGLFlag()
{
    // The flag is combined with its old value, so this call can switch it on but not off: one
    // widget without OpenGL must not cancel the need of another.
    if (IOpenGLRenderContext* context = GetRenderContext())
        context->SetNeedsOpenGL(context->GetNeedsOpenGL() || UsesOpenGL());
}

void SmartComponent::TriggerOpenGLRepaint()
{
    IOpenGLRenderContext* context = GetRenderContext();
    // RequestOpenGLRepaint may decline by returning false, and a general repaint is requested
    // instead.
    if (context != nullptr && ShowsOnScreen(*this) && context->HasOpenGLContext() &&
        !context->RequestOpenGLRepaint(*this))
        context->RequestRepaint();
}

// The offset is this component's top left corner in the view, counted from the top. The component
// draws first and its children afterwards, so they lie over it. A buffered component, or one whose
// parent suppresses painting, ends the pass for its whole subtree.
void SmartComponent::RenderOpenGLChildren(juce::Point<int> offset)
{
    const SmartComponent* parent = FindParentSmartComponent(*this);
    const bool suppressed = parent != nullptr && parent->IsPaintSuppressed();
    IOpenGLRenderContext* context = GetRenderContext();
    if (mPaintFromBuffer || suppressed || context == nullptr)
        return;
    if (UsesOpenGL())
        RenderOpenGL();

    const juce::Component* view = context->GetViewComponent();
    // Without a view there is no height to flip the y axis with, so positions are just added up,
    // with no clips, transforms or overlay.
    if (view == nullptr) {
        ForEachVisibleSmartChild(
            *this, [&](SmartComponent& child) { child.RenderOpenGLChildren(offset + child.getPosition()); });
        return;
    }
    const int viewHeight = view->getHeight();
    ForEachVisibleSmartChild(*this, [&](SmartComponent& child) {
        const juce::AffineTransform own = child.getTransform();
        const bool transformed = !own.isIdentity();
        // JUCE's getBounds leaves out the component's own transform, so it is applied here,
        // followed by the transform gathered from the ancestors.
        juce::Rectangle<float> box = child.getBounds().toFloat();
        if (transformed)
            box = box.transformedBy(own);
        const juce::Rectangle<int> placed = box.transformedBy(context->GetCurrentTransform()).toNearestInt();
        // Clips count y from the bottom of the view. With a view height of 300, an offset y of 40
        // and a box at y 10 with height 50, the clip starts at 300 - 50 - 50 = 200.
        context->PushClip({offset.x + placed.getX(),
                           viewHeight - (offset.y + placed.getY()) - placed.getHeight(), placed.getWidth(),
                           placed.getHeight()});

        const bool rotated = transformed && child.GetRotation() != 0.0f;
        // The pivot is relative to the box's corner: a 40 x 40 box turns about 20,20.
        if (rotated)
            context->PushRotation(child.GetRotation(),
                                  placed.toFloat().getCentre() - placed.getPosition().toFloat());
        // Set only after the box was placed, because from here on the transform applies to the
        // child's descendants.
        if (transformed)
            context->SetCurrentTransform(own.followedBy(context->GetCurrentTransform()));

        const std::optional<juce::Rectangle<int>> clip = context->GetCurrentClip();
        // No clip at all means no limit. An empty clip skips the subtree, yet the pops below still
        // run and keep the stacks balanced.
        if (!clip || (clip->getWidth() > 0 && clip->getHeight() > 0)) {
            if (child.UsesOpenGL())
                context->PrepareChildState();
            child.RenderOpenGLChildren({offset.x + placed.getX(), offset.y + placed.getY()});
        }

        if (rotated)
            context->PopRotation();
        // The inverse goes in front and cancels the child's transform: inverse, own, outer leaves
        // outer for the next sibling.
        if (transformed && own.getDeterminant() != 0.0f)
            context->SetCurrentTransform(own.inverted().followedBy(context->GetCurrentTransform()));
        context->PopClip();
        // Has to follow PopClip, so that the parent's clip is the current one again.
        if (child.UsesOpenGL())
            context->ApplyCurrentRects();
    });

    if (mOpenGLOverlayColour.getAlpha() != 0) {
        context->ApplyCurrentRects();
        context->DrawOverlay(mOpenGLOverlayColour, getWidth(), getHeight());
    }
}

// Gives an empty image when JUCE finds no display for the screen position, so callers have to
// check for that. Without a live OpenGL context the software snapshot is already the full result.
juce::Image SmartComponent::CreateCachedImage()
{
    if (juce::Desktop::getInstance().getDisplays().getDisplayForPoint(getScreenPosition()) == nullptr)
        return {};
    const juce::Image software = createComponentSnapshot(getLocalBounds(), true);
    IOpenGLRenderContext* context = GetRenderContext();
    if (context == nullptr || !context->HasOpenGLContext())
        return software;
    juce::Image result(juce::Image::ARGB, software.getWidth(), software.getHeight(), true,
                       juce::NativeImageType());
    juce::Graphics g(result);
    const auto drawOpenGL = [&](const juce::Image& rendered) {
        if (rendered.isValid())
            g.drawImage(rendered, result.getBounds().toFloat());
    };
    // The view's own frame goes under the software content, the subtree's OpenGL content over it.
    const juce::Component* view = context->GetViewComponent();
    if (view == this)
        drawOpenGL(context->RenderViewFrame(getLocalBounds()));
    g.drawImageAt(software, 0, 0);
    if (context->GetNeedsOpenGL() && NeedsOpenGL() && isVisible()) {
        const int viewHeight = view != nullptr ? view->getHeight() : getHeight();
        drawOpenGL(context->RenderSnapshot(getLocalBounds(), [&] {
            // The offset makes clips count from the bottom of this component. With a view 300 high
            // and a component 100 high it is 200, so a child at y 10 with height 20 gets 300 - 210
            // - 20 = 70, the same as 100 - 10 - 20. A component taller than the view gets 0.
            RenderOpenGLChildren({0, std::max(viewHeight - getHeight(), 0)});
        }));
    }
    context->RequestRepaint();
    return result;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

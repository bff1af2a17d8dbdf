// Painting of SmartComponent.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The "opengl-overlay-color" over the component and its children; with a live context the OpenGL
// pass draws it instead, over the subtree's OpenGL parts too.
void PaintOpenGLOverlayColour(const SmartComponent& component, juce::Graphics& g)
{
    const IOpenGLRenderContext* context = component.GetRenderContext();
    // A context alone is not enough to skip this: while it has no live OpenGL context, the colour
    // is still painted here.
    if (component.GetOpenGLOverlayColour().getAlpha() == 0 ||
        (context != nullptr && context->HasOpenGLContext()))
        return;
    g.setColour(component.GetOpenGLOverlayColour());
    g.fillRect(component.getLocalBounds());
}

}  // namespace

// Gives the nearest SmartComponent above, passing over plain JUCE components in between, or null
// at the top.
SmartComponent* SmartComponent::FindParentSmartComponent(const juce::Component& component)
{
    return component.findParentComponentOfClass<SmartComponent>();
}

void SmartComponent::WithExcludedRegion(juce::Graphics& g, const std::function<void()>& paintStep) const
{
    // The region is given in fractions of the size: x 0.25 and width 0.5 on a component 200 wide
    // leave out 100 pixels from x 50. No width or no height means nothing is excluded.
    if (mExcludedRegion.getWidth() <= 0.0f || mExcludedRegion.getHeight() <= 0.0f) {
        paintStep();
        return;
    }
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    // Limits the exclusion to this one step; the clip is restored on return.
    const juce::Graphics::ScopedSaveState saved(g);
    g.excludeClipRegion({static_cast<int>(width * mExcludedRegion.getX()),
                         static_cast<int>(height * mExcludedRegion.getY()),
                         static_cast<int>(width * mExcludedRegion.getWidth()),
                         static_cast<int>(height * mExcludedRegion.getHeight())});
    paintStep();
}

void SmartComponent::paint(juce::Graphics& g)
{
    const SmartComponent* parent = FindParentSmartComponent(*this);
    // Stored in a member because paintOverChildren, which JUCE calls after the children, reads it
    // again.
    mPaintingSuppressed = parent != nullptr && parent->IsPaintSuppressed();
    const juce::Graphics::ScopedSaveState saved(g);
    ClipToPaintArea(g);
    WithExcludedRegion(g, [&] {
        // The buffer is checked first, so a buffered component shows its snapshot even under a
        // suppressed parent. Painting live drops the old snapshot, which is out of date from then
        // on.
        if (mPaintFromBuffer) {
            g.drawImage(mBufferedSnapshot, getLocalBounds().toFloat());
        } else if (!mPaintingSuppressed) {
            mBufferedSnapshot = {};
            BeforeDraw();
            // Layer 0 goes under the component's content, 1 over it and 2, in paintOverChildren,
            // over the children too.
            DrawEffects(g, 0);
            Draw(g);
            DrawEffects(g, 1);
        }
    });
}

void SmartComponent::paintOverChildren(juce::Graphics& g)
{
    if (mPaintFromBuffer || mPaintingSuppressed)
        return;
    const juce::Graphics::ScopedSaveState saved(g);
    ClipToPaintArea(g);
    WithExcludedRegion(g, [&] {
        DrawOverlay(g);
        DrawEffects(g, 2);
        PaintOpenGLOverlayColour(*this, g);
    });
}

void SmartComponent::DrawEffects(juce::Graphics& g, int layer)
{
    if (mEffects == nullptr)
        return;
    // The effects' bounds are in the parent's coordinates: for a component at 30,40, effects at
    // 20,30 start at -10,-10 here.
    const juce::Rectangle<int> area = mEffects->GetBounds() - getPosition();
    if (!area.isEmpty())
        mEffects->Draw(g, layer, area);
}

void SmartComponent::SetEffects(std::unique_ptr<IComponentEffects> effects)
{
    mEffects = std::move(effects);
    // Effects decide whether the component may paint outside its bounds, so this has to be worked
    // out again, also when null removes them.
    UpdateOwnPaintArea();
}

void SmartComponent::Draw(juce::Graphics& g)
{
    // The override image replaces the whole look, extra drawables included; the effects are
    // painted by paint and stay.
    if (mOverrideImage.isValid()) {
        g.drawImage(mOverrideImage, getLocalBounds().toFloat());
        return;
    }
    ADrawable& look = FindStateStyle();
    // The order sets what covers what: background, image, noise, border, text and extra drawables,
    // with the foreground over them all.
    look.Background().Fill(g, look.GetShapePath());
    DrawBackgroundImage(g, look);
    DrawNoise(g, look);
    look.DrawBorder(g);
    look.DrawText(g);
    for (const auto& drawable : mExtraDrawables)
        drawable->Draw(g);
    look.Foreground().Fill(g, look.GetShapePath());
}

void SmartComponent::DrawOverlay(juce::Graphics& g)
{
    if (!mHighlighted)
        return;
    const juce::Path outline = GetShapePath().ToPath();
    // An alpha of 51 out of 255 is a fill of 20 percent; the outline below is solid.
    g.setColour(juce::Colour(0xffff0000).withAlpha(static_cast<juce::uint8>(51)));
    g.fillPath(outline);
    g.setColour(juce::Colour(0xffff0000));
    g.strokePath(outline, juce::PathStrokeType(3.0f));
}

void SmartComponent::RefreshBufferedImage()
{
    if (mPaintFromBuffer && mBufferRefreshAllowed) {
        // The flag must be off during the snapshot, or paint would draw the old buffer into the
        // new one. The children are part of the snapshot, so there is no need to go down to them.
        mPaintFromBuffer = false;
        mBufferedSnapshot = createComponentSnapshot(getLocalBounds());
        mPaintFromBuffer = true;
        return;
    }
    // A component that isn't buffered, or may not refresh, passes the call on to its visible
    // SmartComponent children.
    for (juce::Component* child : getChildren())
        if (auto* smart = dynamic_cast<SmartComponent*>(child); smart != nullptr && smart->isVisible())
            smart->RefreshBufferedImage();
}

void SmartComponent::SetCachedImage(const juce::Image& image)
{
    // JUCE compares images by their shared pixel data, not by content, so an image changed in
    // place counts as the same and causes no repaint. An invalid image brings back the normal
    // look.
    if (mOverrideImage == image)
        return;
    mOverrideImage = image;
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

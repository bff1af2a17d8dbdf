// Where a SmartComponent paints: its repaint area (painting extension, effects, custom paint
// bounds) and the clip paths of the ancestors that clip their children. JUCE 7.0.5 has no hook for
// either, so the component applies them itself: it paints unclipped within its repaint area,
// repaints that area in its parent, and clips its own painting to its ancestors' paths.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

bool IsExtensionSet(const juce::Rectangle<double>& extension)
{
    return extension.getWidth() > 0.0 && extension.getHeight() > 0.0;
}

// Maps the parent's coordinates to the component's own, its transform included.
juce::AffineTransform ParentToOwnCoordinates(const juce::Component& component)
{
    return component.getTransform().inverted().translated(static_cast<float>(-component.getX()),
                                                          static_cast<float>(-component.getY()));
}

}  // namespace

juce::Rectangle<int> SmartComponent::GetRepaintBounds() const
{
    juce::Rectangle<int> area = getBounds();
    const auto& e = mPaintingExtension;
    if (IsExtensionSet(e)) {
        const double width = getWidth();
        const double height = getHeight();
        area = {getX() + static_cast<int>(width * e.getX()), getY() + static_cast<int>(height * e.getY()),
                static_cast<int>(e.getWidth() * width), static_cast<int>(e.getHeight() * height)};
    }
    const juce::Rectangle<int> custom = GetCustomPaintBounds();
    if (custom.getWidth() > 0 && custom.getHeight() > 0)
        area = area.getUnion(custom);
    if (mEffects != nullptr)
        if (const juce::Rectangle<int> effects = mEffects->GetBounds(); !effects.isEmpty())
            area = area.getUnion(effects);
    return area;
}

void SmartComponent::SetPaintingExtension(juce::Rectangle<double> extension)
{
    mPaintingExtension = extension;
    UpdateOwnPaintArea();
}

bool SmartComponent::HasOwnPaintArea() const
{
    return mEffects != nullptr || IsExtensionSet(mPaintingExtension);
}

void SmartComponent::UpdateOwnPaintArea()
{
    setPaintingIsUnclipped(HasOwnPaintArea());
    repaint();
}

void SmartComponent::repaint()
{
    juce::Component::repaint();
    RepaintOwnPaintArea();
}

void SmartComponent::RepaintOwnPaintArea()
{
    juce::Component* parent = getParentComponent();
    if (parent == nullptr || (!HasOwnPaintArea() && mRepaintedOwnArea.isEmpty()))
        return;
    const juce::Rectangle<int> before = mRepaintedOwnArea;
    mRepaintedOwnArea = isVisible() && HasOwnPaintArea()
                            ? parent->getLocalArea(this, GetRepaintBounds() - getPosition())
                            : juce::Rectangle<int>();
    if (before != mRepaintedOwnArea)
        parent->repaint(before);
    parent->repaint(mRepaintedOwnArea);
}

std::optional<juce::Path> SmartComponent::GetChildrenClipPath() const
{
    if (!mClipChildren)
        return std::nullopt;
    const ADrawable& look = GetCurrentStateStyle();
    return mClipInsideBorders ? look.GetInnerShape().ToPath() : look.GetShapePath().ToPath();
}

void SmartComponent::SetClipChildren(bool clip, bool insideBorders)
{
    mClipChildren = clip;
    mClipInsideBorders = insideBorders;
    repaint();
}

void SmartComponent::ClipToPaintArea(juce::Graphics& g) const
{
    if (HasOwnPaintArea())
        g.reduceClipRegion(GetRepaintBounds() - getPosition());
    juce::AffineTransform toOwn;  // from the ancestor's coordinates to this component's
    const juce::Component* below = this;
    for (const juce::Component* ancestor = getParentComponent(); ancestor != nullptr;
         below = ancestor, ancestor = ancestor->getParentComponent()) {
        toOwn = ParentToOwnCoordinates(*below).followedBy(toOwn);
        if (const auto* smart = dynamic_cast<const SmartComponent*>(ancestor))
            if (const std::optional<juce::Path> clip = smart->GetChildrenClipPath())
                g.reduceClipRegion(*clip, toOwn);
    }
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

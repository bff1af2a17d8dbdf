/*
 * Paints drop and inner shadows on a component's shape, scaled by the component's scale factor.
 * Each effect holds a reference to one component and listens to it, so that a move or resize
 * throws away the image painted earlier. The three subclasses keep their own shadow settings and
 * differ in the shape they pass to DrawShadowOn, which picks the cheapest drawing form the shape
 * permits. None of them looks at the enabled flag or the cache while drawing; that is left to the
 * caller.
 */
#include "jucevelmaralib/src/graphics/effects/ComponentFX.h"

#include "basictools/log/CLog.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

IComponentFX::IComponentFX(DeclarativeUI::SmartComponent& component, int layer)
    : mComponent(component), mLayer(layer)
{
    // The effect keeps a plain reference and uses it again in its destructor to unregister, so the
    // component must outlive the effect.
    mComponent.addComponentListener(this);
}

IComponentFX::~IComponentFX()
{
    mComponent.removeComponentListener(this);
}

void IComponentFX::componentMovedOrResized(juce::Component&, bool wasMoved, bool wasResized)
{
    if (mUseCache && (wasMoved || wasResized))
        DropCache();
}

juce::Rectangle<int> IComponentFX::GetEffectBounds() const
{
    return mComponent.getBounds();
}

void IComponentFX::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Dropped in both directions: a disabled effect holds no image memory, and an enabled one
    // starts with a fresh painting.
    DropCache();
}

void IComponentFX::SetUseCache(bool useCache)
{
    mUseCache = useCache;
    DropCache();
}

void IComponentFX::DrawShadowOn(juce::Graphics& g, const ShadowEffect& shadow, bool innerShape,
                                bool allowApproximation) const
{
    const ADrawable& look = mComponent.GetCurrentStateStyle();
    const DrawableShape shape = innerShape ? look.GetInnerShape() : look.GetShapePath();
    const float scale = Scale();
    if (allowApproximation && shape.kind == DrawableShape::Rectangle) {
        shadow.DrawForRectangle(scale, g, shape.bounds);
        return;
    }
    const float corner = look.GetRoundedCornersSize() * scale;
    // The rounded form takes one corner size for the whole shape, so a corner value other than 15
    // goes to the path form below, as does a size of zero.
    if (allowApproximation && shape.kind == DrawableShape::PathShape && corner > 0.0f &&
        look.GetRoundedCorners() == 15) {
        shadow.DrawForRoundedRectangle(scale, g, shape.bounds, corner);
        return;
    }
    shadow.DrawForPath(scale, g, shape.ToPath());
}

void IComponentFX::LogCopyMismatch(const char* className)
{
    LOG_ERROR("gui", std::string("Trying to copy an ") + className + " into a component FX that is not a " +
                         className + ".");
}

ComponentDropShadow::ComponentDropShadow(DeclarativeUI::SmartComponent& component, ShadowEffect shadow,
                                         bool allowApproximation)
    : IComponentFX(component, 0), mShadow(shadow), mAllowApproximation(allowApproximation)
{}

juce::Rectangle<int> ComponentDropShadow::GetEffectBounds() const
{
    const float scale = Scale();
    const int grow = juce::roundToInt(mShadow.radius * scale);
    // With bounds 30,30 40x40, offset 4,4, radius 8 and scale 1, the moved area is 34,34 40x40 and
    // the grown one 26,26 56x56. The casts cut the scaled offset towards zero, so 3 at scale 1.5
    // moves by 4, while the radius is rounded.
    const juce::Rectangle<int> moved =
        GetComponent().getBounds().translated(static_cast<int>(static_cast<float>(mShadow.offsetX) * scale),
                                              static_cast<int>(static_cast<float>(mShadow.offsetY) * scale));
    const juce::Rectangle<int> grown = moved.expanded(grow);
    return grown.withSize(std::max(grown.getWidth(), 0), std::max(grown.getHeight(), 0));
}

void ComponentDropShadow::Draw(juce::Graphics& g, juce::Rectangle<int>)
{
    DrawShadowOn(g, mShadow, false, mAllowApproximation);
}

void ComponentDropShadow::CopyToImpl(IComponentFX& other) const
{
    // The pointer cast yields null for another class, so a mismatch is logged and leaves the
    // target as it was.
    auto* target = dynamic_cast<ComponentDropShadow*>(&other);
    if (target == nullptr) {
        LogCopyMismatch("ComponentDropShadow");
        return;
    }
    target->mShadow = mShadow;
    target->mAllowApproximation = mAllowApproximation;
}

ComponentInnerShadow::ComponentInnerShadow(DeclarativeUI::SmartComponent& component, int layer,
                                           ShadowEffect shadow, bool allowApproximation)
    : IComponentFX(component, layer), mShadow(shadow), mAllowApproximation(allowApproximation)
{}

void ComponentInnerShadow::Draw(juce::Graphics& g, juce::Rectangle<int>)
{
    DrawShadowOn(g, mShadow, true, mAllowApproximation);
}

void ComponentInnerShadow::CopyToImpl(IComponentFX& other) const
{
    auto* target = dynamic_cast<ComponentInnerShadow*>(&other);
    if (target == nullptr) {
        LogCopyMismatch("ComponentInnerShadow");
        return;
    }
    target->mShadow = mShadow;
    target->mAllowApproximation = mAllowApproximation;
}

ComponentDualInnerShadow::ComponentDualInnerShadow(DeclarativeUI::SmartComponent& component, int layer,
                                                   ShadowEffect shadowB, bool allowApproximation)
    : IComponentFX(component, layer), mAllowApproximation(allowApproximation)
{
    SetShadowB(shadowB);
}

void ComponentDualInnerShadow::SetShadowB(const ShadowEffect& shadow)
{
    // Shadow A is derived from B here and nowhere else, so the two cannot drift apart. Its inner
    // flag is cleared and it is switched on even if B is disabled.
    mShadowB = shadow;
    mShadowA = shadow;
    mShadowA.inner = false;
    mShadowA.enabled = true;
}

void ComponentDualInnerShadow::Draw(juce::Graphics& g, juce::Rectangle<int>)
{
    // B goes first on the outer shape; A then paints over it around the inner shape.
    DrawShadowOn(g, mShadowB, false, mAllowApproximation);
    DrawShadowOn(g, mShadowA, true, mAllowApproximation);
}

void ComponentDualInnerShadow::CopyToImpl(IComponentFX& other) const
{
    auto* target = dynamic_cast<ComponentDualInnerShadow*>(&other);
    if (target == nullptr) {
        LogCopyMismatch("ComponentDualInnerShadow");
        return;
    }
    // Going through SetShadowB rebuilds the target's shadow A as well.
    target->SetShadowB(mShadowB);
    target->mAllowApproximation = mAllowApproximation;
}

}  // namespace Velmara::JuceVelmaraLib

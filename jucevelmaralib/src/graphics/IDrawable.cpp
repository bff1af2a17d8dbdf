/*
 * Resolves what a drawable takes from its ancestors and turns its relative place into an area.
 * Lookups climb the parent chain until a drawable has the value, so a child needs only its parent
 * link. Places are stored as fractions of the container; while the container has no size they wait
 * as pending pixels, and SetAbsoluteBounds converts them once a size arrives.
 */
#include "jucevelmaralib/src/graphics/IDrawable.h"

#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

namespace Velmara::JuceVelmaraLib {

const IScaleProvider* IDrawable::GetScaleProvider() const
{
    // The walk starts at this drawable, so its own link wins. It ends only at a null parent, so
    // the chain must not form a loop.
    for (const IDrawable* drawable = this; drawable != nullptr; drawable = drawable->GetParent())
        if (drawable->mScaleProvider != nullptr)
            return drawable->mScaleProvider;
    return nullptr;
}

IDrawable::RepaintHandler* IDrawable::GetRepaintHandler() const
{
    for (const IDrawable* drawable = this; drawable != nullptr; drawable = drawable->GetParent())
        if (drawable->mRepaintHandler != nullptr)
            return drawable->mRepaintHandler;
    return nullptr;
}

// The factor is asked for on each call, so a change at the provider takes effect without telling
// the drawables.
float IDrawable::GetScaleFactor() const
{
    const IScaleProvider* provider = GetScaleProvider();
    return provider != nullptr ? provider->GetScaleFactor() : 1.0f;
}

juce::Rectangle<float> IDrawable::GetInheritedAbsoluteBounds() const
{
    // The walk starts at the parent because callers have already looked at this drawable's own
    // value.
    for (const IDrawable* drawable = GetParent(); drawable != nullptr; drawable = drawable->GetParent())
        if (drawable->mAbsoluteBounds)
            return *drawable->mAbsoluteBounds;
    return {};
}

juce::Rectangle<float> IDrawable::GetInheritedRelativeBounds() const
{
    for (const IDrawable* drawable = GetParent(); drawable != nullptr; drawable = drawable->GetParent())
        if (drawable->mRelativeBounds)
            return *drawable->mRelativeBounds;
    // With no fractions set anywhere, the drawable fills its container.
    return {0.0f, 0.0f, 1.0f, 1.0f};
}

juce::Rectangle<float> IDrawable::Container() const
{
    return mAbsoluteBounds ? *mAbsoluteBounds : GetInheritedAbsoluteBounds();
}

juce::Rectangle<float> IDrawable::GetBounds() const
{
    // Pending bounds are still in pixels and must not be multiplied by the container's size.
    if (mPendingBounds)
        return *mPendingBounds;
    const juce::Rectangle<float> c = Container();
    const juce::Rectangle<float> r = mRelativeBounds ? *mRelativeBounds : GetInheritedRelativeBounds();
    return {c.getWidth() * r.getX(), c.getHeight() * r.getY(), c.getWidth() * r.getWidth(),
            c.getHeight() * r.getHeight()};
}

void IDrawable::SetRelativeBounds(juce::Rectangle<float> r)
{
    const juce::Rectangle<float> c = Container();
    // This check also prevents a division by zero. After either branch just one of the two members
    // is set, which GetBounds relies on. For example, {20, 10, 100, 50} in a 200 by 100 container
    // is stored as {0.1, 0.1, 0.5, 0.5}.
    if (c.getWidth() > 0 && c.getHeight() > 0) {
        const float sx = 1.0f / c.getWidth();
        const float sy = 1.0f / c.getHeight();
        mRelativeBounds =
            juce::Rectangle<float>(r.getX() * sx, r.getY() * sy, r.getWidth() * sx, r.getHeight() * sy);
        mPendingBounds.reset();
    } else {
        mPendingBounds = r;
        mRelativeBounds.reset();
    }
}

void IDrawable::SetAbsoluteBounds(juce::Rectangle<float> b)
{
    // Must be stored first, since SetRelativeBounds reads the new size through Container.
    mAbsoluteBounds = b;
    if (mPendingBounds) {
        const juce::Rectangle<float> p = *mPendingBounds;
        // A pending width or height that is not positive takes the container's: {10, 5, 0, 20} in
        // a 100 by 40 container becomes 100 wide.
        SetRelativeBounds({p.getX(), p.getY(), p.getWidth() > 0 ? p.getWidth() : b.getWidth(),
                           p.getHeight() > 0 ? p.getHeight() : b.getHeight()});
    }
}

void IDrawable::InitBoundsFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                  const std::string& prefix)
{
    const std::optional<float> x = ReadBoundedFloat(node, style, context, prefix, "x");
    const std::optional<float> y = ReadBoundedFloat(node, style, context, prefix, "y");
    const std::optional<float> w = ReadBoundedFloat(node, style, context, prefix, "w");
    const std::optional<float> h = ReadBoundedFloat(node, style, context, prefix, "h");
    // Without any of the four attributes, the present bounds stay as they are.
    if (!x && !y && !w && !h)
        return;
    const juce::Rectangle<float> c = Container();
    const float left = x.value_or(0.0f);
    const float top = y.value_or(0.0f);
    // A missing width reaches to the container's right edge: x = 20 in a width of 200 gives 180.
    // Height works the same way from the top.
    SetRelativeBounds({left, top, w.value_or(c.getWidth() - left), h.value_or(c.getHeight() - top)});
}

void IDrawable::RequestRepaint()
{
    if (RepaintHandler* handler = GetRepaintHandler())
        handler->RepaintDrawable(*this);
}

}  // namespace Velmara::JuceVelmaraLib

// The looks of SmartComponent: state styles and extra drawables.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/DrawableImage.h"
#include "jucevelmaralib/src/graphics/DrawableLine.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Links the looks into a chain: hover and disabled lead to normal, and normal leads to the
// component. The links are addresses, so a StateStyle has to be built where it will stay; a copied
// or moved one would still refer to the old place.
SmartComponent::StateStyle::StateStyle(ADrawable& component)
{
    normal.SetParent(&component);
    hover.SetParent(&normal);
    disabled.SetParent(&normal);
}

// A style registered for the current state wins over the component's own looks. An empty state, or
// one without a style, falls through to them: hovering in an unregistered state "on" gives
// mHoverDrawable. In both groups disabled beats hover.
ADrawable& SmartComponent::FindStateStyleFor(bool hovered)
{
    if (!mCurrentState.empty())
        if (const auto found = mStateStyles.find(mCurrentState); found != mStateStyles.end()) {
            StateStyle& style = found->second;
            return IsDisabled() ? style.disabled : hovered ? style.hover : style.normal;
        }
    if (IsDisabled())
        return mDisabledDrawable;
    if (hovered)
        return mHoverDrawable;
    // The component is its own normal look, so there is no separate drawable for this case.
    return *this;
}

// The cast lets const callers share the non-const lookup, and the result goes back as const.
const ADrawable& SmartComponent::GetCurrentStateStyle() const
{
    return const_cast<SmartComponent*>(this)->FindStateStyle();
}

void SmartComponent::AddStateStyle(const std::string& state)
{
    // try_emplace builds the style inside the map, which keeps the linked addresses valid, and
    // leaves an existing style for the same state untouched.
    mStateStyles.try_emplace(state, *this);
}

ADrawable* SmartComponent::FindStateDrawable(const std::string& state, const std::string& prefix)
{
    const auto found = mStateStyles.find(state);
    if (found == mStateStyles.end())
        return nullptr;
    StateStyle& style = found->second;
    // Only the two exact prefixes select another look. An empty or unknown prefix gives the normal
    // one, while null is kept for a state that was not added.
    return prefix == "hover-" ? &style.hover : prefix == "disable-" ? &style.disabled : &style.normal;
}

// A state without a style is accepted as well; the lookup then falls back to the component's own
// looks.
void SmartComponent::SetCurrentState(const std::string& state)
{
    if (state == mCurrentState)
        return;
    mCurrentState = state;
    repaint();
}

// The drawable must not be null. Draw paints the list from front to back, so a later drawable lies
// over an earlier one.
void SmartComponent::AddExtraDrawable(std::unique_ptr<IDrawable> drawable)
{
    drawable->SetRepaintHandler(this);
    drawable->SetScaleProvider(GetScaleProvider());
    drawable->SetAbsoluteBounds(getLocalBounds().toFloat());
    mExtraDrawables.push_back(std::move(drawable));
}

void SmartComponent::ReadExtraDrawables(const XmlNode& graphics, BasicShared& shared)
{
    constexpr const char* kOrigin =
        "Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent::ReadExtraDrawables";
    for (const XmlNode* child = graphics.first_node(); child != nullptr; child = child->next_sibling()) {
        if (child->type() != rapidxml::node_element)
            continue;
        const XmlAttribute* titleAttribute = child->first_attribute("title");
        // first_attribute gives null for a missing title, so this check has to come before the
        // value is read.
        XMLUtils::GetAttributeRequired(kOrigin, __LINE__, titleAttribute, "title", {});
        const std::string title = shared.ResolveConstants(ValueOf(*titleAttribute));
        const XmlNode* style = shared.GetPredefinedStyleNode(child);
        // An unknown element throws in the middle of the loop, and drawables from earlier siblings
        // are in the list by then.
        const std::string_view element = NameOf(*child);
        std::unique_ptr<IDrawable> drawable;
        if (element == "drawable")
            drawable = std::make_unique<ADrawable>(title);
        else if (element == "line")
            drawable = std::make_unique<DrawableLine>(title);
        else if (element == "drawable-image")
            drawable = std::make_unique<DrawableImage>(title);
        else
            throw CException("Unknown drawable type : " + std::string(element) + " for drawable " + title,
                             kOrigin, __LINE__);
        // InitFromXML runs with the bounds in place, but before AddExtraDrawable connects the
        // repaint handler and the scale provider.
        drawable->SetAbsoluteBounds(getLocalBounds().toFloat());
        drawable->InitFromXML(child, style, shared, "", true);
        AddExtraDrawable(std::move(drawable));
    }
}

// With duplicate names the drawable added first is found. The pointer stays owned by the
// component.
IDrawable* SmartComponent::FindExtraDrawable(const std::string& name) const
{
    for (const auto& drawable : mExtraDrawables)
        if (drawable->GetName() == name)
            return drawable.get();
    return nullptr;
}

// Copies by dynamic type, and a cast also matches subclasses: a SmartComponent passed in comes
// back as a plain ADrawable. Null gives null, and a type outside the three throws.
std::unique_ptr<IDrawable> SmartComponent::CopyDrawable(const IDrawable* drawable)
{
    if (drawable == nullptr)
        return nullptr;
    if (const auto* image = dynamic_cast<const DrawableImage*>(drawable))
        return std::make_unique<DrawableImage>(*image);
    if (const auto* composite = dynamic_cast<const ADrawable*>(drawable))
        return std::make_unique<ADrawable>(*composite);
    if (const auto* line = dynamic_cast<const DrawableLine*>(drawable))
        return std::make_unique<DrawableLine>(*line);
    throw CException("Can't copy drawable " + drawable->GetName() + ": Unknown drawable type.",
                     "Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent::CopyDrawable", __LINE__);
}

// Drawables added later pick up the current provider in AddExtraDrawable; this loop updates the
// ones that are already there.
void SmartComponent::SetScaleProvider(const IScaleProvider* provider)
{
    ADrawable::SetScaleProvider(provider);
    for (const auto& drawable : mExtraDrawables)
        drawable->SetScaleProvider(provider);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

// The looks of SmartComponent: state styles and extra drawables.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "jucevelmaralib/src/graphics/DrawableImage.h"
#include "jucevelmaralib/src/graphics/DrawableLine.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

SmartComponent::StateStyle::StateStyle(ADrawable& component)
{
    normal.SetParent(&component);
    hover.SetParent(&normal);
    disabled.SetParent(&normal);
}

ADrawable& SmartComponent::FindStateStyle()
{
    if (!mCurrentState.empty())
        if (const auto found = mStateStyles.find(mCurrentState); found != mStateStyles.end()) {
            StateStyle& style = found->second;
            return IsDisabled() ? style.disabled : IsHovered() ? style.hover : style.normal;
        }
    if (IsDisabled())
        return mDisabledDrawable;
    if (IsHovered())
        return mHoverDrawable;
    return *this;
}

const ADrawable& SmartComponent::GetCurrentStateStyle() const
{
    return const_cast<SmartComponent*>(this)->FindStateStyle();
}

void SmartComponent::AddStateStyle(const std::string& state)
{
    mStateStyles.try_emplace(state, *this);
}

ADrawable* SmartComponent::FindStateDrawable(const std::string& state, const std::string& prefix)
{
    const auto found = mStateStyles.find(state);
    if (found == mStateStyles.end())
        return nullptr;
    StateStyle& style = found->second;
    return prefix == "hover-" ? &style.hover : prefix == "disable-" ? &style.disabled : &style.normal;
}

void SmartComponent::SetCurrentState(const std::string& state)
{
    if (state == mCurrentState)
        return;
    mCurrentState = state;
    repaint();
}

void SmartComponent::AddExtraDrawable(std::unique_ptr<IDrawable> drawable)
{
    drawable->SetRepaintHandler(this);
    drawable->SetScaleProvider(GetScaleProvider());
    drawable->SetAbsoluteBounds(getLocalBounds().toFloat());
    mExtraDrawables.push_back(std::move(drawable));
}

IDrawable* SmartComponent::FindExtraDrawable(const std::string& name) const
{
    for (const auto& drawable : mExtraDrawables)
        if (drawable->GetName() == name)
            return drawable.get();
    return nullptr;
}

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

void SmartComponent::SetScaleProvider(const IScaleProvider* provider)
{
    ADrawable::SetScaleProvider(provider);
    for (const auto& drawable : mExtraDrawables)
        drawable->SetScaleProvider(provider);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

/*
 * Wraps one child and paints a soft shadow from that child's bounds. Create stores pixel sizes,
 * UpdateAfterChildrenLoading turns them into fractions of the height, keeps the child and listens
 * to it, and Draw scales them back. The listener callbacks keep mShadowVisible up to date or ask
 * for a repaint, so Draw reads a ready answer instead of asking the child.
 */
#include "jucevelmaralib/src/graphics/effects/Shadower.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

Shadower::Shadower(const std::string& name) : SmartComponent(name), ISmartComponentListener(name) {}

std::unique_ptr<Shadower> Shadower::Create(const XmlNode& node, const std::string& name,
                                           DeclarativeUI::SShared& context)
{
    const XmlNode* style = context.GetPredefinedStyleNode(&node);
    const auto& constants = context.numericConstants;
    const auto number = [&](const char* attribute, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, attribute, fallback, FLT_MAX, constants);
    };
    auto shadower = std::make_unique<Shadower>(name);
    shadower->SetShadow(number("radius", 4.0f), number("off-x", 2.0f), number("off-y", 2.0f),
                        number("alpha", 0.4f));
    shadower->SetClipShadow(GetStyledBoolAttribute(&node, style, "clip-shadow", false, constants));
    shadower->SetToggleMode(
        XMLUtils::GetBoundedIntAttribute(&node, style, "toggle-mode", 1, INT_MAX, constants));
    return shadower;
}

void Shadower::UpdateAfterChildrenLoading()
{
    const auto height = static_cast<float>(getHeight());
    if (height > 0.0f) {
        // For example radius 4 at height 64 becomes 0.0625 and gives 10 at height 160. Running
        // this twice would shrink the values again.
        mRadius /= height;
        mOffsetX /= height;
        mOffsetY /= height;
    }
    if (GetOwnedChildCount() != 1)
        throw CException("Shadower component " + GetName() + " must have only one child.",
                         "Velmara::JuceVelmaraLib::Shadower::UpdateAfterChildrenLoading", __LINE__);
    mChild = GetOwnedChildAt(0);
    // mChild is only a plain pointer into the child list; listening is also what lets
    // ComponentDeleted clear it.
    mChild->AddListener(this);
    mShadowVisible = ComputeShadowVisible();
}

bool Shadower::ComputeShadowVisible() const
{
    if (mChild == nullptr || !mChild->isVisible())
        return false;
    const auto* toggleable = dynamic_cast<const IToggleable*>(mChild);
    // A child that isn't IToggleable has no on state, so the mode is ignored for it.
    if (toggleable == nullptr || mToggleMode == 0)
        return true;
    return mToggleMode == 1 ? !toggleable->IsToggledOn() : toggleable->IsToggledOn();
}

void Shadower::ComponentChanged(SmartComponent*)
{
    mShadowVisible = ComputeShadowVisible();
    repaint();
}

void Shadower::Resized(SmartComponent*)
{
    // The shadow reaches past the child's bounds, so the shadower repaints itself whole rather
    // than relying on the child's own area.
    repaint();
}

void Shadower::Moved(SmartComponent*)
{
    repaint();
}

void Shadower::VisibilityChanged(SmartComponent*, bool)
{
    const bool visible = ComputeShadowVisible();
    if (visible == mShadowVisible)
        return;
    mShadowVisible = visible;
    repaint();
}

void Shadower::ComponentDeleted(SmartComponent* component)
{
    if (component == mChild)
        mChild = nullptr;
}

void Shadower::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    if (!mShadowVisible || mChild == nullptr)
        return;
    const auto height = static_cast<float>(getHeight());
    // Limited before the cast because a uint8 would wrap: 0.4 gives 102 and 1.5 gives 255.
    const auto alpha = static_cast<juce::uint8>(mAlpha <= 0.0f   ? 0
                                                : mAlpha >= 1.0f ? 255
                                                                 : juce::roundToInt(mAlpha * 255.0f));
    // The scaled radius is truncated, then raised to at least 1, since DropShadow needs a positive
    // radius.
    const juce::DropShadow shadow(juce::Colour(0xff000000u).withAlpha(alpha),
                                  std::max(static_cast<int>(height * mRadius), 1),
                                  {static_cast<int>(height * mOffsetX), static_cast<int>(height * mOffsetY)});
    const juce::Graphics::ScopedSaveState saved(g);
    // Leaves the child's rectangle unpainted, so a translucent child doesn't show the shadow
    // through it.
    if (mClipShadow)
        g.excludeClipRegion(mChild->getBounds());
    shadow.drawForRectangle(g, mChild->getBounds());
}

}  // namespace Velmara::JuceVelmaraLib

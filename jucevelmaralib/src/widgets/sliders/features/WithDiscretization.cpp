/*
 * Snaps a dragged value to a grid laid over the main parameter's mapped range. ReadXml sets the
 * step count and the modifier mask, and a slot can change the count later. CombineValue reads them
 * on each call, so a new count applies from the next movement.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithDiscretization.h"

#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

int WithDiscretization::ParseModifiers(const std::string& text, const std::string&)
{
    return ISlider::ParseMouseModifier(text);
}

void WithDiscretization::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddIntMember<WithDiscretization>("steps", &WithDiscretization::mSteps, -1)
        .AddParsedIntAttribute<WithDiscretization>(
            "apply-discretization-only-on", &WithDiscretization::GetModifiers,
            &WithDiscretization::SetModifiers, 0, &WithDiscretization::ParseModifiers);
}

void WithDiscretization::ReadXml(const XmlNode* node, const std::string&, DeclarativeUI::SShared& shared,
                                 const DeclarativeUI::ParametersAttributes&)
{
    mSteps = XMLUtils::GetBoundedIntAttribute(node, shared.GetPredefinedStyleNode(node), "steps", -1, INT_MAX,
                                              shared.numericConstants);
    mModifiers =
        ISlider::ReadMouseModifierAttribute(node, "apply-discretization-only-on", shared, mModifiers);
    GetSlider()->RegisterSlot<void(int)>("SetNbDiscretizationSteps", [this](int steps) { mSteps = steps; });
}

CombinedValue WithDiscretization::CombineValue(float oldValue, float delta, int)
{
    // A mask of 0 sets no condition; otherwise one held modifier out of the mask is enough. The
    // value -1 means no answer and leaves the drag to the slider's plain sum.
    if (mModifiers != 0 && (juce::ModifierKeys::currentModifiers.getRawFlags() & mModifiers) == 0)
        return {-1.0f, false};
    // Tested before snapping, so that a press without movement does not pull an off-grid value
    // onto the grid.
    if (delta == 0.0f)
        return {oldValue, false};
    if (mSteps < 2)
        return {-1.0f, false};
    ISlider& slider = *GetSlider();
    const MappingTools::MappedRange& range =
        slider.GetParamController(slider.GetMainParameterId())->GetMappedRange();
    // N values have N - 1 gaps: 1..8 with 3 steps gives 7 / 2 = 3.5. On an inverted range the step
    // is negative, but its multiples are the same points.
    const float step = (range.ToValue(1.0f) - range.ToValue(0.0f)) / static_cast<float>(mSteps - 1);
    // A range of zero width (or one that maps to no number) has no grid.
    if (!std::isfinite(step) || step == 0.0f)
        return {-1.0f, false};
    const float inverse = 1.0f / step;
    const float back = 1.0f / inverse;
    const auto snap = [&](float normalised) {
        return std::round(range.ToValue(normalised) * inverse) * back;
    };
    const float snapped = snap(oldValue + delta);
    // Re-anchoring is asked for when the grid point changes. Until then small movements must add
    // up from the old anchor, or a slow drag would never reach the next point.
    return {range.ToNormalised(snapped), snapped != snap(oldValue)};
}

}  // namespace Velmara::JuceVelmaraLib

// ISlider: construction, parameter binding, value writes and texts.

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include "basictools/log/CLog.h"
#include "basictools/math/mapping/FormatFloat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

// x rounded to the decimals as the value text shows it, read back.
float Rounded(float x, int decimals)
{
    return std::strtof(FormatFloat(x, decimals).c_str(), nullptr);
}

// The item of a position: trunc(items x p) within 0..items-1. A position that a drag meant to
// land on an item boundary can come out a hair below it in float (40 pixels of 0.005 give
// 0.19999999), so the product is nudged by far less than an item before truncation.
int ItemIndexOf(float p, int items)
{
    constexpr float kBoundaryTolerance = 1e-5f;
    // A position of 1 gives a product equal to items, one past the last index, which the clamp
    // brings back to items - 1.
    return std::clamp(static_cast<int>(static_cast<float>(items) * p + kBoundaryTolerance), 0, items - 1);
}

}  // namespace

ISlider::ISlider(const std::string& title, const ISliderAttribute& settings,
                 DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds)
    : SmartComponent(title), IViewControlled(generator, paramIds, this), ISliderAttribute(settings)
{
    TooltipFlags tooltip = GetTooltipFlags();
    tooltip.popup = true;
    SetTooltipFlags(tooltip);
    SetClickOnMouseDown(true);
    // Without a mapping of its own the slider takes the main parameter's range. This has to come
    // before the residue below, which is computed from mMappedRange.
    if (!mHasOwnMapping)
        CopyRangeOf(GetMainParameterId());
    mGuiOldValueNormalized = GetDisplayedValue(GetMainParameterId());
    mFineResidue = ResidueAt(mMappedRange, mGuiOldValueNormalized);
    RegisterSignalsAndSlots();
    // -1 means not set. A main precision given alone also serves as the fine one, so fine and
    // coarse rounding then agree.
    if (mMappingPrecision != -1) {
        mMappedRange.mPrecision = mMappingPrecision;
        mMappedRange.mFinePrecision = mMappingPrecisionFinetune != -1 ? mMappingPrecisionFinetune
                                                                      : mMappingPrecision;
    }
    if (mAutomaticResetMs != -1)
        mResetTimer.durationMs = mAutomaticResetMs;
}

ISlider::~ISlider()
{
    mHoverTimer.stopTimer();
    mResetTimer.stopTimer();
}

void ISlider::RegisterSignalsAndSlots()
{
    // The signals are registered by address and the slots capture this, so the registrations are
    // bound to this very object.
    RegisterSignal("ValueScaledChanged", &mValueScaledChanged);
    RegisterSignal("MouseWheelMove", &mMouseWheelMove);
    RegisterSlot<void(int)>("SetParamIdxToPaint", [this](int index) { SetParamIdxToPaint(index); });
    RegisterSlot<void(int)>("DisableWheel", [this](int value) {
        mUseWheel = value < 1;
        mWheelOffset = 0.0f;
        if (mUseWheel)
            mDragParamId = -1;
    });
    RegisterSlot<void(const std::string&)>("SetSliderTooltip",
                                           [this](const std::string& text) { mShowStandardTooltip = text; });
    RegisterSlot<void(int)>("Reverse", [this](int value) { mReverse = value > 0; });
}

// What coarse rounding drops from a finely set value. With precision 1 and fine precision 2, a
// mapped 3.14 gives 3.14 - 3.1 = 0.04, which ApplyValue adds back on coarse moves.
float ISlider::ResidueAt(const MappingTools::MappedRange& range, float sliderValue) const
{
    const float mapped = range.ToValue(sliderValue);
    return Rounded(mapped, range.mFinePrecision) - Rounded(mapped, range.mPrecision);
}

void ISlider::CopyRangeOf(int paramId)
{
    mMappedRange = GetParamController(paramId)->GetMappedRange();
}

int ISlider::GetMainParameterId()
{
    // With no default index set (-1), the first parameter is the main one.
    const int index = GetDefaultParamIndex() == -1 ? 0 : GetDefaultParamIndex();
    return GetParamIdFromIdx(index);
}

int ISlider::GetPaintedParameterId()
{
    return GetParamIdFromIdx(mParamIdxToPaint);
}

juce::Colour ISlider::ActiveLearnColour()
{
    // The colour has zero alpha, so a slider that does not react to the mouse shows no highlight.
    if (!ReactsToMouse())
        return juce::Colour(0x00FFFFFFu);
    return DeclarativeUI::GetLearnHighlightColour(GetMidiAssignable(GetPaintedParameterId()));
}

float ISlider::GetDisplayedValue(int paramId)
{
    const float p = GetParamController(paramId)->GetNormalizedValue();
    // Mirrors between parameter and slider position: with mReverse, a parameter at 0.25 is shown
    // at 0.75. ApplyValue uses the same flip the other way.
    return mReverse ? 1.0f - p : p;
}

const MappingTools::MappedRange& ISlider::GetRange(int paramId)
{
    // An own mapping applies to all of the slider's parameters; otherwise each brings its own
    // range.
    return mHasOwnMapping ? mMappedRange : GetParamController(paramId)->GetMappedRange();
}

std::string ISlider::GetValueText(float sliderValue)
{
    return GetParamController(-1)->ValueToText(sliderValue);
}

void ISlider::SetParamIdxToPaint(int index)
{
    mParamIdxToPaint = index;
    UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(index)));
}

// The thumb travels over the length left beside it: 200 wide with a thumb of 20 puts value 0.5 at
// x 90. Vertically the value is flipped, since y grows downwards and 1 belongs at the top. Other
// values of mHorizontal give an empty rectangle.
juce::Rectangle<float> ISlider::GetValueBounds(float value, float thumbLength)
{
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    if (mHorizontal == 1)
        return {(width - thumbLength) * value, 0.0f, thumbLength, height};
    if (mHorizontal == 0)
        return {0.0f, (height - thumbLength) * (1.0f - value), width, thumbLength};
    return {};
}

bool ISlider::Snaps(int paramId)
{
    const bool painted = paramId == GetPaintedParameterId();
    switch (mSnapToPrecision) {
        case SnapToPrecision::None:
            return false;
        case SnapToPrecision::Main:
            return painted;
        // Features means the parameters other than the painted one.
        case SnapToPrecision::Features:
            return !painted;
        case SnapToPrecision::All:
            break;
    }
    return true;
}

// Turns a slider position into a parameter value, writes it and then tells the listeners.
// Parameters with items go to an item, others are rounded when the range has a precision and Snaps
// agrees. The result is again a slider position, after snapping, so it can differ from the one
// passed in.
float ISlider::ApplyValue(float sliderValue, int paramId, const MappingTools::MappedRange& range,
                          bool finePrecision)
{
    IParameterController* controller = GetParamController(paramId);
    float p = mReverse ? 1.0f - sliderValue : sliderValue;
    if (const int items = controller->GetNbItems(); items > 0) {
        const int index = ItemIndexOf(p, items);
        // Spreads the items evenly over 0..1: of 4 items, p 0.6 gives index 2 and the value 2/3. A
        // single item would divide by zero, so it is fixed at 0.
        p = items == 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(items - 1);
        if (mDiscreteParameterValueChangedSignal)
            (*mDiscreteParameterValueChangedSignal)(index);
    } else if (range.mPrecision != -1 && Snaps(paramId)) {
        // Rounding works on the mapped value, as the user reads it, and only the result goes back
        // to 0..1.
        const float mapped = range.ToValue(p);
        float rounded = Rounded(mapped, finePrecision ? range.mFinePrecision : range.mPrecision);
        // Keeps an earlier fine adjustment during coarse moves: with a residue of 0.04, a mapped
        // 5.27 rounds to 5.3 and becomes 5.34.
        if (!finePrecision && mFineResidue != 0.0f)
            rounded += mFineResidue;
        p = range.ToNormalised(rounded);
    }
    // Written before the signals go out, so a listener that reads the parameter does so after the
    // write.
    SetParamValue(paramId, p, true);
    mValueScaledChanged(static_cast<double>(paramId), static_cast<double>(range.ToValue(p)));
    if (mParameterValueChangedSignal)
        (*mParameterValueChangedSignal)(p);
    if (mParameterValueChangedWithParamIdSignal)
        (*mParameterValueChangedWithParamIdSignal)(paramId, p);
    return mReverse ? 1.0f - p : p;
}

float ISlider::SetNormalizedValue(float sliderValue, int paramId)
{
    // -1 stands for the main parameter and must be resolved before the range is looked up.
    if (paramId == -1)
        paramId = GetMainParameterId();
    const CombinedValue combined = CombineValue(sliderValue, 0.0f, paramId);
    return ApplyValue(combined.value, paramId, GetRange(paramId), false);
}

void ISlider::SetParamGesture(int paramId, bool begin)
{
    IParameterController* controller = GetParamController(paramId);
    if (begin)
        controller->BeginChangeGesture();
    else
        controller->EndChangeGesture();
}

float ISlider::GetMappedValue(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    // Item parameters report their index plus the offset, not a mapped value. mReverse plays no
    // part in either branch.
    if (controller->GetNbItems() > 0)
        return static_cast<float>(controller->GetDiscreteIndex() + mDiscreteValueOffset);
    return GetRange(paramId).ToValue(controller->GetNormalizedValue());
}

// Gives an item's name, the parameter's formatted text with an optional unit, or else the bare
// slider position. The last case follows mReverse and treats negative decimals as 0.
std::string ISlider::GetValueDisplayText(int paramId, bool useParameterText, bool appendUnit, int decimals)
{
    if (useParameterText && paramId != -1) {
        IParameterController* controller = GetParamController(paramId);
        if (controller->GetNbItems() > 0) {
            const auto& names = controller->GetItemList();
            const auto index = static_cast<std::size_t>(controller->GetDiscreteIndex());
            // An item list shorter than the index gives an empty text instead of a read past its
            // end.
            return index < names.size() ? names[index] : std::string();
        }
        std::string text;
        GetParamValueAsString(text, paramId);
        if (appendUnit && !controller->GetUnit().empty())
            text += " " + controller->GetUnit();
        return text;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::max(decimals, 0),
                  static_cast<double>(GetDisplayedValue(paramId)));
    return buffer;
}

// Updates for parameters other than the painted one are ignored. The exact comparison is enough
// because it only detects an unchanged value; it also keeps repeated updates from repainting or
// signalling again.
void ISlider::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) != GetPaintedParameterId())
        return;
    const float shown = GetDisplayedValue(static_cast<int>(paramId));
    if (shown == mLastPaintedValue)
        return;
    if (mMoveInParent)
        MoveInParent(GetParamController(static_cast<int>(paramId))->GetNormalizedValue());
    mLastPaintedValue = shown;
    repaint();
    if (mParameterValueChangedSignal)
        (*mParameterValueChangedSignal)(shown);
}

// Moves the whole slider along the room its parent leaves: in a parent 300 wide, a slider of 50 at
// 0.5 goes to x 125. Vertically 1 is the top. Without a parent nothing happens.
void ISlider::MoveInParent(float normalised)
{
    juce::Component* parent = getParentComponent();
    if (!parent)
        return;
    juce::Rectangle<int> bounds = getBounds();
    if (mHorizontal != 0)
        bounds.setX(static_cast<int>(static_cast<float>(parent->getWidth() - getWidth()) * normalised));
    else
        bounds.setY(
            static_cast<int>(static_cast<float>(parent->getHeight() - getHeight()) * (1.0f - normalised)));
    if (bounds == getBounds())
        return;
    setBounds(bounds);
    if (auto* smartParent = dynamic_cast<SmartComponent*>(parent))
        smartParent->SetOwnedChildRelativeBounds(this, bounds);
}

void ISlider::ParamValueChanged(int /*paramId*/, float value)
{
    mLastReportedValue = value;
}

void ISlider::GetParamValueAsString(std::string& text, int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    const float p = controller->GetNormalizedValue();
    if (const int items = controller->GetNbItems(); items > 0) {
        // Recovers the index that ApplyValue stored: with 4 items, index 2 is held as 2/3, and 4 x
        // 2/3 = 2.67 truncates to 2. The last item is held as 1, which gives 4 and is clamped to
        // 3.
        const int index = std::clamp(static_cast<int>(static_cast<float>(items) * p), 0, items - 1);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(index + mDiscreteValueOffset));
        text = buffer;
        return;
    }
    const float mapped = GetRange(paramId).ToValue(p);
    // Only the formatting is chosen here; the value itself was mapped by GetRange, so the two can
    // come from different ranges.
    const MappingTools::MappedRange& format = mHasOwnPrecision ? mMappedRange : controller->GetMappedRange();
    text = FormatRangeValue(format, mapped, kRangeAdaptivePrecision);
}

void ISlider::DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    // An emptied list means that there is nothing to describe.
    if (!mSliderTooltip) {
        descriptions.clear();
        return;
    }
    IViewControlled::DescribeParameterWithValue(descriptions);
    // The custom text is used only if it contains '@', and only the first one is replaced;
    // otherwise the standard description stays.
    const std::size_t placeholder = mShowStandardTooltip.find('@');
    if (placeholder == std::string::npos)
        return;
    std::string value = descriptions.front().valueText;
    // Tests the first character, not the number, so zero gets a sign as well: "Gain @" with 0.0
    // becomes "Gain +0.0".
    if (mAddPositiveSymbolTooltip && !value.empty() && value.front() != '-' && value.front() != '+')
        value.insert(value.begin(), '+');
    std::string text = mShowStandardTooltip;
    text.replace(placeholder, 1, value);
    descriptions.front().valueText = text;
}

void ISlider::SetParamIdAt(int index, int paramId)
{
    // The copied range follows the painted entry; a new parameter at another index leaves it as it
    // is.
    if (index == mParamIdxToPaint)
        CopyRangeOf(paramId);
}

bool ISlider::AcceptsParamIdAt(int index, int paramId)
{
    // The main and the painted entries always keep a parameter.
    const int mainIndex = GetDefaultParamIndex() == -1 ? 0 : GetDefaultParamIndex();
    return paramId != -1 || (index != mainIndex && index != mParamIdxToPaint);
}

void ISlider::UpdateAfterChildrenLoading()
{
    // Passes the main parameter, so UpdateViewFromModel returns at once when a different one is
    // painted.
    UpdateViewFromModel(static_cast<std::uint32_t>(GetMainParameterId()));
    mInitialHeight = getHeight();
}

}  // namespace Velmara::JuceVelmaraLib

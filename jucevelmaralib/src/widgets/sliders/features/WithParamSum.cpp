/*
 * Keeps result = base + offset when one of the three parameters changes. ReadXml stores their
 * indices and the form of the offset; OnParameterChanged turns the indices into ids and either
 * writes the result or lets DeriveOffset write the offset. Both go through Write, whose flags stop
 * the notifications it causes from starting another round.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithParamSum.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kParamSumOrigin = "widgets/sliders/features/WithParamSum";

}  // namespace

void WithParamSum::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                           const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const int base = parameters.GetParamIndexByName("sum-base");
    const int offset = parameters.GetParamIndexByName("sum-offset");
    const int result = parameters.GetParamIndexByName("sum-result");
    if (base == -1 || offset == -1)
        ThrowXmlError(
            "(" + title + ") WithParamSum misses multiple-param with title \"sum-base\" or \"sum-offset\"",
            kParamSumOrigin, __LINE__);
    mBaseIndex = base;
    mOffsetIndex = offset;
    mResultIndex = result == -1 ? 0 : result;
    mMappedValues =
        GetStyledBoolAttribute(node, style, "sum-mapped-values", mMappedValues, shared.numericConstants);
    // The comparison is case-sensitive, and an absent attribute leaves the type as it was, bipolar
    // from the start.
    const std::string type = XMLUtils::GetAttributeString(shared, "sum-offset-type", node, style, "");
    if (type == "positive")
        mOffsetType = kPositive;
    else if (type == "negative")
        mOffsetType = kNegative;
    else if (type == "bipolar")
        mOffsetType = kBipolar;
    else if (!type.empty())
        ThrowXmlError("(" + title + ") WithParamSum invalid offset type " + type, kParamSumOrigin, __LINE__);
}

float WithParamSum::GetBaseValue()
{
    ISlider& slider = *GetSlider();
    const int baseId = slider.GetParamIdFromIdx(mBaseIndex);
    const float value = slider.GetDisplayedValue(baseId);
    // With a range of 0 to 200, a displayed 0.5 becomes 100.
    return mMappedValues ? slider.GetParamController(baseId)->GetMappedRange().ToValue(value) : value;
}

float WithParamSum::OffsetTerm(int offsetId, float offsetValue)
{
    // A mapped value brings its own sign and unit, so the offset type plays no part here or in
    // OffsetValueFor.
    if (mMappedValues)
        return GetSlider()->GetParamController(offsetId)->GetMappedRange().ToValue(offsetValue);
    switch (mOffsetType) {
        case kPositive:
            return offsetValue;
        case kNegative:
            return -offsetValue;
        default:
            // Bipolar has its zero in the middle: 0.75 adds 0.5 and 0.25 takes 0.5 away.
            return 2.0f * offsetValue - 1.0f;
    }
}

float WithParamSum::OffsetValueFor(int offsetId, float difference)
{
    if (mMappedValues)
        return GetSlider()->GetParamController(offsetId)->GetMappedRange().ToNormalised(difference);
    switch (mOffsetType) {
        case kPositive:
            return difference;
        case kNegative:
            return -difference;
        default:
            // A difference of -0.4 gives 0.3. The result may lie outside 0..1 here; Write clamps
            // it.
            return (difference + 1.0f) * 0.5f;
    }
}

void WithParamSum::Write(int paramId, float value, bool& writing)
{
    ISlider& slider = *GetSlider();
    // The flag must be up before ApplyValue, which can notify this feature again: a result write
    // would otherwise make OnParameterChanged derive the offset anew.
    writing = true;
    slider.ApplyValue(std::clamp(value, 0.0f, 1.0f), paramId, slider.GetRange(paramId), false);
    writing = false;
}

void WithParamSum::DeriveOffset(int offsetId, int resultId)
{
    ISlider& slider = *GetSlider();
    const float base = GetBaseValue();
    float result = slider.GetDisplayedValue(resultId);
    if (mMappedValues)
        result = slider.GetParamController(resultId)->GetMappedRange().ToValue(result);
    const float offset = OffsetValueFor(offsetId, result - base);
    // An offset that already fits is not written again.
    if (offset != slider.GetDisplayedValue(offsetId))
        Write(offsetId, offset, mWritingOffset);
}

void WithParamSum::OnParameterChanged(int paramId)
{
    if (mWritingResult || mWritingOffset)
        return;
    ISlider& slider = *GetSlider();
    const int baseId = slider.GetParamIdFromIdx(mBaseIndex);
    const int offsetId = slider.GetParamIdFromIdx(mOffsetIndex);
    const int resultId = slider.GetParamIdFromIdx(mResultIndex);
    if (paramId == offsetId) {
        // With mapped values the sum is in the parameters' units, such as 100 + 20 = 120, and is
        // normalised on the result's range, 0.6 of 0..200, before it is compared and clamped.
        float sum = GetBaseValue() + OffsetTerm(offsetId, slider.GetDisplayedValue(offsetId));
        if (mMappedValues)
            sum = slider.GetParamController(resultId)->GetMappedRange().ToNormalised(sum);
        if (sum == slider.GetDisplayedValue(resultId))
            return;
        // With a base of 0.7 and a positive offset of 0.5 the sum 1.2 is stored as 1.0, and the
        // step below lowers the offset to 0.3.
        Write(resultId, sum, mWritingResult);
        // A clamped result leaves the offset out of step: derive it again from what was written.
        if (sum != std::clamp(sum, 0.0f, 1.0f))
            DeriveOffset(offsetId, resultId);
        return;
    }
    // Coming after the offset branch, the lock holds back the derived offset but not the result.
    if (slider.GetParamController(-1)->IsLocked())
        return;
    if (paramId != baseId && paramId != resultId)
        return;
    DeriveOffset(offsetId, resultId);
}

}  // namespace Velmara::JuceVelmaraLib

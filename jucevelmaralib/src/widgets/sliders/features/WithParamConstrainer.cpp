/*
 * Keeps a slider's value between two bounds taken from other parameters of the same slider.
 * ReadXml finds those parameters and their margins, OnParameterChanged recomputes a bound when its
 * parameter changes, and CombineValue clamps each drag against the stored bounds. Bounds are
 * therefore only as recent as the last change notification.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithParamConstrainer.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

void WithParamConstrainer::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table
        .AddRealMember<WithParamConstrainer>("constrain-upper-margin", &WithParamConstrainer::mUpperMargin,
                                             0.0f)
        .AddRealMember<WithParamConstrainer>("constrain-lower-margin", &WithParamConstrainer::mLowerMargin,
                                             0.0f);
}

void WithParamConstrainer::ReadXml(const XmlNode* node, const std::string& title,
                                   DeclarativeUI::SShared& shared,
                                   const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mUpperParamIdx = parameters.GetParamIndexByName("constrain-upper");
    mLowerParamIdx = parameters.GetParamIndexByName("constrain-lower");
    // One bound is enough; the index of the other stays -1.
    if (mUpperParamIdx == -1 && mLowerParamIdx == -1)
        ThrowXmlError("(" + title +
                          ") WithParamConstrainer requires at least a multiple-param with title "
                          "\"constrain-upper\" or \"constrain-lower\"",
                      "widgets/sliders/features/WithParamConstrainer", __LINE__);
    const ConstantTable& constants = shared.numericConstants;
    mUpperMargin =
        XMLUtils::GetBoundedFloatAttribute(node, style, "constrain-upper-margin", 0.0f, FLT_MAX, constants);
    mLowerMargin =
        XMLUtils::GetBoundedFloatAttribute(node, style, "constrain-lower-margin", 0.0f, FLT_MAX, constants);
}

int WithParamConstrainer::ParamIdAt(int index) const
{
    // The id is looked up on each call, so a parameter rebound to a new id is still recognised.
    return index == -1 ? -1 : GetSlider()->GetParamIdFromIdx(index);
}

float WithParamConstrainer::DisplayedValueOf(int paramId)
{
    return GetSlider()->GetDisplayedValue(paramId);
}

void WithParamConstrainer::OnParameterChanged(int paramId)
{
    // An absent bound also has id -1 and would otherwise match here.
    if (paramId == -1)
        return;
    if (paramId == ParamIdAt(mUpperParamIdx))
        mUpperBound = DisplayedValueOf(paramId) - mUpperMargin;
    else if (paramId == ParamIdAt(mLowerParamIdx))
        mLowerBound = DisplayedValueOf(paramId) + mLowerMargin;
}

CombinedValue WithParamConstrainer::CombineValue(float oldValue, float delta, int paramId)
{
    if (paramId == ParamIdAt(mUpperParamIdx) || paramId == ParamIdAt(mLowerParamIdx))
        return {-1.0f, false};
    float value = oldValue + delta;
    // A NaN sum takes the upper bound, as std::min would not.
    value = value < mUpperBound ? value : mUpperBound;
    // The lower bound is applied last and wins if the two cross: with upper 0.3 and lower 0.5 the
    // result is 0.5.
    value = value > mLowerBound ? value : mLowerBound;
    return {value, false};
}

}  // namespace Velmara::JuceVelmaraLib

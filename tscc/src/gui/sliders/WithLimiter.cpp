/*
 * Caps a slider's main value by the value of a second parameter. ReadXml stores where that
 * parameter is found, and dragging, change notices and painting all go through LimiterParamId and
 * LimitPosition to reach it. ReadXml therefore has to succeed before the others are of use.
 */
#include "tscc/src/gui/sliders/WithLimiter.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XmlErrors.h"

#include <algorithm>

namespace Velmara::Tessaro {

using JuceVelmaraLib::CombinedValue;
using JuceVelmaraLib::ISlider;

void WithLimiter::RegisterAttributes(JuceVelmaraLib::AttributesHolder::AttributeTable& table)
{
    table.AddColourMember<WithLimiter>("limiter-ring-color", &WithLimiter::mRingColour,
                                       juce::Colour(0xFFFF0000u));
}

void WithLimiter::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                          const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mLimiterIdx = parameters.GetParamIndexByName("limiter");
    if (mLimiterIdx == -1)
        JuceVelmaraLib::ThrowXmlError(
            "(" + title + ") : WithLimiter requires a multiple_params node with title \"limiter\" ",
            "gui/WithLimiter", __LINE__);
    // The current colour is passed as the fallback, so red stays when nothing is given.
    mRingColour =
        JuceVelmaraLib::AColour::ReadColourAttribute(node, "limiter-ring-color", style, mRingColour, shared);
}

int WithLimiter::LimiterParamId() const
{
    return mLimiterIdx == -1 ? -1 : GetSlider()->GetParamIdFromIdx(mLimiterIdx);
}

float WithLimiter::LimitPosition()
{
    return GetSlider()->GetDisplayedValue(LimiterParamId());
}

void WithLimiter::OnParameterChanged(int paramId)
{
    // Before ReadXml the limiter's id is -1 too, so -1 needs its own test.
    if (paramId == -1 || paramId != LimiterParamId())
        return;
    ISlider& slider = *GetSlider();
    const int mainId = slider.GetMainParameterId();
    // Lowering the limiter to 0.3 with the main value at 0.4 writes 0.3; raising it to 0.6 writes
    // 0.4 back.
    slider.SetNormalizedValue(std::min(LimitPosition(), slider.GetDisplayedValue(mainId)), mainId);
    slider.repaint();
}

CombinedValue WithLimiter::CombineValue(float oldPosition, float delta, int paramId)
{
    // Only the main parameter is limited; the limiter itself moves freely.
    if (paramId == LimiterParamId())
        return {-1.0f, false};
    const float wanted = oldPosition + delta;
    const float limit = LimitPosition();
    // With limit 0.6, 0.5 + 0.3 gives 0.6 and true; landing exactly on the limit also counts.
    return {std::min(wanted, limit), wanted >= limit};
}

void WithLimiter::Paint(juce::Graphics& g)
{
    const float limit = LimitPosition();
    GetSlider()->DrawValueSpan(g, limit, 1.0f - limit, mRingColour, 1.0f, false);
}

}  // namespace Velmara::Tessaro

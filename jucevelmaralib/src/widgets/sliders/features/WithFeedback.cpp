/*
 * Turns the reports of one parameter into a drawn value or band. ReadXml settles the settings
 * first, and the later calls rely on the indexes and sizes it leaves. OnParameterChanged then
 * either remembers a single value in mBand.average (history size 0) or appends to mHistory,
 * recomputes the band and asks for a repaint when it differs. Paint reads that state without
 * changing it, and falls back to the current data while the average is -1. Changes of visibility
 * go through SetFeedbackShown, whether they come from a slot or from the assigned parameter, so
 * that hiding also drops the history.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithFeedback.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <numeric>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kFeedbackOrigin = "widgets/sliders/WithFeedback";
// Maps a byte to the unit range: 255 becomes about 1.0 and 51 about 0.2.
constexpr float kByteScale = 0.003921569f;

// A row reading and writing an unsigned member of the feature; no repaint.
void AddUnsignedMember(AttributesHolder::AttributeTable& table, const std::string& name,
                       std::uint32_t WithFeedback::*member)
{
    AttributesHolder::AttributeDescriptor descriptor;
    descriptor.kind = AttributeKind::UInt;
    descriptor.defaultValue = std::uint32_t{0};
    // The casts are to references, so a holder that is not a WithFeedback raises std::bad_cast
    // instead of giving a null pointer.
    descriptor.getter = [member](const AttributesHolder& holder) {
        return AttributeValue(dynamic_cast<const WithFeedback&>(holder).*member);
    };
    descriptor.setter = [member](AttributesHolder& holder, const AttributeValue& value) {
        dynamic_cast<WithFeedback&>(holder).*member = value.ToUnsigned();
    };
    table.AddAttribute(name, std::move(descriptor));
}

// The range must not be empty, or the division is 0/0 and yields NaN. ComputeBand keeps to this by
// returning early for an empty history and by using the smoothing window only when it is not 0.
float Mean(std::deque<float>::const_iterator begin, std::deque<float>::const_iterator end)
{
    const auto count = static_cast<float>(std::distance(begin, end));
    return std::accumulate(begin, end, 0.0f) / count;
}

}  // namespace

int WithFeedback::ParseDataType(const std::string& text, const std::string& title)
{
    if (text == "float")
        return kFloatData;
    if (text == "byte")
        return kByteData;
    ThrowXmlError(title + ": feedback-data-type unknown: " + text, kFeedbackOrigin, __LINE__);
}

void WithFeedback::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddBoolMember<WithFeedback>("feedback-hide-main-param", &WithFeedback::mHideMainValue, false)
        .AddColourMember<WithFeedback>("feedback-color", &WithFeedback::mColour, juce::Colour(0xFFFF0000u))
        .AddBoolMember<WithFeedback>("feedback-reverse", &WithFeedback::mReverse, false)
        .AddBoolMember<WithFeedback>("feedback-display-span", &WithFeedback::mDisplaySpan, false);
    // The member pointers are formed here because the members are protected: the free helper can
    // use a pointer it is given but could not name the members itself.
    AddUnsignedMember(table, "feedback-history-size", &WithFeedback::mHistorySize);
    AddUnsignedMember(table, "feedback-smooth-window", &WithFeedback::mSmoothWindow);
    table.AddParsedIntAttribute<WithFeedback>("feedback-data-type", &WithFeedback::GetDataType,
                                              &WithFeedback::SetDataType, kFloatData,
                                              &WithFeedback::ParseDataType);
    AddUnsignedMember(table, "feedback-data-offset", &WithFeedback::mDataOffset);
    AddUnsignedMember(table, "feedback-data-size", &WithFeedback::mDataSize);
    table.AddBoolMember<WithFeedback>("feedback-over-modulation", &WithFeedback::mOverModulation, false)
        .AddBoolMember<WithFeedback>("use-assign-param-as-data", &WithFeedback::mUseAssignedData, false)
        .AddBoolMember<WithFeedback>("hide-slider-if-not-assigned", &WithFeedback::mHideSliderIfNotAssigned,
                                     false);
}

// The colour, the flags, the smoothing window and the history size fall back to their present
// values, while the data type, offset and size start over from "float", 0 and 0. Order matters:
// the feedback index must be set before FeedbackParamId is called, and the data type before the
// multiple-of-4 check.
void WithFeedback::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                           const DeclarativeUI::ParametersAttributes& parameters)
{
    ISlider& slider = *GetSlider();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(node, style, name, fallback, constants);
    };
    const auto count = [&](const char* name, std::uint32_t fallback) {
        return XMLUtils::GetBoundedUnsignedAttribute(node, style, name, fallback,
                                                     std::numeric_limits<std::uint32_t>::max(), constants);
    };

    mColour = AColour::ReadColourAttribute(node, "feedback-color", style, mColour, shared);
    mOverModulation = flag("feedback-over-modulation", mOverModulation);
    mReverse = flag("feedback-reverse", mReverse);
    mHideMainValue = flag("feedback-hide-main-param", mHideMainValue);
    mDisplaySpan = flag("feedback-display-span", mDisplaySpan);
    mSmoothSpan = flag("feedback-smooth-span", mSmoothSpan);
    mFeedbackIndex = parameters.GetParamIndexByName("feedback");
    mAssignedIndex = parameters.GetParamIndexByName("assigned");
    mSmoothWindow = count("feedback-smooth-window", mSmoothWindow);
    mDataType = ParseDataType(
        XMLUtils::GetAttributeString(shared, "feedback-data-type", node, style, "float"), title);
    mConfiguredDataOffset = count("feedback-data-offset", 0);
    mDataOffset = mConfiguredDataOffset;
    mDataSize = count("feedback-data-size", 0);
    mUseAssignedData = flag("use-assign-param-as-data", mUseAssignedData);
    mHideSliderIfNotAssigned = flag("hide-slider-if-not-assigned", mHideSliderIfNotAssigned);
    // 6 is refused and 8 passes. 0 passes too: for raw data it is replaced below by the rest of
    // the data.
    if (mDataType == kFloatData && mDataSize % 4 != 0)
        ThrowXmlError(title + ": feedback-data-size must be a multiple of 4 for float data-type. Got " +
                          std::to_string(mDataSize) + " bytes.",
                      kFeedbackOrigin, __LINE__);
    mHistorySize = count("feedback-history-size", mHistorySize);
    if (mFeedbackIndex != -1) {
        const IParameterController* feedback = slider.GetParamController(FeedbackParamId());
        if (feedback != nullptr && feedback->IsRawData()) {
            const std::uint64_t n = feedback->GetRawValue().size;
            // Added in 64 bits, since the sum of two 32-bit values could wrap and slip under n.
            // With 8 bytes of data, offset 4 and size 8, the end is 12 and the settings are
            // refused.
            const std::uint64_t end = std::uint64_t{mDataOffset} + mDataSize;
            if (end > n)
                ThrowXmlError(title + ": bad data size. Param has size " + std::to_string(n) +
                                  ", feedback-data-offset is " + std::to_string(mDataOffset) +
                                  ", feedback-data-size is " + std::to_string(mDataSize) +
                                  "(total: " + std::to_string(end) + ").",
                              kFeedbackOrigin, __LINE__);
            // Cannot go below zero, as the check above has refused an offset beyond n. For 8 bytes
            // and offset 2 the rest is 6, so raw data with bytes left after the offset turns the
            // history on even when no history size is given.
            const auto rest = static_cast<std::uint32_t>(n - mDataOffset);
            if (mHistorySize == 0)
                mHistorySize = rest;
            if (mDataSize == 0)
                mDataSize = rest;
        }
    }
    // -1 marks a band without data: the first report then counts as a change, and Paint knows to
    // fall back.
    mBand.minimum = mBand.maximum = mBand.average = -1.0f;
    // Shown from the start: the main value is left to the feedback from the start too.
    if (mHideMainValue && mShown)
        GetSlider()->mDisplayState = 2;
    RegisterSlots();
}

// The lambdas capture this, so the feature has to stay alive at its address for as long as the
// slots can be called. The two show/hide slots mirror each other: 1 shows through the first and
// hides through the second. Both repaint themselves, since SetFeedbackShown skips its repaint when
// the state stays the same.
void WithFeedback::RegisterSlots()
{
    ISlider& slider = *GetSlider();
    slider.RegisterSlot<void(int)>("ShowHideFeedback", [this](int n) {
        SetFeedbackShown(n > 0);
        GetSlider()->repaint();
    });
    slider.RegisterSlot<void(int)>("HideShowFeedback", [this](int n) {
        SetFeedbackShown(n <= 0);
        GetSlider()->repaint();
    });
    slider.RegisterSlot<void(const std::string&)>("SetFeedbackColor", [this](const std::string& text) {
        const auto colour = AColour::TryParseHexColour(text);
        // Text that does not parse is logged and leaves the colour as it was.
        if (!colour) {
            LOG_ERROR("gui", "SetFeedbackColor: not a colour: ", text);
            return;
        }
        if (*colour == mColour)
            return;
        mColour = *colour;
        GetSlider()->repaint();
    });
}

int WithFeedback::FeedbackParamId() const
{
    return GetSlider()->GetParamIdFromIdx(mFeedbackIndex);
}

std::vector<float> WithFeedback::ReadSamples(const IParameterController& parameter) const
{
    const IParameterController::RawValue raw = parameter.GetRawValue();
    const std::uint8_t* window = raw.data;
    std::uint64_t size = raw.size;
    // Checked on each read, as the data may have another length by now than when ReadXml measured
    // it.
    if (std::uint64_t{mDataOffset} + mDataSize <= raw.size) {
        window += mDataOffset;
        size = mDataSize;
    }
    std::vector<float> samples;
    if (window == nullptr)
        return samples;
    if (mDataType == kByteData) {
        samples.reserve(size);
        for (std::uint64_t i = 0; i < size; ++i)
            samples.push_back(static_cast<float>(window[i]) * kByteScale);
    } else {
        // Whole floats only: 10 bytes give 2 samples and the last 2 bytes are dropped. Copying
        // also avoids reading floats through a byte pointer that may not be aligned for them.
        samples.resize(size / 4);
        std::memcpy(samples.data(), window, samples.size() * sizeof(float));
    }
    return samples;
}

// Needs a history size above 0, which OnParameterChanged ensures; with 0 the first pop_front could
// meet an empty deque. Raw data adds a whole window per report, a plain parameter its one
// displayed value.
void WithFeedback::AddToHistory(const IParameterController& parameter)
{
    if (parameter.IsRawData()) {
        const std::vector<float> samples = ReadSamples(parameter);
        mHistory.insert(mHistory.end(), samples.begin(), samples.end());
    } else {
        if (mHistory.size() >= mHistorySize)
            mHistory.pop_front();
        mHistory.push_back(GetSlider()->GetDisplayedValue(FeedbackParamId()));
    }
    // A data window larger than the history keeps only its newest samples.
    while (mHistory.size() > mHistorySize)
        mHistory.pop_front();
}

FeedbackBand WithFeedback::ComputeBand() const
{
    FeedbackBand band;
    if (mHistory.empty())
        return band;
    const auto length = static_cast<float>(mHistory.size());
    const auto history = static_cast<float>(mHistorySize);
    // The newest sample sits at 1.0 however full the history is. With size 4, a single sample gets
    // (4 - 1 + 0 + 1) / 4 = 1.0, and a full history runs from 0.25 to 1.0.
    const auto position = [&](std::size_t i) {
        return (history - length + static_cast<float>(i) + 1.0f) / history;
    };
    float minimum = 1.0f;
    float maximum = 0.0f;
    std::size_t minimumAt = 0;
    std::size_t maximumAt = 0;
    // Goes from newest to oldest with strict comparisons, so the newest of equal extremes gives
    // the position: in 0.2, 0.6, 0.6 the maximum is at index 2.
    for (std::size_t i = mHistory.size(); i-- > 0;) {
        if (mHistory[i] < minimum) {
            minimum = mHistory[i];
            minimumAt = i;
        }
        if (mHistory[i] > maximum) {
            maximum = mHistory[i];
            maximumAt = i;
        }
    }
    band.minimum = minimum;
    band.maximum = maximum;
    band.minimumPosition = position(minimumAt);
    band.maximumPosition = position(maximumAt);
    // Averages the newest mSmoothWindow samples, or the whole history while it is shorter than
    // that or the window is 0. A window of 2 over 0.1, 0.5, 0.3, 0.2 gives 0.25.
    band.average = mSmoothWindow != 0 && mHistory.size() >= mSmoothWindow
                       ? Mean(mHistory.end() - static_cast<std::ptrdiff_t>(mSmoothWindow), mHistory.end())
                       : Mean(mHistory.begin(), mHistory.end());
    // Mirrors the values in place without swapping them: samples 0.2 and 0.6 leave 0.8 in minimum
    // and 0.4 in maximum. The positions describe time and stay as they are.
    if (mReverse) {
        band.minimum = 1.0f - band.minimum;
        band.maximum = 1.0f - band.maximum;
        band.average = 1.0f - band.average;
    }
    return band;
}

void WithFeedback::OnParameterChanged(int paramId)
{
    ISlider& slider = *GetSlider();
    if (mFeedbackIndex != -1 && paramId == FeedbackParamId()) {
        if (mHistorySize == 0) {
            float v = slider.GetDisplayedValue(paramId);
            if (mReverse)
                v = 1.0f - v;
            // Without a history, mBand.average holds the last single value, so the repaint covers
            // the way from it to v and an unchanged value costs none.
            if (v != mBand.average) {
                slider.RepaintValueChange(mBand.average, v);
                mBand.average = v;
            }
        } else if (mShown) {
            // Samples that arrive while the feedback is hidden are not collected.
            AddToHistory(*slider.GetParamController(paramId));
            const FeedbackBand band = ComputeBand();
            // The positions are compared too, so a sliding history can cause a repaint even when
            // its three values stay equal.
            if (!(band == mBand)) {
                const std::array<float, 2> before{mBand.minimum, mBand.maximum};
                const std::array<float, 2> after{band.minimum, band.maximum};
                mBand = band;
                slider.RepaintValueRange(before.data(), after.data());
            }
        }
    }
    // Not an else branch: a parameter listed under both titles is handled in both roles.
    if (mAssignedIndex != -1 && paramId == slider.GetParamIdFromIdx(mAssignedIndex))
        OnAssignedChanged(paramId);
}

void WithFeedback::OnAssignedChanged(int paramId)
{
    ISlider& slider = *GetSlider();
    const IParameterController* parameter = slider.GetParamController(paramId);
    bool assigned = false;
    if (mUseAssignedData) {
        const IParameterController::RawValue raw = parameter->GetRawValue();
        // The sign is tested before the cast, which would turn -1 into 4294967295. An index past
        // the data counts as not assigned.
        assigned = mDestinationIndex >= 0 && static_cast<std::uint32_t>(mDestinationIndex) < raw.size &&
                   raw.data[mDestinationIndex] != 0;
    } else {
        // Strictly above the middle: 0.5 is not assigned, 0.51 is.
        assigned = slider.GetDisplayedValue(paramId) > 0.5f;
    }
    SetFeedbackShown(assigned);
    if (!mHideSliderIfNotAssigned)
        return;
    if (assigned && !slider.isVisible())
        slider.Show();
    else if (!assigned && slider.isVisible())
        slider.Hide();
}

void WithFeedback::ClearHistory()
{
    mHistory.clear();
    mBand.minimum = mBand.maximum = mBand.average = -1.0f;
}

void WithFeedback::SetFeedbackShown(bool shown)
{
    if (shown == mShown)
        return;
    mShown = shown;
    // The next show starts from an empty band instead of old samples. Without a history the last
    // value is kept as the base of the next repaint.
    if (!shown && mHistorySize > 0)
        ClearHistory();
    ISlider& slider = *GetSlider();
    if (mHideMainValue)
        slider.mDisplayState = shown ? 2 : 0;
    slider.repaint();
}

float WithFeedback::Origin()
{
    // Spans start at the centre of a bipolar slider: a value of 0.3 has length -0.2 there, and 0.3
    // on other sliders.
    return GetSlider()->IsBipolar() ? 0.5f : 0.0f;
}

void WithFeedback::DrawFeedbackValue(juce::Graphics& g, float value)
{
    ISlider& slider = *GetSlider();
    if (mDisplaySpan) {
        const float origin = Origin();
        slider.DrawValueSpan(g, origin, value - origin, mColour, 1.0f, false);
    } else {
        slider.DrawValueMarker(g, value, mColour, 1.0f, static_cast<float>(FeedbackParamId()));
    }
}

void WithFeedback::Paint(juce::Graphics& g)
{
    if (mFeedbackIndex == -1 || !mShown)
        return;
    ISlider& slider = *GetSlider();
    const int feedback = FeedbackParamId();
    const auto reversed = [this](float v) { return mReverse ? 1.0f - v : v; };
    // A disabled slider draws its painted parameter in place of the feedback, and without
    // reversal.
    if (!slider.isEnabled()) {
        DrawFeedbackValue(g, slider.GetDisplayedValue(slider.GetPaintedParameterId()));
        return;
    }
    if (mHistorySize == 0) {
        DrawFeedbackValue(g, reversed(slider.GetDisplayedValue(feedback)));
        return;
    }
    // The exact comparison works because ReadXml and ClearHistory store this very literal. Until a
    // report fills the band, raw data shows the last sample of its current window and a plain
    // parameter shows nothing.
    if (mBand.average == -1.0f) {
        const IParameterController& parameter = *slider.GetParamController(feedback);
        const std::vector<float> samples = parameter.IsRawData() ? ReadSamples(parameter)
                                                                 : std::vector<float>{};
        if (!samples.empty())
            DrawFeedbackValue(g, reversed(samples.back()));
        return;
    }
    const ValueBand band{mBand.minimum, mBand.maximum, mBand.average, mBand.minimumPosition,
                         mBand.maximumPosition};
    const auto paramId = static_cast<float>(feedback);
    if (!mDisplaySpan) {
        slider.DrawValueBand(g, band, mColour, 1.0f, paramId);
        return;
    }
    const float origin = Origin();
    // Drawn before the span, so that the span to the average lies on top of the band.
    if (mSmoothSpan && mBand.maximum > mBand.average) {
        ValueBand fromOrigin = band;
        fromOrigin.from = origin;
        slider.DrawValueBand(g, fromOrigin, mColour, 1.0f, paramId);
    }
    slider.DrawValueSpan(g, origin, mBand.average - origin, mColour, 1.0f, false);
}

}  // namespace Velmara::JuceVelmaraLib

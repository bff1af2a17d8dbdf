#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Minimum, maximum and average of the feedback history, with the positions (0..1 across the
// history window) of the minimum and the maximum. -1 values: nothing collected yet.
struct FeedbackBand {
    float minimum = 0.0f;
    float maximum = 0.0f;
    float average = 0.0f;
    float minimumPosition = 0.0f;
    float maximumPosition = 0.0f;

    bool operator==(const FeedbackBand&) const = default;
};

// The "feedback" feature: draws the read-only value of the parameter titled "feedback" (a level,
// a meter, a modulated value) as one value, or keeps a history of its samples (float or byte data
// windows, or plain values) and draws their band. The parameter titled "assigned" shows or hides
// the feedback, and the slider with "hide-slider-if-not-assigned".
class WithFeedback : public SliderFeature {
public:
    static constexpr int kFloatData = 0;
    static constexpr int kByteData = 1;

    static void RegisterAttributes(AttributesHolder::AttributeTable& table);
    static int ParseDataType(const std::string& text, const std::string& title);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);
    void OnParameterChanged(int paramId);
    void SetFeedbackShown(bool shown);

    bool IsFeedbackShown() const { return mShown; }
    const FeedbackBand& GetBand() const { return mBand; }
    const std::deque<float>& GetHistory() const { return mHistory; }
    std::uint32_t GetHistorySize() const { return mHistorySize; }
    std::uint32_t GetDataSize() const { return mDataSize; }
    std::uint32_t GetDataOffset() const { return mDataOffset; }

protected:
    void DrawFeedbackValue(juce::Graphics& g, float value);
    // Forgets the history: the band reads "nothing collected".
    void ClearHistory();
    int FeedbackParamId() const;

    bool mReverse = false;
    bool mHideMainValue = false;
    std::uint32_t mSmoothWindow = 0;
    bool mOverModulation = false;
    int mDataType = kFloatData;
    std::uint32_t mConfiguredDataOffset = 0;
    std::uint32_t mDataOffset = 0;
    std::uint32_t mDataSize = 0;
    std::uint32_t mHistorySize = 0;
    juce::Colour mColour{0xFFFF0000u};
    bool mHideSliderIfNotAssigned = false;
    bool mShown = true;
    bool mDisplaySpan = false;
    bool mSmoothSpan = false;
    int mFeedbackIndex = -1;
    int mAssignedIndex = -1;
    FeedbackBand mBand;
    std::deque<float> mHistory;
    bool mUseAssignedData = false;
    int mDestinationIndex = 0;

private:
    int GetDataType() const { return mDataType; }
    void SetDataType(int type) { mDataType = type; }
    // The samples of the parameter's data window (the whole data when the window does not fit).
    std::vector<float> ReadSamples(const IParameterController& parameter) const;
    void AddToHistory(const IParameterController& parameter);
    FeedbackBand ComputeBand() const;
    void OnAssignedChanged(int paramId);
    float Origin();
    void RegisterSlots();
};

template <>
inline constexpr bool kSliderPartBuilt<WithFeedback> = true;

template <>
struct SliderFeatureTraits<WithFeedback> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib

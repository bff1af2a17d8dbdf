#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTrace.h"

#include <chrono>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IShaderProgram;

// The recent history of a feedback data parameter (element "feedbacktracer"): every refresh of its
// block appends to a trace of "feedback-history-size" samples (default: the block's length), drawn
// as a glowing curve by the "common/FeedbackTracer" shader over a painted grid, ticks and centre
// line. Attributes "feedback-color", "center-color", "graduation-color", "grid-color",
// "glow-size", "line-thickness", "line-thickness-relative-to-width", "pretty",
// "pretty-double-gradient", "bipolar", "with-alpha", "with-alpha-double-gradient",
// "graduation-gradient", "pulse", "horizontal-grid" (1 .. 254), "vertical-grid" (1 .. 255),
// "feedback-data-type" (float, byte). Slots "SetFeedbackColor", "SetBipolar", "SetUnipolar",
// "ShowFeedback", "ResetFeedback". Without an OpenGL context the curve is painted too. Message
// thread only; RenderOpenGL runs under the message thread's lock.
class FeedbackTracer : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    FeedbackTracer(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                   int paramId);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // A new parameter at index 0 starts the trace again.
    void SetParamIdAt(int index, int paramId) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    const FeedbackTrace& GetTrace() const { return mTrace; }
    bool IsBipolar() const { return mBipolar; }
    bool ShowsFeedback() const { return mShowFeedback; }
    std::uint32_t GetFeedbackColour() const { return mFeedbackColour; }
    // The curve's thickness in pixels.
    float Thickness() const;

private:
    void RegisterSlots();
    void ReadLook(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadGrid(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    void PaintGrid(juce::Graphics& g) const;
    void PaintLevelLine(juce::Graphics& g, float offset, juce::Colour colour) const;
    void SetUniforms(IShaderProgram* program, float time) const;

    int mParamId;
    FeedbackTrace mTrace;
    FeedbackDataType mType = FeedbackDataType::Float;
    std::uint32_t mFeedbackColour = 0xFFFF0000;
    std::uint32_t mCentreColour = 0x00FFFFFF;
    std::uint32_t mGridColour = 0x00FFFFFF;
    std::uint32_t mGraduationColour = 0x00FFFFFF;
    float mLineThickness = 1.0f;
    bool mRelativeThickness = true;
    float mGlowSize = 0.0f;
    bool mPretty = true;
    bool mPrettyDoubleGradient = false;
    bool mBipolar = false;
    bool mShowFeedback = true;
    bool mWithAlpha = false;
    bool mWithAlphaDoubleGradient = false;
    bool mGraduationGradient = false;
    bool mPulse = false;
    unsigned mHorizontalGrid = 1;
    unsigned mVerticalGrid = 1;
    std::chrono::steady_clock::time_point mLastClock;
    float mTime = 0.0f;
    float mTimeOffset = 0.0f;
};

}  // namespace Velmara::JuceVelmaraLib

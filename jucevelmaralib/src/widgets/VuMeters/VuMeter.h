#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/VuMeters/MeterImages.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
struct ComponentCreation;
}

namespace Velmara::JuceVelmaraLib {

// The older stand-alone image meter: the bar jumps up to the value and falls back to zero over a
// set time; an optional peak follows the bar, is held, then falls. Drawn from images, with the
// "bg-" colour (and an edge line) where an image is missing.
class VuMeter : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr int kTickMs = 40;

    VuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
            const std::vector<int>& paramIds);
    ~VuMeter() override;

    // Builds the meter of a "vumeter" element; a missing image throws CException.
    static std::unique_ptr<VuMeter> Create(const DeclarativeUI::ComponentCreation& creation);

    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void timerCallback();

    float GetTarget() const { return mTarget; }
    float GetLevel() const { return mLevel; }
    float GetPeak() const { return mPeak; }
    float GetStep() const { return mStep; }
    int GetLevelCountdown() const { return mLevelCountdown; }
    int GetPeakCountdown() const { return mPeakCountdown; }
    int GetTicksToZero() const { return mTicksToZero; }
    int GetTicksShowPeak() const { return mTicksShowPeak; }
    bool ShowsPeak() const { return mShowPeak; }
    bool GoesBackToZero() const { return mGoBackToZero; }
    bool IsTimerRunning() const { return mTimer->IsRunning(); }
    int GetFrame() const { return mImages.frame; }
    int GetPeakFrame() const { return mImages.peakFrame; }
    int GetEdgePixels() const { return mEdgePixels; }
    std::string GetPeakImageName() const { return GetImageAttributeName("peak-image"); }

private:
    // One tick; counting runs the countdowns down (the timer's ticks, not the model's updates).
    void Tick(bool counting);
    void MoveLevelTowardTarget();
    void CatchPeak();
    void FollowValue();
    void DropPeak();
    // The main parameter's value as a display position (0 without a parameter).
    float MappedValue();
    void RepaintIfMoved(float oldValue, float newValue, int oldFrame, int newFrame);

    bool mVertical = true;
    bool mInvert = false;
    float mTarget = 0.0f;
    float mLevel = 0.0f;
    float mPeak = 0.0f;
    float mStep = 0.0f;  // taken off the bar and the peak per tick
    bool mGoBackToZero = true;
    int mTicksToZero = 10;
    int mLevelCountdown = 0;
    int mPeakCountdown = 0;
    bool mShowPeak = false;
    int mPeakCursorSize = 3;
    int mTicksShowPeak = 10;
    float mPeakCursorFraction = 0.1f;
    MeterImages mImages;
    bool mUseParamMapping = false;
    int mEdgeSize = 4;
    int mEdgePixels = 0;
    juce::Colour mEdgeColour{0x00FFFFFFu};
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

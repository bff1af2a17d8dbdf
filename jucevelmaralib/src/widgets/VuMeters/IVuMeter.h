#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "declarativecore/BasicShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The level-meter base: it binds the meter parameter, turns its value into a display position
// ("ppm" curve or the parameter's own position) and runs the ballistics (bar release, peak hold
// and release) on a 40 ms tick of a widget timer (the widget clock, which tests replace). The
// timer runs only while the meter shows and its bar falls or its peak holds or falls; a meter that
// does not show keeps the last target and stands where its ballistics end, which the next paint
// after it shows again draws. It repaints only when the bar's or the peak's pixel moves.
class IVuMeter : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr int kTickMs = 40;
    enum Mapping { ppm = 0, param = 1 };

    IVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
             const std::vector<int>& paramIds);
    ~IVuMeter() override;

    // Reads the meter attributes of the element and its predefined style; subclasses read
    // theirs after calling this. A bad "vu-mapping" throws CException.
    virtual void SetVuMeterAttributes(const XmlNode& node, BasicShared& shared);
    // Whether a change of the level (or the peak) from old to new must repaint.
    virtual bool NeedsRepaint(float oldValue, float newValue, bool isPeak) = 0;
    virtual void OnLevelChanged() {}
    // Shows a move of the bar or the peak.
    virtual void RepaintLevels() { repaint(); }
    virtual void OnPeakChanged() {}

    void UpdateAfterChildrenLoading() override;
    // The new target; a meter whose timer is stopped updates at once.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void timerCallback();
    bool IsTimerRunning() const { return mTimer->IsRunning(); }
    int GetTimerInterval() const { return mTimer->GetInterval(); }
    // One tick: the bar toward the target, the peak held or falling.
    void UpdateLevels();
    // A tick now while the meter shows, then the timer runs on only while something moves; a meter
    // that does not show stops and takes the state its ballistics end in.
    void UpdateMeter();
    // The bar falls toward the target, or the peak is held or falls.
    bool IsMoving() const;
    static float ApplyVuCurve(float level);
    // The display position of a dB value under this meter's mapping.
    float PositionOfDb(double db);
    // The display position of a linear level under this meter's mapping.
    float PositionOfLevel(float level) const;

    float GetTarget() const { return mTarget; }
    float GetLevel() const { return mLevel; }
    float GetPeak() const { return mPeak; }
    bool IsVertical() const { return mVertical; }
    bool ShowsPeak() const { return mShowPeak; }
    int GetHoldTicks() const { return mHoldTicks; }
    int GetReleaseTicks() const { return mReleaseTicks; }
    int GetPeakReleaseTicks() const { return mPeakReleaseTicks; }
    bool HasInfinitePeak() const { return mInfinitePeak; }
    float GetPeakCursorFraction() const { return mPeakCursorFraction; }
    int GetMapping() const { return mMapping; }
    // The meter's length in pixels: its height when vertical, else its width.
    int Length() const { return mVertical ? getHeight() : getWidth(); }

protected:
    static int MsToTicks(double ms) { return static_cast<int>(ms * 0.025); }

    int mMapping = ppm;
    bool mVertical = true;
    int mReleaseTicks = 0;
    int mHoldTicks = 0;
    int mPeakReleaseTicks = 0;
    int mPeakCursorSize = 0;
    bool mInvert = false;
    float mTarget = 0.0f;
    float mLevel = 0.0f;
    float mPeak = 0.0f;
    int mHoldCountdown = 0;
    bool mShowPeak = false;
    float mPeakCursorFraction = 0.1f;
    bool mInfinitePeak = false;
    std::optional<juce::Colour> mPeakColour;

private:
    // The peak after one tick; counts the hold down.
    float NextPeak();
    void StoreLevel(float level);
    void StorePeak(float peak);
    // Where the ballistics end for the current target: the bar on it, the peak on it (an infinite
    // peak stays when higher).
    void Settle();
    // Repaints when the bar or the peak moved by a pixel (NeedsRepaint) and the meter shows.
    void RepaintIf(float oldLevel, float oldPeak);

    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "declarativecore/BasicShared.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A clip lamp: it lights when the "Peak" parameter reaches full scale and goes dark after the
// reset time, on a press or through "ResetClip". A "Reset Mode" parameter chooses the reset time
// (item 0: 200 ms, 2: 1500 ms, 3: 3000 ms, others: no automatic reset). The reset countdown runs
// on a widget timer.
class VuMeterClip : public Button, public DeclarativeUI::IViewControlled {
public:
    static constexpr float kClipLevel = 0.999f;

    VuMeterClip(const std::string& name, const DeclarativeUI::ParametersAttributes& parameters,
                DeclarativeUI::IParameterControllerGenerator* generator);
    ~VuMeterClip() override;

    // "reset-time" (ms: 1 or more turns the automatic reset on), "glow-margin-vertical" and
    // "glow-margin-horizontal".
    void ReadClipAttributes(const XmlNode& node, BasicShared& shared);
    void ResetClip();

    bool IsClipped() const { return mClipped; }
    bool HasAutoReset() const { return mAutoReset; }
    int GetResetTime() const { return mResetTime; }
    const std::vector<int>& GetMonitoredIds() const { return mMonitoredIds; }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void timerCallback();
    bool IsTimerRunning() const { return mTimer->IsRunning(); }
    int GetTimerInterval() const { return mTimer->GetInterval(); }
    // A press darkens the lamp; the release does not toggle it.
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    // Automatic reset after `time` ms: the countdown restarts with the new time.
    void SetAutoReset(int time);

    std::vector<int> mMonitoredIds;
    int mPeakId = -1;
    int mResetModeId = -1;
    int mResetMode = 0;
    int mResetTime = 0;
    bool mClipped = false;
    bool mAutoReset = false;
    float mGlowMarginVertical = 0.0f;
    float mGlowMarginHorizontal = 0.0f;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

// The bound ids of a clip lamp or peak display: the listed parameters, else the main one.
std::vector<int> BoundIds(const DeclarativeUI::ParametersAttributes& parameters);

}  // namespace Velmara::JuceVelmaraLib

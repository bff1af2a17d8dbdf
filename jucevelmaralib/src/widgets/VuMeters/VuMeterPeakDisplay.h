#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "declarativecore/BasicShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The highest peak of its parameters as text: "-inf", "CLIP" or the level in dB. A clip shows at
// once; other values show at the next refresh: after the reset time (a widget timer) or on a
// double click.
class VuMeterPeakDisplay : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    VuMeterPeakDisplay(const std::string& name, const DeclarativeUI::ParametersAttributes& parameters,
                       DeclarativeUI::IParameterControllerGenerator* generator);
    ~VuMeterPeakDisplay() override;

    // "reset-time" (decimal ms) and "display-dB".
    void ReadPeakAttributes(const XmlNode& node, BasicShared& shared);
    void RefreshFromParameters();
    void UpdateText();
    // The text of a linear level.
    static std::string LevelText(float value, bool withDb);

    float GetValue() const { return mValue; }
    bool HasAutoReset() const { return mAutoReset; }
    int GetResetTime() const { return mResetTime; }

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void timerCallback();
    bool IsTimerRunning() const { return mTimer->IsRunning(); }
    int GetTimerInterval() const { return mTimer->GetInterval(); }
    void mouseDoubleClick(const juce::MouseEvent& e) override;

private:
    std::vector<int> mMonitoredIds;
    int mResetModeId = -1;
    bool mAutoReset = false;
    int mResetTime = 1500;
    float mValue = 0.0f;
    bool mDisplayDb = true;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/SmartComponent/Timer.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroupControlled.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A controlled tabbed group ("sliding_tabbed_group") whose page changes from the parameter slide
// the outgoing page out and the incoming one in, eased, in 50 ms steps over "time-ms"
// ("horizontal-sliding", "circular-order", "easing"). Each page has at most one component.
class SlidingTabbedGroupControlled : public TabbedGroupControlled {
public:
    static constexpr int kIntervalMs = 50;

    SlidingTabbedGroupControlled(const std::string& title,
                                 DeclarativeUI::IParameterControllerGenerator* generator, int paramId);
    ~SlidingTabbedGroupControlled() override;

    void Init(XmlNode& node, const std::string& name, BasicShared& shared) override;
    void SetActive(int index, bool byClick) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

    void TimerTick();
    bool IsSliding() const { return mTimer.isTimerRunning(); }
    bool IsBackward() const { return mBackward; }
    int GetSteps() const { return mSteps; }
    int GetCurrentIndex() const { return mCurrentIndex; }

private:
    void SlideTo(int target);
    DeclarativeUI::SmartComponent* FirstComponent(int page) const;
    int PageCount() const { return static_cast<int>(GetPages().size()); }

    Timer mTimer;
    int mSteps = 1;
    int mEasing = 0;
    int mCurrentIndex = 0;
    int mTargetIndex = 0;
    int mStepCounter = 0;
    bool mBackward = false;
    bool mStarted = false;
    bool mCircularOrder = false;
    bool mHorizontalSliding = false;
};

}  // namespace Velmara::JuceVelmaraLib

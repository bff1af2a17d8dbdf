#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A busy indicator (element "spinner"): its text (an icon glyph) turns about the text's centre,
// one turn per "period" seconds (required expression) in 20 ms ticks, while spinning ("spinning",
// default true; slot "SetSpinning" (int), non-zero for on) and showing. Hidden, it keeps its
// angle; spinning off puts the text upright.
class Spinner : public DeclarativeUI::SmartComponent {
public:
    static constexpr int kTickMs = 20;

    // A period whose step per tick is not a finite angle (0) throws CException.
    Spinner(float periodSeconds, const std::string& name);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // On: starts turning when the component's own visible flag is set. Off: stops and resets
    // the angle to 0.
    void SetSpinning(bool on);
    bool IsSpinning() const { return mSpinning; }
    bool IsTurning() const { return mTimer->IsRunning(); }
    float GetPeriod() const { return mPeriod; }
    // Radians added per tick.
    float GetStep() const { return mStep; }
    float GetAngle() const { return Text().GetRotation(); }

    void visibilityChanged() override;
    // An ancestor added to a showing parent or to the desktop shows the spinner too.
    void parentHierarchyChanged() override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    // Turning while spinning and showing, still otherwise.
    void FollowShowing();
    void Tick();

    float mPeriod;
    float mStep;
    bool mSpinning = true;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib

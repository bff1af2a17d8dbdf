#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/windows/StatusBar.h"

#include "basictools/core/CException.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A status bar bound to a progress parameter (a number) and, optionally, a status parameter (data):
// it starts with the status or the percentage as they change (at 100 % too) and hides itself
// time-to-hide milliseconds after the progress reached an end.
template <typename T>
class StatusBarControlled : public T, public DeclarativeUI::IViewControlled {
public:
    StatusBarControlled(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                        const std::vector<int>& paramIds, int timeToHide)
        : T(name), IViewControlled(generator, paramIds, this), mTimeToHide(timeToHide)
    {
        mProgressParam = GetParamIdFromIdx(0);
        if (const IParameterController* progress = GetParamControllerAt(0); progress && progress->IsRawData())
            throw CException("StatusBar first param should be a float (Progress)",
                             "Velmara::JuceVelmaraLib::StatusBarControlled", __LINE__);
        if (paramIds.size() == 2) {
            mStatusParam = GetParamIdFromIdx(1);
            const IParameterController* status = GetParamControllerAt(1);
            if (!status || !status->IsRawData())
                throw CException("StatusBar second param should be data (Status)",
                                 "Velmara::JuceVelmaraLib::StatusBarControlled", __LINE__);
        }
    }

    void UpdateViewFromModel(std::uint32_t paramId) override
    {
        const int id = static_cast<int>(paramId);
        if (id == mProgressParam)
            if (const IParameterController* controller = GetParamController(id))
                this->ProgressValue() = controller->GetValue();
        if (id == mStatusParam)
            if (const IParameterController* controller = GetParamController(id))
                this->SetStatusText(controller->GetValueAsString());
        if (!this->isVisible())
            return;
        const double value = this->ProgressValue();
        const std::string& status = this->GetStatusText();
        const bool atAnEnd = value <= 0.0 || value >= 1.0;
        if (!status.empty() && atAnEnd) {
            this->Start(&this->ProgressValue(), false, status);
            if (value >= 1.0)
                StartHideTimer();
        } else if (!atAnEnd) {
            this->Start(&this->ProgressValue(), true, status);
        } else {
            // A progress that jumps to its end without a status still shows it reached the end.
            if (value >= 1.0)
                this->Start(&this->ProgressValue(), true, status);
            StartHideTimer();
        }
        this->repaint();
    }

    int GetTimeToHide() const { return mTimeToHide; }

private:
    void StartHideTimer()
    {
        if (!this->IsTimerRunning(IStatusBar::kHideTimer))
            this->StartTimer(IStatusBar::kHideTimer, mTimeToHide);
    }

    int mProgressParam = -1;
    int mStatusParam = -1;
    int mTimeToHide;
};

}  // namespace Velmara::JuceVelmaraLib

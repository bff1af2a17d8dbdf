#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The action of a "param_changed_notifier" element: the first change of a burst of changes of
// its parameters emits "oneParamChanged" at once; later changes emit again only after the
// parameters stayed quiet for one interval (a widget timer). Message thread only.
class ParamChangedNotifier : public ActionRegistries,
                             public DeclarativeUI::IViewControlled,
                             public DeclarativeUI::ISmartComponentListener {
public:
    ParamChangedNotifier(const std::string& title, const std::vector<int>& paramIds, int intervalMilliseconds,
                         DeclarativeUI::SShared& context);

    // The parameters of "param" and "timer-interval" (milliseconds, 1500 by default).
    static std::unique_ptr<ParamChangedNotifier> Create(XmlNode& node, const std::string& title,
                                                        DeclarativeUI::SShared& context);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    int GetInterval() const { return mInterval; }

private:
    int mInterval;
    bool mPending = false;
    Timer mTimer;
    boost::signals2::signal<void()> mOneParamChanged;
};

}  // namespace Velmara::JuceVelmaraLib

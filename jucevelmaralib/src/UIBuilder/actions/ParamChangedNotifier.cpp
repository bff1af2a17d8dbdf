/*
 * Thins out bursts of parameter changes so that the first change is signalled at once and the
 * following ones are swallowed. The flag mPending marks a running burst: UpdateViewFromModel sets
 * it and restarts the timer, and the timer's callback clears it after a quiet interval.
 */
#include "jucevelmaralib/src/UIBuilder/actions/ParamChangedNotifier.h"

#include "declarativecore/XMLUtils.h"

#include <limits>

namespace Velmara::JuceVelmaraLib {

ParamChangedNotifier::ParamChangedNotifier(const std::string& title, const std::vector<int>& paramIds,
                                           int intervalMilliseconds, DeclarativeUI::SShared& context)
    : ActionRegistries(title),
      IViewControlled(context.controllerGenerator, paramIds, this),
      ISmartComponentListener(title),
      mInterval(intervalMilliseconds)
{
    RegisterSignal("oneParamChanged", &mOneParamChanged);
    // The interval passed without a change: the next change emits.
    mTimer.SetCallback([this] { mPending = false; });
}

std::unique_ptr<ParamChangedNotifier> ParamChangedNotifier::Create(XmlNode& node, const std::string& title,
                                                                   DeclarativeUI::SShared& context)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, title, context, "param");
    const double interval = GetBoundedNumberAttribute(&node, nullptr, "timer-interval",
                                                      context.numericConstants, 1500.0,
                                                      std::numeric_limits<double>::max());
    // Converting a double outside the range of int is undefined, so the value is limited first:
    // 3000000000 becomes 2147483647, 250.7 becomes 250, and zero or less becomes 0.
    const int milliseconds = interval >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                             : interval > 0                              ? static_cast<int>(interval)
                                                                         : 0;
    return std::make_unique<ParamChangedNotifier>(title, parameters.paramIds, milliseconds, context);
}

void ParamChangedNotifier::UpdateViewFromModel(std::uint32_t)
{
    if (!mPending)
        mOneParamChanged();
    mPending = true;
    // Swallowed changes restart the timer as well. With an interval of 250, changes at 0, 200 and
    // 400 emit once, and the burst ends at 650.
    mTimer.startTimer(mInterval);
}

}  // namespace Velmara::JuceVelmaraLib

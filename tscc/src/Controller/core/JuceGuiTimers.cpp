#include "tscc/src/Controller/core/JuceGuiTimers.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <exception>

namespace Velmara::Tessaro {

void JuceGuiTimers::SetCallback(std::function<void(int)> callback)
{
    mCallback = std::move(callback);
}

void JuceGuiTimers::Start(int id, int intervalMs)
{
    // JUCE stops a timer started with 0 ms; 1 ms is the shortest it runs.
    startTimer(id, std::max(intervalMs, 1));
}

void JuceGuiTimers::Stop(int id)
{
    stopTimer(id);
}

void JuceGuiTimers::timerCallback(int id)
{
    // A copy: the callback may replace or clear the timers' callback while it runs.
    const std::function<void(int)> callback = mCallback;
    if (!callback)
        return;
    try {
        callback(id);
    } catch (const std::exception& error) {
        LOG_ERROR("internal", "GUI timer ", id, " failed: ", error.what());
    } catch (...) {
        LOG_ERROR("internal", "GUI timer ", id, " failed.");
    }
}

}  // namespace Velmara::Tessaro

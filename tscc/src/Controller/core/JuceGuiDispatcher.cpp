#include "tscc/src/Controller/core/JuceGuiDispatcher.h"

#include "basictools/log/CLog.h"

#include <exception>

namespace Velmara::Tessaro {

JuceGuiDispatcher::JuceGuiDispatcher()
{
    // Every post takes a weak reference to this listener, whose shared part JUCE creates on first
    // use without a lock: create it now, before several threads can post at once.
    [[maybe_unused]] const juce::WeakReference<juce::MessageListener> self(this);
}

bool JuceGuiDispatcher::IsGuiThread() const
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    return manager != nullptr && manager->isThisTheMessageThread();
}

bool JuceGuiDispatcher::Post(std::function<bool()> call)
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    if (manager == nullptr || manager->hasStopMessageBeenSent())
        return false;
    postMessage(new CallInGuiThreadMessage(std::move(call)));
    return true;
}

void JuceGuiDispatcher::handleMessage(const juce::Message& message)
{
    const auto* call = dynamic_cast<const CallInGuiThreadMessage*>(&message);
    if (call == nullptr || !call->GetCall()) {
        LOG_ERROR("parameters", "A bad message was sent to the GUI thread");
        return;
    }
    try {
        call->GetCall()();
    } catch (const std::exception& error) {
        LOG_ERROR("parameters", "Call on the GUI thread failed: ", error.what());
    } catch (...) {
        LOG_ERROR("parameters", "Call on the GUI thread failed.");
    }
}

}  // namespace Velmara::Tessaro

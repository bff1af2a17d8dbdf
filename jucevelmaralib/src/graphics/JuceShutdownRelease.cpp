#include "jucevelmaralib/src/graphics/JuceShutdownRelease.h"

#include <juce_events/juce_events.h>

#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace {

class ShutdownRelease;

// The releases JUCE has not run yet. Never freed: in a program that never shuts JUCE down (a fuzz
// target), JUCE's own list of them goes with the static destructors, and they stay reachable here.
std::vector<ShutdownRelease*>& Pending()
{
    static auto* pending = new std::vector<ShutdownRelease*>();
    return *pending;
}

class ShutdownRelease : public juce::DeletedAtShutdown {
public:
    explicit ShutdownRelease(std::function<void()> release) : mRelease(std::move(release))
    {
        Pending().push_back(this);
    }
    ~ShutdownRelease() override
    {
        std::erase(Pending(), this);
        mRelease();
    }
    ShutdownRelease(const ShutdownRelease&) = delete;
    ShutdownRelease& operator=(const ShutdownRelease&) = delete;

private:
    std::function<void()> mRelease;
};

}  // namespace

void ReleaseWhenJuceShutsDown(std::function<void()> release)
{
    new ShutdownRelease(std::move(release));  // JUCE deletes it
}

}  // namespace Velmara::JuceVelmaraLib

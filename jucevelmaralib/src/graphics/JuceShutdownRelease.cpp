#include "jucevelmaralib/src/graphics/JuceShutdownRelease.h"

#include <juce_events/juce_events.h>

#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

class ShutdownRelease : public juce::DeletedAtShutdown {
public:
    explicit ShutdownRelease(std::function<void()> release) : mRelease(std::move(release)) {}
    ~ShutdownRelease() override { mRelease(); }

private:
    std::function<void()> mRelease;
};

}  // namespace

void ReleaseWhenJuceShutsDown(std::function<void()> release)
{
    new ShutdownRelease(std::move(release));  // JUCE deletes it
}

}  // namespace Velmara::JuceVelmaraLib

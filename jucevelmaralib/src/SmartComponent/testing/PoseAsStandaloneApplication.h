#pragma once

#include <juce_events/juce_events.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

// JUCE installs its X error handlers, which ignore errors such as the BadAtom of a display without a
// window manager, only in a standalone application: tests that open windows pose as one.
class PoseAsStandaloneApplication {
public:
    PoseAsStandaloneApplication() { juce::JUCEApplicationBase::createInstance = &NoApplication; }
    ~PoseAsStandaloneApplication() { juce::JUCEApplicationBase::createInstance = nullptr; }
    PoseAsStandaloneApplication(const PoseAsStandaloneApplication&) = delete;
    PoseAsStandaloneApplication& operator=(const PoseAsStandaloneApplication&) = delete;

private:
    static juce::JUCEApplicationBase* NoApplication() { return nullptr; }
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

#pragma once

#include <juce_core/juce_core.h>

#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

// While it lives, the messages JUCE logs come here: the assertions that fail (on any thread) are
// recorded ("juce_Component.cpp:1941"), every message is written to the standard error as JUCE does.
class RecordingJuceLogger : public juce::Logger {
public:
    RecordingJuceLogger() { juce::Logger::setCurrentLogger(this); }
    ~RecordingJuceLogger() override { juce::Logger::setCurrentLogger(nullptr); }
    RecordingJuceLogger(const RecordingJuceLogger&) = delete;
    RecordingJuceLogger& operator=(const RecordingJuceLogger&) = delete;

    std::vector<std::string> Assertions() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mAssertions;
    }

private:
    void logMessage(const juce::String& message) override
    {
        std::cerr << message << std::endl;
        static const juce::String kAssertion = "JUCE Assertion failure in ";
        if (!message.startsWith(kAssertion))
            return;
        std::lock_guard<std::mutex> lock(mMutex);
        mAssertions.push_back(message.substring(kAssertion.length()).toStdString());
    }

    mutable std::mutex mMutex;
    std::vector<std::string> mAssertions;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing

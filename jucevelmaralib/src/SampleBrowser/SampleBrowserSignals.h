#pragma once

#include <juce_events/juce_events.h>
#include <boost/signals2/signal.hpp>

#include <string>

namespace Velmara::JuceVelmaraLib {

// The signals of the sample browser window, registered by name when first asked for.
struct SampleBrowserSignals {
    boost::signals2::signal<void(const std::string&)> fileNameChanged;
    boost::signals2::signal<void(const std::string&, int)> fileNameChangedOnIdx;
    boost::signals2::signal<void()> openFolderNavigator;
    boost::signals2::signal<void()> openFileNavigator;
    boost::signals2::signal<void(const std::string&)> removedSample;
    boost::signals2::signal<void(const std::string&)> removedFolder;
    boost::signals2::signal<void(int)> switchedToFactoryBankList;
    boost::signals2::signal<void(int)> additionalDisplaySelected;
};

// A deletion of the browser finished: 0 a bank, 1 a sample. Posted to the browser itself.
class SampleBrowserMessage : public juce::Message {
public:
    explicit SampleBrowserMessage(int kind) : mKind(kind) {}
    int GetKind() const { return mKind; }

private:
    int mKind;
};

}  // namespace Velmara::JuceVelmaraLib

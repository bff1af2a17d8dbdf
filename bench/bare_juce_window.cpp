// The reference of scripts/bench-idle.sh and scripts/bench-start.sh: a bare JUCE window of the given
// size with one component that paints a fill, and nothing else running. Says "Window shown." once it
// is visible. Usage: bare_juce_window [<width> <height>]

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <memory>

namespace {

class Fill final : public juce::Component {
public:
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::darkgrey); }
};

class BareWindow final : public juce::JUCEApplication {
public:
    const juce::String getApplicationName() override { return "bare_juce_window"; }
    const juce::String getApplicationVersion() override { return "1"; }

    void initialise(const juce::String& commandLine) override
    {
        const juce::StringArray words = juce::StringArray::fromTokens(commandLine, false);
        const int width = words.size() >= 2 ? words[0].getIntValue() : 1200;
        const int height = words.size() >= 2 ? words[1].getIntValue() : 800;
        mWindow = std::make_unique<juce::DocumentWindow>("bare", juce::Colours::black,
                                                         juce::DocumentWindow::allButtons);
        mFill.setSize(width, height);
        mWindow->setContentNonOwned(&mFill, true);
        mWindow->setUsingNativeTitleBar(true);
        mWindow->centreWithSize(width, height);
        mWindow->setVisible(true);
        std::cout << "Window shown." << std::endl;
    }

    void shutdown() override { mWindow.reset(); }

private:
    Fill mFill;
    std::unique_ptr<juce::DocumentWindow> mWindow;
};

}  // namespace

START_JUCE_APPLICATION(BareWindow)

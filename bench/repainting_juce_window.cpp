// The reference of scripts/bench-meters.sh: a bare JUCE window of the given size that repaints the
// given rectangles, each at its own rate, with a fill of a colour that changes at every repaint, and
// does nothing else. The rectangles are the lines bench/window_damage_watch --all prints for a
// program's window ("<x>,<y> <w>x<h> <times per s>"), so that the window draws the areas the program
// drew, as often.
// Usage: repainting_juce_window <width> <height> <rectangles file>

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Repaint {
    juce::Rectangle<int> area;
    double perSecond = 0;
    double due = 0;  // repaints owed since the last one
};

std::vector<Repaint> ReadRepaints(std::istream& in)
{
    std::vector<Repaint> repaints;
    std::string line;
    while (std::getline(in, line)) {
        int x = 0, y = 0, w = 0, h = 0;
        double perSecond = 0;
        if (std::sscanf(line.c_str(), "%d,%d %dx%d %lf", &x, &y, &w, &h, &perSecond) == 5)
            repaints.push_back({{x, y, w, h}, perSecond, 0});
    }
    return repaints;
}

// Repaints each area as often as it asks, from a 10 ms timer (JUCE's own repaint period on Linux).
class Repainting final : public juce::Component, private juce::Timer {
public:
    explicit Repainting(std::vector<Repaint> repaints) : mRepaints(std::move(repaints))
    {
        startTimer(kTickMs);
    }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colour::greyLevel(static_cast<float>(mShade) / 255.0f));
        mShade = (mShade + 37) % 256;
    }

private:
    static constexpr int kTickMs = 10;

    void timerCallback() override
    {
        for (Repaint& entry : mRepaints) {
            entry.due += entry.perSecond * kTickMs / 1000.0;
            if (entry.due >= 1.0) {
                entry.due -= 1.0;
                repaint(entry.area);
            }
        }
    }

    std::vector<Repaint> mRepaints;
    int mShade = 0;
};

class RepaintingWindow final : public juce::JUCEApplication {
public:
    const juce::String getApplicationName() override { return "repainting_juce_window"; }
    const juce::String getApplicationVersion() override { return "1"; }

    void initialise(const juce::String& commandLine) override
    {
        const juce::StringArray words = juce::StringArray::fromTokens(commandLine, false);
        if (words.size() != 3) {
            std::fprintf(stderr, "Usage: repainting_juce_window <width> <height> <rectangles file>\n");
            setApplicationReturnValue(2);
            quit();
            return;
        }
        std::ifstream rectangles(words[2].toStdString());
        mContent = std::make_unique<Repainting>(ReadRepaints(rectangles));
        mWindow = std::make_unique<juce::DocumentWindow>("repainting", juce::Colours::black,
                                                         juce::DocumentWindow::allButtons);
        mWindow->setUsingNativeTitleBar(true);
        mContent->setSize(words[0].getIntValue(), words[1].getIntValue());
        mWindow->setContentNonOwned(mContent.get(), true);
        mWindow->centreWithSize(mContent->getWidth(), mContent->getHeight());
        mWindow->setVisible(true);
    }

    void shutdown() override
    {
        mWindow.reset();
        mContent.reset();
    }

private:
    std::unique_ptr<Repainting> mContent;
    std::unique_ptr<juce::DocumentWindow> mWindow;
};

}  // namespace

START_JUCE_APPLICATION(RepaintingWindow)

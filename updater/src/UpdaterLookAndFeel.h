#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::Updater {

// The updater's look: a cyan progress bar with its text in black over the filled part and white
// over the rest (moving stripes while the amount is unknown), a drawn title bar with the title
// centred, a plain cross as close button and rounded flat text buttons.
class UpdaterLookAndFeel : public juce::LookAndFeel_V3 {
public:
    static constexpr juce::uint32 ProgressColour = 0xff00bcfa;

    UpdaterLookAndFeel();
    ~UpdaterLookAndFeel() override;

    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                              bool highlighted, bool down) override;
    void drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                    int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                    bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;
    void drawProgressBar(juce::Graphics& g, juce::ProgressBar& bar, int width, int height, double progress,
                         const juce::String& textToShow) override;

    // The busy stripes at a time of the millisecond counter.
    static void DrawBusyStripes(juce::Graphics& g, juce::Colour colour, int width, int height,
                                juce::uint32 milliseconds);
};

// The title bar's close button: a cross, grey while the mouse is over it, smaller while pressed.
class UpdaterCloseButton : public juce::Button {
public:
    UpdaterCloseButton();
    ~UpdaterCloseButton() override;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Path mCross;
};

}  // namespace Velmara::Updater

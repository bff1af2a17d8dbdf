#pragma once

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The look of the sound-design window's widgets, one instance per widget: white scroll bars with a
// dark slot, rounded button backgrounds, and toggle buttons drawn as a white triangle pointing down
// (turned by 0.5 radians while on). Everything else is the program's base look.
class SDLookAndFeel : public BaseLookAndFeel {
public:
    SDLookAndFeel() : BaseLookAndFeel("SDLookAndFeel") {}

    void drawScrollbar(juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height,
                       bool vertical, int thumbStart, int thumbSize, bool over, bool down) override;
    // Corner 6, outlined in the button's combobox outline colour; flat where it meets a neighbour.
    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                              bool highlighted, bool down) override;
    void drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool highlighted,
                          bool down) override;

    // The toggle's triangle for a button w wide: (0, 0), (w, 0), (w / 2, w * sqrt(3) / 2), turned
    // by 0.5 radians about the origin when on.
    static juce::Path ToggleTriangle(float width, bool on);
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

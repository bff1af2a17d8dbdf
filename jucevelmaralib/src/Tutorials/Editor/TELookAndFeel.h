#pragma once

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

namespace Velmara::JuceVelmaraLib::TutoEditor {

// The tutorial editor's look: the library's, with flat buttons. Each editor view owns one, built
// before its children and destroyed after them. It derives from BaseLookAndFeel rather than the
// program-wide ALookAndFeel, whose destructor tears down the shared colours and fonts.
class TELookAndFeel : public BaseLookAndFeel {
public:
    TELookAndFeel() : BaseLookAndFeel("TutoEditor") {}

    // A square-cornered rectangle with a 1-pixel outline; rounded (corner 6) on the sides the
    // button is not connected on when it is connected left or right. The fill's saturation follows
    // the focus (x1.3, else x0.9), its alpha halves when disabled, and it is contrasted by 0.2
    // while down, 0.05 while highlighted.
    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& colour,
                              bool highlighted, bool down) override;

    // The fill drawButtonBackground uses for that button state.
    static juce::Colour ButtonFill(const juce::Button& button, juce::Colour colour, bool highlighted,
                                   bool down);
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor

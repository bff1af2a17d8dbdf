#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

struct _XDisplay;

namespace Velmara::JuceVelmaraLib::Testing {

// Reads what the X server shows: the pixels of a component's area in its window, the window's
// OpenGL child included, as the display has them now (at a scale of 1). Opens a connection of its
// own to the display of $DISPLAY for its life.
class ScreenPixels {
public:
    ScreenPixels();
    ~ScreenPixels();
    ScreenPixels(const ScreenPixels&) = delete;
    ScreenPixels& operator=(const ScreenPixels&) = delete;

    // An opaque RGB image of the component's size; the null image when the component is in no
    // window or the display cannot be read.
    juce::Image Grab(const juce::Component& component) const;

private:
    _XDisplay* mDisplay;
};

// The colour the display shows at the point of the component; none when the display cannot be
// read there.
std::optional<juce::Colour> ShownAt(const ScreenPixels& screen, const juce::Component& component,
                                    juce::Point<int> point);
// A sixteenth of the component's width from its left edge, half way down: beside a centred caption.
juce::Point<int> BesideTheCaption(const juce::Component& component);
// How far the colour the display shows at the point of the component is from the colour: the
// largest difference of red, green or blue; 256 when the display cannot be read.
int ShownDistanceAt(const ScreenPixels& screen, const juce::Component& component, juce::Point<int> point,
                    juce::Colour colour);
// ShownDistanceAt beside the component's caption.
int ShownDistanceBesideTheCaption(const ScreenPixels& screen, const juce::Component& component,
                                  juce::Colour colour);

}  // namespace Velmara::JuceVelmaraLib::Testing

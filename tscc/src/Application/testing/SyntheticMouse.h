#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

namespace Velmara::Tessaro::Testing {

// Mouse events made up by a test and handed to the window of a component as its peer would
// receive them from the display: JUCE finds the component under the point, counts clicks and
// tracks drags as for real ones. Points are in the component's own coordinates. The left button,
// but for RightClick; the held modifiers are cleared after every release.
class SyntheticMouse {
public:
    // Moves there with no button held (hovering).
    void Move(juce::Component& component, juce::Point<float> point);
    void Press(juce::Component& component, juce::Point<float> point);
    void MoveWhilePressed(juce::Component& component, juce::Point<float> point);
    void Release(juce::Component& component, juce::Point<float> point);

    void Click(juce::Component& component, juce::Point<float> point);
    void RightClick(juce::Component& component, juce::Point<float> point);
    // Two clicks at the point, close enough in time to count as a double click.
    void DoubleClick(juce::Component& component, juce::Point<float> point);
    // Press at from, move there in steps, release at to.
    void Drag(juce::Component& component, juce::Point<float> from, juce::Point<float> to, int steps = 8);

    // The centre of the component, in its own coordinates.
    static juce::Point<float> Centre(const juce::Component& component);

private:
    void Send(juce::Component& component, juce::Point<float> point, juce::ModifierKeys modifiers);
    // Event times rise by one millisecond per event from the clock at the first one.
    std::int64_t NextTime();

    std::int64_t mTime = 0;
};

}  // namespace Velmara::Tessaro::Testing

#pragma once

namespace Velmara::JuceVelmaraLib {

// The sideways motion of a text wider than its label: after `delay` it moves one pixel per
// `period` until its end shows, holds half a delay, and (with `reverse`) moves back the same way.
struct ScrollMotion {
    float delay = 500.0f;  // ms
    float period = 60.0f;  // ms per tick and pixel
    bool reverse = true;
    float duration = 0.0f;  // ms of one pass
    float overflow = 0.0f;  // px, 0 or negative
    float elapsed = 0.0f;   // ms on the scroll clock
    float direction = 0.0f;

    // Starts a pass for the widths; false (nothing to move) when the text fits.
    bool Start(float labelWidth, float textWidth);
    // The text's shift at this tick (0 or negative); the clock then moves one period.
    float Tick();
};

}  // namespace Velmara::JuceVelmaraLib

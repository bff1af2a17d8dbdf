#pragma once

// Test support: JUCE cannot put a window on the desktop, nor give it an OpenGL context, without an
// X display; a test that needs one skips, saying so, when $DISPLAY names none.

#include <cstdlib>

namespace Velmara::JuceVelmaraLib::Testing {

inline constexpr const char* kNeedsDisplay = "needs an X display ($DISPLAY is unset): skipped";

inline bool HasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

}  // namespace Velmara::JuceVelmaraLib::Testing

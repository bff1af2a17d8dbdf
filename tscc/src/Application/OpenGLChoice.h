#pragma once

#include "tscc/src/platform/DisplayProbe.h"

#include <functional>
#include <string>

namespace Velmara::Tessaro {

// The global preference that turns OpenGL off with the value "0".
inline constexpr const char* kOpenGLPreference = "OpenGL";

// What the user asks of the window's OpenGL.
struct OpenGLRequest {
    bool switchedOff = false;  // --no-opengl
    std::string preference;    // the global preference kOpenGLPreference, empty when unset
};

// Whether the view attaches its OpenGL context; when not, the one log line (category "gui") that
// says why it paints in software, a warning when the display stops it, a notice when the user did.
struct OpenGLChoice {
    bool attach = false;
    std::string notice;
    bool warning = false;
};

// The user's request first (the display is not asked then), then the display: a remote one, or
// one without GLX, paints in software.
OpenGLChoice ChooseOpenGL(const OpenGLRequest& request,
                          const std::function<Platform::DisplayFacts()>& probeDisplay);

}  // namespace Velmara::Tessaro

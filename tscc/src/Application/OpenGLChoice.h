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

// The rasterising threads of Mesa's software renderer (llvmpipe), which draws the window on a
// display without a graphics processor: a frame composes a few small areas, and a thread per core
// spends more waking the others than it saves.
inline constexpr const char* kSoftwareRasteriserThreads = "2";

// Sets Mesa's LP_NUM_THREADS to kSoftwareRasteriserThreads unless the environment sets it. Before
// any thread starts and before the display opens: Mesa reads it when it makes its first context.
void LimitSoftwareRasteriserThreads();

// The user's request first (the display is not asked then), then the display: a remote one, or
// one without GLX, paints in software.
OpenGLChoice ChooseOpenGL(const OpenGLRequest& request,
                          const std::function<Platform::DisplayFacts()>& probeDisplay);

}  // namespace Velmara::Tessaro

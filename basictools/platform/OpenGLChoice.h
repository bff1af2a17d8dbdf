#pragma once

#include "basictools/platform/DisplayProbe.h"

#include <functional>
#include <string>
#include <string_view>

// Whether a window program draws its view through OpenGL: the one rule the control center and the
// toolkit gallery follow.
namespace Velmara::Platform {

// The command line's switch that turns OpenGL off.
inline constexpr std::string_view kNoOpenGLSwitch = "--no-opengl";
// The preference that turns OpenGL off with the value "0", and on over a software renderer with "1".
inline constexpr const char* kOpenGLPreference = "OpenGL";

// What the user asks of the window's OpenGL.
struct OpenGLRequest {
    bool switchedOff = false;  // kNoOpenGLSwitch
    std::string preference;    // the preference kOpenGLPreference, empty when unset
};

// Whether the view attaches its OpenGL context; when not, why (reason) and the one log line
// (category "gui") that says so, a warning when the display stops it, a notice when the user did or
// the renderer draws on the CPU.
struct OpenGLChoice {
    bool attach = false;
    std::string reason;
    std::string notice;
    bool warning = false;
};

// The log line (category "gui") that says a view paints in software instead of through OpenGL,
// naming the reason.
std::string SoftwarePaintingNotice(std::string_view reason);

// Whether kNoOpenGLSwitch is one of the command line's words.
bool HasNoOpenGLSwitch(std::string_view commandLine);

// The user's request first (the display is not asked then), then the display: a remote one, one
// without GLX, or one whose renderer draws on the CPU (where OpenGL costs several times the software
// path) paints in software; the preference at "1" keeps OpenGL over a software renderer.
OpenGLChoice ChooseOpenGL(const OpenGLRequest& request, const std::function<DisplayFacts()>& probeDisplay);

// ChooseOpenGL over the display of $DISPLAY (ProbeDisplay); a choice of software logs its notice.
OpenGLChoice ChooseOpenGLForThisDisplay(const OpenGLRequest& request);

}  // namespace Velmara::Platform

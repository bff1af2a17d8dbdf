#pragma once

#include <string>

namespace Velmara::Platform {

// What the X display of a program's window offers to OpenGL.
struct DisplayFacts {
    std::string name;     // $DISPLAY; empty when unset
    bool remote = false;  // the name's host is another machine
    bool glx = false;     // the display answers to GLX 1.3 or later
    // The display offers direct rendering (DRI3 or DRI2), without which Mesa draws on the CPU.
    bool directRendering = false;
    // The display's OpenGL renderer ("llvmpipe (LLVM 15.0.6, 256 bits)"), as its GLX driver names
    // it; empty when the driver was not asked (no direct rendering) or does not say (no
    // GLX_MESA_query_renderer).
    std::string renderer{};
    // The renderer draws on the CPU (Mesa's llvmpipe, softpipe, swrast): the display offers no
    // direct rendering, the driver says it is not accelerated, or its name is one of those.
    bool softwareRenderer = false;
};

// Whether a renderer of that name draws on the CPU (Mesa's llvmpipe, softpipe and swrast).
bool IsSoftwareRendererName(const std::string& renderer);

// Whether the host part of an X display name ("[protocol/]host:number[.screen]") is another
// machine: an empty host, "unix", "localhost", a loopback address and this machine's name (full
// or short, any case) are local.
bool IsRemoteDisplay(const std::string& display, const std::string& localHost);

// Reads $DISPLAY and, when it names this machine, asks that display once for GLX, direct rendering
// and, with direct rendering, its renderer (opening and closing a connection of its own; the
// renderer through GLX_MESA_query_renderer, which needs no context). libX11 and libGL are loaded at the first
// question and kept for the process's life; without either the display has no GLX.
DisplayFacts ProbeDisplay();

}  // namespace Velmara::Platform

#pragma once

namespace Velmara::Platform {

// Whether the programs can reach an X display: DISPLAY is set and not empty. JUCE draws through X11
// only (a Wayland session serves it through XWayland's DISPLAY).
bool HasXDisplay();

}  // namespace Velmara::Platform

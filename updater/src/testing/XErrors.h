#pragma once

namespace Velmara::Updater::Testing {

// Makes X protocol errors non-fatal for the process, as a JUCE application does for itself: a
// virtual display without a window manager refuses the window-manager hints of a window.
void IgnoreXErrors();

}  // namespace Velmara::Updater::Testing

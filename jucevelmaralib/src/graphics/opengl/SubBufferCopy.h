#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// Shows parts of the current OpenGL context's back buffer in its window without a swap
// (GLX_MESA_copy_sub_buffer): the back buffer keeps its contents, so a frame needs to show only
// what changed. Render thread, with the context current.
class SubBufferCopy {
public:
    // Looks the copy up for the current context's display: false (and no copy) without a current
    // context or where the display does not offer the extension.
    bool Load();
    bool IsLoaded() const { return mCopy != nullptr; }
    // Shows the areas of the back buffer (window pixels, y up from the bottom edge) in the window,
    // under the display's lock.
    void Show(const std::vector<juce::Rectangle<int>>& areas) const;

private:
    // glXCopySubBufferMESA, kept without the Xlib types.
    void (*mCopy)() = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib

/*
 * Finds the GLX call that copies parts of the back buffer to the window, and uses it under the X
 * display's lock. Load must have succeeded for Show to do anything.
 */
#include "jucevelmaralib/src/graphics/opengl/SubBufferCopy.h"

#include <GL/glx.h>
#include <GL/glxext.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {

namespace {

bool HasExtension(const char* extensions, const char* name)
{
    const std::size_t length = std::strlen(name);
    // Only whole names count: a longer name that merely starts with the one sought is followed by
    // another character instead of a space or the end, and the search goes on behind it.
    for (const char* at = extensions; at != nullptr && (at = std::strstr(at, name)) != nullptr; at += length)
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

}  // namespace

bool SubBufferCopy::Load()
{
    mCopy = nullptr;
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr || glXGetCurrentDrawable() == 0)
        return false;
    XLockDisplay(display);
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    const bool offered = HasExtension(extensions, "GLX_MESA_copy_sub_buffer");
    XUnlockDisplay(display);
    // GLX may return a non-null address even for a function it does not support, so the extension
    // list decides first.
    if (offered)
        mCopy = glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
    return mCopy != nullptr;
}

void SubBufferCopy::Show(const std::vector<juce::Rectangle<int>>& areas) const
{
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (mCopy == nullptr || display == nullptr || drawable == 0)
        return;
    const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(mCopy);
    XLockDisplay(display);
    for (const juce::Rectangle<int>& area : areas)
        if (!area.isEmpty())
            copy(display, drawable, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    XUnlockDisplay(display);
}

}  // namespace Velmara::JuceVelmaraLib

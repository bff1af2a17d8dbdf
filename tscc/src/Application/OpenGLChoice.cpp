/*
 * Turns a list of reasons against OpenGL into one choice: the first that applies returns through
 * Software with its notice, and attaching is what remains when none does.
 */
#include "tscc/src/Application/OpenGLChoice.h"

#include "jucevelmaralib/src/RootView/SoftwarePainting.h"
#include "tscc/src/Controller/core/CommandLine.h"

namespace Velmara::Tessaro {
namespace {

OpenGLChoice Software(const std::string& reason, bool warning)
{
    return {false, JuceVelmaraLib::DeclarativeUI::SoftwarePaintingNotice(reason), warning};
}

}  // namespace

OpenGLChoice ChooseOpenGL(const OpenGLRequest& request,
                          const std::function<Platform::DisplayFacts()>& probeDisplay)
{
    if (request.switchedOff)
        return Software(std::string(kNoOpenGLOption.name), false);
    // Compared as text, so an unset (empty) preference, "1" or "00" goes on to the display probe.
    if (request.preference == "0")
        return Software("preference \"" + std::string(kOpenGLPreference) + "\" is 0", false);
    const Platform::DisplayFacts display = probeDisplay();
    if (display.remote)
        return Software("remote display \"" + display.name + "\"", true);
    if (!display.glx)
        return Software("no GLX on display \"" + display.name + "\"", true);
    return {true, {}, false};
}

}  // namespace Velmara::Tessaro

/*
 * Decides between OpenGL and software painting by a chain of tests in which the first match gives
 * the reason. The display is probed through a callback, and only after the user's own settings
 * have left the question open.
 */
#include "basictools/platform/OpenGLChoice.h"

#include "basictools/log/CLog.h"

#include <sstream>

namespace Velmara::Platform {
namespace {

OpenGLChoice Software(const std::string& reason, bool warning)
{
    return {false, reason, SoftwarePaintingNotice(reason), warning};
}

std::string SoftwareRendererReason(const DisplayFacts& display)
{
    // The most telling reason comes first: the renderer's name, then missing direct rendering,
    // then neither.
    if (!display.renderer.empty())
        return "software renderer \"" + display.renderer + "\"";
    if (!display.directRendering)
        return "software renderer: no DRI2 or DRI3 on display \"" + display.name + "\"";
    return "software renderer";
}

}  // namespace

std::string SoftwarePaintingNotice(std::string_view reason)
{
    return "OpenGL off (" + std::string(reason) + "): the view paints in software";
}

bool HasNoOpenGLSwitch(std::string_view commandLine)
{
    // Splits at white space only; quotes do not group words.
    std::istringstream words{std::string(commandLine)};
    std::string word;
    while (words >> word)
        if (word == kNoOpenGLSwitch)
            return true;
    return false;
}

OpenGLChoice ChooseOpenGL(const OpenGLRequest& request, const std::function<DisplayFacts()>& probeDisplay)
{
    if (request.switchedOff)
        return Software(std::string(kNoOpenGLSwitch), false);
    if (request.preference == "0")
        return Software("preference \"" + std::string(kOpenGLPreference) + "\" is 0", false);
    const DisplayFacts display = probeDisplay();
    // Remote must be tested before GLX: a remote display is not asked, so its glx is false too and
    // would give the wrong reason.
    if (display.remote)
        return Software("remote display \"" + display.name + "\"", true);
    if (!display.glx)
        return Software("no GLX on display \"" + display.name + "\"", true);
    // Preference "1" overrides only this test, not the two above.
    if (display.softwareRenderer && request.preference != "1")
        return Software(SoftwareRendererReason(display), false);
    return {true, {}, {}, false};
}

OpenGLChoice ChooseOpenGLForThisDisplay(const OpenGLRequest& request)
{
    const OpenGLChoice choice = ChooseOpenGL(request, ProbeDisplay);
    if (choice.attach)
        return choice;
    if (choice.warning)
        LOG_WARNING("gui", choice.notice);
    else
        LOG_NOTICE("gui", choice.notice);
    return choice;
}

}  // namespace Velmara::Platform

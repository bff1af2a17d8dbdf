#include "basictools/platform/DisplayProbe.h"

#include "basictools/platform/DynamicLoader.h"

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace Velmara::Platform {
namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "tcp/host:0.1" gives "host"; "host::0" (DECnet) gives "host"; "[::1]:0" and "::1:0" give "::1".
std::string HostOf(const std::string& display)
{
    const std::size_t slash = display.find('/');
    std::string rest = slash == std::string::npos ? display : display.substr(slash + 1);
    const std::size_t colon = rest.rfind(':');
    std::string host = colon == std::string::npos ? rest : rest.substr(0, colon);
    if (!host.empty() && host.back() == ':' && host.find(':') == host.size() - 1)
        host.pop_back();
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return Lower(host);
}

std::string ThisMachine()
{
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, sizeof name) == 0 ? std::string(name) : std::string();
}

// The Xlib and GLX calls the probe makes, by their C signatures (an X display is an opaque pointer,
// Bool an int). Loaded at run time, so that no program of the project links libX11 or libGL for
// them, and never unloaded: a window program has both loaded for its window anyway.
struct GlxCalls {
    void* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(void*) = nullptr;
    int (*defaultScreen)(void*) = nullptr;
    int (*queryXExtension)(void*, const char*, int*, int*, int*) = nullptr;
    int (*queryExtension)(void*, int*, int*) = nullptr;
    int (*queryVersion)(void*, int*, int*) = nullptr;
    const char* (*queryExtensionsString)(void*, int) = nullptr;
    void* (*getProcAddress)(const unsigned char*) = nullptr;

    bool Loaded() const
    {
        return openDisplay && closeDisplay && defaultScreen && queryXExtension && queryExtension &&
               queryVersion && queryExtensionsString && getProcAddress;
    }
};

// GLX_MESA_query_renderer's calls and the attributes asked (GL/glxext.h).
using QueryRendererInteger = int (*)(void*, int, int, int, unsigned int*);
using QueryRendererString = const char* (*)(void*, int, int, int);
constexpr int kRendererDeviceId = 0x8184;
constexpr int kRendererAccelerated = 0x8186;

template <typename Function>
void Bind(void* library, const char* name, Function& function)
{
    if (library != nullptr)
        function = reinterpret_cast<Function>(FindSymbol(library, name));
}

const GlxCalls& LoadGlxCalls()
{
    static const GlxCalls calls = [] {
        std::string error;
        void* x11 = OpenLibrary("libX11.so.6", error);
        void* gl = OpenLibrary("libGL.so.1", error);
        GlxCalls loaded;
        Bind(x11, "XOpenDisplay", loaded.openDisplay);
        Bind(x11, "XCloseDisplay", loaded.closeDisplay);
        Bind(x11, "XDefaultScreen", loaded.defaultScreen);
        Bind(x11, "XQueryExtension", loaded.queryXExtension);
        Bind(gl, "glXQueryExtension", loaded.queryExtension);
        Bind(gl, "glXQueryVersion", loaded.queryVersion);
        Bind(gl, "glXQueryExtensionsString", loaded.queryExtensionsString);
        Bind(gl, "glXGetProcAddressARB", loaded.getProcAddress);
        return loaded;
    }();
    return calls;
}

bool HasWord(const char* words, const std::string& word)
{
    std::istringstream list{std::string(words != nullptr ? words : "")};
    std::string each;
    while (list >> each)
        if (each == word)
            return true;
    return false;
}

template <typename Function>
Function ProcAddress(const GlxCalls& glx, const char* name)
{
    return reinterpret_cast<Function>(glx.getProcAddress(reinterpret_cast<const unsigned char*>(name)));
}

bool HasXExtension(const GlxCalls& glx, void* display, const char* name)
{
    int opcode = 0;
    int event = 0;
    int error = 0;
    return glx.queryXExtension(display, name, &opcode, &event, &error) != 0;
}

// The renderer of the display's default screen, when its driver has GLX_MESA_query_renderer (this
// loads the driver, which a context would load anyway).
void ReadRenderer(const GlxCalls& glx, void* display, DisplayFacts& facts)
{
    const int screen = glx.defaultScreen(display);
    if (!HasWord(glx.queryExtensionsString(display, screen), "GLX_MESA_query_renderer"))
        return;
    const auto integer = ProcAddress<QueryRendererInteger>(glx, "glXQueryRendererIntegerMESA");
    const auto text = ProcAddress<QueryRendererString>(glx, "glXQueryRendererStringMESA");
    if (text != nullptr)
        if (const char* name = text(display, screen, 0, kRendererDeviceId))
            facts.renderer = name;
    unsigned int accelerated = 1;
    if (integer != nullptr && integer(display, screen, 0, kRendererAccelerated, &accelerated) &&
        accelerated == 0)
        facts.softwareRenderer = true;
}

// Whether the display answers to GLX 1.3 or later, and its renderer.
void AskForGlx(const std::string& name, DisplayFacts& facts)
{
    const GlxCalls& glx = LoadGlxCalls();
    if (!glx.Loaded())
        return;
    void* display = glx.openDisplay(name.empty() ? nullptr : name.c_str());
    if (display == nullptr)
        return;
    // The frame-buffer configurations JUCE's context asks for came with GLX 1.3. (Listing them
    // would keep an allocation of Mesa's dispatch for the process's life.)
    int error = 0;
    int event = 0;
    int major = 0;
    int minor = 0;
    facts.glx = glx.queryExtension(display, &error, &event) && glx.queryVersion(display, &major, &minor) &&
                (major > 1 || (major == 1 && minor >= 3));
    // Without DRI2 or DRI3 (a virtual or remote-desktop X server) Mesa can only draw on the CPU;
    // its driver is not loaded to say so.
    facts.directRendering = HasXExtension(glx, display, "DRI3") || HasXExtension(glx, display, "DRI2");
    if (facts.glx && facts.directRendering)
        ReadRenderer(glx, display, facts);
    else if (facts.glx)
        facts.softwareRenderer = true;
    glx.closeDisplay(display);
}

}  // namespace

bool IsRemoteDisplay(const std::string& display, const std::string& localHost)
{
    const std::string host = HostOf(display);
    if (host.empty() || host == "unix" || host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0)
        return false;
    const std::string local = Lower(localHost);
    return local.empty() || (host != local && host != local.substr(0, local.find('.')));
}

bool IsSoftwareRendererName(const std::string& renderer)
{
    const std::string name = Lower(renderer);
    for (const char* software : {"llvmpipe", "softpipe", "swrast"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

DisplayFacts ProbeDisplay()
{
    DisplayFacts facts;
    if (const char* name = std::getenv("DISPLAY"))
        facts.name = name;
    facts.remote = IsRemoteDisplay(facts.name, ThisMachine());
    if (!facts.remote)
        AskForGlx(facts.name, facts);
    facts.softwareRenderer = facts.softwareRenderer || IsSoftwareRendererName(facts.renderer);
    return facts;
}

}  // namespace Velmara::Platform

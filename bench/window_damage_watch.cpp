// What a program's window repaints: runs the program under the X display of $DISPLAY, waits for its
// top-level window to be mapped and the settle time to pass, then counts the window's damage (the
// areas drawn into it, through XDamage's raw rectangles) over the measured time. Prints
//   Window damage: <W>x<H> <rectangles per s> <pixels per s> <window areas per s>
// and the rectangles drawn most (their pixels over the time, the most first; with --all every one
// drawn, as scripts/bench-meters.sh hands them to bench/repainting_juce_window), one a line:
//   <x>,<y> <w>x<h> <times per s>
// Usage: window_damage_watch [--all] <settle s> <measured s> <program> [<argument>...]

#include "bench/FirstMappedWindow.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using WindowWatch::Clock;
using WindowWatch::Seconds;
using Area = std::tuple<int, int, int, int>;  // x, y, width, height

}  // namespace

int main(int argc, char* argv[])
{
    const bool listAll = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    if (listAll) {
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr, "Usage: window_damage_watch [--all] <settle s> <measured s> <program> "
                             "[<argument>...]\n");
        return 2;
    }
    const double settle = std::atof(argv[1]);
    const double measured = std::atof(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window_damage_watch: no X display with the DAMAGE extension\n");
        return 2;
    }
    const pid_t program = WindowWatch::StartWatched(display, argv + 3);
    const Window window = WindowWatch::FirstMapped(display, settle + 30);
    int status = 1;
    if (window != 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        XSync(display, False);
        // A new damage object reports the whole window once: not a repaint.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        std::map<Area, long> drawn;
        long rectangles = 0;
        double pixels = 0;
        const Clock::time_point start = Clock::now();
        while (Seconds(start) < measured) {
            while (XPending(display) > 0) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != damageEvent + XDamageNotify)
                    continue;
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const XRectangle& r = notify.area;
                ++drawn[{r.x, r.y, r.width, r.height}];
                ++rectangles;
                pixels += static_cast<double>(r.width) * r.height;
            }
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            poll(&wait, 1, 10);
        }
        XDamageDestroy(display, damage);
        const double windowPixels = static_cast<double>(attributes.width) * attributes.height;
        std::printf("Window damage: %dx%d %.1f %.0f %.2f\n", attributes.width, attributes.height,
                    rectangles / measured, pixels / measured, pixels / measured / windowPixels);
        std::vector<std::pair<Area, long>> most(drawn.begin(), drawn.end());
        std::sort(most.begin(), most.end(), [](const auto& a, const auto& b) {
            const auto [ax, ay, aw, ah] = a.first;
            const auto [bx, by, bw, bh] = b.first;
            return static_cast<double>(aw) * ah * a.second > static_cast<double>(bw) * bh * b.second;
        });
        const std::size_t listed = listAll ? most.size() : std::min<std::size_t>(most.size(), 12);
        for (std::size_t i = 0; i < listed; ++i) {
            const auto [x, y, w, h] = most[i].first;
            std::printf("%d,%d %dx%d %.1f\n", x, y, w, h, most[i].second / measured);
        }
        status = 0;
    }
    WindowWatch::EndWatched(display, program);
    return status;
}

// How fast a program's window answers a click: runs the program under the X display of $DISPLAY
// (with a window manager), waits for its top-level window to be mapped and the settle time to pass,
// then clicks through the X server's pointer (XTest) at each target in turn, the given number of
// times. A target "<x>,<y>@<px>,<py>" is pressed at x, y of the window; its answer is the pixel at
// px, py changing: the first damage over that pixel (XDamage) after the press that changes it.
// The pointer comes to the target 400 ms before the press (what a hover draws is drawn by then) and
// is released once the pixel changed. The targets follow one another so that each press changes
// the pixel from what the one before left. Prints one line per click, then
//   Click answer: <clicks> clicks, median <ms> min <ms> max <ms>, <unanswered> unanswered
// Usage: click_answer_watch <settle s> <clicks> <target>... -- <program> [<argument>...]

#include "bench/FirstMappedWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

using WindowWatch::Clock;
using WindowWatch::Seconds;

constexpr double kHoverSeconds = 0.4;
constexpr double kAnswerLimitSeconds = 5.0;

struct Target {
    int x = 0, y = 0;    // where the press goes, in the window
    int px = 0, py = 0;  // the pixel that answers
};

std::optional<Target> ParseTarget(const char* text)
{
    Target t;
    if (std::sscanf(text, "%d,%d@%d,%d", &t.x, &t.y, &t.px, &t.py) != 4)
        return std::nullopt;
    return t;
}

class Clicker {
public:
    Clicker(Display* display, Window window, int damageEvent)
        : mDisplay(display),
          mWindow(window),
          mDamageEvent(damageEvent),
          mDamage(XDamageCreate(display, window, XDamageReportRawRectangles))
    {}
    ~Clicker() { XDamageDestroy(mDisplay, mDamage); }

    // The time from the press to the pixel's change, in ms; nothing when it did not change.
    std::optional<double> Click(const Target& target)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(mDisplay, mWindow, DefaultRootWindow(mDisplay), target.x, target.y, &rootX,
                              &rootY, &child);
        XTestFakeMotionEvent(mDisplay, -1, rootX, rootY, CurrentTime);
        ReadFor(kHoverSeconds);
        const unsigned long before = Pixel(target);
        XTestFakeButtonEvent(mDisplay, 1, True, CurrentTime);
        XFlush(mDisplay);
        const Clock::time_point pressed = Clock::now();
        std::optional<double> answer;
        while (!answer && Seconds(pressed) < kAnswerLimitSeconds) {
            if (DamageOver(target, 0.01) && Pixel(target) != before)
                answer = 1000.0 * Seconds(pressed);
        }
        XTestFakeButtonEvent(mDisplay, 1, False, CurrentTime);
        XFlush(mDisplay);
        ReadFor(kHoverSeconds);
        return answer;
    }

private:
    unsigned long Pixel(const Target& target)
    {
        XImage* image = XGetImage(mDisplay, mWindow, target.px, target.py, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return pixel;
    }

    // Whether a damage over the target's pixel arrived within the time.
    bool DamageOver(const Target& target, double limit)
    {
        const Clock::time_point start = Clock::now();
        while (Seconds(start) < limit) {
            bool over = false;
            while (XPending(mDisplay) > 0) {
                XEvent event;
                XNextEvent(mDisplay, &event);
                if (event.type != mDamageEvent + XDamageNotify)
                    continue;
                const XRectangle& r = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
                over = over || (target.px >= r.x && target.px < r.x + r.width && target.py >= r.y &&
                                target.py < r.y + r.height);
            }
            if (over)
                return true;
            pollfd wait{ConnectionNumber(mDisplay), POLLIN, 0};
            poll(&wait, 1, 1);
        }
        return false;
    }

    void ReadFor(double seconds)
    {
        const Clock::time_point start = Clock::now();
        while (Seconds(start) < seconds)
            DamageOver({-1, -1, -1, -1}, seconds - Seconds(start));
    }

    Display* mDisplay;
    Window mWindow;
    int mDamageEvent;
    Damage mDamage;
};

void Usage()
{
    std::fprintf(stderr, "Usage: click_answer_watch <settle s> <clicks> <x>,<y>@<px>,<py>... -- <program> "
                         "[<argument>...]\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    int separator = 3;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (argc < 5 || separator + 1 >= argc) {
        Usage();
        return 2;
    }
    const double settle = std::atof(argv[1]);
    const int clicks = std::atoi(argv[2]);
    std::vector<Target> targets;
    for (int i = 3; i < separator; ++i) {
        const std::optional<Target> target = ParseTarget(argv[i]);
        if (!target) {
            Usage();
            return 2;
        }
        targets.push_back(*target);
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, xtest = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest)) {
        std::fprintf(stderr, "click_answer_watch: no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    const pid_t program = WindowWatch::StartWatched(display, argv + separator + 1);
    const Window window = WindowWatch::FirstMapped(display, settle + 30);
    int status = 1;
    if (window != 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(settle));
        Clicker clicker(display, window, damageEvent);
        clicker.Click(targets.back());  // the pixel of the first target starts from the last one's press
        std::vector<double> answers;
        for (int i = 0; i < clicks; ++i) {
            const std::optional<double> answer =
                clicker.Click(targets[static_cast<std::size_t>(i) % targets.size()]);
            if (answer) {
                answers.push_back(*answer);
                std::printf("click %d: %.1f ms\n", i + 1, *answer);
            } else {
                std::printf("click %d: no answer within %.0f s\n", i + 1, kAnswerLimitSeconds);
            }
        }
        std::sort(answers.begin(), answers.end());
        if (!answers.empty())
            std::printf("Click answer: %d clicks, median %.1f min %.1f max %.1f ms, %d unanswered\n", clicks,
                        answers[answers.size() / 2], answers.front(), answers.back(),
                        clicks - static_cast<int>(answers.size()));
        else
            std::printf("Click answer: %d clicks, none answered\n", clicks);
        status = 0;
    }
    WindowWatch::EndWatched(display, program);
    return status;
}

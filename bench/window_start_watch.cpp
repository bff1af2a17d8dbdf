// The window half of scripts/bench-start.sh: runs a program under the X display of $DISPLAY (with a
// window manager) and times its top-level window from exec. Passes the program's output on, line
// by line; once a line holds the ready text, waits the settle time and prints
//   Window start: first map <ms> <w>x<h> full size <ms> <w>x<h> ready <ms>
// "full size" is the first moment the window was mapped at the size it has at the end; then ends
// the program. Only the program's own windows count (its _NET_WM_PID), not a window manager's
// frames. Usage: window_start_watch <ready text> <settle ms> <program> [<argument>...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};

// A moment of a window's life: when it happened (ms since exec), its size then, and whether it was
// mapped then.
struct State {
    double at = 0;
    Size size;
    bool mapped = false;
};

// A window may go before the watch asks about it (JUCE makes its window again when its style
// changes): such errors are no fault of the watch.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

class Watch {
public:
    explicit Watch(Clock::time_point start) : mStart(start), mDisplay(XOpenDisplay(nullptr))
    {
        if (mDisplay == nullptr) {
            std::fprintf(stderr, "window_start_watch: no X display\n");
            std::exit(2);
        }
        XSetErrorHandler(IgnoreError);
        XSelectInput(mDisplay, DefaultRootWindow(mDisplay), SubstructureNotifyMask);
        XSync(mDisplay, False);
    }
    ~Watch() { XCloseDisplay(mDisplay); }

    int Connection() const { return ConnectionNumber(mDisplay); }

    // Reads the events that have arrived; each client window is followed through the window
    // manager's reparenting.
    void Read()
    {
        XSync(mDisplay, False);
        while (XPending(mDisplay) > 0) {
            XEvent event;
            XNextEvent(mDisplay, &event);
            const double at = Ms();
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect &&
                event.xcreatewindow.parent == DefaultRootWindow(mDisplay)) {
                const Window window = event.xcreatewindow.window;
                XSelectInput(mDisplay, window, StructureNotifyMask);
                mHistory[window] = {{at, {event.xcreatewindow.width, event.xcreatewindow.height}, false}};
                // A window mapped before the selection took effect sent its MapNotify to no one:
                // it counts as mapped now (later than it was).
                XWindowAttributes attributes;
                if (XGetWindowAttributes(mDisplay, window, &attributes) != 0 &&
                    attributes.map_state != IsUnmapped)
                    Change(window, Ms(), Size{attributes.width, attributes.height}, true);
            } else if (event.type == ConfigureNotify && event.xconfigure.event == event.xconfigure.window) {
                Change(event.xconfigure.window, at, Size{event.xconfigure.width, event.xconfigure.height},
                       {});
            } else if (event.type == MapNotify && event.xmap.event == event.xmap.window) {
                Change(event.xmap.window, at, {}, true);
            } else if (event.type == UnmapNotify && event.xunmap.event == event.xunmap.window) {
                Change(event.xunmap.window, at, {}, false);
            }
        }
    }

    // The report of the program's window that was mapped first (not a window manager's frame).
    std::string Report(double ready, pid_t program) const
    {
        const std::vector<State>* first = nullptr;
        double firstMap = 0;
        for (const auto& [window, history] : mHistory) {
            if (WindowPid(window) != program)
                continue;
            for (const State& state : history)
                if (state.mapped && (first == nullptr || state.at < firstMap)) {
                    first = &history;
                    firstMap = state.at;
                    break;
                }
        }
        if (first == nullptr)
            return "Window start: no window mapped ready " + Text(ready);
        const State* mapped = nullptr;
        for (const State& state : *first)
            if (state.mapped && mapped == nullptr)
                mapped = &state;
        const Size end = first->back().size;
        const State* full = nullptr;
        for (const State& state : *first)
            if (state.mapped && state.size == end && full == nullptr)
                full = &state;
        return "Window start: first map " + Text(mapped->at) + " " + Text(mapped->size) + " full size " +
               (full ? Text(full->at) : std::string("-")) + " " + Text(end) + " ready " + Text(ready);
    }

    double Ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - mStart).count(); }

private:
    void Change(Window window, double at, std::optional<Size> size, std::optional<bool> mapped)
    {
        const auto found = mHistory.find(window);
        if (found == mHistory.end())
            return;
        State next = found->second.back();
        next.at = at;
        if (size)
            next.size = *size;
        if (mapped)
            next.mapped = *mapped;
        found->second.push_back(next);
    }

    // The process that made the window, as it says (_NET_WM_PID), or 0.
    pid_t WindowPid(Window window) const
    {
        const Atom property = XInternAtom(mDisplay, "_NET_WM_PID", True);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        if (property == None || XGetWindowProperty(mDisplay, window, property, 0, 1, False, XA_CARDINAL,
                                                   &type, &format, &count, &left, &data) != Success)
            return 0;
        const pid_t pid = data != nullptr && format == 32 && count == 1
                              ? static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data))
                              : 0;
        if (data != nullptr)
            XFree(data);
        return pid;
    }

    static std::string Text(double ms)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", ms);
        return text;
    }
    static std::string Text(Size size)
    {
        return std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    Clock::time_point mStart;
    Display* mDisplay;
    std::map<Window, std::vector<State>> mHistory;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "Usage: window_start_watch <ready text> <settle ms> <program> [<argument>...]\n");
        return 2;
    }
    const std::string readyText = argv[1];
    const double settle = std::atof(argv[2]);
    const Clock::time_point start = Clock::now();
    Watch watch(start);
    int output[2];
    if (pipe(output) != 0)
        return 2;
    const pid_t program = fork();
    if (program == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    close(output[1]);
    std::optional<double> ready;
    std::string line;
    bool open = true;
    while (!ready || watch.Ms() < *ready + settle) {
        pollfd waits[2] = {{watch.Connection(), POLLIN, 0}, {output[0], POLLIN, 0}};
        poll(waits, open ? 2 : 1, 10);
        watch.Read();
        if (open && (waits[1].revents & (POLLIN | POLLHUP)) != 0) {
            char buffer[4096];
            const ssize_t got = read(output[0], buffer, sizeof buffer);
            open = got > 0;
            for (ssize_t i = 0; i < got; ++i) {
                if (buffer[i] != '\n') {
                    line += buffer[i];
                    continue;
                }
                std::printf("%s\n", line.c_str());
                if (!ready && line.find(readyText) != std::string::npos)
                    ready = watch.Ms();
                line.clear();
            }
        }
        if (!open && !ready)
            break;
    }
    watch.Read();
    std::printf("%s\n", watch.Report(ready.value_or(-1), program).c_str());
    std::fflush(stdout);
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return 0;
}

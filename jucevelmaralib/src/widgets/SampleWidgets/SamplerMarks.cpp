/*
 * Decides when a changed mark calls for a redraw and turns the marks into pixel geometry for a
 * visible window. The setters compare the old and the new value with the window and store the new
 * one; the free functions then read the marks without changing them. Positions become pixels
 * through ViewWindow::XOf, which needs a window whose end differs from its start. Nothing is
 * cached, so a result holds only for the marks and window it was computed from.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SamplerMarks.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// The low and high ends of a ramp span, and whether it meets the window.
struct Span {
    double low = 0.0;
    double high = 0.0;
    bool shown = false;
};

// Sorts the ends because a reversed fade is negative and swaps them. A span that only touches a
// window edge does not count as shown.
Span SpanBetween(double a, double b, const ViewWindow& window)
{
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    return {low, high, window.end > low && high > window.start};
}

// The start ramp's right angle lies at the bottom (at the top with reverse), the end ramp's at the
// top (at the bottom with reverse).
void AddRamp(std::vector<Vertex2D>& ramps, const Span& span, bool atStart, bool reverse,
             const ViewWindow& window)
{
    // With a 100 x 50 window, the start ramp over 0 to 0.2 becomes (0,0), (20,0), (20,50) and the
    // end ramp over 0.4 to 0.6 becomes (40,50), (60,50), (60,0). The x values are not clipped, so
    // a ramp partly in view reaches past the drawing.
    const float low = window.XOf(span.low);
    const float high = window.XOf(span.high);
    const float near = atStart ? 0.0f : window.height;
    const float far = window.height - near;
    ramps.push_back({low, near});
    ramps.push_back(reverse ? Vertex2D{low, far} : Vertex2D{high, near});
    ramps.push_back({high, far});
}

}  // namespace

float ViewWindow::XOf(double position) const
{
    return static_cast<float>(width * (position - start) / (end - start));
}

bool ViewWindow::Shows(float value) const
{
    // The ends are rounded to float because the marks are floats: a mark of 0.1f would otherwise
    // differ from a window end of 0.1.
    return static_cast<float>(start) <= value && value <= static_cast<float>(end);
}

bool SamplerMarks::SetShown(float& mark, float value, const ViewWindow& window)
{
    if (mark == value)
        return false;
    // Must be read before the mark is overwritten: a mark that leaves the window still has to be
    // erased.
    const bool wasShown = window.Shows(mark);
    mark = value;
    return wasShown || window.Shows(value);
}

bool SamplerMarks::SetLoopEnd(float& mark, float value, const ViewWindow& window)
{
    if (mark == value)
        return false;
    const bool wasShown = window.Shows(mark);
    mark = value;
    // The value is stored even with the loop off, so that a later SetLoopMode tests the current
    // ends.
    return loopMode != 0 && (wasShown || window.Shows(value));
}

bool SamplerMarks::LoopMeets(const ViewWindow& window) const
{
    return window.end > loopStart && loopStop > window.start;
}

bool SamplerMarks::SetLoopMode(int mode, const ViewWindow& window)
{
    if (mode == loopMode)
        return false;
    const bool switched = (mode == 0) != (loopMode == 0);
    loopMode = mode;
    return switched && LoopMeets(window);
}

bool SamplerMarks::SetLoopFade(float value, const ViewWindow& window)
{
    if (value == loopFade)
        return false;
    const bool redraw = loopMode != 0 && loopStop > window.start && window.end > loopStop - loopFade;
    loopFade = value;
    return redraw;
}

bool SamplerMarks::SetReverse(bool on)
{
    if (on == reverse)
        return false;
    // Takes no window, so a reversal asks for a redraw whether or not a loop shows.
    reverse = on;
    return true;
}

std::vector<TrimBand> TrimBands(const SamplerMarks& marks, const ViewWindow& window)
{
    const double s = window.start;
    const double e = window.end;
    if (marks.trimStart >= e || s >= marks.trimStop)
        return {{0.0f, window.width, false}};
    if (s >= marks.trimStart && marks.trimStop >= e)
        return {{0.0f, window.width, true}};
    std::vector<TrimBand> bands;
    float keptLeft = 0.0f;
    if (marks.trimStart > s) {
        keptLeft = window.XOf(marks.trimStart);
        bands.push_back({0.0f, keptLeft, false});
    }
    const bool cutAfter = e > marks.trimStop;
    // Neighbouring bands share the same edge value, which leaves no gap or overlap between them.
    const float keptRight = cutAfter ? window.XOf(marks.trimStop) : window.width;
    bands.push_back({keptLeft, keptRight, true});
    if (cutAfter)
        bands.push_back({keptRight, window.width, false});
    return bands;
}

std::optional<LoopDrawing> ComputeLoopDrawing(const SamplerMarks& marks, const ViewWindow& window)
{
    const double s = window.start;
    const double e = window.end;
    const double ls = marks.loopStart;
    const double le = marks.loopStop;
    if (marks.loopMode == 0 || !(e > ls && le > s))
        return std::nullopt;
    LoopDrawing loop{0.0f, window.width, {}};
    if (ls > s) {
        loop.left = std::min(window.XOf(ls), window.width);
        loop.width = window.width - loop.left;
    }
    // Takes off the part after the loop's stop, at most the width that is left, so rounding can't
    // make it negative. For a loop from 0.2 to 0.6 over 100 pixels: left 20, width 80, less 40
    // gives 40.
    if (e > le)
        loop.width -= std::min(static_cast<float>(window.width * (e - le) / (e - s)), loop.width);
    const double room = marks.reverse ? marks.trimStop - le : ls - marks.trimStart;
    const double wanted = (le - ls) * marks.loopFade;
    // A loop from 0.2 to 0.6 with loopFade 1 wants 0.4 but has 0.2 before it, so the fade is 0.2.
    // The negative sign with reverse moves both ramps behind their loop ends.
    const double fade = (wanted <= room ? wanted : room) * (marks.reverse ? -1.0 : 1.0);
    if (fade == 0.0)
        return loop;
    const Span start = SpanBetween(ls - fade, ls, window);
    const Span stop = SpanBetween(le - fade, le, window);
    if (start.shown)
        AddRamp(loop.ramps, start, true, marks.reverse, window);
    if (stop.shown)
        AddRamp(loop.ramps, stop, false, marks.reverse, window);
    return loop;
}

std::optional<float> PlayheadLeft(const SamplerMarks& marks, const ViewWindow& window, float width)
{
    if (!(window.start < marks.playhead && marks.playhead < window.end))
        return std::nullopt;
    // Can be negative near the left edge: position 0.005 over 100 pixels with a width of 3 gives
    // -1.
    return window.XOf(marks.playhead) - width / 2.0f;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Moves one of the four sample markers and keeps the others consistent with it. DragMarker and
 * ConstrainMarker each hand a table of four rules to ApplyMoveRule, which picks one by marker
 * kind. A rule limits the requested value, pushes loop markers through MoveBoundMarker, which
 * records each change, and returns the position to store. The moved marker itself is written only
 * after its rule returns, and its own bit stays clear in the result.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerConstraints.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// v within lowest .. highest; lowest wins where they cross.
float LimitLowerWins(float v, float lowest, float highest)
{
    return std::max(lowest, std::min(v, highest));
}

// Moves a bound marker to the value when it differs, noting the move.
void MoveBoundMarker(MarkerPositions& positions, MarkerKind kind, float value, const MarkerRules& rules,
                     MarkerMoves& moves)
{
    // The exact comparison leaves the bit clear when a limit did not shift the marker, so the
    // result names real changes only.
    if (!rules.bound[IndexOf(kind)] || positions[kind] == value)
        return;
    positions[kind] = value;
    moves.set(IndexOf(kind));
}

void RaiseMarker(MarkerPositions& positions, MarkerKind kind, float least, const MarkerRules& rules,
                 MarkerMoves& moves)
{
    MoveBoundMarker(positions, kind, std::max(positions[kind], least), rules, moves);
}

void LowerMarker(MarkerPositions& positions, MarkerKind kind, float most, const MarkerRules& rules,
                 MarkerMoves& moves)
{
    MoveBoundMarker(positions, kind, std::min(positions[kind], most), rules, moves);
}

// The carried loop end is cut at the sample end: from 0.7 with a preserved length of 0.3 and the
// end at 0.9, it lands on 0.9, not on 1.0.
void CarryLoopEnd(MarkerPositions& positions, float from, const MarkerRules& rules, MarkerMoves& moves)
{
    if (rules.preserveLoopSize)
        MoveBoundMarker(positions, MarkerKind::loopEnd,
                        std::min(from + rules.preservedLength, positions[MarkerKind::sampleEnd]), rules,
                        moves);
}

// The drag of each marker: where it goes, after moving the markers it pushes.
float DragStart(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves& moves)
{
    // With the end at 0.05 and a gap of 0.1 the upper limit is -0.05; the lower one wins and the
    // start stays at 0.
    const float moved = LimitLowerWins(v, 0.0f, std::min(p[MarkerKind::sampleEnd] - rules.gap, 1.0f));
    // The loop start is raised first because CarryLoopEnd measures from its new place. When the
    // loop size is preserved, that last step replaces the loop end set just before it.
    RaiseMarker(p, MarkerKind::loopStart, moved, rules, moves);
    RaiseMarker(p, MarkerKind::loopEnd, moved + rules.gap, rules, moves);
    CarryLoopEnd(p, p[MarkerKind::loopStart], rules, moves);
    return moved;
}

float DragEnd(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves& moves)
{
    const float moved = LimitLowerWins(v, std::max(p[MarkerKind::sampleStart] + rules.gap, 0.0f), 1.0f);
    // An end dragged to 0.55 with a gap of 0.1 turns a loop of 0.5 to 0.8 into 0.45 to 0.55.
    LowerMarker(p, MarkerKind::loopStart, moved - rules.gap, rules, moves);
    LowerMarker(p, MarkerKind::loopEnd, moved, rules, moves);
    return moved;
}

float DragLoopStart(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves& moves)
{
    const float from = std::max(v, p[MarkerKind::sampleStart]);
    // Carrying comes before the limit below, which reads the loop end: with a gap of 0.1, a loop
    // of 0.2 to 0.5 dragged to 0.7 would otherwise stop at 0.4.
    CarryLoopEnd(p, from, rules, moves);
    return std::min(from, std::max(p[MarkerKind::loopEnd] - rules.gap, 0.0f));
}

float DragLoopEnd(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves&)
{
    return std::max(std::min(p[MarkerKind::loopStart] + rules.gap, 1.0f),
                    std::min(v, p[MarkerKind::sampleEnd]));
}

// The same for a parameter's value.
float ConstrainStart(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves& moves)
{
    const float moved = LimitLowerWins(v, 0.0f, std::max(p[MarkerKind::sampleEnd] - rules.gap, 0.0f));
    RaiseMarker(p, MarkerKind::loopStart, moved, rules, moves);
    // No gap is added, unlike in DragStart: a start of 0.5 turns a loop of 0.2 to 0.4 into 0.5 to
    // 0.5.
    RaiseMarker(p, MarkerKind::loopEnd, moved, rules, moves);
    return moved;
}

float ConstrainEnd(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves& moves)
{
    const float moved = LimitLowerWins(v, std::min(p[MarkerKind::sampleStart] + rules.gap, 1.0f), 1.0f);
    LowerMarker(p, MarkerKind::loopEnd, moved, rules, moves);
    LowerMarker(p, MarkerKind::loopStart, moved, rules, moves);
    return moved;
}

float ConstrainLoopStart(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves&)
{
    // The start is applied last, so it wins when a gap before the loop end lies below it.
    return std::max(std::min(v, p[MarkerKind::loopEnd] - rules.gap), p[MarkerKind::sampleStart]);
}

float ConstrainLoopEnd(MarkerPositions& p, float v, const MarkerRules& rules, MarkerMoves&)
{
    // The sample end is applied last and wins over the gap: loop start 0.65, gap 0.1 and end 0.7
    // give 0.7.
    return std::min(std::max(v, p[MarkerKind::loopStart] + rules.gap), p[MarkerKind::sampleEnd]);
}

using MoveRule = float (*)(MarkerPositions&, float, const MarkerRules&, MarkerMoves&);

// The table must follow the order of MarkerKind, since the kind is the index. The value none would
// index past its end, so it returns early with the positions untouched.
MarkerMoves ApplyMoveRule(const std::array<MoveRule, kMarkerCount>& rulesByKind, MarkerPositions& positions,
                          MarkerKind kind, float value, const MarkerRules& rules)
{
    MarkerMoves moves;
    if (kind == MarkerKind::none)
        return moves;
    positions[kind] = rulesByKind[IndexOf(kind)](positions, value, rules, moves);
    return moves;
}

}  // namespace

MarkerMoves DragMarker(MarkerPositions& positions, MarkerKind kind, float v, const MarkerRules& rules)
{
    return ApplyMoveRule({DragStart, DragEnd, DragLoopStart, DragLoopEnd}, positions, kind, v, rules);
}

MarkerMoves ConstrainMarker(MarkerPositions& positions, MarkerKind kind, float value,
                            const MarkerRules& rules)
{
    return ApplyMoveRule({ConstrainStart, ConstrainEnd, ConstrainLoopStart, ConstrainLoopEnd}, positions,
                         kind, value, rules);
}

float GapFromFrames(int minimumFrames, double frames)
{
    if (frames < 1.0)
        return 0.0f;
    // Dividing by a double keeps the fraction: 100 of 1000 frames give 0.1.
    return std::min(1.0f, static_cast<float>(minimumFrames / frames));
}

float GapFromMilliseconds(float minimumMs, double frames, double sampleRate)
{
    if (frames < 1.0)
        return 0.0f;
    // Milliseconds become frames first: 1 ms at 44100 Hz is 44.1 frames, 0.001 of a sample of
    // 44100 frames.
    return std::min(1.0f, static_cast<float>(minimumMs * 0.001 * sampleRate / frames));
}

}  // namespace Velmara::JuceVelmaraLib

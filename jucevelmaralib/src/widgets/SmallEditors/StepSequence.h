#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Where a step sequencer's roles sit in its parameter list: 0 the length, 1 the playing step, then
// the n links (when on), the n accents (when on), the horizontal and the vertical grid; an absent
// group takes no place. -1 for an absent group.
struct StepParameterIndices {
    int firstLink = -1;
    int firstAccent = -1;
    int horizontalGrid = 2;
    int verticalGrid = 3;

    static StepParameterIndices For(int steps, bool links, bool accents);
};

// The number of active steps of a length value: round(v (n - m) + m), halves away from zero.
int SequenceLength(float value, int steps, int smallest);
// The playing step of a value: trunc(n v) within 0 .. n - 1.
int PlayingStep(float value, int steps);
// The opacity factor of vertical grid line i of a grid of H divisions: every 3rd (H 12), 4th (H 16)
// or 8th (H 32 and above 12) line full, on 32 every other 4th 0.675, the rest 0.35; all full up to 11.
float GridLineFactor(int divisions, int line);
// The values rotated by one: left moves the first to the end, right the last to the front.
std::vector<float> RotateByOne(std::vector<float> values, bool left);
// The line tool of the sequencer and the histogram: every step (bar) from the lower to the higher
// of the two ends with the value on the straight line between them (one step: the current value).
std::vector<std::pair<int, float>> LineBetween(int anchorStep, float anchorValue, int step, float value);
// The step under x given the steps' left edges in order: the first step whose next one starts right
// of x, else the last.
int StepAt(std::span<const int> lefts, int x);
// The integers of a discrete parameter's item texts; a text that is not one throws CException
// "invalid stoi argument", one out of range "stoi argument out of range".
std::vector<std::uint8_t> GridChoices(const std::vector<std::string>& items);
// Even widths of n steps across `width` with `margin` between them from `border`: (x, width) per
// step; empty when they do not fit.
std::vector<std::pair<int, int>> EvenStepPlaces(float width, int steps, int margin, float border);

}  // namespace Velmara::JuceVelmaraLib

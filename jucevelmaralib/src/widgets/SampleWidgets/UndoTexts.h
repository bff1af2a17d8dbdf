#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

class UndoHistory;

// How long a tooltip may be: a text of `maximum` characters or more keeps its first `cut`
// characters (at most all of them) followed by "...".
struct TooltipLimit {
    unsigned maximum = 150;
    unsigned cut = 147;

    // A negative maximum counts as 0. The cut is maximum - 3 as an unsigned number, raised to 3:
    // below 3 the subtraction wraps, so every text is kept whole and "..." appended.
    static TooltipLimit FromMaximum(int maximum);
    // Counts UTF-8 characters, so a cut never splits one.
    std::string Fit(const std::string& text) const;
};

// "Undo" or "Redo" naming, in double quotation marks, the step it would revert or repeat (the
// current one, or the one after it); the word alone without a history, when the history cannot
// move that way, or when `nameOnly` is set.
std::string UndoTooltipText(const UndoHistory* history, bool redo, bool nameOnly);

// The brightness of row `row` of `rowCount` with the text gradient: from 60 % on the first row to
// full on the last, limited to 1; a single row is drawn at full brightness.
float GradientBrightness(float brightness, int row, int rowCount);

}  // namespace Velmara::JuceVelmaraLib

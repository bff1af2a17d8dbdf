#pragma once

#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The columns of a matrix line: its parameter carries a bit field, bit i for column i; the mask
// says which columns exist. Bit fields hold at most 24 columns.
inline constexpr int kMatrixMaxColumns = 24;

// The low `columns` bits of the mask (columns limited to 0..24).
int KeepMaskColumns(int mask, int columns);

// "mask" in C notation (decimal, "0x" hexadecimal, leading "0" octal); 0 when it does not parse.
int ParseMask(std::string_view text);

// The distance between the columns of a line of width x height; 0 for one column or fewer.
float MatrixLineStep(int width, int height, int columns);

// The column a press at x falls in (the quarter cell ahead of it counts), 0..31; column 0 while
// there is no step.
int MatrixColumnAt(float x, int cellSize, float step);

// The distance between the column centres of a highlight over lines of width x height; 0 for one
// column or fewer.
float MatrixHighlightStep(int width, int height, int columns);

}  // namespace Velmara::JuceVelmaraLib

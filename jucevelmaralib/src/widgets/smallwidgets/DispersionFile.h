#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The per-voice spreads of one dispersed parameter, as a line of the dispersion file:
// "name : 0.250000, -1.000000".
struct DispersionLine {
    std::string name;
    std::vector<float> values;
};

// A value in the six-decimal form the slider shows and the file holds ("0.250000").
std::string FormatDispersionValue(float value);
// The file: one "name : v1, v2, ..." line per entry, each ending with a newline.
std::string FormatDispersionFile(const std::vector<DispersionLine>& lines);

// What an import of the file would set, and the lines it refused, each with its reason.
struct DispersionImport {
    std::vector<DispersionLine> lines;
    std::vector<std::string> refused;
};
// Reads the file's lines ("\r\n" ends a line too). A line is taken only when it names one of
// `names` and holds exactly `voices` numbers (each piece must start with a finite number; what
// follows it is ignored), clamped to -1 .. 1; every other non-empty line is refused whole.
DispersionImport ParseDispersionFile(std::string_view text, const std::vector<std::string>& names,
                                     std::size_t voices);

}  // namespace Velmara::JuceVelmaraLib

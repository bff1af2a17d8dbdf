/*
 * Writes dispersion lines as text and reads them back, using the same two separators in both
 * directions. Reading goes line by line, and a bad line is set aside with its reason without
 * stopping the others.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::string_view kNameSeparator = " : ";
constexpr std::string_view kValueSeparator = ", ";

// The number a piece starts with (after leading whitespace); nothing when it starts with none or
// the number is not finite.
std::optional<float> ParseValue(const std::string& piece)
{
    char* end = nullptr;
    // strtof also accepts "inf" and "nan" and overflows to infinity, hence the finite check before
    // clamping; 3.5 simply becomes 1.
    const float value = std::strtof(piece.c_str(), &end);
    if (end == piece.c_str() || !std::isfinite(value))
        return std::nullopt;
    return std::clamp(value, -1.0f, 1.0f);
}

std::optional<std::vector<float>> ParseValues(std::string_view text)
{
    std::vector<float> values;
    // No text means no values, which ReadLine then accepts only when there are zero voices.
    if (text.empty())
        return values;
    while (true) {
        // For the last piece end is npos and substr takes the rest. A trailing separator leaves an
        // empty piece, which refuses the line.
        const std::size_t end = text.find(kValueSeparator);
        const auto value = ParseValue(std::string(text.substr(0, end)));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (end == std::string_view::npos)
            return values;
        text.remove_prefix(end + kValueSeparator.size());
    }
}

// The line's reason for refusal, or nothing once it is added to the import.
std::optional<std::string> ReadLine(std::string_view line, const std::vector<std::string>& names,
                                    std::size_t voices, DispersionImport& import)
{
    // The checks all come before the push_back, so a refused line leaves the import untouched. A
    // repeated name is not refused; both entries stay, in file order.
    const std::size_t separator = line.find(kNameSeparator);
    if (separator == std::string_view::npos)
        return "no \" : \" after the name";
    const std::string name(line.substr(0, separator));
    if (std::find(names.begin(), names.end(), name) == names.end())
        return "\"" + name + "\" is not a dispersed parameter";
    auto values = ParseValues(line.substr(separator + kNameSeparator.size()));
    if (!values)
        return "a value is not a number";
    if (values->size() != voices)
        return std::to_string(values->size()) + " values for " + std::to_string(voices) + " voices";
    import.lines.push_back({name, std::move(*values)});
    return std::nullopt;
}

}  // namespace

std::string FormatDispersionValue(float value)
{
    // Room for the longest finite float: a sign, 39 digits, the point and six decimals.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

std::string FormatDispersionFile(const std::vector<DispersionLine>& lines)
{
    std::string text;
    for (const DispersionLine& line : lines) {
        text += line.name;
        text += kNameSeparator;
        // The separator goes before each value but the first, since the parser would refuse a
        // trailing one.
        for (std::size_t i = 0; i < line.values.size(); ++i)
            text += (i == 0 ? "" : std::string(kValueSeparator)) + FormatDispersionValue(line.values[i]);
        text += '\n';
    }
    return text;
}

DispersionImport ParseDispersionFile(std::string_view text, const std::vector<std::string>& names,
                                     std::size_t voices)
{
    DispersionImport import;
    while (!text.empty()) {
        // Without a final newline, find gives npos and the minimum makes the rest of the text the
        // last line. The minimum below keeps remove_prefix from running past the end.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (auto reason = ReadLine(line, names, voices, import))
            import.refused.push_back(std::string(line) + ": " + *reason);
    }
    return import;
}

}  // namespace Velmara::JuceVelmaraLib

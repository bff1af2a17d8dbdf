#pragma once

#include <charconv>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmara::Tessaro {

// The header of a device preset file (".tsp"): four lines "<label padded to 18 characters><value>"
// and a line of 34 "=", then a name line and a value line per exported parameter.
struct PresetFileHeader {
    std::string deviceType;
    std::string serialNumber;
    int presetVersion = 0;
    std::string firmwareVersion;
};

inline constexpr int kPresetFileVersion = 1;
inline constexpr const char* kUnreadablePresetFileHeader = "The header of the selected file is not readable.";

// The five header lines, each ended by a line feed.
std::string ComposePresetFileHeader(const PresetFileHeader& header);

// Writes a composed file over the one at the path atomically (the old file stays whole when the
// write fails or the program dies), first removing what an interrupted export to it left.
bool WritePresetFile(const std::filesystem::path& path, std::string_view text);

// Reads the five header lines; empty when one is missing or holds a control character (a tab
// aside), a device type, preset version or firmware version line is absent or the version is not
// a whole number. A CR before a line feed is not part of the line.
std::optional<PresetFileHeader> ReadPresetFileHeader(std::istream& in);

// Reads one line without its line end (LF or CR LF); false at the end of the stream.
bool ReadPresetFileLine(std::istream& in, std::string& line);

// The number written as the whole text; none for an empty text or one with anything left over.
template <typename Number>
std::optional<Number> ReadWholeNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// Why a file cannot be imported into the device, as the user is told.
struct PresetImportRefusal {
    std::string message;
    std::string subMessage;
    bool operator==(const PresetImportRefusal&) const = default;
};

// One name line and the value line after it, with the number of the name line (from 1).
struct PresetFileValue {
    std::string name;
    std::string value;
    int line = 0;
    bool operator==(const PresetFileValue&) const = default;
};

// A whole device preset file: its header, its values in file order and the first damage found
// after the header (the values before it are kept).
struct PresetFileContent {
    PresetFileHeader header;
    std::vector<PresetFileValue> values;
    std::optional<PresetImportRefusal> damage;
};

// Reads a whole file; refused, with what the user is told, when the header cannot be read. The
// damage of the rest: a line without its line end (a file cut short), a name without its value
// line, an empty name or a control character in a line.
std::variant<PresetFileContent, PresetImportRefusal> ReadPresetFile(std::istream& in);

// The refusal of a damaged file, with the sub-message that says where.
PresetImportRefusal DamagedPresetFile(const std::string& where);

// Checks a file's header against the device: same model, a preset version this program reads,
// and firmware not newer than the device's (compared as versions; a device without a firmware
// text takes any file).
std::optional<PresetImportRefusal> CheckPresetFileHeader(const PresetFileHeader& header,
                                                         const std::string& modelName,
                                                         const std::string& deviceFirmware);

}  // namespace Velmara::Tessaro

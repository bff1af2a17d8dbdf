/*
 * Composes the header text of a preset file, parses header and values back, and decides whether a
 * parsed header suits the connected device. Parsing first takes the whole stream into one string;
 * ReadPresetFileHeader consumes the five header lines, and SplitValueLines takes over at the
 * position where it stopped. The lines it yields are then paired into names and values. An
 * unreadable header refuses the file, while trouble further down comes back as damage beside the
 * header, with line numbers counted from the top of the file. The check against the device is a
 * separate call on the parsed header.
 */
#include "tscc/src/Controller/core/PresetFileFormat.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/version/VersionNumber.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace Velmara::Tessaro {

namespace {

// The longest label, "Firmware_version:", has 17 characters, so at least one space stays before
// the value. A label over 18 would be cut by HeaderLine and never match when read.
constexpr std::size_t kLabelWidth = 18;
constexpr const char* kDeviceTypeLabel = "Device_type:";
constexpr const char* kSerialNumberLabel = "Serial_number:";
constexpr const char* kPresetVersionLabel = "Preset_version:";
constexpr const char* kFirmwareVersionLabel = "Firmware_version:";
constexpr std::size_t kSeparatorWidth = 34;
constexpr int kHeaderLines = 5;

bool IsControlCharacter(char c)
{
    // Plain char may be signed: without the cast, bytes from 0x80 up, as in UTF-8 text, would be
    // negative and count as control characters.
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t') || code == 0x7F;
}

bool HoldsControlCharacter(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), IsControlCharacter);
}

// Reads a header line; false at the end or for a line holding a control character, which a
// header written again would not keep (a CR, for one, ends a line).
bool ReadHeaderLine(std::istream& in, std::string& line)
{
    return ReadPresetFileLine(in, line) && !HoldsControlCharacter(line);
}

std::string Line(int number)
{
    return "Line " + std::to_string(number);
}

// The lines after the header, each without its line end, up to the first damaged one.
struct ValueLines {
    std::vector<std::string> lines;
    std::optional<PresetImportRefusal> damage;
};

ValueLines SplitValueLines(std::string_view text)
{
    ValueLines result;
    while (!text.empty()) {
        // Computed before the line is stored: with none stored yet it gives 5 + 1 + 0 = 6, the
        // first line after the header.
        const int number = kHeaderLines + 1 + static_cast<int>(result.lines.size());
        const std::size_t end = text.find('\n');
        // Text after the last line feed is damage even if it looks complete, since a value 0.55
        // cut to "0.5" would still read as a number.
        if (end == std::string_view::npos) {
            result.damage = DamagedPresetFile(Line(number) + " has no line end: the file was cut short.");
            break;
        }
        std::string line(text.substr(0, end));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Checked after one CR is taken off, so CR LF files pass while a CR left inside the line
        // is damage.
        if (HoldsControlCharacter(line)) {
            result.damage = DamagedPresetFile(Line(number) + " holds a character that is not text.");
            break;
        }
        result.lines.push_back(std::move(line));
        text.remove_prefix(end + 1);
    }
    return result;
}

std::string HeaderLine(const std::string& label, const std::string& value)
{
    std::string line = label;
    line.resize(kLabelWidth, ' ');
    return line + value + '\n';
}

std::string TrimRight(std::string text)
{
    // Only the padding spaces go; a tab after a label stays and keeps it from matching.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

bool WritePresetFile(const std::filesystem::path& path, std::string_view text)
{
    return WriteFileAtomicallyClearingStale(path, text);
}

std::string ComposePresetFileHeader(const PresetFileHeader& header)
{
    return HeaderLine(kDeviceTypeLabel, header.deviceType) +
           HeaderLine(kSerialNumberLabel, header.serialNumber) +
           HeaderLine(kPresetVersionLabel, std::to_string(header.presetVersion)) +
           HeaderLine(kFirmwareVersionLabel, header.firmwareVersion) + std::string(kSeparatorWidth, '=') +
           '\n';
}

bool ReadPresetFileLine(std::istream& in, std::string& line)
{
    // getline also succeeds for a last line without a line feed, so a caller that must notice a
    // cut file has to check for that itself.
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::optional<PresetFileHeader> ReadPresetFileHeader(std::istream& in)
{
    PresetFileHeader header;
    bool hasType = false;
    bool hasFirmware = false;
    std::optional<int> version;
    std::string line;
    // The labels may come in any order, and a repeated one overwrites the earlier value. Exactly
    // four lines are read, so a repeat takes the place of another label. The serial number is the
    // one label whose absence is accepted; it then stays empty.
    for (int index = 0; index < 4; ++index) {
        if (!ReadHeaderLine(in, line))
            return std::nullopt;
        const std::string label = TrimRight(line.substr(0, kLabelWidth));
        // The size check is needed because substr throws when its start lies beyond the end. A
        // line of exactly 18 characters or fewer has an empty value.
        const std::string value = line.size() > kLabelWidth ? line.substr(kLabelWidth) : std::string();
        if (label == kDeviceTypeLabel) {
            header.deviceType = value;
            hasType = true;
        } else if (label == kSerialNumberLabel) {
            header.serialNumber = value;
        } else if (label == kPresetVersionLabel) {
            // The whole value must be the number: "1x", " 1" and a number too large for int all
            // refuse the header.
            version = ReadWholeNumber<int>(value);
            if (!version)
                return std::nullopt;
        } else if (label == kFirmwareVersionLabel) {
            header.firmwareVersion = value;
            hasFirmware = true;
        }
    }
    // Reading comes first in the condition, so the separator is consumed and the stream stands at
    // the first name line on success.
    if (!ReadHeaderLine(in, line) || !hasType || !hasFirmware || !version)
        return std::nullopt;
    header.presetVersion = *version;
    return header;
}

PresetImportRefusal DamagedPresetFile(const std::string& where)
{
    return {"The selected file is damaged.", where};
}

std::variant<PresetFileContent, PresetImportRefusal> ReadPresetFile(std::istream& in)
{
    // The header is parsed from a copy of this same text, which makes the stream position
    // afterwards a valid offset into it.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::istringstream headerLines(text);
    std::optional<PresetFileHeader> header = ReadPresetFileHeader(headerLines);
    if (!header)
        return PresetImportRefusal{kUnreadablePresetFileHeader, ""};
    PresetFileContent content{std::move(*header), {}, std::nullopt};
    // At the end of the text the separator line had no line end.
    const std::streampos after = headerLines.tellg();
    // A getline that runs into the end of the text sets the end flag, and tellg then returns -1.
    // With a line feed after the separator and nothing more, it returns the text's size instead,
    // and the file simply has no values.
    if (after < 0) {
        content.damage = DamagedPresetFile(Line(kHeaderLines) + " has no line end: the file was cut short.");
        return content;
    }
    auto lines = SplitValueLines(std::string_view(text).substr(static_cast<std::size_t>(after)));
    content.damage = std::move(lines.damage);
    for (std::size_t i = 0; i < lines.lines.size() && !content.damage; i += 2) {
        const int number = kHeaderLines + 1 + static_cast<int>(i);
        if (lines.lines[i].empty())
            content.damage = DamagedPresetFile(Line(number) + " holds no name.");
        else if (i + 1 == lines.lines.size())
            content.damage = DamagedPresetFile(Line(number) + " (" + lines.lines[i] + ") has no value line.");
        else
            content.values.push_back({lines.lines[i], lines.lines[i + 1], number});
    }
    return content;
}

std::optional<PresetImportRefusal> CheckPresetFileHeader(const PresetFileHeader& header,
                                                         const std::string& modelName,
                                                         const std::string& deviceFirmware)
{
    // The first mismatch found is the one the user is told, so the model goes before the versions.
    if (header.deviceType != modelName)
        return PresetImportRefusal{"The selected file does not match your current device.",
                                   "The selected file is for " + header.deviceType +
                                       ", but your current connected device is " + modelName + "."};
    if (header.presetVersion > kPresetFileVersion)
        return PresetImportRefusal{
            "Please update the TSCC software to the latest version.",
            "The selected file requires TSCC Preset Import v" + std::to_string(header.presetVersion) +
                ", but your current version is v" + std::to_string(kPresetFileVersion) + "."};
    // Compared as version numbers because, as text, "1.9.0" would sort after "1.10.0".
    if (!deviceFirmware.empty() && !(VersionNumber(header.firmwareVersion) <= VersionNumber(deviceFirmware)))
        return PresetImportRefusal{"Please update your device firmware first.",
                                   "The selected file requires firmware v" + header.firmwareVersion +
                                       ", but your device is currently running v" + deviceFirmware + "."};
    return std::nullopt;
}

}  // namespace Velmara::Tessaro

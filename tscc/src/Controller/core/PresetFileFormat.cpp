#include "tscc/src/Controller/core/PresetFileFormat.h"

#include "basictools/version/VersionNumber.h"

namespace Velmara::Tessaro {

namespace {

constexpr std::size_t kLabelWidth = 18;
constexpr const char* kDeviceTypeLabel = "Device_type:";
constexpr const char* kSerialNumberLabel = "Serial_number:";
constexpr const char* kPresetVersionLabel = "Preset_version:";
constexpr const char* kFirmwareVersionLabel = "Firmware_version:";
constexpr std::size_t kSeparatorWidth = 34;

std::string HeaderLine(const std::string& label, const std::string& value)
{
    std::string line = label;
    line.resize(kLabelWidth, ' ');
    return line + value + '\n';
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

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
    for (int index = 0; index < 4; ++index) {
        if (!ReadPresetFileLine(in, line))
            return std::nullopt;
        const std::string label = TrimRight(line.substr(0, kLabelWidth));
        const std::string value = line.size() > kLabelWidth ? line.substr(kLabelWidth) : std::string();
        if (label == kDeviceTypeLabel) {
            header.deviceType = value;
            hasType = true;
        } else if (label == kSerialNumberLabel) {
            header.serialNumber = value;
        } else if (label == kPresetVersionLabel) {
            version = ReadWholeNumber<int>(value);
            if (!version)
                return std::nullopt;
        } else if (label == kFirmwareVersionLabel) {
            header.firmwareVersion = value;
            hasFirmware = true;
        }
    }
    if (!ReadPresetFileLine(in, line) || !hasType || !hasFirmware || !version)
        return std::nullopt;
    header.presetVersion = *version;
    return header;
}

std::optional<PresetImportRefusal> CheckPresetFileHeader(const PresetFileHeader& header,
                                                         const std::string& modelName,
                                                         const std::string& deviceFirmware)
{
    if (header.deviceType != modelName)
        return PresetImportRefusal{"The selected file does not match your current device.",
                                   "The selected file is for " + header.deviceType +
                                       ", but your current connected device is " + modelName + "."};
    if (header.presetVersion > kPresetFileVersion)
        return PresetImportRefusal{
            "Please update the TSCC software to the latest version.",
            "The selected file requires TSCC Preset Import v" + std::to_string(header.presetVersion) +
                ", but your current version is v" + std::to_string(kPresetFileVersion) + "."};
    if (!deviceFirmware.empty() && !(VersionNumber(header.firmwareVersion) <= VersionNumber(deviceFirmware)))
        return PresetImportRefusal{"Please update your device firmware first.",
                                   "The selected file requires firmware v" + header.firmwareVersion +
                                       ", but your device is currently running v" + deviceFirmware + "."};
    return std::nullopt;
}

}  // namespace Velmara::Tessaro

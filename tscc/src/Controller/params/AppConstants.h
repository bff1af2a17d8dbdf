#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Named constants of the application shared by the controller, the views and the update code.
namespace Velmara::Tessaro {

// The text written where a model string, serial number or firmware version is unknown.
inline constexpr std::string_view kUnknownText = "???";

// Model strings by product identifier.
const std::map<std::uint16_t, std::string>& ProductModelNames();
// The model string of a product identifier, kUnknownText when it has none.
std::string GetModelName(std::uint16_t productId);

// The product identifiers the control center supports.
const std::set<std::uint16_t>& SupportedProductIds();

// Preferences.
inline constexpr std::string_view kPreferencesFileName = "tmp/ts.pref.xml";
inline constexpr std::string_view kLastConnectedDevicePref = "LastConnectedDevice";

// Command line.
inline constexpr std::string_view kDisableAutoUpdateSwitch = "--disable-auto-update";

// Device preset files.
inline constexpr std::string_view kDevicePresetExtension = "tsp";
inline constexpr std::string_view kImportPresetTitle = "Import preset from file";
inline constexpr std::string_view kExportPresetTitle = "Export preset to file";
// The file filter of the import and export dialogs: "*." and the extension.
std::string DevicePresetPattern();

// Whether a chosen firmware file ("*.bin") suits the model: for 0xE502 only names beginning
// with "tessaro_", for 0xE504 and 0xE50E any name, for other models none.
bool IsFirmwareFileAccepted(std::uint16_t productId, std::string_view fileName);

// Fader snap points: a level in dB and its normalised position (0 is 0 dB, positions grow as
// the level falls).
struct FaderSnapPoint {
    int levelDb;
    float position;
};
inline constexpr std::array<FaderSnapPoint, 9> kFaderSnapPoints = {{
    {0, 0.0f},
    {-6, 0.165375f},
    {-12, 0.319227f},
    {-18, 0.476923f},
    {-24, 0.611538f},
    {-30, 0.734615f},
    {-36, 0.830769f},
    {-42, 0.903860f},
    {-60, 0.996154f},
}};
// The snap point nearest to a position (the earlier one on equal distance).
const FaderSnapPoint& NearestFaderSnapPoint(float position);
// The level of the snap point within 1e-5 of a position (a value read back from a unit may miss the
// literal by a rounding step).
std::optional<int> FaderSnapLevel(float position);

}  // namespace Velmara::Tessaro

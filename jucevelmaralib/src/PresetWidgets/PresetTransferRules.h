#pragma once

#include "jucevelmaralib/src/Preset/PresetBundle.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// What the preset export and import decide without a window: file names, titles, which presets a
// bank export takes, how an imported file is routed and what the user is told.
namespace Velmara::JuceVelmaraLib::PresetTransferRules {

inline constexpr const char* kPresetExportFailed = "An error occured while exporting the preset(s).";
inline constexpr const char* kBankExportFailed = "An error occured while exporting the bank.";
inline constexpr const char* kSysexNotConverted = "The Sysex file could not be converted.";
inline constexpr const char* kImportSucceeded = "Presets imported successfully.";
inline constexpr const char* kBackupNotSupported = "Backup import is not supported";

// The calendar time of the instant in the system's time zone.
std::tm LocalTime(std::chrono::system_clock::time_point time);
// "%Y%m%d_%Hh%M": 3 March 2024, 14:05 gives "20240303_14h05".
std::string FormatDate(const std::tm& time);

// The product a preset is named after: its own, or for a multi-part instrument the first part that
// names one (its own when none does).
std::int32_t MainProductId(const PresetData& preset);
// <instrument>_Preset_<preset>_<date>; an unknown instrument leaves its part empty.
std::string PresetFileName(const std::string& instrument, const std::string& preset, const std::string& date);
// <product>_Bank_<bank>_<date>.
std::string BankFileName(const std::string& product, const std::string& bank, const std::string& date);
// "Factory" or "User", the roots of the preset folders.
const char* RootWord(bool factory);
// "Export Preset <root>\<bank>\<name>" of the preset.
std::string PresetChooserTitle(const PresetDataId& preset);
// "Export Bank <root>\<bank>", the root being the current preset's.
std::string BankChooserTitle(bool currentIsFactory, const std::string& bank);
// The presets a bank export takes: the user presets of the bank, and its factory presets too in
// the sound-design mode; any mode, type and characteristic.
PresetBrowserController::PresetsQuery BankExportQuery(const std::string& bank, bool soundDesignMode);
// The writer's message, or the fallback when it gave none.
std::string ExportFailureMessage(const ExportResult& result, const char* fallback);

// How an imported file is handled, by its extension.
enum class ImportKind { sysex, playlist, backup, presets };
// Equal lengths and equal letters after upper-casing in the global locale.
bool SameExtension(const std::string& a, const std::string& b);
// The file name's text from its last "." on; empty without one.
std::string ExtensionOf(const std::filesystem::path& file);
// ".syx", the playlist bundles' extension (with its dot), "." + the backup extension, else presets.
// An empty extension routes nothing.
ImportKind ClassifyImport(const std::filesystem::path& file, const std::string& playlistExtension,
                          const std::string& backupExtension);
// "*<playlist extension>;<pattern>;" then ";*.syx" when SysEx files are offered; without a
// playlist extension its part is left out (a lone "*" would offer every file).
std::string ImportChooserPatterns(const std::string& playlistExtension, const std::string& pattern,
                                  bool sysex);
// "An error occured while importing <path>", the path with "/" separators.
std::string ImportFailure(const std::filesystem::path& file);
// The failure followed by ". List of preset in error :".
std::string ErrorListMessage(const std::filesystem::path& file);
// Each name followed by "\n", in order.
std::string ErrorListDetails(const std::vector<PresetDataId>& failed);
// The bank of every imported preset, in order, repeats kept.
std::vector<std::string> ImportedBankNames(const std::vector<PresetData>& imported);
// A single imported preset is loaded when the current preset's first part is the preset host's or
// of the imported preset's product.
bool LoadsImportedPreset(std::int32_t currentProduct, std::int32_t importedProduct);
// <root>/<product folder>/<Factory in the sound-design mode, else User>/<bank>/<name>.
std::filesystem::path ImportedPresetPath(const std::filesystem::path& presetsRoot,
                                         const std::string& productFolder, const PresetDataId& preset,
                                         bool soundDesignMode);

}  // namespace Velmara::JuceVelmaraLib::PresetTransferRules

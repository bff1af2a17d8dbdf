/*
 * Holds the decisions behind export and import as free functions that keep no state and show no
 * window. The export side gets its dates, file names, titles and bank query here; the import side
 * gets the routing by extension, the chooser patterns, the messages and the path to load. Results
 * depend on the arguments, plus the system's time zone, the global locale and the instrument
 * registry where these are consulted.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"

#include <algorithm>
#include <locale>

namespace Velmara::JuceVelmaraLib::PresetTransferRules {

std::tm LocalTime(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // The reentrant form fills the caller's structure instead of a shared static one.
    localtime_r(&seconds, &local);
    return local;
}

std::string FormatDate(const std::tm& time)
{
    // The text takes 14 characters, as in "20240303_14h05", plus the terminator. If it did not
    // fit, strftime would return 0 and the result would be empty.
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d_%Hh%M", &time);
    return std::string(text, length);
}

std::int32_t MainProductId(const PresetData& preset)
{
    if (!InstrumentRegistry::IsMultiPartInstrument(preset.id.instrument))
        return preset.id.instrument;
    // Parts with product 0 are passed over: parts 0, 7 and 9 give 7.
    const auto part = std::find_if(preset.parts.begin(), preset.parts.end(),
                                   [](const PresetDataId& id) { return id.instrument != 0; });
    return part != preset.parts.end() ? part->instrument : preset.id.instrument;
}

std::string PresetFileName(const std::string& instrument, const std::string& preset, const std::string& date)
{
    // "Synth", "Lead" and "20240303_14h05" give "Synth_Preset_Lead_20240303_14h05"; no extension
    // is added here.
    return instrument + "_Preset_" + preset + "_" + date;
}

std::string BankFileName(const std::string& product, const std::string& bank, const std::string& date)
{
    return product + "_Bank_" + bank + "_" + date;
}

const char* RootWord(bool factory)
{
    return BankFolderName(factory);
}

std::string PresetChooserTitle(const PresetDataId& preset)
{
    return std::string("Export Preset ") + RootWord(preset.isFactory) + "\\" + preset.bank + "\\" +
           preset.name;
}

std::string BankChooserTitle(bool currentIsFactory, const std::string& bank)
{
    return std::string("Export Bank ") + RootWord(currentIsFactory) + "\\" + bank;
}

PresetBrowserController::PresetsQuery BankExportQuery(const std::string& bank, bool soundDesignMode)
{
    PresetBrowserController::PresetsQuery query;
    query.bank = bank;
    // 1 takes the user presets only, 2 the factory ones as well.
    query.factoryChoice = soundDesignMode ? 2 : 1;
    query.mode = 2;
    return query;
}

std::string ExportFailureMessage(const ExportResult& result, const char* fallback)
{
    return result.message.empty() ? std::string(fallback) : result.message;
}

bool SameExtension(const std::string& a, const std::string& b)
{
    const std::locale locale;
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // ".SYX" matches ".syx".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&locale](char x, char y) {
               return std::toupper(x, locale) == std::toupper(y, locale);
           });
}

// Unlike std::filesystem's extension(), a name that is only ".syx" counts as an extension.
// "a.tar.gz" gives ".gz" and "a." gives ".".
std::string ExtensionOf(const std::filesystem::path& file)
{
    const std::string name = file.filename().generic_string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The first match wins, so ".syx" goes to SysEx even if another kind used the same extension. The
// empty checks are needed: an empty playlist extension would match files without a dot, and an
// empty backup extension would become "." and match "a.".
ImportKind ClassifyImport(const std::filesystem::path& file, const std::string& playlistExtension,
                          const std::string& backupExtension)
{
    const std::string extension = ExtensionOf(file);
    if (SameExtension(extension, ".syx"))
        return ImportKind::sysex;
    if (!playlistExtension.empty() && SameExtension(extension, playlistExtension))
        return ImportKind::playlist;
    if (!backupExtension.empty() && SameExtension(extension, "." + backupExtension))
        return ImportKind::backup;
    return ImportKind::presets;
}

std::string ImportChooserPatterns(const std::string& playlistExtension, const std::string& pattern,
                                  bool sysex)
{
    // The extension brings its own dot: ".pl" gives "*.pl;".
    const std::string playlists = playlistExtension.empty() ? std::string() : "*" + playlistExtension + ";";
    return playlists + pattern + ";" + (sysex ? ";*.syx" : "");
}

std::string ImportFailure(const std::filesystem::path& file)
{
    return "An error occured while importing " + file.generic_string();
}

std::string ErrorListMessage(const std::filesystem::path& file)
{
    return ImportFailure(file) + ". List of preset in error :";
}

std::string ErrorListDetails(const std::vector<PresetDataId>& failed)
{
    std::string details;
    for (const PresetDataId& id : failed)
        details += id.name + "\n";
    return details;
}

// Has one entry for each preset, so it is empty only for empty input; FilterImportedBanks relies
// on that when it takes the first.
std::vector<std::string> ImportedBankNames(const std::vector<PresetData>& imported)
{
    std::vector<std::string> banks;
    for (const PresetData& preset : imported)
        banks.push_back(preset.id.bank);
    return banks;
}

bool LoadsImportedPreset(std::int32_t currentProduct, std::int32_t importedProduct)
{
    // With product 5 current, an imported preset of product 5 is accepted and one of product 7 is
    // not; with the preset host current, both are.
    return currentProduct == JuceVelmaraLib::kPresetHostProduct || currentProduct == importedProduct;
}

std::filesystem::path ImportedPresetPath(const std::filesystem::path& presetsRoot,
                                         const std::string& productFolder, const PresetDataId& preset,
                                         bool soundDesignMode)
{
    // Outside the sound-design mode, root "/p", folder "Synth", bank "Pads" and name "Soft" give
    // "/p/Synth/User/Pads/Soft".
    return presetsRoot / productFolder / BankFolderName(soundDesignMode) / preset.bank / preset.name;
}

}  // namespace Velmara::JuceVelmaraLib::PresetTransferRules

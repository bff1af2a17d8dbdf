/*
 * Holds the save popup's decisions as free functions over strings, tables and paths, so they can
 * be tested without a window. ExistsIgnoringCase reads the disk and Title asks InstrumentRegistry
 * for names; the others work on their arguments alone. Names that differ only in letter case are
 * matched through FoldCase, which the path lookup applies one folder at a time.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetSaveRules.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib::PresetSaveRules {

namespace {

constexpr std::int32_t kShortNameProduct = 66;
constexpr std::int32_t kHostProduct = 60;

// The entry of the folder whose name folds to the same text, else empty.
std::filesystem::path FindEntryIgnoringCase(const std::filesystem::path& folder, const std::string& name)
{
    // With the error_code a folder that cannot be opened gives an empty range instead of an
    // exception. If two entries fold alike, the one listed first wins.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (FoldCase(entry.path().filename().string()) == FoldCase(name))
            return entry.path();
    return {};
}

// The path as it is spelt on disk, empty when a component is missing.
std::filesystem::path ResolveIgnoringCase(const std::filesystem::path& path)
{
    // An exact hit ends the recursion, so it climbs only to the deepest folder that exists as
    // spelt and matches the remaining names on the way back down.
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return path;
    // Stops at a root, which is its own parent, and at an empty path or one ending in a separator,
    // which have no filename.
    if (!path.has_filename() || path.parent_path() == path)
        return {};
    const std::filesystem::path parent = ResolveIgnoringCase(path.parent_path());
    return parent.empty() ? parent : FindEntryIgnoringCase(parent, path.filename().string());
}

}  // namespace

std::string FoldCase(std::string_view name)
{
    std::string folded(name);
    // Taking the byte as unsigned char keeps values above 127 positive; they pass through
    // unchanged, so UTF-8 letters outside ASCII are not folded.
    std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return folded;
}

std::string TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For "  Bright  Pad " first is 2 and the last non-space is 12, giving 11 characters with the
    // inner spaces kept. Tabs are not trimmed.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::optional<std::string> TypeOfSubtype(const std::map<std::string, std::vector<std::string>>& table,
                                         const std::string& subtype)
{
    // A std::map iterates in key order, so a subtype listed under both "Bass" and "Lead" gives
    // "Bass".
    for (const auto& [type, subtypes] : table)
        if (std::find(subtypes.begin(), subtypes.end(), subtype) != subtypes.end())
            return type;
    return std::nullopt;
}

bool ExistsIgnoringCase(const std::filesystem::path& path)
{
    return !path.empty() && !ResolveIgnoringCase(path).empty();
}

std::string BankShownOnOpen(const std::string& bank, const std::vector<std::string>& banks, bool soundDesign)
{
    // Tested before the list, so "Factory" stays in the sound-design mode even when banks does not
    // hold it.
    if (bank == "Factory")
        return soundDesign ? bank : "User";
    return std::find(banks.begin(), banks.end(), bank) != banks.end() ? bank : "User";
}

int NameLengthLimit(std::int32_t product)
{
    return product == kShortNameProduct ? 13 : 32;
}

std::string Title(const PresetDataId& preset, int part, std::int32_t currentProduct)
{
    if (part != 0) {
        const bool host = currentProduct == kHostProduct;
        // Part 2 asks for slot 2 when the current product is the host, but for slot 1 of the
        // preset's own instrument otherwise.
        const auto naming = InstrumentRegistry::GetSlotNaming(host ? part : part - 1,
                                                              host ? kHostProduct : preset.instrument);
        return "Save As (" + naming.second + ")";
    }
    if (preset.instrument == kHostProduct && preset.mode != 0)
        return "Save As " + InstrumentRegistry::GetInstrumentNameOrEmpty(kHostProduct) + " Preset";
    return "Save As";
}

std::string UserOverFactoryQuestion()
{
    return "You are trying to save a modified USER preset under a FACTORY preset with the SAME PRESET and "
           "BANK name. This will erase the FACTORY preset. Are you sure you want to overwrite it ? This "
           "operation cannot be reverted.";
}

std::string OverwriteQuestion(bool soundDesign, bool factory)
{
    // The explicit std::string makes the + operators concatenate. Outside the sound-design mode
    // factory has no effect.
    const std::string kind = soundDesign ? std::string(" (") + (factory ? "FACTORY" : "USER") + ")" : "";
    return "The preset you chose already exists" + kind +
           ". Are you sure you want to overwrite it ? This operation cannot be reverted.";
}

}  // namespace Velmara::JuceVelmaraLib::PresetSaveRules

/*
 * Turns the names of imported banks and presets into usable, free ones and gives an imported bank
 * image its final name. Lengths are counted in UTF-8 characters, so a cut never splits one. A
 * taken name loses its number suffix and is then tried with rising numbers, where the caller's
 * predicate decides what is taken. The disk functions use error codes, so a file system failure
 * becomes a plain result instead of an exception.
 */
#include "jucevelmaralib/src/Preset/ImportNames.h"

#include "jucevelmaralib/src/Preset/PresetBundle.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Velmara::JuceVelmaraLib::ImportNames {

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c)
{
    // The cast matters: std::isspace is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The byte length of the first maxCharacters UTF-8 characters.
std::size_t Utf8Prefix(const std::string& text, std::size_t maxCharacters)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character; any other byte starts one.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // Stops at the start of the first character too many. For the bytes C3 A9 74 C3 A9 and a
        // limit of 2, that is index 3.
        if (!continuation && characters++ == maxCharacters)
            return i;
    }
    return text.size();
}

std::string Trim(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    // For blank text, first is the end and last is the beginning, so the range must not be built.
    return first < last ? std::string(first, last) : std::string();
}

template <typename Candidate>
std::string FirstFree(const std::string& name, const IsTaken& taken, Candidate candidate)
{
    if (!taken(name))
        return name;
    const std::string base = StripNumberSuffix(name);
    // Ends only when the predicate reports a candidate as free. Numbering starts at 1 whatever
    // number the name had, so a taken "Lead_4" can become "Lead_1".
    for (unsigned n = 1;; ++n) {
        std::string next = candidate(base, "_" + std::to_string(n));
        if (!taken(next))
            return next;
    }
}

}  // namespace

bool IsUsableAsFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Compared as unsigned, so that bytes of 0x80 and above, as in accented letters, are not
        // mistaken for control characters.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::string TrimmedName(const std::string& name, std::size_t maxCharacters)
{
    const std::string trimmed = Trim(name);
    return Trim(trimmed.substr(0, Utf8Prefix(trimmed, maxCharacters)));
}

std::string StripNumberSuffix(const std::string& name)
{
    // Only the last underscore counts: "Pad_1_2" becomes "Pad_1".
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == name.size())
        return name;
    const bool digits = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(underscore) + 1, name.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return digits ? name.substr(0, underscore) : name;
}

std::string UniquePresetName(const std::string& name, const IsTaken& taken)
{
    return FirstFree(name, taken,
                     [](const std::string& base, const std::string& suffix) { return base + suffix; });
}

std::string UniqueBankName(const std::string& bank, const IsTaken& taken, std::size_t maxCharacters)
{
    return FirstFree(bank, taken, [maxCharacters](const std::string& base, const std::string& suffix) {
        // The suffix takes its share of the limit first: with 24 characters, "_1" leaves 22 and
        // "_10" leaves 21. The comparison keeps the unsigned subtraction from wrapping.
        const std::size_t room = maxCharacters > suffix.size() ? maxCharacters - suffix.size() : 0;
        return base.substr(0, Utf8Prefix(base, room)) + suffix;
    });
}

bool IsBankOnDisk(const fs::path& presetsFolder, const fs::path& packImages, const std::string& bank)
{
    std::error_code error;
    return fs::exists(presetsFolder / bank, error) || fs::exists(packImages / (bank + ".png"), error);
}

bool InstallImportedBankImage(const fs::path& packImages, const std::string& bank)
{
    const fs::path imported = packImages / kImportedBankImage;
    const fs::path target = packImages / (bank + ".png");
    std::error_code error;
    if (!fs::exists(imported, error))
        return false;
    // Has to come before the rename, which on POSIX systems would silently replace the existing
    // image.
    if (fs::exists(target, error)) {
        LOG_NOTICE("preset", "Keeping the existing image of bank ", bank);
        fs::remove(imported, error);
        return false;
    }
    fs::rename(imported, target, error);
    if (error) {
        LOG_LOCATED(::ELogLevel::error, "preset", "could not rename bank png file to ", bank, ".png ",
                    error.message());
        return false;
    }
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::ImportNames

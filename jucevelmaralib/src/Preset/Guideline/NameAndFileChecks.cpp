/*
 * Reads the class version digit at the start of a preset archive and checks a preset's name and
 * file name. Both entry points add their findings to the caller's results and keep no state
 * between calls, so neither depends on the other having run.
 */
#include "jucevelmaralib/src/Preset/Guideline/NameAndFileChecks.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::string_view kHeaderStart = "22 serialization::archive 10 0 ";  // then the class version
// The 31 characters of kHeaderStart, the version digit at index 31 and one byte more.
constexpr std::size_t kHeaderBytes = 33;

std::string ReadHeaderText(std::ifstream& in)
{
    std::string bytes(kHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file under 33 bytes ends the read early, so the buffer is cut to what arrived; an empty
    // file gives an empty text.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes.substr(0, bytes.find('\0'));
}

int GetNameLimit(int instrument)
{
    return instrument == 66 ? 13 : 32;
}

bool HasOnlyNameCharacters(const std::string& text)
{
    // True for an empty text, so an empty name is left to the reserved name check.
    return std::all_of(text.begin(), text.end(), IsPresetNameCharacter);
}

}  // namespace

bool IsPresetNameCharacter(char c)
{
    constexpr std::string_view kPunctuation = "._- (){}[]&'";
    // std::isalnum is undefined for the negative values a plain char can hold. The 0x80 bound then
    // refuses non-ASCII bytes whatever the locale.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && (std::isalnum(byte) || kPunctuation.find(c) != std::string_view::npos);
}

int ReadArchiveClassVersion(ValidationResults& errors, const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.AddFileIssue(IssueCode::kFileNotOpened, file.string());
        return -1;
    }
    const std::string header = ReadHeaderText(in);
    // A wrong header is reported but does not end the read: "22 serialization::archive 11 0 7"
    // adds the error and still returns 7.
    if (header.compare(0, kHeaderStart.size(), kHeaderStart) != 0)
        errors.AddFileIssue(IssueCode::kArchiveHeader, file.string() + " : " + header);
    const bool hasDigit = header.size() > kHeaderStart.size() &&
                          std::isdigit(static_cast<unsigned char>(header[kHeaderStart.size()]));
    return hasDigit ? header[kHeaderStart.size()] - '0' : -1;
}

void CheckPresetNameAndFile(const PresetData& preset, ValidationResults& errors, const std::string& fileName)
{
    const std::string& name = preset.id.name;
    const int limit = GetNameLimit(preset.id.instrument);
    if (static_cast<int>(name.size()) > limit)
        errors.AddFileIssue(IssueCode::kNameTooLong,
                            name + " (" + std::to_string(limit) + " characters max for instrument " +
                                InstrumentRegistry::GetDisplayName(preset.id.instrument).value_or("") + ")");
    // Path characters (status 6) are the character check's to report.
    if (const int status = IsReservedSystemName(name); status != 0 && status != 6)
        errors.AddFileIssue(IssueCode::kReservedName, ValidateName("", status));
    if (!HasOnlyNameCharacters(name))
        errors.AddFileIssue(IssueCode::kNameCharacter, name + " - [PDATA]");
    if (!HasOnlyNameCharacters(fileName))
        errors.AddFileIssue(IssueCode::kNameCharacter, fileName + " - [DISK]");
}

}  // namespace Velmara::JuceVelmaraLib

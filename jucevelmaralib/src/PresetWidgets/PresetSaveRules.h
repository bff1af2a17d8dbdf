#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct PresetDataId;

// The save popup's rules that need no drawing.
namespace PresetSaveRules {

// The letters of a name folded to lower case (ASCII): the one comparison of names that differ
// only in letter case.
std::string FoldCase(std::string_view name);
// The text without the spaces at either end.
std::string TrimSpaces(std::string_view text);
// The first type of the table whose subtypes hold the subtype; nothing when none does.
std::optional<std::string> TypeOfSubtype(const std::map<std::string, std::vector<std::string>>& table,
                                         const std::string& subtype);
// Whether the path exists on disk, every component of it compared through FoldCase: "pad" finds
// "Pad" on a file system that tells them apart.
bool ExistsIgnoringCase(const std::filesystem::path& path);

// The bank the popup opens with: a listed bank other than "Factory" stays; "Factory" stays only in
// the sound-design mode; anything else becomes "User".
std::string BankShownOnOpen(const std::string& bank, const std::vector<std::string>& banks, bool soundDesign);
// The name's length limit: 13 for product 66, else 32.
int NameLengthLimit(std::int32_t product);
// "Save As (<part>)" for a part, "Save As <instrument> Preset" for a multi preset of the host
// product 60, else "Save As".
std::string Title(const PresetDataId& preset, int part, std::int32_t currentProduct);

inline constexpr const char* kCaseOnlyTitle = "Overwriting (Case-Sensitive)";
inline constexpr const char* kCaseOnlyMessage =
    "You are trying to update to an existing preset.\nOperation not permitted.";
// The question before a modified user preset replaces a factory preset.
std::string UserOverFactoryQuestion();
// The overwrite question; in the sound-design mode it names the kind of the preset saved.
std::string OverwriteQuestion(bool soundDesign, bool factory);

}  // namespace PresetSaveRules

}  // namespace Velmara::JuceVelmaraLib

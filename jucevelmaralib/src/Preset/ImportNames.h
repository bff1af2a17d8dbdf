#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// Names of imported banks and presets: usable as file names, trimmed, and never taking the name of
// a bank, preset or pack image already on disk.
namespace Velmara::JuceVelmaraLib::ImportNames {

// False for names that cannot be one path component: empty, ".", "..", or holding "/", "\", ":" or a
// control character.
bool IsUsableAsFileName(const std::string& name);

// Without leading and trailing white space, then cut to at most maxCharacters UTF-8 characters
// (and trimmed again, so the cut leaves no trailing space).
std::string TrimmedName(const std::string& name, std::size_t maxCharacters = std::string::npos);

// "Pad_12" -> "Pad"; "Pad_", "_12", "Pad" and "Pad_3a" stay.
std::string StripNumberSuffix(const std::string& name);

using IsTaken = std::function<bool(const std::string&)>;

// The name itself when free, else base + "_1", "_2", ... (base: the name without its number
// suffix) up to the first free one.
std::string UniquePresetName(const std::string& name, const IsTaken& taken);
// The same for banks, each candidate cut so that it holds at most maxCharacters characters.
std::string UniqueBankName(const std::string& bank, const IsTaken& taken, std::size_t maxCharacters);

// Whether <presetsFolder>/<bank> or the pack image "<bank>.png" exists.
bool IsBankOnDisk(const std::filesystem::path& presetsFolder, const std::filesystem::path& packImages,
                  const std::string& bank);

// Gives the image an import left in the pack images folder the bank's name; an existing image of
// that name is kept (the imported one is removed). True when the bank got the imported image.
bool InstallImportedBankImage(const std::filesystem::path& packImages, const std::string& bank);

}  // namespace Velmara::JuceVelmaraLib::ImportNames

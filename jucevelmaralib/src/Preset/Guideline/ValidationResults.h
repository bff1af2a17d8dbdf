#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The issue codes of the preset guideline checker; each comment names the set it goes to
// (E errors, W warnings). Codes 26, 27, 28, 33, 36 and 39 are not used.
namespace IssueCode {
inline constexpr int kCommentFirstCharacter = 0;    // W
inline constexpr int kCommentLastCharacter = 1;     // W
inline constexpr int kNameOpeningSpace = 2;         // E "( "
inline constexpr int kNameClosingSpace = 3;         // E " )"
inline constexpr int kNameUnderscore = 4;           // E
inline constexpr int kNameLowercaseWord = 5;        // E
inline constexpr int kBankUnderscore = 6;           // E
inline constexpr int kVariationMismatch = 7;        // E
inline constexpr int kNotFactory = 8;               // E
inline constexpr int kFavorite = 9;                 // E
inline constexpr int kCharacteristic = 10;          // E unknown, W none at all
inline constexpr int kSubtype = 11;                 // E
inline constexpr int kMacroRange = 12;              // W
inline constexpr int kHostMacroMapped = 13;         // E
inline constexpr int kHostPartOff = 14;             // E
inline constexpr int kReservedStateParameter = 15;  // W
inline constexpr int kHardwareMappingChanged = 16;  // E
inline constexpr int kInstrumentRule = 17;          // W or E
inline constexpr int kBankLowercaseWord = 18;       // E
inline constexpr int kCommentShort = 19;            // W
inline constexpr int kCommentEmpty = 20;            // W
inline constexpr int kBankTooLong = 21;             // E
inline constexpr int kType = 22;                    // E
inline constexpr int kSoundDesigner = 23;           // E
inline constexpr int kTributeArtist = 24;           // E
inline constexpr int kBankNotInPack = 25;           // E
inline constexpr int kForbiddenWord = 29;           // E
inline constexpr int kNameCharacter = 30;           // E
inline constexpr int kReservedName = 31;            // E
inline constexpr int kNameTooLong = 32;             // E
inline constexpr int kFileNotOpened = 34;           // E
inline constexpr int kHostNotMulti = 35;            // E
inline constexpr int kArchiveTooRecent = 37;        // E
inline constexpr int kArchiveHeader = 38;           // E
inline constexpr int kUnknownInstrument = 40;       // E
inline constexpr int kOrgellaUnknownEffect = 41;    // W
inline constexpr int kOrgellaReorderFailed = 42;    // E
inline constexpr int kUnreadable = 43;              // E
inline constexpr int kSpelling = 44;                // W
// Named for the validator's groups; the checker raises none of them.
inline constexpr int kNameSpelling = 45;
inline constexpr int kInstrumentVersion = 46;
inline constexpr int kNegativeParameters = 47;
inline constexpr int kLast = 47;
}  // namespace IssueCode

// One breach of the guidelines. `path` is where the preset's file is now, `sourcePath` the file it
// was read from (both empty for issues about the file itself); `preset` is a copy of the record as
// it was when the issue was added.
struct ValidationIssue {
    std::string path;
    std::string sourcePath;
    std::string message{};
    PresetData preset{};
    int code = 0;
};

// One result set (errors or warnings): the issues by code, each list in order of reporting.
struct ValidationResults {
    std::map<int, std::vector<ValidationIssue>> issues;
    std::string rootFolder;  // base of the issue paths that AddIssue builds

    // Appends an issue about the preset; its paths are the preset's file below rootFolder and its
    // instrument's factory bank folder.
    ValidationIssue& AddIssue(int code, const std::string& message, const PresetData& preset);
    // Appends an issue with no preset and no path (about a file or a name).
    void AddFileIssue(int code, const std::string& message);

    int GetIssueCount() const;
    bool IsEmpty() const { return issues.empty(); }
    // Removes the first issue of the issue's code with its source path; a code whose list
    // empties leaves the map. True when one was removed.
    bool RemoveIssue(const ValidationIssue& issue);
    // Removes the fixed issue and gives every other issue of that source path the fixed preset
    // and the fixed issue's path as both of its paths.
    void ResolveIssue(const ValidationIssue& fixed, const PresetData& fixedPreset);
};

}  // namespace Velmara::JuceVelmaraLib

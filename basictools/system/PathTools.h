#pragma once

#include <string>

// Path texts and the folders the system knows.
//
// The separator is '/'. A backslash is the separator of paths written on Windows: the functions
// that say so treat it as a second separator (and turn it into '/'); the others take it as an
// ordinary character, as a file name may hold one.
namespace Velmara::PathTools {

// The path without the run of '/' and '\' at its end; empty when the path holds nothing else.
std::string RemoveTrailingSeparators(const std::string& path);

// The folder of the path: trailing separators removed, every '\' turned into '/', then the text
// before the last '/'. Empty when no separator remains (a bare name, or a name just below '/').
std::string GetParentFolder(const std::string& path);

// The text after the last '/'; the whole path when it holds none.
std::string GetFileName(const std::string& path);

// The path without its extension: the text before the last '.' when that dot comes after the
// last '/'; otherwise the whole path.
std::string RemoveExtension(const std::string& path);

// The extension with its dot, under the same rule as RemoveExtension; empty when there is none.
std::string GetExtension(const std::string& path);

// Indices of GetKnownFolderPath.
enum KnownFolderIndex : int {
    kProgramData = 0,
    kProgramFilesX86 = 1,
    kProgramFiles = 2,
    kDesktop = 3,
    kDownloads = 4,
    kProfile = 5,
    kSystemDrive = 6,
    kDocuments = 7,
};

// Fills path with the folder of the index (no trailing separator, except the system root "/")
// and returns true; returns false and leaves path as it was for an unknown index or a folder
// the system cannot name.
bool GetKnownFolderPath(int index, std::string& path);

// The known folders by identifier, for callers that name them rather than index them.
enum class KnownFolderId {
    ProgramData,
    ProgramFilesX86,
    ProgramFiles,
    Desktop,
    Downloads,
    Profile,
    Documents,
};

bool GetKnownFolderPathFromId(KnownFolderId id, std::string& path);
bool GetKnownFolderPathFromIdW(KnownFolderId id, std::wstring& path);
bool GetUserProfileFolderW(std::wstring& path);

// The full path of the program or shared library that contains this code; empty when the
// system cannot tell (a message goes to the standard error stream).
std::string GetModuleFilePath();

// The file version recorded in one of our modules, as "a.b.c.d" (the first two numbers keep
// their low 8 bits). False, leaving version as it was, when the file holds no version record.
bool GetFileVersion(const std::string& path, std::string& version);

}  // namespace Velmara::PathTools

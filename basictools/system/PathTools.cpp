/*
 * Splits path texts and finds the system's folders, the running module and a file's version. The
 * splitting functions work on the text alone, without touching the disk. Folder lookups run in
 * layers: an index becomes an identifier, the identifier becomes a Platform folder, and
 * Platform::FindFolder supplies the path; the wide variants convert the narrow result. Functions
 * that fill a reference assign it only once they have succeeded, so callers can preset a default.
 */
#include "basictools/system/PathTools.h"

#include "basictools/platform/FileVersion.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/platform/ModulePath.h"

#include <algorithm>
#include <optional>

#include <utf8.h>

namespace Velmara::PathTools {

namespace {

constexpr char kSeparator = '/';
constexpr char kForeignSeparator = '\\';

// Where the extension starts, or npos: the last dot, when no separator follows it.
std::string::size_type ExtensionStart(const std::string& path)
{
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string::npos;
    const auto separator = path.rfind(kSeparator);
    // In "/old.files/readme" the dot is at 4 and the last separator at 10, so the dot belongs to a
    // folder and there is no extension. A leading dot does count: "/a/.profile" has the extension
    // ".profile".
    if (separator != std::string::npos && separator > dot)
        return std::string::npos;
    return dot;
}

std::optional<Platform::Folder> FolderOf(KnownFolderId id)
{
    switch (id) {
        case KnownFolderId::ProgramData:
            return Platform::Folder::ProgramData;
        // Both identifiers share one folder, so indices 1 and 2 of GetKnownFolderPath give the
        // same answer.
        case KnownFolderId::ProgramFilesX86:
        case KnownFolderId::ProgramFiles:
            return Platform::Folder::Programs;
        case KnownFolderId::Desktop:
            return Platform::Folder::Desktop;
        case KnownFolderId::Downloads:
            return Platform::Folder::Downloads;
        case KnownFolderId::Profile:
            return Platform::Folder::Profile;
        case KnownFolderId::Documents:
            return Platform::Folder::Documents;
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Without a default
    // label, compilers can warn when a new enumerator is not handled.
    return std::nullopt;
}

std::wstring Widen(const std::string& utf8Text)
{
    std::wstring wide;
    // Converts up to the first invalid byte, so malformed text yields its valid beginning instead
    // of an exception. Each code point becomes one wchar_t, which needs the 32-bit wchar_t of
    // Linux.
    utf8::utf8to32(utf8Text.begin(), utf8::find_invalid(utf8Text.begin(), utf8Text.end()),
                   std::back_inserter(wide));
    return wide;
}

}  // namespace

std::string RemoveTrailingSeparators(const std::string& path)
{
    const auto last = path.find_last_not_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string GetParentFolder(const std::string& path)
{
    // Trimming comes first: otherwise "/a/b/" would give "/a/b" instead of "/a". Only one
    // separator is cut afterwards, so "/a//b" gives "/a/".
    std::string folder = RemoveTrailingSeparators(path);
    std::replace(folder.begin(), folder.end(), kForeignSeparator, kSeparator);
    const auto separator = folder.rfind(kSeparator);
    return separator == std::string::npos ? std::string() : folder.substr(0, separator);
}

std::string GetFileName(const std::string& path)
{
    // Nothing is trimmed here, so "/a/b/" has an empty file name.
    const auto separator = path.rfind(kSeparator);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string RemoveExtension(const std::string& path)
{
    const auto start = ExtensionStart(path);
    return start == std::string::npos ? path : path.substr(0, start);
}

std::string GetExtension(const std::string& path)
{
    const auto start = ExtensionStart(path);
    return start == std::string::npos ? std::string() : path.substr(start);
}

bool GetKnownFolderPath(int index, std::string& path)
{
    switch (index) {
        case kProgramData:
            return GetKnownFolderPathFromId(KnownFolderId::ProgramData, path);
        case kProgramFilesX86:
            return GetKnownFolderPathFromId(KnownFolderId::ProgramFilesX86, path);
        case kProgramFiles:
            return GetKnownFolderPathFromId(KnownFolderId::ProgramFiles, path);
        case kDesktop:
            return GetKnownFolderPathFromId(KnownFolderId::Desktop, path);
        case kDownloads:
            return GetKnownFolderPathFromId(KnownFolderId::Downloads, path);
        case kProfile:
            return GetKnownFolderPathFromId(KnownFolderId::Profile, path);
        // The root has no KnownFolderId, so it is answered here without a lookup.
        case kSystemDrive:
            path = "/";
            return true;
        case kDocuments:
            return GetKnownFolderPathFromId(KnownFolderId::Documents, path);
        default:
            return false;
    }
}

bool GetKnownFolderPathFromId(KnownFolderId id, std::string& path)
{
    const auto folder = FolderOf(id);
    if (!folder)
        return false;
    auto found = Platform::FindFolder(*folder);
    if (!found)
        return false;
    path = std::move(*found);
    return true;
}

bool GetKnownFolderPathFromIdW(KnownFolderId id, std::wstring& path)
{
    std::string narrow;
    if (!GetKnownFolderPathFromId(id, narrow))
        return false;
    path = Widen(narrow);
    return true;
}

bool GetUserProfileFolderW(std::wstring& path)
{
    return GetKnownFolderPathFromIdW(KnownFolderId::Profile, path);
}

std::string GetModuleFilePath()
{
    // The function's own address tells the platform which loaded module to name.
    return Platform::ModulePathOf(reinterpret_cast<const void*>(&GetModuleFilePath));
}

bool GetFileVersion(const std::string& path, std::string& version)
{
    const auto words = Platform::ReadFileVersion(path);
    if (!words)
        return false;
    // Each word packs two numbers, the higher one in the upper 16 bits. An upper half of 300 is
    // shown as 44 (300 - 256), while the last two numbers are not cut to 8 bits.
    version = std::to_string((words->mostSignificant >> 16) & 0xFF) + "." +
              std::to_string(words->mostSignificant & 0xFF) + "." +
              std::to_string(words->leastSignificant >> 16) + "." +
              std::to_string(words->leastSignificant & 0xFFFF);
    return true;
}

}  // namespace Velmara::PathTools

/*
 * Copies samples into bank folders under names that are still free and words the log messages for
 * what goes wrong. ImportFolder picks the bank path, lists the source, creates the bank and copies
 * file by file; ImportFile creates the folder, picks a free name and copies once. Both end in
 * CopyWithoutReplacing, which refuses an occupied destination. Failures travel as text from the
 * helpers to the function that logs them, and no state is kept between calls.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"

#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace Velmara::JuceVelmaraLib::SampleImport {

namespace {

std::string Quoted(const fs::path& path)
{
    return QuotedPath(path.generic_string());
}

// Numbered("Kick", 2, ".wav") gives "Kick(2).wav".
std::string Numbered(const std::string& base, int n, const std::string& extension)
{
    return base + "(" + std::to_string(n) + ")" + extension;
}

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    // The link itself is examined, so a link with a missing target still occupies its name.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "/a/Name" and "/a/Name/" both name the folder "Name".
fs::path FolderName(const fs::path& folder)
{
    return folder.has_filename() ? folder.filename() : folder.parent_path().filename();
}

bool IsRegularFile(const fs::directory_entry& entry)
{
    std::error_code ignored;
    // Links are followed here, so a link to a regular file counts as one; an entry that cannot be
    // examined does not.
    return entry.is_regular_file(ignored);
}

// A copy that fails part way must not leave a truncated sample behind; an existing file is kept.
bool CopyWithoutReplacing(const fs::path& source, const fs::path& destination, std::string& failure)
{
    std::error_code error;
    if (fs::copy_file(source, destination, fs::copy_options::none, error))
        return true;
    failure = error.message();
    // An occupied destination is reported as file_exists. That file was there before this copy, so
    // it must not reach the removal below.
    if (error != std::errc::file_exists) {
        std::error_code ignored;
        fs::remove(destination, ignored);
    }
    return false;
}

}  // namespace

void LogPathTooLong(std::string_view category, const std::string& path)
{
    LOG_ERROR(category, "The selected sample path is too long to be loaded. (", path, ").");
}

void LogNotAFolder(std::string_view category, const fs::path& path)
{
    LOG_ERROR(category, path.generic_string(), " is not a valid folder path.");
}

void LogFolderCopyFailed(std::string_view category, const fs::path& source, const fs::path& destination,
                         const std::string& failure)
{
    LOG_ERROR(category, "Cannot copy ", Quoted(source), " to ", Quoted(destination), ": ", failure);
}

void LogDirectoryCreationFailed(std::string_view category, const fs::path& folder, const std::string& failure)
{
    LOG_ERROR(category, "Cannot create directory ", Quoted(folder), ": ", failure);
}

void LogFileCopyFailed(std::string_view category, const fs::path& source, const fs::path& destination,
                       const std::string& failure)
{
    LOG_ERROR(category, "Cannot copy file ", Quoted(source), " to ", destination.generic_string(), ": ",
              failure);
}

fs::path FreeFolderPath(const fs::path& wanted)
{
    fs::path candidate = wanted;
    // The number goes after the whole name, so "Kit.v1" becomes "Kit.v1(1)". It is always added to
    // the wanted name, not to the last candidate, so suffixes do not pile up.
    for (int n = 1; Exists(candidate); ++n)
        candidate = Numbered(wanted.string(), n, "");
    return candidate;
}

fs::path FreeFilePath(const fs::path& wanted)
{
    fs::path candidate = wanted;
    const std::string stem = wanted.stem().string();
    const std::string extension = wanted.extension().string();
    // The number goes before the last extension: with "Kick.wav" and "Kick(1).wav" taken, the
    // result is "Kick(2).wav". The name is not reserved; if it is taken before the copy, the copy
    // fails instead of overwriting.
    for (int n = 1; Exists(candidate); ++n)
        candidate = wanted.parent_path() / Numbered(stem, n, extension);
    return candidate;
}

bool HasAcceptedExtension(const fs::path& path, const std::vector<std::string>& extensions)
{
    // Only the last extension counts: "KICK.WAV" gives ".wav", but "loop.wav.bak" gives ".bak".
    const std::string extension = LowerCase(path.extension().string());
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

bool ListAcceptedFiles(const fs::path& folder, const std::vector<std::string>& extensions,
                       std::vector<fs::path>& files, std::string& failure)
{
    std::error_code error;
    // An error part way ends the loop, and files may then already hold some entries although the
    // answer is false.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (IsRegularFile(*it) && HasAcceptedExtension(it->path(), extensions))
            files.push_back(it->path());
    if (error) {
        failure = error.message();
        return false;
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return true;
}

bool CopyFilesInto(const std::vector<fs::path>& files, const fs::path& folder, std::string_view category)
{
    bool allCopied = true;
    for (const fs::path& file : files) {
        // Two sources with the same file name meet at one destination: the first copy stays, and
        // the second is logged as failed.
        const fs::path destination = folder / file.filename();
        std::string failure;
        if (!CopyWithoutReplacing(file, destination, failure)) {
            LogFolderCopyFailed(category, file, destination, failure);
            allCopied = false;
        }
    }
    return allCopied;
}

fs::path ImportFolder(const fs::path& source, const fs::path& bankRoot,
                      const std::vector<std::string>& extensions, std::string_view category, bool* allCopied)
{
    // Set before the checks, so that each early return reports an incomplete import.
    if (allCopied)
        *allCopied = false;
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        LogNotAFolder(category, source);
        return {};
    }
    // Chosen before the listing because the listing's error message names the bank too. If "Kit"
    // is taken below bankRoot, a source named Kit goes to "Kit(1)".
    const fs::path bank = FreeFolderPath(bankRoot / FolderName(source));
    std::vector<fs::path> files;
    std::string failure;
    // Listing comes before creating, so a source that cannot be read leaves no empty bank behind.
    if (!ListAcceptedFiles(source, extensions, files, failure)) {
        LogFolderCopyFailed(category, source, bank, failure);
        return {};
    }
    // The error is tested instead of the return value, which is also false when the folder already
    // exists.
    if (fs::create_directories(bank, error); error) {
        LogDirectoryCreationFailed(category, bank, error.message());
        return {};
    }
    // The bank is returned even when some copies failed; only allCopied tells the difference. A
    // source without accepted files gives an empty bank and true.
    const bool copied = CopyFilesInto(files, bank, category);
    if (allCopied)
        *allCopied = copied;
    return bank;
}

fs::path ImportFile(const fs::path& source, const fs::path& folder, std::string_view category)
{
    std::error_code error;
    if (fs::create_directories(folder, error); error)
        LogDirectoryCreationFailed(category, folder, error.message());
    // Searched after the folder is created, and built from the source's own file name.
    const fs::path destination = FreeFilePath(folder / source.filename());
    std::string failure;
    if (CopyWithoutReplacing(source, destination, failure))
        return destination;
    LogFileCopyFailed(category, source, destination, failure);
    return {};
}

}  // namespace Velmara::JuceVelmaraLib::SampleImport

/*
 * Answers the browser's questions about files from the entries, extensions and current path passed
 * in, and keeps no state between calls. ListFolderFiles feeds both uses of a folder: AllFiles
 * merges its results into the ordered set that StepFile walks, and BuildMenu turns them into items
 * while adding them to the caller's set. A save under a new name combines SaveAsFolder,
 * IsRefusedSaveName and SaveAsPath, and the name has to be checked before the path is built. The
 * text helpers split paths at '/' only, so they rely on the generic form.
 */
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowserRules.h"

#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib::MiniFileRules {

namespace {

namespace fs = std::filesystem;

using Entries = std::vector<MiniFileMenuEntry>;

bool IsFolder(const MiniFileMenuEntry& entry)
{
    return entry.kind == MiniFileMenuEntry::Kind::folder;
}

// Writable means not marked read-only in the configuration; the file system's permissions are not
// consulted.
bool IsWritableFolder(const MiniFileMenuEntry& entry)
{
    return IsFolder(entry) && !entry.readOnly;
}

// A missing folder that may be created is created (with its parents); false for a path that is no
// folder or a missing one that may not be created, logged.
bool PrepareFolder(const MiniFileMenuEntry& folder)
{
    std::error_code error;
    const fs::path path = fs::path(folder.text);
    const bool exists = fs::exists(path, error);
    if ((exists && !fs::is_directory(path, error)) || (!exists && !folder.createIfMissing)) {
        LOG_WARNING("gui", "[MiniFileBroswer] Trying to read in an invalid path ", folder.text);
        return false;
    }
    // create_directories also returns false without an error when the folder already exists, so
    // both results are tested. A failed creation is logged but still returns true; the listing
    // that follows then finds no folder and adds no files.
    if (!exists && !fs::create_directories(path, error) && error)
        LOG_WARNING("gui", "[MiniFileBrowser] Cannot create the folder ", folder.text, ": ", error.message());
    return true;
}

// The codes of IsReservedSystemName that Save As refuses as such: empty and reserved.
constexpr int kEmptyName = 1;
constexpr int kReservedName = 4;

// The generic path's last component: empty after a trailing slash, as std::filesystem's filename.
std::string_view NameOf(std::string_view path)
{
    // "a/b.mid" gives "b.mid", "b.mid" gives itself and "a/" gives an empty name.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A character that would make a name a path ("../x" ends elsewhere).
bool MakesAPath(char c)
{
    // The cast keeps UTF-8 names valid: where char is signed, the bytes of an accented letter are
    // negative and would count as control characters below 0x20.
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

std::string LowerCaseExtension(std::string_view path)
{
    const std::string_view name = NameOf(path);
    // Searching the name alone keeps a dot in a folder from counting: "/a.b/Take" has no
    // extension.
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return {};
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::vector<std::string> ParseExtensions(std::string_view text)
{
    std::vector<std::string> extensions;
    std::size_t start = 0;
    // For "*.WAV;.Mid" the first pass takes 0 to 5 and moves start to 6. The second finds no ';',
    // is clamped to the size 10, and start becomes 11, which ends the loop. A piece without a dot
    // is stored as an empty extension, which matches files that have none.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start)
            extensions.push_back(LowerCaseExtension(text.substr(start, end - start)));
        start = end + 1;
    }
    return extensions;
}

bool IsAccepted(std::string_view path, const std::vector<std::string>& extensions)
{
    return extensions.empty() ||
           std::find(extensions.begin(), extensions.end(), LowerCaseExtension(path)) != extensions.end();
}

std::string FileName(const std::string& path)
{
    return fs::path(path).filename().string();
}

std::string FileStem(const std::string& path)
{
    // Read from the text: a menu names thousands of files, and a path object parses every folder.
    const std::string_view name = NameOf(path);
    const std::size_t dot = name.find_last_of('.');
    // A name whose only dot comes first, such as ".hidden", is all stem and stays whole.
    // "Take.1.mid" loses just its last part and gives "Take.1".
    if (name == ".." || dot == 0 || dot == std::string_view::npos)
        return std::string(name);
    return std::string(name.substr(0, dot));
}

std::vector<std::string> ListFolderFiles(const std::string& folder,
                                         const std::vector<std::string>& extensions)
{
    std::vector<std::string> files;
    std::error_code error;
    // The error is tested before each step, so a failure halfway ends the loop and keeps the files
    // already found.
    for (fs::directory_iterator it(fs::path(folder), error), end; !error && it != end; it.increment(error)) {
        // A separate error code, so that one entry whose type cannot be read is skipped without
        // ending the whole listing.
        std::error_code typeError;
        // The name decides; only the files taken are converted to the generic form.
        if (it->is_regular_file(typeError) && IsAccepted(it->path().native(), extensions))
            files.push_back(it->path().generic_string());
    }
    // A missing folder is an ordinary case and stays silent; other errors are logged.
    if (error && error != std::errc::no_such_file_or_directory)
        LOG_WARNING("MiniFileBrowser", "Cannot list ", folder, ": ", error.message());
    // FileOrder with each file's key taken once: the "Default" files, then the rest, each by bytes.
    const auto rest = std::partition(files.begin(), files.end(),
                                     [](const std::string& path) { return HasDefaultStem(path); });
    // The partition does not preserve order, so both halves are sorted afterwards. The result must
    // agree with FileOrder, because menus use this order while stepping uses the set's.
    std::sort(files.begin(), rest);
    std::sort(rest, files.end());
    return files;
}

// The comparison is case-sensitive and needs the end of the name or a dot after the word:
// "Default.mid" matches, "default.mid" and "Defaults.mid" do not.
bool HasDefaultStem(std::string_view path)
{
    constexpr std::string_view kDefault = "Default";
    const std::string_view name = NameOf(path);
    if (!name.starts_with(kDefault))
        return false;
    // "Default" alone, or with one extension from its last dot ("Default.x.y"'s stem is "Default.x").
    return name.size() == kDefault.size() ||
           (name[kDefault.size()] == '.' && name.find('.', kDefault.size() + 1) == std::string_view::npos);
}

bool FileOrder::operator()(const std::string& a, const std::string& b) const
{
    // When exactly one of the two is a "Default" file it goes first. In the remaining cases the
    // full paths decide, so only identical paths count as equal and same-named files from
    // different folders both stay in the set.
    if (const bool defaultA = HasDefaultStem(a); defaultA != HasDefaultStem(b))
        return defaultA;
    return a < b;
}

FileSet AllFiles(const Entries& entries, const std::vector<std::string>& extensions)
{
    FileSet files;
    // Hidden and read-only folders count too. A file reached through two entries with the same
    // path is kept once, and missing folders are not created here.
    for (const MiniFileMenuEntry& entry : entries)
        if (IsFolder(entry))
            for (std::string& path : ListFolderFiles(entry.text, extensions))
                files.insert(std::move(path));
    return files;
}

std::optional<std::string> StepFile(const FileSet& files, const std::string& current, bool forward)
{
    if (files.size() < 2)
        return std::nullopt;
    // The lookup compares text, so current must be spelled exactly as it was listed. With files a,
    // b and c, next from c gives a and prev from a gives c.
    const auto found = files.find(current);
    if (forward) {
        if (found == files.end() || std::next(found) == files.end())
            return *files.begin();
        return *std::next(found);
    }
    if (found == files.end() || found == files.begin())
        return *files.rbegin();
    return *std::prev(found);
}

std::optional<std::string> FindInFolders(const Entries& entries, const std::string& name)
{
    for (const MiniFileMenuEntry& entry : entries) {
        std::error_code error;
        // Hidden and read-only folders are searched as well, and the accepted extensions play no
        // part.
        const fs::path candidate = fs::path(entry.text) / fs::path(name);
        if (IsFolder(entry) && fs::exists(candidate, error))
            return candidate.generic_string();
    }
    return std::nullopt;
}

bool IsInWritableFolder(const Entries& entries, const std::string& path)
{
    if (path.empty())
        return false;
    // Only the immediate parent is compared, so a file in a subfolder of a writable folder does
    // not qualify.
    const fs::path parent = fs::path(path).parent_path();
    return std::any_of(entries.begin(), entries.end(), [&](const MiniFileMenuEntry& entry) {
        std::error_code error;
        // Compares the folders on disk rather than their text, so different spellings of one
        // folder match. If either cannot be queried the result is false, which withholds saving
        // and deleting.
        return IsWritableFolder(entry) && fs::equivalent(parent, fs::path(entry.text), error);
    });
}

std::optional<std::string> SaveAsFolder(const Entries& entries)
{
    // Searches from the back, so with writable folders A and B and a read-only C after them, B is
    // chosen.
    const auto last = std::find_if(entries.rbegin(), entries.rend(), IsWritableFolder);
    return last == entries.rend() ? std::nullopt : std::optional<std::string>(last->text);
}

bool IsRefusedSaveName(const std::string& name)
{
    const int code = IsReservedSystemName(name);
    // Other codes from the system check pass here; only the empty and reserved results and path
    // characters refuse a name.
    return code == kEmptyName || code == kReservedName || std::any_of(name.begin(), name.end(), MakesAPath);
}

std::string SaveAsPath(const std::string& folder, const std::string& name, const std::string& extension)
{
    // The extension is appended as text, so "Take.1" with ".mid" gives "Take.1.mid"; replacing the
    // extension would lose the ".1". The name must have been checked first, since an absolute one
    // would replace the folder.
    return (fs::path(folder) / fs::path(name + extension)).generic_string();
}

MiniFileMenu BuildMenu(const Entries& entries, const std::vector<std::string>& extensions,
                       const std::string& currentPath, FileSet& listed)
{
    using Kind = MiniFileMenuEntry::Kind;
    using Action = MiniFileMenuItem::Action;
    MiniFileMenu menu;
    // Decided once before the loop, so Save and Delete appear or vanish together wherever they
    // stand in the menu.
    const bool modifiable = IsInWritableFolder(entries, currentPath);
    for (const MiniFileMenuEntry& entry : entries) {
        switch (entry.kind) {
            case Kind::folder:
                // A hidden folder is neither created nor listed, so its files reach neither the
                // menu nor the listed set.
                if (entry.hiddenFromMenu || !PrepareFolder(entry))
                    break;
                for (const std::string& file : ListFolderFiles(entry.text, extensions)) {
                    // The end is only a hint: files arrive sorted within a folder, which makes it
                    // cheap, and a wrong hint still inserts in the right place. A repeated file is
                    // stored once in the set but appears again in the menu.
                    listed.insert(listed.end(), file);
                    menu.push_back({Action::selectFile, FileStem(file), file});
                }
                break;
            case Kind::separator:
                menu.push_back({Action::separator, {}, {}});
                break;
            case Kind::save:
            case Kind::remove:
                // Without a modifiable current file these items are left out rather than shown
                // disabled.
                if (modifiable)
                    menu.push_back(
                        {entry.kind == Kind::save ? Action::save : Action::remove, entry.text, {}});
                break;
            case Kind::saveAs:
                AddSaveAsItem(menu, entry.text, entry.extension);
                break;
            case Kind::open:
                menu.push_back({Action::open, entry.text, {}});
                break;
        }
    }
    return menu;
}

void AddSaveAsItem(MiniFileMenu& menu, const std::string& text, const std::string& extension)
{
    // The extension travels as the item's argument, so several save-as items with different
    // extensions can share one menu.
    menu.push_back({MiniFileMenuItem::Action::saveAs, text, extension});
}

}  // namespace Velmara::JuceVelmaraLib::MiniFileRules

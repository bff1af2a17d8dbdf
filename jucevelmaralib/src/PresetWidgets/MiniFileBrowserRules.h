#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One child of the compact file browser's element, in document order.
struct MiniFileMenuEntry {
    enum class Kind { folder, separator, save, saveAs, remove, open };
    Kind kind = Kind::folder;
    // The item's text; for a folder its full path in generic form.
    std::string text{};
    // Save as only: the extension of new files, with its dot.
    std::string extension{};
    // Folders only.
    bool readOnly = false;
    bool createIfMissing = false;
    bool hiddenFromMenu = false;
};

// One item of the browser's menu, as data: shown, then its action runs with the argument.
struct MiniFileMenuItem {
    enum class Action { separator, selectFile, save, saveAs, remove, open };
    Action action = Action::separator;
    std::string text;
    // The file of selectFile, the extension of saveAs; empty otherwise.
    std::string argument;
    bool operator==(const MiniFileMenuItem&) const = default;
};
using MiniFileMenu = std::vector<MiniFileMenuItem>;

// The file names, folders and menus of the compact file browser, without JUCE. Paths are UTF-8 in
// generic form (forward slashes). File-system errors never throw: a folder that cannot be read
// lists what was read before the error.
namespace MiniFileRules {

// The extension of a file name from its last dot, lower-cased ("b.MID" and ".Mid" give ".mid");
// empty without a dot. Folders before the name are ignored.
std::string LowerCaseExtension(std::string_view path);
// The ";"-separated pieces (empty ones dropped), each reduced to LowerCaseExtension: "*.WAV;.Mid"
// gives ".wav" and ".mid".
std::vector<std::string> ParseExtensions(std::string_view text);
// True when the list is empty or holds the file's LowerCaseExtension.
bool IsAccepted(std::string_view path, const std::vector<std::string>& extensions);
// The name without folders, with and without its extension (std::filesystem's stem).
std::string FileName(const std::string& path);
std::string FileStem(const std::string& path);

// Whether the file's stem (std::filesystem's, of the generic path) is "Default".
bool HasDefaultStem(std::string_view path);
// The browser's order of files: a file whose stem is "Default" comes first when the other's stem
// differs; otherwise the whole paths compare byte by byte.
struct FileOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};
using FileSet = std::set<std::string, FileOrder>;

// The regular files directly in the folder whose extension is accepted, in FileOrder; nothing for
// a folder that does not exist.
std::vector<std::string> ListFolderFiles(const std::string& folder,
                                         const std::vector<std::string>& extensions);
// The files of every folder entry (listed in the menu or not), for stepping.
FileSet AllFiles(const std::vector<MiniFileMenuEntry>& entries, const std::vector<std::string>& extensions);

// The file a "prev" (forward false) or "next" step selects: the neighbour of the current file,
// wrapping at both ends; from a current path outside the set, the last (prev) or the first (next).
// Nothing with fewer than two files.
std::optional<std::string> StepFile(const FileSet& files, const std::string& current, bool forward);
// The first folder entry, in order, holding something named `name`: that path.
std::optional<std::string> FindInFolders(const std::vector<MiniFileMenuEntry>& entries,
                                         const std::string& name);

// Whether the file lies directly in a writable folder entry (the same folder by identity): only
// then may it be saved over or deleted. False for an empty path.
bool IsInWritableFolder(const std::vector<MiniFileMenuEntry>& entries, const std::string& path);
// The last writable folder entry's path, where Save As writes; nothing when all are read-only.
std::optional<std::string> SaveAsFolder(const std::vector<MiniFileMenuEntry>& entries);
// A name Save As refuses: empty, a name the system reserves (CON, LPT1 ... in any case), or one
// holding a path character ('/', '\\', ':', a control character) that would leave the folder.
bool IsRefusedSaveName(const std::string& name);
// folder / (name + extension), generic form.
std::string SaveAsPath(const std::string& folder, const std::string& name, const std::string& extension);

// The menu the browser opens: for each entry in order, a listed folder's accepted files (a missing
// folder that may be created is created first; an invalid one is skipped with a warning on "gui"),
// a separator, "Save" (only for a current file in a writable folder), the save-as item, "Delete"
// (same condition as Save) and the open item. The files listed are added to `listed`.
MiniFileMenu BuildMenu(const std::vector<MiniFileMenuEntry>& entries,
                       const std::vector<std::string>& extensions, const std::string& currentPath,
                       FileSet& listed);
// The save-as item: its text, its action SaveAs with the extension.
void AddSaveAsItem(MiniFileMenu& menu, const std::string& text, const std::string& extension);

}  // namespace MiniFileRules

}  // namespace Velmara::JuceVelmaraLib

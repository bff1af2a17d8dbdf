#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The file of the browsers' user folders: a JSON object whose "user-folders" array holds the
// folders' absolute paths in the order they were added (other elements and members are ignored).
// A file that does not parse reads as no folders, is reported once on "gui" and is moved aside
// ("<name>.corrupt-<date>") before the next write, so what it held is never overwritten. Writes
// are atomic. An empty file path keeps nothing. GUI thread only.
class UserFolderListFile {
public:
    explicit UserFolderListFile(std::filesystem::path file = {}) : mFile(std::move(file)) {}

    // The file of that name in the user configuration folder; empty for an empty name.
    static std::filesystem::path InUserConfiguration(const std::string& fileName);
    // The folder as a list holds it: absolute and canonical as far as it exists.
    static std::filesystem::path ListedForm(const std::string& folder);

    std::vector<std::filesystem::path> Read();
    // False, logged on "gui", when the file could not be written.
    bool Write(const std::vector<std::filesystem::path>& folders);
    const std::filesystem::path& Path() const { return mFile; }

private:
    std::filesystem::path mFile;
    bool mDamaged = false;  // the file did not parse: moved aside before the next write
};

enum class UserFolderChange { Added, AlreadyListed, Refused };

// A file browser's user folders, kept in their list file.
class UserFolders {
public:
    explicit UserFolders(std::filesystem::path listFile = {}) : mFile(std::move(listFile)) {}

    // The list as the file holds it now (every tree build reloads it).
    void Load();
    // An existing folder, made absolute and canonical, joins the list and the list is saved. A
    // text that names no folder (missing, a file, a name too long) is refused, logged on
    // "filesystem" as "Tried to add unsupported user path to <owner>. ...", and the list and its
    // file stay as they were.
    UserFolderChange Add(const std::string& folder, const std::string& owner = "a browser");
    // The folder (made absolute) leaves the list when listed; the list is saved in any case.
    void Remove(const std::string& folder);
    bool Lists(const std::filesystem::path& folder) const;
    const std::vector<std::filesystem::path>& Folders() const { return mFolders; }
    const std::filesystem::path& File() const { return mFile.Path(); }

private:
    UserFolderListFile mFile;
    std::vector<std::filesystem::path> mFolders;
};

}  // namespace Velmara::JuceVelmaraLib

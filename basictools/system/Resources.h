#pragma once

#include "basictools/core/CSingleton.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmara {

// Where the program's files are: the resources folder of the application's data files, the
// ordered list of folders searched for a file by name, the "Shared" folder and the folders of
// the shared libraries loaded at run time. Folder texts end in '/'.
class Resources : public CSingleton<Resources> {
public:
    // What the folders are derived from; the default constructor asks the system.
    struct Origin {
        std::string modulePath;                        // the running program or library
        std::optional<std::string> programDataFolder;  // nothing when the system names none
        std::string workingCopyFolder;                 // the source tree of a developer build
        bool searchWorkingCopy = true;                 // false when data was named, or out of the build tree
    };

    Resources();
    explicit Resources(Origin origin);
    ~Resources() override;

    // Builds the search list once per process; every user of the list calls it first.
    void EnsureInitialised();

    std::string GetResourcesFolder() const;
    void SetResourcesFolder(const std::string& folder);
    // Puts the folder at the front of the search list (once) and makes it the resources folder.
    void AddNewResourcesPath(const std::string& folder);
    std::vector<std::string> GetResourcePaths() const;

    // Finds a file or folder by name. An absolute name ('/' first) is only tested; a relative
    // one is tried in the preferred folder, then in each search path. On success foundFolder is
    // the folder it was found in (empty for an absolute name). Never throws.
    static bool FindFile(const std::string& name, std::string& foundFolder, bool warnIfMissing,
                         const std::string& preferredFolder, const std::vector<std::string>& searchPaths,
                         bool quiet);
    // The same with this object's resources folder and search list.
    bool FindFile(const std::string& name, std::string& foundFolder, bool warnIfMissing = true,
                  bool quiet = false);

    // The "Shared" data folder; throws std::runtime_error when there is none.
    std::string GetSharedFolder() const;
    std::string GetPacksImagesFolder() const;

    // The folder holding the shared library of that name ("libusb", "server", ...): the module's
    // folder, the installation's library folder, else where the system loader finds it. Never
    // the current folder. Throws std::runtime_error when none holds it.
    std::string FindDyLibFolder(const std::string& name) const;
    std::string GetDyLibFullPath(const std::string& name) const;

    std::string GetWorkingCopyFolder() const;

    const std::string& GetProgramDataFolder() const { return mProgramDataFolder; }
    const std::string& GetProductName() const { return mProductName; }

private:
    Origin mOrigin;
    std::string mProgramDataFolder;
    std::string mProductName;
    std::vector<std::string> mSearchPaths;
    std::string mResourcesFolder;
    mutable std::mutex mMutex;
    std::atomic<bool> mInitialised{false};
};

}  // namespace Velmara

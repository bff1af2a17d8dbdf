/*
 * Works out where the program's data files and shared libraries are, and finds files by name. The
 * constructor derives the program data folder and product name from an Origin, supplied by the
 * system or by the caller; the search list is built later, by EnsureInitialised. FindFile tries
 * the resources folder, then the list in order, and the first hit wins. mMutex guards the list and
 * the resources folder; the other texts are set in the constructor and read without a lock. Shared
 * libraries have their own lookup, which does not use the list.
 */
#include "basictools/system/Resources.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/BuildLayout.h"
#include "basictools/platform/DynamicLoader.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/system/PathTools.h"

#include <filesystem>
#include <stdexcept>

namespace Velmara {

namespace {

constexpr const char* kCategory = "description";

bool Exists(const std::string& path)
{
    // The error_code overload does not throw on a failing query, such as a folder that may not be
    // read; the answer is then false.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::string WithTrailingSeparator(std::string folder)
{
    // An empty folder stays empty, because it stands for the current folder; adding '/' would turn
    // it into the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The source tree when the module runs from the build tree, else the folder three levels above
// the module's file (a program in <working copy>/<build>/<configuration>/).
std::string WorkingCopyOf(const std::string& modulePath)
{
    if (Platform::IsInBuildTree(modulePath))
        return Platform::SourceTreeFolder();
    // For "/w/build/Release/app" the three steps give "/w/build/Release", "/w/build" and "/w".
    return PathTools::GetParentFolder(PathTools::GetParentFolder(PathTools::GetParentFolder(modulePath)));
}

Resources::Origin OriginFromSystem()
{
    Resources::Origin origin;
    origin.modulePath = PathTools::GetModuleFilePath();
    std::string programData;
    if (PathTools::GetKnownFolderPath(PathTools::kProgramData, programData))
        origin.programDataFolder = programData;
    // Filled whatever searchWorkingCopy says: the flag only governs the search list, while
    // GetSharedFolder reads this folder directly.
    origin.workingCopyFolder = WorkingCopyOf(origin.modulePath);
    // A module out of the build tree (an installation) reads no source tree.
    origin.searchWorkingCopy = !Platform::IsProgramDataOverridden() &&
                               Platform::IsInBuildTree(origin.modulePath);
    return origin;
}

}  // namespace

Resources::Resources() : Resources(OriginFromSystem()) {}

Resources::Resources(Origin origin) : mOrigin(std::move(origin))
{
    mProgramDataFolder = mOrigin.programDataFolder.value_or("");
    LogInfo(kCategory, "[CONF] ProgramData Path : " + mProgramDataFolder);
    if (!mOrigin.programDataFolder)
        LogError(kCategory, "[CONF] ProgramData not found - Path : " + mProgramDataFolder);
    // Later code appends "/" or "/Shared/" to this text, so it is kept without a separator at its
    // end.
    mProgramDataFolder = PathTools::RemoveTrailingSeparators(mProgramDataFolder);

    LogNotice(kCategory, "[CONF] GetDyLibFullPath filename:" + mOrigin.modulePath);
    if (mOrigin.modulePath.empty()) {
        LogNotice(kCategory, "[CONF] DyLibFullPath not found - Path : " + mOrigin.modulePath);
        return;
    }
    // Only the last extension goes: "app.exe" gives "app", but "libx.so.1" gives "libx.so". With
    // an empty module path the return above leaves the product name empty.
    mProductName = PathTools::RemoveExtension(PathTools::GetFileName(mOrigin.modulePath));
    if (mProductName == "Soundbay 3")
        mProductName = "Soundbay 4";
    LogNotice(kCategory, "[CONF] productname:" + mProductName);
}

Resources::~Resources() = default;

void Resources::EnsureInitialised()
{
    // Fast path without the lock. The acquire load pairs with the release store at the end, so a
    // thread that sees true also sees the complete list.
    if (mInitialised.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(mMutex);
    // Checked again because another thread may have built the list while this one waited. The
    // mutex already orders the two, so a relaxed load is enough.
    if (mInitialised.load(std::memory_order_relaxed))
        return;

    // For a module "/opt/t/bin/app" this is "/opt/t/bin/", and the folder above it is "/opt/t",
    // since GetParentFolder drops the final '/' first.
    const std::string moduleFolder = PathTools::GetParentFolder(mOrigin.modulePath) + "/";
    LogNotice(kCategory, "[CONF] Get Current Binary Folder absolute path:" + moduleFolder);
    const std::string aboveModule = PathTools::GetParentFolder(moduleFolder);
    const std::string workingCopy = GetWorkingCopyFolder() + "/resources/";
    LogNotice(kCategory, "[CONF] Get Working copy resources folder:" + workingCopy);
    const std::string programData = mProgramDataFolder + "/";
    LogNotice(kCategory, "[CONF] Get Program Data Product Absolute path:" + programData);

    // The order is the precedence of the search. Each entry is empty or ends in '/', because
    // FindFile joins folder and name without adding a separator.
    mSearchPaths = {
        moduleFolder, moduleFolder + "resources/", aboveModule + "/resources/", aboveModule + "/",
        "",  // a name as given, relative to the current folder
    };
    // Program data named explicitly wins over the source tree of a developer build.
    if (mOrigin.searchWorkingCopy)
        mSearchPaths.push_back(workingCopy);
    mSearchPaths.push_back(programData);
    mSearchPaths.push_back(programData + "resources/");
    // Must remain the last step: a thread that sees true reads the list without building it.
    mInitialised.store(true, std::memory_order_release);
}

std::string Resources::GetResourcesFolder() const
{
    std::string folder;
    {
        // The lock covers only the copy, so logging happens outside it.
        std::lock_guard<std::mutex> lock(mMutex);
        folder = mResourcesFolder;
    }
    if (folder.empty())
        LogError(kCategory, "Resources Folder not yet defined");
    return folder;
}

void Resources::SetResourcesFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Leaves the search list alone. The folder still comes first in FindFile, as the preferred
    // one, and an empty text clears it.
    mResourcesFolder = WithTrailingSeparator(folder);
}

void Resources::AddNewResourcesPath(const std::string& folder)
{
    LogInfo(kCategory, "AddNewResourcesPath : " + folder);
    // Must run before the lock is taken, as it locks the same non-recursive mutex, and before the
    // insertion, as building the list later would overwrite the new entry.
    EnsureInitialised();
    if (folder.empty())
        return;
    const std::string entry = WithTrailingSeparator(folder);
    std::lock_guard<std::mutex> lock(mMutex);
    // Removing the entry first moves a known folder to the front instead of duplicating it: adding
    // "/b" to {"/a/", "/b/"} gives {"/b/", "/a/"}. The match is on the text, so two spellings of
    // one folder count as different.
    std::erase(mSearchPaths, entry);
    mSearchPaths.insert(mSearchPaths.begin(), entry);
    mResourcesFolder = entry;
}

std::vector<std::string> Resources::GetResourcePaths() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mSearchPaths;
}

bool Resources::FindFile(const std::string& name, std::string& foundFolder, bool warnIfMissing,
                         const std::string& preferredFolder, const std::vector<std::string>& searchPaths,
                         bool quiet)
{
    auto reportMissing = [&](const std::string& message) {
        if (quiet)
            return;
        if (warnIfMissing)
            LogWarning(kCategory, message);
        else
            LogInfo(kCategory, message);
    };
    auto reportFound = [&](const std::string& folder) {
        foundFolder = folder;
        if (!quiet)
            LogInfo(kCategory, "[CONF] File found on " + folder + name);
        return true;
    };

    if (!name.empty() && name.front() == '/') {
        if (Exists(name)) {
            // Cleared so that foundFolder + name is still the full path, as it is for a relative
            // name.
            foundFolder.clear();
            return true;
        }
        reportMissing("[CONF] File not found: " + name);
        return false;
    }
    // With no preferred folder this tests the name relative to the current folder, before any
    // search path. This attempt is not listed in the message for a missing file.
    if (Exists(preferredFolder + name))
        return reportFound(preferredFolder);
    std::string tried;
    for (const std::string& folder : searchPaths) {
        if (Exists(folder + name))
            return reportFound(folder);
        tried += folder + name + "\n";
    }
    reportMissing("[CONF] File not found on " + tried);
    return false;
}

bool Resources::FindFile(const std::string& name, std::string& foundFolder, bool warnIfMissing, bool quiet)
{
    EnsureInitialised();
    std::string preferred;
    std::vector<std::string> searchPaths;
    {
        // Copies are taken under the lock so that the disk is searched without it, and a
        // concurrent AddNewResourcesPath cannot disturb the loop.
        std::lock_guard<std::mutex> lock(mMutex);
        preferred = mResourcesFolder;
        searchPaths = mSearchPaths;
    }
    return FindFile(name, foundFolder, warnIfMissing, preferred, searchPaths, quiet);
}

std::string Resources::GetSharedFolder() const
{
    // The working copy comes before the program data. Nothing is remembered, so a folder created
    // later is found by the next call.
    for (const std::string& candidate :
         {GetWorkingCopyFolder() + "/resources/Shared/", mProgramDataFolder + "/Shared/"}) {
        if (Exists(candidate))
            return candidate;
    }
    throw std::runtime_error("ERROR : unable to find Shared folder");
}

std::string Resources::GetPacksImagesFolder() const
{
    // Only the Shared folder is known to exist; the subfolder is not tested. The exception of
    // GetSharedFolder passes through.
    return GetSharedFolder() + "images/an8_images/packs";
}

std::string Resources::FindDyLibFolder(const std::string& name) const
{
    const std::string fileName = Platform::LibraryFileName(name);
    for (const std::string& folder :
         {PathTools::GetParentFolder(mOrigin.modulePath), Platform::InstallLibraryFolder()}) {
        // The module's folder is empty when its path is empty or a bare name. Without this check
        // the test would look for the library in the root folder.
        if (!folder.empty() && Exists(folder + "/" + fileName))
            return folder;
    }
    // Last resort, after both known folders: the loader names the file and only its folder is
    // returned.
    if (const auto located = Platform::LocateWithSystemLoader(fileName))
        return PathTools::GetParentFolder(*located);
    throw std::runtime_error("ERROR : unable to find " + name + " folder");
}

std::string Resources::GetDyLibFullPath(const std::string& name) const
{
    // Uses the same file name as the lookup, so the result is the file that was found there; the
    // exception for a missing library passes through.
    return FindDyLibFolder(name) + "/" + Platform::LibraryFileName(name);
}

std::string Resources::GetWorkingCopyFolder() const
{
    return mOrigin.workingCopyFolder;
}

}  // namespace Velmara

/*
 * Resolves each kind of folder to a path. User folders come from XDG variables or the user-dirs
 * file and fall back to places below the home folder. Program data instead follows an override
 * variable or the installation of a program, which LookForProgramDataAs can replace through
 * mutex-guarded state shared by the process. Folders are looked up afresh on every call, so a
 * changed environment or owner takes effect at the next question.
 */
#include "basictools/platform/KnownFolders.h"

#include "basictools/platform/BuildLayout.h"
#include "basictools/platform/ModulePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace Velmara::Platform {

namespace {

constexpr const char* kVendorProductFolder = "/Velmara/TessaroCenter";
constexpr const char* kVendorSharedFolder = "/Velmara/Shared";
constexpr const char* kProgramDataVariable = "TESSARO_DATA_DIR";

std::string WithoutTrailingSlashes(std::string path)
{
    // Stops at one character so that the root "/" survives; "/a/b//" becomes "/a/b".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers take their default.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return WithoutTrailingSlashes(value);
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<std::string> HomeFolder()
{
    // $HOME wins over the password database, which is asked only when the variable is unset or
    // empty.
    if (auto home = Environment("HOME"))
        return home;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no suggestion; 16384 bytes then serve. An entry too large for
    // the buffer makes getpwuid_r fail, and no home is found.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
        result->pw_dir == nullptr || *result->pw_dir == '\0')
        return std::nullopt;
    // pw_dir points into the local buffer, so the path must be copied into a string before
    // returning.
    return WithoutTrailingSlashes(result->pw_dir);
}

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
std::optional<std::string> BaseFolder(const char* variable, const char* homeRelativeDefault)
{
    // A relative value is ignored and the default used, as if the variable were unset.
    if (auto value = Environment(variable); value && value->front() == '/')
        return value;
    if (auto home = HomeFolder())
        return *home + homeRelativeDefault;
    return std::nullopt;
}

// A folder named in the user's "user-dirs.dirs": a quoted "$HOME/..." or absolute path.
std::optional<std::string> UserDirsEntry(const std::string& key, const std::string& home)
{
    const auto configHome = BaseFolder("XDG_CONFIG_HOME", "/.config");
    if (!configHome)
        return std::nullopt;
    std::ifstream file(*configHome + "/user-dirs.dirs");
    const std::string prefix = key + "=\"";
    for (std::string line; std::getline(file, line);) {
        // The key must start the line, which skips comment lines. The length test makes the
        // closing quote a different character from the opening one, so a line that ends right
        // after KEY=" does not match.
        if (line.compare(0, prefix.size(), prefix) != 0 || line.size() < prefix.size() + 1 ||
            line.back() != '"')
            continue;
        // For XDG_DESKTOP_DIR="$HOME/Desk" the prefix takes 17 of 28 characters, leaving the 10 of
        // $HOME/Desk; with the home /home/user the result is /home/user/Desk.
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        else if (value.empty() || value.front() != '/')
            return std::nullopt;
        // The first well-formed line for the key decides; later ones are not read. "$HOME/" ends
        // up as the home folder itself.
        return WithoutTrailingSlashes(value);
    }
    return std::nullopt;
}

// Desktop, Downloads, Documents: the XDG user folder, else the usual folder below home when it
// exists, else home itself.
std::optional<std::string> UserFolder(const std::string& key, const char* usualName)
{
    const auto home = HomeFolder();
    if (!home)
        return std::nullopt;
    // A folder named by the user is returned without checking that it exists; only the usual name
    // below is checked.
    if (auto named = UserDirsEntry(key, *home))
        return named;
    const std::string usual = *home + "/" + usualName;
    return IsFolder(usual) ? usual : *home;
}

struct ProgramDataOwner {
    std::mutex mutex;
    std::string programPath;  // empty: the running program
};

// A function-local static is built on first use, under the language's thread-safe initialization,
// so callers need no set-up.
ProgramDataOwner& Owner()
{
    static ProgramDataOwner owner;
    return owner;
}

// The program whose place decides where the program data is.
std::string ProgramDataOwnerPath()
{
    ProgramDataOwner& owner = Owner();
    std::lock_guard lock(owner.mutex);
    // Returns a copy made under the lock, so the caller can go on using it while another thread
    // changes the owner.
    return owner.programPath;
}

std::optional<std::string> ProgramDataFolder()
{
    const std::vector<std::string> candidates = ProgramDataCandidates();
    for (const std::string& candidate : candidates)
        if (IsFolder(candidate))
            return candidate;
    // When none exists the first candidate is still returned, so this function never comes back
    // empty. front() relies on ProgramDataCandidates giving at least one entry, which it does on
    // both its paths.
    return candidates.front();
}

std::optional<std::string> BelowBaseFolder(const char* variable, const char* homeRelativeDefault,
                                           const char* folder = kVendorProductFolder)
{
    auto base = BaseFolder(variable, homeRelativeDefault);
    if (!base)
        return std::nullopt;
    return *base + folder;
}

}  // namespace

std::optional<std::string> FindFolder(Folder folder)
{
    switch (folder) {
        case Folder::ProgramData:
            return ProgramDataFolder();
        case Folder::Programs:
            return InstallPrefix();
        case Folder::Desktop:
            return UserFolder("XDG_DESKTOP_DIR", "Desktop");
        case Folder::Downloads:
            return UserFolder("XDG_DOWNLOAD_DIR", "Downloads");
        case Folder::Documents:
            return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
        case Folder::Profile:
            return HomeFolder();
        case Folder::UserConfig:
            return BelowBaseFolder("XDG_CONFIG_HOME", "/.config");
        case Folder::UserData:
            return BelowBaseFolder("XDG_DATA_HOME", "/.local/share");
        case Folder::SharedData:
            return BelowBaseFolder("XDG_DATA_HOME", "/.local/share", kVendorSharedFolder);
    }
    return std::nullopt;
}

bool IsProgramDataOverridden()
{
    return Environment(kProgramDataVariable).has_value();
}

std::vector<std::string> ProgramDataCandidates()
{
    // The override stands alone even if its folder does not exist: the installation is then not
    // tried.
    if (auto overridden = Environment(kProgramDataVariable))
        return {*overridden};
    const std::string owner = ProgramDataOwnerPath();
    // With no owner set, the address of a function in this library finds the module it is linked
    // into, which may be a shared library rather than the program.
    const std::string program = owner.empty() ? ModulePathOf(reinterpret_cast<const void*>(&FindFolder))
                                              : owner;
    // An owner whose prefix cannot be told falls back to the prefix of the running installation.
    const std::string prefix = owner.empty() ? InstallPrefix()
                                             : PrefixOfProgram(owner).value_or(InstallPrefix());
    std::vector<std::string> candidates{InstallDataFolder(prefix)};
    // The source tree comes second, so an existing data folder below the prefix wins even for a
    // program in the build tree.
    if (IsInBuildTree(program))
        candidates.push_back(SourceTreeFolder() + "/resources");
    return candidates;
}

void LookForProgramDataAs(const std::string& programPath)
{
    ProgramDataOwner& owner = Owner();
    std::lock_guard lock(owner.mutex);
    owner.programPath = programPath;
}

std::optional<std::string> MissingProgramData(const std::string& programName)
{
    constexpr const char* kBaseParameters = "param_base.xml";
    std::error_code error;
    // Dereferencing is valid because ProgramDataFolder always holds a path. Only that one folder
    // is searched for the file; the message lists all candidates.
    if (std::filesystem::is_regular_file(*ProgramDataFolder() + "/" + kBaseParameters, error))
        return std::nullopt;
    std::string message = programName + ": its program data (" + kBaseParameters + ") is in none of:";
    for (const std::string& candidate : ProgramDataCandidates())
        message += "\n  " + candidate;
    message += "\nInstall the programs again, or name the data folder in $" +
               std::string(kProgramDataVariable) + ".";
    return message;
}

}  // namespace Velmara::Platform

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// What the file multi-column browser does with the user's files: the names Save As takes, the
// paths it may write into its parameter, file removal (its user folders: UserFolders).
namespace Velmara::JuceVelmaraLib {

// The longest name the Save As popup takes.
constexpr std::size_t kSaveAsNameMaxLength = 32;

// What Save As does with a name typed for the user directory.
struct SaveAsDecision {
    enum class Action { Refuse, AskToReplace, Write };
    Action action = Action::Refuse;
    std::filesystem::path target;  // the user directory / (name + the first extension)
    std::string question;          // for AskToReplace
};

// Whether Save As can run: not without a user directory ("User folder is none. Can't save file."
// at debug on "init").
bool CanSaveAs(const std::filesystem::path& userDirectory);
// Refuses an empty name and any the system cannot take as a file name (IsReservedSystemName: a
// separator, "." or ".." and other dots first or last, CON, ...); asks before replacing an
// existing file; else writes. Without extensions the name alone.
SaveAsDecision DecideSaveAs(const std::string& name, const std::filesystem::path& userDirectory,
                            const std::vector<std::string>& extensions);
// "File '<name>' already exists. Do you want to replace it?"
std::string ReplaceQuestion(const std::string& name);

// Whether the path fits a text parameter of that many bytes; one that does not is logged on "gui"
// and must not be written, as it would be cut.
bool PathFitsParameter(const std::string& path, int maxTextLength);

// Removes the file (or empty folder). True when it is gone, also when something else removed it
// first; a failure is logged on "MCBFileBrowser" and gives false.
bool RemoveMCBFile(const std::filesystem::path& path);

}  // namespace Velmara::JuceVelmaraLib

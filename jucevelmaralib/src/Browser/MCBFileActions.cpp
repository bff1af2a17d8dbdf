/*
 * Decides what a typed save name leads to, checks a path's length and removes files, in free
 * functions that keep no state; disk calls use the error_code overloads, so a disk failure comes
 * back as a value and not as a filesystem exception.
 */
#include "jucevelmaralib/src/Browser/MCBFileActions.h"

#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

bool CanSaveAs(const fs::path& userDirectory)
{
    if (!userDirectory.empty())
        return true;
    LOG_DEBUG("init", "User folder is none. Can't save file.");
    return false;
}

SaveAsDecision DecideSaveAs(const std::string& name, const fs::path& userDirectory,
                            const std::vector<std::string>& extensions)
{
    SaveAsDecision decision;
    // Returned untouched, the decision is Refuse with an empty target.
    if (name.empty() || IsReservedSystemName(name) != 0)
        return decision;
    // The extension is appended to the text, not swapped in, so "Kick.v2" becomes "Kick.v2.wav".
    decision.target = userDirectory / (name + (extensions.empty() ? std::string() : extensions.front()));
    std::error_code error;
    if (fs::exists(decision.target, error)) {
        decision.action = SaveAsDecision::Action::AskToReplace;
        decision.question = ReplaceQuestion(name);
    } else {
        decision.action = SaveAsDecision::Action::Write;
    }
    return decision;
}

std::string ReplaceQuestion(const std::string& name)
{
    return "File '" + name + "' already exists. Do you want to replace it?";
}

bool PathFitsParameter(const std::string& path, int maxTextLength)
{
    // A negative length is raised to 0 before the cast; as an unsigned number -1 would be huge and
    // let any path through.
    if (path.size() <= static_cast<std::size_t>(std::max(maxTextLength, 0)))
        return true;
    LOG_ERROR("gui", "The path ", path, " is longer than the ", maxTextLength,
              " bytes its parameter holds; it is not written");
    return false;
}

bool RemoveMCBFile(const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
    // A file that was not there sets no error, so the error is tested and not the result of
    // remove.
    if (!error)
        return true;
    LOG_ERROR("MCBFileBrowser", "Failed to remove file", path.string(), "Error code:", error.message());
    return false;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Runs an external parser program into a scratch folder and takes over its output only after a
 * clean finish. RunTutorialParser checks its inputs, makes the scratch folder, starts the child
 * and blocks until it ends; Judge then turns the exit status and the folder's contents into an
 * outcome and moves the files. Failures travel back as empty optionals or false, and end up as the
 * message in the ParserOutcome.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoParserRun.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/platform/SpawnSession.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

// Names both the program and its folder under the user data folder, so the default path ends in
// "parse_tuto/parse_tuto".
constexpr const char* kParserProgram = "parse_tuto";

// An empty folder beside the tutorials folder (same file system, so its files move by rename).
std::optional<fs::path> MakeFreshFolder(const fs::path& tutorialsFolder)
{
    std::error_code error;
    const fs::path parent = tutorialsFolder.parent_path();
    // The error is not looked at here: if the parent is still missing, mkdtemp fails and reports
    // it.
    fs::create_directories(parent, error);
    // mkdtemp overwrites the six X characters in place, so the pattern must be a mutable string;
    // afterwards it holds the real folder name.
    std::string pattern = (parent / ".parse_tuto-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return std::nullopt;
    return fs::path(pattern);
}

// The child's exit status, or nothing when it could not be started or did not exit normally.
std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              std::string& failure)
{
    const pid_t child = SpawnInNewSession(program, arguments);
    if (child == 0) {
        failure = "The parser couldn't be started: " + std::string(std::strerror(errno));
        return std::nullopt;
    }
    int status = 0;
    // A signal handler can interrupt waitpid with EINTR while the child still runs, so the wait is
    // repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit status; WEXITSTATUS means something only after this
    // check.
    if (!WIFEXITED(status)) {
        failure = "Error parsing the tutorial, the parser was stopped.";
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

// Subfolders are left out. A folder that can't be opened gives an empty list, which Judge reports
// as no generated files.
std::vector<fs::path> RegularFilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files.push_back(entry.path());
    return files;
}

bool MoveInto(const std::vector<fs::path>& files, const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    for (const fs::path& file : files) {
        fs::rename(file, folder / file.filename(), error);
        if (error)
            return false;
    }
    return true;
}

// Nothing is moved until the status is 0 and at least one file was found.
ParserOutcome Judge(const fs::path& fresh, const fs::path& tutorialsFolder, std::optional<int> status,
                    const std::string& failure)
{
    if (!status)
        return {false, failure};
    if (*status != 0)
        return {false, "Error parsing the tutorial, the parser failed (exit status " +
                           std::to_string(*status) + "). The tutorials were kept."};
    const std::vector<fs::path> files = RegularFilesIn(fresh);
    if (files.empty())
        return {false, "Error parsing the tutorial, no file were generated. Check the Tuto ID."};
    if (!MoveInto(files, tutorialsFolder))
        return {false,
                "Error parsing the tutorial, the files could not be moved into " + tutorialsFolder.string()};
    return {true, "Tutorials successfully parsed"};
}

}  // namespace

std::string DefaultParserFolder()
{
    const std::optional<std::string> userData = Platform::FindFolder(Platform::Folder::UserData);
    return userData ? *userData + "/" + kParserProgram : std::string();
}

ParserOutcome RunTutorialParser(const std::string& parserFolder, const std::string& tutorialsFolder,
                                const std::string& id)
{
    if (id.empty())
        return {false, "Error parsing the tutorial (internal)."};
    std::error_code error;
    // Only the folder is checked; a missing program shows up later as a failed start.
    if (parserFolder.empty() || !fs::is_directory(parserFolder, error))
        return {false, "The parser hasn't been found in : " + parserFolder + "/"};
    fs::path tutorials(tutorialsFolder);
    // "/a/tutorials/" has no file name, and its parent_path is "/a/tutorials". Without this step
    // the scratch folder would be made inside the tutorials folder instead of beside it.
    if (!tutorials.has_filename())
        tutorials = tutorials.parent_path();
    const std::optional<fs::path> fresh = MakeFreshFolder(tutorials);
    if (!fresh)
        return {false, "Error parsing the tutorial, no folder could be made beside " + tutorialsFolder};
    const fs::path folder(parserFolder);
    std::string failure;
    const std::optional<int> status = RunAndWait(
        (folder / kParserProgram).string(),
        {"-id", id, "-o", fresh->string() + "/", "-token", (folder / "token.json").string()}, failure);
    // Judge must run before remove_all, because it moves the files out of the scratch folder.
    ParserOutcome outcome = Judge(*fresh, tutorials, status, failure);
    fs::remove_all(*fresh, error);
    return outcome;
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor

#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorRecords.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara {
class SpellChecker;
}

// The editor's work on tutorial files and folders, without JUCE. Folder failures throw
// std::filesystem::filesystem_error naming the call; files already copied stay.
namespace Velmara::JuceVelmaraLib::TutoEditor {

// A tutorial of the runner's list: its name and the path of its file.
using TutoFileEntry = std::pair<std::string, std::string>;

// The local time as "%d-%B_%H-%M-%S" in the classic locale, such as "05-March_14-07-09".
std::string MakeTimestamp(std::chrono::system_clock::time_point time);

// "Wrong character in tutorial name !" when the name is empty or holds a character outside
// letters, digits and "._- (){}[]&'" (it becomes a file name).
std::optional<std::string> CheckTutorialName(const std::string& name);

// Whether files under the program data folder `resources` may be written: only while it is the
// source tree's resources folder.
bool IsWritableProgramData(const std::string& resources, const std::string& sourceResources);

// Copies every tutorial to "<folder>/<name>.xml" and the files of `presetsFolder` (when it exists)
// into "<folder>/presets", with folder = "<destination>/export_tutorials_<timestamp>"; then writes
// "<folder>.zip" holding the same files under names relative to the folder. Answers the folder.
std::string ExportAllTutorials(const std::string& destination, const std::vector<TutoFileEntry>& tutorials,
                               const std::string& presetsFolder, const std::string& timestamp);

// Copies the files of the tutorials folder into "tutorials_backup_<timestamp>" beside it when it
// holds at least one ".xml" file; creates a missing tutorials folder instead. Answers the backup
// folder, or empty when none was made.
std::string BackupTutorialsFolder(const std::string& tutorialsFolder, const std::string& timestamp);

// In the screen element of `text` that follows `start` (up to its "</screen>"), each "<zone .../>"
// without "parent" whose id and rectangle equal a zone of `zones` that has a parent name is
// rewritten with x, y, w, h, id, parent and offset-y; everything else is left as it was.
void RewriteZoneElements(std::string& text, std::size_t start, const std::vector<TutoZone>& zones);

// Appends "<word> -> <suggestion> <suggestion> ..." for each word of `text` (split at white space,
// one trailing "?,;:!+&-." dropped) the checker rejects and has suggestions for.
void AppendSpellWarnings(const SpellChecker& checker, const std::string& text,
                         std::vector<std::string>& warnings);

// Replaces `to` atomically by a copy of `from`.
void CopyReplacing(const std::string& from, const std::string& to);

// Moves the file over `to` (replacing it), also from another file system.
void MoveFileReplacing(const std::string& from, const std::string& to);

// The text of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib::TutoEditor

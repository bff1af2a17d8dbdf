#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
struct PresetDataId;
}

// The pack text exports and the comments import, over a pack's preset identities. Each file is
// built in memory and written atomically over any file of its name; a file that cannot be written
// ends with "Error when trying to open file" (an error). They run on the controller's worker.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class IOperationStatus;

using PresetIds = std::vector<PresetDataId>;
// Whether the preset's file can be read now.
using IsPresetReadable = std::function<bool(const PresetDataId&)>;

// {pack}.csv: the header and one line per readable preset; a
// cancel keeps the lines so far and ends with "Export cancelled".
void ExportPackCsv(const PresetIds& presets, const std::string& pack, const std::filesystem::path& file,
                   const IsPresetReadable& readable, IOperationStatus& status);
// {pack}_COMMENTS.csv: relative path and comment of every preset.
void ExportComments(const PresetIds& presets, const std::filesystem::path& file, IOperationStatus& status);
// {pack}_ARTISTS.csv: name and artist of every preset; the message stays "Exporting artists to csv".
void ExportArtists(const PresetIds& presets, const std::filesystem::path& file, IOperationStatus& status);
// preset_spell_issues.txt: one message a line (an empty file when there is none).
void ExportSpellIssues(const std::vector<std::string>& messages, const std::filesystem::path& file,
                       IOperationStatus& status);

// Writes each comment of the comments file into the preset at presets root / relative path, in
// one pass; it stops at the first malformed line, refused path (absolute or with ".."), unreadable
// preset or failed write, the lines before it keeping their effect. A failed write keeps the old file.
void ImportComments(const std::filesystem::path& file, const std::filesystem::path& presetsRoot,
                    IOperationStatus& status);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

#pragma once

#include "jucevelmaralib/src/sounddesign/CsvText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {
struct PresetDataId;
}

// The text files about a pack that sound designers review in a spreadsheet: the pack CSV, the
// comments file (read back by the comments import) and the artists file. Fields go through CSV
// quoting, so a value with a separator, a quote or a line break reads back whole.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

inline constexpr char kCsvSeparator = ';';

// "Preset;Designer;Bank;Instrument;Type;Subtype;Artist;Comment;" (nine fields, the last empty).
std::string PackCsvHeader();
// name;designer;bank;instrument name;type;subtype;artist;comment, the comment's ";" turned to ".".
std::string PackCsvLine(const PresetDataId& id, const std::string& instrumentName);
// name;artist.
std::string ArtistsLine(const PresetDataId& id);

// {factory bank name}/Factory|User/{bank}/{name} with "/" separators: the place of the preset below
// the presets root.
std::string RelativePresetPath(const PresetDataId& id, const std::string& factoryBankName);
// relative path;comment, the comment's ";" turned to "."; the path quoted when it holds "," or ";".
std::string CommentsLine(const std::string& relativePath, const std::string& comment);

// One record of a comments file: its text (for messages), and the path and comment it gives when
// it is well formed.
struct CommentEntry {
    std::string text;
    std::optional<std::string> path;
    std::string comment;
};

// The records of a comments file. A record is a path, the first "," or ";" and a comment; a quoted
// path or comment (quotes doubled inside) may hold separators and line breaks. Reading stops after
// the first record without a separator (an empty line too), which comes back without a path.
std::vector<CommentEntry> ReadCommentEntries(std::string_view text);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

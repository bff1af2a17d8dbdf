/*
 * Writes pack data to text files and reads edited comments back into preset files. Each export
 * builds its whole text in memory and hands it to WriteText once, which reports a failure itself,
 * so callers only have to avoid covering that error with a later message. The import goes the
 * other way, entry by entry, and changes preset files as it goes. Outcomes reach the caller only
 * through the status object.
 */
#include "jucevelmaralib/src/sounddesign/PackTextExports.h"

#include "jucevelmaralib/src/sounddesign/OperationStatus.h"
#include "jucevelmaralib/src/sounddesign/PackTextFiles.h"

#include "basictools/files/AtomicFile.h"
#include "jucevelmaralib/src/Preset/ImportedFiles.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetBundle.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <fstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

// One preset's share of the progress: 0.25 for a pack of four. The empty case avoids a division by
// zero.
double Step(const PresetIds& presets)
{
    return presets.empty() ? 0.0 : 1.0 / static_cast<double>(presets.size());
}

// Writes the text; on failure reports it and answers false.
bool WriteText(const std::filesystem::path& file, const std::string& text, IOperationStatus& status)
{
    // The error is set here, so a caller that gets false must leave the message alone.
    if (WriteFileAtomicallyClearingStale(file, text))
        return true;
    status.SetMessage(kCannotOpenFile, IOperationStatus::kError);
    return false;
}

// One line per preset, with the progress moved by one step each.
std::string LinesOf(const PresetIds& presets, const std::function<std::string(const PresetDataId&)>& line,
                    IOperationStatus& status)
{
    // Steps are added to whatever progress the status already shows, and a cancel request is not
    // looked at.
    std::string text;
    for (const auto& id : presets) {
        text += line(id) + "\n";
        status.AddProgress(Step(presets));
    }
    return text;
}

std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    // Opened as binary so that line ends reach the parser unchanged. A file that cannot be opened
    // gives no value, which is distinct from an empty text.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return ReadWholeFile(in);
}

// Writes one entry's comment; false with the error message set when it cannot.
bool ImportComment(const CommentEntry& entry, const std::filesystem::path& root, IOperationStatus& status)
{
    // The comma expression sets the message and then returns false. The same form is used for each
    // failure below, and the entry's own text tells the user which line failed.
    if (!entry.path)
        return status.SetMessage("Bad formatted: " + entry.text, IOperationStatus::kError), false;
    // The path comes from a text file that was edited outside the program, so it is resolved
    // against the presets root before any file is read or written.
    const auto path = ImportedFiles::SafePathInside(root, *entry.path);
    if (!path)
        return status.SetMessage("Refused preset path: " + entry.text, IOperationStatus::kError), false;
    // The whole preset is loaded, only its comment is replaced, and the result goes back to the
    // same file. Writing without reading first would lose the other fields.
    PresetData preset;
    if (!PresetData::ReadPresetFile(*path, preset, 0))
        return status.SetMessage("Cannot load preset " + entry.text, IOperationStatus::kError), false;
    preset.id.comment = entry.comment;
    if (!PresetData::WritePresetFile(*path, preset))
        return status.SetMessage("Cannot write comment for " + entry.text, IOperationStatus::kError), false;
    return true;
}

}  // namespace

void ExportPackCsv(const PresetIds& presets, const std::string& pack, const std::filesystem::path& file,
                   const IsPresetReadable& readable, IOperationStatus& status)
{
    status.SetMessage("Exporting " + pack + " to CSV", IOperationStatus::kSuccess);
    std::string text = PackCsvHeader() + "\n";
    bool cancelled = false;
    // Unreadable presets are skipped before the cancel check and add no row and no progress: with
    // one of four unreadable, the rows add 0.75.
    for (const auto& id : presets) {
        if (!readable(id))
            continue;
        // The assignment inside the condition is intended. The flag outlives the loop because the
        // rows gathered so far are still written, and only then is the cancel reported.
        if ((cancelled = status.IsCancelRequested()))
            break;
        text += PackCsvLine(id, InstrumentRegistry::GetInstrumentNameOrEmpty(id.instrument)) + "\n";
        status.AddProgress(Step(presets));
    }
    // On failure the error stays the last message, even if the run was also cancelled.
    if (!WriteText(file, text, status))
        return;
    if (cancelled) {
        status.SetProgress(1.0);
        return status.SetMessage("Export cancelled", IOperationStatus::kProgress);
    }
    status.SetMessage("Successfully exported to CSV", IOperationStatus::kSuccess);
}

void ExportComments(const PresetIds& presets, const std::filesystem::path& file, IOperationStatus& status)
{
    status.SetMessage("Exporting comments to text", IOperationStatus::kSuccess);
    // A product without a factory bank name passes an empty one to the path builder.
    const auto line = [](const PresetDataId& id) {
        return CommentsLine(
            RelativePresetPath(id, InstrumentRegistry::GetFactoryBankName(id.instrument).value_or("")),
            id.comment);
    };
    // The result is kept because progress goes to 1.0 either way, while the success message may
    // only follow a successful write.
    const bool written = WriteText(file, LinesOf(presets, line, status), status);
    status.SetProgress(1.0);
    if (written)
        status.SetMessage("Successfully exported comments to text", IOperationStatus::kSuccess);
}

void ExportArtists(const PresetIds& presets, const std::filesystem::path& file, IOperationStatus& status)
{
    status.SetMessage("Exporting artists to csv", IOperationStatus::kSuccess);
    // LinesOf adds to the current value, so the count starts from zero here.
    status.SetProgress(0.0);
    // The result is not needed: no success message follows, so the last message is either the
    // opening one or the write error.
    WriteText(file, LinesOf(presets, ArtistsLine, status), status);
    status.SetProgress(1.0);
}

void ExportSpellIssues(const std::vector<std::string>& messages, const std::filesystem::path& file,
                       IOperationStatus& status)
{
    status.SetMessage("Exporting spell issues to text", IOperationStatus::kSuccess);
    std::string text;
    // Messages are written as given, one after another, without progress steps; progress jumps to
    // 1.0 after the write.
    for (const auto& message : messages)
        text += message + "\n";
    const bool written = WriteText(file, text, status);
    status.SetProgress(1.0);
    if (written)
        status.SetMessage("Successfully exported spell issues to text", IOperationStatus::kSuccess);
}

void ImportComments(const std::filesystem::path& file, const std::filesystem::path& presetsRoot,
                    IOperationStatus& status)
{
    status.SetMessage("Importing comments into presets", IOperationStatus::kInformation);
    const auto text = ReadText(file);
    if (!text)
        return status.SetMessage(kCannotOpenFile, IOperationStatus::kError);
    // Stops at the first entry that fails, leaving its error as the last message. Comments already
    // written stay in their presets: if the third entry fails, the first two are kept. A cancel is
    // noticed between entries and leaves the opening message in place.
    for (const auto& entry : ReadCommentEntries(*text)) {
        if (status.IsCancelRequested() || !ImportComment(entry, presetsRoot, status))
            return;
    }
    status.SetMessage("Successfully import comments into presets", IOperationStatus::kSuccess);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

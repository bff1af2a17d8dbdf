/*
 * Turns preset identities into lines of the pack, artists and comments files, and turns the text
 * of a comments file back into records. Writing and reading must agree on quoting: a path is
 * quoted when it holds either separator the reader splits at. Functions return lines without an
 * ending, so the caller adds it.
 */
#include "jucevelmaralib/src/sounddesign/PackTextFiles.h"

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

constexpr std::string_view kCommentsSeparators = ",;";

std::string CommentText(std::string comment)
{
    // Done before quoting, so a semicolon alone never causes a comment to be quoted: "a;b" is
    // written as a.b.
    std::replace(comment.begin(), comment.end(), kCsvSeparator, '.');
    return comment;
}

std::string LineWithoutEnding(std::string_view text, std::size_t start)
{
    std::string line;
    ReadCsvField(text, start, {}, line);
    return line;
}

// Reads the record at pos and moves pos past its line ending.
CommentEntry ReadCommentEntry(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    std::string path;
    pos = ReadCsvField(text, pos, kCommentsSeparators, path);
    // The path field ended at a line ending or at the end of the text, so there is no separator.
    // The record then returns its raw line for the message.
    if (pos == text.size() || kCommentsSeparators.find(text[pos]) == std::string_view::npos) {
        pos = text.size();
        return {LineWithoutEnding(text, start), std::nullopt, {}};
    }
    CommentEntry entry{{}, std::move(path), {}};
    // No separators are passed here, so later ones belong to the comment: "A/B;one, two" gives
    // "one, two".
    pos = ReadCsvField(text, pos + 1, {}, entry.comment);
    // Cut before the line ending is skipped, so messages show "A/B;ok" without its "\r\n".
    entry.text = std::string(text.substr(start, pos - start));
    pos += LineEndingLength(text, pos);
    return entry;
}

}  // namespace

std::string PackCsvHeader()
{
    return FormatCsvRow(
        {"Preset", "Designer", "Bank", "Instrument", "Type", "Subtype", "Artist", "Comment", ""},
        kCsvSeparator);
}

std::string PackCsvLine(const PresetDataId& id, const std::string& instrumentName)
{
    return FormatCsvRow({id.name, id.soundDesigner, id.bank, instrumentName, id.type, id.subtype, id.artist,
                         CommentText(id.comment)},
                        kCsvSeparator);
}

std::string ArtistsLine(const PresetDataId& id)
{
    return FormatCsvRow({id.name, id.artist}, kCsvSeparator);
}

std::string RelativePresetPath(const PresetDataId& id, const std::string& factoryBankName)
{
    std::string path = PresetSlots::GetPresetFilePath(id, factoryBankName, id.isFactory).generic_string();
    // Outside Windows, generic_string leaves backslashes as they are, so they are replaced here.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string CommentsLine(const std::string& relativePath, const std::string& comment)
{
    const std::string path = QuoteCsvField(relativePath, ',');
    // Quoting for the comma comes first, and the semicolon is tried only if that changed nothing.
    // Applying both would quote an already quoted path again.
    return (path != relativePath ? path : QuoteCsvField(relativePath, kCsvSeparator)) + kCsvSeparator +
           QuoteCsvField(CommentText(comment), kCsvSeparator);
}

std::vector<CommentEntry> ReadCommentEntries(std::string_view text)
{
    std::vector<CommentEntry> entries;
    for (std::size_t pos = 0; pos < text.size();) {
        entries.push_back(ReadCommentEntry(text, pos));
        // The broken record stays as the last entry, so the caller can report it after handling
        // those before it.
        if (!entries.back().path)
            break;
    }
    return entries;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

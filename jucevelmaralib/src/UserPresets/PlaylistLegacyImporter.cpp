/*
 * Turns the playlist XML into plain structs, plans the file copies they need and carries those
 * copies out on disk. ParseFromFile fills the playlists, UpdatePathPresetToMove drops or skips
 * what cannot be copied and fills the moves, and CopyPlaylists takes those moves. The uuid given
 * to a preset while parsing later names its destination folder, so the same playlist list has to
 * go through both steps. Failures come back as false with a log line; the exceptions thrown while
 * reading the XML are caught in ParseFromFile.
 */
#include "jucevelmaralib/src/UserPresets/PlaylistLegacyImporter.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"
#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <system_error>

namespace Velmara::JuceVelmaraLib::PlaylistLegacyImporter {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLegacyCategory = "init";

// Throws when the attribute is missing. ReadPlaylist lets that pass up to ParseFromFile, where a
// single missing "name" or "path" empties the whole result.
std::string RequiredAttribute(const xml_tools::Node& node, const char* name)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    if (attribute == nullptr)
        throw std::runtime_error(std::string("Attribute (") + name + ") required not defined");
    return std::string(xml_tools::ValueOf(*attribute));
}

std::string OptionalAttribute(const xml_tools::Node& node, const char* name)
{
    const xml_tools::Attribute* attribute = node.first_attribute(name);
    return attribute == nullptr ? std::string() : std::string(xml_tools::ValueOf(*attribute));
}

// Presets keep the order of the XML, and their index is their position in it. All text is copied
// into strings, so the result outlives the XML document.
LegacyPlaylist ReadPlaylist(const xml_tools::Node& node, int index)
{
    LegacyPlaylist playlist{index, RequiredAttribute(node, "name"), OptionalAttribute(node, "notes"), {}};
    for (const xml_tools::Node* preset = node.first_node("preset"); preset != nullptr;
         preset = preset->next_sibling("preset")) {
        std::string path = RequiredAttribute(*preset, "path");
        // Has to come before the name is derived, which looks for '/' only: "Bank\Lead" becomes
        // "Bank/Lead" and yields the name "Lead".
        std::replace(path.begin(), path.end(), '\\', '/');
        std::string name = OptionalAttribute(*preset, "name");
        // Without a name the last part of the path is used. A path with no '/' is taken whole,
        // because npos + 1 wraps to 0.
        if (name.empty())
            name = path.substr(path.find_last_of('/') + 1);
        playlist.presets.push_back(
            {static_cast<int>(playlist.presets.size()), std::move(path), std::move(name), MakeUuid()});
    }
    return playlist;
}

// Whether the path lies inside the folder, by their text once "." and ".." are resolved.
bool IsInside(const fs::path& path, const fs::path& folder)
{
    // For the folder "/old/Gig", "/old/Gig/a/../b" gives "b" and is inside, while "/old/Gig/../x"
    // gives "../x" and is not. An empty result means that no relative path exists, and "." is the
    // folder itself. Links on disk are not followed.
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

std::string MakeUuid()
{
    // An mt19937 may not be used by several threads at once, so each thread seeds its own on first
    // use.
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string uuid = "%%%%-%%%%-%%%%-%%%%";
    for (char& c : uuid)
        if (c == '%')
            c = "0123456789abcdef"[digit(engine)];
    return uuid;
}

bool IsFolderName(const std::string& name)
{
    // The character is taken as unsigned, since a UTF-8 byte from 0x80 up would be negative as a
    // signed char and count as a control character. ".." is refused anywhere in the name, so
    // "a..b" fails too.
    return PresetBrowserModel::CheckName(name) == 0 && name.find("..") == std::string::npos &&
           name.find_first_of("/\\") == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool ParseFromFile(std::vector<LegacyPlaylist>& out, const fs::path& xmlPath)
{
    // Cleared before anything can fail, so every false return leaves the list empty.
    out.clear();
    const std::string path = xmlPath.generic_string();
    LOG_INFO(kLegacyCategory, " [ImportLegacySBV::ParseFromFile] Opening playlist XML file : ", path);
    std::error_code missing;
    if (!fs::exists(xmlPath, missing)) {
        LOG_INFO(kLegacyCategory, " [ImportLegacySBV::ParseFromFile] File not found : ", path);
        return false;
    }
    try {
        xml_tools::Document document;
        std::string content;
        const xml_tools::Node* root = nullptr;
        if (xml_tools::LoadDocument(path, document, content))
            root = document.first_node("rootnode");
        // Null both when the document could not be loaded and when its top element is not
        // "rootnode".
        if (root == nullptr) {
            LOG_ERROR(kLegacyCategory,
                      " [ImportLegacySBV::ParseFromFile] Error on opening playlist XML file : ", path);
            return false;
        }
        for (const xml_tools::Node* node = root->first_node("playlist"); node != nullptr;
             node = node->next_sibling("playlist"))
            out.push_back(ReadPlaylist(*node, static_cast<int>(out.size())));
    } catch (const std::exception& exception) {
        // Drops the playlists read before the failing one, so that no caller sees half a file.
        out.clear();
        LOG_ERROR(kLegacyCategory, "[ImportLegacySBV::ParseFromFile][XML] Error on parse playlist file ",
                  path, " : ", exception.what());
        return false;
    }
    if (out.empty()) {
        LOG_ERROR(kLegacyCategory,
                  "[ImportLegacySBV::ParseFromFile] Failed to parse playlist file, outInfo is empty", path);
        return false;
    }
    return true;
}

std::string MakeUniquePlaylistName(const fs::path& presetsRoot, std::string name)
{
    int n = 0;
    // A new name may clash with a folder already passed in this round, so rounds repeat until one
    // finds no conflict.
    for (bool conflict = true; conflict;) {
        conflict = false;
        std::error_code error;
        // If presetsRoot cannot be opened the iterator is at its end at once, and the name comes
        // back unchanged.
        for (const fs::directory_entry& entry : fs::directory_iterator(presetsRoot, error)) {
            const fs::path playlists = entry.path() / "Playlists";
            if (!fs::exists(playlists / name, error))
                continue;
            conflict = true;
            std::string candidate;
            // The counter runs on across folders and the suffix goes onto the current name. If one
            // folder holds "Gig" and a later one "Gig (1)", the result is "Gig (1) (2)".
            do
                candidate = name + " (" + std::to_string(++n) + ")";
            while (fs::exists(playlists / candidate, error));
            name = candidate;
        }
    }
    return name;
}

bool UpdatePathPresetToMove(const fs::path& legacyRoot, const fs::path& destinationRoot,
                            std::vector<LegacyPlaylist>& playlists, LegacyImportInfo& info)
{
    // Comes first because the playlist name becomes a folder in both the source and the
    // destination path.
    std::erase_if(playlists, [](const LegacyPlaylist& playlist) {
        if (IsFolderName(playlist.name))
            return false;
        LOG_WARNING(kLegacyCategory,
                    "[ImportLegacySBV::UpdatePathPresetToMove] Playlist name refused : ", playlist.name);
        return true;
    });
    std::vector<PresetMove> moves;
    for (LegacyPlaylist& playlist : playlists)
        for (LegacyPreset& preset : playlist.presets) {
            // relative_path() strips a leading '/'. Joined as it is, an absolute path would
            // replace legacyRoot and the playlist folder instead of extending them.
            const fs::path source = legacyRoot / playlist.name / fs::path(preset.path).relative_path();
            PresetData data;
            // The name and the location are tested before the file is opened. A skipped preset
            // stays in its playlist with its old path and gets no move.
            if (!IsFolderName(preset.name) || !IsInside(source, legacyRoot / playlist.name) ||
                !PresetData::ReadPresetFile(source, data, 0)) {
                LOG_WARNING(kLegacyCategory, "[ImportLegacySBV::UpdatePathPresetToMove] Preset ",
                            source.filename().string(), " could not be read");
                continue;
            }
            // The uuid folder keeps two presets of the same name in one playlist apart.
            const fs::path folder = destinationRoot / playlist.name / preset.uuid;
            const fs::path file = folder / preset.name;
            moves.push_back({source.string(), folder.string(), file.string()});
            preset.path = file.generic_string();
        }
    // At this point info is untouched, but refused playlists have already left the list.
    if (moves.empty()) {
        LOG_WARNING(kLegacyCategory,
                    "[ImportLegacySBV::UpdatePathPresetToMove] No preset to move from playlists ");
        return false;
    }
    info.moves = std::move(moves);
    return true;
}

bool CopyPlaylists(const std::vector<PresetMove>& moves)
{
    // Stops at the first failure; the files copied before it stay where they are.
    for (const PresetMove& move : moves) {
        std::error_code error;
        if (!fs::exists(move.folder, error))
            fs::create_directories(move.folder, error);
        if (error) {
            LOG_ERROR(kLegacyCategory,
                      "[ImportLegacySBV::CopyPlaylists] Couldn't create directory : ", move.folder, " ",
                      error.category().name(), ":", error.value());
            return false;
        }
        fs::copy_file(move.source, move.file, fs::copy_options::overwrite_existing, error);
        if (error) {
            LOG_ERROR(kLegacyCategory, "[ImportLegacySBV::CopyPlaylists] Couldn't copy file : \n",
                      move.source, " to \n", move.file, " ", error.category().name(), ":", error.value());
            return false;
        }
    }
    // A second pass over all moves, so that success means every destination file is present and
    // not just that no copy reported an error.
    for (const PresetMove& move : moves) {
        std::error_code error;
        if (!fs::exists(move.file, error)) {
            LOG_ERROR(kLegacyCategory, "[ImportLegacySBV::CopyPlaylists] File doesn't exist : \n", move.file);
            return false;
        }
    }
    return true;
}

bool ClearPath(const fs::path& folder)
{
    const std::string text = folder.generic_string();
    std::error_code error;
    if (!fs::exists(folder, error)) {
        LOG_NOTICE(kLegacyCategory, "[ImportLegacySBV::ClearPath] The directory doesn't exist : ", text);
        return true;
    }
    fs::remove_all(folder, error);
    if (error) {
        LOG_ERROR(kLegacyCategory,
                  "[ImportLegacySBV::ClearPath] Failed to delete old playlist directory : ", text, ": ",
                  error.message());
        return false;
    }
    // Success is reported only once the folder is seen to be gone.
    if (fs::exists(folder, error)) {
        LOG_ERROR(kLegacyCategory,
                  "[ImportLegacySBV::ClearPath] Failed to delete old playlist directory : ", text);
        return false;
    }
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::PlaylistLegacyImporter

/*
 * Finds the two preset roots, builds preset paths from names and lists the preset files on disk.
 * FromSystem settles the roots; FactoryFile, UserFolder and UserFile then only join path parts, so
 * what they name need not exist. List is the one that walks the folders, turning each file back
 * into a name with PresetNameOfFile.
 */
#include "tscc/src/gui/MixerPresetFolders.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/system/Resources.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace Velmara::Tessaro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPresetFolder = "preset";
constexpr const char* kFactoryFolder = "Factory";
constexpr const char* kUserFolder = "User";

// Appends to entries, so the caller's order of roots is kept.
void ListBelow(const fs::path& root, std::vector<MixerPresetEntry>& entries)
{
    std::error_code error;
    if (root.empty() || !fs::is_directory(root, error))
        return;
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    // The extension must match exactly, and a file called just ".bvp" has none for
    // std::filesystem, so it is left out. An error while advancing ends the walk and keeps the
    // files found so far.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == kMixerPresetExtension && it->is_regular_file(error))
            files.push_back(it->path());
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    // Only the immediate parent counts: "Factory/A.bvp" is a factory preset, "Factory/Sub/A.bvp"
    // is not, whichever root it lies below.
    for (const fs::path& file : files)
        entries.push_back({PresetNameOfFile(file), file.parent_path().filename() == kFactoryFolder, file});
}

}  // namespace

MixerPresetFolders MixerPresetFolders::FromSystem()
{
    MixerPresetFolders folders;
    // A device GUI makes its own folder the resources folder while it is built: the program data's
    // preset folder is looked up along the resource paths.
    std::string programData;
    if (!Resources::GetInstance()->FindFile(kPresetFolder, programData, false, true))
        programData = Resources::GetInstance()->GetResourcesFolder();
    folders.factoryRoot = fs::path(programData) / kPresetFolder;
    if (const auto userData = Platform::FindFolder(Platform::Folder::UserData))
        folders.userRoot = fs::path(*userData) / kPresetFolder;
    return folders;
}

fs::path MixerPresetFolders::FactoryFile(const std::string& name) const
{
    return factoryRoot / kFactoryFolder / (name + kMixerPresetExtension);
}

fs::path MixerPresetFolders::UserFolder() const
{
    return userRoot / kUserFolder;
}

fs::path MixerPresetFolders::UserFile(const std::string& name) const
{
    return UserFolder() / (name + kMixerPresetExtension);
}

std::vector<MixerPresetEntry> MixerPresetFolders::List() const
{
    std::vector<MixerPresetEntry> entries;
    ListBelow(factoryRoot, entries);
    // With equal roots a second walk would list each preset twice.
    if (userRoot != factoryRoot)
        ListBelow(userRoot, entries);
    return entries;
}

bool IsValidPresetName(const std::string& name)
{
    constexpr std::string_view kForbidden = "<>:\"/\\|?*";
    return !name.empty() && std::none_of(name.begin(), name.end(), [&](char c) {
        // The cast matters where char is signed: byte 0xC3 would be -61 there and pass as ASCII.
        return static_cast<unsigned char>(c) > 0x7F || kForbidden.find(c) != std::string_view::npos;
    });
}

std::string PresetNameOfFile(const fs::path& path)
{
    const std::string name = path.filename().string();
    // path::stem would return ".bvp" for a file of that name, where this gives an empty name.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace Velmara::Tessaro

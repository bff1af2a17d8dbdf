/*
 * Stores a list of folder paths as a small XML file. Nothing is cached between calls: each one
 * loads the file anew through Load, and Add and Remove then change the tree in memory and write
 * the whole document back with Save. Callers of Load have to test both its answer and the root,
 * since a null root alone also marks a file that holds nothing usable.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleFolderFile.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kRootName = "rootnode";
constexpr const char* kEntryName = "folderpath";
constexpr const char* kPathName = "path";

void LogFileError(const std::string& start, const std::string& end)
{
    Velmara::LogError("internal", start + SampleFolderFile::kFileName + end);
}

// The loaded document: its file text (which the document points into) and its root element.
struct LoadedFile {
    xml_tools::Document document;
    std::string content;
    xml_tools::Node* root = nullptr;
};

// False when the file exists but cannot be used; root stays null for a missing or empty file.
bool Load(const std::filesystem::path& path, LoadedFile& file)
{
    file.content = xml_tools::ReadFileContent(path.string());
    if (file.content.empty())
        return true;
    try {
        // The declaration is kept, so that a rewrite still carries it.
        xml_tools::ParseContent(file.document, file.content, SampleFolderFile::kFileName, true);
        // A document with another root element still loads; root is then null and the callers stop
        // there.
        file.root = file.document.first_node(kRootName);
    } catch (const std::exception&) {
        LogFileError("Cannot parse ", " file. File is corupted.");
        return false;
    }
    return true;
}

xml_tools::Node* FindEntry(xml_tools::Node& root, const std::string& folder)
{
    for (xml_tools::Node* entry = root.first_node(kEntryName); entry;
         entry = entry->next_sibling(kEntryName)) {
        const xml_tools::Attribute* path = entry->first_attribute(kPathName);
        // The whole text has to match, so "/s/Drum" does not find "/s/Drums". Entries without the
        // attribute are passed over.
        if (path && xml_tools::ValueOf(*path) == folder)
            return entry;
    }
    return nullptr;
}

void Save(xml_tools::Document& document, const std::filesystem::path& path)
{
    // A failed write is only logged; the callers are not told.
    if (!xml_tools::XmlWriter(&document).SaveToFile(path.string()))
        LogFileError("Cannot write ", " file.");
}

}  // namespace

SampleFolderFile::SampleFolderFile(const std::filesystem::path& sampleRoot) : mPath(sampleRoot / kFileName) {}

std::vector<std::string> SampleFolderFile::Read() const
{
    std::vector<std::string> folders;
    LoadedFile file;
    if (!Load(mPath, file) || !file.root)
        return folders;
    // Duplicates already in the file are returned as they stand; only Add guards against them.
    for (xml_tools::Node* entry = file.root->first_node(kEntryName); entry;
         entry = entry->next_sibling(kEntryName))
        if (const xml_tools::Attribute* path = entry->first_attribute(kPathName))
            folders.emplace_back(xml_tools::ValueOf(*path));
    return folders;
}

void SampleFolderFile::Add(const std::string& folder) const
{
    LoadedFile file;
    // Asked separately because Load answers true with a null root for a missing file and for an
    // empty one. Only the missing file may be created; the empty one has to stay untouched.
    const bool exists = std::filesystem::exists(mPath);
    if (exists && (!Load(mPath, file) || !file.root))
        return;
    if (!exists && !(file.root = xml_tools::XmlWriter(&file.document).Init())) {
        LogFileError("Error on creating ", " file.");
        return;
    }
    // Checked before anything is appended, so adding a known folder does not rewrite the file.
    if (FindEntry(*file.root, folder))
        return;
    xml_tools::Node* entry = xml_tools::AppendNode(file.document, file.root, kEntryName);
    xml_tools::AppendAttribute(file.document, entry, kPathName, folder);
    Save(file.document, mPath);
}

bool SampleFolderFile::Remove(const std::string& folder) const
{
    LoadedFile file;
    if (!std::filesystem::exists(mPath) || !Load(mPath, file) || !file.root)
        return false;
    xml_tools::Node* entry = FindEntry(*file.root, folder);
    if (!entry)
        return false;
    // Only the first match is detached; the other nodes, the declaration among them, are written
    // back.
    file.root->remove_node(entry);
    Save(file.document, mPath);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The folders the user added to the new sample browser, kept in "folder_explorer_path.xml" in the
// sample root: a "rootnode" holding one "folderpath" element (attribute "path") per folder, in
// display order. A file that cannot be parsed is never rewritten; its error is logged once, on
// "internal", as "Cannot parse folder_explorer_path.xml file. File is corupted.".
class SampleFolderFile {
public:
    static constexpr const char* kFileName = "folder_explorer_path.xml";

    explicit SampleFolderFile(const std::filesystem::path& sampleRoot);

    // The folder paths in file order; empty for a missing, empty or unparsable file or one without
    // "rootnode". Elements without "path" are skipped.
    std::vector<std::string> Read() const;
    // Appends the path unless the file already holds it (exact text); a missing file is created.
    // An empty file or one without "rootnode" is left as it is.
    void Add(const std::string& folder) const;
    // Removes the first element holding the path and saves the file (a failed save is logged); true
    // when an element was removed.
    bool Remove(const std::string& folder) const;

    const std::filesystem::path& GetPath() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace Velmara::JuceVelmaraLib

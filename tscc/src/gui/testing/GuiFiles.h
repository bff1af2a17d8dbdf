#pragma once

// Test support: the GUI files of the program's resources that count as in use.

#include <filesystem>
#include <vector>

namespace Velmara::Tessaro::Testing {

// Every XML file below the gallery's folder, the base GUI, its shared parts and each model's
// device GUI. The widget editor's template catalogue holds fragments to copy, not GUI files.
inline std::vector<std::filesystem::path> GuiFiles(const std::filesystem::path& resources)
{
    namespace fs = std::filesystem;
    const fs::path catalogue = resources / "gui_xml" / "widgetEditorTemplatesGenerated";
    std::vector<fs::path> files{resources / "gui_base.xml"};
    for (const fs::path& folder : {resources / "gallery", resources / "gui_xml"})
        for (auto entry = fs::recursive_directory_iterator(folder);
             entry != fs::recursive_directory_iterator(); ++entry) {
            if (entry->path() == catalogue)
                entry.disable_recursion_pending();
            else if (entry->is_regular_file() && entry->path().extension() == ".xml")
                files.push_back(entry->path());
        }
    for (const auto& entry : fs::directory_iterator(resources / "devices"))
        if (fs::exists(entry.path() / "gui.xml"))
            files.push_back(entry.path() / "gui.xml");
    return files;
}

}  // namespace Velmara::Tessaro::Testing

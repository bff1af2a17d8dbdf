#include "gallery/src/model/PageList.h"

#include "declarativecore/ParsedXmlFile.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile;

PageEntry ReadEntry(const std::filesystem::path& file)
{
    PageEntry entry;
    entry.file = file.string();
    try {
        const auto parsed = LoadParsedXmlFile(entry.file);
        if (!parsed || !parsed->GetRoot())
            throw std::invalid_argument("the file is missing or empty");
        entry.description = ReadPageDescription(*parsed->GetRoot());
    } catch (const std::exception& error) {
        entry.error = error.what();
        entry.description.title = file.filename().string();
    }
    return entry;
}

}  // namespace

std::vector<PageEntry> LoadPageList(const std::string& listFile)
{
    const auto parsed = LoadParsedXmlFile(listFile);
    if (!parsed || !parsed->GetRoot())
        throw std::invalid_argument("no page list " + listFile);
    const std::filesystem::path folder = std::filesystem::path(listFile).parent_path();
    std::vector<PageEntry> pages;
    for (const std::string& file : ReadPageList(*parsed->GetRoot()))
        pages.push_back(ReadEntry(folder / file));
    return pages;
}

}  // namespace Velmara::Gallery

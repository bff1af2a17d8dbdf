/*
 * Loads the list of pages and then each page, and finds a page by the title given on the command
 * line. The two levels fail differently: a bad list throws, while a bad page becomes an entry with
 * its error, so the other pages still load.
 */
#include "gallery/src/model/PageList.h"

#include "declarativecore/ParsedXmlFile.h"

#include <algorithm>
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
        // The description is assigned only when reading succeeds, so after a failure its title is
        // empty and the file name takes its place.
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

std::optional<std::string> PageArgument(const std::string& commandLine)
{
    // The trailing space is part of the flag, so a bare "--page" at the end of the line counts as
    // absent.
    const std::string flag = "--page ";
    const std::size_t at = commandLine.find(flag);
    if (at == std::string::npos)
        return std::nullopt;
    std::string title = commandLine.substr(at + flag.size());
    // Another option after the title ends it.
    if (const std::size_t option = title.find(" --"); option != std::string::npos)
        title.resize(option);
    // The quotes go last, once a following option has been cut off and the closing quote is the
    // final character. The size check keeps a lone quote from counting as both.
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"')
        title = title.substr(1, title.size() - 2);
    return title;
}

std::optional<std::size_t> FindPage(const std::vector<PageEntry>& pages, const std::string& title)
{
    // Titles must match exactly, and the first of several equal ones is found.
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [&](const PageEntry& page) { return page.description.title == title; });
    if (found == pages.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - pages.begin());
}

}  // namespace Velmara::Gallery

/*
 * Loads template files from category folders into one flat list and works out which part of it a
 * page shows. LoadTemplates numbers the folders, LoadCategory splits each file into texts, and
 * AddEntry inserts the results block by block. The per-block counts tie this together: the start
 * of a block is the sum of the counts before it, so list and counts must change together.
 */
#include "jucevelmaralib/src/debug/TemplateCatalog.h"

#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <numeric>
#include <system_error>

namespace Velmara::JuceVelmaraLib::Debug {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparator = ">,";

// The sorted entries of a folder that pass the test; none when it cannot be listed.
std::vector<fs::path> ListSorted(const fs::path& folder, bool (*keep)(const fs::directory_entry&))
{
    std::vector<fs::path> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (keep(entry))
            found.push_back(entry.path());
    // Directory order is unspecified; sorting keeps category numbers and tile order the same from
    // run to run.
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return found;
}

bool IsFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    return entry.is_directory(error);
}

bool IsTemplateFile(const fs::directory_entry& entry)
{
    std::error_code error;
    const std::string name = entry.path().filename().string();
    // The length test rejects a file called just ".xml", whose name would be empty once the ending
    // is cut off.
    return entry.is_regular_file(error) && name.size() > 4 && name.ends_with(".xml");
}

}  // namespace

TemplateTexts SplitTemplateText(std::string_view text)
{
    TemplateTexts texts;
    std::size_t end = text.find(kSeparator);
    if (end == std::string_view::npos) {
        texts.component = std::string(text);
        return texts;
    }
    // The ">" belongs to the fragment and only the comma is dropped: "<a/>,<b/>" has its separator
    // at 3, so the component is the first 4 characters, "<a/>", and the style "<b/>" starts at 5.
    texts.component = std::string(text.substr(0, end + 1));
    while (end != std::string_view::npos) {
        // Skips line breaks or blanks after the separator; if no "<" follows, there is no further
        // style.
        const std::size_t start = text.find('<', end + kSeparator.size());
        if (start == std::string_view::npos)
            break;
        end = text.find(kSeparator, start);
        const std::size_t length = end == std::string_view::npos ? std::string_view::npos : end + 1 - start;
        texts.styles.emplace_back(text.substr(start, length));
    }
    return texts;
}

TemplateTexts ReadTemplateFile(const fs::path& path)
{
    const std::string text = xml_tools::ReadFileContent(path.string());
    return text.empty() ? TemplateTexts{} : SplitTemplateText(text);
}

void TemplateCatalog::LoadTemplates(const fs::path& folder)
{
    int category = 0;
    for (const fs::path& sub : ListSorted(folder, IsFolder)) {
        // The count is added even if the folder yields nothing, so later folders keep their
        // numbers. Categories start at 1 because block 0 holds the tiles.
        mCounts.push_back(0);
        LoadCategory(sub, ++category);
    }
}

void TemplateCatalog::LoadCategory(const fs::path& folder, int category)
{
    for (const fs::path& file : ListSorted(folder, IsTemplateFile)) {
        TemplateTexts texts = ReadTemplateFile(file);
        if (texts.component.empty())
            continue;
        // The tile is made with the first readable template, so an empty category gets none. It
        // takes a copy of the texts, which are moved into the template's own entry afterwards.
        if (GetCount(category) == 0)
            AddEntry(
                0,
                {.block = 0, .openedCategory = category, .name = folder.filename().string(), .texts = texts});
        const std::string name = file.filename().string();
        AddEntry(category,
                 {.block = category, .name = name.substr(0, name.size() - 4), .texts = std::move(texts)});
    }
}

void TemplateCatalog::AddEntry(int block, TemplateEntry entry)
{
    if (block < 0)
        return;
    // Blocks skipped on the way get a count of 0.
    while (mCounts.size() <= static_cast<std::size_t>(block))
        mCounts.push_back(0);
    // With counts {2, 3}, a new entry of block 1 goes to 2 + 3 = 5, directly behind its block.
    const std::size_t position = GetBlockStart(block) + GetCount(block);
    entry.block = block;
    entry.index = position;
    mEntries.insert(mEntries.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
    ++mCounts[static_cast<std::size_t>(block)];
}

std::size_t TemplateCatalog::GetCount(int block) const
{
    return block >= 0 && static_cast<std::size_t>(block) < mCounts.size()
               ? mCounts[static_cast<std::size_t>(block)]
               : 0;
}

std::size_t TemplateCatalog::GetBlockStart(int block) const
{
    // A negative block counts as 0, and one past the last gives the end of the list.
    const std::size_t blocks = std::min(static_cast<std::size_t>(std::max(block, 0)), mCounts.size());
    return std::accumulate(mCounts.begin(), mCounts.begin() + static_cast<std::ptrdiff_t>(blocks),
                           std::size_t{0});
}

CatalogPage ComputeCatalogPage(const TemplateCatalog& catalog, int category, int page, int containerWidth)
{
    CatalogPage shown;
    const int items = static_cast<int>(catalog.GetCount(category));
    // Rounds up: 8 items fill one page, 9 need two, none give 0 pages.
    shown.pageCount = items / kTilesPerPage + (items % kTilesPerPage != 0 ? 1 : 0);
    // A width of 800 gives 800 / 4 - 20 = 180 with four or more items and 380 with two. The test
    // for 0 avoids a division by zero.
    shown.tileSize = items != 0 ? containerWidth / std::min(kTilesPerRow, items) - kTileMargin : 0;
    const std::size_t start = catalog.GetBlockStart(category);
    shown.first = start + static_cast<std::size_t>(page * kTilesPerPage);
    shown.end = page + 1 == shown.pageCount ? start + static_cast<std::size_t>(items)
                                            : shown.first + static_cast<std::size_t>(kTilesPerPage);
    // A page past the last becomes an empty range: with 9 items, page 3 would span 24 to 32 from
    // the block's start, and both ends are cut to 9.
    shown.end = std::min(shown.end, start + static_cast<std::size_t>(items));
    shown.first = std::min(shown.first, shown.end);
    shown.previousVisible = page != 0;
    // An empty category has 0 pages, which page 0 + 1 does not equal, so the item count has to
    // hide the button.
    shown.nextVisible = page + 1 != shown.pageCount && items != 0;
    shown.backVisible = category != 0;
    return shown;
}

}  // namespace Velmara::JuceVelmaraLib::Debug

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::Debug {

// A template file's texts: its component element and the predefined styles it uses.
struct TemplateTexts {
    std::string component;
    std::vector<std::string> styles;
};

// Splits a template file's text into fragments separated by ">,": the first is the component,
// the others styles, each starting at its first "<". No ">," makes the whole text the component.
TemplateTexts SplitTemplateText(std::string_view text);
// The file's fragments; nothing for an empty or unreadable file.
TemplateTexts ReadTemplateFile(const std::filesystem::path& path);

// One tile of the catalogue: a category (block 0, opening `openedCategory`) or a template of
// category `block`.
struct TemplateEntry {
    int block = 0;
    int openedCategory = 0;
    std::string name;
    TemplateTexts texts{};
    std::size_t index = 0;
};

// The templates of a folder: each sub-folder (by name) is a category, each file in it ending in
// exactly ".xml" (by byte order) a template. Entries are kept by block, category tiles first.
class TemplateCatalog {
public:
    // A missing folder loads nothing. A sub-folder without a readable template takes a category
    // number but gets no tile.
    void LoadTemplates(const std::filesystem::path& folder);
    // Appends the entry after the others of its block; its index becomes its flat position.
    void AddEntry(int block, TemplateEntry entry);

    const std::vector<TemplateEntry>& GetEntries() const { return mEntries; }
    // The entries of a block; 0 for a block that does not exist.
    std::size_t GetCount(int block) const;
    // The flat position of a block's first entry.
    std::size_t GetBlockStart(int block) const;

private:
    void LoadCategory(const std::filesystem::path& folder, int category);

    std::vector<TemplateEntry> mEntries;
    std::vector<std::size_t> mCounts{0};
};

// What one page of the catalogue shows: flat positions [first, end), square tiles of tileSize.
struct CatalogPage {
    std::size_t first = 0;
    std::size_t end = 0;
    int pageCount = 0;
    int tileSize = 0;
    bool previousVisible = false;
    bool nextVisible = false;
    bool backVisible = false;
};

inline constexpr int kTilesPerPage = 8;
inline constexpr int kTilesPerRow = 4;
inline constexpr int kTileMargin = 20;

// The page of a category (0: the category tiles) in a container of that width.
CatalogPage ComputeCatalogPage(const TemplateCatalog& catalog, int category, int page, int containerWidth);

}  // namespace Velmara::JuceVelmaraLib::Debug

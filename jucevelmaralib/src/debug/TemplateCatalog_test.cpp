/*
 * Checks how template files become catalogue entries and how those entries are cut into pages. The
 * loading tests write files into a temporary folder and read it with LoadTemplates; the paging and
 * insertion tests fill a catalogue through AddEntry and need no files. Entries are compared as
 * "block:name" strings, so one expected list covers grouping and order together. Block 0 holds the
 * category tiles, and a category's openedCategory is the block its templates are in.
 */
#include "jucevelmaralib/src/debug/TemplateCatalog.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

std::string Element(const std::string& title)
{
    return "<button title=\"" + title + "\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>";
}

class TemplateCatalogTest : public ::testing::Test {
protected:
    void Template(const std::string& relative, const std::string& text) { folder.WriteFile(relative, text); }
    TemplateCatalog Load()
    {
        TemplateCatalog catalog;
        catalog.LoadTemplates(folder.Path());
        return catalog;
    }
    std::vector<std::string> Names(const TemplateCatalog& catalog)
    {
        std::vector<std::string> names;
        for (const TemplateEntry& entry : catalog.GetEntries())
            names.push_back(std::to_string(entry.block) + ":" + entry.name);
        return names;
    }

    Velmara::Testing::TempFolder folder;
};

TEST(TemplateTextTest, FragmentsAfterTheFirstAreStyles)
{
    // The comma and line break between fragments belong to none of them, so each style comes out
    // without its separator. The colon in "s:t" is left as part of the title.
    const TemplateTexts split = SplitTemplateText(
        R"(<button title="b" predefined-style="s"/>,
<predefined-style title="s:t" size="1"/>, <predefined-style title="t"/>)");
    EXPECT_EQ(split.component, R"(<button title="b" predefined-style="s"/>)");
    EXPECT_EQ(split.styles, (std::vector<std::string>{R"(<predefined-style title="s:t" size="1"/>)",
                                                      R"(<predefined-style title="t"/>)"}));

    const TemplateTexts single = SplitTemplateText(R"(<button title="b"/>)");
    EXPECT_EQ(single.component, R"(<button title="b"/>)");
    EXPECT_TRUE(single.styles.empty());
}

TEST_F(TemplateCatalogTest, CategoriesComeFirstThenEachFoldersTemplatesInByteOrder)
{
    Template("Buttons/a.xml", Element("a"));
    Template("Buttons/B.xml", Element("B"));
    Template("Buttons/c.XML", Element("c"));
    Template("Buttons/empty.xml", "");
    Template("Empty/notes.txt", "x");
    Template("Knobs/k.xml", Element("k"));
    Template("loose.xml", Element("loose"));
    const TemplateCatalog catalog = Load();

    // Of the seven files only three become template tiles: c.XML, the empty file, notes.txt and
    // the file outside a category folder add nothing. "B" precedes "a" because byte 0x42 is below
    // 0x61.
    EXPECT_EQ(Names(catalog), (std::vector<std::string>{"0:Buttons", "0:Knobs", "1:B", "1:a", "3:k"}));
    EXPECT_EQ(catalog.GetEntries()[0].texts.component, Element("B"));
    // A folder without templates still uses up a number: Buttons is 1, Empty is 2 and Knobs is 3,
    // though Empty gets no tile.
    EXPECT_EQ(catalog.GetEntries()[1].openedCategory, 3);
    EXPECT_EQ(catalog.GetCount(2), 0u);
    // Two categories and the two templates of block 1 come before it, so block 3 starts at 4.
    EXPECT_EQ(catalog.GetBlockStart(3), 4u);
}

TEST_F(TemplateCatalogTest, AMissingFolderLoadsNothing)
{
    TemplateCatalog catalog;
    catalog.LoadTemplates(folder.Path() / "missing");
    EXPECT_TRUE(catalog.GetEntries().empty());
    const CatalogPage page = ComputeCatalogPage(catalog, 0, 0, 800);
    EXPECT_EQ(page.first, page.end);
    EXPECT_FALSE(page.previousVisible || page.nextVisible || page.backVisible);
}

// One row of the paging table; `what` is printed with a failed check to tell which row it was.
struct PageCase {
    const char* what;
    int templates;
    int page;
    CatalogPage expected;
};

// With a width of 800, nine templates fill rows of four: 800 / 4 = 200, less 20 gives 180. Three
// templates share one row: 800 / 3 = 266, less 20 gives 246.
TEST_F(TemplateCatalogTest, PagesHoldEightTilesSizedForUpToFourInARow)
{
    // Category tile at 0, the templates from 1.
    const PageCase cases[] = {
        {"nine, first page",
         9,
         0,
         {.first = 1, .end = 9, .pageCount = 2, .tileSize = 180, .nextVisible = true, .backVisible = true}},
        {"nine, second page",
         9,
         1,
         {.first = 9,
          .end = 10,
          .pageCount = 2,
          .tileSize = 180,
          .previousVisible = true,
          .backVisible = true}},
        {"three", 3, 0, {.first = 1, .end = 4, .pageCount = 1, .tileSize = 246, .backVisible = true}},
    };
    for (const PageCase& c : cases) {
        TemplateCatalog catalog;
        catalog.AddEntry(0, {.openedCategory = 1, .name = "Buttons"});
        for (int i = 0; i < c.templates; ++i)
            catalog.AddEntry(1, {.name = "t" + std::to_string(i)});
        const CatalogPage page = ComputeCatalogPage(catalog, 1, c.page, 800);
        EXPECT_EQ(page.first, c.expected.first) << c.what;
        EXPECT_EQ(page.end, c.expected.end) << c.what;
        EXPECT_EQ(page.pageCount, c.expected.pageCount) << c.what;
        EXPECT_EQ(page.tileSize, c.expected.tileSize) << c.what;
        EXPECT_EQ(page.previousVisible, c.expected.previousVisible) << c.what;
        EXPECT_EQ(page.nextVisible, c.expected.nextVisible) << c.what;
        EXPECT_EQ(page.backVisible, c.expected.backVisible) << c.what;
    }
}

TEST_F(TemplateCatalogTest, AnEntryJoinsTheEndOfItsBlock)
{
    TemplateCatalog catalog;
    // The blocks arrive out of order on purpose: the category has to move in front of "first", and
    // "second" must then land at position 2 with a matching index.
    catalog.AddEntry(1, {.name = "first"});
    catalog.AddEntry(0, {.name = "category"});
    catalog.AddEntry(1, {.name = "second"});
    EXPECT_EQ(Names(catalog), (std::vector<std::string>{"0:category", "1:first", "1:second"}));
    EXPECT_EQ(catalog.GetEntries()[2].index, 2u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug

/*
 * Checks how a title is taken from a command line, and how a list is loaded from a temporary
 * folder when some of its pages are faulty.
 */
#include "gallery/src/model/PageList.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::Gallery {
namespace {

TEST(PageList, TheCommandLineNamesTheFirstPageByItsTitle)
{
    // The cases vary the quotes and what stands before or after the flag. Without quotes a title
    // may still contain spaces, as only " --" or the end of the line ends it.
    const struct {
        const char* commandLine;
        std::optional<std::string> title;
    } cases[] = {
        {"--page Slider types", "Slider types"},
        {"--page \"Slider types\"", "Slider types"},
        {"--verbose --page Buttons", "Buttons"},
        {"--page Live displays --no-opengl", "Live displays"},
        {"--page \"Live displays\" --no-opengl", "Live displays"},
        {"", std::nullopt},
        {"--page", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageArgument(c.commandLine), c.title) << c.commandLine;
}

TEST(PageList, PagesAreReadBesideTheListAndAnUnreadableOneKeepsItsReason)
{
    Velmara::Testing::TempFolder folder;
    folder.WriteFile("A.xml", R"(<rootnode><gallery-page title="First" description="One."/></rootnode>)");
    folder.WriteFile("B.xml", R"(<rootnode><gallery-page title="Second"/></rootnode>)");
    // B.xml lacks its description and C.xml is never written, which gives two kinds of failure.
    // Both keep their place in the list, so the positions still match the list file.
    const std::vector<PageEntry> pages = LoadPageList(folder.WriteFile(
        "Pages.xml", R"(<rootnode><page file="A.xml"/><page file="B.xml"/><page file="C.xml"/></rootnode>)"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].description.description, "One.");
    EXPECT_EQ(pages[0].error, "");
    EXPECT_EQ(pages[1].error, "page Second has no description");
    EXPECT_EQ(pages[2].error, "the file is missing or empty");
    EXPECT_EQ(pages[2].description.title, "C.xml");
    EXPECT_EQ(FindPage(pages, "First"), 0u);
    EXPECT_EQ(FindPage(pages, "Third"), std::nullopt);
}

}  // namespace
}  // namespace Velmara::Gallery

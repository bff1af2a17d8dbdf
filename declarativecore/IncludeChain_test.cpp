/*
 * Tests IncludeChain through the text of the error that a refused Enter gives, with an empty text
 * standing for no error; scopes around the links decide when files leave the chain.
 */
#include "declarativecore/IncludeChain.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {
namespace {

TEST(IncludeChain, AnotherSpellingOfAFileOnTheChainIsACycle)
{
    // The match is on the canonical path, yet the message must show the spelling as given.
    for (const char* spelling : {"a.xml", "./a.xml", "sub/../a.xml"}) {
        IncludeChain chain;
        const IncludeChain::Link outer = chain.Enter("a.xml");
        const IncludeChain::Link inner = chain.Enter("b.xml");
        EXPECT_EQ(ErrorOf([&] { (void)chain.Enter(spelling); }),
                  std::string("Include cycle: a.xml -> b.xml -> ") + spelling)
            << spelling;
    }
}

TEST(IncludeChain, AFileLeavesTheChainWithItsLinkAndARefusedOneNeverJoins)
{
    IncludeChain chain;
    {
        const IncludeChain::Link first = chain.Enter("a.xml");
        EXPECT_EQ(ErrorOf([&] { (void)chain.Enter("a.xml"); }), "Include cycle: a.xml -> a.xml");
    }
    // Had the refused entry been pushed, one a.xml would remain after the scope and this would
    // report a cycle.
    EXPECT_EQ(ErrorOf([&] { const IncludeChain::Link again = chain.Enter("a.xml"); }), "")
        << "a.xml left with its link, and its refused second entry never joined";
}

// Files that each include the next several times would be read exponentially often.
TEST(IncludeChain, FilesEnteredBelowOneOutermostFileAreBounded)
{
    IncludeChain chain;
    {
        const IncludeChain::Link outer = chain.Enter("main.xml");
        // Starts at 1 because main.xml is the first entry: 1023 parts bring the count to 1024, and
        // the next one is refused. Each part leaves at the end of its pass, so no cycle is
        // reported.
        for (std::size_t i = 1; i < IncludeChain::kMaxEntries; ++i) {
            const IncludeChain::Link part = chain.Enter("part.xml");
        }
        EXPECT_EQ(ErrorOf([&] { (void)chain.Enter("part.xml"); }),
                  "More than 1024 files included in one read: main.xml -> part.xml");
    }
    EXPECT_EQ(ErrorOf([&] {
                  const IncludeChain::Link outer = chain.Enter("main.xml");
                  const IncludeChain::Link part = chain.Enter("part.xml");
              }),
              "")
        << "counted again below the next outermost file";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test

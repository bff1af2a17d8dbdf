/*
 * Checks the matching and the row limit as plain functions, without any user interface, through
 * tables of inputs and expected results.
 */
#include "jucevelmaralib/src/sounddesign/TypeaheadProposals.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

TEST(TypeaheadProposals, CandidatesContainingTheTextIgnoringTheCaseOfLatinLetters)
{
    const std::vector<std::string> params{"Cutoff", "Master Volume", "volume env"};
    struct Case {
        std::string text;
        std::vector<std::string> candidates;
        std::vector<std::string> proposals;
    };
    // The accented case shows that only A to Z are folded: the upper-case first letter, bytes C3
    // 89, does not match its lower-case form C3 A9, so one candidate remains. Two equal names are
    // both kept.
    const Case cases[] = {
        {"VOL", params, {"Master Volume", "volume env"}},
        {"", params, params},
        {"off", params, {"Cutoff"}},
        {"resonance", params, {}},
        {"\xC3\x89t\xC3\xA9", {"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9 Mix"}, {"\xC3\x89t\xC3\xA9 Mix"}},
        {"a", {"Pan", "Pan"}, {"Pan", "Pan"}},
        {"press check",
         {"Press Check ! The instrument must be the same for all presets"},
         {"Press Check ! The instrument must be the same for all presets"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchProposals(c.text, c.candidates), c.proposals) << c.text;
}

TEST(TypeaheadProposals, TheListIsAsHighAsItsProposalsUpToFifteenRows)
{
    // The values cover an empty list, one below the limit, the limit itself and one above it.
    for (const auto& [proposals, rows] :
         {std::pair{0u, 0}, std::pair{3u, 3}, std::pair{15u, 15}, std::pair{40u, 15}})
        EXPECT_EQ(ProposalRows(proposals), rows) << proposals;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

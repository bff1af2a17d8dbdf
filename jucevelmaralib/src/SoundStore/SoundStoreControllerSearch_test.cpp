#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

struct SoundStoreSearchTest : SoundStoreTest {
    SoundStoreSearchTest()
    {
        controller.SetSoundStore(&page);
        controller.SetStoreOpen(true);
    }
    std::vector<std::string> Banks() { return controller.GetBankList().PackNames(); }
};

TEST(SoundStoreSearchRank, RanksByTheFirstFieldHoldingTheText)
{
    std::string rank, condition;
    SoundStoreController::BuildSearchRank(SoundStoreController::MakeLikePattern("ABC"), "pp", rank,
                                          condition);
    EXPECT_EQ(condition, " WHERE search_found ");
    EXPECT_EQ(rank,
              ", CASE WHEN LOWER(pp.name) LIKE '%abc%'  THEN 1 WHEN LOWER(pp.baseline) LIKE '%abc%'  THEN 2 "
              "WHEN LOWER(pp.sound_designer) LIKE '%abc%'  THEN 3 WHEN LOWER(pp.description) LIKE '%abc%'  "
              "THEN 4 WHEN LOWER(pp.parents) LIKE '%abc%'  THEN 5 END search_found ");
    EXPECT_EQ(SoundStoreController::MakeLikePattern("O'Hara"), "'%o''hara%' ");
}

TEST_F(SoundStoreSearchTest, NameHitsComeFirstThenTheOtherFieldsAndMissesAreLeftOut)
{
    AddPack(1, "Plain", "nothing here", "2024-05-01");
    AddPack(2, "Parents only", "", "2024-04-01", "abc family");
    AddPack(3, "Baseline pack", "an Abc sound", "2024-03-01");
    AddPack(4, "The ABC pack", "", "2024-01-01");

    controller.FilterBanks("abc");

    EXPECT_EQ(Banks(), (std::vector<std::string>{"The ABC pack", "Baseline pack", "Parents only"}));
    EXPECT_FALSE(page.flags.at("ShowNoResults"));
    EXPECT_FALSE(page.flags.at("ShowPromos"));
    EXPECT_EQ(page.collection, std::make_pair(true, true));
}

TEST_F(SoundStoreSearchTest, WithoutSearchTheNewestPackComesFirst)
{
    AddPack(1, "Old", "", "2023-01-01");
    AddPack(2, "New", "", "2024-06-01");
    controller.FilterBanks("");
    EXPECT_EQ(Banks(), (std::vector<std::string>{"New", "Old"}));
    EXPECT_TRUE(page.flags.at("ShowPromos")) << "both packs are new";
    EXPECT_EQ(page.texts.at("NoResultsMessage"), "");
}

TEST_F(SoundStoreSearchTest, ASearchWithoutMatchSaysSoAndHidesTheCollection)
{
    AddPack(1, "Pack A");
    controller.FilterBanks("abc");
    EXPECT_TRUE(Banks().empty());
    EXPECT_TRUE(page.flags.at("ShowNoResults"));
    EXPECT_EQ(page.texts.at("NoResultsMessage"), "No results found for \"abc\"");
    EXPECT_EQ(page.collection, std::make_pair(false, true));
}

TEST_F(SoundStoreSearchTest, AQuoteInTheSearchTextRuns)
{
    AddPack(1, "O'Hara Keys");
    AddPack(2, "Other");
    controller.FilterBanks("O'Hara");
    EXPECT_EQ(Banks(), (std::vector<std::string>{"O'Hara Keys"}));
    EXPECT_TRUE(log.ErrorLines().empty()) << log.Text();
}

TEST_F(SoundStoreSearchTest, AGenreWithoutSearchShowsTheCollectionEvenWhenEmpty)
{
    AddPack(1, "Pack A");
    Execute("INSERT INTO Genres (key_id, name) VALUES (1, 'Ambient'), (2, 'Techno')");
    Execute("INSERT INTO SubGenres (key_id, genre_id, name) VALUES (1, 1, 'Drone'), (2, 2, 'Minimal')");
    Execute("INSERT INTO Purchasable_Packs_SubGenres (product_id, subgenre_id) VALUES (1, 1)");
    controller.UpdateSearch(true);
    EXPECT_EQ(controller.GetGenreFilter().Values(), (std::vector<std::string>{"Ambient"}));

    controller.GetGenreFilter().SetSelection({"Ambient"}, false);
    controller.UpdateSearch(true);
    EXPECT_EQ(Banks(), (std::vector<std::string>{"Pack A"}));

    Execute("DELETE FROM Purchasable_Packs_SubGenres");
    controller.UpdateSearch(true);
    EXPECT_TRUE(Banks().empty());
    EXPECT_FALSE(page.flags.at("ShowPromos"));
    EXPECT_EQ(page.collection, std::make_pair(true, false));
}

TEST_F(SoundStoreSearchTest, APackListPutsWhereOnlyBeforeACondition)
{
    PurchasablePacksController list(controller.GetModel().GetDatabase(), {});
    std::string rank, unused;
    SoundStoreController::BuildSearchRank(SoundStoreController::MakeLikePattern("a"), "pp", rank, unused);
    struct Case {
        Sql condition;
        std::string column, expected;
    };
    const Case cases[] = {
        {"", "", "Genres g ON g.key_id = sg.genre_id  ORDER BY date(pp.issued_on) DESC"},
        {"", "owned", "sg.genre_id  WHERE pp.owned = 1 ORDER BY date(pp.issued_on) DESC"},
        {" WHERE search_found ", "owned", "sg.genre_id   WHERE search_found  AND pp.owned = 1 ORDER BY"},
    };
    for (const Case& c : cases) {
        list.SetColumnCondition(c.column, "1");
        const Sql query = list.BuildQuery(c.condition, "pp", rank, "");
        EXPECT_NE(query.text.find(c.expected), std::string::npos) << query.text;
        EXPECT_EQ(query.text.find("WHERE  ORDER BY"), std::string::npos) << query.text;
        list.Refresh(query, false);
    }
    EXPECT_TRUE(log.ErrorLines().empty()) << log.Text();
}

TEST_F(SoundStoreSearchTest, PresetResultsFollowTheStoreFilterAndTheSort)
{
    EXPECT_TRUE(page.rows.empty());
    controller.GetStoreResultFilter().SetSelection({"Pack A"}, false);
    controller.SetResultSort(2, false);
    EXPECT_NE(controller.BuildStorePresetQuery().text.find(" ORDER BY i.name DESC"), std::string::npos);
    EXPECT_TRUE(log.ErrorLines().empty()) << log.Text();
}

// The search suggestions reach the store through its suggestion interface.
struct StoreSuggestionTest : SoundStoreSearchTest {
    StoreSuggestionTest()
    {
        AddPack(1, "Keys Pack");
        AddPack(2, "O'Hara Pack");
        Execute("INSERT INTO Purchasable_Packs_Presets (product_id, name) VALUES (1, 'Soft Keys'), "
                "(2, 'O''Hara Lead')");
        controller.FilterBanks("");
    }
    ISoundStoreSuggestions& suggestions = controller;
};

TEST_F(StoreSuggestionTest, AStorePresetOpensItsBankAndActivatesItsRows)
{
    for (const char* preset : {"Soft Keys", "O'Hara Lead"}) {
        SCOPED_TRACE(preset);
        page.activatedPresets.clear();
        suggestions.OpenStorePreset(preset);
        const std::string bank = std::string(preset) == "Soft Keys" ? "Keys Pack" : "O'Hara Pack";
        EXPECT_TRUE(controller.GetBankList().Items().IsSelected(bank));
        EXPECT_EQ(page.activatedPresets, std::vector<std::string>{preset});
    }
    EXPECT_EQ(page.signals["OpenStore"], 2);
    EXPECT_TRUE(log.ErrorLines().empty()) << log.Text();
}

TEST_F(StoreSuggestionTest, APresetNoBankHoldsOpensNothing)
{
    suggestions.OpenStorePreset("Missing");
    EXPECT_EQ(page.signals["OpenStore"], 0);
    EXPECT_TRUE(page.activatedPresets.empty());
}

TEST_F(StoreSuggestionTest, AStoreBankIsSelectedInTheStore)
{
    suggestions.SelectStoreBank("Keys Pack");
    EXPECT_TRUE(controller.GetBankList().Items().IsSelected("Keys Pack"));
    EXPECT_EQ(page.signals["OpenStore"], 1);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing

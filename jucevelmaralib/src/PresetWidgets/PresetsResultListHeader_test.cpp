/*
 * Builds a preset list header from XML and checks its columns, required buttons, count texts,
 * filter notifications and sort reset. BuildHeader wraps the given attributes and child buttons in
 * an element titled "PRL Header", and Header() then finds the built component by that title, so
 * BuildHeader has to come first. Tests about notifications register a Journal, which turns
 * callbacks into strings so that order and arguments are compared together, and remove it before
 * it goes out of scope.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetsResultListHeader.h"

#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ResultListXml.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::RecordSignal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Buttons(bool favorites = true)
{
    // The children's titles begin with the header's own title, because the header looks them up as
    // its name plus a suffix. The featured button is present in both variants, so favorites =
    // false leaves exactly one required child out.
    std::string children = R"(<testbutton title="PRL Header Featured Button" x="0" y="0" w="20" h="20"/>)";
    if (favorites)
        children += R"(<testbutton title="PRL Header Favorites Button" x="0" y="0" w="20" h="20"/>)";
    return children;
}

class Journal : public PresetsResultListHeader::IListener {
public:
    void OnColumnTitleChanged(int column, int title, bool user) override
    {
        // " user" is appended only when the flag is set, so an expected "title 2 2" also proves
        // that the change was not reported as a user's.
        events.push_back("title " + std::to_string(column) + " " + std::to_string(title) +
                         (user ? " user" : ""));
    }
    void OnSortChanged(int column, int, bool) override { events.push_back("sort " + std::to_string(column)); }
    void OnFavoritesFilterToggled(bool on, int flag) override
    {
        events.push_back("favorites " + std::to_string(on) + " " + std::to_string(flag));
    }
    void OnFeaturedFilterToggled(bool on, int flag) override
    {
        events.push_back("featured " + std::to_string(on) + " " + std::to_string(flag));
    }
    std::vector<std::string> events;
};

class PresetsResultListHeaderTest : public Testing::PlaylistWidgetsTest {
protected:
    bool BuildHeader(const std::string& attributes, const std::string& children = Buttons())
    {
        return BuildElements(std::string(R"(<presetbrowserresultlistheader title="PRL Header" )") +
                             Testing::ResultListXmlAttributes(20) + " " + attributes + ">" + children +
                             "</presetbrowserresultlistheader>");
    }
    PresetsResultListHeader& Header() { return Built<PresetsResultListHeader>("PRL Header"); }

    // One inner vector per column, holding all the titles that column can switch between rather
    // than only the one it shows.
    std::vector<std::vector<std::string>> Titles()
    {
        std::vector<std::vector<std::string>> titles;
        for (const ResultListColumn& column : Header().Columns())
            titles.push_back(column.titles);
        return titles;
    }
};

TEST_F(PresetsResultListHeaderTest, TheThirdColumnsTitlesFollowTheAttributes)
{
    using Titles = std::vector<std::vector<std::string>>;
    struct Case {
        const char* attributes;
        Titles titles;
    };
    const Case cases[] = {
        {"", {{"NAME"}, {"TYPE"}, {"DESIGNER", "BANK"}}},
        {R"(show-instruments="1")", {{"NAME"}, {"TYPE"}, {"DESIGNER", "BANK", "INSTRUMENT"}}},
        {R"(show-banks="0")", {{"NAME"}, {"TYPE"}, {"DESIGNER"}}},
        {R"(display-only-two-columns="1")", {{"NAME"}, {"TYPE"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        ASSERT_TRUE(BuildHeader(c.attributes)) << builder->GetLastError();
        // The local alias Titles hides the fixture's method. Without this->, Titles() would create
        // an empty vector instead of reading the header.
        EXPECT_EQ(this->Titles(), c.titles);
    }
    // The last case is still built here, so this is the TYPE column of the two-column layout.
    EXPECT_EQ(Header().Columns()[1].justification, juce::Justification::centredRight);
}

TEST_F(PresetsResultListHeaderTest, InstrumentsWithoutBanksFailTheBuild)
{
    // Banks are on by default, so they have to be switched off explicitly to reach the conflict.
    EXPECT_FALSE(BuildHeader(R"(show-instruments="1" show-banks="0")"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr(R"([PresetsResultListHeader] show-instruments="1" requires show-banks="1")"));
}

TEST_F(PresetsResultListHeaderTest, AMissingFavoritesButtonFailsTheBuild)
{
    EXPECT_FALSE(BuildHeader("", Buttons(false)));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("PRL component is missing : PRL Header Favorites Button"));
}

TEST_F(PresetsResultListHeaderTest, TheCountsAreSentAsTexts)
{
    ASSERT_TRUE(BuildHeader("")) << builder->GetLastError();
    std::vector<std::string> texts;
    RecordSignal<void(const std::string&)>(Header(), "NumSelectedText", texts);
    RecordSignal<void(const std::string&)>(Header(), "NumSelectedShowResultsText", texts);
    // Both signals record into one vector, which also fixes their order: each call sends the count
    // text first. With 0 selected the bracketed part disappears, and 0 results take the singular
    // "preset".
    Header().SetCounts(3, 12);
    Header().SetCounts(0, 0);
    EXPECT_THAT(texts,
                ElementsAre("NumSelectedText(12 presets ( 3 selected ))",
                            "NumSelectedShowResultsText(Show results (12))", "NumSelectedText(0 preset)",
                            "NumSelectedShowResultsText(Show results (0))"));
}

TEST_F(PresetsResultListHeaderTest, TheFilterButtonsTellTheirStates)
{
    ASSERT_TRUE(BuildHeader("")) << builder->GetLastError();
    Journal journal;
    Header().AddListener(&journal);
    Testing::Click(*Header().GetFavoritesButton());
    Testing::Click(*Header().GetFeaturedButton());
    // Each entry reads state, then flag; the flag is 1 because the change came from a button.
    EXPECT_THAT(journal.events, ElementsAre("favorites 0 1", "featured 0 1"));
    EXPECT_EQ(Header().GetRandomButton(), nullptr);
    Header().RemoveListener(&journal);
}

TEST_F(PresetsResultListHeaderTest, ResetSortShowsTheFirstTitlesAndSortsByName)
{
    ASSERT_TRUE(BuildHeader(R"(show-instruments="1")")) << builder->GetLastError();
    Journal journal;
    Header().AddListener(&journal);
    Header().SetSortColumn(1);
    Header().ResetSort(-1);
    EXPECT_EQ(Header().Columns()[2].title, "DESIGNER");
    Header().ResetSort(2);
    EXPECT_EQ(Header().Columns()[2].title, "INSTRUMENT");
    EXPECT_EQ(Header().GetSortColumn(), 0);
    // Neither SetSortColumn(1) nor the return to column 0 leaves a "sort" entry, and ResetSort(-1)
    // leaves no title entry. The single entry comes from ResetSort(2).
    EXPECT_THAT(journal.events, ElementsAre("title 2 2"));
    Header().RemoveListener(&journal);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Builds a PresetBrowser from layout XML over a small preset database on disk and checks what it
 * lists, selects, signals and keeps in the preferences. The fixture writes and processes the files
 * first; a test then builds the panel and drives it through its handlers or, by name, through its
 * slots. Results are read back from the result list, the browser, the preferences and the recorded
 * signals. Many checks use row indices, which depend on the current sort and filter, so adding a
 * preset to the fixture shifts them.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"

#include "jucevelmaralib/src/PresetDatabase/testing/FakeFilterView.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ResultListXml.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Names = std::vector<std::string>;

// The title and children go into the XML unescaped, so a title must not hold quotes, ampersands or
// angle brackets.
std::string Element(const std::string& kind, const std::string& title, int y,
                    const std::string& children = {})
{
    return "<" + kind + " title=\"" + title + "\" x=\"0\" y=\"" + std::to_string(y) +
           "\" w=\"300\" h=\"20\">" + children + "</" + kind + ">";
}

// Just the liked flag is filled in; the tests name the preset by the row index they pair with it.
SBrowserRow LikedRow(bool liked)
{
    SBrowserRow row;
    row.isLiked = liked;
    return row;
}

// The title matters: the build fails when no component called "PRL Body" is found.
std::string ResultListXml()
{
    return R"(<presetbrowserresultlist title="PRL Body" )" + Testing::ResultListXmlAttributes(200) + "/>";
}

std::string HeaderXml()
{
    return R"(<presetbrowserresultlistheader title="PRL Header" )" + Testing::ResultListXmlAttributes(20) +
           ">" + Element("testbutton", "PRL Header Featured Button", 0) +
           Element("testbutton", "PRL Header Favorites Button", 0) + "</presetbrowserresultlistheader>";
}

// "Warm Pad" (liked) and "Air Pad" of "Pads", "Acid Lead" of "Leads"; a browser panel over them
// with the children the test names, a view on the banks set.
class PresetBrowserTest : public Testing::PlaylistWidgetsTest {
protected:
    // The files have to exist before ProcessPresetsFiles reads the folder. They are written in the
    // order Warm, Air, Acid, which differs from the name order, so a sorted listing can't come
    // from the writing order.
    PresetBrowserTest()
    {
        WritePreset("Pads", "Warm Pad", true);
        WritePreset("Pads", "Air Pad");
        WritePreset("Leads", "Acid Lead");
        // A non-fatal check, because the fatal ASSERT macros return from the function and can't be
        // used in a constructor.
        EXPECT_TRUE(browser->ProcessPresetsFiles(presetsRoot / "Synth", "", false));
        browser->GetFilterSet(FilterCategory::Bank).AddView(&banks);
        browser->onLoadPreset = [this](int row) { loads.push_back(row); };
    }

    // Writes to Synth/User/<bank>/<name>, creating the bank's folder first. The liked flag is
    // stored in the preset's own data as isFavorite.
    void WritePreset(const std::string& bank, const std::string& name, bool liked = false)
    {
        const std::filesystem::path path = presetsRoot / "Synth" / "User" / bank / name;
        std::filesystem::create_directories(path.parent_path());
        PresetData data = Testing::UserPresetsFixture::MakePreset(bank, name);
        data.id.isFavorite = liked;
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
    }

    // Hands back the builder's success instead of checking it, since one test expects the build to
    // fail.
    bool BuildPanel(const std::string& children)
    {
        return BuildElements(R"(<presetbrowser title="Browser" x="0" y="0" w="300" h="400">)" + children +
                             "</presetbrowser>");
    }
    PresetBrowser& Panel() { return Built<PresetBrowser>("Browser"); }
    // Builds the header, the result list, the tag title and the user filter button, with the
    // test's extra elements after them. Preferences a test wants restored must be set before this
    // call.
    PresetBrowser& BuildFull(const std::string& extra = {})
    {
        // Throws because a function returning a reference can't use ASSERT; GoogleTest reports the
        // exception as a failure of the running test.
        if (!BuildPanel(HeaderXml() + ResultListXml() +
                        Element("testbutton", "Browse Panel Title Current Tag", 230) +
                        Element("testbutton", "User Filter Button", 250) + extra))
            throw std::runtime_error(builder->GetLastError());
        return Panel();
    }

    // Copies the names out on each call, so a list taken before a refresh stays valid afterwards.
    Names Listed()
    {
        Names names;
        for (const SBrowserRow& row : Panel().GetResultList()->GetRows())
            names.push_back(row.name);
        return names;
    }

    FakeFilterView banks;
    // Row numbers passed to onLoadPreset, in call order.
    std::vector<int> loads;
    // Filled by RecordSignal with entries such as "SetBankName(Pads)". Entries add up until a test
    // clears them.
    std::vector<std::string> signals;
};

TEST_F(PresetBrowserTest, WithoutItsResultListTheBuildFailsAndWithOnlyItTheResultsAreListed)
{
    // A header title alone is not enough; the error has to name the missing list.
    EXPECT_FALSE(BuildPanel(Element("testbutton", "PRL Header", 0)));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Failed to load mandatory component PRL Body"));

    ASSERT_TRUE(BuildPanel(ResultListXml())) << builder->GetLastError();
    EXPECT_EQ(Listed(), (Names{"Acid Lead", "Air Pad", "Warm Pad"}));
    // Kind 0 is the sound designer, so the first row's extra text must match that field of the
    // first result.
    EXPECT_EQ(Panel().GetExtraColumnKind(), 0);
    EXPECT_EQ(Panel().GetResultList()->GetRows()[0].extraText,
              browser->GetModel().Results()[0].preset.soundDesigner);
    EXPECT_EQ(browser->GetAttachedBrowser(), &Panel());
    EXPECT_TRUE(browser->IsBrowserReady());
    // This layout has no tag title component either, so the call also shows that the slot manages
    // without one.
    CallSlot<void(const std::string&)>(Panel(), "SetCurrentTag", std::string("Liked"));
    EXPECT_TRUE(manager.preferences.empty()) << "without a header nothing is kept";
}

TEST_F(PresetBrowserTest, TheHeaderComesBackFromThePreferencesWithFeaturedOnByDefault)
{
    // Set before the build, as the panel reads them while it is built. The featured preference is
    // left out to exercise its default.
    manager.preferences = {{PresetBrowser::kColumnKindPreference, 1.0},
                           {PresetBrowser::kFavoritesPreference, 1.0}};
    PresetBrowser& panel = BuildFull();
    EXPECT_EQ(panel.GetExtraColumnKind(), 1);
    EXPECT_EQ(Listed(), Names{"Warm Pad"}) << "favourites only";
    // Kind 1 shows the bank, and Warm Pad's bank is "Pads".
    EXPECT_EQ(panel.GetResultList()->GetRows()[0].extraText, "Pads");
    EXPECT_TRUE(panel.GetHeader()->IsFeaturedOn());
    EXPECT_TRUE(browser->IsFeatured());
    // The default is also written back, not just applied.
    EXPECT_EQ(manager.preferences[PresetBrowser::kFeaturedPreference], 1.0);

    // Switching the filter off must both bring back the two presets that aren't liked and store 0.
    panel.OnFavoritesFilterToggled(false, 1);
    EXPECT_EQ(Listed(), (Names{"Acid Lead", "Air Pad", "Warm Pad"}));
    EXPECT_EQ(manager.preferences[PresetBrowser::kFavoritesPreference], 0.0);
}

TEST_F(PresetBrowserTest, AHeaderWithoutTheSecondColumnIgnoresItsKindPreference)
{
    // Kind 2 would show the instrument. Reading 0 after the build proves that the stored value was
    // not applied.
    manager.preferences = {{PresetBrowser::kColumnKindPreference, 2.0}};
    const std::string header =
        R"(<presetbrowserresultlistheader title="PRL Header" display-only-two-columns="1" )" +
        Testing::ResultListXmlAttributes(20) + ">" + Element("testbutton", "PRL Header Featured Button", 0) +
        Element("testbutton", "PRL Header Favorites Button", 0) + "</presetbrowserresultlistheader>";
    ASSERT_TRUE(BuildPanel(header + ResultListXml())) << builder->GetLastError();
    EXPECT_EQ(Panel().GetExtraColumnKind(), 0);
    EXPECT_EQ(Listed(), (Names{"Acid Lead", "Air Pad", "Warm Pad"}));
}

TEST_F(PresetBrowserTest, ASortByAColumnLeavesTheFeaturedOrderAndKeepsItRemembered)
{
    PresetBrowser& panel = BuildFull();
    // Featured is on by default after the build, so a descending sort by name has to switch it off
    // in the header, the browser and the preferences alike.
    panel.OnSortChanged(0, 0, false);
    EXPECT_EQ(Listed(), (Names{"Warm Pad", "Air Pad", "Acid Lead"}));
    EXPECT_FALSE(panel.GetHeader()->IsFeaturedOn());
    EXPECT_FALSE(browser->IsFeatured());
    EXPECT_EQ(manager.preferences[PresetBrowser::kFeaturedPreference], 0.0);

    // Leaves mode 1 descending for mode 2 ascending. The remembered pair becomes mode 1,
    // descending, the same result RequestSort gives.
    panel.OnSortChanged(1, 0, true);
    EXPECT_EQ(browser->GetSortMode(), 2);
    EXPECT_EQ(browser->GetRememberedSortMode(), 1) << "the name order it left";
    EXPECT_TRUE(browser->IsRememberedSortDescending());
    // The active mode is 2 and the remembered one 1, so neither is a second-column sort and the
    // new kind changes no order. The preference is stored all the same.
    panel.OnColumnTitleChanged(2, 1, true);
    EXPECT_EQ(manager.preferences[PresetBrowser::kColumnKindPreference], 1.0);
    EXPECT_EQ(browser->GetSortMode(), 2) << "a type sort stays";
}

TEST_F(PresetBrowserTest, TheLikedTagReadsAsPresetsAndATagBrowserListsTheNewTag)
{
    PresetBrowser& panel = BuildFull();
    DeclarativeUI::SmartComponent& title = Component("Browse Panel Title Current Tag");
    CallSlot<void(const std::string&)>(panel, "SetCurrentTag", std::string("Liked"));
    EXPECT_EQ(title.GetText(), "Liked Presets");
    CallSlot<void(const std::string&)>(panel, "SetCurrentTag", std::string("Red"));
    EXPECT_EQ(title.GetText(), "Red");

    // The tag refers to a preset by its full path with forward slashes, which generic_string gives
    // on every platform.
    ASSERT_TRUE(browser->GetTagsController().AddPresetsToTag(
        {(presetsRoot / "Synth" / "User" / "Leads" / "Acid Lead").generic_string()}, "Red"));
    // The tag is selected before the mode is switched, so the tags mode has a tag to list.
    browser->GetTagsController().SetSelection("Red");
    CallSlot<void()>(panel, "SetTagsMode");
    EXPECT_EQ(Listed(), Names{"Acid Lead"});
}

TEST_F(PresetBrowserTest, APackSelectsItsBankAndAnEmptyOneOnlyClearsTheFilters)
{
    PresetBrowser& panel = BuildFull();
    RecordSignal<void(const std::string&)>(panel, "SetBankName", signals);
    RecordSignal<void(int)>(panel, "ShowHideBanksPanel", signals);
    // Sets a type filter beforehand, so that the later check for an empty set shows it was really
    // cleared.
    browser->GetFilterSet(FilterCategory::Type).Toggle("Bass", false, true);
    CallSlot<void(const std::string&)>(panel, "SelectPackInBrowser", std::string("Pads"));
    EXPECT_EQ(Listed(), (Names{"Air Pad", "Warm Pad"}));
    // The order is part of the check: the panel is hidden, shown again, and then told the bank's
    // name.
    EXPECT_THAT(signals, ElementsAre("ShowHideBanksPanel(0)", "ShowHideBanksPanel(1)", "SetBankName(Pads)"));
    EXPECT_TRUE(browser->GetFilterSet(FilterCategory::Type).ToVector().empty());

    // The recorder appends, so the first pack's signals must go before the exact comparison below.
    signals.clear();
    CallSlot<void(const std::string&)>(panel, "SelectPackInBrowser", std::string());
    EXPECT_EQ(Listed(), (Names{"Acid Lead", "Air Pad", "Warm Pad"}));
    EXPECT_TRUE(browser->GetFilterSet(FilterCategory::Bank).ToVector().empty());
    // An empty pack hides the panel twice and sends no bank name.
    EXPECT_THAT(signals, ElementsAre("ShowHideBanksPanel(0)", "ShowHideBanksPanel(0)"));
}

TEST_F(PresetBrowserTest, LikedRowsAreWrittenTogetherAndRowsPastTheResultsDropped)
{
    PresetBrowser& panel = BuildFull();
    CallSlot<void()>(panel, "SetLikedMode");
    ASSERT_EQ(Listed(), Names{"Warm Pad"});
    CallSlot<void()>(panel, "SetHomeMode");
    ASSERT_EQ(Listed(), (Names{"Acid Lead", "Air Pad", "Warm Pad"}));
    // Row 0 is Acid Lead. With three results there is no row 7, so that entry must be ignored
    // without stopping the other one.
    panel.OnPresetsLiked({{0, LikedRow(true)}, {7, LikedRow(false)}});
    EXPECT_TRUE(browser->GetModel().Results()[0].preset.isFavorite);
    CallSlot<void()>(panel, "SetLikedMode");
    EXPECT_EQ(Listed(), (Names{"Acid Lead", "Warm Pad"}));
    // Row 0 is still Acid Lead, now in the liked list. Unliking it has to remove it at once,
    // without another mode switch.
    panel.OnPresetsLiked({{0, LikedRow(false)}});
    EXPECT_EQ(Listed(), Names{"Warm Pad"}) << "the liked mode refreshes";
}

TEST_F(PresetBrowserTest, AClickedRowIsLoadedAndTheCurrentPresetStaysSelectedAfterARefresh)
{
    PresetBrowser& panel = BuildFull();
    RecordSignal<void()>(panel, "ResultListSelectionChanged", signals);
    // A right click must not load the preset.
    panel.OnRowClicked(1, ResultList::rightClick);
    EXPECT_TRUE(loads.empty());
    panel.OnRowClicked(1, ResultList::click);
    // The left click alone reached onLoadPreset, with the row's index.
    EXPECT_EQ(loads, std::vector<int>{1});
    EXPECT_EQ(browser->GetModel().CurrentPreset().name, "Air Pad");
    EXPECT_EQ(panel.GetResultList()->GetSelection(), std::vector<int>{1});
    EXPECT_THAT(signals, Contains("ResultListSelectionChanged"));
    // Descending gives Warm, Air, Acid. The middle row keeps index 1, so the check is that the
    // selection survives the refresh.
    panel.OnSortChanged(0, 0, false);
    EXPECT_EQ(panel.GetResultList()->GetSelection(), std::vector<int>{1}) << "Air Pad is still the second";
    // A row of -1 clears the selection.
    panel.SelectResultRow(-1, true);
    EXPECT_TRUE(panel.GetResultList()->GetSelection().empty());
    EXPECT_EQ(panel.GetHeader()->GetCountText(), "3 presets");
}

TEST_F(PresetBrowserTest, ASelectionAnnouncedToTheLayoutIsNotUndoneByTheCurrentPresetsRow)
{
    // The layout connects the selection's news back to the current preset's row: the guard keeps
    // the selection the user made.
    if (!BuildElements(R"(<presetbrowser title="Browser" x="0" y="0" w="300" h="400">)" + HeaderXml() +
                           ResultListXml() + "</presetbrowser>",
                       R"(<actions><connect signal="ResultListSelectionChanged" src="Browser" )"
                       R"(slot="UpdateResultListToCurrentPreset" dest="Browser"/></actions>)"))
        FAIL() << builder->GetLastError();
    PresetBrowser& panel = Panel();
    // Makes row 0 the current preset, the row the connected slot would go back to.
    ASSERT_TRUE(browser->SelectPresetAt(0));
    // Changing the selection sends the signal, which runs the slot while the news is still being
    // handled. Without the guard the selection would end up at 0 instead of 2.
    panel.GetResultList()->SetSelection({2}, false);
    EXPECT_EQ(panel.GetResultList()->GetSelection(), std::vector<int>{2});
    // The same slot called directly does move the selection, so the guard covers just the time of
    // the announcement.
    CallSlot<void()>(panel, "UpdateResultListToCurrentPreset");
    EXPECT_EQ(panel.GetResultList()->GetSelection(), std::vector<int>{0})
        << "asked outside the selection's news";
}

TEST_F(PresetBrowserTest, EscapeOnAFilterPanelFocusesItsOpenButtonAndCollapsesThePanels)
{
    PresetBrowser& panel = BuildFull(Element("testbutton", "Grid Filter Panel", 270) +
                                     Element("testbutton", "Packs Filter Button", 290));
    RecordSignal<void()>(panel, "CloseFilterPanels", signals);
    // A dynamic_cast to a reference throws if the component isn't a ButtonBase, so a wrong element
    // kind fails the test here.
    dynamic_cast<ButtonBase&>(Component("Packs Filter Button")).SetToggleState(true);
    // A component that isn't a filter panel leaves the key unhandled and sends nothing.
    EXPECT_FALSE(panel.EscapeKeyPressed(&Component("User Filter Button")));
    EXPECT_TRUE(signals.empty());
    EXPECT_TRUE(panel.EscapeKeyPressed(&Component("Grid Filter Panel")));
    EXPECT_THAT(signals, ElementsAre("CloseFilterPanels"));
}

TEST_F(PresetBrowserTest, ASortEndsTheRandomOrder)
{
    PresetBrowser& panel = BuildFull();
    // Slots that take an int use 1 for on and 0 for off.
    CallSlot<void(int)>(panel, "SetRandomPresetMode", 1);
    EXPECT_TRUE(browser->IsRandomOrder());
    // Even a sort by name has to end the random order, after which the rows are in name order
    // again.
    panel.OnSortChanged(0, 0, true);
    EXPECT_FALSE(browser->IsRandomOrder());
    EXPECT_EQ(Listed(), (Names{"Acid Lead", "Air Pad", "Warm Pad"}));
}

TEST_F(PresetBrowserTest, TheUserFilterSwitchesToTheUsersPresetsAndBackToAllOfThem)
{
    PresetBrowser& panel = BuildFull();
    // Starts from the liked mode so that a return to mode 0 can be told apart from a return to the
    // previous mode.
    CallSlot<void()>(panel, "SetLikedMode");
    CallSlot<void(int)>(panel, "ToggleUserMode", 1);
    EXPECT_EQ(browser->GetBrowseMode(), 3);
    EXPECT_THAT(Component("User Filter Button").getTitle().toStdString(), HasSubstr("User Filter: On."));
    CallSlot<void(int)>(panel, "ToggleUserMode", 0);
    EXPECT_EQ(browser->GetBrowseMode(), 0) << "not the liked mode it started from";
    EXPECT_THAT(Component("User Filter Button").getTitle().toStdString(), HasSubstr("User Filter: Off."));
}

TEST_F(PresetBrowserTest, TheSoundBanksTabHidesTheResultsAndTheSearchBar)
{
    // There is a sound banks button but no home button, so tab 1 is the sound banks tab without
    // any shift.
    PresetBrowser& panel = BuildFull(Element("testbutton", "Browser Sound Banks Button", 270) +
                                     R"(<smartsearchbar title="searchbar" x="0" y="290" w="300" h="20"/>)");
    CallSlot<void(int)>(panel, "HandleTabSwitch", 1);
    EXPECT_FALSE(panel.GetResultList()->isVisible());
    EXPECT_FALSE(Component("searchbar").isVisible());
    // Tab 0 must show both again, which proves they were hidden and not removed.
    CallSlot<void(int)>(panel, "HandleTabSwitch", 0);
    EXPECT_TRUE(panel.GetResultList()->isVisible());
    EXPECT_TRUE(Component("searchbar").isVisible());
}

TEST_F(PresetBrowserTest, OpeningAFilterPanelClosesTheOthers)
{
    PresetBrowser& panel = BuildFull();
    CallSlot<void(int)>(panel, "SetTypesFilterVisible", 1);
    // Opening the packs panel must close the types panel, with no call that closes it directly.
    CallSlot<void(int)>(panel, "SetPacksFilterVisible", 1);
    EXPECT_FALSE(browser->IsFilterPanelOpen(FilterCategory::Type));
    EXPECT_TRUE(browser->IsFilterPanelOpen(FilterCategory::Bank));
    CallSlot<void(int)>(panel, "SetPacksFilterVisible", 0);
    EXPECT_FALSE(browser->IsFilterPanelOpen(FilterCategory::Bank));
}

TEST_F(PresetBrowserTest, TheSearchBarsTextFiltersTheResults)
{
    PresetBrowser& panel = BuildFull(R"(<smartsearchbar title="searchbar" x="0" y="290" w="300" h="20"/>)");
    // The typed text takes effect through UpdateSearchBar below. "pad" in lower case must match
    // "Air Pad" and "Warm Pad".
    Built<SmartSearchBar>("searchbar").SetText("pad");
    CallSlot<void()>(panel, "UpdateSearchBar");
    EXPECT_EQ(Listed(), (Names{"Air Pad", "Warm Pad"}));
    // Clears the filter sets but leaves the search text, so Acid Lead stays out.
    CallSlot<void()>(panel, "ClearAllFilters");
    EXPECT_EQ(Listed(), (Names{"Air Pad", "Warm Pad"})) << "the search text is no filter set";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

/*
 * Tests the store page as built from GUI XML, together with the controller, the result list and
 * the login popup. A test usually fills the database, builds the store, then acts through slots,
 * clicks or typed text, and checks widgets, recorded signals or what the manager and host
 * received. Slots called on the page stand for signals from the XML, so "SoundStoreOpened" with 1
 * or 0 opens or closes the store. Pages are rebuilt or destroyed within some tests, while the
 * controller and its database live on and carry state across.
 */
#include "jucevelmaralib/src/SoundStore/SoundStore.h"

#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/SoundStore/PackInfoViewer.h"
#include "jucevelmaralib/src/SoundStore/StoreResultList.h"
#include "jucevelmaralib/src/SoundStore/testing/StoreWidgetsFixture.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Sets only the two fields these tests rely on: the name shown and matched, and the path handed
// over for loading.
StoreResultListRow Row(const std::string& presetName, const std::string& filePath)
{
    StoreResultListRow row;
    row.presetName = presetName;
    row.filePath = filePath;
    return row;
}

// Titles of the badges themselves; the text of each is in a component with "_Count" added, such as
// "Toolbar_New_Packs_Count".
constexpr const char* kBadges[] = {"Left_Panel_SoundStore_New_Packs", "Toolbar_New_Packs"};

class SoundStorePageTest : public Testing::StoreWidgetsTest {
protected:
    // The accessors look the widget up at each call, so a test that builds the store again in a
    // loop never keeps a reference to a destroyed one.
    SoundStore& Page() { return Built<SoundStore>("Sound Store"); }
    StoreResultList& List() { return Built<StoreResultList>("Store PRL Body"); }
    TextBox& Box(const std::string& name) { return Built<TextBox>(name); }
    DeclarativeUI::SmartComponent& Part(const std::string& name) { return Component(name); }

    void AddNewPacks(int count)
    {
        // Ids start at 1 on every call, so a test that calls this repeatedly empties the table
        // first.
        for (int id = 1; id <= count; ++id) {
            AddPack(id, "Pack " + std::to_string(id));
            Execute(Sql("UPDATE Purchasable_Packs SET is_new = 1 WHERE product_id = ?", {std::int64_t{id}}));
        }
    }
    // Types the text into the box as a user would, then presses Return when asked.
    void Type(const std::string& box, const std::string& text, bool pressReturn)
    {
        TextBox& entry = Box(box);
        // With false the editor sends no change message, so the box's listener methods are called
        // by hand below.
        entry.GetEditor().setText(juce::String::fromUTF8(text.c_str()), false);
        entry.textEditorTextChanged(entry.GetEditor());
        if (pressReturn)
            entry.textEditorReturnKeyPressed(entry.GetEditor());
    }
    std::string CommentShown() { return Part("Sound Store Preset Comments").GetText(); }
    bool CommentsVisible() { return Part("Sound Store Comments Container").isVisible(); }
};

TEST_F(SoundStorePageTest, TheStoreWidgetsNeedTheStoreController)
{
    struct Case {
        const char* element;
        const char* message;
    };
    const Case cases[] = {
        {R"(<soundstore title="S" x="0" y="0" w="10" h="10"/>)",
         "Can't use the SoundStore if there's no SoundStoreController !"},
        {R"(<pack-info-viewer title="P" x="0" y="0" w="10" h="10"/>)",
         "Can't use PackInfoViewer if there's no SoundStoreController !"},
    };
    // Swaps in a plain preset browser controller, which is not a store controller, so both
    // elements must refuse to build and name the reason.
    manager.SetPresetBrowserController(std::make_unique<PresetBrowserController>(
        OpenPresetDatabase(folder.Path() / "other"), folder.Path()));
    // The manager no longer holds the store controller this pointed to, so the pointer must not be
    // used again.
    store = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_FALSE(BuildElements(c.element));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

TEST_F(SoundStorePageTest, TheBadgesShowTheCountOfNewPacksAndHideWithoutAny)
{
    struct Case {
        int newPacks;
        const char* text;
        bool visible;
    };
    // With no new pack the text is still set to "0" but the badge is hidden. 100 packs show the
    // capped text.
    const Case cases[] = {{0, "0", false}, {7, "7", true}, {100, "99+", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newPacks);
        // Removes the packs of the previous case; otherwise the 7 of the second would meet ids 1
        // to 7 again in the third.
        Execute("DELETE FROM Purchasable_Packs");
        AddNewPacks(c.newPacks);
        ASSERT_TRUE(BuildStore()) << builder->GetLastError();
        Page().UpdateNewPacksCounters();
        for (const std::string badge : kBadges) {
            EXPECT_EQ(Part(badge + "_Count").GetText(), c.text) << badge;
            EXPECT_EQ(Part(badge).isVisible(), c.visible) << badge;
        }
    }
}

TEST_F(SoundStorePageTest, OpeningTheStoreHidesTheBadgesAndClosingKeepsThem)
{
    AddNewPacks(3);
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    Page().UpdateNewPacksCounters();

    // A close without an opening before it: the badge stays and the closing timer starts, which
    // the opening below must stop.
    CallSlot<void(int)>(Page(), "SoundStoreOpened", 0);
    EXPECT_TRUE(Part(kBadges[0]).isVisible());
    EXPECT_TRUE(store->GetTimer(SoundStoreController::kClosingTimer).IsRunning());

    CallSlot<void(int)>(Page(), "SoundStoreOpened", 1);
    for (const std::string badge : kBadges)
        EXPECT_FALSE(Part(badge).isVisible()) << badge;
    EXPECT_TRUE(store->IsStoreOpen());
    EXPECT_FALSE(store->GetTimer(SoundStoreController::kClosingTimer).IsRunning());
}

TEST_F(SoundStorePageTest, WhileTheStoreIsShownTheBrowserCannotBrowseAndItsListQueryIsNeutral)
{
    ASSERT_TRUE(BuildElements(Testing::StorePageXml() + Testing::StoreSharedXml() +
                              R"(<presetbrowser title="Browser" x="0" y="0" w="300" h="400">)"
                              R"(<presetbrowserresultlist title="PRL Body" )" +
                              Testing::ResultListXmlAttributes(200) + "/></presetbrowser>"))
        << builder->GetLastError();
    auto& panel = Built<PresetBrowser>("Browser");
    // A reference to the controller's own state, so the settings below act as if the user had made
    // them in the browser.
    PresetBrowserController::Filter& browse = store->CurrentFilter();
    browse.search = "pad";
    browse.viewMode = 1;
    browse.favoritesOnly = true;
    browse.order.featuredOrder = true;
    // Asks for BrowseFilter anew at each call, because the answer changes with the store being
    // open. It is neutral only if all four settings made above are absent from it.
    const auto neutral = [this] {
        const PresetBrowserController::Filter filter = store->BrowseFilter();
        return filter.search.empty() && filter.viewMode == 0 && !filter.favoritesOnly &&
               !filter.order.featuredOrder;
    };
    EXPECT_TRUE(panel.CanBrowsePresets());
    EXPECT_FALSE(neutral());

    CallSlot<void(int)>(Page(), "SoundStoreOpened", 1);
    EXPECT_FALSE(panel.CanBrowsePresets());
    EXPECT_TRUE(neutral());
    // Opening the store must not wipe the user's filter: BrowseFilter leaves it out, while
    // CurrentFilter still holds it.
    EXPECT_EQ(store->CurrentFilter().search, "pad") << "the browse state is kept for later";

    CallSlot<void(int)>(Page(), "SoundStoreOpened", 0);
    // Closing finishes when its timer expires, so the clock has to move before the browser may
    // browse again.
    clock.Advance(20);
    EXPECT_TRUE(panel.CanBrowsePresets());
    EXPECT_FALSE(neutral());
}

TEST_F(SoundStorePageTest, DestroyingThePageClearsTheNewMarksOnlyOnceTheStoreWasOpened)
{
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        Execute("DELETE FROM Purchasable_Packs");
        AddNewPacks(2);
        ASSERT_TRUE(BuildStore()) << builder->GetLastError();
        if (opened)
            CallSlot<void(int)>(Page(), "SoundStoreOpened", 1);
        // Destroying the page is what clears the marks and unbinds it. With the store never
        // opened, both packs stay new, as the user has not seen them.
        DestroyComponents();
        EXPECT_EQ(store->CountNewPacks(), opened ? 0u : 2u);
        EXPECT_FALSE(store->HasSoundStore());
    }
}

TEST_F(SoundStorePageTest, ALoginIsSubmittedOnlyWithAnEmailAndAPassword)
{
    struct Case {
        const char* email;
        const char* password;
        bool submitted;
    };
    const Case cases[] = {
        {"", "secret", false}, {"me@example.com", "", false}, {"me@example.com", "secret", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.password);
        // Starts each round with no logins, so the size check counts one case only, and the last
        // case's login is still there after the loop.
        manager.logins.clear();
        ASSERT_TRUE(BuildStore()) << builder->GetLastError();
        // No Return here: the Return in the password box is the single attempt, so a complete form
        // gives one login and not two.
        Type("Login Email", c.email, false);
        Type("Login Password", c.password, true);
        EXPECT_EQ(manager.logins.size(), c.submitted ? 1u : 0u);
        EXPECT_EQ(Part("Login In Progress").isVisible(), c.submitted);
        // The message starts visible and only a submitted login hides it.
        EXPECT_EQ(Part("Login Message").isVisible(), !c.submitted);
    }
    EXPECT_THAT(manager.logins, ElementsAre("me@example.com secret"));
    // The manager gets the password, but it must never reach the log.
    EXPECT_THAT(storeLog.Lines(), ::testing::Not(::testing::Contains(HasSubstr("secret"))));
}

TEST_F(SoundStorePageTest, TheLoginButtonSubmits)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    Type("Login Email", "me@example.com", false);
    Type("Login Password", "secret", false);
    // Typing alone submits nothing. The click must then find both texts although Return was
    // pressed in neither box.
    EXPECT_THAT(manager.logins, IsEmpty());
    Testing::Click(Part("Login Button"));
    EXPECT_THAT(manager.logins, ElementsAre("me@example.com secret"));
}

TEST_F(SoundStorePageTest, CancellingTheLoginKeepsTheEmailAndEmptiesThePassword)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    std::vector<std::string> signals;
    // Recording has to start before the click, since the signal is sent during it.
    RecordSignal<void()>(Page(), "CloseStore", signals);
    Type("Login Email", "me@example.com", false);
    Type("Login Password", "secret", false);

    Testing::Click(Part("Login Cancel"));

    EXPECT_EQ(Box("Login Email").GetCommittedText(), "me@example.com");
    EXPECT_EQ(Box("Login Password").GetCommittedText(), "");
    EXPECT_FALSE(Part("Login Popup").isVisible());
    EXPECT_THAT(signals, ElementsAre("CloseStore"));
    EXPECT_THAT(manager.logins, IsEmpty());
}

TEST_F(SoundStorePageTest, ThePasswordIsTypedMasked)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    EXPECT_EQ(Box("Login Password").GetEditor().getPasswordCharacter(), SoundStore::kPasswordCharacter);
    // In a JUCE editor a password character of 0 means the text is shown as typed.
    EXPECT_EQ(Box("Login Email").GetEditor().getPasswordCharacter(), 0);
}

TEST_F(SoundStorePageTest, TheLoginStartsWithTheAccountEmail)
{
    // Set before the build, because the page takes the email over while it is being built.
    store->SetAccountEmail("me@example.com");
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    EXPECT_EQ(Box("Login Email").GetCommittedText(), "me@example.com");
}

TEST_F(SoundStorePageTest, TheCommentFollowsThePointerAndFallsBackOnTheSelection)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    const std::string bass = AddCommentedPreset("Bass", "Deep and round");
    const std::string lead = AddCommentedPreset("Lead", "Bright");
    Page().SetStoreResultRows({Row("Bass", bass), Row("Lead", lead)});

    // Row 1 is Lead, so its comment appears without any row being selected.
    Page().OnHoveredRowChanged(1);
    EXPECT_EQ(CommentShown(), "Bright");
    EXPECT_TRUE(CommentsVisible());

    // -1 means the pointer is over no row. Nothing is selected either, so the text is emptied and
    // its container hidden.
    Page().OnHoveredRowChanged(-1);
    EXPECT_EQ(CommentShown(), "");
    EXPECT_FALSE(CommentsVisible());

    List().SetSelection({0}, false);
    // The same call as before, but row 0 is now selected, so the page falls back on the comment of
    // Bass.
    Page().OnHoveredRowChanged(-1);
    EXPECT_EQ(CommentShown(), "Deep and round");
    EXPECT_TRUE(CommentsVisible());
}

TEST_F(SoundStorePageTest, AClickOrAnArrowKeyLoadsTheRowsPresetAndADoubleClickDoesNot)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    const std::string bass = AddCommentedPreset("Bass", "Deep and round");
    Page().SetStoreResultRows({Row("Bass", bass)});

    // The double click comes first, while nothing has been loaded, so the empty list proves that
    // it loads nothing.
    List().OnRowClicked(ResultList::doubleClick, 0, 0, {});
    EXPECT_THAT(host.loaded, IsEmpty());

    // Nothing is selected yet, so the down key lands on the only row, loads it and shows its
    // comment.
    List().keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_THAT(host.loaded, ElementsAre(bass));
    EXPECT_EQ(CommentShown(), "Deep and round");
}

TEST_F(SoundStorePageTest, ActivatingAPresetNameSelectsAndLoadsEveryRowOfThatName)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    // Rows 0 and 2 share a name but not a path. Both must be selected and loaded, in row order,
    // and row 1 left out.
    Page().SetStoreResultRows({Row("Bass", "/a/Bass"), Row("Lead", "/a/Lead"), Row("Bass", "/b/Bass")});

    Page().ActivatePresetRows("Bass");

    EXPECT_THAT(List().GetSelection(), ElementsAre(0, 2));
    EXPECT_THAT(host.loaded, ElementsAre("/a/Bass", "/b/Bass"));
}

TEST_F(SoundStorePageTest, TheSlotsReachTheController)
{
    // The search word below appears only in the third argument, not in the pack's name, so a match
    // on names alone would find nothing.
    AddPack(7, "Pack A", "warm pads");
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();

    CallSlot<void(const std::string&)>(Page(), "FilterBanks", std::string("warm"));
    EXPECT_EQ(store->GetStoreSearchText(), "warm");
    EXPECT_THAT(store->GetBankList().PackNames(), ElementsAre("Pack A"));

    CallSlot<void(const std::string&)>(Page(), "OpenPackPage", std::string("Pack A"));
    // Opening a pack page by name must reach both the controller's current pack and the viewer
    // that shows it.
    EXPECT_EQ(store->GetCurrentPack().productId, 7);
    EXPECT_EQ(Built<PackInfoViewer>("Pack Info Viewer").GetShownPack().name, "Pack A");

    CallSlot<void()>(Page(), "StopPlayingAudioDemo");
    EXPECT_EQ(manager.audioDemoStops, 1);
}

TEST_F(SoundStorePageTest, TheHeadersSortOrdersTheStorePresets)
{
    ASSERT_TRUE(
        BuildElements(Testing::StorePageXml(
                          R"(<button title="Store PRL Header Sort Button 3" x="0" y="0" w="10" h="10"/>)") +
                      Testing::StoreSharedXml()))
        << builder->GetLastError();
    auto& sort = Built<Button>("Store PRL Header Sort Button 3");

    // The first click on a header sorts upwards, the second turns the same column round.
    Testing::Click(sort);
    EXPECT_THAT(store->BuildStorePresetQuery().text, HasSubstr("ORDER BY i.name ASC"));
    Testing::Click(sort);
    EXPECT_THAT(store->BuildStorePresetQuery().text, HasSubstr("ORDER BY i.name DESC"));
}

TEST_F(SoundStorePageTest, TheControllerFillsTheFilterViewsOfThePageByNameAndForgetsThemWithThePage)
{
    AddPack(1, "Pack A");
    // The pack is linked to the subgenre Drone, which belongs to the genre Ambient. The filter
    // must climb that chain and offer the genre.
    Execute("INSERT INTO Genres (key_id, name) VALUES (1, 'Ambient')");
    Execute("INSERT INTO SubGenres (key_id, genre_id, name) VALUES (1, 1, 'Drone')");
    Execute("INSERT INTO Purchasable_Packs_SubGenres (product_id, subgenre_id) VALUES (1, 1)");
    ASSERT_TRUE(BuildElements(
        Testing::StorePageXml(
            {},
            R"(<smartfilledcomponent title="Store Genres Filter" x="0" y="0" w="200" h="30" item-h="30"/>)") +
        Testing::StoreSharedXml()))
        << builder->GetLastError();

    CallSlot<void(int)>(Page(), "SoundStoreOpened", 1);
    EXPECT_THAT(Built<SmartFilledComponent>("Store Genres Filter").GetFilledNames(), ElementsAre("Ambient"));

    DestroyComponents();
    EXPECT_THAT(store->GetGenreFilter().Views(), IsEmpty());
    // Runs a search after the page is gone: it would touch destroyed views if the controller had
    // kept any.
    store->UpdateSearch(true);
}

TEST_F(SoundStorePageTest, TheControllersSignalsAndCollectionReachTheXml)
{
    ASSERT_TRUE(BuildStore()) << builder->GetLastError();
    std::vector<std::string> signals;
    RecordSignal<void(int)>(Page(), "ShowCollection", signals);
    RecordSignal<void(const std::string&)>(Page(), "CollectionTitle", signals);
    RecordSignal<void(int)>(Page(), "PackDownloading", signals);
    RecordSignal<void()>(Page(), "OpenStore", signals);

    // Each call sends two signals, the flag first and then the title, which the expected order
    // below depends on.
    Page().ShowCollection(true, true);
    Page().ShowCollection(false, false);
    // The flag is sent as a bool and recorded through an int slot, hence "PackDownloading(1)".
    Page().Emit("PackDownloading", true);
    Page().Emit("OpenStore");

    EXPECT_THAT(signals,
                ElementsAre("ShowCollection(1)", "CollectionTitle(SEARCH RESULTS)", "ShowCollection(0)",
                            "CollectionTitle(LATEST BANKS)", "PackDownloading(1)", "OpenStore"));
}

TEST_F(SoundStorePageTest, ASecondPageOfTheSameControllerStaysUnbound)
{
    // Both pages are built for one controller. The first one binds and keeps the place; the second
    // must not take it over.
    ASSERT_TRUE(BuildElements(Testing::StorePageXml() +
                              R"(<soundstore title="Second Store" x="0" y="0" w="10" h="10"/>)"))
        << builder->GetLastError();
    EXPECT_TRUE(Page().IsBound());
    EXPECT_FALSE(Built<SoundStore>("Second Store").IsBound());
}

TEST_F(SoundStorePageTest, WithoutAMessagePopupTheBuildFails)
{
    // The new builder knows the store components, but the XML built below has no message popup,
    // which the page cannot do without.
    ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
        auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
            newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
        RegisterSoundStoreComponents(fresh->GetFactory());
        return fresh;
    });
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><soundstore title="Sound Store" x="0" y="0" w="10" h="10"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Mandatory component MessagePopup not found"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

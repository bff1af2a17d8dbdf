// The sound store page driven through the window over the gallery's catalogue: a search typed into
// the bar narrows the pack grid (the page tells one that found nothing), an empty one shows every
// pack again, a click on a pack shows its page, and the downloaded "Pack A" installs into the
// library, after which its card and its page show it installed; "Get" on a pack that cannot be
// downloaded says so in the page's popup; opening the store hides its new-packs badge; the login
// popup submits only an e-mail with a password, and its Cancel closes the store; a clicked pack
// opens the closed store.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryClockedTest.h"
#include "gallery/src/testing/GalleryRealClicks.h"

#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/SoundStore/PurchasablePacksFilter.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using Names = std::vector<std::string>;

// Tests start on the store page, which SetUp shows in a newly opened gallery. The helpers look a
// widget up at the time of the call and cast it to a reference, so a widget of another type throws
// std::bad_cast and fails the test instead of leaving a null pointer to follow.
class GallerySoundStoreTest : public GalleryClockedTest {
protected:
    void SetUp() override
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sound store");
    }
    JuceVelmaraLib::PurchasablePacksFilter& Grid()
    {
        return dynamic_cast<JuceVelmaraLib::PurchasablePacksFilter&>(PageComponent("Sound Banks List"));
    }
    // Finds a card's control by the card's own name with the suffix appended, so the suffix must
    // bring its leading space: " action" on a card named "Pack A" looks for "Pack A action". A
    // missing control throws, which lets callers use the result unchecked.
    SmartComponent& Control(const std::string& pack, const std::string& suffix)
    {
        JuceVelmaraLib::EditableButton& item = GridItem(Grid(), pack);
        SmartComponent* control = item.FindOwnedChild(item.GetName() + suffix, false, 1);
        if (control == nullptr)
            throw std::runtime_error("no control" + suffix + " on " + pack);
        return *control;
    }
    static std::string Caption(SmartComponent& button)
    {
        return dynamic_cast<JuceVelmaraLib::Button&>(button).GetText();
    }
    std::string TextOf(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title)).GetText();
    }
    // Leaves the store as it is after a typed search has settled. JUCE posts its text-change
    // message rather than delivering it inside setText, so the bar's handler is called directly;
    // the clock then moves on by 400 before the caller reads the grid.
    void Search(const std::string& text)
    {
        auto& bar = dynamic_cast<JuceVelmaraLib::SmartSearchBar&>(PageComponent("Store Search"));
        // The fromUTF8 call keeps characters beyond ASCII intact, which a juce::String built
        // straight from a char pointer does not promise.
        bar.GetEditor().setText(juce::String::fromUTF8(text.c_str()));
        bar.textEditorTextChanged(bar.GetEditor());
        mClock.Advance(400);
    }
};

TEST_F(GallerySoundStoreTest, ASearchNarrowsTheGridAndAClickedPackShowsItsPage)
{
    // The comparison fixes the order of the cards as well as their names. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments; a list of one name
    // does without them.
    EXPECT_EQ(ShownItems(Grid()), (Names{"O'Hara Keys", "Airy Pads", "Deep Basses", "Pack A"}));
    EXPECT_EQ(Caption(Control("Pack A", " action")), "Install");

    // The lower-case text has to match "O'Hara Keys", so case is ignored while the apostrophe
    // counts as part of the search.
    Search("o'h");
    EXPECT_EQ(ShownItems(Grid()), Names{"O'Hara Keys"});
    Search("pa");
    EXPECT_EQ(ShownItems(Grid()), (Names{"Airy Pads", "Pack A"})) << "name hits, newest first";
    Search("nothing like it");
    EXPECT_TRUE(ShownItems(Grid()).empty());
    Search("");
    // An assertion, because the click below needs the full grid back: "Airy Pads" has no card to
    // click while the fruitless search still applies.
    ASSERT_EQ(ShownItems(Grid()).size(), 4u);

    Click(GridItem(Grid(), "Airy Pads"));
    EXPECT_EQ(TextOf("Pack Info Name"), "Airy Pads");
    EXPECT_EQ(TextOf("Pack Info Baseline"), "Slow pads that breathe");
    EXPECT_EQ(TextOf("Pack Info Count"), "18 Sounds");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Once opened, the store's signals title the grid and tell a search that found no pack.
TEST_F(GallerySoundStoreTest, ASearchWithoutPacksSaysSoAndTheTitleFollowsTheSearch)
{
    SmartComponent& message = dynamic_cast<SmartComponent&>(PageComponent("Store No Results"));
    Click(PageComponent("Store Open Button"));
    ASSERT_TRUE(mView->GetPresetLibrary().GetStore().IsStoreOpen());
    EXPECT_EQ(TextOf("Store Collection Title"), "LATEST BANKS");
    Search("o'h");
    EXPECT_EQ(TextOf("Store Collection Title"), "SEARCH RESULTS");
    EXPECT_FALSE(message.isVisible());

    Search("nothing like it");
    // For a shown message isShowing is the stronger check, as it also needs the parents to be
    // visible. For a hidden one isVisible is stronger: it reads the component's own flag, so a
    // hidden parent cannot make the check pass.
    EXPECT_TRUE(message.isShowing());
    EXPECT_EQ(message.GetText(), "No results found for \"nothing like it\"");

    Search("");
    EXPECT_FALSE(message.isVisible());
    // The text is cleared as well as hidden, so the words of the last fruitless search do not
    // linger in the component.
    EXPECT_EQ(message.GetText(), "");
    EXPECT_EQ(TextOf("Store Collection Title"), "LATEST BANKS");
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The badge counts the one new pack while the store is closed; opening the store hides it.
TEST_F(GallerySoundStoreTest, TheNewPacksBadgeCountsUntilTheStoreOpens)
{
    SmartComponent& badge = dynamic_cast<SmartComponent&>(PageComponent("Toolbar_New_Packs"));
    EXPECT_TRUE(badge.isShowing());
    EXPECT_EQ(TextOf("Toolbar_New_Packs_Count"), "1");

    Click(PageComponent("Store Open Button"));
    EXPECT_FALSE(badge.isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// A pack revealed in the closed store ("OpenStore") opens it.
TEST_F(GallerySoundStoreTest, AClickedPackOpensTheClosedStore)
{
    auto& open = PageWidget<JuceVelmaraLib::Button>("Store Open Button");
    // Proves that the store starts closed; without this the toggle check after the click could
    // pass with the click doing nothing.
    ASSERT_FALSE(open.GetToggleState());
    Click(GridItem(Grid(), "Airy Pads"));
    EXPECT_TRUE(open.GetToggleState());
    EXPECT_FALSE(PageComponent("Toolbar_New_Packs").isVisible()) << "the store opened";
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(GallerySoundStoreTest, TheDownloadedPackInstallsFromItsPage)
{
    Click(GridItem(Grid(), "Pack A"));
    // Makes sure the page has switched to "Pack A" before its action button is pressed, since that
    // one button serves whichever pack the page shows.
    ASSERT_EQ(TextOf("Pack Info Name"), "Pack A");
    auto& install = dynamic_cast<JuceVelmaraLib::Button&>(PageComponent("Pack Action Button"));
    ASSERT_EQ(install.GetText(), "Install");

    Click(install);

    // One click has to reach three places: the library's record of the pack, the caption of the
    // page's button and the card in the grid. The card's " download" control gives way to "
    // downloaded", two controls whose names differ just in the ending.
    EXPECT_TRUE(mView->GetPresetLibrary().GetStore().IsPackInstalled("Pack A"));
    EXPECT_EQ(install.GetText(), "Installed");
    EXPECT_EQ(Caption(Control("Pack A", " action")), "Installed");
    EXPECT_TRUE(Control("Pack A", " downloaded").isVisible());
    EXPECT_FALSE(Control("Pack A", " download").isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    SaveWhenAsked("Sound store");
}

// Takes the other way to the same result: the card's own " download" control is pressed without
// the pack's page being opened first.
TEST_F(GallerySoundStoreTest, TheDownloadedPackInstallsFromItsCard)
{
    SmartComponent& download = Control("Pack A", " download");
    ASSERT_TRUE(download.isShowing());
    Click(download);

    EXPECT_TRUE(mView->GetPresetLibrary().GetStore().IsPackInstalled("Pack A"));
    EXPECT_EQ(Caption(Control("Pack A", " action")), "Installed");
    EXPECT_TRUE(Control("Pack A", " downloaded").isVisible());
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Nothing downloads in the gallery: "Deep Basses" is asked for, retried once, given up and reported.
TEST_F(GallerySoundStoreTest, GetOnAPackThatCannotBeDownloadedSaysSo)
{
    GalleryRealClicks real;
    // GTEST_SKIP returns from the function it stands in, so it has to be in the test body itself
    // to keep the clicks below from running.
    if (!real.Available())
        GTEST_SKIP() << "needs a display";
    auto& popup =
        dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent(JuceVelmaraLib::kMessagePopupName));
    SmartComponent& get = Control("Deep Basses", " download");
    ASSERT_EQ(Caption(get), "Get");
    ASSERT_TRUE(real.Click(get));
    EXPECT_FALSE(popup.isVisible()) << "not while the download is retried";

    // The controller's own constant keeps this step in line with its retry interval. The first
    // attempt has failed by now, and moving the clock by one interval brings the second failure,
    // after which the popup appears.
    mClock.Advance(JuceVelmaraLib::SoundStoreController::kRetryIntervalMs);
    ASSERT_TRUE(popup.isShowing());
    ASSERT_NE(popup.GetMessageComponent(), nullptr);
    EXPECT_EQ(popup.GetMessageComponent()->GetText(),
              "The pack \"Deep Basses\" could not be downloaded. Please try again later.");
    EXPECT_FALSE(mView->GetPresetLibrary().GetStore().IsPackInstalled("Deep Basses"));
    EXPECT_TRUE(get.isShowing() && get.isEnabled()) << "it can be asked for again";

    JuceVelmaraLib::ButtonBase* ok = popup.GetButton(0);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(real.Click(*ok));
    EXPECT_FALSE(popup.isVisible());
    const std::vector<std::string> errors = Errors();
    // Two failed attempts must leave one error, not two. The size is asserted first because
    // front() on an empty vector is undefined.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors.front().find("Download of pack Deep Basses did not start, given up"), std::string::npos);
}

TEST_F(GallerySoundStoreTest, TheLoginPopupSubmitsOnlyBothFieldsAndItsCancelClosesTheStore)
{
    auto& open = PageWidget<JuceVelmaraLib::Button>("Store Open Button");
    Click(open);
    ASSERT_TRUE(open.GetToggleState());
    juce::Component& popup = PageComponent("Login Popup");
    Click(PageComponent("Store Log In"));
    ASSERT_TRUE(popup.isVisible());

    auto& email = PageWidget<JuceVelmaraLib::TextBox>("Login Email");
    auto& password = PageWidget<JuceVelmaraLib::TextBox>("Login Password");
    struct Case {
        const char* email;
        const char* password;
        bool submitted;
    };
    // The rows set both fields, so nothing carries over from the row before. The accepted row
    // comes last, which means that Cancel is pressed below while the login is shown as in
    // progress.
    const Case cases[] = {{"", "", false},
                          {"me@example.com", "", false},
                          {"", "secret", false},
                          {"me@example.com", "secret", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.email) + " / " + c.password);
        email.SetText(c.email);
        password.SetText(c.password);
        Click(PageComponent("Login Button"));
        // Exactly one of the two indicators may show: an e-mail without a password leaves the
        // progress hidden and the message visible, and the complete pair reverses that.
        EXPECT_EQ(PageComponent("Login In Progress").isVisible(), c.submitted);
        EXPECT_EQ(PageComponent("Login Message").isVisible(), !c.submitted);
    }

    Click(PageComponent("Login Cancel"));
    EXPECT_FALSE(popup.isVisible());
    // Cancelling wipes the password but keeps the e-mail typed in the last row.
    EXPECT_EQ(password.GetCommittedText(), "");
    EXPECT_EQ(email.GetCommittedText(), "me@example.com");
    EXPECT_FALSE(open.GetToggleState()) << "the store closes";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

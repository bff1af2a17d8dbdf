// The sample bank subfolders page under the X server's pointer: the browsers with "bank-subfolder"
// list the banks and samples below the subfolder it names, their twins without it list the
// subfolders themselves as banks, with no samples; the lists with "sample-type" name their samples
// loops in the questions their remove buttons ask.
#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserList.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

using JuceVelmaraLib::NewSampleBrowserList;
using JuceVelmaraLib::SampleBrowserList;

// Reads and works the lists of both browsers by their titles; the casts tell which browser a title
// belongs to, so one set of helpers serves each test.
class GallerySampleSubfoldersTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        // The base's SetUp has to run first; the 100 on the widget clock then lets the page settle
        // before a test clicks on it.
        ShowPageTitled(OpenWithPointer(), "Sample bank subfolders");
        mClock.Advance(100);
    }

    // The texts the rows of a list of either browser show, in order.
    std::vector<std::string> ShownRows(const char* title)
    {
        std::vector<std::string> texts;
        // The rows are looked up afresh on each call, so a call after a click reads the list as
        // that click left it. A row that is no SmartComponent ends the test with std::bad_cast.
        for (juce::Component* row : Rows(title))
            texts.push_back(dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(*row).GetText());
        return texts;
    }
    // The text of the selected row, empty when none is.
    std::string SelectedRow(const char* title)
    {
        juce::Component& list = PageComponent(title);
        // The two list classes are asked separately because their GetSelectedIndex differ: the new
        // browser's takes an argument, the other's takes none.
        const int index = dynamic_cast<NewSampleBrowserList*>(&list) != nullptr
                              ? dynamic_cast<NewSampleBrowserList&>(list).GetSelectedIndex(true)
                              : dynamic_cast<SampleBrowserList&>(list).GetSelectedIndex();
        const std::vector<std::string> texts = ShownRows(title);
        // An index below zero or past the last row gives the empty text, which is what the cases
        // with no samples expect as their selection.
        return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)]
                                                                    : "";
    }
    // The first row of the list that shows the text.
    juce::Component& Row(const char* title, const std::string& text)
    {
        // With equal texts the topmost row wins: "Acoustic" stands at 0 and 3 in
        // "Plain_FactoryBankList", and the row at 0 is returned.
        for (juce::Component* row : Rows(title))
            if (dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(*row).GetText() == text)
                return *row;
        // Throwing lets the callers use the reference without a check, and the test fails with the
        // missing text and the list's title.
        throw std::runtime_error("no row " + text + " in " + title);
    }
    // The question the row's remove button asks, shown while the pointer is over the row.
    std::string RemoveQuestion(juce::Component& row)
    {
        // The pointer has to rest on the row and the clock has to move on before the button is
        // looked for, as the button shows only under the pointer.
        PointAtCentre(row);
        mClock.Advance(100);
        juce::Component* remove = nullptr;
        if (auto* item = dynamic_cast<JuceVelmaraLib::NewSampleBrowserItem*>(&row))
            remove = item->GetRemoveButton();
        else
            remove = dynamic_cast<JuceVelmaraLib::SampleBrowserItem&>(row).GetRemoveButton();
        // Failures come back as texts instead of exceptions, so a comparison with the expected
        // question prints what went wrong.
        if (remove == nullptr || !remove->isVisible())
            return "no remove button shows";
        ClickOn(*remove);
        mClock.Advance(100);
        // The popup is looked up by title after the click and may be there without showing, hence
        // the separate isShowing check.
        auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
        if (!question.isShowing())
            return "no question shows";
        return question.GetMessageComponent()->GetText();
    }
    // Answers the question with its first button (Ok) or its second (Cancel).
    void Answer(int button)
    {
        auto& question = dynamic_cast<JuceVelmaraLib::MessagePopup&>(PageComponent("MessagePopup"));
        // Buttons count from zero: 0 is Ok and 1 is Cancel.
        ClickOn(*question.GetButton(button));
        mClock.Advance(100);
        // A failed ASSERT leaves only this helper; the calling test runs on, though it is marked
        // as failed.
        ASSERT_FALSE(question.isShowing());
    }
    void AnswerCancel() { Answer(1); }
    // The page's sample root, four folders above the slot's sample.
    fs::path SampleRoot()
    {
        ParameterHost& host = mView->GetPage()->GetHost();
        const std::vector<std::uint8_t>& bytes = host.GetData(*host.FindId("Sub Sample"));
        // Each parent_path takes one name off the end: from root/User/Acoustic/My Samples/Room.wav
        // go the file, the bank, the subfolder and "User", which leaves root. The slot must
        // therefore hold a path at least that deep.
        return fs::path(std::string(bytes.begin(), bytes.end()))
            .parent_path()
            .parent_path()
            .parent_path()
            .parent_path();
    }

private:
    // Gathers the rows of either list class as plain components, top to bottom, so that ShownRows
    // and Row need not know the class.
    std::vector<juce::Component*> Rows(const char* title)
    {
        std::vector<juce::Component*> rows;
        juce::Component& list = PageComponent(title);
        if (auto* newList = dynamic_cast<NewSampleBrowserList*>(&list)) {
            for (std::size_t index = 0; index < newList->GetItemCount(); ++index)
                rows.push_back(newList->GetItem(index));
        } else {
            // A component that is neither kind of list throws std::bad_cast here, so a wrong title
            // can't pass for an empty list.
            auto& oldList = dynamic_cast<SampleBrowserList&>(list);
            for (int index = 0; index < oldList.GetRowCount(); ++index)
                rows.push_back(oldList.GetRow(index));
        }
        return rows;
    }
};

TEST_F(GallerySampleSubfoldersTest, EachBrowserListsTheBanksOfItsSubfolderAndItsTwinTheSubfolders)
{
    // Each case holds what shows right after opening (banksShown, samplesShown, selected), then
    // the bank to click and the samples that click must bring. In the twins' cases both sample
    // lists are empty and nothing is selected, since their "banks" are the subfolders.
    const struct {
        const char* open;
        const char* close;
        const char* banks;
        const char* samples;
        std::vector<std::string> banksShown;
        std::vector<std::string> samplesShown;
        std::string selected;
        std::string bank;
        std::vector<std::string> samplesOfBank;
    } cases[] = {
        {"Open Sub Browser",
         "Sub_Close",
         "Sub_FactoryBankList",
         "Sub_SampleList",
         {"Drums", "Strings", "My Samples", "Field Recordings"},
         {"Brush", "Tom"},
         "Tom",
         "Strings",
         {"Cello"}},
        {"Open Plain Browser",
         "Plain_Close",
         "Plain_FactoryBankList",
         "Plain_SampleList",
         {"Acoustic", "Electronic", "My Samples", "Acoustic", "Electronic"},
         {},
         "",
         "Acoustic",
         {}},
        {"Open Sub Window",
         "SubWindow_Close",
         "SubWindow_FactoryBankList",
         "SubWindow_SampleList",
         {"Drums", "Strings"},
         {"Brush", "Tom"},
         "Tom",
         "Strings",
         {"Cello"}},
        {"Open Plain Window",
         "PlainWindow_Close",
         "PlainWindow_FactoryBankList",
         "PlainWindow_SampleList",
         {"Acoustic", "Electronic"},
         {},
         "",
         "Acoustic",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banks);
        ClickOn(PageComponent(c.open));
        // Stops the test when the browser didn't open, as the comparisons below would then read
        // lists out of view.
        ASSERT_TRUE(PageComponent(c.banks).isShowing());
        EXPECT_EQ(ShownRows(c.banks), c.banksShown);
        // Read before any bank is clicked: opening alone must list and select by the slot's
        // sample, here "Brush" and "Tom" with "Tom" selected. The click below replaces those rows,
        // for instance with "Cello" for "Strings".
        EXPECT_EQ(ShownRows(c.samples), c.samplesShown) << "the bank of the slot's sample";
        EXPECT_EQ(SelectedRow(c.samples), c.selected);
        ClickOn(Row(c.banks, c.bank));
        EXPECT_EQ(ShownRows(c.samples), c.samplesOfBank) << c.bank;
        ClickOn(PageComponent(c.close));
        // Each browser has to be closed before the next case opens its own on the same page.
        ASSERT_FALSE(PageComponent(c.banks).isShowing());
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleSubfoldersTest, TheWindowBrowsersUserBanksOfTheSubfolderNameTheirSamplesLoops)
{
    ClickOn(PageComponent("Open Sub Window"));
    EXPECT_EQ(ShownRows("SubWindow_UserBankList"), std::vector<std::string>{})
        << "only the bank list in view is filled";
    // This button brings the user banks into view, and only then does their list have rows to
    // click.
    ClickOn(PageComponent("SubWindow_UserBanks"));
    ASSERT_EQ(ShownRows("SubWindow_UserBankList"),
              (std::vector<std::string>{"My Samples", "Field Recordings"}));
    ClickOn(Row("SubWindow_UserBankList", "Field Recordings"));
    ASSERT_EQ(ShownRows("SubWindow_SampleList"), std::vector<std::string>{"Rain"});

    // The texts are compared to the letter: this browser puts a space before the question mark,
    // while the one opened by "Open Sub Browser" puts none.
    EXPECT_EQ(RemoveQuestion(Row("SubWindow_SampleList", "Rain")),
              "Are you sure you want to delete loop Rain ? This will affect all presets using this loop.\n"
              "If this loop was used in the current preset, it will be removed as well.");
    // The popup has to be answered before the next row is pointed at; Cancel also keeps "Rain" and
    // its bank for the checks that follow.
    AnswerCancel();
    EXPECT_EQ(
        RemoveQuestion(Row("SubWindow_UserBankList", "Field Recordings")),
        "Are you sure you want to delete bank Field Recordings ? All presets using loops coming from this "
        "bank will be affected.\nIf any loops of this bank were used in the current preset, they will be "
        "removed from their slots.");
    AnswerCancel();
    EXPECT_EQ(ShownRows("SubWindow_SampleList"), std::vector<std::string>{"Rain"}) << "nothing deleted";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleSubfoldersTest, TheNewBrowsersBankListNamesTheSamplesOfAUserBankLoops)
{
    ClickOn(PageComponent("Open Sub Browser"));
    // This browser has its user banks in the same list as the factory banks, so no button has to
    // be clicked first.
    ClickOn(Row("Sub_FactoryBankList", "Field Recordings"));
    ASSERT_EQ(ShownRows("Sub_SampleList"), std::vector<std::string>{"Rain"});
    EXPECT_EQ(
        RemoveQuestion(Row("Sub_FactoryBankList", "Field Recordings")),
        "Are you sure you want to delete bank Field Recordings? All presets using loops coming from this "
        "bank will be affected.\nIf any loops of this bank were used in the current preset, they will be "
        "removed from their slots.");
    AnswerCancel();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleSubfoldersTest, AConfirmedUserBankIsDeletedFromTheSubfolderOnly)
{
    // The two browsers differ in where user banks stand: the window has a list of their own behind
    // userBanksButton, the other has one list for all, so its button is null and its banksLeft
    // still names "Drums" and "Strings".
    const struct {
        const char* open;
        const char* close;
        const char* userBanksButton;
        const char* banks;
        std::vector<std::string> banksLeft;
    } cases[] = {
        {"Open Sub Window",
         "SubWindow_Close",
         "SubWindow_UserBanks",
         "SubWindow_UserBankList",
         {"My Samples"}},
        {"Open Sub Browser", "Sub_Close", nullptr, "Sub_FactoryBankList", {"Drums", "Strings", "My Samples"}},
    };
    // The bank both cases delete, in the "Acoustic" subfolder of the user's samples.
    const fs::path bank = SampleRoot() / "User" / "Acoustic" / "Field Recordings";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banks);
        // The first case deletes the folder, so the second needs it made again, now empty, before
        // its browser opens and lists it. In the first case it is already there and the call
        // changes nothing.
        fs::create_directories(bank);
        ClickOn(PageComponent(c.open));
        if (c.userBanksButton != nullptr)
            ClickOn(PageComponent(c.userBanksButton));
        ASSERT_NE(RemoveQuestion(Row(c.banks, "Field Recordings")), "no question shows");
        Answer(0);
        EXPECT_FALSE(fs::exists(bank));
        // The folder must be gone at once, but the list may catch up later, so this waits for its
        // rows instead of reading them a single time.
        EXPECT_TRUE(mPointer.RunUntil([&] { return ShownRows(c.banks) == c.banksLeft; }))
            << ::testing::PrintToString(ShownRows(c.banks));
        // A bank of the other subfolder and the neighbour in the same one must both survive, which
        // shows that just the one folder was deleted.
        EXPECT_TRUE(fs::exists(SampleRoot() / "User" / "Electronic" / "My Samples" / "Glitch.wav"));
        EXPECT_TRUE(fs::exists(SampleRoot() / "User" / "Acoustic" / "My Samples" / "Room.wav"));
        ClickOn(PageComponent(c.close));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

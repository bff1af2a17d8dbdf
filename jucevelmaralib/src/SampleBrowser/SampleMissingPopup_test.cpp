/*
 * Drives the missing-sample popup from a small GUI file, with a fake samples manager on one side
 * and a fake file chooser on the other, so that no dialog opens. Samples reach the popup in two
 * ways: held by the manager before the build, they are listed at load; announced after it, they
 * arrive through the listener. A clicked row then runs through the chooser to the manager's import
 * list. The tests read back the rows, the visibility, the height and those imports.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleMissingPopup.h"

#include "jucevelmaralib/src/Preset/testing/FakeSamplesManager.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using DeclarativeUI::Testing::DeliverPostedCalls;
using DeclarativeUI::Testing::GuiFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Status = ISamplesManager::Status;

// The popup with its parts, 600 wide at load: a 60-pixel top and a 90-pixel bottom.
std::string PopupElement(const std::string& attributes = {}, const std::string& title = "SampleMissingPopup",
                         const std::string& okButton = "testbutton")
{
    // The Ok button's element name is a parameter so that a test can keep the right title on a
    // component that is no button. The extra attributes land inside the popup's own opening tag.
    return R"(<sample-missing-popup title=")" + title + R"(" x="0" y="0" w="600" h="150" )" + attributes +
           ">" +
           R"(<smartcomponent title="SampleMissingPopup Top" x="0" y="0" w="600" h="60"/>)"
           R"(<smartcomponent title="SampleMissingPopup Bottom" x="0" y="60" w="600" h="90">)" +
           "<" + okButton + R"( title="SampleMissingPopup Ok Button" x="250" y="30" w="100" h="30"/>)" +
           "</smartcomponent></sample-missing-popup>";
}

// The popup keeps pointers to the manager and the chooser, which are members here and so die
// before the base class is destroyed.
class SampleMissingPopupTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    SampleMissingPopupTest()
    {
        // The popup asks about samples while it is being built, so the manager must know its
        // parameter ids before a test calls BuildPopup.
        manager.paramIds = {1, 2, 3};
        NewBuilder();
    }
    void NewBuilder()
    {
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            RegisterSampleBrowserComponents(fresh->GetFactory());
            Testing::RegisterPlainButton(fresh->GetFactory());
            return fresh;
        });
        // The provider is set on the builder's shared state, so each new builder needs it again
        // before Build runs.
        builder->GetShared().samplesProvider = &provider;
    }
    // Destroying the components here, while the members still exist, keeps the popup from
    // outliving the manager it listens to and the chooser it points to.
    ~SampleMissingPopupTest() override { DestroyComponents(); }

    SampleMissingPopup& BuildPopup(const std::string& attributes = {})
    {
        // An ASSERT would not compile in a function that returns a value, so a failed build is
        // recorded together with the builder's error and the function goes on.
        EXPECT_TRUE(
            Build(GuiFile("<components w=\"800\" h=\"600\">" + PopupElement(attributes) + "</components>")))
            << builder->GetLastError();
        SampleMissingPopup& popup = Built<SampleMissingPopup>("SampleMissingPopup");
        // Until this call the popup uses the system's chooser, so the fake must be in place before
        // a row is clicked.
        popup.SetChooserPresenter(&chooser);
        return popup;
    }
    std::string BuildError(const std::string& element)
    {
        // A fresh builder for each call keeps one failed build from affecting the next case.
        NewBuilder();
        EXPECT_FALSE(Build(GuiFile("<components>" + element + "</components>")));
        return builder->GetLastError();
    }
    static std::vector<std::string> Texts(const SampleMissingPopup& popup)
    {
        std::vector<std::string> texts;
        // Each row becomes one string of id and text, such as "1 /gone/kick.wav", so a single
        // matcher checks content and order.
        for (const SampleMissingPopup::Row& row : popup.GetRows())
            texts.push_back(std::to_string(row.id) + " " + row.text);
        return texts;
    }
    static void ClickRow(SampleMissingPopup& popup, std::size_t index)
    {
        IButton& button = popup.GetRowButton(index);
        button.mouseDown(Testing::LeftMouseEvent(button));
        button.mouseUp(Testing::LeftMouseEvent(button));
        // Runs the work the click has posted, so a caller can check the chooser's requests and the
        // imports as soon as this returns.
        DeliverPostedCalls();
    }
    std::string WriteFile(const std::string& relative) { return files.WriteFile(relative, "RIFF"); }

    Velmara::Testing::TempFolder files;
    Testing::FakeSamplesManager manager;
    Testing::FakeSamplesProvider provider{&manager, ""};
    Testing::FakeFileChooser chooser;
};

// The second case has no children at all. The third has both parts and a component with the Ok
// button's title, but of a type that is not a button, so the title alone is not enough.
TEST_F(SampleMissingPopupTest, LoadFailuresNameWhatIsMissing)
{
    const struct {
        std::string element;
        const char* message;
    } cases[] = {
        {PopupElement({}, "Missing"), "sample-missing-popup must have title=\"SampleMissingPopup\"."},
        {R"(<sample-missing-popup title="SampleMissingPopup" x="0" y="0" w="600" h="150"/>)",
         "Missing mandatory Top and/or Bottom part in SampleMissingPopup"},
        {PopupElement({}, "SampleMissingPopup", "smartcomponent"),
         "Missing mandatory Ok Button in SampleMissingPopup"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.message)) << c.message;
}

TEST_F(SampleMissingPopupTest, AMissingSampleShowsItsRowAndItsResolutionClosesThePopup)
{
    SampleMissingPopup& popup = BuildPopup();
    EXPECT_FALSE(popup.isVisible());
    // With no rows the height is the top's 60 plus the bottom's 90. One row at this width adds
    // 100, which gives the 250 expected below.
    EXPECT_EQ(popup.getHeight(), 150);
    manager.Announce(1, Status::kFileNotFound, "/gone/kick.wav");
    EXPECT_TRUE(popup.isVisible());
    EXPECT_THAT(Texts(popup), ElementsAre("1 /gone/kick.wav"));
    EXPECT_EQ(popup.getHeight(), 250);
    EXPECT_EQ(popup.GetRowButton(0).GetText(), "Locate");
    EXPECT_EQ(popup.GetRowText(0).GetText(), "/gone/kick.wav");

    manager.Announce(2, Status::kInvalidFileName, "/other.wav");
    EXPECT_TRUE(popup.isVisible()) << "a status 7 for a sample without a row removes nothing";
    // Success takes the row away whatever path comes with it: the row is found by its id, not by
    // its text.
    manager.Announce(1, Status::kSuccess, "/found/kick.wav");
    EXPECT_TRUE(popup.GetRows().empty());
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.getHeight(), 150);
}

TEST_F(SampleMissingPopupTest, RemovingTheLastRowOfAHiddenPopupDoesNotShowIt)
{
    SampleMissingPopup& popup = BuildPopup();
    manager.Announce(1, Status::kFileNotFound, "/gone/kick.wav");
    popup.Hide();
    // An empty sample drops its row just as success does. Emptying the list may close the popup
    // but must not open it again.
    manager.Announce(1, Status::kEmptySample, "");
    EXPECT_TRUE(popup.GetRows().empty());
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(SampleMissingPopupTest, LocatingOneOfTwoSamplesMissingTheSameFileRelinksBoth)
{
    // The path mixes both separators on purpose: the chooser's title must still end in the bare
    // file name "kick.wav".
    manager.Hold(1, "/gone/Drums\\kick.wav");
    manager.Hold(3, "/gone/Drums\\kick.wav");
    manager.checkStatus = Status::kFileNotFound;
    manager.Hold(2, "/gone/snare.wav");
    SampleMissingPopup& popup = BuildPopup();
    ASSERT_TRUE(popup.isVisible()) << "the samples the manager misses when the GUI is loaded";
    EXPECT_EQ(Texts(popup).size(), 3u);
    const std::string found = WriteFile("found/kick.wav");
    chooser.answer = std::vector<std::string>{found};
    ClickRow(popup, 0);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Locate Sample kick.wav");
    EXPECT_EQ(chooser.requests[0].mode, FileChooserRequest::Mode::file);
    // Samples 1 and 3 share the missing text, so one answer imports the found file for both, in
    // that order, and sample 2 keeps its row and the popup open.
    EXPECT_EQ(manager.imports, (std::vector<std::pair<std::string, int>>{{found, 1}, {found, 3}}));
    EXPECT_THAT(Texts(popup), ElementsAre("2 /gone/snare.wav"));
    EXPECT_TRUE(popup.isVisible());
}

TEST_F(SampleMissingPopupTest, ACancelledChooserOrAFailedRelinkKeepsTheRow)
{
    SampleMissingPopup& popup = BuildPopup();
    manager.Announce(1, Status::kFileNotFound, "/gone/kick.wav");
    // The chooser has no answer yet, which stands for a cancelled dialog, so nothing may reach the
    // manager.
    ClickRow(popup, 0);
    EXPECT_TRUE(manager.imports.empty());
    chooser.answer = std::vector<std::string>{WriteFile("other.wav")};
    // The import is attempted but fails, so the row has to stay for another try.
    manager.importStatus = Status::kPathDoesNotExist;
    ClickRow(popup, 0);
    EXPECT_EQ(manager.imports.size(), 1u);
    ASSERT_EQ(popup.GetRows().size(), 1u);
    EXPECT_EQ(popup.GetRows()[0].text, chooser.answer->front()) << "the row names the file it tried";
}

TEST_F(SampleMissingPopupTest, ReimportCopiesTheChosenFileToTheMissingPathAndFallsBackToTheFileItself)
{
    SampleMissingPopup& popup = BuildPopup(R"(copy-no-relocate="1")");
    const std::string chosen = WriteFile("chosen.wav");
    // The folders "made/here" do not exist yet, so the copy can only succeed if they are created
    // first.
    const std::string missing = (files.Path() / "made/here/kick.wav").string();
    manager.Announce(1, Status::kFileNotFound, missing);
    EXPECT_EQ(popup.GetRowButton(0).GetText(), "Reimport");
    chooser.answer = std::vector<std::string>{chosen};
    ClickRow(popup, 0);
    EXPECT_TRUE(fs::is_regular_file(missing));
    EXPECT_EQ(manager.imports.back().first, missing);

    // Here the parent of the missing path is a regular file, so no folder can be made there and
    // the copy fails. The import then has to use the chosen file where it lies.
    const std::string blocked = (files.Path() / "chosen.wav/kick.wav").string();
    manager.Announce(2, Status::kFileNotFound, blocked);
    // Index 0 is sample 2 by now, because the successful import above removed the row of sample 1.
    ClickRow(popup, 0);
    EXPECT_EQ(manager.imports.back(), (std::pair<std::string, int>{chosen, 2}));
}

TEST_F(SampleMissingPopupTest, TheOkButtonClosesAndAGoneManagerTakesItsRows)
{
    SampleMissingPopup& popup = BuildPopup();
    manager.Announce(2, Status::kFileNotFound, "/gone/kick.wav");
    auto& ok = Built<Testing::PlainButton>("SampleMissingPopup Ok Button");
    ok.mouseDown(Testing::LeftMouseEvent(ok));
    ok.mouseUp(Testing::LeftMouseEvent(ok));
    EXPECT_FALSE(popup.isVisible());
    // The manager is a fixture member and still exists, so its deletion is only reported to the
    // popup, and its listener list is emptied by hand.
    popup.OnSamplesManagerDeleted(&manager);
    manager.listeners.clear();
    EXPECT_TRUE(popup.GetRows().empty());
}

TEST_F(SampleMissingPopupTest, RowsFollowTheWidthAndTheChooserFiltersTheManagersExtensions)
{
    SampleMissingPopup& popup = BuildPopup();
    manager.Announce(1, Status::kFileNotFound, "/gone/kick.wav");
    popup.setSize(1200, popup.getHeight());
    // Doubling the width from 600 to 1200 doubles each part: the row from 100 to 200, the bottom
    // from 90 to 180 and the top from 60 to 120.
    EXPECT_EQ(popup.getHeight(), 200 + 180 + 120);
    // The text box takes 0.8 of the width, 960 of 1200, and leaves 20 pixels free above and below
    // in the 200-pixel row. The button follows after another gap of 35.
    EXPECT_EQ(popup.GetRowText(0).getBounds(), juce::Rectangle<int>(35, 120 + 20, 960, 160));
    EXPECT_EQ(popup.GetRowButton(0).getX(), 35 + 35 + 960);
    ClickRow(popup, 0);
    EXPECT_EQ(chooser.requests.back().wildcard, "*");
    // The chooser starts in the missing file's folder, taken from the row's text, even though
    // nothing exists there.
    EXPECT_EQ(chooser.requests.back().startFolder, "/gone");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

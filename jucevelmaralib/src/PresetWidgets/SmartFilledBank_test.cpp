/*
 * Exercises the bank image grid end to end: simulated clicks go into the grid, and the tests then
 * check the menus and messages shown, the browser's banks and the image files on disk. The fixture
 * prepares a small library with one user bank, and BuildGrid then builds the grid beside the
 * shared popups and connects it to the browser's bank filter. The menu and file chooser are
 * scripted fakes, so their answers must be set before the click that uses them. Library, images
 * and pictures live in a temporary folder owned by the fixture.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartFilledBank.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/SharedPopupsTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/smallwidgets/testing/FakeFileChooser.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::TestBuilder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads in binary mode so that PNG bytes come back unchanged on platforms that translate line
// ends. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 300 x 200 picture: red left of x 50, green from 50 to 249, blue from 250, as a PNG file.
fs::path WidePicture(const fs::path& path)
{
    // The colours mark where a crop was taken: 200 of the 300 columns fit a square, and the
    // centred ones, 50 to 249, are exactly the green ones.
    juce::Image image(juce::Image::ARGB, 300, 200, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::green);
    g.setColour(juce::Colours::red);
    g.fillRect(0, 0, 50, 200);
    g.setColour(juce::Colours::blue);
    g.fillRect(250, 0, 50, 200);
    // JUCE's file stream continues at the end of an existing file, so the path must not exist yet.
    // The stream is closed on return, which lets a caller read the complete picture at once.
    juce::FileOutputStream out(juce::File(path.string()));
    juce::PNGImageFormat().writeImageToStream(image, out);
    return path;
}

// An image bank grid over a library of the product "Synth" whose user bank "Basses" holds one
// preset, bound to the browser's bank category, beside the shared popups; the bank images' folder
// exists.
class SmartFilledBankTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    SmartFilledBankTest()
    {
        auto owned = std::make_unique<PresetBrowserController>(OpenPresetDatabase(presets.Path()), Root());
        owned->SetCurrentInstrument(Testing::kUserPresetsSynth);
        // The raw pointer is taken before ownership moves to the manager, which keeps the browser
        // alive for the test.
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
        const PresetData data = Testing::UserPresetsFixture::MakePreset("Basses", "Bass");
        const fs::path path = Root() / "Synth" / "User" / "Basses" / "Bass";
        fs::create_directories(path.parent_path());
        // The preset file has to be on disk before the browser processes the folder, and the
        // filter views are refreshed after that, so that "Basses" is among the bank filter's
        // values when a grid is bound to it.
        EXPECT_TRUE(PresetData::WritePresetFile(path, data));
        browser->ProcessPresetsFiles(Root() / "Synth", "", false);
        browser->RefreshFilterViews();
        fs::create_directories(browser->BankImagePath("Basses").parent_path());
    }
    // The components go first because the fixture's members are destroyed before its base class,
    // and the grid still refers to the browser's filter set and the chooser.
    ~SmartFilledBankTest() override { DestroyComponents(); }

    fs::path Root() const { return presets.Path() / "presets"; }
    fs::path Image() const { return browser->BankImagePath("Basses"); }

    // Builds the popups and the grid from markup, then binds the grid. The replaced builder is
    // given the preset manager and knows the widgets before Build parses their elements. The
    // chooser must be swapped here, or an import would open the system's dialog.
    SmartFilledBankImage& BuildGrid()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh =
                std::make_unique<TestBuilder>(newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            Testing::RegisterWidgetsWithPopups(fresh->GetFactory());
            return fresh;
        });
        EXPECT_TRUE(
            Build(GuiFile("<components>" + Testing::SharedPopupElements() +
                          R"(<smartfilledbankimage title="Banks" x="0" y="0" w="300" h="60" item-h="60"/>)"
                          "</components>")))
            << builder->GetLastError();
        auto& grid = dynamic_cast<SmartFilledBankImage&>(Component("Banks"));
        grid.SetFilterSet(&browser->GetFilterSet(FilterCategory::Bank));
        grid.SetChooserPresenter(&chooser);
        return grid;
    }
    // Finds an item by its shown text. ADD_FAILURE does not stop the test, so the first item is
    // returned to keep the reference valid; the grid must therefore have at least one item.
    EditableButton& Item(SmartFilledBankImage& grid, const std::string& bank)
    {
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (grid.GetItem(i).GetText() == bank)
                return grid.GetItem(i);
        ADD_FAILURE() << "no item " << bank;
        return grid.GetItem(0);
    }
    // Scripts the menu's answer, then passes a right click on the item straight to the grid. With
    // no entry the menu is shown and nothing is picked, which is enough to inspect its texts.
    void RightClick(SmartFilledBankImage& grid, EditableButton& item, std::vector<std::string> entry = {})
    {
        menu.Choose(std::move(entry));
        grid.ComponentClicked(&item,
                              Testing::MouseAt(item, 5.0f, 5.0f, juce::ModifierKeys::rightButtonModifier));
    }
    // A reference cast throws when the component has another type, so a wrong setup fails here
    // instead of yielding null.
    MessagePopup& Message() { return dynamic_cast<MessagePopup&>(Component("MessagePopup")); }
    std::string MessageText() { return Message().GetMessageComponent()->GetText(); }

    Testing::ScopedInstrument synth{Testing::kUserPresetsSynth, Testing::UserPresetsSynthInfo()};
    // Declared before the manager and so destroyed after it: the browser, with its open database,
    // is gone before the folder object is.
    Velmara::Testing::TempFolder presets;
    Testing::TestPresetManager manager;
    // Not owned; valid as long as the manager holds the browser.
    PresetBrowserController* browser = nullptr;
    Testing::MenuChooser menu;
    Testing::FakeFileChooser chooser;
};

// Opens the menu three times: without an image, to import one, and again afterwards. The last menu
// must end with the entry that the new file makes available.
TEST_F(SmartFilledBankTest, AUserBankOffersItsEntriesAndTheImageOnesOnceItHasAnImage)
{
    SmartFilledBankImage& grid = BuildGrid();
    RightClick(grid, Item(grid, "Basses"));
    EXPECT_THAT(Testing::MenuTexts(menu.shown), ElementsAre("Delete bank Basses", "Rename bank Basses",
                                                            "Export bank Basses", "Import image"));
    EXPECT_EQ(menu.options.getMinimumWidth(), Item(grid, "Basses").getWidth());

    chooser.answer = std::vector<std::string>{WidePicture(presets.Path() / "wide.png").string()};
    RightClick(grid, Item(grid, "Basses"), {"Import image"});
    RightClick(grid, Item(grid, "Basses"));
    EXPECT_EQ(Testing::MenuTexts(menu.shown).back(), "Delete image");
    EXPECT_EQ(chooser.requests.at(0).title, "Import png Image");
    EXPECT_EQ(chooser.requests.at(0).wildcard, "*.png");
}

TEST_F(SmartFilledBankTest, EachBankTellsAssistiveTechnologyWhatItIsAndTheGridStaysIgnored)
{
    SmartFilledBankImage& grid = BuildGrid();
    EXPECT_EQ(Item(grid, "Basses").getTitle().toStdString(),
              std::string("Basses") + SmartFilledBankImage::kItemHint);
    // Arrow navigation is switched on first, so the ignored role has to hold in that mode too.
    grid.SetArrowNavigation(true);
    EXPECT_EQ(grid.createAccessibilityHandler()->getRole(), juce::AccessibilityRole::ignored);
}

TEST_F(SmartFilledBankTest, AWidePictureBecomesItsCentredSquareAsTheBankImage)
{
    SmartFilledBankImage& grid = BuildGrid();
    chooser.answer = std::vector<std::string>{WidePicture(presets.Path() / "wide.png").string()};
    RightClick(grid, Item(grid, "Basses"), {"Import image"});

    const juce::Image written = juce::ImageFileFormat::loadFrom(juce::File(Image().string()));
    ASSERT_TRUE(written.isValid());
    EXPECT_EQ(written.getWidth(), 200);
    EXPECT_EQ(written.getHeight(), 200);
    // Both corners are needed to pin the cut. Target x 0 comes from source x 50, where a cut one
    // column further left would show red; target x 199 comes from source x 249, where one column
    // further right would show blue.
    EXPECT_EQ(written.getPixelAt(0, 0), juce::Colours::green) << "cut from x 50";
    EXPECT_EQ(written.getPixelAt(199, 199), juce::Colours::green);

    // The entry can be picked because the import above left an image, and choosing it must remove
    // the file itself.
    RightClick(grid, Item(grid, "Basses"), {"Delete image"});
    EXPECT_FALSE(fs::exists(Image()));
}

TEST_F(SmartFilledBankTest, APictureThatDoesNotDecodeLeavesTheOldImageAndSaysSo)
{
    SmartFilledBankImage& grid = BuildGrid();
    // The old image is put straight at the bank's path, without the grid. Its bytes are compared
    // later, which would also reveal a rewrite that looks the same.
    WidePicture(Image());
    const std::string before = ReadBytes(Image());
    // The name matches the chooser's wildcard, so it is the content that makes the import fail.
    std::ofstream(presets.Path() / "notes.png") << "not a picture";
    chooser.answer = std::vector<std::string>{(presets.Path() / "notes.png").string()};
    RightClick(grid, Item(grid, "Basses"), {"Import image"});

    EXPECT_EQ(ReadBytes(Image()), before);
    EXPECT_TRUE(Message().isVisible());
    EXPECT_THAT(MessageText(), HasSubstr("could not be read"));
}

TEST_F(SmartFilledBankTest, AnImageThatCannotBeWrittenKeepsTheOldStateAndSaysSo)
{
    SmartFilledBankImage& grid = BuildGrid();
    // Without its folder the image cannot be written, while the chosen picture itself still
    // decodes, so the failure comes from the write step.
    fs::remove_all(Image().parent_path());
    chooser.answer = std::vector<std::string>{WidePicture(presets.Path() / "wide.png").string()};
    RightClick(grid, Item(grid, "Basses"), {"Import image"});
    EXPECT_FALSE(fs::exists(Image()));
    EXPECT_THAT(MessageText(), HasSubstr("could not be written"));
}

TEST_F(SmartFilledBankTest, ABankNameThatClimbsOutTouchesNothingOutside)
{
    SmartFilledBankImage& grid = BuildGrid();
    // UpdateBankImage is called directly because no item carries this name. Both branches are
    // tried: first a write that must create nothing, then a removal that must leave an existing
    // file alone.
    const fs::path outside = browser->BankImagePath("../x");
    juce::Image square(juce::Image::ARGB, 4, 4, true);
    grid.UpdateBankImage("../x", outside, &square);
    EXPECT_FALSE(fs::exists(outside));

    // Reading "kept" back also proves that the place is writable, so the missing file above was
    // not due to a missing folder.
    std::ofstream(outside) << "kept";
    grid.UpdateBankImage("../x", outside, nullptr);
    EXPECT_EQ(ReadBytes(outside), "kept");
    EXPECT_THAT(MessageText(), HasSubstr("cannot name an image file"));
}

TEST_F(SmartFilledBankTest, DeletingABankAsksFirstAndARefusalIsShown)
{
    SmartFilledBankImage& grid = BuildGrid();
    // Picking the entry only records the bank and asks. Nothing is deleted until
    // ConfirmDeleteBank, which stands for the popup's "Ok".
    RightClick(grid, Item(grid, "Basses"), {"Delete bank Basses"});
    EXPECT_EQ(grid.GetPendingBank(), "Basses");
    EXPECT_THAT(MessageText(), HasSubstr("Are you sure you want to delete bank Basses ?"));
    EXPECT_TRUE(grid.ConfirmDeleteBank());
    EXPECT_THAT(browser->GetBankNames(false), ::testing::Not(::testing::Contains("Basses")));

    // The pending bank is still "Basses" after the deletion, so a second confirmation names it in
    // the refusal.
    EXPECT_FALSE(grid.ConfirmDeleteBank()) << "the bank is gone";
    EXPECT_THAT(MessageText(), HasSubstr("The bank Basses could not be deleted."));
}

TEST_F(SmartFilledBankTest, ARenameFollowsTheSaveRules)
{
    SmartFilledBankImage& grid = BuildGrid();
    // True here means that the name was dealt with, not that the bank was renamed. The refused
    // name leaves "Basses" in place, which the second rename relies on.
    EXPECT_TRUE(grid.OnRenameEntered("Basses", "Factory"));
    EXPECT_EQ(Message().GetTitleComponent()->GetText(), "Operation canceled");
    EXPECT_EQ(MessageText(), "This bank name is not allowed.");

    EXPECT_TRUE(grid.OnRenameEntered("Basses", "Leads"));
    EXPECT_THAT(browser->GetBankNames(false), ElementsAre("Leads"));
}

TEST_F(SmartFilledBankTest, ALeftClickIsTheGridsAndAFactoryBankHasNoMenu)
{
    SmartFilledBankImage& grid = BuildGrid();
    grid.ComponentClicked(&Item(grid, "Basses"), Testing::MouseAt(Item(grid, "Basses"), 5.0f, 5.0f));
    EXPECT_EQ(menu.menusShown, 0);
    EXPECT_TRUE(browser->GetFilterSet(FilterCategory::Bank).IsSelected("Basses"));

    // The library holds no factory bank, so the item's text is changed instead; the grid judges
    // the clicked item by that text. The menu count covers the whole test and must still be 0.
    Item(grid, "Basses").SetText("Soundbay Factory");
    RightClick(grid, Item(grid, "Soundbay Factory"));
    EXPECT_EQ(menu.menusShown, 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

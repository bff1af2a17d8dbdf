/*
 * Builds the tag list from XML over a browser controller with a temporary tag library, then calls
 * its click, key, drag and slot entry points directly. The list posts part of its work, so tests
 * call Drain before checking posted signals or rebuilt rows, while effects made inside the call
 * are checked straight away. Signals land in the journal as text, in the order they were emitted,
 * and results are also read back from the database and the tag files. The derived fixtures add the
 * rename popup and a drag source.
 */
#include "jucevelmaralib/src/PresetWidgets/TagsListComponent.h"

#include "jucevelmaralib/src/PresetDatabase/TagFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/TagDetailComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/DropPresetTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/SharedPopupsTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;
using DeclarativeUI::Testing::TestBuilder;
using ::testing::ElementsAre;

// A press and release at the component's centre, with the right button when asked.
juce::MouseEvent ClickEvent(juce::Component& component, bool right = false)
{
    const auto position = component.getLocalBounds().getCentre().toFloat();
    const juce::ModifierKeys keys(right ? juce::ModifierKeys::rightButtonModifier
                                        : juce::ModifierKeys::leftButtonModifier);
    // The same point serves as the press and the release position, and the final false says that
    // the mouse was not dragged; ComponentClicked ignores a left click that was.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, keys, 1.0f, 0.0f,
                            0.0f, 0.0f, 0.0f, &component, &component, juce::Time::getCurrentTime(), position,
                            juce::Time::getCurrentTime(), 1, false);
}

// Runs the work posted to the message thread so far, and what that work posts in turn.
void Drain()
{
    // Messages arrive in the order they were posted, so when the marker arrives everything posted
    // before it has run. Work posted by that work lies behind the marker and is run in the next
    // round, which lets a chain of three posts finish. The lambda may hold a reference to the
    // local because the loop does not leave the round before the marker has run.
    for (int round = 0; round < 3; ++round) {
        bool arrived = false;
        juce::MessageManager::callAsync([&arrived] { arrived = true; });
        while (!arrived)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }
}

// A tag list over a browser controller of a fresh library whose shown tags are Red, Orange and
// Yellow (Green is hidden), with the liked button and the shared popups beside it.
class TagsListTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    TagsListTest()
    {
        auto owned = std::make_unique<PresetBrowserController>(OpenPresetDatabase(presets.Path()), Root());
        owned->SetCurrentInstrument(Testing::kUserPresetsSynth);
        // The manager takes ownership below, so this raw pointer is valid as long as the manager
        // is. The update counter is hooked up last, so it counts what the tests cause and not the
        // setup.
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
        for (const char* tag : {"Red", "Orange", "Yellow", "Green"})
            TagFile(tag, *browser);
        browser->onBrowserUpdate = [this](bool, bool) { ++browserUpdates; };
    }
    // The components must go before the members: the list detaches from a controller that the
    // manager owns, and the base class destructor would run after the manager is gone.
    ~TagsListTest() override { DestroyComponents(); }

    fs::path Root() const { return presets.Path() / "presets"; }
    fs::path TagPath(const std::string& tag) const { return TagFile::FilePath(Root(), tag); }

    bool BuildList(const std::string& attributes, IPresetManager* withManager)
    {
        ReplaceBuilder([withManager](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<TestBuilder>(newRoot, withManager,
                                                       BasicMidiAssignmentManager::GetInstance());
            Testing::RegisterWidgetsWithPopups(fresh->GetFactory());
            return fresh;
        });
        // The "Rows" style carries item-h 40 and tag-icon-x 8. The attributes text is pasted into
        // the list element, so a test can name the style, override it or leave it out. The liked
        // button is 20 high and the list starts right under it.
        return Build(GuiFile(
            R"(<predefined-styles><predefined-style title="Rows" item-h="40" tag-icon-x="8"/></predefined-styles>)"
            "<components>" +
            Testing::SharedPopupElements() +
            R"(<smartcomponent title="Liked Sounds Button" x="0" y="0" w="300" h="20"/>)"
            R"(<tagslistcomponent title="Tags" x="0" y="20" w="300" h="400" )" +
            attributes + "/></components>"));
    }

    // The recorders are connected after the build, so signals emitted while the page loads are not
    // in the journal; those from steps posted during the build are, once the test drains.
    TagsListComponent& List(const std::string& attributes = R"(predefined-style="Rows")")
    {
        EXPECT_TRUE(BuildList(attributes, &manager)) << builder->GetLastError();
        auto& list = dynamic_cast<TagsListComponent&>(Component("Tags"));
        for (const char* name : {"OpenTagsView", "OpenFavoritesView", "OpenAllSoundsView", "HideEditButton"})
            RecordSignal<void()>(list, name, journal);
        for (const char* name : {"SelectTag", "SetEditButtonText"})
            RecordSignal<void(const std::string&)>(list, name, journal);
        return list;
    }

    static std::vector<std::string> RowNames(const TagsListComponent& list)
    {
        std::vector<std::string> names;
        for (int i = 0; TagDetailComponent* row = list.GetRow(i); ++i)
            names.push_back(row->GetName() + "=" + row->GetEntry().displayName);
        return names;
    }

    std::vector<std::string> Rows(const Sql& sql)
    {
        std::vector<std::string> values;
        EXPECT_EQ(browser->GetModel().GetDatabase().Query(sql, &values), 0) << sql.text;
        return values;
    }

    TagsController& Tags() { return browser->GetTagsController(); }

    Testing::ScopedInstrument synth{Testing::kUserPresetsSynth, Testing::UserPresetsSynthInfo()};
    // Declared before the manager and therefore destroyed after it, so the controller working in
    // this folder is gone first.
    Velmara::Testing::TempFolder presets;
    Testing::TestPresetManager manager;
    PresetBrowserController* browser = nullptr;
    int browserUpdates = 0;
    std::vector<std::string> journal;
};

TEST_F(TagsListTest, RowsAreNamedByPositionInTagOrderAndStackedAtTheItemHeight)
{
    TagsListComponent& list = List();
    EXPECT_THAT(RowNames(list), ElementsAre("Tags_Item_0=Red", "Tags_Item_1=Orange", "Tags_Item_2=Yellow"));
    for (int i = 0; i < 3; ++i) {
        // Three rows of 40 start at 0, 40 and 80 and end at 120, which becomes the list's height.
        EXPECT_EQ(list.GetRow(i)->getBounds(), juce::Rectangle<int>(0, 40 * i, 300, 40));
        EXPECT_EQ(list.GetRow(i)->GetLook().iconX, 8);
        EXPECT_FALSE(list.GetRow(i)->GetLook().showSwitch);
    }
    EXPECT_EQ(list.GetRow(1)->getDescription(), "Opens the Orange preset tag");
    EXPECT_EQ(list.getHeight(), 120);
}

TEST_F(TagsListTest, ListsWithoutTagsAreOnePixelHighAndTheLikedButtonKeepsItsKeys)
{
    // Deleted before the list is built, so its first load finds just Green, which is hidden, and
    // lists nothing.
    for (const char* tag : {"Red", "Orange", "Yellow"})
        browser->GetModel().GetDatabase().Execute(Sql("DELETE FROM Tags_V2 WHERE name = ?", {tag}));
    TagsListComponent& list = List();
    EXPECT_TRUE(list.GetItems().empty());
    EXPECT_EQ(list.getHeight(), 1);
    ASSERT_NE(list.GetLikedButton(), nullptr);
    EXPECT_FALSE(list.UpDownKeyPressed(list.GetLikedButton(), true));
    EXPECT_FALSE(list.UpDownKeyPressed(list.GetLikedButton(), false));
}

TEST_F(TagsListTest, AClickOnARowBrowsesItsTagAndTellsThePage)
{
    TagsListComponent& list = List();
    list.ComponentClicked(list.GetRow(1), ClickEvent(*list.GetRow(1)));
    EXPECT_EQ(Tags().GetSelection(), "Orange");
    EXPECT_EQ(browser->CurrentFilter().viewMode, 2);
    EXPECT_EQ(browser->CurrentFilter().tag, "Orange");
    // The selection, the filter and the single browser update happen inside the click; the signals
    // wait for the posted step.
    EXPECT_EQ(browserUpdates, 1);
    Drain();
    EXPECT_THAT(journal, ElementsAre("OpenTagsView", "SelectTag(Orange)"));
    EXPECT_TRUE(list.GetRow(1)->GetToggleState());
    EXPECT_TRUE(list.GetRow(1)->GetLook().selected);
    EXPECT_FALSE(list.GetRow(0)->GetToggleState());

    CallSlot<void()>(list, "ExitTagsMode");
    Drain();
    EXPECT_EQ(Tags().GetSelection(), "");
    EXPECT_FALSE(list.GetRow(1)->GetToggleState());
    EXPECT_EQ(journal.size(), 2u) << "leaving the tags tells nothing";
}

TEST_F(TagsListTest, AClickOnTheLikedButtonSelectsTheLikedPresets)
{
    TagsListComponent& list = List();
    list.ComponentClicked(list.GetLikedButton(), ClickEvent(*list.GetLikedButton()));
    Drain();
    EXPECT_EQ(Tags().GetSelection(), "Liked");
    EXPECT_THAT(journal, ElementsAre("OpenFavoritesView", "SelectTag(Liked)"));
}

TEST_F(TagsListTest, ASelectedTagThatIsNoLongerListedOpensAllSoundsOnce)
{
    TagsListComponent& list = List();
    list.ComponentClicked(list.GetRow(2), ClickEvent(*list.GetRow(2)));
    Drain();
    journal.clear();
    // The tag is hidden directly in the model, and RefreshAndNotify then makes the list hear of
    // it. The first posted rebuild drops the Yellow row, clears the selection and opens all
    // sounds; the second finds nothing selected, which is why the journal holds a single entry.
    browser->GetModel().SetTagShownInMenu(std::stoi(TagFile("Yellow", *browser).GetTagKey()), false);
    Tags().RefreshAndNotify();
    Drain();
    EXPECT_THAT(journal, ElementsAre("OpenAllSoundsView"));
    EXPECT_EQ(Tags().GetSelection(), "");
    EXPECT_THAT(RowNames(list), ElementsAre("Tags_Item_0=Red", "Tags_Item_1=Orange"));
}

TEST_F(TagsListTest, ARebuiltPageShowsTheSelectionKeptByTheController)
{
    // Set before the page exists. The recorded pair comes from the rebuild that the constructor
    // posts for a kept selection.
    Tags().SetSelection("Red");
    List();
    Drain();
    EXPECT_THAT(journal, ElementsAre("OpenTagsView", "SelectTag(Red)"));
}

TEST_F(TagsListTest, EditModeListsEveryTagWithItsSwitchAndTheButtonTextFollows)
{
    TagsListComponent& list = List();
    // Called once outside and once inside edit mode, and the journal holds one HideEditButton: the
    // slot does nothing while editing.
    CallSlot<void()>(list, "ShouldHideEditButton");
    CallSlot<void()>(list, "ToggleEditMode");
    Drain();
    CallSlot<void()>(list, "ShouldHideEditButton");
    EXPECT_THAT(RowNames(list), ElementsAre("Tags_Item_0=Red", "Tags_Item_1=Orange", "Tags_Item_2=Yellow",
                                            "Tags_Item_3=Green"));
    EXPECT_TRUE(list.GetRow(3)->GetLook().showSwitch);
    CallSlot<void()>(list, "ToggleEditMode");
    Drain();
    EXPECT_THAT(journal, ElementsAre("HideEditButton", "SetEditButtonText(Done)", "SetEditButtonText(Edit)"));
    EXPECT_EQ(list.GetItems().size(), 3u);
}

TEST_F(TagsListTest, InEditModeAClickFlipsTheSwitchWithoutBrowsingAndNoMenuOpens)
{
    TagsListComponent& list = List();
    CallSlot<void()>(list, "ToggleEditMode");
    Drain();
    int menus = 0;
    Testing::ScopedMenuPresenter presenter([&menus](juce::PopupMenu&, const juce::PopupMenu::Options&) {
        ++menus;
        return 1;
    });
    // Fetched after the drain, since entering edit mode recreates the rows.
    TagDetailComponent& green = *list.GetRow(3);
    list.ComponentClicked(&green, ClickEvent(green));
    // The right click must neither open a menu nor flip the switch back, so Green ends as shown in
    // the row, the database and the tag file.
    list.ComponentClicked(&green, ClickEvent(green, true));
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(green.GetEntry().showInMenu);
    EXPECT_EQ(Rows("SELECT show_in_menu FROM Tags_V2 WHERE name = 'Green'"), std::vector<std::string>{"1"});
    EXPECT_NE(Testing::UserPresetsFixture::ReadText(TagPath("Green")).find(R"("show_in_menu":true)"),
              std::string::npos);
    EXPECT_EQ(browserUpdates, 0);
    EXPECT_EQ(browser->CurrentFilter().viewMode, 0);
}

class TagsListRenameTest : public TagsListTest {
protected:
    // Opens the rename popup through the row's menu and confirms the text.
    void Rename(TagsListComponent& list, int row, const std::string& text)
    {
        // Stands in for the user's choice and answers at once with the id of the first item. It
        // has to live until the click has returned.
        Testing::ScopedMenuPresenter presenter([](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            juce::PopupMenu::MenuItemIterator items(menu);
            EXPECT_TRUE(items.next());
            EXPECT_EQ(items.getItem().text, "Rename");
            return items.getItem().itemID;
        });
        list.ComponentClicked(list.GetRow(row), ClickEvent(*list.GetRow(row), true));
        auto& popup = dynamic_cast<TextInputPopup&>(Component("TextInputPopup"));
        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Rename Tag");
        EXPECT_EQ(popup.GetEntry()->GetText(), list.GetRow(row)->GetEntry().displayName);
        popup.GetEntry()->SetText(text);
        Testing::Click(*popup.GetButton(0));
    }
};

TEST_F(TagsListRenameTest, ARenameThroughTheMenuRenamesTheTagAndSelectsIt)
{
    TagsListComponent& list = List();
    Rename(list, 0, "Crimson");
    // The signal is emitted by the confirming click itself, before any drain. The query looks for
    // the name Red because a rename changes the display name and leaves the name as it was; the
    // visible row follows with the posted rebuild.
    EXPECT_THAT(journal, ElementsAre("SelectTag(Crimson)"));
    EXPECT_EQ(Rows("SELECT display_name FROM Tags_V2 WHERE name = 'Red'"),
              std::vector<std::string>{"Crimson"});
    Drain();
    EXPECT_EQ(list.GetRow(0)->GetEntry().displayName, "Crimson");
    EXPECT_FALSE(Component("TextInputPopup").isVisible());
}

TEST_F(TagsListRenameTest, ARefusedNameShowsItsReasonAndWritesNothing)
{
    TagsListComponent& list = List();
    const std::string before = Testing::UserPresetsFixture::ReadText(TagPath("Orange"));
    // One name is taken by another tag, the other fails the name check. The expected text for the
    // second is built by the model, so the test does not depend on its wording. The second round
    // opens the popup again and finds Orange in it, which shows that the first refusal changed
    // nothing.
    for (const auto& [name, reason] :
         {std::pair<std::string, std::string>{"Yellow", "This tag already exists"},
          {"Amber.", PresetBrowserModel::ValidateName("Tag", PresetBrowserModel::CheckName("Amber."))}}) {
        SCOPED_TRACE(name);
        Rename(list, 1, name);
        auto& message = dynamic_cast<MessagePopup&>(Component("MessagePopup"));
        EXPECT_EQ(message.GetTitleComponent()->GetText(), "Error");
        EXPECT_EQ(message.GetMessageComponent()->GetText(), reason);
        EXPECT_TRUE(Component("TextInputPopup").isVisible()) << "the popup stays open for a correction";
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Rows("SELECT display_name FROM Tags_V2 WHERE name = 'Orange'"),
              std::vector<std::string>{"Orange"});
    EXPECT_EQ(Testing::UserPresetsFixture::ReadText(TagPath("Orange")), before);
}

class TagsListDragTest : public TagsListTest {
protected:
    TagsListDragTest()
    {
        // The preset is written to disk and then read into the database, because TaggedPresets
        // joins on its database record and would find nothing without one.
        const fs::path file = Root() / "Synth" / "User" / "Bank" / "Lead";
        fs::create_directories(file.parent_path());
        PresetData data = Testing::UserPresetsFixture::MakePreset("Bank", "Lead");
        EXPECT_TRUE(PresetData::WritePresetFile(file, data));
        EXPECT_TRUE(browser->ProcessPresetsFiles(Root() / "Synth", "Bank", false));
        source.CacheDraggedPresets({DraggedPreset(data, file.string())});
    }

    // The list, the cursors it gives the source recorded (JUCE's copying cursor is not made in tests:
    // its image decoder reads out of bounds).
    TagsListComponent& DragList()
    {
        TagsListComponent& list = List();
        list.SetCursorSetter([this](juce::Component& given, juce::MouseCursor::StandardCursorType type) {
            EXPECT_EQ(&given, &source);
            cursor = type;
        });
        return list;
    }

    // Coordinates are relative to the list. With rows of 40, y 10 is in row 0, y 50 in row 1 and y
    // 130 below the last row, which ends at 120.
    juce::DragAndDropTarget::SourceDetails At(int y) { return {juce::var(), &source, {150, y}}; }

    std::vector<std::string> TaggedPresets(const std::string& tag)
    {
        return Rows(
            Sql("SELECT pi.name FROM Preset_Tags_V2 pt INNER JOIN Preset_Id pi ON pi.key_id = pt.preset_key "
                "INNER JOIN Tags_V2 t ON t.key_id = pt.tag_key WHERE t.name = ?",
                {tag}));
    }

    Testing::PresetListComponent source;
    // Starts with a value that no test expects, so a cursor that was not set shows up as a
    // mismatch.
    juce::MouseCursor::StandardCursorType cursor = juce::MouseCursor::ParentCursor;
};

TEST_F(TagsListDragTest, PresetsDroppedOnARowAreTaggedWithItsTag)
{
    TagsListComponent& list = DragList();
    ASSERT_TRUE(list.isInterestedInDragSource(At(50)));
    // The order in which JUCE makes these calls: enter resets the hover, move finds the row, and
    // drop uses the row that the last move found.
    list.itemDragEnter(At(50));
    list.itemDragMove(At(50));
    EXPECT_TRUE(list.GetRow(1)->GetToggleState());
    EXPECT_EQ(cursor, juce::MouseCursor::CopyingCursor);
    list.itemDropped(At(50));
    EXPECT_THAT(TaggedPresets("Orange"), ElementsAre("Lead"));
    EXPECT_NE(Testing::UserPresetsFixture::ReadText(TagPath("Orange")).find("/Synth/User/Bank/Lead"),
              std::string::npos);
    EXPECT_FALSE(list.GetRow(1)->GetToggleState());
    EXPECT_EQ(cursor, juce::MouseCursor::NormalCursor);
}

TEST_F(TagsListDragTest, ADragThatLeavesOrDropsOnNoRowTagsNothing)
{
    TagsListComponent& list = DragList();
    list.itemDragEnter(At(10));
    list.itemDragMove(At(10));
    EXPECT_TRUE(list.IsDragHovering());
    list.itemDragExit(At(10));
    EXPECT_FALSE(list.IsDragHovering());
    EXPECT_FALSE(list.GetRow(0)->GetToggleState());
    EXPECT_EQ(cursor, juce::MouseCursor::NormalCursor);
    list.itemDragEnter(At(10));
    list.itemDragMove(At(10));
    // This move ends the hover and puts the index back to 0, the row of Red. That is why Red is
    // the tag to check: a drop that went by the index alone would tag it.
    list.itemDragMove(At(130));  // below the rows
    list.itemDropped(At(130));
    EXPECT_TRUE(TaggedPresets("Red").empty());
    juce::Component other;
    EXPECT_FALSE(list.isInterestedInDragSource({juce::var(), &other, {150, 10}}));
}

TEST_F(TagsListTest, TheKeyboardFocusCyclesThroughTheLikedButtonAndTheRows)
{
    TagsListComponent& list = List();
    SmartComponent* liked = list.GetLikedButton();
    struct Step {
        SmartComponent* from;
        bool up;
        int focus;
    };
    // With three rows the cycle is -1, 0, 1, 2 and back to -1, where -1 is the liked button. Each
    // step names the component the key comes from, so it does not depend on the focus left by the
    // step before.
    const Step steps[] = {{liked, false, 0}, {list.GetRow(0), false, 1}, {list.GetRow(2), false, -1},
                          {liked, true, 2},  {list.GetRow(0), true, -1}, {list.GetRow(1), true, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from->GetName() + (step.up ? " up" : " down"));
        EXPECT_TRUE(list.UpDownKeyPressed(step.from, step.up));
        EXPECT_EQ(list.GetFocusIndex(), step.focus);
        EXPECT_EQ(list.GetSelection(), std::set<int>{step.focus});
    }
    EXPECT_FALSE(list.FocusItem(3));
    EXPECT_FALSE(list.FocusItem(-2));
}

TEST_F(TagsListTest, AttributesComeFromTheElementOrItsStyleAndScale)
{
    // The element's tag-icon-x of 12 wins over the 8 of its style, while item-h still comes from
    // the style. At scale 2 this gives a dot at 24, a margin of 10 and rows of 80, so row 1 starts
    // at 80.
    TagsListComponent& list = List(R"(predefined-style="Rows" tag-icon-x="12" switch-color="FF00AA00")");
    DeclarativeUI::Testing::FixedScale scale(2.0f);
    list.SetScaleProvider(&scale);
    list.Rebuild(false);
    EXPECT_EQ(list.GetRow(0)->GetLook().iconX, 24);
    EXPECT_EQ(list.GetRow(0)->GetLook().margin, 10.0f);
    EXPECT_EQ(list.GetRow(1)->getBounds(), juce::Rectangle<int>(0, 80, 300, 80));
    // The provider is a local that dies before the list, so the list must let go of it first.
    list.SetScaleProvider(nullptr);
    EXPECT_EQ(list.GetRow(0)->GetLook().switchColour, juce::Colour(0xFF00AA00));
}

TEST_F(TagsListTest, WithoutABrowserControllerTheBuildFails)
{
    Testing::TestPresetManager empty;
    // No manager at all and a manager without a controller have to fail with the same message and
    // leave no list behind.
    for (IPresetManager* without :
         {static_cast<IPresetManager*>(nullptr), static_cast<IPresetManager*>(&empty)}) {
        EXPECT_FALSE(BuildList("", without));
        EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr(kNoPresetBrowserController));
        EXPECT_EQ(builder->FindComponent("Tags"), nullptr);
    }
    // The value is above INT_MAX, 2147483647, so it is refused and not wrapped round to some other
    // position.
    EXPECT_FALSE(BuildList(R"(tag-icon-x="3000000000")", &manager));
    EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr("attribute tag-icon-x too big"));
}

TEST_F(TagsListTest, TagIconsAreADiscToTheEdgesOrASquareInsideATransparentBorder)
{
    const juce::Colour red(0xFFE41D1D);
    const juce::Image disc = TagsListComponent::CreateTagIcon("E41D1D", true);
    ASSERT_EQ(disc.getBounds(), juce::Rectangle<int>(0, 0, 100, 100));
    // Edge pixels are blended by anti-aliasing, so they are held to a high alpha and not to the
    // exact colour. Pixel (2, 2) lies about 67 from the centre, outside the radius of 50.
    for (const auto& [x, y] : {std::pair{50, 0}, std::pair{0, 50}, std::pair{99, 50}, std::pair{50, 99}})
        EXPECT_GT(disc.getPixelAt(x, y).getAlpha(), 200) << x << "," << y;
    EXPECT_EQ(disc.getPixelAt(50, 50), red);
    EXPECT_EQ(disc.getPixelAt(2, 2).getAlpha(), 0) << "outside the disc";

    const juce::Image square = TagsListComponent::CreateTagIcon("E41D1D", false);
    // The square covers 15 to 84, so the lines at 14 and 85 next to it have to be empty over their
    // whole length.
    for (int i = 0; i < 100; ++i)
        for (const auto& [x, y] : {std::pair{i, 14}, std::pair{14, i}, std::pair{i, 85}, std::pair{85, i}})
            ASSERT_EQ(square.getPixelAt(x, y).getAlpha(), 0) << x << "," << y;
    // Pixels (20, 20) and (15, 15) test the corner, whose arc of radius 10 is centred on (25, 25):
    // the first is about 6 from that point and filled, the second about 13 and empty.
    for (const auto& [x, y] :
         {std::pair{50, 15}, std::pair{15, 50}, std::pair{84, 50}, std::pair{50, 50}, std::pair{20, 20}})
        EXPECT_EQ(square.getPixelAt(x, y), red) << x << "," << y;
    EXPECT_EQ(square.getPixelAt(15, 15).getAlpha(), 0) << "a rounded corner";
}

TEST_F(TagsListTest, ARowDrawsItsDotFilledWhenSelectedAndItsSwitchInEditMode)
{
    // A row of 200 x 60: the dot spans x 10-30, y 20-40; the track x 160-184, y 18-46, its knob
    // resting at x 165 while off, ending at x 179 while on.
    struct Case {
        const char* what;
        TagDetailComponent::Look look;
        bool shown;
        juce::uint32 dotCentre;
        juce::Point<int> track;
        juce::uint32 trackColour;
        juce::Point<int> knob;
    };
    const juce::Colour green(0xFF00AA00);
    // The track samples avoid the knob: while on it ends at 179, so the track shows at 182; while
    // off it starts at 165, so the track shows at 162. The first two cases leave the switch out,
    // so both its samples stay transparent even though the tag is shown in the menu.
    const Case cases[] = {
        {"selected", {.selected = true, .iconX = 10}, true, 0xFFE41D1D, {182, 32}, 0, {170, 32}},
        {"not selected", {.selected = false, .iconX = 10}, true, 0, {182, 32}, 0, {170, 32}},
        {"switch on",
         {.iconX = 10, .switchColour = green, .margin = 5.0f, .showSwitch = true},
         true,
         0,
         {182, 32},
         0xFF00AA00,
         {170, 32}},
        {"switch off",
         {.iconX = 10, .switchColour = green, .margin = 5.0f, .showSwitch = true},
         false,
         0,
         {162, 32},
         TagDetailComponent::kSwitchOffColour,
         {174, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drawn straight into an image, so the row needs no parent or window. The selected fill is
        // E41D1D made opaque, and the outline is there whether the row is selected or not.
        TagDetailComponent row("Row", {"Red", "Red", "E41D1D", c.shown}, "");
        row.setSize(200, 60);
        row.SetLook(c.look);
        juce::Image image(juce::Image::ARGB, 200, 60, true);
        juce::Graphics g(image);
        row.Draw(g);
        EXPECT_EQ(image.getPixelAt(20, 30).getARGB(), c.dotCentre);
        EXPECT_GT(image.getPixelAt(10, 30).getAlpha(), 0) << "the outline";
        EXPECT_EQ(image.getPixelAt(c.track.x, c.track.y).getARGB(), c.trackColour);
        EXPECT_EQ(image.getPixelAt(c.knob.x, c.knob.y).getARGB(), c.look.showSwitch ? 0xFFFFFFFFu : 0u);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

// The MIDI configurations page driven through the window, over temporary program data (an empty
// factory "Generic") and user configuration folders: a controller typed above 127 in a row's box
// moves the assignment to 127, and with a factory configuration current the toolbar's menu keeps
// it from "Save Current Config"; the MIDI learn switch lights the knobs by whether their
// parameters have a CC slot; under the X server's pointer, "Change Parameter" on a row without a
// parameter shows the chosen one.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"
#include "jucevelmaralib/src/midi/widgets/MidiRowWidgets.h"

#include "basictools/testing/TestEnvironment.h"

#include <initializer_list>
#include <map>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::BasicMidiAssignmentManager;
using JuceVelmaraLib::MidiAssignmentConfig;
using JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls;

constexpr const char* kMidiConfigsPage = "MIDI configurations";

// A menu as its item texts and whether each is enabled.
std::map<std::string, bool> MidiMenuItems(const juce::PopupMenu& menu)
{
    std::map<std::string, bool> items;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        items[item.getItem().text.toStdString()] = item.getItem().isEnabled;
    return items;
}

std::vector<std::string> MidiMenuTexts(const juce::PopupMenu& menu)
{
    std::vector<std::string> texts;
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        texts.push_back(item.getItem().text.toStdString());
    return texts;
}

int MidiMenuItemId(const juce::PopupMenu& menu, const std::string& text)
{
    for (juce::PopupMenu::MenuItemIterator item(menu); item.next();)
        if (item.getItem().text.toStdString() == text)
            return item.getItem().itemID;
    return 0;
}

BasicMidiAssignmentManager& Manager()
{
    return *BasicMidiAssignmentManager::GetInstance();
}

// Temporary program data (an empty factory "Generic") and user configuration folders, the
// manager's files on them while it lives.
class MidiConfigFolders {
public:
    MidiConfigFolders()
    {
        environment.Set("TESSARO_DATA_DIR", data.Path().string());
        environment.Set("XDG_CONFIG_HOME", (data.Path() / "config").string());
        data.WriteFile("plugin.prefmidi.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<rootnode version="2"><midiconfig name="Default" factory="1"/></rootnode>)");
        Manager().SetFiles(JuceVelmaraLib::MidiConfigFiles::Standard());
    }
    ~MidiConfigFolders()
    {
        Manager().SetMidiLearnEnabled(false);
        Manager().SetFiles(JuceVelmaraLib::MidiConfigFiles::Standard());
    }

private:
    Velmara::Testing::TempFolder data;
    Velmara::Testing::ScopedEnvironment environment;
};

// Makes a user configuration "Live" current: "MIDI Cutoff" on CC 7 and "MIDI Resonance" on CC 74
// of channel 1, and the extra slots given without a parameter. Answers the cutoff's id.
int MakeLiveCurrent(ParameterHost& host, std::initializer_list<int> slotsWithoutParameter = {})
{
    const int cutoff = static_cast<int>(*host.FindId("MIDI Cutoff"));
    MidiAssignmentConfig live;
    live.SetName(false, "Live");
    live.AssignCc(7, 0, cutoff, false, false);
    live.AssignCc(74, 0, static_cast<int>(*host.FindId("MIDI Resonance")), false, false);
    for (const int cc : slotsWithoutParameter)
        live.AssignCc(cc, 0, -1, false, false);
    Manager().StoreMidiConfig({"Live", false}, live, false);
    Manager().SetCurrentMidiConfigName({"Live", false});
    Manager().NotifyMidiConfigChanged();
    DeliverPostedCalls();
    return cutoff;
}

JuceVelmaraLib::MidiAssignmentResultList& ListOf(juce::Component& list)
{
    return dynamic_cast<JuceVelmaraLib::MidiAssignmentResultList&>(list);
}

class GalleryMidiConfigsTest : public GalleryTest {
protected:
    // The page's view goes before the folders.
    ~GalleryMidiConfigsTest() override { mView.reset(); }

    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    JuceVelmaraLib::MidiAssignmentResultList& List() { return ListOf(PageComponent("MIDI List")); }

    // Opens the page, then makes the user configuration "Live" current.
    int OpenWithLive()
    {
        ShowPageTitled(OpenShipped(), kMidiConfigsPage);
        return MakeLiveCurrent(Host());
    }

    void Key(juce::Component& shown, int code, juce::juce_wchar character = 0)
    {
        shown.getPeer()->handleKeyPress(juce::KeyPress(code, juce::ModifierKeys(), character));
        DeliverPostedCalls();
    }

    // The mean change of the red and the blue channel over the pixels of the component that differ
    // between the two pictures of the window, and how many differ.
    struct Tint {
        int changed = 0;
        double red = 0.0;
        double blue = 0.0;
    };
    Tint TintOf(const juce::Component& component, const juce::Image& before, const juce::Image& after)
    {
        const juce::Rectangle<int> area = mView->getLocalArea(&component, component.getLocalBounds());
        Tint tint;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x) {
                const juce::Colour was = before.getPixelAt(x, y);
                const juce::Colour is = after.getPixelAt(x, y);
                if (was == is)
                    continue;
                ++tint.changed;
                tint.red += is.getRed() - was.getRed();
                tint.blue += is.getBlue() - was.getBlue();
            }
        if (tint.changed > 0) {
            tint.red /= tint.changed;
            tint.blue /= tint.changed;
        }
        return tint;
    }

    MidiConfigFolders folders;
};

TEST_F(GalleryMidiConfigsTest, MidiLearnLightsAKnobWithASlotRedOneWithoutBlueVioletAndADisabledOneNot)
{
    OpenWithLive();
    const juce::Image before = Snapshot();
    Click(PageComponent("MIDI Learn Switch"));
    ASSERT_TRUE(Manager().IsMidiLearnEnabled());
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("MIDI Learn Switch"))
                  .GetText(),
              "MIDI learn: on");
    const juce::Image learning = Snapshot();

    const Tint cutoff = TintOf(PageComponent("MIDI Cutoff Knob"), before, learning);  // CC 7
    const Tint level = TintOf(PageComponent("MIDI Level Knob"), before, learning);    // no slot
    EXPECT_GT(cutoff.changed, 0);
    EXPECT_GT(cutoff.red, cutoff.blue);
    EXPECT_GT(level.changed, 0);
    EXPECT_GT(level.blue, level.red);
    EXPECT_EQ(TintOf(PageComponent("MIDI Resonance Knob"), before, learning).changed, 0);
    SaveWhenAsked("MidiLearn");

    Click(PageComponent("MIDI Learn Switch"));
    EXPECT_FALSE(Manager().IsMidiLearnEnabled());
    EXPECT_EQ(TintOf(PageComponent("MIDI Cutoff Knob"), before, Snapshot()).changed, 0);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(GalleryMidiConfigsTest, AControllerTypedAbove127InARowsBoxMovesTheAssignmentTo127)
{
    const int cutoff = OpenWithLive();
    ASSERT_EQ(List().GetRowCount(), 2);
    JuceVelmaraLib::MidiAssignementCC& box = *List().GetRows()[0].ccSelector;
    Click(box);
    for (char digit : std::string("200"))
        Key(box, digit, digit);
    Key(box, juce::KeyPress::returnKey);

    EXPECT_EQ(Manager().GetCurrentMidiConfig(false)->GetCcParam(127, 0), cutoff);
    EXPECT_FALSE(Manager().GetCurrentMidiConfig(false)->HasCcAssignment(7, 0));
    // The row may have been rebuilt meanwhile (50 ms after the box's change), with a new box.
    EXPECT_EQ(List().GetRows()[0].ccSelector->GetCommittedText(), "127");
    EXPECT_EQ(dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(
                  PageComponent("Toolbar_MidiConfig_ConfigName"))
                  .GetText(),
              "Live*");
    SaveWhenAsked("MidiConfigs");
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(GalleryMidiConfigsTest, WithAFactoryConfigurationCurrentTheMenuKeepsItFromSave)
{
    OpenWithLive();
    std::vector<std::map<std::string, bool>> menus;
    std::string choice = "Generic (default)";
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            menus.push_back(MidiMenuItems(menu));
            return MidiMenuItemId(menu, choice);
        });
    Manager().MarkCurrentMidiConfigModified(false);
    Click(PageComponent("Toolbar_MidiConfig_MidiMenu"));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].at("Save Current Config"));
    // Unsaved changes are asked about first: the question's "Discard" goes on to the choice.
    choice.clear();
    EXPECT_TRUE(PageComponent("MessagePopup").isVisible());
    Click(PageComponent("MessagePopup Buttons 2"));
    DeliverPostedCalls();
    EXPECT_EQ(Manager().GetCurrentMidiConfigName(), "Generic");
    EXPECT_TRUE(Manager().GetCurrentMidiConfig(false)->factory);

    Click(PageComponent("Toolbar_MidiConfig_MidiMenu"));
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_FALSE(menus[1].at("Save Current Config"));
    EXPECT_FALSE(menus[1].at("Delete Current Config"));
    EXPECT_TRUE(menus[1].at("Save Current Config As... "));
    EXPECT_EQ(List().GetRowCount(), 0);
}

TEST_F(GalleryMidiConfigsTest, TheListsParameterMenusOfferThePagesParametersAndChangeARowsParameter)
{
    OpenWithLive();
    const int level = static_cast<int>(*Host().FindId("MIDI Level"));
    const std::vector<std::string> pageParameters = {"MIDI Cutoff", "MIDI Resonance", "MIDI Level"};
    std::vector<std::vector<std::string>> menus;
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            menus.push_back(MidiMenuTexts(menu));
            const int change = MidiMenuItemId(menu, "Change Parameter");
            return change != 0 ? change : MidiMenuItemId(menu, "MIDI Level");
        });
    Click(PageComponent("Midi Assign From List"));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], pageParameters);

    // A right click on the first row's parameter name (CC 7) offers "Change Parameter", then the
    // same parameters.
    const juce::Point<int> name(List().getWidth() * 2 / 5, 8);
    Mouse(List(), name, false);
    Mouse(List(), name, true, juce::ModifierKeys::rightButtonModifier);
    Mouse(List(), name, false);
    DeliverPostedCalls();
    ASSERT_EQ(menus.size(), 3u) << ::testing::PrintToString(menus);
    EXPECT_EQ(menus[1].back(), "Change Parameter");
    EXPECT_EQ(menus[2], pageParameters);
    EXPECT_EQ(Manager().GetCurrentMidiConfig(false)->GetCcParam(7, 0), level);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

class GalleryMidiConfigsPointerTest : public GalleryPointerTest {
protected:
    GalleryMidiConfigsPointerTest() : GalleryPointerTest(kMidiConfigsPage) {}
    ~GalleryMidiConfigsPointerTest() override { mView.reset(); }

    MidiConfigFolders folders;
};

// A row whose slot has no parameter gets the chosen one from the manager's callback, and shows it.
TEST_F(GalleryMidiConfigsPointerTest, ChangeParameterOnARowWithoutParameterShowsTheChosenOne)
{
    MakeLiveCurrent(Host(), {71});
    JuceVelmaraLib::MidiAssignmentResultList& list = ListOf(PageComponent("MIDI List"));
    ASSERT_EQ(list.GetRowCount(), 3);
    ASSERT_EQ(list.GetCellText(1, 2), "") << "CC 71, between CC 7 and CC 74";
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&](juce::PopupMenu& menu, const juce::PopupMenu::Options&) {
            const int change = MidiMenuItemId(menu, "Change Parameter");
            return change != 0 ? change : MidiMenuItemId(menu, "MIDI Level");
        });
    const auto rowHeight = static_cast<int>(list.GetRowHeight());
    PointerTo(list, {list.getWidth() * 2 / 5, rowHeight + rowHeight / 2});
    PressPointer(3);
    ReleasePointer(3);
    DeliverPostedCalls();
    mClock.Advance(50);

    const int level = static_cast<int>(*Host().FindId("MIDI Level"));
    EXPECT_EQ(Manager().GetCurrentMidiConfig(false)->GetCcParam(71, 0), level);
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.GetCellText(1, 2), "MIDI Level");
    EXPECT_EQ(list.GetCellText(0, 2), "MIDI Cutoff");
    EXPECT_EQ(list.GetCellText(2, 2), "MIDI Resonance");
    SaveWhenAsked("MidiConfigsChangedParameter");
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

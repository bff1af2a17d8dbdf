/*
 * Builds a real strip from XML, with a local preset manager and a message popup, then clicks its
 * children and checks the window, the loaded preset, the signal and the undo steps. The fixture
 * writes the factory files first, since the build compares their number with the buttons. The
 * block parameter reads the fixture's blockPosition, so a test changes the block by moving that
 * value and telling the strip. Signals gather in `loaded`, and a test that needs undo lends its
 * own recorder to the fake preset manager.
 */
#include "jucevelmaralib/src/PresetWidgets/MsegPresetBrowser.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;
using DeclarativeUI::Testing::TestBuilder;

constexpr std::uint32_t kBlockParam = 1;  // items "None", "Env 1", "Env 2"
// These ids match the two controlled blocks in BuildStrip: block 0 holds parameter 11 and block 1
// holds parameter 12.
constexpr std::uint32_t kFirstEnvelope = 11;
constexpr std::uint32_t kSecondEnvelope = 12;

// The block chooser, whose position the test moves.
class ChooserController : public DeclarativeUI::Test::FakeParameterController {
public:
    // Holds a reference, not a copy, so a later change of the fixture's position shows in
    // GetValue. The position must outlive the controller.
    explicit ChooserController(const float& position)
        : FakeParameterController({"None", "Env 1", "Env 2"}), mPosition(position)
    {}
    float GetValue() const override { return mPosition; }

private:
    const float& mPosition;
};

// A builder whose block parameter answers the fixture's position; the envelopes' parameters record
// the last value set.
class StripBuilder : public TestBuilder {
public:
    StripBuilder(SmartComponent* root, IPresetManager* presets, const float& position)
        : TestBuilder(root, presets, BasicMidiAssignmentManager::GetInstance()), mPosition(position)
    {
        parameterItems = {{kFirstEnvelope, {}}, {kSecondEnvelope, {}}};
    }
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        // The block parameter gets the movable chooser; other ids go to the base builder, whose
        // lastValueSet the tests read.
        if (paramId == kBlockParam)
            return new ChooserController(mPosition);
        return TestBuilder::CreateParameterController(paramId, component, view);
    }

private:
    const float& mPosition;
};

// The strip "Strip" with its scroll buttons, `slots` and `presets` buttons, over a local preset
// manager whose factory folder holds `files` presets "P1".. (each setting its block's one
// parameter to 0.1 times its number), and the message popup.
class MsegPresetBrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Runs in the constructor's body, when the members that the builder refers to, presets and
    // blockPosition, already exist.
    MsegPresetBrowserTest() { FreshBuilder(); }

    // A builder of the preset widgets, the popups, plain buttons and local preset managers.
    void FreshBuilder()
    {
        // Tests that build several strips call this again for each case, so the title "Strip" is
        // built anew without the components of the case before.
        ReplaceBuilder([this](SmartComponent* newRoot) {
            auto fresh = std::make_unique<StripBuilder>(newRoot, &presets, blockPosition);
            // The factory presets: "resources/env/Factory" of the test's folder.
            fresh->GetShared().guiFolder = folder.Path().string();
            RegisterPresetWidgetComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            Testing::RegisterPlainButton(fresh->GetFactory());
            fresh->GetActionFactory().Register(
                "localpresetmanager", [](const DeclarativeUI::ActionCreation& c) {
                    // The manager gets its preset manager from the builder, as the strip does, so
                    // both work with the fixture's `presets` and the undo recorder set on it.
                    return DeclarativeUI::MakeRegisteredListener(
                        LocalPresetManager::Create(c.node, c.title, c.shared, c.builder.GetPresetManager()));
                });
            return fresh;
        });
    }
    // Components go here, while presets and blockPosition still live. The base destructor would be
    // too late, as the members of this class are destroyed before it runs.
    ~MsegPresetBrowserTest() override { DestroyComponents(); }

    // The count is written apart from the parameters, so a test can make a file whose stated size
    // disagrees with its content.
    void WritePreset(int number, const std::string& params, int count)
    {
        Write("resources/env/Factory/P" + std::to_string(number) + ".env",
              "<rootnode><protection flag=\"Factory\"/><size nb-params=\"" + std::to_string(count) + "\"/>" +
                  params + "</rootnode>");
    }
    void WritePresets(int files)
    {
        // The number becomes the decimal digit, so preset 3 holds 0.3. This gives tenths up to 9;
        // 10 would write 0.10, the same value as preset 1.
        for (int n = 1; n <= files; ++n)
            WritePreset(n, "<param id=\"0\" value=\"0." + std::to_string(n) + "\"/>", 1);
    }

    // Slots are given by number, so {1, 2, 4} leaves a gap. Slot n starts at 20 + 100 * (n - 1),
    // which puts slot 2 at x 120. Preset buttons start 10 by 10 at the origin, unlike any slot, so
    // equal bounds prove that the strip placed them.
    static std::string Children(const std::vector<int>& slots, int presets, bool left = true,
                                bool right = true)
    {
        std::string xml;
        if (left)
            xml += R"(<testbutton title="Strip_ScrollLeft" x="0" y="0" w="20" h="20"/>)";
        if (right)
            xml += R"(<testbutton title="Strip_ScrollRight" x="380" y="0" w="20" h="20"/>)";
        for (int slot : slots)
            xml += "<smartcomponent title=\"Strip_Slot" + std::to_string(slot) + "\" x=\"" +
                   std::to_string(20 + 100 * (slot - 1)) + "\" y=\"0\" w=\"90\" h=\"20\"/>";
        for (int n = 1; n <= presets; ++n)
            xml += "<testbutton title=\"Strip_Preset" + std::to_string(n) +
                   "\" x=\"0\" y=\"0\" w=\"10\" h=\"10\"/>";
        return xml;
    }

    bool BuildStrip(const std::string& children, const std::string& attributes = {},
                    const std::string& handler = R"(handler="Strip")")
    {
        // The popup starts hidden, so a visible one later means that the strip showed it. The
        // handler attribute links the manager to the strip; an empty one leaves the strip without
        // a manager.
        return Build(GuiFile(
            "<components>" + Testing::PopupElement("message-popup", "MessagePopup", {}, R"(hide="1")") +
            R"(<msegpresetbrowser title="Strip" x="0" y="100" w="400" h="20" param="1" )" + attributes + ">" +
            children +
            "</msegpresetbrowser></components>"
            R"(<actions><localpresetmanager title="Envelopes" extension="env" path="env" )" +
            handler +
            R"(><controlled-block><controlled param="11"/></controlled-block>)"
            R"(<controlled-block><controlled param="12"/></controlled-block></localpresetmanager></actions>)"));
    }

    // The strip of three slots and that many preset buttons, its "PresetLoaded" recorded in `loaded`.
    void BuildThreeSlots(int buttons, const std::string& attributes = {})
    {
        ASSERT_TRUE(BuildStrip(Children({1, 2, 3}, buttons), attributes)) << builder->GetLastError();
        // Recording starts after the build because the strip must exist first; signals sent while
        // building would not be in `loaded`.
        RecordSignal<void()>(Strip(), "PresetLoaded", loaded);
    }

    // A cast to a reference throws std::bad_cast if the component has another type, so a wrong
    // registration ends the test at once.
    MsegPresetBrowser& Strip() { return dynamic_cast<MsegPresetBrowser&>(Component("Strip")); }
    SmartComponent& Child(const std::string& suffix) { return Component("Strip_" + suffix); }
    MessagePopup& Popup() { return dynamic_cast<MessagePopup&>(Component("MessagePopup")); }
    LocalPresetManager& Manager()
    {
        return *dynamic_cast<LocalPresetManager*>(builder->FindComponentListener("Envelopes"));
    }

    // Chooses the parameter's item (0 "None", 1 "Env 1", 2 "Env 2") and tells the strip.
    void ChooseBlock(int item)
    {
        // Aims at the middle of the item's third of the range, away from the rounding at its
        // edges: item 0 gives about 0.17, item 1 gives 0.5 and item 2 about 0.83.
        blockPosition = (static_cast<float>(item) + 0.5f) / 3.0f;
        // Moving the position alone changes nothing in the strip, which reads the controller again
        // in this call.
        Strip().UpdateViewFromModel(kBlockParam);
    }

    // The presets shown, in slot order.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> names;
        // The buttons are walked in number order, which is also slot order because the window
        // shows a run of neighbours.
        for (SmartComponent* button : Strip().GetPresetButtons())
            if (button->isVisible())
                names.push_back(button->GetName());
        return names;
    }

    Velmara::Testing::IsolatedHome home;
    Testing::TestPresetManager presets;
    float blockPosition = 0.5f;  // "Env 1"
    std::vector<std::string> loaded;
};

TEST_F(MsegPresetBrowserTest, FivePresetsInThreeSlotsScrollOneAtATime)
{
    WritePresets(5);
    BuildThreeSlots(5);
    // Row n is the window after n right clicks. Five presets in three slots allow starts 0, 1 and
    // 2, so the fourth row repeats the third: a click at the end moves nothing.
    const std::vector<std::vector<std::string>> windows = {
        {"Strip_Preset1", "Strip_Preset2", "Strip_Preset3"},
        {"Strip_Preset2", "Strip_Preset3", "Strip_Preset4"},
        {"Strip_Preset3", "Strip_Preset4", "Strip_Preset5"},
        {"Strip_Preset3", "Strip_Preset4", "Strip_Preset5"},
    };
    for (std::size_t click = 0; click < windows.size(); ++click) {
        SCOPED_TRACE("after " + std::to_string(click) + " right clicks");
        EXPECT_EQ(Shown(), windows[click]);
        // Each shown button must have exactly the bounds of its slot, which also checks the order
        // of the buttons.
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(Component(windows[click][static_cast<std::size_t>(slot - 1)]).getBounds(),
                      Child("Slot" + std::to_string(slot)).getBounds());
        // The left button is off at start 0 and the right one from start 2 on, where the last
        // preset is in view.
        EXPECT_EQ(Child("ScrollLeft").isEnabled(), click != 0);
        EXPECT_EQ(Child("ScrollRight").isEnabled(), click < 2);
        Testing::Click(Child("ScrollRight"));
    }
    Testing::Click(Child("ScrollLeft"));
    // Four right clicks were made but the start stopped at 2, so one left click brings it to 1.
    // Had the extra clicks been counted, it would be higher.
    EXPECT_EQ(Strip().GetWindow().first, 1u);
}

TEST_F(MsegPresetBrowserTest, SlotsEndAtAGapAndTheStepComesFromTheElement)
{
    WritePresets(5);
    struct Case {
        const char* step;
        std::vector<std::string> shown;  // after one right click
    };
    // With two slots the last start is 5 - 2 = 3. A step of 3 goes there from 0 in one click and
    // shows presets 4 and 5.
    const std::vector<Case> cases = {
        {"3", {"Strip_Preset4", "Strip_Preset5"}},  // clamped to 5 - 2
        {"0", {"Strip_Preset2", "Strip_Preset3"}},
        {"-2", {"Strip_Preset2", "Strip_Preset3"}},  // a step below 1 moves by 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        FreshBuilder();
        // Slot 3 is missing, so the strip stops counting at 2 although slot 4 exists.
        ASSERT_TRUE(BuildStrip(Children({1, 2, 4}, 5), std::string("scroll-step=\"") + c.step + "\""))
            << builder->GetLastError();
        EXPECT_EQ(Strip().GetWindow().slots, 2);
        Testing::Click(Child("ScrollRight"));
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(MsegPresetBrowserTest, APresetClickedLoadsIntoTheChosenBlock)
{
    WritePresets(5);
    BuildThreeSlots(5);

    // Item 2 is index 2, and without index-at-zero the strip subtracts one, giving block 1.
    ChooseBlock(2);
    EXPECT_EQ(Strip().GetTargetBlock(), 1);
    Testing::Click(Child("Preset3"));
    // The builder keeps the value but not which parameter got it, so the manager's names for both
    // blocks show where the preset went.
    EXPECT_FLOAT_EQ(builder->lastValueSet, 0.3f);
    EXPECT_EQ(Manager().GetCurrentPresetName(1), "P3");
    EXPECT_EQ(Manager().GetCurrentPresetName(0), "");
    EXPECT_EQ(loaded, std::vector<std::string>{"PresetLoaded"});
    EXPECT_FALSE(Popup().isVisible());
}

TEST_F(MsegPresetBrowserTest, TheFirstItemSelectsNoBlockAndNothingLoads)
{
    WritePresets(3);
    BuildThreeSlots(3);
    // Index 0 minus one gives -1, and LoadPreset returns before it touches the undo history or the
    // manager.
    ChooseBlock(0);
    EXPECT_EQ(Strip().GetTargetBlock(), -1);
    Testing::Click(Child("Preset1"));
    EXPECT_EQ(builder->lastValueSet, -1.0f) << "nothing was set";
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(Popup().isVisible());
    // The refused click leaves one warning in the log; it is not shown to the user as an error.
    EXPECT_EQ(Lines("no envelope block is selected").size(), 1u);
}

TEST_F(MsegPresetBrowserTest, IndexAtZeroTakesTheIndexAsTheBlock)
{
    WritePresets(3);
    BuildThreeSlots(3, R"(index-at-zero="true")");
    // Item 1 is block 1 here. By default it would be block 0, so finding "P2" under block 1 proves
    // that the attribute was read.
    ChooseBlock(1);
    Testing::Click(Child("Preset2"));
    EXPECT_EQ(Manager().GetCurrentPresetName(1), "P2");
}

TEST_F(MsegPresetBrowserTest, AFailedLoadShowsTheManagersErrorAndSignalsNothing)
{
    WritePresets(2);
    // The third file is still there and counts as a preset, so the build passes and the fault
    // shows up when it is loaded.
    WritePreset(3, "<param value=\"0.9\"/>", 2);  // its size says 2 parameters
    Testing::RecordingUndoRecorder history;
    presets.undoRecorder = &history;
    BuildThreeSlots(3);

    // No block is chosen first: the starting position 0.5 is item 1, which is block 0, so the load
    // gets as far as the file.
    Testing::Click(Child("Preset3"));
    EXPECT_TRUE(Popup().isVisible());
    EXPECT_EQ(Popup().GetMessageComponent()->GetText(), "Corrupted file.");
    EXPECT_EQ(Popup().GetTitleComponent()->GetText(), "Error");
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(builder->lastValueSet, -1.0f);
    EXPECT_EQ(history.open, 0) << "the step is closed all the same";
    EXPECT_EQ(Strip().GetWindow().first, 0u);
}

TEST_F(MsegPresetBrowserTest, ALoadIsOneUndoStepWhoseUndoAndRedoSignal)
{
    WritePresets(3);
    Testing::RecordingUndoRecorder history;
    presets.undoRecorder = &history;
    BuildThreeSlots(3);

    Testing::Click(Child("Preset1"));
    ASSERT_FALSE(history.steps.empty());
    // The strip opens its step before it calls the manager and closes it afterwards, so its name
    // is first and its closing is last.
    EXPECT_EQ(history.steps.front(), MsegPresetBrowser::kUndoStepName);
    EXPECT_EQ(history.closings.back(), "End 1");
    EXPECT_EQ(history.open, 0);
    ASSERT_EQ(history.actions.size(), 1u);
    history.actions[0].undo();
    history.actions[0].redo();
    // One signal comes from the load, one from the undo and one from the redo.
    EXPECT_EQ(loaded, (std::vector<std::string>{"PresetLoaded", "PresetLoaded", "PresetLoaded"}));

    // Inside a step someone else opened, the load joins it.
    history.BeginTransaction("Outer", false);
    const std::size_t stepsBefore = history.steps.size();
    // The strip finds a transaction open, so it adds no step and no action of its own. One step
    // stays open: the outer one, which this test began.
    Testing::Click(Child("Preset2"));
    EXPECT_EQ(history.steps.size(), stepsBefore + 1) << "only the manager's own step";
    EXPECT_EQ(history.actions.size(), 1u);
    EXPECT_EQ(history.open, 1);
}

TEST_F(MsegPresetBrowserTest, AnUndoAfterTheStripWentSignalsNothing)
{
    WritePresets(1);
    Testing::RecordingUndoRecorder history;
    presets.undoRecorder = &history;
    ASSERT_TRUE(BuildStrip(Children({1}, 1))) << builder->GetLastError();
    Testing::Click(Child("Preset1"));
    ASSERT_EQ(history.actions.size(), 1u);
    // The recorder belongs to the test and still holds the callbacks, while the strip they refer
    // to is destroyed. Its SafePointer is then null and each callback does nothing.
    DestroyComponents();
    // The callbacks find the strip gone (AddressSanitizer reports a call into it).
    history.actions[0].undo();
    history.actions[0].redo();
    EXPECT_EQ(builder, nullptr);
}

TEST_F(MsegPresetBrowserTest, ConfigurationErrorsFailTheBuild)
{
    WritePresets(3);
    struct Case {
        const char* what;
        std::string children;
        std::string handler;
        std::string message;
    };
    const std::string linked = R"(handler="Strip")";
    // Each case breaks one thing and leaves the rest valid, so the message can be traced to one
    // check. The scroll buttons are checked once the children are loaded, the manager and the
    // count once the whole GUI is.
    const std::vector<Case> cases = {
        {"no left button", Children({1, 2, 3}, 3, false), linked,
         "Mseg Preset Browser : No left scroll button defined"},
        {"no right button", Children({1, 2, 3}, 3, true, false), linked,
         "Mseg Preset Browser : No right scroll button defined"},
        {"no manager", Children({1, 2, 3}, 3), "", "Mseg Preset Browser : no manager linked."},
        {"a button short", Children({1, 2, 3}, 2), linked,
         "Mseg Preset Browser : Number of buttons and presets don't match."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshBuilder();
        EXPECT_FALSE(BuildStrip(c.children, {}, c.handler));
        // Looks for the message inside the error text, so anything the builder adds around it does
        // not matter.
        EXPECT_NE(builder->GetLastError().find(c.message), std::string::npos) << builder->GetLastError();
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib

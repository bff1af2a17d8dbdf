// The slots, pedals and presets page driven through the window: a slot dragged over the others by
// the mouse reorders the row and writes the order block and the positions, the preset arrows step
// through the gallery's envelope presets, and a preset saved from the drop-down's menu lands in a
// temporary user data folder and becomes the current one (the prompt's close button saves nothing;
// a second one under that name shows the error). Under the X server's pointer, Save Global keeps
// the tone in the "Global" user preset and Load Global brings it back, a module chosen in one rack
// column and then in the other moves there and back, emptying the column it leaves, and a stomp
// slot left empty by a preset load takes the first free effect.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ColorPicker.h"
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetComboboxBrowser.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::LocalPresetComboboxBrowser;

constexpr const char* kSlotsPage = "Slots, pedals and presets";

// Runs the message loop until the condition holds; false after 10 s. JUCE ends a drop outside
// every target with its own animation of the drag image.
bool PumpUntil(const std::function<bool()>& condition)
{
    const auto deadline = juce::Time::getMillisecondCounter() + 10000;
    while (!condition()) {
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
    return true;
}

// The page over a temporary user data folder; the drop-down's menus choose `answer` (0: none).
class GallerySlotsAndPedalsTest : public GalleryTest {
protected:
    GallerySlotsAndPedalsTest()
    {
        environment.Set("TESSARO_DATA_DIR", data.Path().string());
        environment.Set("XDG_DATA_HOME", (data.Path() / "home").string());
    }
    void OpenPage() { ShowPageTitled(OpenShipped(), kSlotsPage); }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const std::string& name) { return Host().GetPlain(*Host().FindId(name)); }
    std::vector<std::uint8_t> Bytes(const std::string& name) { return Host().GetData(*Host().FindId(name)); }
    LocalPresetComboboxBrowser& Presets()
    {
        return dynamic_cast<LocalPresetComboboxBrowser&>(PageComponent("Tone Presets"));
    }

    Velmara::Testing::IsolatedHome home;
    Velmara::Testing::TempFolder data;
    Velmara::Testing::ScopedEnvironment environment;
    int answer = 0;
    JuceVelmaraLib::Testing::ScopedMenuPresenter presenter{
        [this](juce::PopupMenu&, const juce::PopupMenu::Options&) { return std::exchange(answer, 0); }};
};

TEST_F(GallerySlotsAndPedalsTest, ASlotDraggedOverTheOthersMovesToTheEndOfTheRow)
{
    OpenPage();
    juce::Component& a = PageComponent("Slot A");
    const juce::Component& c = PageComponent("Slot C");
    ASSERT_EQ(Bytes("Slot Order"), (std::vector<std::uint8_t>{0, 1, 2}));
    const juce::Point<int> from = a.getLocalBounds().getCentre();
    Drag(a, from, from + juce::Point<int>(c.getX() - a.getX(), 0), juce::ModifierKeys::leftButtonModifier,
         16);
    EXPECT_EQ(Bytes("Slot Order"), (std::vector<std::uint8_t>{1, 2, 0})) << "over B, then over C";
    EXPECT_DOUBLE_EQ(Plain("Slot A Position"), 2.0);
    EXPECT_DOUBLE_EQ(Plain("Slot B Position"), 0.0);
    ASSERT_TRUE(PumpUntil([&] { return a.isVisible(); })) << "shown again after the drop";
    EXPECT_GT(a.getX(), c.getX()) << "the row follows";
    SaveWhenAsked(kSlotsPage);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySlotsAndPedalsTest, TheArrowsStepThroughThePresetsAndSaveAsKeepsANewOne)
{
    OpenPage();
    LocalPresetComboboxBrowser& presets = Presets();
    Click(PageComponent("Next Preset"));
    EXPECT_EQ(presets.GetShownItemText(), "Drone");
    EXPECT_NEAR(Plain("Tone Attack"), 0.5, 1e-6);
    Click(PageComponent("Next Preset"));
    Click(PageComponent("Previous Preset"));
    Click(PageComponent("Previous Preset"));
    EXPECT_EQ(presets.GetShownItemText(), "Swell") << "back past the first";

    answer = 7;  // five presets, then "Save" and "Save As"
    Click(presets);
    auto& popup = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    ASSERT_TRUE(popup.isVisible());
    popup.GetEntry()->GetEditor().setText("My Tone");
    popup.ReturnKeyPressed(popup.GetEntry());
    EXPECT_EQ(presets.GetShownItemText(), "My Tone");
    EXPECT_EQ(presets.GetCurrentPresetIndex(), 5) << "the first user preset";
    ASSERT_NE(presets.manager, nullptr);
    EXPECT_EQ(presets.manager->GetUserPresets(), std::vector<std::string>{"My Tone"});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySlotsAndPedalsTest, TheSaveAsPromptsCloseButtonClosesItWithoutSaving)
{
    OpenPage();
    LocalPresetComboboxBrowser& presets = Presets();
    answer = 7;  // "Save As"
    Click(presets);
    auto& popup = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    ASSERT_TRUE(popup.isVisible());
    popup.GetEntry()->GetEditor().setText("Unsaved Tone");

    Click(PageComponent("Close Save Popup"));
    EXPECT_FALSE(popup.isVisible());
    ASSERT_NE(presets.manager, nullptr);
    EXPECT_EQ(presets.manager->GetUserPresets(), std::vector<std::string>{});
    EXPECT_EQ(presets.GetShownItemText(), "No preset");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySlotsAndPedalsTest, SaveAsUnderAUserPresetsNameShowsTheErrorAndKeepsTheOne)
{
    OpenPage();
    LocalPresetComboboxBrowser& presets = Presets();
    auto& popup = dynamic_cast<JuceVelmaraLib::TextInputPopup&>(PageComponent("TextInputPopup"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        answer = 7 + attempt;  // "Save As", after the user presets saved so far
        Click(presets);
        ASSERT_TRUE(popup.isVisible()) << attempt;
        popup.GetEntry()->GetEditor().setText("My Tone");
        popup.ReturnKeyPressed(popup.GetEntry());
    }
    const auto text = [this](const std::string& title) {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    };
    EXPECT_TRUE(PageComponent("MessagePopup").isVisible());
    EXPECT_EQ(text("MessagePopup Title"), "Error");
    EXPECT_EQ(text("MessagePopup Message"), "Preset already existing. Please choose another name.");
    ASSERT_NE(presets.manager, nullptr);
    EXPECT_EQ(presets.manager->GetUserPresets(), std::vector<std::string>{"My Tone"});
}

TEST_F(GallerySlotsAndPedalsTest, APickedColourIsStoredOpaqueAndShown)
{
    OpenPage();
    auto& swatch = dynamic_cast<Velmara::ColorPicker&>(PageComponent("Swatch"));
    EXPECT_EQ(swatch.GetColour(), 0xff4080c0u) << "the stored block";
    swatch.PickColour(juce::Colour(0x2000ff00u));
    EXPECT_EQ(Bytes("Swatch Colour"), (std::vector<std::uint8_t>{0x00, 0xff, 0x00, 0xff}));
    EXPECT_EQ(
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("Swatch Text")).GetText(),
        "ff00ff00");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySlotsAndPedalsTest, AStompTakenFromTheOtherSlotSwapsThem)
{
    OpenPage();
    Host().SetNormalised(*Host().FindId("Stomp 1"), 2.0f / 3.0f);  // "Flanger", held by slot 2
    EXPECT_DOUBLE_EQ(Plain("Stomp 2"), 1.0) << "slot 2 takes Drive";
    EXPECT_TRUE(PageComponent("Effect Flanger 1").isVisible());
    EXPECT_TRUE(PageComponent("Effect Drive 2").isVisible());
    EXPECT_FALSE(PageComponent("Effect Drive 1").isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryGlobalPresetTest : public GalleryPointerTest {
protected:
    GalleryGlobalPresetTest() : GalleryPointerTest(kSlotsPage)
    {
        environment.Set("TESSARO_DATA_DIR", data.Path().string());
        environment.Set("XDG_DATA_HOME", (data.Path() / "home").string());
    }
    void Press(const std::string& title)
    {
        EXPECT_TRUE(PointerClick(PageComponent(title))) << PointerState();
    }
    std::vector<float> Tone() { return {Value("Tone Attack"), Value("Tone Decay"), Value("Tone Release")}; }
    // The bar dragged from its middle by dx.
    void DragBar(const std::string& bar, int dx)
    {
        juce::Component& component = PageComponent(bar);
        const juce::Point<int> middle = component.getLocalBounds().getCentre();
        DragPointer(component, middle, middle + juce::Point<int>(dx, 0));
    }

    Velmara::Testing::IsolatedHome home;
    Velmara::Testing::TempFolder data;
    Velmara::Testing::ScopedEnvironment environment;
};

TEST_F(GalleryGlobalPresetTest, SaveGlobalKeepsTheToneAndLoadGlobalBringsItBack)
{
    auto& presets = dynamic_cast<LocalPresetComboboxBrowser&>(PageComponent("Tone Presets"));
    ASSERT_NE(presets.manager, nullptr);
    DragBar("Tone Attack Bar", 60);
    Press("Save Global");
    const std::vector<float> saved = Tone();
    EXPECT_EQ(presets.manager->GetUserPresets(), std::vector<std::string>{"Global"});

    DragBar("Tone Attack Bar", -90);
    DragBar("Tone Release Bar", 50);
    ASSERT_NE(Tone(), saved);
    Press("Load Global");
    EXPECT_THAT(Tone(), ::testing::Pointwise(::testing::FloatEq(), saved));

    DragBar("Tone Decay Bar", 40);
    const std::vector<float> resaved = Tone();
    Press("Save Global");
    DragBar("Tone Decay Bar", -80);
    Press("Load Global");
    EXPECT_THAT(Tone(), ::testing::Pointwise(::testing::FloatEq(), resaved)) << "the second save replaces it";
    EXPECT_EQ(presets.manager->GetUserPresets(), std::vector<std::string>{"Global"});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryModuleRackTest : public GalleryPointerTest {
protected:
    GalleryModuleRackTest() : GalleryPointerTest(kSlotsPage) {}
    void Choose(const std::string& box, const std::string& item)
    {
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(box))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    bool ReadoutHas(const std::string& line) { return mView->GetReadoutText().contains(line); }

    GalleryRealMenus mMenus{Pointer()};
};

TEST_F(GalleryModuleRackTest, AModuleChosenInOneColumnThenTheOtherMovesBackAndForth)
{
    struct Step {
        const char* box;
        const char* column1;
        const char* column2;
        int delayColumn;
    };
    const Step steps[] = {
        {"Column 1 Chooser", "Delay", "Empty", 0},
        {"Column 2 Chooser", "Empty", "Delay", 1},
        {"Column 1 Chooser", "Delay", "Empty", 0},
        {"Column 2 Chooser", "Empty", "Delay", 1},
    };
    const juce::Component& rack = PageComponent("Rack");
    const juce::Component& delay = PageComponent("Module Delay");
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " to Delay");
        Choose(step.box, "Delay");
        EXPECT_TRUE(ReadoutHas(std::string("Column 1: ") + step.column1)) << mView->GetReadoutText();
        EXPECT_TRUE(ReadoutHas(std::string("Column 2: ") + step.column2)) << mView->GetReadoutText();
        EXPECT_EQ(Text("Column 1 Chooser"), step.column1);
        EXPECT_EQ(Text("Column 2 Chooser"), step.column2);
        EXPECT_TRUE(delay.isVisible());
        EXPECT_EQ(delay.getX(), rack.getWidth() / 2 * step.delayColumn) << "the chosen column";
        EXPECT_FALSE(PageComponent("Module Filter").isVisible()) << "left by column 1 at the first choice";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The labels beside the rack name the module that its "ModuleChanged" last announced and whether
// it shows.
TEST_F(GalleryModuleRackTest, TheLabelsShowTheModuleTheRackLastAnnounced)
{
    struct Step {
        const char* box;
        const char* item;
        const char* module;
        const char* state;
    };
    // Each choice hides the column's old module, then announces the modules in the columns in order.
    const Step steps[] = {
        {"Column 2 Chooser", "Chorus", "Chorus", "shown"},
        {"Column 2 Chooser", "Empty", "Filter", "shown"},
        {"Column 1 Chooser", "Empty", "Filter", "hidden"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.box) + " to " + step.item);
        Choose(step.box, step.item);
        EXPECT_EQ(Text("Rack Module Announced"), step.module);
        EXPECT_EQ(Text("Rack Module Shown"), step.state);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The buttons beside the preset box reload the chosen preset and unselect it; its custom item tells
// the label beside them, and a preset chosen in its menu the label after "Load Global".
TEST_F(GalleryModuleRackTest,
       TheReloadAndUnselectButtonsTheCustomItemAndTheGlobalChoiceShowBesideThePresetBox)
{
    auto& presets = PageWidget<LocalPresetComboboxBrowser>("Tone Presets");
    ASSERT_TRUE(PointerClick(PageComponent("Next Preset"))) << PointerState();
    ASSERT_EQ(presets.GetShownItemText(), "Drone");
    const float attack = Value("Tone Attack");
    juce::Component& bar = PageComponent("Tone Attack Bar");
    const int y = bar.getHeight() / 2;
    DragPointer(bar, {bar.getWidth() / 2, y}, {bar.getWidth() - 4, y});
    ASSERT_NE(Value("Tone Attack"), attack);

    ASSERT_TRUE(PointerClick(PageComponent("Reload Preset"))) << PointerState();
    EXPECT_EQ(Value("Tone Attack"), attack) << "the preset loaded again";
    EXPECT_EQ(presets.GetShownItemText(), "Drone");
    ASSERT_TRUE(PointerClick(PageComponent("Unselect Preset"))) << PointerState();
    EXPECT_EQ(presets.GetShownItemText(), "No preset");
    EXPECT_EQ(presets.GetCurrentPresetIndex(), -1);

    EXPECT_EQ(Text("Custom Item Asked"), "");
    Choose("Tone Presets", "Ask for a tone");
    EXPECT_EQ(Text("Custom Item Asked"), "Tone asked");

    // A preset chosen in the menu says whether it is the Global one ("GlobalPresetClicked").
    Choose("Tone Presets", "Drone");
    EXPECT_EQ(Text("Global Preset Chosen"), "other");
    ASSERT_TRUE(PointerClick(PageComponent("Save Global"))) << PointerState();
    Choose("Tone Presets", "Global");
    EXPECT_EQ(Text("Global Preset Chosen"), "Global");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The stomps under a preset load that the page's two buttons bracket: a slot left empty takes the
// first free effect at the end, whose controls are back at their defaults.
class GalleryStompLoadTest : public GalleryModuleRackTest {
protected:
    void Press(const std::string& button)
    {
        ASSERT_TRUE(PointerClick(PageComponent(button))) << PointerState();
    }
};

TEST_F(GalleryStompLoadTest, ASlotLeftEmptyByALoadTakesTheFirstFreeEffectWithItsControlsReset)
{
    juce::Component& amount = PageComponent("Drive Amount 1");
    const juce::Point<int> middle = amount.getLocalBounds().getCentre();
    DragPointer(amount, middle, {amount.getWidth() - 2, middle.y});
    ASSERT_GT(Value("Drive Amount"), 0.7f);

    Press("Start Loading Button");
    Choose("Stomp 1 Chooser", "Echo");
    Choose("Stomp 2 Chooser", "Empty");
    EXPECT_TRUE(PageComponent("Effect Empty 2").isVisible()) << "empty while the preset loads";
    Press("Stop Loading Button");

    EXPECT_EQ(Text("Stomp 1 Chooser"), "Echo");
    EXPECT_EQ(Text("Stomp 2 Chooser"), "Drive") << "the first effect no slot holds";
    EXPECT_TRUE(PageComponent("Effect Drive 2").isVisible());
    EXPECT_TRUE(PageComponent("Effect Echo 1").isVisible());
    EXPECT_FLOAT_EQ(Value("Drive Amount"), 0.5f) << "the drive's controls at their defaults";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStompLoadTest, ASlotEmptiedOutsideALoadStaysEmpty)
{
    Choose("Stomp 2 Chooser", "Empty");
    EXPECT_EQ(Text("Stomp 2 Chooser"), "Empty");
    EXPECT_EQ(Text("Stomp 1 Chooser"), "Drive") << "the other slot keeps its effect";
    EXPECT_TRUE(PageComponent("Effect Empty 2").isVisible());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing

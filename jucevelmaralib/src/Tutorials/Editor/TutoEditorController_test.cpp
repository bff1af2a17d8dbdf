#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/Tutorials/Editor/ITutoZoneOverlay.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutorialDocument.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"

#include "basictools/testing/LocalTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib::TutoEditor {
namespace {

namespace fs = std::filesystem;
using DeclarativeUI::SmartComponent;
using Names = std::vector<std::string>;

// Keeps the zone list in memory and draws nothing. Tests put zones straight into it, as a user's
// drawing would, and read back what the controller last set.
class FakeOverlay : public ITutoZoneOverlay {
public:
    void SetZones(const std::vector<TutoZone>& newZones) override { zones = newZones; }
    const std::vector<TutoZone>& GetZones() const override { return zones; }
    float GetZoneScale() const override { return 1.0f; }
    void ShowOverlay(bool show) override { shown = show; }
    const SmartComponent* GetOverlayComponent() const override { return nullptr; }

    // A zone drawn at (x, y), 10 by 10.
    void Draw(int x, int y, const std::string& id)
    {
        TutoZone zone;
        zone.id = id;
        // Both rectangles start out equal, which fits the scale of 1 reported above. A test that
        // resizes a zone has to change both.
        zone.rect = zone.display = {x, y, 10, 10};
        zones.push_back(zone);
    }

    std::vector<TutoZone> zones;
    bool shown = false;
};

// Writes the current sound as a file of its own.
class PresetWriter : public Testing::TestPresetManager {
public:
    explicit PresetWriter(std::string folder) : mFolder(std::move(folder)) {}
    bool SaveCurrentPresetToTemporaryFile(std::string& outPath) override
    {
        // The counter goes into the file name and into the content, so a test can tell which save
        // ended up where: the second call writes "sound 2" into current2.
        outPath = mFolder + "/current" + std::to_string(++mCount);
        std::ofstream(outPath) << "sound " << mCount;
        return true;
    }

private:
    std::string mFolder;
    int mCount = 0;
};

// Three stacked parts: the toolbar covers y 0 to 60, the viewport 60 to 260 and the bottom bar 260
// to 300. The zone tests depend on these numbers and titles. B1 and B2 are real buttons while K
// and L are plain components, a difference the signal tests need.
constexpr const char* kGui = R"(<components>
  <smartcomponent title="Toolbar_Container" x="0" y="0" w="400" h="60">
    <button title="B1" x="0" y="0" w="20" h="20"/>
    <button title="B2" x="20" y="0" w="20" h="20"/>
  </smartcomponent>
  <smartcomponent title="Main Viewport" x="0" y="60" w="400" h="200">
    <smartcomponent title="K" x="0" y="0" w="20" h="20"/>
    <smartcomponent title="L" x="20" y="0" w="20" h="20"/>
  </smartcomponent>
  <smartcomponent title="Toolbar_bottom_BG" x="0" y="260" w="400" h="40"/>
</components>)";

class TutoEditorControllerTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    TutoEditorControllerTest() : presets(folder.MakeFolder("tmp"))
    {
        // The builder is swapped before Build because the button element has to be registered with
        // its factory by the time the XML above is read.
        ReplaceBuilder([](SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            RegisterButtonsComponents(fresh->GetFactory());
            return fresh;
        });
        EXPECT_TRUE(Build(DeclarativeUI::Testing::GuiFile(kGui))) << builder->GetLastError();
        tutorials = folder.MakeFolder("resources/gui_xml/tutorials");
        // Resources and source resources are the same folder here, which lets the controller write
        // the tutorials. Giving them different values turns the tutorials into program data.
        places.resourcesFolder = folder / "resources";
        places.sourceResourcesFolder = folder / "resources";
        places.tutorialsFolder = tutorials;
        places.presetsRootFolder = folder.MakeFolder("presets");
        places.factoryBankName = "Bank";
        // A fixed clock makes the time-stamped export names predictable.
        places.clock = [] { return FifteenthOfMarch(); };
    }
    ~TutoEditorControllerTest() override
    {
        // The controller holds a raw pointer to the runner, and both were given the builder's
        // shared registry. So the controller goes first, then the runner, and the components last.
        controller.reset();
        runner.reset();
        DestroyComponents();
    }

    static std::chrono::system_clock::time_point FifteenthOfMarch()
    {
        return Velmara::Testing::LocalInstant(2026, 3, 15, 9, 5, 7);
    }

    // Builds a controller from the current places, replacing an earlier one. Without a runner the
    // controller gets null and has no tutorial list to work with.
    TutoEditorController& Make(bool withRunner = false)
    {
        if (withRunner)
            runner = std::make_unique<TutorialAction>("Tutorial", builder->GetShared(), nullptr, tutorials,
                                                      std::vector<int>{});
        controller = std::make_unique<TutoEditorController>(&presets, runner.get(), &overlay,
                                                            &builder->GetShared(), false, places);
        // Runs after the fixture's constructor has built the GUI, so the components can already be
        // found in the registry.
        controller->InitAfterAllGUILoaded(builder->GetShared());
        return *controller;
    }
    // A tutorial file written into the tutorials folder and loaded.
    TutoEditorController& Open(const std::string& screens, bool withRunner = false)
    {
        // The file is written by the test helper and not by the controller, so this works even
        // where the controller refuses to write. It also resets Intro.xml to the given screens on
        // each call.
        WriteTutorial("Intro", screens);
        Make(withRunner).LoadTutoFromPath(tutorials + "/Intro.xml");
        return *controller;
    }
    void WriteTutorial(const std::string& name, const std::string& screens)
    {
        Write("resources/gui_xml/tutorials/" + name + ".xml", "<rootnode>" + screens + "</rootnode>");
    }
    std::string Saved() const { return Velmara::Testing::ReadFile(tutorials + "/Intro.xml"); }
    void Click(const std::string& name)
    {
        // Hands the click straight to the controller with a synthetic event, so no window or real
        // mouse input is involved.
        controller->ComponentClicked(&Component(name), DeclarativeUI::SyntheticMouseEvent(Component(name)));
    }
    bool Observed(const std::string& name) const
    {
        const auto& observed = controller->GetObservedComponents();
        return std::find(observed.begin(), observed.end(), builder->FindComponent(name)) != observed.end();
    }

    std::string tutorials;
    TutoEditorPlaces places;
    FakeOverlay overlay;
    PresetWriter presets;
    std::unique_ptr<TutorialAction> runner;
    std::unique_ptr<TutoEditorController> controller;
};

TEST_F(TutoEditorControllerTest, ANewTutorialHoldsOneEmptyScreen)
{
    // Has the shape of a temporary file left beside the target by a broken-off write. Creating the
    // tutorial under the same name is expected to clear it away.
    const std::string crashed = tutorials + "/My Tuto.xml.tmpQ7x2Lm";  // an interrupted save's
    std::ofstream(crashed) << "<rootnode>";
    ASSERT_TRUE(Make().CreateTutorial("My Tuto", false)) << controller->GetLastError();
    EXPECT_FALSE(fs::exists(crashed));
    EXPECT_EQ(Velmara::Testing::ReadFile(tutorials + "/My Tuto.xml"),
              "<rootnode>\n\t<screen cond=\"next\" title=\"Empty Title\">\n\t</screen>\n</rootnode>");
    EXPECT_TRUE(controller->IsLoaded());
    EXPECT_EQ(controller->GetCurrentTitle(), "Empty Title");
    // The name is now taken, and creation refuses an existing file instead of replacing it.
    EXPECT_FALSE(controller->CreateTutorial("My Tuto", false));
}

TEST_F(TutoEditorControllerTest, NamesThatAreNotFileNamesAreRefused)
{
    EXPECT_FALSE(Make().CreateTutorial("a/b", false));
    EXPECT_EQ(controller->GetLastError(), "Wrong character in tutorial name !");
    // The folder is still empty: the name is checked before a path is made from it.
    EXPECT_EQ(std::distance(fs::directory_iterator(tutorials), fs::directory_iterator()), 0);
}

TEST_F(TutoEditorControllerTest, ADuplicateCopiesTheSavedTutorial)
{
    // The rename exists only in memory at this point. CreateTutorial saves the open tutorial
    // before copying its file, so both files end up with the new title.
    Open(R"(<screen title="A"/>)").SetCurrentStepTitle("Renamed");
    ASSERT_TRUE(controller->CreateTutorial("Copy", true));
    EXPECT_EQ(Velmara::Testing::ReadFile(tutorials + "/Copy.xml"), Saved());
    EXPECT_EQ(controller->GetCurrentTitle(), "Renamed");
}

TEST_F(TutoEditorControllerTest, InstalledProgramDataIsNeverWritten)
{
    // With a source folder that differs from the resources folder, files under resources count as
    // program data. Create, save, delete and raw text writing must then each leave the disk as it
    // was.
    places.sourceResourcesFolder = folder.MakeFolder("source/resources");
    // The added step gives the save a real change to write, so an unchanged file proves the
    // refusal.
    Open(R"(<screen title="A"/>)").AddStep();
    EXPECT_FALSE(controller->SaveTutorial());
    EXPECT_EQ(controller->GetLastError(), "Intro.xml is program data");
    EXPECT_EQ(Saved(), R"(<rootnode><screen title="A"/></rootnode>)");
    EXPECT_FALSE(controller->CreateTutorial("New", false));
    EXPECT_EQ(controller->GetLastError(), "New.xml is program data");
    controller->DeleteTutorial();
    EXPECT_TRUE(fs::exists(tutorials + "/Intro.xml"));
    Open(R"(<screen title="A"/>)");
    EXPECT_FALSE(controller->WriteCurrentTutorialText("<rootnode/>"));
    EXPECT_EQ(controller->GetLastError(), "Intro.xml is program data");
    EXPECT_EQ(Saved(), R"(<rootnode><screen title="A"/></rootnode>)");
}

TEST_F(TutoEditorControllerTest, ZonesDrawnBeforeAStepSwitchAreKept)
{
    Open(R"(<screen title="A"/><screen title="B"/>)");
    // Zones drawn by the user live only in the overlay until the controller collects them, which
    // has to happen before a step switch refills the overlay.
    overlay.Draw(100, 100, "drawn on A");
    controller->AddStep();
    EXPECT_TRUE(overlay.zones.empty());
    overlay.Draw(100, 150, "drawn on new");
    controller->SelectStep(1);
    overlay.Draw(100, 200, "drawn on B");
    controller->SelectStep(0);
    // Going back to the first step shows its own zone and none of those drawn later.
    ASSERT_EQ(overlay.zones.size(), 1u);
    EXPECT_EQ(overlay.zones[0].id, "drawn on A");
    ASSERT_TRUE(controller->SaveTutorial()) << controller->GetLastError();
    const std::string saved = Saved();
    for (const char* id : {"drawn on A", "drawn on new", "drawn on B"})
        EXPECT_NE(saved.find(id), std::string::npos) << id << " in " << saved;
    // The order in the file shows that AddStep inserts directly after the current step: A, the new
    // one, then B.
    EXPECT_LT(saved.find("drawn on A"), saved.find("drawn on new"));
    EXPECT_LT(saved.find("drawn on new"), saved.find("title=\"B\""));
}

// The offset is measured from the parent's position taken in the parent's own coordinates, the
// point the focus overlay adds it to.
TEST_F(TutoEditorControllerTest, ZonesGetTheGuiPartTheyLieInWhenSaved)
{
    struct Case {
        int y;
        int h;
        const char* parent;
        int offset;
    };
    // The viewport lies at y 60, so its position in its own coordinates is 60 + 60 = 120, and a
    // zone at 31 gets 31 - 120 = -89. For the bottom bar it is 260 + 260 = 520, giving 270 - 520 =
    // -250. The first two cases differ by one pixel, which pins the point where a zone 10 high
    // passes from the toolbar to the viewport, well above the toolbar's lower edge at 60.
    for (const Case c : {Case{30, 10, "Toolbar_Container", 30}, Case{31, 10, "Main Viewport", 31 - 120},
                         Case{270, 30, "Toolbar_bottom_BG", 270 - 520}}) {
        SCOPED_TRACE(c.y);
        Open(R"(<screen title="A"/>)");
        // The overlay is shared by the controllers of all three cases. Emptying it makes the zone
        // drawn next the one at index 0.
        overlay.zones.clear();
        overlay.Draw(5, c.y, "z");
        overlay.zones[0].display.h = overlay.zones[0].rect.h = c.h;
        ASSERT_TRUE(controller->SaveTutorial());
        EXPECT_NE(
            Saved().find(std::string("parent=\"") + c.parent + "\" offset-y=\"" + std::to_string(c.offset)),
            std::string::npos)
            << Saved();
    }
}

TEST_F(TutoEditorControllerTest, MigrationAddsTheFoundParentsToTheFilesZoneElements)
{
    // The second zone has no h attribute. It must come through the rewrite untouched, as must the
    // text around the first zone.
    const std::string screens = R"(<screen title="A"><zone x="5" y="30" w="10" h="10" id="top"/>)"
                                R"(<zone x="5" y="5" w="1"/></screen><screen title="B"/>)";
    Open(screens).ResolveZoneParents();
    std::string text = Saved();
    // Only the string changes here; the file is written by the separate call further down. The
    // zone at y 30 lies in the toolbar, whose top is 0, so its offset stays 30.
    controller->RewriteZoneTags(text, 0);
    EXPECT_EQ(text, "<rootnode>" +
                        std::string(
                            R"(<screen title="A"><zone x="5" y="30" w="10" h="10" id="top" )"
                            R"(parent="Toolbar_Container" offset-y="30" /><zone x="5" y="5" w="1"/></screen>)"
                            R"(<screen title="B"/>)") +
                        "</rootnode>");
    ASSERT_TRUE(controller->WriteCurrentTutorialText(text));
    EXPECT_EQ(Saved(), text);
}

TEST_F(TutoEditorControllerTest, AFileThatDoesNotParseIsNeverSavedOver)
{
    // The XML breaks off inside a tag. Saving after a failed load would replace the user's text
    // with whatever the editor holds, so the save must refuse and keep these bytes.
    Write("resources/gui_xml/tutorials/Intro.xml", "<rootnode><screen");
    Make().LoadTutoFromPath(tutorials + "/Intro.xml");
    controller->AddStep();
    EXPECT_FALSE(controller->SaveTutorial());
    EXPECT_EQ(controller->GetLastError(), "Intro.xml could not be read: it is left as it is");
    EXPECT_EQ(Saved(), "<rootnode><screen");
}

TEST_F(TutoEditorControllerTest, SpellingWarningsNameTheMisspeltWords)
{
    ASSERT_TRUE(Make().HasSpellChecker());
    controller->CheckSpelling("Open the mixxer.");
    // Warnings add up over calls, so the single entry checked below also shows that this text
    // produced none.
    controller->CheckSpelling("Velmara sound");
    ASSERT_EQ(controller->GetSpellWarnings().size(), 1u);
    // A result of 0 from rfind with start 0 means the warning begins with this text. The suggested
    // words after the arrow are left open, as they depend on the dictionary.
    EXPECT_EQ(controller->GetSpellWarnings()[0].rfind("mixxer -> ", 0), 0u);
}

TEST_F(TutoEditorControllerTest, ClickingPicksAndDropsTheStepsComponents)
{
    Open(R"(<screen title="A" listeners="L"/>)").SetMode(TutoEditorController::EditMode::ComponentSelection);
    EXPECT_TRUE(Observed("L"));
    Click("K");
    EXPECT_EQ(controller->GetCurrentStep()->components, Names{"K"});
    EXPECT_TRUE(Observed("K"));
    // L came in as a listener from the file, so clicking it takes it out. The second click on K
    // likewise drops the component picked before.
    Click("L");
    Click("K");
    EXPECT_TRUE(controller->GetCurrentStep()->components.empty());
    EXPECT_TRUE(controller->GetCurrentStep()->listeners.empty());
    EXPECT_FALSE(Observed("K"));
    EXPECT_FALSE(overlay.shown);
}

TEST_F(TutoEditorControllerTest, SignalRowsTakeButtonsOnlyOncePerRow)
{
    Open(R"(<screen title="A"/>)").SetMode(TutoEditorController::EditMode::SignalSelection);
    // K is not a button, so the click creates no row.
    Click("K");
    EXPECT_TRUE(controller->GetSignalRows().empty());
    Click("B1");
    EXPECT_EQ(controller->GetSignalComponent(0), &Component("B1"));
    controller->SetCurrentSignalRow(2);
    // B1 already sits in row 0, so row 2 stays empty. The next click puts B2 there, leaving a gap
    // at row 1.
    Click("B1");
    EXPECT_EQ(controller->GetSignalComponent(2), nullptr);
    Click("B2");
    controller->SetSignalSlot("B2", kSlotSwitchOff);
    EXPECT_EQ(controller->GetSignalSlot(2), kSlotSwitchOff);
    EXPECT_EQ(controller->GetCurrentStep()->signals,
              (std::map<std::string, int>{{"B1", kSlotSwitchOn}, {"B2", kSlotSwitchOff}}));
    // Clicking the button of the current row again removes its signal and leaves B1's alone.
    Click("B2");
    EXPECT_EQ(controller->GetCurrentStep()->signals, (std::map<std::string, int>{{"B1", kSlotSwitchOn}}));
}

TEST_F(TutoEditorControllerTest, AtMostSixSignalRowsInNameOrder)
{
    // Eight signals in mixed order. Sorted by character code, "Toolbar_bottom_BG" comes after
    // "Toolbar_Container" because capitals precede small letters, and "missing" comes last, so
    // these two fall outside the six rows. K and L do get rows: signals read from a file are not
    // limited to buttons as clicks are.
    std::string signals;
    for (const char* name :
         {"L", "B2", "K", "Main Viewport", "missing", "Toolbar_Container", "B1", "Toolbar_bottom_BG"})
        signals += std::string(R"(<signal dest=")") + name + R"(" slot="SwitchOn"/>)";
    Open("<screen>" + signals + "</screen>").RefreshObservedComponents();
    Names rows;
    for (const auto& [row, target] : controller->GetSignalRows())
        rows.push_back(target.name);
    EXPECT_EQ(rows, (Names{"B1", "B2", "K", "L", "Main Viewport", "Toolbar_Container"}));
}

TEST_F(TutoEditorControllerTest, ThePreloadPresetIsStoredUnderTheStepsName)
{
    Open(R"(<screen title="A"/><screen title="B"/>)").SelectStep(1);
    controller->SaveCurrentStateAsPreloadPreset();
    // The second save must replace the first under the same name, hence "sound 2" below. The name
    // counts steps from 1, so index 1 becomes Step2.
    controller->SaveCurrentStateAsPreloadPreset();
    EXPECT_EQ(controller->GetCurrentPreset(), "/Bank/Tutorials/Intro_Step2");
    EXPECT_EQ(Velmara::Testing::ReadFile(folder / "presets/Bank/Tutorials/Intro_Step2"), "sound 2");
    // The temporary file is moved into the presets folder, not copied.
    EXPECT_FALSE(fs::exists(folder / "tmp/current2"));
    // The step holds the preset name in memory only until the tutorial is saved.
    ASSERT_TRUE(controller->SaveTutorial());
    EXPECT_NE(Saved().find(R"(preset="/Bank/Tutorials/Intro_Step2")"), std::string::npos) << Saved();
}

TEST_F(TutoEditorControllerTest, WithoutAParameterWrapperThePreloadPresetIsRefused)
{
    // The plain test manager reports failure when asked to write the current sound, which takes
    // the controller down its error path.
    Testing::TestPresetManager withoutWrapper;
    WriteTutorial("Intro", R"(<screen title="A"/>)");
    controller = std::make_unique<TutoEditorController>(&withoutWrapper, nullptr, &overlay,
                                                        &builder->GetShared(), false, places);
    controller->LoadTutoFromPath(tutorials + "/Intro.xml");
    controller->SaveCurrentStateAsPreloadPreset();
    EXPECT_EQ(controller->GetLastError(), "The current sound could not be saved as a preset");
    EXPECT_EQ(controller->GetCurrentPreset(), "");
    // The preset manager is a local of this test and dies before the fixture does, so the
    // controller pointing to it has to go first.
    controller.reset();
}

TEST_F(TutoEditorControllerTest, ExportAllNamesItsFolderAfterTheClock)
{
    // Both tutorials are on disk before the runner is made, since the export walks the runner's
    // list.
    WriteTutorial("02_Mixer", R"(<screen cond="next" title="M"/>)");
    Open(R"(<screen cond="next" title="A"/>)", true);
    Write("presets/Bank/Tutorials/Intro_Step1", "p");
    const std::string out = folder.MakeFolder("out");
    controller->ExportTutorials(out, true);
    EXPECT_EQ(controller->GetLastError(), "");
    EXPECT_TRUE(fs::exists(out + "/export_tutorials_15-March_09-05-07/02_Mixer.xml"));
    EXPECT_TRUE(fs::exists(out + "/export_tutorials_15-March_09-05-07/Intro.xml"));
    EXPECT_TRUE(fs::exists(out + "/export_tutorials_15-March_09-05-07/presets/Intro_Step1"));
    EXPECT_TRUE(fs::exists(out + "/export_tutorials_15-March_09-05-07.zip"));
    // Exporting one tutorial copies it directly into the destination, with no dated folder. The
    // export saves first, so the copy equals the saved file.
    controller->ExportTutorials(out, false);
    EXPECT_EQ(Velmara::Testing::ReadFile(out + "/Intro.xml"), Saved());
}

TEST_F(TutoEditorControllerTest, LoadingByNameFallsBackToTheFirstTutorial)
{
    WriteTutorial("01_Intro", R"(<screen cond="next" title="First"/>)");
    WriteTutorial("02_Mixer", R"(<screen cond="next" title="Mixer"/>)");
    // Loading by name needs the runner's list. The index of 1 checked below shows that 02_Mixer
    // follows 01_Intro there.
    Make(true).LoadTutoFromName("02_Mixer");
    EXPECT_EQ(controller->GetCurrentTitle(), "Mixer");
    EXPECT_EQ(controller->GetTutoIndex(), 1);
    controller->LoadTutoFromName("unknown");
    EXPECT_EQ(controller->GetCurrentTitle(), "First");
}

TEST_F(TutoEditorControllerTest, DeletingForgetsTheTutorial)
{
    Open(R"(<screen title="A"/>)").DeleteTutorial();
    EXPECT_FALSE(fs::exists(tutorials + "/Intro.xml"));
    EXPECT_FALSE(controller->IsLoaded());
    // With nothing loaded, edits must do nothing instead of reaching for a current step.
    controller->AddStep();
    controller->AddBodyText();
    EXPECT_TRUE(controller->GetSteps().empty());
    EXPECT_FALSE(controller->SaveTutorial());
}

TEST_F(TutoEditorControllerTest, ATutorialThatCannotBeRemovedStaysLoaded)
{
    Open(R"(<screen title="A"/>)");
    fs::remove(tutorials + "/Intro.xml");
    // A folder with something in it now stands at the tutorial's path. Removing a folder that is
    // not empty fails, which gives a deletion error without relying on file permissions.
    Write("resources/gui_xml/tutorials/Intro.xml/inside", "a folder now");
    controller->DeleteTutorial();
    EXPECT_NE(controller->GetLastError().find("Could not delete " + tutorials + "/Intro.xml"),
              std::string::npos)
        << controller->GetLastError();
    // A failed deletion returns before anything is cleared, so the user keeps the steps.
    EXPECT_TRUE(controller->IsLoaded());
    EXPECT_EQ(controller->GetSteps().size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::TutoEditor

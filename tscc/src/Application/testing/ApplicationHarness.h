#pragma once

// Test support: the whole control center in the test's process, on simulated units, under the
// test's X display.

#include "basictools/testing/LogTestSupport.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/SmartComponent/testing/RecordingJuceLogger.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Application/TessaroApplication.h"
#include "tscc/src/Application/testing/SyntheticMouse.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/gui/PresetFilePresenter.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class ISlider;
namespace DeclarativeUI {
class IViewControlled;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro::Testing {

// A unit of the harness's units file.
struct HarnessUnit {
    std::string model;  // "TS2", "TSLoft", "TSOctavo", "TSRack16"
    std::string serial;
    bool plugged = true;
    // Further members of the unit's entry, as JSON text (e.g. "\"sampleRate\": 44100"). Without a
    // "meters" member the unit's meters stay silent.
    std::string moreJson = {};
};

// The "meters" member of a unit's entry holding each listed meter word at its constant level in
// dBFS (the other words silent).
std::string ConstantMetersJson(const std::vector<std::pair<int, double>>& levels);
// The "meters" member holding the meter words 0 to words - 1 at noise levels within 6 dB of the
// level in dBFS, a new level every 50 ms (the other words silent).
std::string NoisyMetersJson(int words, double dBFS);

// The widgets of the root and below that are bound to parameters.
std::vector<JuceVelmaraLib::DeclarativeUI::IViewControlled*> BoundWidgets(juce::Component& root);

// One unit of each model, with the demo's serials; a test's rows over every model, named by model.
inline const HarnessUnit kUnitOfEachModel[] = {
    {"TS2", "TS2SIM0001"}, {"TSLoft", "TSLSIM0001"}, {"TSOctavo", "TSOSIM0001"}, {"TSRack16", "TSRSIM0001"}};
inline std::string ModelOf(const ::testing::TestParamInfo<HarnessUnit>& info)
{
    return info.param.model;
}

// Shows the device preset files' messages in the GUI as the program does, and records them.
class RecordingPresetFileMessages : public IPresetFilePresenter {
public:
    RecordingPresetFileMessages(TessaroView& view, TessaroController& controller) : mShown(view, controller)
    {}

    void HideImportConfigWindow() override;
    void ShowImportError(const std::string& message, const std::string& subMessage) override;
    void ShowErrorPopup(const std::string& text) override;

    std::vector<std::string> messages;  // "import error: <message> / <sub-message>", "error popup: <text>"
    int hiddenImportWindows = 0;

private:
    PresetFilePresenter mShown;
};

// The application (TessaroApplication: its controller, view, state controllers and preset files)
// started in the process of the test, on the simulated units of a units file of its own, with
// home, configuration, data and runtime folders of its own and the program data of the source
// tree. The test keeps its hooks on the simulator (recorded requests, front-panel changes, plug
// and unplug), finds the GUI's components by title, sends them mouse events and pumps the
// message loop until what it waits for holds. Prompts and file choosers are answered by
// Prompts(); the preset files' messages are recorded. Message thread only; one at a time.
class ApplicationHarness {
public:
    // Where the units are: a simulator of the test's process (Sim() holds the units and hooks), or
    // the login's shared bus, which programs the test starts open as well (Sim() is then empty:
    // the units are in the bus's process).
    enum class Units { InProcess, SharedBus };

    // Only a failing wait lasts this long: a preset import takes 12 s under ThreadSanitizer alone
    // and over 30 s beside a dozen other sanitized tests.
    static constexpr std::chrono::milliseconds kPumpLimit{120000};

    explicit ApplicationHarness(const std::vector<HarnessUnit>& units, Units where = Units::InProcess);
    // One plugged unit of the model.
    ApplicationHarness(const std::string& model, const std::string& serial)
        : ApplicationHarness(std::vector<HarnessUnit>{HarnessUnit{model, serial, true, {}}})
    {}
    // Shuts the application down when it runs.
    ~ApplicationHarness();
    ApplicationHarness(const ApplicationHarness&) = delete;
    ApplicationHarness& operator=(const ApplicationHarness&) = delete;

    // The command line of Start: the window paints in software (Mesa would render every frame
    // of every test in software).
    static constexpr const char* kDefaultCommandLine = "--disable-auto-update --no-opengl";
    // Initialises the application with the command line; false when its start-up failed. A test
    // that wants the window drawn through OpenGL leaves out "--no-opengl" and calls ForceOpenGL
    // first.
    bool Start(const std::string& commandLine = kDefaultCommandLine);
    // Stores the preference "OpenGL" at "1", which keeps OpenGL on over the tests' display (Xvfb:
    // Mesa's llvmpipe draws on the CPU), over which the window otherwise paints in software. Before
    // Start; the other stored preferences stay.
    void ForceOpenGL();
    // The harness starts as any start but the program's first: its constructor stores that the
    // tutorial runner welcomed the user already, so that no welcome popup covers the window of a
    // test. This forgets it: the next start is a new user's first, which the welcome greets.
    void ComeAsANewUser();
    // Sets the global preference to the value in the stored preferences file, or removes it without
    // a value; the other stored preferences stay. Before Start.
    static void StorePreference(const std::string& name, const std::optional<std::string>& value);
    // The global preference's value in the stored preferences file (what the next start reads);
    // nothing when the file has none.
    static std::optional<std::string> StoredPreference(const std::string& name);
    // The program data is read from the folder instead of the source tree's (a copy with a file
    // changed). Before Start.
    void UseProgramData(const std::string& folder);
    // Ends it as the program does at exit (shutdown, then the application object goes).
    void Stop();
    // Start, then pumps until the device view shows the unit's state as read ("IsInit" set); false
    // when the start-up failed or the state did not show.
    bool StartOnTheUnit(const std::string& commandLine = kDefaultCommandLine);

    // Pumps the message loop in short steps until the condition holds; false after the limit.
    bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPumpLimit);
    // A device GUI is built and its "Device View" shows, the "No Device" panel does not.
    bool DeviceViewShows() const;
    // The "No Device" panel shows.
    bool NoDeviceShows() const;
    bool WaitForDeviceView()
    {
        return PumpUntil([this] { return DeviceViewShows(); });
    }

    TessaroApplication& App() const;
    TessaroController& Controller() const;
    TessaroView& View() const;
    // The device view's pages and panels not shown yet built, for a walk over its whole tree;
    // false when one failed.
    bool BuildEveryPage() const;
    TessaroPresetFileManager& PresetFiles() const;
    Simulator::Simulator& Sim() const { return *mSim; }
    std::vector<Simulator::SimRequest> Requests() const { return mSim->Requests(); }

    // The device GUI's component of that title, else the base GUI's; null when neither has one.
    JuceVelmaraLib::DeclarativeUI::SmartComponent* Find(const std::string& title) const;
    // Find, or a std::runtime_error naming the title.
    JuceVelmaraLib::DeclarativeUI::SmartComponent& Get(const std::string& title) const;
    // The text the component shows.
    std::string TextOf(const std::string& title) const;
    // What the slider of that title shows of its main parameter: the value in the parameter's units
    // ("-6.0 dB", an item's name), and its position 0 ... 1 with one decimal ("0.5").
    std::string SliderValueText(const std::string& title) const;
    std::string SliderPositionText(const std::string& title) const;
    SyntheticMouse& Mouse() { return mMouse; }
    // Clicks the components of these titles in turn, each at its centre.
    void ClickInTurn(const std::vector<std::string>& titles);
    // Chooses the size of that index of the settings menu's "Resize Window" (the view's
    // resolutions, smallest first), then pumps until the window is at it; false when it is not.
    bool ChooseWindowSize(std::size_t index);
    // Chooses the language of that code in the settings menu's "Language"; false when the menu
    // offers none. The window is built again in it afterwards.
    bool ChooseLanguage(const std::string& code);
    // Opens the settings, picks the skin in their box of that title, then pumps until the device view
    // is built again in it, on the unit's state; false when it is not.
    bool ChooseSkin(const std::string& box, const std::string& skin);
    // The colour constant of that name in the device view's skin; transparent black without one.
    juce::Colour SkinColour(const std::string& name) const;
    // Picks the item of the widget's parameter as its menu would (combo boxes open modal menus).
    void Choose(const std::string& title, const std::string& item);
    // Clicks into the text box of that title, selects what it holds (Ctrl+A), types the text over
    // it and presses Return, through its window as the keyboard would; then pumps until the box has
    // taken the text (the editor tells its Return later, from the message loop). False when it
    // did not.
    bool TypeInto(const std::string& title, const std::string& text);
    // Through the window of the component: Ctrl+A, the text and Return, as the keyboard would (to
    // whatever has the keyboard focus).
    void TypeKeys(juce::Component& window, const std::string& text);

    // The entries of the toolbar's unit list ("<model> - <name>"), and the entry of the model's unit
    // (empty when none).
    std::vector<std::string> UnitListEntries() const;
    std::string UnitListEntryOf(const std::string& model) const;

    // The parameter's normalised value, and in its own units (dB, item index).
    float ValueOf(const std::string& parameter) const;
    float ScaledValueOf(const std::string& parameter) const;
    // The text of a text parameter.
    std::string TextValueOf(const std::string& parameter) const;

    // Every line logged since the harness was made, and those at error level and above.
    std::vector<std::string> LogLines() const { return mLog.Lines(); }
    // Every line, one after the other (for failure messages).
    std::string LogText() const;
    std::vector<std::string> ErrorLines() const;
    // How many times the window has opened a unit. A unit restarts once a firmware procedure ends,
    // after the status shows, and is opened once more when it is back.
    std::size_t UnitOpenings() const;
    // The JUCE assertions that failed since the harness was made, as file:line.
    std::vector<std::string> JuceAssertions() const { return mJuceLog.Assertions(); }

    TestDoubles::NoPrompts& Prompts() { return mPrompts; }
    TestDoubles::RecordingFirmwarePrompts& FirmwarePrompts() { return mFirmwarePrompts; }
    RecordingPresetFileMessages& PresetFileMessages() const;
    const Velmara::Testing::TempFolder& Temp() const { return mTemp; }

private:
    JuceVelmaraLib::ISlider& Slider(const std::string& title) const;

    Velmara::Testing::TempFolder mTemp;
    Velmara::Testing::ScopedEnvironment mEnvironment;
    Velmara::Testing::RecordingOutput mLog;
    JuceVelmaraLib::DeclarativeUI::Testing::RecordingJuceLogger mJuceLog;
    JuceVelmaraLib::DeclarativeUI::Testing::PoseAsStandaloneApplication mStandalone;
    juce::ScopedJuceInitialiser_GUI mJuce;
    std::shared_ptr<Simulator::Simulator> mSim = std::make_shared<Simulator::Simulator>();
    TestDoubles::NoProcesses mProcesses;
    TestDoubles::NoPrompts mPrompts;
    TestDoubles::RecordingFirmwarePrompts mFirmwarePrompts;
    RecordingPresetFileMessages* mPresetFileMessages = nullptr;  // owned by the application
    SyntheticMouse mMouse;
    std::unique_ptr<TessaroApplication> mApp;
    bool mRunning = false;
};

}  // namespace Velmara::Tessaro::Testing

/*
 * Runs the whole application inside the test's own process, on simulated units and in temporary
 * folders. The constructor lays out the environment, the simulator and the log before the
 * application exists; Start builds and initialises it; Stop shuts it down but leaves folders,
 * preferences and recorded log in place, so a second Start sees what the first one saved. In
 * between, tests act through clicks, keys or menu results and read parameters and texts back.
 * Nothing moves unless messages are dispatched, so effects that come later are awaited through
 * PumpUntil.
 */
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/OpenGLChoice.h"
#include "basictools/system/Resources.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/SimUnitsFile.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/UiNames.h"
#include "tscc/src/Controller/preferences/Preferences.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Velmara::Tessaro::Testing {

namespace {

// The length of one dispatch slice. PumpUntil looks at its condition between slices, so a change
// may be noticed about this much late.
constexpr int kPumpStepMs = 5;

// Builds the JSON by joining text without escaping, so a model or serial must hold no quote or
// backslash. A plugged TS2 with nothing more becomes {"model": "TS2", "serial": "TS2SIM0001",
// "plugged": true, "meters": []}; an empty list of units gives an empty array.
std::string UnitsFile(const std::vector<HarnessUnit>& units)
{
    std::string text = "{\"units\": [";
    for (std::size_t i = 0; i < units.size(); ++i) {
        const HarnessUnit& unit = units[i];
        text += (i == 0 ? "" : ", ");
        text += "{\"model\": \"" + unit.model + "\", \"serial\": \"" + unit.serial +
                "\", \"plugged\": " + (unit.plugged ? "true" : "false");
        // Silent meters unless the entry sets them: moving ones repaint in every test.
        if (unit.moreJson.find("\"meters\"") == std::string::npos)
            text += ", \"meters\": []";
        // moreJson holds bare members, without braces or a leading comma, as ConstantMetersJson
        // and NoisyMetersJson return them.
        text += unit.moreJson.empty() ? "}" : ", " + unit.moreJson + "}";
    }
    return text + "]}\n";
}

// Null counts as not showing, so the result of a lookup can be passed straight in.
bool IsShowing(const juce::Component* component)
{
    return component != nullptr && component->isShowing();
}

}  // namespace

// Lists parents before their children, hidden widgets included; the root itself is not tested. The
// pointers are not owned and end with their components, so collect them again after the GUI is
// rebuilt.
std::vector<JuceVelmaraLib::DeclarativeUI::IViewControlled*> BoundWidgets(juce::Component& root)
{
    std::vector<JuceVelmaraLib::DeclarativeUI::IViewControlled*> found;
    // A std::function rather than a plain lambda, because the walk calls itself by name.
    std::function<void(juce::Component&)> walk = [&](juce::Component& component) {
        for (juce::Component* child : component.getChildren()) {
            if (auto* widget = dynamic_cast<JuceVelmaraLib::DeclarativeUI::IViewControlled*>(child))
                found.push_back(widget);
            walk(*child);
        }
    };
    walk(root);
    return found;
}

// Gives one member to put in a unit's moreJson, which also keeps UnitsFile from adding its silent
// meters. The pair {3, -20.0} becomes {"channel": 3, "signal": "constant", "dBFS": -20.000000}; no
// pairs give an empty list, which is silence again.
std::string ConstantMetersJson(const std::vector<std::pair<int, double>>& levels)
{
    std::string json;
    for (const auto& [word, dBFS] : levels)
        json += (json.empty() ? "" : ", ") + std::string("{\"channel\": ") + std::to_string(word) +
                ", \"signal\": \"constant\", \"dBFS\": " + std::to_string(dBFS) + "}";
    return "\"meters\": [" + json + "]";
}

// Covers channels 0 to words - 1, all at the same level and spread: 2 words give channels 0 and 1,
// and 0 words an empty list.
std::string NoisyMetersJson(int words, double dBFS)
{
    std::string json;
    for (int word = 0; word < words; ++word)
        json += (json.empty() ? "" : ", ") + std::string("{\"channel\": ") + std::to_string(word) +
                ", \"signal\": \"noise\", \"dBFS\": " + std::to_string(dBFS) + ", \"spreadDb\": 6}";
    return "\"meters\": [" + json + "]";
}

// Like the two methods below, notes the call first and then passes it on, so code that runs from
// within the shown call already finds the record.
void RecordingPresetFileMessages::HideImportConfigWindow()
{
    ++hiddenImportWindows;
    mShown.HideImportConfigWindow();
}

void RecordingPresetFileMessages::ShowImportError(const std::string& message, const std::string& subMessage)
{
    messages.push_back("import error: " + message + " / " + subMessage);
    mShown.ShowImportError(message, subMessage);
}

void RecordingPresetFileMessages::ShowErrorPopup(const std::string& text)
{
    messages.push_back("error popup: " + text);
    mShown.ShowErrorPopup(text);
}

// The order matters: the environment comes first, since the units, the log and the preferences
// that follow are set up under it, and programs started beside the application inherit it.
ApplicationHarness::ApplicationHarness(const std::vector<HarnessUnit>& units, Units where)
{
    mEnvironment.Set("HOME", mTemp.MakeFolder("home"));
    mEnvironment.Set("XDG_CONFIG_HOME", mTemp.MakeFolder("config"));
    mEnvironment.Set("XDG_DATA_HOME", mTemp.MakeFolder("data"));
    // Inherited values would name folders of the account that runs the tests, outside the
    // temporary tree.
    for (const char* name : {"XDG_DESKTOP_DIR", "XDG_DOWNLOAD_DIR", "XDG_DOCUMENTS_DIR"})
        mEnvironment.Set(name, std::nullopt);
    // The XDG rules want the runtime folder open to its owner alone, and programs may refuse one
    // with wider rights, hence the mode 0700.
    const std::string runtime = mTemp.MakeFolder("runtime");
    ::chmod(runtime.c_str(), 0700);
    mEnvironment.Set("XDG_RUNTIME_DIR", runtime);
    mEnvironment.Set("TESSARO_DATA_DIR", TESSARO_TEST_RESOURCES_DIR);
    mEnvironment.Set("TESSARO_DRIVER", "sim");
    const std::string unitsFile = mTemp.WriteFile("units.json", UnitsFile(units));
    // Names the same file that is loaded below for units hosted in this process, so both ways of
    // reaching the simulator describe the same units.
    mEnvironment.Set("TESSARO_SIM_UNITS", unitsFile);
    Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);

    if (where == Units::SharedBus) {
        Simulator::RegisterSharedSimulatorBackend(TESSARO_SIMBUS_PROGRAM);
    } else {
        // The units are in the simulator before its backend is registered, so whoever opens the
        // backend finds them there. With a shared bus mSim stays without units.
        Simulator::HostUnits(*mSim, Simulator::LoadUnitsFile(unitsFile));
        Simulator::RegisterSimulatorBackend(mSim);
    }

    // Drops a log instance made earlier, perhaps by a previous test under other folders; the next
    // GetInstance makes a new one, which records into mLog.
    CLog::DestroyInstance();
    CLog::GetInstance()->SetCustomOutput(&mLog);
    // Written before any Start, so that the application finds the entry on its first run.
    // ComeAsANewUser takes it out again and so belongs between construction and Start.
    StorePreference(std::string(UiNames::kStartTutoOnLaunch), "0.000000");
}

// The application goes first, as it still uses the backend and the log. mLog is a member and dies
// with the harness while the log singleton lives on, so it must be taken out of it here.
ApplicationHarness::~ApplicationHarness()
{
    Stop();
    USB::DriverBackends::Unregister("sim");
    CLog::GetInstance()->RemoveCustomOutput(&mLog);
}

// Reads the file, changes one entry and writes it back through an object of its own. Without the
// load, saving would drop the other entries; a file not there yet counts as empty. No value
// removes the entry.
void ApplicationHarness::StorePreference(const std::string& name, const std::optional<std::string>& value)
{
    Preferences stored("tmp/ts.pref.xml");
    if (std::filesystem::exists(stored.GetPreferenceFilePath()))
        stored.Load();
    if (value)
        stored.Set(name, *value);
    else
        stored.Remove(name);
    stored.Save();
}

// Reads the file anew, so it tells what has been saved, not what a running application holds in
// memory. An entry of the same name that belongs to a device is passed over.
std::optional<std::string> ApplicationHarness::StoredPreference(const std::string& name)
{
    Preferences stored("tmp/ts.pref.xml");
    stored.Load();
    for (const PreferenceEntry& entry : stored.GetEntries())
        if (entry.name == name && !entry.device)
            return entry.value;
    return std::nullopt;
}

// Replaces both settings of the constructor together; changing one alone would leave two readers
// on different data folders.
void ApplicationHarness::UseProgramData(const std::string& folder)
{
    mEnvironment.Set("TESSARO_DATA_DIR", folder);
    Resources::GetInstance()->SetResourcesFolder(folder);
}

// Changes the stored preference and nothing else, so call it before Start.
void ApplicationHarness::ForceOpenGL()
{
    StorePreference(Velmara::Platform::kOpenGLPreference, "1");
}

void ApplicationHarness::ComeAsANewUser()
{
    StorePreference(std::string(UiNames::kStartTutoOnLaunch), std::nullopt);
}

// The surroundings point at members of the harness, which must therefore outlive the application.
// Call Stop before starting again: assigning mApp destroys an application still held there without
// its shutdown.
bool ApplicationHarness::Start(const std::string& commandLine)
{
    ApplicationSurroundings surroundings;
    surroundings.processes = &mProcesses;
    surroundings.prompts = &mPrompts;
    surroundings.firmwarePrompts = &mFirmwarePrompts;
    // The application owns the presenter; the harness keeps a plain pointer to read the records,
    // valid until Stop clears it.
    surroundings.presetFilePresenter = [this](TessaroView& view, TessaroController& controller) {
        auto messages = std::make_unique<RecordingPresetFileMessages>(view, controller);
        mPresetFileMessages = messages.get();
        return messages;
    };
    // The simulated units take every write at once.
    surroundings.presetFilePause = [](std::chrono::milliseconds) {};
    mApp = std::make_unique<TessaroApplication>(std::move(surroundings));
    mApp->initialise(commandLine);
    // Set after a failed start-up too, so that Stop still calls shutdown. If initialise throws, it
    // stays false and Stop just destroys the application.
    mRunning = true;
    // A failed start-up ends the application (its return value is set for the exit).
    return mApp->getApplicationReturnValue() == 0;
}

// Does nothing when no application is held, so a test may call it and the destructor again. The
// presenter's pointer is cleared before the application that owns it goes, so PresetFileMessages
// throws instead of reaching a dead object.
void ApplicationHarness::Stop()
{
    if (!mApp)
        return;
    if (mRunning)
        mApp->shutdown();
    mRunning = false;
    mPresetFileMessages = nullptr;
    mApp.reset();
    // The application's log went with its shutdown: the next one records here too.
    CLog::GetInstance()->SetCustomOutput(&mLog);
}

// Each step runs only if the one before succeeded; ValueOf would throw without an application. A
// false result leaves the application as it is, with its log to read.
bool ApplicationHarness::StartOnTheUnit(const std::string& commandLine)
{
    return Start(commandLine) && WaitForDeviceView() &&
           PumpUntil([this] { return ValueOf("IsInit") == 1.0f; });
}

// Each title is looked up just before its click, so it may name a component that an earlier click
// brought up. The effect of the last click is not awaited.
void ApplicationHarness::ClickInTurn(const std::vector<std::string>& titles)
{
    for (const std::string& title : titles) {
        JuceVelmaraLib::DeclarativeUI::SmartComponent& component = Get(title);
        mMouse.Click(component, SyntheticMouse::Centre(component));
    }
}

// Hands the toolbar the result its menu would give, without opening the menu. With sizes 70%, 80%,
// 90% and 100%, index 2 sends kFirstSize + 2 and waits for "90%"; index 4 is refused before
// anything is sent.
bool ApplicationHarness::ChooseWindowSize(std::size_t index)
{
    auto& toolbar = dynamic_cast<TessaroToolbar&>(Get(TessaroView::kToolbar));
    const std::vector<std::string> sizes = View().GetResolutions();
    return index < sizes.size() &&
           toolbar.HandleSettingsMenuResult(TessaroToolbar::kFirstSize + static_cast<int>(index)) &&
           PumpUntil([&] { return View().GetCurrentResolution() == sizes[index]; });
}

// The code's place in the language list is added to kFirstLanguage. Unlike ChooseWindowSize, this
// does not wait for the change to show; the caller pumps for it.
bool ApplicationHarness::ChooseLanguage(const std::string& code)
{
    auto& toolbar = dynamic_cast<TessaroToolbar&>(Get(TessaroView::kToolbar));
    const std::vector<std::string> codes = Controller().GetLanguageList();
    const auto found = std::find(codes.begin(), codes.end(), code);
    return found != codes.end() && toolbar.HandleSettingsMenuResult(TessaroToolbar::kFirstLanguage +
                                                                    static_cast<int>(found - codes.begin()));
}

bool ApplicationHarness::ChooseSkin(const std::string& box, const std::string& skin)
{
    // Becomes null when the old GUI's root is deleted. Without it the old view, still showing,
    // could pass for the new one.
    const juce::Component::SafePointer<juce::Component> before(View().GetDeviceBuilder()->GetRoot());
    View().PressPreferencesButton();
    if (!PumpUntil([this] { return Get("Settings Window").isShowing(); }))
        return false;
    Choose(box, skin);
    // DeviceViewShows comes before the skin is read because it also makes sure there is a device
    // builder. If the choice leads to no rebuild, the old root stays and the wait ends in false.
    return PumpUntil([&] {
        return before == nullptr && DeviceViewShows() &&
               View().GetDeviceBuilder()->GetShared().currentSkin == skin && ValueOf("IsInit") == 1.0f;
    });
}

// Needs a device GUI. A name that is not found gives transparent black, which looks the same as a
// constant of that colour.
juce::Colour ApplicationHarness::SkinColour(const std::string& name) const
{
    return JuceVelmaraLib::AColour::FindColourConstant(View().GetDeviceBuilder()->GetShared(), name)
        .value_or(juce::Colours::transparentBlack);
}

// The condition is tested before the clock, so one that already holds returns true without
// dispatching, even with a limit of 0, and one met during the last slice still counts. The limit
// can be overrun by a message that takes long, since time is looked at between slices.
bool ApplicationHarness::PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil(kPumpStepMs);
    }
    return true;
}

// Asks about the "No Device" part as well, because the device view's own state alone would not
// rule it out.
bool ApplicationHarness::DeviceViewShows() const
{
    return mApp && View().GetDeviceBuilder() != nullptr &&
           IsShowing(View().FindBaseComponent(TessaroView::kDeviceView)) && !NoDeviceShows();
}

bool ApplicationHarness::NoDeviceShows() const
{
    return mApp && IsShowing(View().FindBaseComponent("No Device"));
}

TessaroApplication& ApplicationHarness::App() const
{
    if (!mApp)
        throw std::logic_error("the application is not started");
    return *mApp;
}

TessaroController& ApplicationHarness::Controller() const
{
    return *App().Controller();
}

TessaroView& ApplicationHarness::View() const
{
    return *App().View();
}

bool ApplicationHarness::BuildEveryPage() const
{
    TessaroUIBuilder* builder = View().GetDeviceBuilder();
    return builder != nullptr && builder->BuildDeferredChildren();
}

TessaroPresetFileManager& ApplicationHarness::PresetFiles() const
{
    return *App().PresetFiles();
}

// Throws until the application has asked for its presenter, and again after Stop.
RecordingPresetFileMessages& ApplicationHarness::PresetFileMessages() const
{
    if (mPresetFileMessages == nullptr)
        throw std::logic_error("the application is not started");
    return *mPresetFileMessages;
}

// The device's GUI is searched before the base GUI, so a title found in both gives the device's
// component. On a rack the settings button is such a title; to reach the window's own, use
// FindBaseComponent.
JuceVelmaraLib::DeclarativeUI::SmartComponent* ApplicationHarness::Find(const std::string& title) const
{
    if (!mApp)
        return nullptr;
    if (auto* found = View().FindDeviceComponent(title))
        return found;
    return View().FindBaseComponent(title);
}

JuceVelmaraLib::DeclarativeUI::SmartComponent& ApplicationHarness::Get(const std::string& title) const
{
    auto* found = Find(title);
    if (found == nullptr)
        throw std::runtime_error("no component titled " + title);
    return *found;
}

std::string ApplicationHarness::TextOf(const std::string& title) const
{
    return Get(title).GetText();
}

JuceVelmaraLib::ISlider& ApplicationHarness::Slider(const std::string& title) const
{
    auto* slider = dynamic_cast<JuceVelmaraLib::ISlider*>(&Get(title));
    if (slider == nullptr)
        throw std::runtime_error(title + " is not a slider");
    return *slider;
}

std::string ApplicationHarness::SliderValueText(const std::string& title) const
{
    JuceVelmaraLib::ISlider& slider = Slider(title);
    return slider.GetValueDisplayText(slider.GetMainParameterId(), true, true, 1);
}

std::string ApplicationHarness::SliderPositionText(const std::string& title) const
{
    JuceVelmaraLib::ISlider& slider = Slider(title);
    return slider.GetValueDisplayText(slider.GetMainParameterId(), false, false, 1);
}

// Throws before changing anything when the widget has no parameter or the item is not listed.
// Names are compared exactly, so they must be in the language the list is in now.
void ApplicationHarness::Choose(const std::string& title, const std::string& item)
{
    auto* widget = dynamic_cast<JuceVelmaraLib::DeclarativeUI::IViewControlled*>(&Get(title));
    if (widget == nullptr || widget->GetParamControllerAt(0) == nullptr)
        throw std::runtime_error(title + " is bound to no parameter");
    JuceVelmaraLib::IParameterController& bound = *widget->GetParamControllerAt(0);
    const std::vector<std::string>& items = bound.GetItemList();
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end())
        throw std::runtime_error(title + " has no item " + item);
    // A combo box writes the item's place in its own list, as its menu does.
    if (auto* combobox = dynamic_cast<JuceVelmaraLib::Combobox*>(widget)) {
        combobox->SelectParamIndex(static_cast<int>(found - items.begin()));
        return;
    }
    // Other widgets take a normalised value: the item's index, 2 for the third, is converted by
    // the parameter itself before it is set.
    const USBParameter& parameter = Controller().Parameters().GetParam(bound.GetName());
    bound.SetValue(parameter.GetNormalisedValue(static_cast<float>(found - items.begin())), true);
}

std::vector<std::string> ApplicationHarness::UnitListEntries() const
{
    return Controller().Parameters().GetParam(std::string("BASE_Device Selection")).mItems;
}

// The space after the model keeps "TS2" from matching an entry that starts with "TS20", and rfind
// from 0 tests the entry's start alone. Of several units of a model the first entry is returned;
// no match gives an empty text.
std::string ApplicationHarness::UnitListEntryOf(const std::string& model) const
{
    const std::vector<std::string> entries = UnitListEntries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
        return entry.rfind(model + " ", 0) == 0;
    });
    return found == entries.end() ? std::string() : *found;
}

// The click comes first to give the box the keyboard. Waits for the committed text, so a box that
// alters or refuses what was typed gives false at the time limit.
bool ApplicationHarness::TypeInto(const std::string& title, const std::string& text)
{
    auto* box = dynamic_cast<JuceVelmaraLib::TextBox*>(&Get(title));
    if (box == nullptr)
        throw std::runtime_error(title + " is not a text box");
    mMouse.Click(*box, SyntheticMouse::Centre(*box));
    if (box->getPeer() == nullptr)
        return false;
    TypeKeys(*box, text);
    return PumpUntil([&] { return box->GetCommittedText() == text; });
}

// The keys go to the window's peer, which passes them to whatever has the focus; the component
// given just selects the window. Select-all first makes the text replace the old one, and Return
// ends the entry. The text goes byte by byte as one key each, so keep it to ASCII.
void ApplicationHarness::TypeKeys(juce::Component& window, const std::string& text)
{
    juce::ComponentPeer* peer = window.getPeer();
    if (peer == nullptr)
        throw std::runtime_error(window.getName().toStdString() + " shows in no window");
    peer->handleKeyPress(juce::KeyPress('a', juce::ModifierKeys::commandModifier, 0));
    for (const char key : text)
        peer->handleKeyPress(juce::KeyPress(key, juce::ModifierKeys(), static_cast<juce::juce_wchar>(key)));
    peer->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
}

// The value as the parameter holds it; ScaledValueOf converts the same value to the parameter's
// scale.
float ApplicationHarness::ValueOf(const std::string& parameter) const
{
    return Controller().Parameters().GetParam(parameter).mValue.GetFloat();
}

float ApplicationHarness::ScaledValueOf(const std::string& parameter) const
{
    const USBParameter& found = Controller().Parameters().GetParam(parameter);
    return found.GetScaledValue(found.mValue.GetFloat());
}

std::string ApplicationHarness::TextValueOf(const std::string& parameter) const
{
    return Controller().Parameters().GetParam(parameter).GetValueAsString();
}

// Joins the lines with nothing between them, relying on the line ends they bring.
std::string ApplicationHarness::LogText() const
{
    std::string text;
    for (const std::string& line : mLog.Lines())
        text += line;
    return text;
}

// Start and Stop do not empty mLog, so openings of earlier runs count too: 1 before a restart and
// 2 after it mean one new opening.
std::size_t ApplicationHarness::UnitOpenings() const
{
    const std::vector<std::string> lines = mLog.Lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Opened unit ") != std::string::npos;
    }));
}

// Also covers earlier runs of the same harness, so an error logged before a restart still shows up
// after it.
std::vector<std::string> ApplicationHarness::ErrorLines() const
{
    return Velmara::Testing::ErrorLines(mLog.Lines());
}

}  // namespace Velmara::Tessaro::Testing

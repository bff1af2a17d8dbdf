/*
 * Drives a real preset file manager and controller against a simulated unit and compares what the
 * file holds, what the worker delivers, what the unit receives and what the presenter shows.
 * StartWith builds the unit, the controller and the manager; a test then exports, checks or
 * imports, and FinishJob runs the GUI thread until the job has ended. Only after that wait do
 * tests read the recorded deliveries, pauses and presenter calls, since the job and the worker run
 * on threads of their own. The rack tests at the end use the rack's own state controller and look
 * at the unit's records instead of at deliveries.
 */
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"

#include "declarativecore/IParameterView.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "simulator/models/Rack16Unit.h"
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"
#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"
#include "tscc/src/StateControllers/testing/QuietStateController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using std::chrono::milliseconds;

// One HandleParamChange call as the worker made it. FinishJob also recognises its own marker by
// the text.
struct Delivery {
    std::int32_t id;
    float value;
    std::string text;
};

// What the worker hands the unit's state controller, in order. Returning false lets the base
// class make its generic writes (the sample rate) to the simulated unit.
class RecordingStateController : public Testing::QuietStateController {
public:
    RecordingStateController(TessaroController& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
                             USBParameterSet& parameters, std::function<void(const Delivery&)> record)
        : QuietStateController(parameters, host, std::move(device)), mRecord(std::move(record))
    {}
    // Polling ends in this body, while mRecord still exists; members are destroyed only after the
    // body has run.
    ~RecordingStateController() override { StopPolling(); }
    bool HandleParamChange(std::int32_t id, float value, const std::string& text) override
    {
        // Recorded before returning false, so a delivery is noted whether or not the base class
        // then writes something to the unit.
        mRecord({id, value, text});
        return false;
    }

private:
    // Called on the worker's thread, so the function given here has to do its own locking.
    std::function<void(const Delivery&)> mRecord;
};

// Puts the three kinds of call into one list of strings, so one comparison checks which calls
// came, their texts and their order. It needs no lock because the presenter is called on the GUI
// thread, which is the thread the test itself runs.
class RecordingPresenter : public IPresetFilePresenter {
public:
    void HideImportConfigWindow() override { calls.push_back("hide config"); }
    void ShowImportError(const std::string& message, const std::string& subMessage) override
    {
        // The separator is written even when the second text is empty: the unreadable header case
        // therefore expects a string that ends in " / ".
        calls.push_back("error " + message + " / " + subMessage);
    }
    void ShowErrorPopup(const std::string& text) override { calls.push_back("popup " + text); }
    // Grows until a test clears it. Tests that loop over cases clear it each time, or the calls of
    // one case would show up in the next.
    std::vector<std::string> calls;
};

// The values a parameter took, as its views were told.
class ValueTrail : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    // Keeps a reference to the set, so the set has to outlive the trail. A trail that is attached
    // to a parameter must be detached before it goes out of scope.
    explicit ValueTrail(USBParameterSet& parameters) : mParameters(parameters) {}
    void UpdateViewFromModel(std::uint32_t id) override
    {
        // The callback brings only the id, so the value is read from the set at that moment. Two
        // changes in a row give two entries, which lets a test see a flag go up and come down
        // again.
        values.push_back(mParameters.GetParam(static_cast<std::int32_t>(id)).mValue.GetFloat());
    }
    void GetParamValueAsString(std::string&, int) override {}
    std::vector<float> values;

private:
    USBParameterSet& mParameters;
};

// A unit's controller with the real preset file manager; the pauses are recorded, not waited.
class PresetFileManagerTest : public Testing::SimulatedControllerTest {
protected:
    ~PresetFileManagerTest() override
    {
        // The controller is told to let go of the manager before the manager is destroyed, because
        // it was given a plain pointer. The manager's destructor then waits for a job that is
        // still running, while the controller and the presenter it refers to still exist.
        // mController is null if a test never got as far as StartWith.
        if (mController)
            mController->SetPresetFiles(nullptr);
        mManager.reset();
    }

    // The unit's controller: a recording one for the three older models, the rack's own for the rack
    // (with fader timers that never run out: a value the import wrote is not moved by the unit).
    void StartWith(const std::string& model, const std::string& serial)
    {
        // The steps build on one another: the unit and the product ids come before the controller,
        // the state controller factories and the preset files are handed to the controller next,
        // and Initialise comes last, when all of them are in place.
        AddUnit(model, serial);
        mProductIds.insert({TessaroLib::ProductId::TSSS, TessaroLib::ProductId::TSSSComm});
        CreateController();
        mController->SetStateControllerFactory(
            TessaroLib::ProductId::TSSS,
            [](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
               USBParameterSet& parameters) -> std::unique_ptr<IDeviceStateController> {
                TsRack16::TessaroRack16Services services;
                services.faderTimers = std::make_shared<Testing::ManualGuiTimers>();
                // Reports success without writing an image.
                services.saveScreenshot = [](const StateScreenshot&, const std::filesystem::path&) {
                    return true;
                };
                services.loadingScreenTimer = std::make_shared<Testing::ManualGuiTimers>();
                return std::make_unique<TsRack16::TessaroRack16StateController>(
                    owner, std::move(device), parameters, std::move(services));
            });
        for (const std::uint16_t product : {kTS2, kTS4, kTSEX})
            mController->SetStateControllerFactory(
                product, [this](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
                                USBParameterSet& parameters) {
                    return std::make_unique<RecordingStateController>(
                        owner, std::move(device), parameters, [this](const Delivery& delivery) {
                            {
                                // The lock covers just the push and is released before Wake, so
                                // the GUI thread does not wake up only to wait for the same mutex.
                                std::lock_guard<std::mutex> lock(mDeliveriesMutex);
                                mDeliveries.push_back(delivery);
                            }
                            // The delivery arrives on the worker's thread. Waking the GUI loop
                            // makes a waiting DrainUntil look at its condition again, which
                            // matters for the marker FinishJob waits for.
                            mGui->Wake();
                        });
                });
        // The manager needs the controller in its constructor and the controller needs the
        // manager's address, so the link is made in two steps. OnPause takes the place of the real
        // sleep, so an import with pauses of 900 and 1500 ms runs without waiting.
        mManager = std::make_unique<TessaroPresetFileManager>(*mController, mPresenter,
                                                              [this](milliseconds pause) { OnPause(pause); });
        mController->SetPresetFiles(mManager.get());
        Initialise();
    }

    // Runs on the job's thread, in the middle of an import, so an exception thrown here interrupts
    // the job between two writes.
    void OnPause(milliseconds pause)
    {
        // Recorded before the check below, so the pause that fails is in the list too.
        mPauses.push_back(pause);
        if (mFailAtPause && *mFailAtPause == pause) {
            // Cleared before the throw so the failure happens once; later pauses of the same
            // length, such as any made while values are put back, go through.
            mFailAtPause.reset();
            throw std::runtime_error("unit gone");
        }
    }

    USBParameterSet& Set() { return mController->Parameters(); }
    // The tests rely on the false: a number set this way does not show up among the deliveries.
    // The failure test sets Talkback Level, imports without clearing the list and still counts
    // exactly two deliveries, both from the import.
    void SetNumber(const std::string& name, float value) { Set().SetFloatValue(IdOf(name), value, false); }
    // Adds flags and takes none away. A parameter has to be exportable both to get into a file and
    // to be accepted from one, so tests mark those that the model does not export by itself.
    void MarkExportable(const std::string& name, std::uint32_t more = 0)
    {
        Set().GetParam(name).mFlags |= kFlagExportable | more;
    }

    // Runs the GUI thread until the job has ended and the worker has handed on all it was given (on
    // the rack: until the worker has seen the end of an import).
    void FinishJob()
    {
        // Without a recording controller nobody would ever record the marker used below and the
        // wait for it would fail. The rack therefore waits for the manager and for the
        // controller's own import state.
        if (!mRecording) {
            ASSERT_TRUE(mGui->DrainUntil(
                [&] { return !mManager->IsBusy() && !mController->IsPresetImportRunning(); }));
            return;
        }
        ASSERT_TRUE(mGui->DrainUntil([&] { return !mManager->IsBusy(); }));
        const std::int32_t marker = IdOf("Firmware Version");
        // The worker hands changes on in order, so once the marker is the last delivery,
        // everything the job queued before it has been recorded too. IsBusy alone tells that the
        // job has ended, not that the worker has caught up.
        mController->QueueParameterChange(0.25f, marker, "marker");
        ASSERT_TRUE(mGui->DrainUntil([&] {
            std::lock_guard<std::mutex> lock(mDeliveriesMutex);
            return !mDeliveries.empty() && mDeliveries.back().text == "marker";
        }));
        std::lock_guard<std::mutex> lock(mDeliveriesMutex);
        // The marker is removed again, so tests see only what the job caused; otherwise it would
        // count as a delivery of Firmware Version.
        mDeliveries.pop_back();
    }

    // Returns copies made under the lock, in delivery order, so the caller can index them while
    // the worker goes on.
    std::vector<Delivery> DeliveriesOf(const std::string& name)
    {
        const std::int32_t id = IdOf(name);
        std::lock_guard<std::mutex> lock(mDeliveriesMutex);
        std::vector<Delivery> found;
        std::copy_if(mDeliveries.begin(), mDeliveries.end(), std::back_inserter(found),
                     [id](const Delivery& delivery) { return delivery.id == id; });
        return found;
    }
    // An index into the delivery list, or the list's size when there is none. A missing delivery
    // thus compares as later than every real one, so callers first assert that both deliveries
    // exist.
    std::size_t FirstDeliveryOf(const std::string& name)
    {
        const std::int32_t id = IdOf(name);
        std::lock_guard<std::mutex> lock(mDeliveriesMutex);
        return static_cast<std::size_t>(
            std::find_if(mDeliveries.begin(), mDeliveries.end(),
                         [id](const Delivery& delivery) { return delivery.id == id; }) -
            mDeliveries.begin());
    }
    void ClearDeliveries()
    {
        std::lock_guard<std::mutex> lock(mDeliveriesMutex);
        mDeliveries.clear();
    }

    // Leaves the file as unit.tsp in the test's folder, where a test can import it afterwards, and
    // returns its text. It is read in binary so that line ends are compared as written. A file
    // that was not created gives an empty string.
    std::string Export()
    {
        const std::string path = mFolder / "unit.tsp";
        mManager->Export(path);
        FinishJob();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The controller's own road: "Show Import" picks and checks the file, "LaunchImport" runs it.
    void ImportThroughController(const std::string& path)
    {
        // Stands in for the user's choice in the file dialog; it has to be set before the trigger
        // that opens it.
        mPrompts.fileToOpen = path;
        mController->OnInternalParameterChanged(Trigger("Show Import"), 1.0f, "");
        mGui->Drain();
        mController->OnInternalParameterChanged(Trigger("LaunchImport"), 1.0f, "");
        // The controller counts the import as running as soon as the trigger returns, before the
        // GUI thread has been run for the job.
        EXPECT_TRUE(mController->IsPresetImportRunning());
        FinishJob();
    }
    // A parameter made up for the call, with a name and the value 1 but no id set; the tests tell
    // the controller what to do by the name.
    static USBParameter Trigger(const std::string& name)
    {
        USBParameter parameter;
        parameter.mName = name;
        const float on = 1.0f;
        parameter.mValue.Assign({&on, ParamValue::kType_Float, sizeof(on)});
        return parameter;
    }

    std::string Header(const std::string& type, const std::string& firmware = "1.0.0")
    {
        return ComposePresetFileHeader({type, "", 1, firmware});
    }

    ::Velmara::Testing::TempFolder mFolder;
    RecordingPresenter mPresenter;
    std::vector<milliseconds> mPauses;
    // The length of the pause at which OnPause throws, once; empty for an import that is to run
    // through.
    std::optional<milliseconds> mFailAtPause;
    std::mutex mDeliveriesMutex;
    std::vector<Delivery> mDeliveries;
    std::unique_ptr<TessaroPresetFileManager> mManager;
    // Selects how FinishJob waits and nothing else; StartWith does not look at it. A rack test
    // that calls FinishJob has to set it to false.
    bool mRecording = true;  // the unit's controller is a recording one
};

TEST_F(PresetFileManagerTest, ExportWritesTheHeaderThenTheExportableParametersCascadingOnesFirst)
{
    StartWith("TSLoft", "ABC123");
    Set().SetTextValue(IdOf("Firmware Version"), "1.2.0", false);
    // Its cascade flag is what brings Talkback Level to the top, directly below the header,
    // although other exportable parameters are written too.
    MarkExportable("Talkback Level", kFlagCascadeUpdate);
    SetNumber("Talkback Level", 0.5f);
    SetNumber("Wordclock Impedance", 48000.0f);
    SetNumber("SMUX Mode", 0.00001f);

    const std::string text = Export();
    const std::string start = "Device_type:      TSLoft\n"
                              "Serial_number:    ABC123\n"
                              "Preset_version:   1\n"
                              "Firmware_version: 1.2.0\n"
                              "==================================\n"
                              "Talkback Level\n0.5\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    // Numbers appear in their short form: 48000 without decimals and 0.00001 as 1e-05. Searching
    // with the line ends around a name matches whole lines only.
    EXPECT_NE(text.find("\nWordclock Impedance\n48000\nSMUX Mode\n1e-05\n"), std::string::npos);
    EXPECT_EQ(text.find("\nFirmware Version\n"), std::string::npos) << "not exportable";
    EXPECT_EQ(text.find("\nTalkback Level\n", start.size()), std::string::npos) << "written once";
    EXPECT_TRUE(mPresenter.calls.empty());
}

TEST_F(PresetFileManagerTest, FailedExportShowsThePopupAndHidesTheLoadingScreen)
{
    StartWith("TSLoft", "ABC123");
    // Switched on by hand so that the 0 expected at the end can only come from the failed job.
    Set().SetFloatValue(IdOf("BASE_Show_Loading_Screen"), 1.0f, false);
    // The folder "missing" is never created, so the file cannot be opened for writing.
    mManager->Export((std::filesystem::path(mFolder / "missing") / "unit.tsp").string());
    FinishJob();
    EXPECT_EQ(mPresenter.calls, std::vector<std::string>{"popup Fail to export preset to file."});
    EXPECT_EQ(ValueOf("BASE_Show_Loading_Screen"), 0.0f);
}

TEST_F(PresetFileManagerTest, TsLoftFileIsRefusedOnATessaro2)
{
    StartWith("TS2", "T1");
    EXPECT_FALSE(mManager->CheckFile(mFolder.WriteFile("loft.tsp", Header("TSLoft"))));
    // The import window is hidden first, for a refused file as for an accepted one, so the error
    // window does not appear behind it.
    EXPECT_EQ(mPresenter.calls,
              (std::vector<std::string>{
                  "hide config", "error The selected file does not match your current device. / The "
                                 "selected file is for TSLoft, but your current connected device is TS2."}));
}

TEST_F(PresetFileManagerTest, FileIsCheckedAgainstTheOpenUnit)
{
    StartWith("TSLoft", "ABC123");
    struct Case {
        std::string file;
        const char* firmware;
        bool passes;
        std::vector<std::string> shown;
    };
    // The versions are chosen so that comparing them as text would give the wrong answer: "1.10.0"
    // sorts before "1.9.0" as text but is the newer version. A 1.9.0 file passes on a 1.10.0 unit
    // and a 1.10.0 file is refused on a 1.9.0 unit. The third file stops after the first header
    // line.
    const Case cases[] = {
        {"Device_type:      TSLoft\nSerial_number:    \nPreset_version:   1\nFirmware_version: 1.9.0\n" +
             std::string(34, '=') + "\n",
         "1.10.0",
         true,
         {"hide config"}},
        {Header("TSLoft", "1.10.0"),
         "1.9.0",
         false,
         {"hide config",
          "error Please update your device firmware first. / The selected file requires firmware "
          "v1.10.0, but your device is currently running v1.9.0."}},
        {"Device_type: TSLoft\n",
         "1.2.0",
         false,
         {"hide config", "error The header of the selected file is not readable. / "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The unit's version is taken from the parameter set at the time of the check, so changing
        // this one parameter stands for another firmware.
        Set().SetTextValue(IdOf("Firmware Version"), c.firmware, false);
        EXPECT_EQ(mManager->CheckFile(mFolder.WriteFile("check.tsp", c.file)), c.passes);
        EXPECT_EQ(mPresenter.calls, c.shown);
        mPresenter.calls.clear();
    }
    // A file that cannot be opened is reported in the error popup, not in the import error window,
    // which is for files that were read and refused.
    EXPECT_FALSE(mManager->CheckFile(mFolder / "missing.tsp"));
    EXPECT_EQ(mPresenter.calls,
              (std::vector<std::string>{"hide config", "popup Fail to import preset from file."}));
}

TEST_F(PresetFileManagerTest, ImportWritesTheFileValuesTwiceAndMarksTheImportOnlyWhileItRuns)
{
    StartWith("TSLoft", "ABC123");
    // Marked before the export so that the rate gets into the file; the import then has a value
    // for it although the unit already runs at that rate.
    MarkExportable("Sample Rate");
    SetNumber("Talkback Level", 0.5f);
    SetNumber("SMUX Mode", 1.0f);
    const std::string path = mFolder / "unit.tsp";
    ASSERT_FALSE(Export().empty());
    const float sampleRate = ValueOf("Sample Rate");
    // Both values are moved away from what the file holds, so each needs exactly one write to come
    // back: 0.1 to 0.5 and 0 to 1.
    SetNumber("Talkback Level", 0.1f);
    SetNumber("SMUX Mode", 0.0f);
    ValueTrail importing(Set());
    Set().AttachView(IdOf("BASE_ImportingPreset"), &importing);
    ClearDeliveries();
    // Cleared after the export, so a SetSampleRate found later was caused by the import and not by
    // opening the unit.
    mSim->ClearRequests();
    mPauses.clear();

    ImportThroughController(path);

    EXPECT_FALSE(mController->IsPresetImportRunning());
    // The flag goes up once and down once around both passes, not once for each pass.
    EXPECT_EQ(importing.values, (std::vector<float>{1.0f, 0.0f}));
    // Detached while the trail still exists; it is local to this test and the parameter set
    // outlives it.
    Set().DetachView(IdOf("BASE_ImportingPreset"), &importing);
    EXPECT_EQ(ValueOf("Talkback Level"), 0.5f);
    EXPECT_EQ(ValueOf("SMUX Mode"), 1.0f);
    // The second pass finds the values in place; the sample rate is written by both.
    ASSERT_EQ(DeliveriesOf("Talkback Level").size(), 1u);
    EXPECT_EQ(DeliveriesOf("Talkback Level")[0].value, 0.5f);
    EXPECT_EQ(DeliveriesOf("SMUX Mode").size(), 1u);
    EXPECT_EQ(DeliveriesOf("Sample Rate").size(), 2u);
    EXPECT_EQ(ValueOf("Sample Rate"), sampleRate);
    const auto requests = mSim->Requests();
    // The unit is asked for the rate it already runs at (it may leave out a second equal request).
    EXPECT_NE(std::find_if(requests.begin(), requests.end(),
                           [](const Simulator::SimRequest& request) {
                               return request.operation == "SetSampleRate" && request.argument == 44100;
                           }),
              requests.end());
    // The pauses follow from the writes. Pass one writes the rate (900) and the two changed
    // numbers (12 each), then comes the 1500 between the passes, and pass two writes the rate
    // again (900) but skips both numbers because they already match.
    EXPECT_EQ(std::count(mPauses.begin(), mPauses.end(), milliseconds(900)), 2) << "after each sample rate";
    EXPECT_EQ(std::count(mPauses.begin(), mPauses.end(), milliseconds(1500)), 1) << "between the passes";
    EXPECT_EQ(std::count(mPauses.begin(), mPauses.end(), milliseconds(12)), 2) << "after the other writes";
    EXPECT_EQ(mPresenter.calls, std::vector<std::string>{"hide config"});
    EXPECT_EQ(ValueOf("BASE_Show_Loading_Screen"), 0.0f);
}

TEST_F(PresetFileManagerTest, Tessaro2TakesTheClockSourceAfterTheDigitalInputOfTheSameImportOnly)
{
    StartWith("TS2", "T1");
    MarkExportable("Clock Source");
    // The file names the clock source first and the digital input second, the reverse of the order
    // in which they have to reach the unit.
    const std::string first =
        mFolder.WriteFile("first.tsp", Header("TS2", "") + "Clock Source\n1\nDigital In\n1\n");
    ImportThroughController(first);
    // Both must exist before their positions are compared, since FirstDeliveryOf gives the list's
    // size for a missing one.
    ASSERT_FALSE(DeliveriesOf("Clock Source").empty());
    ASSERT_FALSE(DeliveriesOf("Digital In").empty());
    EXPECT_LT(FirstDeliveryOf("Digital In"), FirstDeliveryOf("Clock Source"));
    EXPECT_EQ(DeliveriesOf("Clock Source")[0].value, 1.0f);

    ClearDeliveries();
    // No clock source in this file, so a clock delivery here could only be a postponed write left
    // over from the first import.
    const std::string second = mFolder.WriteFile("second.tsp", Header("TS2", "") + "Digital In\n0\n");
    ImportThroughController(second);
    EXPECT_FALSE(DeliveriesOf("Digital In").empty());
    EXPECT_TRUE(DeliveriesOf("Clock Source").empty()) << "the clock write of the first import is gone";
}

TEST_F(PresetFileManagerTest, FailureDuringThePassesRestoresTheValuesAndShowsThePopup)
{
    StartWith("TSLoft", "ABC123");
    SetNumber("Talkback Level", 0.1f);
    SetNumber("SMUX Mode", 0.0f);
    const std::string path =
        mFolder.WriteFile("unit.tsp", Header("TSLoft") + "Talkback Level\n0.5\nSMUX Mode\n1\n");
    mFailAtPause = milliseconds(12);  // the pause after the first write

    ImportThroughController(path);

    EXPECT_EQ(ValueOf("Talkback Level"), 0.1f);
    EXPECT_EQ(ValueOf("SMUX Mode"), 0.0f);
    // The job stopped before it reached this value, and putting the values back sends nothing for
    // one that never changed.
    EXPECT_EQ(DeliveriesOf("SMUX Mode").size(), 0u);
    // The first delivery is the import's 0.5 and the second is the old 0.1 going back. The unit
    // had already been given the new value, so restoring the parameter alone would leave the two
    // apart.
    ASSERT_EQ(DeliveriesOf("Talkback Level").size(), 2u);
    EXPECT_EQ(DeliveriesOf("Talkback Level")[1].value, 0.1f) << "written back";
    EXPECT_EQ(mPresenter.calls,
              (std::vector<std::string>{"hide config",
                                        "popup Unexpected error while importing presets from a file."}));
    EXPECT_FALSE(mController->IsPresetImportRunning());
    EXPECT_EQ(ValueOf("BASE_ImportingPreset"), 0.0f);
    EXPECT_EQ(ValueOf("BASE_Show_Loading_Screen"), 0.0f);
}

TEST_F(PresetFileManagerTest, ImportRefusedAfterTheCheckEndsTheImportWithoutWriting)
{
    StartWith("TSLoft", "ABC123");
    SetNumber("Talkback Level", 0.1f);
    const std::string path = mFolder.WriteFile("unit.tsp", Header("TSLoft") + "Talkback Level\n0.5\n");
    mPrompts.fileToOpen = path;
    mController->OnInternalParameterChanged(Trigger("Show Import"), 1.0f, "");
    mGui->Drain();
    // The file passed its check as a TSLoft file a moment ago. The model is compared again when
    // the import starts, so the earlier result does not carry over to a different unit.
    mManager->SetDeviceModel({"TSOctavo", std::nullopt});  // another unit took its place

    mController->OnInternalParameterChanged(Trigger("LaunchImport"), 1.0f, "");
    FinishJob();

    // No write may come before the refusal, not even one that would be put back afterwards.
    EXPECT_TRUE(DeliveriesOf("Talkback Level").empty());
    EXPECT_EQ(ValueOf("Talkback Level"), 0.1f);
    EXPECT_EQ(mPresenter.calls.back(), "error The selected file does not match your current device. / The "
                                       "selected file is for TSLoft, but your current connected device is "
                                       "TSOctavo.");
    EXPECT_FALSE(mController->IsPresetImportRunning());
}

// What was checked is imported only while the file stays as it was; otherwise the file is read again.
TEST_F(PresetFileManagerTest, AFileChangedAfterItsCheckIsImportedAsItIsThen)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> change;
        float talkback;  // after the import
        std::vector<std::string> calls;
    };
    // The rewritten file holds 0.75 in place of 0.5, which also makes it a byte longer. The
    // removed file passed its check, so "hide config" comes first and the popup follows from the
    // import. The changes use the same path that was checked, or they would not touch the file
    // being imported.
    const Case cases[] = {
        {"unchanged", [](const std::string&) {}, 0.5f, {"hide config"}},
        {"rewritten",
         [this](const std::string&) {
             mFolder.WriteFile("unit.tsp", Header("TSLoft") + "Talkback Level\n0.75\n");
         },
         0.75f,
         {"hide config"}},
        {"removed",
         [](const std::string& path) { std::filesystem::remove(path); },
         0.1f,
         {"hide config", "popup Fail to import preset from file."}},
    };
    StartWith("TSLoft", "ABC123");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back for each case, because the case before it may have imported a value. 0.1 is in
        // none of the files, so the removed file's case shows that nothing was written.
        SetNumber("Talkback Level", 0.1f);
        mPresenter.calls.clear();
        const std::string path = mFolder.WriteFile("unit.tsp", Header("TSLoft") + "Talkback Level\n0.5\n");
        mPrompts.fileToOpen = path;
        mController->OnInternalParameterChanged(Trigger("Show Import"), 1.0f, "");
        mGui->Drain();
        c.change(path);
        mController->OnInternalParameterChanged(Trigger("LaunchImport"), 1.0f, "");
        FinishJob();
        EXPECT_EQ(ValueOf("Talkback Level"), c.talkback);
        EXPECT_EQ(mPresenter.calls, c.calls);
    }
}

TEST_F(PresetFileManagerTest, AnImportAppliesWhatItCanAndReportsTheRest)
{
    StartWith("TSLoft", "ABC123");
    std::string gone;
    // Ten unknown names, two more than the report lists by name: the first eight are shown and the
    // rest become "and 2 more".
    for (int n = 1; n <= 10; ++n)
        gone += "Gone " + std::to_string(n) + "\n0\n";
    struct Case {
        std::string values;
        std::string shown;
    };
    // Names the unit knows but does not import and names it does not know are listed in separate
    // sentences, and neither kind keeps Talkback Level from being applied.
    const Case cases[] = {
        {"Firmware Version\n9.9.9\nTalkback Level\n0.5\nNo Such Control\n1\n",
         "Not settings of the unit: Firmware Version. Unknown to the unit: No Such Control."},
        {gone + "Talkback Level\n0.5\n",
         "Unknown to the unit: Gone 1, Gone 2, Gone 3, Gone 4, Gone 5, Gone 6, Gone 7, Gone 8 and 2 more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetNumber("Talkback Level", 0.1f);
        mPresenter.calls.clear();
        ImportThroughController(mFolder.WriteFile("unit.tsp", Header("TSLoft") + c.values));
        EXPECT_EQ(ValueOf("Talkback Level"), 0.5f);
        EXPECT_EQ(
            mPresenter.calls,
            (std::vector<std::string>{
                "hide config", "error Some values of the selected file were not applied. / " + c.shown}));
    }
}

// A file written while these names were still exported: names the unit has no control of and the
// program gives no meaning.
struct OlderFile {
    const char* model;
    std::vector<std::string> gone;  // in the file's order
    const char* applied;            // a setting the file changes beside them
    const char* shown;              // the names the report lists
};

// Adds nothing but the parameter, so the test can use the fixture's helpers together with a row of
// the table.
class OlderPresetFileTest : public PresetFileManagerTest, public ::testing::WithParamInterface<OlderFile> {};

TEST_P(OlderPresetFileTest, AppliesTheRestAndListsTheNamesNoLongerExportedAsNotApplied)
{
    const OlderFile& row = GetParam();
    StartWith(row.model, "ABC123");
    std::string values;
    std::map<std::string, float> before;
    for (const std::string& name : row.gone) {
        values += name + "\n1\n";
        // The value before the import is remembered for each name, since the test does not assume
        // what the unit opened with.
        before[name] = ValueOf(name);
    }
    // The setting comes after all the refused names, so it is applied only if the import carries
    // on past them.
    values += std::string(row.applied) + "\n0.25\n";
    ImportThroughController(mFolder.WriteFile("old.tsp", Header(row.model) + values));

    EXPECT_EQ(ValueOf(row.applied), 0.25f);
    EXPECT_FALSE(DeliveriesOf(row.applied).empty());
    for (const std::string& name : row.gone) {
        EXPECT_EQ(ValueOf(name), before[name]) << name;
        EXPECT_TRUE(DeliveriesOf(name).empty()) << name;
    }
    EXPECT_EQ(
        mPresenter.calls,
        (std::vector<std::string>{"hide config", "error Some values of the selected file were not applied. / "
                                                 "Not settings of the unit: " +
                                                     std::string(row.shown)}));
}

// TSOctavo has ten names and so tests the shortened list; TSLoft has six, which are all shown and
// end with a full stop.
const OlderFile kOlderFiles[] = {
    {"TSOctavo",
     {"Mixer Output Mute", "Mixer Output Solo", "Analog Output 1 Gain", "Analog Output 2 Gain",
      "Analog Output 3 Gain", "Analog Output 4 Gain", "Analog Output 5 Gain", "Analog Output 6 Gain",
      "Analog Output 7 Gain", "Analog Output 8 Gain"},
     "Mixer Output Level",
     "Mixer Output Mute, Mixer Output Solo, Analog Output 1 Gain, Analog Output 2 Gain, Analog Output 3 "
     "Gain, "
     "Analog Output 4 Gain, Analog Output 5 Gain, Analog Output 6 Gain and 2 more."},
    {"TSLoft",
     {"Mixer 1 Output Mute", "Mixer 1 Output Solo", "Mixer 2 Output Mute", "Mixer 2 Output Solo",
      "Mixer 3 Output Mute", "Mixer 3 Output Solo"},
     "Mixer 2 Output Level",
     "Mixer 1 Output Mute, Mixer 1 Output Solo, Mixer 2 Output Mute, Mixer 2 Output Solo, Mixer 3 Output "
     "Mute, "
     "Mixer 3 Output Solo."},
};

INSTANTIATE_TEST_SUITE_P(Models, OlderPresetFileTest, ::testing::ValuesIn(kOlderFiles),
                         [](const ::testing::TestParamInfo<OlderFile>& info) {
                             // Becomes the last part of the test's name, so a failure tells the
                             // model instead of a row number.
                             return std::string(info.param.model);
                         });

TEST_F(PresetFileManagerTest, ADamagedFileIsRefusedWholeAndLeavesTheUnitAsItWas)
{
    StartWith("TSLoft", "ABC123");
    // Good values come first: an import that wrote as it read would have changed them.
    const std::string good = "Talkback Level\n0.5\nSMUX Mode\n1\n";
    struct Case {
        std::string rest;
        std::string where;
    };
    const Case cases[] = {
        {"Input 5 Gain\nabc\n", "Line 11: the value of Input 5 Gain is not a number."},
        {"Input 5 Gain\nnan\n", "Line 11: the value of Input 5 Gain is not a number."},
        {"Input 5 Gain\n0.2", "Line 11 has no line end: the file was cut short."},
        {"Input 5 Gain\n", "Line 10 (Input 5 Gain) has no value line."},
        {"Input 5 \x01Gain\n0.2\n", "Line 10 holds a character that is not text."},
        {"\n0.2\n", "Line 10 holds no name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Set again for each case to values the file does not hold, so a single write of its good
        // part would show.
        SetNumber("Talkback Level", 0.1f);
        SetNumber("SMUX Mode", 0.0f);
        const std::string path = mFolder.WriteFile("damaged.tsp", Header("TSLoft") + good + c.rest);
        const std::string shown = "error The selected file is damaged. / " + c.where;
        mPresenter.calls.clear();
        EXPECT_FALSE(mManager->CheckFile(path));
        EXPECT_EQ(mPresenter.calls, (std::vector<std::string>{"hide config", shown}));

        // The import checks the whole file again (it may have changed since the check).
        mPresenter.calls.clear();
        ClearDeliveries();
        // Called on the manager directly, without the controller's check. The expected calls
        // therefore hold the error alone: hiding the window belongs to CheckFile.
        mManager->Import(path);
        FinishJob();
        EXPECT_EQ(mPresenter.calls, std::vector<std::string>{shown});
        EXPECT_EQ(ValueOf("Talkback Level"), 0.1f);
        EXPECT_EQ(ValueOf("SMUX Mode"), 0.0f);
        EXPECT_TRUE(DeliveriesOf("Talkback Level").empty());
        EXPECT_TRUE(DeliveriesOf("SMUX Mode").empty());
        EXPECT_FALSE(mController->IsPresetImportRunning());
    }
}

// A number parameter's value line holds what the parameter holds: a level or a choice its
// normalised value, a switch of the program's own (which the rack keeps as the unit's field word)
// 0 to 65535. A value outside that range is refused like a damaged one, naming its line, and
// nothing is written; its bounds are taken.
TEST_F(PresetFileManagerTest, AValueOutsideItsParametersRangeIsRefusedAndItsBoundsAreTaken)
{
    StartWith("TSLoft", "ABC123");
    struct Case {
        const char* name;
        const char* value;
        const char* fault;  // none: imported
    };
    // -99999999999 fits a float and is refused for its range, whereas 1e308 is too large for a
    // float and counts as no number. The limits depend on the parameter: 1.001 is too much for a
    // level, while SMUX Mode takes values up to 65535. The refused cases stand first, before an
    // accepted file has set Speakers Trim Level to 0.5.
    const Case cases[] = {
        {"Talkback Level", "-99999999999", "is outside its range, 0 to 1"},
        {"Talkback Level", "-0.001", "is outside its range, 0 to 1"},
        {"Talkback Level", "1.001", "is outside its range, 0 to 1"},
        {"Input 1 Range Mic", "2", "is outside its range, 0 to 1"},
        {"SMUX Mode", "65536", "is outside its range, 0 to 65535"},
        {"SMUX Mode", "-1", "is outside its range, 0 to 65535"},
        {"Talkback Level", "1e308", "is not a number"},
        {"Talkback Level", "0", nullptr},
        {"Talkback Level", "1", nullptr},
        {"Input 1 Range Mic", "1", nullptr},
        {"SMUX Mode", "0", nullptr},
        {"SMUX Mode", "65535", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        // The starting values differ from every value the cases import, so both a write that
        // should not happen and one that is missing can be seen.
        SetNumber("Talkback Level", 0.25f);
        SetNumber("Input 1 Range Mic", 0.5f);
        SetNumber("SMUX Mode", 0.5f);
        ClearDeliveries();
        mPresenter.calls.clear();
        // A good value first: an import that wrote as it read would have changed it.
        const std::string path = mFolder.WriteFile(
            "range.tsp", Header("TSLoft") + "Speakers Trim Level\n0.5\n" + c.name + "\n" + c.value + "\n");
        const float before = ValueOf(c.name);
        const float trim = ValueOf("Speakers Trim Level");
        if (c.fault == nullptr) {
            EXPECT_TRUE(mManager->CheckFile(path));
            EXPECT_EQ(mPresenter.calls, std::vector<std::string>{"hide config"});
            mManager->Import(path);
            FinishJob();
            // Both sides are converted from the same text to float, and 0, 1 and 65535 are exact
            // there, so comparing for equality is sound.
            EXPECT_EQ(ValueOf(c.name), std::stof(c.value));
            continue;
        }
        const std::string shown = "error The selected file is damaged. / Line 9: the value of " +
                                  std::string(c.name) + " " + c.fault + ".";
        EXPECT_FALSE(mManager->CheckFile(path));
        EXPECT_EQ(mPresenter.calls, (std::vector<std::string>{"hide config", shown}));
        mPresenter.calls.clear();
        mManager->Import(path);
        FinishJob();
        EXPECT_EQ(mPresenter.calls, std::vector<std::string>{shown});
        EXPECT_EQ(ValueOf(c.name), before);
        EXPECT_EQ(ValueOf("Speakers Trim Level"), trim);
        EXPECT_TRUE(DeliveriesOf(c.name).empty());
        EXPECT_TRUE(DeliveriesOf("Speakers Trim Level").empty());
    }
}

// Takes each model through an export and a check of the resulting file, without importing it.
class EveryModelsExportTest : public PresetFileManagerTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    // The unit's file passes the check, which the import of it repeats.
    void ExpectTheExportPassesTheCheck()
    {
        const std::string path = mFolder / "unit.tsp";
        mManager->Export(path);
        // Waits for the manager alone instead of calling FinishJob: the rack is among the models
        // here while mRecording is still true, so the wait for a marker would never be met. No
        // deliveries are looked at, so the worker need not have caught up.
        ASSERT_TRUE(mGui->DrainUntil([&] { return !mManager->IsBusy(); }));
        mPresenter.calls.clear();
        EXPECT_TRUE(mManager->CheckFile(path));
        EXPECT_EQ(mPresenter.calls, std::vector<std::string>{"hide config"});
    }
    void SetEveryExportedNumber(float value)
    {
        // Reading through a const reference gives both maps as const pointers, so the braced list
        // below has a single element type.
        const USBParameterSet& parameters = Set();
        for (const ParameterMap* map : {&parameters.GetBaseParams(), &parameters.GetDeviceParams()})
            for (const auto& [id, parameter] : *map)
                // A routing holds a source's word, not a normalised end.
                if (parameter.HasFlag(kFlagExportable) &&
                    parameter.mValue.GetType() == ParamValue::kType_Float &&
                    !parameter.mName.starts_with("OutputSourceSelection_"))
                    Set().SetFloatValue(id, value, false);
    }
};

// What the export writes for a unit as it opened, and with every setting at its lowest and its
// highest normalised value, imports again.
TEST_P(EveryModelsExportTest, ImportsAgainFreshAndWithEverySettingAtEitherEnd)
{
    StartWith(GetParam(), "ABC123");
    {
        SCOPED_TRACE("as the unit opened");
        ExpectTheExportPassesTheCheck();
    }
    // The second round starts from the state the first one left, with the settings at 0.
    for (const float end : {0.0f, 1.0f}) {
        SCOPED_TRACE(end);
        SetEveryExportedNumber(end);
        ExpectTheExportPassesTheCheck();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModelsExportTest,
                         ::testing::Values("TS2", "TSLoft", "TSOctavo", "TSRack16"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// A parameter that may hold the unit's field word takes whole words above 1 (1 and below may be a
// normalised value, as a pan's) and, where the model lists the words (the rack's routings: a
// source, none, or 0 for an output never routed), one of those: any other value is refused like a
// damaged one, naming its line, instead of reaching the unit as another word.
struct FieldWordCase {
    // The four strings of a case: the unit's model, the parameter, its value line as it stands in
    // the file and the expected complaint.
    const char* model;
    const char* name;
    const char* value;
    const char* fault;  // none: it passes the check
};

// GoogleTest finds this function through the argument's type, so it has to be in the same
// namespace as the struct. Without it a failure would print the struct's bytes, which are mere
// pointer values.
void PrintTo(const FieldWordCase& c, std::ostream* out)
{
    *out << c.model << " " << c.name << " " << c.value;
}

class FieldWordValueTest : public PresetFileManagerTest,
                           public ::testing::WithParamInterface<FieldWordCase> {};

TEST_P(FieldWordValueTest, IsCheckedAgainstWhatTheFieldHolds)
{
    const FieldWordCase& c = GetParam();
    StartWith(c.model, "ABC123");
    const std::string path = mFolder.WriteFile("field.tsp", Header(c.model) + c.name + "\n" + c.value + "\n");
    const bool passes = mManager->CheckFile(path);
    if (c.fault == nullptr) {
        EXPECT_TRUE(passes);
        EXPECT_EQ(mPresenter.calls, std::vector<std::string>{"hide config"});
        return;
    }
    EXPECT_FALSE(passes);
    EXPECT_EQ(mPresenter.calls,
              (std::vector<std::string>{"hide config",
                                        "error The selected file is damaged. / Line 7: the value of " +
                                            std::string(c.name) + " " + c.fault + "."}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldWordValueTest,
    ::testing::Values(
        FieldWordCase{"TSLoft", "SMUX Mode", "2.5", "is not a whole number"},
        FieldWordCase{"TSLoft", "SMUX Mode", "1.000001", "is not a whole number"},
        FieldWordCase{"TSLoft", "SMUX Mode", "65534.5", "is not a whole number"},
        FieldWordCase{"TSLoft", "SMUX Mode", "1", nullptr},
        FieldWordCase{"TSOctavo", "SMUX Mode", "2.5", "is not a whole number"},
        FieldWordCase{"TSOctavo", "SMUX Mode", "2", nullptr},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "2.5", "is not a whole number"},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "0.5", "is not one of its choices"},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "1", "is not one of its choices"},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "3", "is not one of its choices"},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "241", "is not one of its choices"},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "130", nullptr},
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "240", nullptr},
        // An output never routed.
        FieldWordCase{"TSRack16", "OutputSourceSelection_2", "0", nullptr},
        FieldWordCase{"TSRack16", "MuteButtonMode", "1.5", "is not a whole number"},
        FieldWordCase{"TSRack16", "MuteButtonMode", "1", nullptr},
        // A normalised value keeps its fractions, a pan's too.
        FieldWordCase{"TSRack16", "MonitorReferenceLevel", "0.25", nullptr},
        FieldWordCase{"TSLoft", "Mixer 1 Analog 1 Pan", "0.25", nullptr}),
    [](const ::testing::TestParamInfo<FieldWordCase>& info) {
        // GoogleTest wants test names that are unique and made of letters, digits and underscores,
        // so "SMUX Mode" with "2.5" becomes TSLoft_SMUX_Mode_2_5. The cast to unsigned char is
        // needed because isalnum is undefined for negative values.
        std::string name = std::string(info.param.model) + "_" + info.param.name + "_" + info.param.value;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST_F(PresetFileManagerTest, TheFactoryPresetSetsEveryExportableParameterToItsDefaultButTheClock)
{
    StartWith("TSLoft", "ABC123");
    // A text setting with a default of its own.
    const std::string text = "Minimum Firmware Version";
    MarkExportable(text);
    // Differs from the default "1.0.0" that is expected at the end, so the text must have been
    // written by the factory preset.
    Set().SetParamValue(IdOf(text), false, "9.9.9");
    // Every number setting away from its default (Talkback Level's is -20 dB, not the bottom of
    // its range).
    std::vector<const USBParameter*> numbers;
    // as_const makes the second call use the const set, so both pointers have the type a braced
    // list needs. The pointers collected here lead into the set itself and show the current values
    // later on.
    for (const ParameterMap* map : {&Set().GetBaseParams(), &std::as_const(Set()).GetDeviceParams()})
        for (const auto& [id, parameter] : *map)
            if (parameter.HasFlag(kFlagExportable) && parameter.mValue.GetType() == ParamValue::kType_Float &&
                parameter.mName != "Sample Rate" && parameter.mName != "Clock Source")
                numbers.push_back(&parameter);
    // Guards the loops below: with an empty list they would compare nothing and still pass.
    ASSERT_THAT(numbers, ::testing::Contains(::testing::Field(&USBParameter::mName, "Talkback Level")));
    // Goes to the end farther from the default: a default of 0.2 is moved to 1 and one of 0.5 or
    // more to 0. No number is left at its default, so each has to be written.
    for (const USBParameter* number : numbers)
        SetNumber(number->mName, number->mDefaultNormalised < 0.5f ? 1.0f : 0.0f);
    // Both are given a value of their own, to see that the preset leaves them as they are.
    SetNumber("Sample Rate", 1.0f);
    SetNumber("Clock Source", 1.0f);
    ClearDeliveries();

    // The first try ends at the question, as the prompt does not answer Ok unless told to; it must
    // not start a job.
    mController->OnInternalParameterChanged(Trigger("Load Factory Preset"), 1.0f, "");
    EXPECT_EQ(mPrompts.messages, std::vector<std::string>{"Factory preset"});
    EXPECT_FALSE(mController->IsPresetImportRunning()) << "the user did not press Ok";

    mPrompts.pressesOk = true;
    mController->OnInternalParameterChanged(Trigger("Load Factory Preset"), 1.0f, "");
    EXPECT_TRUE(mController->IsPresetImportRunning());
    FinishJob();
    for (const USBParameter* number : numbers)
        EXPECT_EQ(ValueOf(number->mName), number->mDefaultNormalised) << number->mName;
    // The default is -20 dB, converted here with the parameter's own range, which checks the
    // normalised default apart from the comparison in the loop.
    EXPECT_EQ(ValueOf("Talkback Level"),
              Set().GetParam(std::string("Talkback Level")).mRange.ToNormalised(-20.0f));
    // One delivery for two passes: the second finds the value already in place.
    EXPECT_EQ(DeliveriesOf("Talkback Level").size(), 1u);
    EXPECT_EQ(Set().GetValueAsString(IdOf(text)), "1.0.0");
    EXPECT_EQ(ValueOf("Sample Rate"), 1.0f);
    EXPECT_EQ(ValueOf("Clock Source"), 1.0f);
    EXPECT_TRUE(DeliveriesOf("Sample Rate").empty());
    EXPECT_TRUE(DeliveriesOf("Clock Source").empty());
    EXPECT_FALSE(mController->IsPresetImportRunning());
    // No file is checked on this road, so even "hide config" is missing, and there are no skipped
    // names to report.
    EXPECT_TRUE(mPresenter.calls.empty());
}

namespace rack {

namespace Rack = Simulator::Rack16;
using namespace Ts16Fw;
// The rack's serial number, with which the tests also find the unit in the simulator.
constexpr const char* kRack = "TSR1";

// A field of the rack's records and a value for it.
struct RackField {
    // The record the field is in, followed by the field's index, its sub-index (0 for a field
    // without one) and the raw 16-bit word.
    std::uint8_t state;
    std::uint16_t index;
    std::uint16_t sub;
    std::uint16_t value;
};

// The rack with its own state controller; values set on its front panel reach the controller
// through its polling.
class RackPresetFileTest : public PresetFileManagerTest {
protected:
    void SetUp() override
    {
        // Has to be set before any FinishJob: the rack's own state controller records no
        // deliveries, so the marker would never appear.
        mRecording = false;
        StartWith("TSRack16", kRack);
    }

    // Sets the fields on the panel and runs the GUI thread until the parameters show the values.
    void OnPanel(const std::vector<RackField>& fields,
                 const std::vector<std::pair<const char*, float>>& shown)
    {
        for (const RackField& field : fields)
            ASSERT_TRUE(Rack::SetPanelValue(*mSim, kRack, field.state, field.index, field.sub, field.value));
        // The panel changes the unit, and the parameters follow only when the polling has picked
        // the change up. Words such as 130 arrive unscaled, so they can be compared exactly. The
        // wait covers just the parameters listed in shown.
        ASSERT_TRUE(mGui->DrainUntil([&] {
            return std::all_of(shown.begin(), shown.end(),
                               [this](const auto& value) { return ValueOf(value.first) == value.second; });
        }));
    }
    // Reads a field with sub-index 0 from the unit itself, not from the parameters. 0xFFFF stands
    // for a field that could not be read, so a comparison with an expected value fails.
    std::uint16_t UnitValue(std::uint8_t state, std::uint16_t index)
    {
        return Rack::GetValue(*mSim, kRack, state, index, 0).value_or(0xFFFF);
    }
    std::vector<std::uint8_t> UnitRecord(std::uint8_t state)
    {
        std::vector<std::uint8_t> bytes;
        // The record is copied inside the callback, because the unit is handed out only for the
        // length of that call.
        mSim->EditUnit(kRack,
                       [&](Simulator::SimUnit& unit) { bytes = Rack::RackOf(unit).RecordBytes(state); });
        return bytes;
    }
    void Import(const std::string& path)
    {
        // Drops what was sent before, so WrittenFields reports the requests of this import only.
        mSim->ClearRequests();
        ImportThroughController(path);
    }
    // The records' fields the unit received a write of (SET_PARAM or SET_TEXT), by request and index.
    std::set<std::pair<std::uint8_t, std::uint16_t>> WrittenFields()
    {
        std::set<std::pair<std::uint8_t, std::uint16_t>> written;
        for (const Simulator::SimRequest& request : mSim->Requests())
            if (request.kind == USB::DriverRequestKind::Vendor && request.request >= 0x10 &&
                request.request < 0x1C)
                written.emplace(request.request, request.wValue);
        return written;
    }
    // Whether the unit received a write of a field it only reports.
    void ExpectNoStatusWritten()
    {
        // Each entry pairs the request with the index, because an index alone does not name a
        // field: the last two are written with 0x13, the others with 0x10.
        const std::pair<std::uint8_t, std::uint16_t> status[] = {
            {0x10, iDETECTSSTATUS}, {0x10, iMIDIACTIVITY},    {0x10, iCLOCKFREQINTERNAL},
            {0x10, iCLOCKFREQADAT}, {0x10, iCLOCKFREQWCLK},   {0x10, iMIDILEARN},
            {0x13, iCURRENTPRESET}, {0x13, iPRESETHASCHANGED}};
        const std::set<std::pair<std::uint8_t, std::uint16_t>> written = WrittenFields();
        // An import that wrote nothing would pass the checks below without proving anything.
        EXPECT_FALSE(written.empty());
        for (const auto& field : status)
            EXPECT_EQ(written.count(field), 0u)
                << "request 0x" << std::hex << int{field.first} << " index " << std::dec << field.second;
    }
};

TEST_F(RackPresetFileTest, ARoundTripRestoresTheUnitsSettingsAndWritesNoStatusField)
{
    // The settings and, beside them, what the unit reports: its current slot, that it was edited
    // since (the mixer changes mark it), the rate at its ADAT input.
    OnPanel({{Rack::MainState, iMAINMIXLEVELCHANNEL, 5, 0xFA00},
             {Rack::MainState, iMAINMIXMUTECHANNEL, 17, 1},
             {Rack::MainState, iOUTPUTSOURCESELECTION, 2, 130},
             {Rack::MainState, iMONOSPEAKERS, 0, 1},
             {Rack::VolatilesState, iMUTESPEAKERS, 0, 1},
             {Rack::VolatilesState, iCLOCKFREQADAT, 0, 1},
             {Rack::GlobalsState, iMUTEBUTTONMODE, 0, 1},
             {Rack::GlobalsState, iCURRENTPRESET, 0, 2}},
            {{"MainMixMuteChannel_17", 1.0f},
             {"OutputSourceSelection_2", 130.0f},
             {"MonoSpeakers", 1.0f},
             {"MuteSpeakers", 1.0f},
             {"MuteButtonMode", 1.0f},
             {"CurrentPreset", 2.0f},
             {"PresetHasChanged", 1.0f}});
    // The whole record is kept, so the comparison at the end also covers the channel level and
    // every field the test does not name.
    const std::vector<std::uint8_t> mixer = UnitRecord(Rack::MainState);
    const std::string path = mFolder / "unit.tsp";
    const std::string file = Export();
    for (const char* status :
         {"DetectsStatus", "MidiActivity", "ClockFreqADAT", "MidiLearn", "CurrentPreset", "PresetHasChanged"})
        EXPECT_EQ(file.find("\n" + std::string(status) + "\n"), std::string::npos) << status;
    EXPECT_NE(file.find("\nMainMixMuteChannel_17\n1\n"), std::string::npos);

    // Each setting is moved away from its exported value, and so are the status fields, to values
    // an import must not undo. The flag for an edited preset is cleared last because the mixer
    // changes before it set it again.
    OnPanel({{Rack::MainState, iMAINMIXLEVELCHANNEL, 5, 0},
             {Rack::MainState, iMAINMIXMUTECHANNEL, 17, 0},
             {Rack::MainState, iOUTPUTSOURCESELECTION, 2, 240},
             {Rack::MainState, iMONOSPEAKERS, 0, 0},
             {Rack::VolatilesState, iMUTESPEAKERS, 0, 0},
             {Rack::VolatilesState, iCLOCKFREQADAT, 0, 3},
             {Rack::GlobalsState, iMUTEBUTTONMODE, 0, 0},
             {Rack::GlobalsState, iCURRENTPRESET, 0, 5},
             {Rack::GlobalsState, iPRESETHASCHANGED, 0, 0}},
            {{"MainMixMuteChannel_17", 0.0f},
             {"OutputSourceSelection_2", 240.0f},
             {"MonoSpeakers", 0.0f},
             {"MuteSpeakers", 0.0f},
             {"MuteButtonMode", 0.0f},
             {"CurrentPreset", 5.0f},
             {"PresetHasChanged", 0.0f}});
    Import(path);

    EXPECT_EQ(UnitRecord(Rack::MainState), mixer);
    EXPECT_EQ(UnitValue(Rack::VolatilesState, iMUTESPEAKERS), 1);
    EXPECT_EQ(UnitValue(Rack::GlobalsState, iMUTEBUTTONMODE), 1);
    // 5 is what the panel was set to after the export. A 2 here would mean that the import had
    // brought back the slot from the time of the export.
    EXPECT_EQ(UnitValue(Rack::GlobalsState, iCURRENTPRESET), 5);
    EXPECT_EQ(UnitValue(Rack::VolatilesState, iCLOCKFREQADAT), 3);
    ExpectNoStatusWritten();
    EXPECT_EQ(mPresenter.calls, std::vector<std::string>{"hide config"});
}

TEST_F(RackPresetFileTest, AnOlderFileWithStatusFieldsImportsItsSettingsAndReportsTheStatusFields)
{
    // An older export held what the unit reports beside its settings.
    const std::string firmware = Set().GetValueAsString(IdOf("Firmware Version"));
    // The status fields stand between and around the settings, so both settings are applied only
    // if the import skips single names and goes on. Their values, such as 300 for MidiLearn, do
    // not get the file refused.
    const std::string path = mFolder.WriteFile(
        "old.tsp", Header("TSRack16", firmware) +
                       "CurrentPreset\n2\nMainMixMuteChannel_17\n1\nPresetHasChanged\n1\nClockFreqADAT\n0.2\n"
                       "MidiLearn\n300\nMasterLevelCueMix\n0.5\n");
    Import(path);

    // Read directly because UnitValue looks at sub-index 0 and this is channel 17.
    EXPECT_EQ(Rack::GetValue(*mSim, kRack, Rack::MainState, iMAINMIXMUTECHANNEL, 17), 1);
    EXPECT_NE(UnitValue(Rack::MainState, iMASTERLEVELCUEMIX), 0);
    // Still 0 and not the 2 from the file, so the unit has not been switched to another slot.
    EXPECT_EQ(UnitValue(Rack::GlobalsState, iCURRENTPRESET), 0);
    ExpectNoStatusWritten();
    EXPECT_EQ(mPresenter.calls,
              (std::vector<std::string>{
                  "hide config", "error Some values of the selected file were not applied. / Not "
                                 "settings of the unit: CurrentPreset, PresetHasChanged, ClockFreqADAT, "
                                 "MidiLearn."}));
}

}  // namespace rack
}  // namespace
}  // namespace Velmara::Tessaro

#pragma once

#include "basictools/system/Sleep.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/core/PresetFileFormat.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

class TessaroController;

// What the device preset files show the user; called on the GUI thread.
class IPresetFilePresenter {
public:
    virtual ~IPresetFilePresenter() = default;
    virtual void HideImportConfigWindow() = 0;
    // The import error window with its two texts.
    virtual void ShowImportError(const std::string& message, const std::string& subMessage) = 0;
    // The application's error popup with the text of a failure.
    virtual void ShowErrorPopup(const std::string& text) = 0;
};

// The device preset files of the open unit: exports its exportable parameters, checks a file
// and imports it (twice over, with pauses between the writes so the unit takes each value). An
// import applies only the exportable parameters and reports, through the import error window, what
// of the file it could not apply: names the unit does not import (what it only reports, from an
// older file), names it does not know, values that are not numbers.
// Export and import run as one job at a time on a thread the manager owns; the job reads the
// parameter set on the GUI thread and writes through the controller's GUI-thread writes.
class TessaroPresetFileManager : public IPresetFiles {
public:
    using Sleep = SleepFunction;

    // The presenter is called on the GUI thread; an empty sleep pauses for real (cut short when
    // the manager goes).
    TessaroPresetFileManager(TessaroController& controller, IPresetFilePresenter& presenter,
                             Sleep sleep = {});
    // Waits for the running job, which stops at its next pause or GUI-thread read.
    ~TessaroPresetFileManager() override;

    // GUI thread.
    void SetDeviceModel(const PresetFileModel& model) override;
    bool CheckFile(const std::string& path) override;
    // Start the job; refused (and logged) while another one runs.
    void Export(const std::string& path) override;
    void Import(const std::string& path) override;
    // True from the start of a job until its end reached the GUI thread.
    bool IsBusy() const { return mBusy; }

    // The jobs' bodies, on the calling thread (not the GUI thread).
    void ExportFile(const std::string& path);
    void ImportFile(const std::string& path);

private:
    struct DeferredWrite {
        std::int32_t id;
        float value;
    };
    struct ImportedParameter;
    struct ImportReport;
    struct Snapshot;

    bool RunJob(std::function<void()> job);
    // Runs the call on the GUI thread and waits for its result; throws when the manager stops or
    // the GUI thread takes no more calls.
    template <typename Result>
    Result OnGuiThread(std::function<Result()> call);
    void Present(std::function<void(IPresetFilePresenter&)> show);
    void Pause(std::chrono::milliseconds duration);
    void HideLoadingScreen();

    std::string ComposeFile();
    // The reason the file cannot be imported into the open unit, or none.
    std::optional<PresetImportRefusal> Refusal(const PresetFileHeader& header);
    // One pass over the file's values; the report, when given, collects what was not applied.
    void ApplyImportedValues(std::istream& in, ImportReport* report);
    void ApplyImportedValue(const ImportedParameter& parameter, const std::string& value,
                            ImportReport* report);
    void Report(const ImportReport& report);
    void WriteImportedValue(float value, std::int32_t id, float current);
    void Write(std::int32_t id, const std::string& text, float value);
    void RestoreValues(const Snapshot& snapshot);
    void EndImport();
    // The import sentinel to the controller, "BASE_ImportingPreset" off.
    void TellImportEnded();

    TessaroController& mController;
    IPresetFilePresenter& mPresenter;
    Sleep mSleep;
    std::string mModelName;                                             // GUI thread
    PresetImportPauses mPauses{std::chrono::milliseconds(-1), {}, {}};  // GUI thread
    PresetImportPauses mJobPauses;                                      // the import's copy
    std::string mJobModelName;                                          // the import's copy
    std::optional<DeferredWrite> mDeferredClock;                        // the job's
    bool mBusy = false;                                                 // GUI thread
    struct StopSignal;
    std::shared_ptr<StopSignal> mStop;
    std::future<void> mJob;
};

}  // namespace Velmara::Tessaro

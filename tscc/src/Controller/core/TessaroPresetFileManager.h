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
#include <variant>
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
// and imports it (twice over, with pauses between the writes so the unit takes each value), and
// loads the factory preset (every exportable parameter at its default but the sample rate and the
// clock source, which stay). An import is all or nothing: the whole file is read and checked
// against the unit before anything is written, and a damaged file (cut short, a name without
// its value, a number parameter's value that is not a number or lies outside the range the
// parameter holds, a field word that is not whole or, where the model lists them, not one of its
// choices) is refused in the import error window like a file of another model or a newer
// version. It applies only the exportable parameters and reports, in that window, the names it
// left out: names the unit does not import (what it only reports, from an older file) and names it
// does not know.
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
    void LoadFactoryPreset() override;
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
    struct PlannedValue;
    struct CurrentValue;
    struct NextValue;
    struct ImportReport;
    struct Plan;
    struct Snapshot;
    struct CheckedFile;

    bool RunJob(std::function<void()> job);
    // Runs the call on the GUI thread and waits for its result; throws when the manager stops or
    // the GUI thread takes no more calls.
    template <typename Result>
    Result OnGuiThread(std::function<Result()> call);
    void Present(std::function<void(IPresetFilePresenter&)> show);
    void Pause(std::chrono::milliseconds duration);
    void HideLoadingScreen();

    std::string ComposeFile();
    // GUI thread: what an import of the file writes into the open unit, or why it cannot.
    std::variant<Plan, PresetImportRefusal> MakePlan(
        const std::variant<PresetFileContent, PresetImportRefusal>& read);
    // GUI thread: the factory preset as the content of a file.
    PresetFileContent FactoryPreset();
    void ShowRefusal(PresetImportRefusal refusal);
    // The job of an import: the plan made on the GUI thread, then the two passes.
    void ApplyPreset(std::function<std::variant<Plan, PresetImportRefusal>()> makePlan);
    // The file's checked plan when it is unchanged since CheckFile, else the file read again.
    void ImportFile(const std::string& path, std::shared_ptr<const CheckedFile> checked);
    void ApplyImportedValues(const Plan& plan);
    // GUI thread: the first value from the given one whose import option is on and that changes
    // the unit.
    NextValue FindNextToApply(const Plan& plan, std::size_t from);
    static bool ChangesTheUnit(const PlannedValue& planned, const CurrentValue& current);
    void ApplyImportedValue(const PlannedValue& planned, const CurrentValue& current);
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
    std::shared_ptr<const CheckedFile> mChecked;                        // GUI thread
    struct StopSignal;
    std::shared_ptr<StopSignal> mStop;
    std::future<void> mJob;
};

}  // namespace Velmara::Tessaro

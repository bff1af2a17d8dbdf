#include "tscc/src/Controller/core/TessaroPresetFileManager.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "tscc/src/Controller/core/TessaroController.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

namespace {

using std::chrono::milliseconds;

constexpr const char* kLoadingScreen = "BASE_Show_Loading_Screen";
constexpr const char* kImporting = "BASE_ImportingPreset";
constexpr const char* kImportSentinel = "BASE_ImportFromFileSentinel";
constexpr const char* kExportFailed = "Fail to export preset to file.";
constexpr const char* kImportFailed = "Fail to import preset from file.";
constexpr const char* kImportInterrupted = "Unexpected error while importing presets from a file.";
constexpr const char* kUnreadableHeader = "The header of the selected file is not readable.";
constexpr const char* kNotAllApplied = "Some values of the selected file were not applied.";
// Names of one kind that the report lists; the rest are counted.
constexpr std::size_t kReportedNames = 8;
constexpr float kEqualWithin = 0.00001f;
// The 0xE502 switches that move one position per write of 0.5, through three positions.
constexpr std::int32_t kTs2SteppedIds[] = {202, 204, 210};
constexpr milliseconds kStepPause{500};
constexpr milliseconds kBetweenPasses{1500};
constexpr milliseconds kAfterRackPass{1000};
constexpr milliseconds kBeforeLoadingScreenEnds{1000};

bool IsFloat(const USBParameter& parameter)
{
    return parameter.mValue.GetType() == ParamValue::kType_Float;
}

std::string FirmwareText(USBParameterSet& parameters)
{
    try {
        return parameters.GetValueAsString(parameters.GetParam(std::string("Firmware Version")).mId);
    } catch (const std::out_of_range&) {
        return {};
    }
}

bool IsOn(USBParameterSet& parameters, const char* name)
{
    return parameters.GetParam(std::string(name)).mValue.GetFloat() > 0.0f;
}

// Parameters of an import option are imported only while their option is on.
bool OptionAllows(USBParameterSet& parameters, const USBParameter& parameter)
{
    if (parameter.HasFlag(kFlagOptionalAudioImport))
        return IsOn(parameters, "BASE_ImportAudio");
    if (parameter.HasFlag(kFlagOptionalMidiImport))
        return IsOn(parameters, "BASE_ImportMidi");
    if (parameter.HasFlag(kFlagOptionalClockImport))
        return IsOn(parameters, "BASE_ImportClock");
    return true;
}

// The exportable parameters: those that cascade first, each group by ascending id.
std::vector<const USBParameter*> ExportedParameters(USBParameterSet& parameters)
{
    std::vector<const USBParameter*> exported;
    for (const ParameterMap* map :
         {&parameters.GetBaseParams(), &static_cast<const USBParameterSet&>(parameters).GetDeviceParams()})
        for (const auto& [id, parameter] : *map)
            if (parameter.HasFlag(kFlagExportable))
                exported.push_back(&parameter);
    std::stable_partition(exported.begin(), exported.end(), [](const USBParameter* parameter) {
        return parameter->HasFlag(kFlagCascadeUpdate);
    });
    return exported;
}

// "<label>: a, b and 3 more. "; nothing without names.
std::string DescribeNames(const char* label, const std::vector<std::string>& names)
{
    if (names.empty())
        return {};
    std::string text = std::string(label) + ": ";
    const std::size_t shown = std::min(names.size(), kReportedNames);
    for (std::size_t i = 0; i < shown; ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown)
        text += " and " + std::to_string(names.size() - shown) + " more";
    return text + ". ";
}

}  // namespace

struct TessaroPresetFileManager::StopSignal {
    std::atomic<bool> alive{true};
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
};

// A parameter named in the file, as the GUI thread read it.
struct TessaroPresetFileManager::ImportedParameter {
    enum class Use {
        Apply,
        OptionOff,    // its import option is off
        NotASetting,  // the unit does not import it
        Unknown,      // no parameter has the name
    };
    Use use = Use::Apply;
    std::int32_t id = -1;
    std::string name;
    bool isFloat = true;
    float current = 0.0f;
    std::string currentText;
    bool forced = false;
};

// The names of the file that an import did not apply, in file order, by reason.
struct TessaroPresetFileManager::ImportReport {
    std::vector<std::string> notSettings;
    std::vector<std::string> unknown;
    std::vector<std::string> notNumbers;

    bool Empty() const { return notSettings.empty() && unknown.empty() && notNumbers.empty(); }
};

struct TessaroPresetFileManager::Snapshot {
    struct Value {
        std::int32_t id;
        bool isFloat;
        float number;
        std::string text;
    };
    std::vector<Value> values;
};

TessaroPresetFileManager::TessaroPresetFileManager(TessaroController& controller,
                                                   IPresetFilePresenter& presenter, Sleep sleep)
    : mController(controller),
      mPresenter(presenter),
      mSleep(std::move(sleep)),
      mStop(std::make_shared<StopSignal>())
{}

TessaroPresetFileManager::~TessaroPresetFileManager()
{
    mStop->alive = false;
    {
        std::lock_guard<std::mutex> lock(mStop->mutex);
        mStop->stopping = true;
    }
    mStop->changed.notify_all();
    if (mJob.valid())
        mJob.wait();
}

void TessaroPresetFileManager::SetDeviceModel(const PresetFileModel& model)
{
    mModelName = model.deviceType;
    if (model.pauses)
        mPauses = *model.pauses;
}

bool TessaroPresetFileManager::CheckFile(const std::string& path)
{
    try {
        Present([](IPresetFilePresenter& presenter) { presenter.HideImportConfigWindow(); });
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Present([](IPresetFilePresenter& presenter) { presenter.ShowErrorPopup(kImportFailed); });
            return false;
        }
        const std::optional<PresetFileHeader> header = ReadPresetFileHeader(in);
        std::optional<PresetImportRefusal> refusal = header ? Refusal(*header)
                                                            : PresetImportRefusal{kUnreadableHeader, ""};
        if (!refusal)
            return true;
        Present([refusal = std::move(*refusal)](IPresetFilePresenter& presenter) {
            presenter.ShowImportError(refusal.message, refusal.subMessage);
        });
    } catch (const std::exception& error) {
        LOG_ERROR("preset", "Unexpected error while parsing the preset file header.. ", error.what());
    }
    return false;
}

void TessaroPresetFileManager::Export(const std::string& path)
{
    RunJob([this, path] { ExportFile(path); });
}

void TessaroPresetFileManager::Import(const std::string& path)
{
    // The controller counts the import as running until it hears of its end.
    if (!RunJob([this, path] { ImportFile(path); }))
        TellImportEnded();
}

bool TessaroPresetFileManager::RunJob(std::function<void()> job)
{
    if (mBusy) {
        LOG_WARNING("preset", "A preset file job is still running: the new one is not started.");
        return false;
    }
    mBusy = true;
    mJob = std::async(std::launch::async, [this, job = std::move(job)] {
        try {
            job();
            Pause(kBeforeLoadingScreenEnds);
            HideLoadingScreen();
        } catch (const std::exception& error) {
            LOG_ERROR("preset", "Preset file job failed: ", error.what());
            HideLoadingScreen();
            Present([text = std::string(error.what())](IPresetFilePresenter& presenter) {
                presenter.ShowErrorPopup(text);
            });
        }
        mController.CallInGuiThread([this, stop = mStop] {
            if (stop->alive)
                mBusy = false;
            return true;
        });
    });
    return true;
}

void TessaroPresetFileManager::HideLoadingScreen()
{
    try {
        mController.SetParameterInGuiThread(
            mController.Parameters().GetParam(std::string(kLoadingScreen)).mId, "", true, 0.0f);
    } catch (const std::exception& error) {
        LOG_ERROR("preset", "The loading screen could not be hidden: ", error.what());
    }
}

template <typename Result>
Result TessaroPresetFileManager::OnGuiThread(std::function<Result()> call)
{
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    auto outcome = std::make_shared<Outcome>();
    const std::shared_ptr<StopSignal> stop = mStop;
    const bool queued = mController.CallInGuiThread([stop, outcome, call = std::move(call)] {
        std::optional<Result> result;
        std::exception_ptr error;
        try {
            if (!stop->alive)
                throw std::runtime_error("The preset file manager has stopped.");
            result.emplace(call());
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(stop->mutex);
            outcome->result = std::move(result);
            outcome->error = error;
            outcome->done = true;
        }
        stop->changed.notify_all();
        return true;
    });
    if (!queued)
        throw std::runtime_error("The GUI thread takes no more calls.");
    std::unique_lock<std::mutex> lock(stop->mutex);
    stop->changed.wait(lock, [&] { return outcome->done || stop->stopping; });
    if (!outcome->done)
        throw std::runtime_error("The preset file manager has stopped.");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->result);
}

void TessaroPresetFileManager::Present(std::function<void(IPresetFilePresenter&)> show)
{
    mController.CallInGuiThread([stop = mStop, presenter = &mPresenter, show = std::move(show)] {
        if (stop->alive)
            show(*presenter);
        return true;
    });
}

void TessaroPresetFileManager::Pause(milliseconds duration)
{
    if (duration <= milliseconds(0))
        return;
    if (mSleep) {
        mSleep(duration);
        return;
    }
    std::unique_lock<std::mutex> lock(mStop->mutex);
    mStop->changed.wait_for(lock, duration, [this] { return mStop->stopping; });
}

std::string TessaroPresetFileManager::ComposeFile()
{
    return OnGuiThread<std::string>([this] {
        USBParameterSet& parameters = mController.Parameters();
        std::ostringstream out;
        out << ComposePresetFileHeader({mModelName, mController.GetCurrentIdentifier().serial,
                                        kPresetFileVersion, FirmwareText(parameters)});
        for (const USBParameter* parameter : ExportedParameters(parameters))
            out << parameter->mName << '\n' << parameter->mValue << '\n';
        return out.str();
    });
}

void TessaroPresetFileManager::ExportFile(const std::string& path)
{
    std::string text;
    try {
        text = ComposeFile();
    } catch (const std::exception& error) {
        LOG_ERROR("preset", "Export failed: ", error.what());
        throw std::runtime_error(kExportFailed);
    }
    if (!WriteFileAtomically(path, text))
        throw std::runtime_error(kExportFailed);
}

std::optional<PresetImportRefusal> TessaroPresetFileManager::Refusal(const PresetFileHeader& header)
{
    return CheckPresetFileHeader(header, mModelName, FirmwareText(mController.Parameters()));
}

void TessaroPresetFileManager::ImportFile(const std::string& path)
{
    // Whatever happens, the controller hears that the import has ended.
    struct ImportEnd {
        TessaroPresetFileManager& manager;
        ~ImportEnd() { manager.EndImport(); }
    } end{*this};

    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(kImportFailed);
    const std::optional<PresetFileHeader> header = ReadPresetFileHeader(in);
    // The unit may have changed since the file was checked.
    struct Start {
        std::optional<PresetImportRefusal> refusal;
        Snapshot snapshot;
    };
    Start start = OnGuiThread<Start>([this, &header] {
        Start result;
        result.refusal = header ? Refusal(*header) : PresetImportRefusal{kUnreadableHeader, ""};
        if (result.refusal)
            return result;
        mJobModelName = mModelName;
        mJobPauses = mPauses;
        USBParameterSet& parameters = mController.Parameters();
        for (const USBParameter* parameter : ExportedParameters(parameters))
            result.snapshot.values.push_back({parameter->mId, IsFloat(*parameter),
                                              parameter->mValue.GetFloat(),
                                              parameters.GetValueAsString(parameter->mId)});
        return result;
    });
    if (start.refusal) {
        Present([refusal = std::move(*start.refusal)](IPresetFilePresenter& presenter) {
            presenter.ShowImportError(refusal.message, refusal.subMessage);
        });
        return;
    }

    USBParameterSet& parameters = mController.Parameters();
    mController.SetParameterInGuiThread(parameters.GetParam(std::string(kLoadingScreen)).mId, "", true, 1.0f);
    mController.SetParameterInGuiThread(parameters.GetParam(std::string(kImporting)).mId, "", true, 1.0f);
    const std::streampos values = in.tellg();
    ImportReport report;
    try {
        ApplyImportedValues(in, &report);
        Pause(kBetweenPasses);
        in.clear();
        in.seekg(values);
        ApplyImportedValues(in, nullptr);
    } catch (const std::exception& error) {
        LOG_ERROR("preset", kImportInterrupted, " ", error.what());
        try {
            RestoreValues(start.snapshot);
        } catch (const std::exception&) {
            LOG_ERROR("preset", "Fail to restore presets after a failed import.");
        }
        throw std::runtime_error(kImportInterrupted);
    }
    if (!report.Empty())
        Report(report);
}

void TessaroPresetFileManager::Report(const ImportReport& report)
{
    std::string text = DescribeNames("Not settings of the unit", report.notSettings) +
                       DescribeNames("Unknown to the unit", report.unknown) +
                       DescribeNames("Not a number", report.notNumbers);
    text.pop_back();
    LOG_WARNING("preset", kNotAllApplied, " ", text);
    Present([text = std::move(text)](IPresetFilePresenter& presenter) {
        presenter.ShowImportError(kNotAllApplied, text);
    });
}

void TessaroPresetFileManager::ApplyImportedValues(std::istream& in, ImportReport* report)
{
    using Use = ImportedParameter::Use;
    std::string name;
    std::string value;
    while (ReadPresetFileLine(in, name) && ReadPresetFileLine(in, value)) {
        const auto parameter = OnGuiThread<ImportedParameter>([this, &name] {
            USBParameterSet& parameters = mController.Parameters();
            const USBParameter* found = nullptr;
            try {
                found = &parameters.GetParam(name);
            } catch (const std::out_of_range&) {
                return ImportedParameter{Use::Unknown};
            }
            if (!found->HasFlag(kFlagExportable))
                return ImportedParameter{Use::NotASetting};
            if (!OptionAllows(parameters, *found))
                return ImportedParameter{Use::OptionOff};
            return ImportedParameter{Use::Apply,
                                     found->mId,
                                     found->mName,
                                     IsFloat(*found),
                                     found->mValue.GetFloat(),
                                     parameters.GetValueAsString(found->mId),
                                     found->HasFlag(kFlagForcedImport)};
        });
        switch (parameter.use) {
            case Use::Apply:
                ApplyImportedValue(parameter, value, report);
                break;
            case Use::NotASetting:
                if (report)
                    report->notSettings.push_back(name);
                break;
            case Use::Unknown:
                if (report)
                    report->unknown.push_back(name);
                break;
            case Use::OptionOff:
                break;
        }
    }
    if (mJobModelName == "TSRack16")
        Pause(kAfterRackPass);
}

void TessaroPresetFileManager::ApplyImportedValue(const ImportedParameter& parameter,
                                                  const std::string& value, ImportReport* report)
{
    if (!parameter.isFloat) {
        if (value != parameter.currentText || parameter.forced) {
            Write(parameter.id, value, 0.0f);
            Pause(mJobPauses.afterParameter);
        }
        return;
    }
    const std::optional<float> number = ReadWholeNumber<float>(value);
    if (!number) {
        LOG_WARNING("preset", "Fail to read float value of param with id=", parameter.id, ".");
        if (report)
            report->notNumbers.push_back(parameter.name);
        return;
    }
    if (parameter.name == "Sample Rate") {
        WriteImportedValue(*number, parameter.id, parameter.current);
        Pause(mJobPauses.afterSampleRate);
        return;
    }
    if (std::fabs(parameter.current - *number) <= kEqualWithin && !parameter.forced)
        return;
    if (parameter.name == "Clock Source") {
        // The 0xE502 takes its clock source only after its digital input.
        if (mJobModelName == "TS2") {
            mDeferredClock = DeferredWrite{parameter.id, *number};
            return;
        }
        WriteImportedValue(*number, parameter.id, parameter.current);
        Pause(mJobPauses.afterClock);
        return;
    }
    WriteImportedValue(*number, parameter.id, parameter.current);
    if (parameter.name != "Digital In") {
        Pause(mJobPauses.afterParameter);
        return;
    }
    Pause(mJobPauses.afterClock);
    if (mDeferredClock) {
        WriteImportedValue(mDeferredClock->value, mDeferredClock->id, 0.0f);
        Pause(mJobPauses.afterClock / 3);
    }
}

void TessaroPresetFileManager::WriteImportedValue(float value, std::int32_t id, float current)
{
    const bool stepped = mJobModelName == "TS2" &&
                         std::find(std::begin(kTs2SteppedIds), std::end(kTs2SteppedIds), id) !=
                             std::end(kTs2SteppedIds);
    if (!stepped) {
        Write(id, "", value);
        return;
    }
    long steps = std::lround((value - current) * 2.0f);
    if (steps < 0)
        steps += 3;
    for (long step = 0; step < steps; ++step) {
        Write(id, "", 0.5f);
        Pause(kStepPause);
    }
}

void TessaroPresetFileManager::Write(std::int32_t id, const std::string& text, float value)
{
    if (!mController.SetParameterInGuiThread(id, text, false, value))
        throw std::runtime_error("The GUI thread takes no more calls.");
}

void TessaroPresetFileManager::RestoreValues(const Snapshot& snapshot)
{
    OnGuiThread<bool>([this, &snapshot] {
        USBParameterSet& parameters = mController.Parameters();
        for (const Snapshot::Value& saved : snapshot.values) {
            const USBParameter* live = nullptr;
            try {
                live = &parameters.GetParam(saved.id);
            } catch (const std::out_of_range&) {
                continue;
            }
            if (saved.isFloat && live->mValue.GetFloat() != saved.number)
                mController.SetParameterInGuiThread(saved.id, "", false, saved.number);
            else if (!saved.isFloat && parameters.GetValueAsString(saved.id) != saved.text)
                mController.SetParameterInGuiThread(saved.id, saved.text, false, 0.0f);
        }
        return true;
    });
}

void TessaroPresetFileManager::EndImport()
{
    mDeferredClock.reset();
    TellImportEnded();
}

void TessaroPresetFileManager::TellImportEnded()
{
    try {
        USBParameterSet& parameters = mController.Parameters();
        const std::int32_t sentinel = parameters.GetParam(std::string(kImportSentinel)).mId;
        // Posted, so that it reaches the parameter worker behind the imported values.
        if (!mController.CallInGuiThread([controller = &mController, sentinel] {
                controller->ApplyParameterChange(1.0f, sentinel, "", false);
                return true;
            }))
            mController.ApplyParameterChange(1.0f, sentinel, "", false);
        mController.SetParameterInGuiThread(parameters.GetParam(std::string(kImporting)).mId, "", true, 0.0f);
    } catch (const std::exception& error) {
        LOG_ERROR("preset", "The end of the import could not be told: ", error.what());
    }
}

}  // namespace Velmara::Tessaro

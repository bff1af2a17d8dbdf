/*
 * Writes the unit's exportable settings to a preset file and applies a file or the factory values
 * to the unit. One job at a time runs on a background thread, which has parameter values read and
 * plans made on the GUI thread and posts its writes there. An import is checked as a whole and
 * becomes either a plan or a refusal; ApplyPreset then takes a snapshot, applies the plan in two
 * passes and goes back to the snapshot on an error. The stop signal is shared with the posted
 * calls, so those that run after the manager is gone do nothing with it.
 */
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/USBParameter.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Tables.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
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
constexpr const char* kNotAllApplied = "Some values of the selected file were not applied.";
// Names of one kind that the report lists; the rest are counted.
constexpr std::size_t kReportedNames = 8;
// A number that went through text may come back with slightly different last digits, so values
// this close count as equal.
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

// The lowest and highest value a number parameter holds, as the export writes it, and whether it
// may hold the unit's field word.
struct HeldRange {
    int lowest = 0;
    int highest = 1;
    bool fieldWord = false;
};

// A switch or plain value of the program's own whose description gives no items and no mapping
// range holds the unit's field word on the models that keep their fields as read (a routing
// source, a cue selection): 0 to 65535. Every other number parameter holds its normalised value,
// 0 for its description's minimum or first item, 1 for its maximum or last item. (Such a
// description is also a pan's, which holds its normalised value.)
HeldRange HeldRangeOf(const USBParameter& parameter)
{
    const bool plain = parameter.mIsApplication && parameter.mItems.empty() &&
                       (parameter.mValType == ValType::Value || parameter.mValType == ValType::Bitfield) &&
                       parameter.mRange.mMin == 0.0f && parameter.mRange.mMax == 1.0f;
    // A plain parameter accepts 0 to 65535 and is marked for the field word checks; the others
    // accept 0 to 1.
    return {0, plain ? 65535 : 1, plain};
}

// The words the model lists for a parameter that holds its field word (the rack's routings, with
// 0, the word of an output never routed); none where it lists none.
std::optional<std::vector<std::uint16_t>> FieldWordChoices(const std::string& model,
                                                           const USBParameter& parameter)
{
    if (model != "TSRack16")
        return std::nullopt;
    auto choices = TsRack16::RoutingChoices(parameter.mName);
    // The 0 is added only to an existing list, so that "no list" stays different from a list that
    // holds just 0.
    if (choices)
        choices->push_back(0);
    return choices;
}

// Why a field word's value is refused: above 1 it can only be a word, which is whole (1 and below
// it may be a normalised value); where the model lists the words, it is one of them.
std::optional<std::string> FieldWordFault(const std::string& model, const USBParameter& parameter,
                                          float number)
{
    // 1.5 is refused here, while 0.5 passes as a possible normalised value.
    if (number > 1.0f && number != std::trunc(number))
        return "is not a whole number";
    const auto choices = FieldWordChoices(model, parameter);
    // Each 16-bit word has an exact float form, so the comparison needs no tolerance. Where the
    // model lists words, a 0.5 that passed the test above is refused here.
    if (choices && std::none_of(choices->begin(), choices->end(),
                                [number](std::uint16_t word) { return static_cast<float>(word) == number; }))
        return "is not one of its choices";
    return std::nullopt;
}

// Why a number parameter's value line is refused; none for a value the parameter holds.
std::optional<std::string> NumberValueFault(const std::string& model, const USBParameter& parameter,
                                            const std::optional<float>& number)
{
    // Tested before the range, because NaN compares false with both limits and would pass as
    // inside.
    if (!number || !std::isfinite(*number))
        return "is not a number";
    const HeldRange range = HeldRangeOf(parameter);
    // For a plain parameter 70000 is refused as outside "0 to 65535"; for the others 1.2 is
    // outside "0 to 1".
    if (*number < static_cast<float>(range.lowest) || *number > static_cast<float>(range.highest))
        return "is outside its range, " + std::to_string(range.lowest) + " to " +
               std::to_string(range.highest);
    return range.fieldWord ? FieldWordFault(model, parameter, *number) : std::nullopt;
}

std::string FirmwareText(USBParameterSet& parameters)
{
    try {
        // A unit without this parameter gives an empty text, which goes into the header and the
        // header check as it is.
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
    // The first option flag found decides alone; a parameter with none of the three is imported in
    // any case.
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
    // The pointers lead into the live parameter maps, so the list must be used within the
    // GUI-thread call that made it and not kept.
    std::vector<const USBParameter*> exported;
    for (const ParameterMap* map :
         {&parameters.GetBaseParams(), &static_cast<const USBParameterSet&>(parameters).GetDeviceParams()})
        for (const auto& [id, parameter] : *map)
            if (parameter.HasFlag(kFlagExportable))
                exported.push_back(&parameter);
    // A stable partition keeps the order inside both groups. The order matters beyond the file: an
    // import keeps the file's order, so the cascading parameters are also written first.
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
    // Ten names give eight names and "and 2 more".
    const std::size_t shown = std::min(names.size(), kReportedNames);
    for (std::size_t i = 0; i < shown; ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > shown)
        text += " and " + std::to_string(names.size() - shown) + " more";
    // The closing space separates this part from the next one; Report takes the last space off.
    return text + ". ";
}

}  // namespace

// Held through a shared pointer by the manager and by each call it posts, so it outlives the
// manager for as long as a call is still queued. The mutex guards both the stopping flag and the
// outcomes that OnGuiThread waits for.
struct TessaroPresetFileManager::StopSignal {
    // Read by posted calls before they touch the manager or the presenter.
    std::atomic<bool> alive{true};
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
};

// A value of the file that the import applies, with its parameter as the plan found it.
struct TessaroPresetFileManager::PlannedValue {
    // The id is kept, not a pointer: each pass looks the parameter up again, as the set may change
    // between GUI-thread calls.
    std::int32_t id = -1;
    std::string name;
    std::string text;
    std::optional<float> number;  // a number parameter's value
    // Written even when the unit already holds the value.
    bool forced = false;
};

// What a pass reads of a planned value's parameter on the GUI thread.
struct TessaroPresetFileManager::CurrentValue {
    float number = 0.0f;
    std::string text;
};

// The next value of a pass to apply (the number of values when there is none) and its parameter.
struct TessaroPresetFileManager::NextValue {
    std::size_t index = 0;
    CurrentValue current;
};

// The names of the file that an import leaves out, in file order, by reason.
struct TessaroPresetFileManager::ImportReport {
    std::vector<std::string> notSettings;
    std::vector<std::string> unknown;

    bool Empty() const { return notSettings.empty() && unknown.empty(); }
};

// What an import writes, and what of the file it leaves out.
struct TessaroPresetFileManager::Plan {
    std::vector<PlannedValue> values;
    ImportReport report;
};

// The file CheckFile passed last, with what the import of it writes, for the Import that follows.
struct TessaroPresetFileManager::CheckedFile {
    std::string path;
    // Together with the size this tells whether the file is still the one that was checked.
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
    PresetFileHeader header;
    Plan plan;
};

// The exportable values as they were before the first write of an import, for RestoreValues.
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
    // Cleared before the waiters are woken. A job may then give up on a queued call whose captured
    // references are about to end, and that call finds the flag down and leaves them alone.
    mStop->alive = false;
    {
        std::lock_guard<std::mutex> lock(mStop->mutex);
        // Set under the mutex, so that a waiter between its test and its sleep cannot miss the
        // notification.
        mStop->stopping = true;
    }
    mStop->changed.notify_all();
    // The job uses the manager, so it must end before the members go. A job that waits for the GUI
    // thread was released above; otherwise a destructor running on that thread would wait forever.
    if (mJob.valid())
        mJob.wait();
}

void TessaroPresetFileManager::SetDeviceModel(const PresetFileModel& model)
{
    mModelName = model.deviceType;
    // A model without pauses keeps the ones set before.
    if (model.pauses)
        mPauses = *model.pauses;
}

bool TessaroPresetFileManager::CheckFile(const std::string& path)
{
    // Dropped first, so a failed check leaves no plan of an earlier file behind.
    mChecked.reset();
    try {
        Present([](IPresetFilePresenter& presenter) { presenter.HideImportConfigWindow(); });
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Present([](IPresetFilePresenter& presenter) { presenter.ShowErrorPopup(kImportFailed); });
            return false;
        }
        auto read = ReadPresetFile(in);
        auto planned = MakePlan(read);
        if (auto* plan = std::get_if<Plan>(&planned)) {
            std::error_code error;
            const auto modified = std::filesystem::last_write_time(path, error);
            const auto size = std::filesystem::file_size(path, error);
            // With an error nothing is kept, but the file still passes; Import then reads and
            // checks it again.
            if (!error)
                mChecked = std::make_shared<const CheckedFile>(CheckedFile{
                    path, modified, size, std::get<PresetFileContent>(read).header, std::move(*plan)});
            return true;
        }
        ShowRefusal(std::get<PresetImportRefusal>(std::move(planned)));
    } catch (const std::exception& error) {
        // The exception ends here with a log line, and the caller sees false as for a refused
        // file.
        LOG_ERROR("preset", "Unexpected error while parsing the preset file header.. ", error.what());
    }
    return false;
}

void TessaroPresetFileManager::LoadFactoryPreset()
{
    // The factory values are gathered inside ApplyPreset's GUI-thread call, so they are those of
    // the unit open at that moment, and they pass the same checks as a file.
    if (!RunJob([this] { ApplyPreset([this] { return MakePlan(FactoryPreset()); }); }))
        TellImportEnded();
}

void TessaroPresetFileManager::Export(const std::string& path)
{
    // An export sets no import state, so nothing has to be told when the job is not started.
    RunJob([this, path] { ExportFile(path); });
}

void TessaroPresetFileManager::Import(const std::string& path)
{
    // The controller counts the import as running until it hears of its end.
    std::shared_ptr<const CheckedFile> checked = std::move(mChecked);
    // A plan made for another path is not used. The move above has emptied the member, so a plan
    // serves one import at most.
    if (checked != nullptr && checked->path != path)
        checked.reset();
    if (!RunJob([this, path, checked] { ImportFile(path, checked); }))
        TellImportEnded();
}

bool TessaroPresetFileManager::RunJob(std::function<void()> job)
{
    // Stays set until the job's last posted call has run on the GUI thread, so a new job is
    // refused until then.
    if (mBusy) {
        LOG_WARNING("preset", "A preset file job is still running: the new one is not started.");
        return false;
    }
    mBusy = true;
    // Assigning the new future waits for the thread of the previous job if it is still ending.
    // That job has posted its end by then, so the wait is short.
    mJob = std::async(std::launch::async, [this, job = std::move(job)] {
        try {
            job();
            // Only a job that succeeded keeps the loading screen up for this time; after a failure
            // it is hidden at once, ahead of the error popup.
            Pause(kBeforeLoadingScreenEnds);
            HideLoadingScreen();
        } catch (const std::exception& error) {
            LOG_ERROR("preset", "Preset file job failed: ", error.what());
            HideLoadingScreen();
            // The text is copied, because the exception no longer exists when the posted call
            // runs.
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
    // Nothing may escape from here: RunJob also calls this while it handles an error, and an
    // exception would skip the call that clears mBusy.
    try {
        mController.SetParameterInGuiThread(
            mController.Parameters().GetParam(std::string(kLoadingScreen)).mId, "", true, 0.0f);
    } catch (const std::exception& error) {
        LOG_ERROR("preset", "The loading screen could not be hidden: ", error.what());
    }
}

// Runs the call on the GUI thread, waits for it and hands back its result, or throws its exception
// on the job's thread. It also throws when the call cannot be queued or the manager is stopping,
// so a job ends by an ordinary exception.
template <typename Result>
Result TessaroPresetFileManager::OnGuiThread(std::function<Result()> call)
{
    struct Outcome {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    // Shared, because the waiting side may leave on a stop while the queued call still has its
    // outcome to write.
    auto outcome = std::make_shared<Outcome>();
    const std::shared_ptr<StopSignal> stop = mStop;
    const bool queued = mController.CallInGuiThread([stop, outcome, call = std::move(call)] {
        std::optional<Result> result;
        std::exception_ptr error;
        try {
            // Thrown before the call itself runs, as its captures may already be gone.
            if (!stop->alive)
                throw std::runtime_error("The preset file manager has stopped.");
            result.emplace(call());
        } catch (...) {
            error = std::current_exception();
        }
        {
            // The outcome is written under the mutex that the waiting side holds while it tests
            // done.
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
    // The wait ends on the result or on a stop, whichever comes first.
    stop->changed.wait(lock, [&] { return outcome->done || stop->stopping; });
    // Tested by done and not by stopping, so a result that arrived in time is still used.
    if (!outcome->done)
        throw std::runtime_error("The preset file manager has stopped.");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    return std::move(*outcome->result);
}

// Posts and does not wait, so a popup does not hold up the job. Whether the call was queued is not
// passed on.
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
    // A pause of zero returns without calling the sleep function.
    if (duration <= milliseconds(0))
        return;
    if (mSleep) {
        mSleep(duration);
        return;
    }
    std::unique_lock<std::mutex> lock(mStop->mutex);
    // Ends early when the destructor sets stopping; the test in the lambda also covers spurious
    // wake-ups.
    mStop->changed.wait_for(lock, duration, [this] { return mStop->stopping; });
}

std::string TessaroPresetFileManager::ComposeFile()
{
    // The whole text is composed in one GUI-thread call, so no value changes on that thread
    // halfway through the file.
    return OnGuiThread<std::string>([this] {
        USBParameterSet& parameters = mController.Parameters();
        std::ostringstream out;
        out << ComposePresetFileHeader({mModelName, mController.GetCurrentIdentifier().serial,
                                        kPresetFileVersion, FirmwareText(parameters)});
        // Each setting takes two lines, its name and then its value.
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
        // The cause goes to the log; the user sees the general text, which RunJob shows in its
        // popup.
        LOG_ERROR("preset", "Export failed: ", error.what());
        throw std::runtime_error(kExportFailed);
    }
    if (!WritePresetFile(path, text))
        throw std::runtime_error(kExportFailed);
}

std::variant<TessaroPresetFileManager::Plan, PresetImportRefusal> TessaroPresetFileManager::MakePlan(
    const std::variant<PresetFileContent, PresetImportRefusal>& read)
{
    if (const auto* refusal = std::get_if<PresetImportRefusal>(&read))
        return *refusal;
    const PresetFileContent& content = std::get<PresetFileContent>(read);
    USBParameterSet& parameters = mController.Parameters();
    // Checked before the damage, so a file made for another model is refused for that reason even
    // when its values are also damaged.
    if (auto refusal = CheckPresetFileHeader(content.header, mModelName, FirmwareText(parameters)))
        return std::move(*refusal);
    if (content.damage)
        return *content.damage;
    Plan plan;
    for (const PresetFileValue& value : content.values) {
        const USBParameter* found = nullptr;
        try {
            found = &parameters.GetParam(value.name);
        } catch (const std::out_of_range&) {
            // A name the unit does not know is listed in the report and does not refuse the file.
            plan.report.unknown.push_back(value.name);
            continue;
        }
        if (!found->HasFlag(kFlagExportable)) {
            plan.report.notSettings.push_back(value.name);
            continue;
        }
        // Id, name and the forced flag are copied out, since the plan outlives this lookup.
        PlannedValue planned{found->mId, found->mName, value.value, std::nullopt,
                             found->HasFlag(kFlagForcedImport)};
        if (IsFloat(*found)) {
            planned.number = ReadWholeNumber<float>(value.value);
            if (const std::optional<std::string> fault =
                    NumberValueFault(mModelName, *found, planned.number)) {
                LOG_WARNING("preset", "Fail to read float value of param with id=", found->mId, ": ",
                            value.value, " ", *fault, ".");
                return DamagedPresetFile("Line " + std::to_string(value.line + 1) + ": the value of " +
                                         value.name + " " + *fault + ".");
            }
        }
        plan.values.push_back(std::move(planned));
    }
    return plan;
}

PresetFileContent TessaroPresetFileManager::FactoryPreset()
{
    USBParameterSet& parameters = mController.Parameters();
    PresetFileContent content{
        {mModelName, "", kPresetFileVersion, FirmwareText(parameters)}, {}, std::nullopt};
    for (const USBParameter* parameter : ExportedParameters(parameters)) {
        // The unit keeps the clock it runs on: a new rate or source makes the computer open it again.
        if (parameter->GetType() == USBParameterType::SampleRate ||
            parameter->GetType() == USBParameterType::Clock)
            continue;
        // The line number is 0, as there is no file behind these values.
        content.values.push_back({parameter->mName, parameter->GetDefaultValueAsString(), 0});
    }
    return content;
}

void TessaroPresetFileManager::ShowRefusal(PresetImportRefusal refusal)
{
    // Logged first, because the next statement moves the texts away.
    LOG_WARNING("preset", "Preset file refused: ", refusal.message, " ", refusal.subMessage);
    Present([refusal = std::move(refusal)](IPresetFilePresenter& presenter) {
        presenter.ShowImportError(refusal.message, refusal.subMessage);
    });
}

void TessaroPresetFileManager::ImportFile(const std::string& path)
{
    ImportFile(path, nullptr);
}

void TessaroPresetFileManager::ImportFile(const std::string& path, std::shared_ptr<const CheckedFile> checked)
{
    std::error_code error;
    // The error is tested after each call, because the second call overwrites what the first one
    // reported.
    if (checked != nullptr && std::filesystem::last_write_time(path, error) == checked->modified && !error &&
        std::filesystem::file_size(path, error) == checked->size && !error) {
        // The file is as it was checked: its plan is checked against the unit again.
        ApplyPreset([this, checked]() -> std::variant<Plan, PresetImportRefusal> {
            // Another unit or firmware may be open since the check, so the header is compared once
            // more before the plan is used.
            if (auto refusal = CheckPresetFileHeader(checked->header, mModelName,
                                                     FirmwareText(mController.Parameters())))
                return std::move(*refusal);
            return checked->plan;
        });
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // ApplyPreset, which otherwise tells the end of the import, is not reached on this path.
        EndImport();
        throw std::runtime_error(kImportFailed);
    }
    // The whole file is read and checked against the unit (it may have changed since the check)
    // before anything is written.
    auto read = std::make_shared<std::variant<PresetFileContent, PresetImportRefusal>>(ReadPresetFile(in));
    // The content is shared because std::function needs a copyable callable; each copy refers to
    // the same content.
    ApplyPreset([this, read] { return MakePlan(*read); });
}

void TessaroPresetFileManager::ApplyPreset(std::function<std::variant<Plan, PresetImportRefusal>()> makePlan)
{
    // Whatever happens, the controller hears that the import has ended.
    struct ImportEnd {
        TessaroPresetFileManager& manager;
        // Runs on every way out: after a refusal, after both passes and after an exception.
        ~ImportEnd() { manager.EndImport(); }
    } end{*this};

    struct Start {
        std::variant<Plan, PresetImportRefusal> planned;
        Snapshot snapshot;
    };
    // Plan and snapshot are made in one GUI-thread call, so both describe the same unit in the
    // same state.
    Start start = OnGuiThread<Start>([this, &makePlan] {
        Start result{makePlan(), {}};
        if (std::holds_alternative<PresetImportRefusal>(result.planned))
            return result;
        // The job works with copies, as SetDeviceModel may change the members while it runs.
        mJobModelName = mModelName;
        mJobPauses = mPauses;
        USBParameterSet& parameters = mController.Parameters();
        for (const USBParameter* parameter : ExportedParameters(parameters))
            result.snapshot.values.push_back({parameter->mId, IsFloat(*parameter),
                                              parameter->mValue.GetFloat(),
                                              parameters.GetValueAsString(parameter->mId)});
        return result;
    });
    if (auto* refusal = std::get_if<PresetImportRefusal>(&start.planned)) {
        // No value has been written yet, so there is nothing to restore.
        ShowRefusal(std::move(*refusal));
        return;
    }
    const Plan& plan = std::get<Plan>(start.planned);

    USBParameterSet& parameters = mController.Parameters();
    // Both flags are shown only and are not applied.
    mController.SetParameterInGuiThread(parameters.GetParam(std::string(kLoadingScreen)).mId, "", true, 1.0f);
    mController.SetParameterInGuiThread(parameters.GetParam(std::string(kImporting)).mId, "", true, 1.0f);
    try {
        ApplyImportedValues(plan);
        // The second pass compares again after this time. It writes what still differs from the
        // file, besides the sample rate and the forced values, which are written in both passes.
        Pause(kBetweenPasses);
        ApplyImportedValues(plan);
    } catch (const std::exception& error) {
        LOG_ERROR("preset", kImportInterrupted, " ", error.what());
        try {
            // Values written before the error go back to the snapshot. A restore that fails is
            // only logged, and the job reports the interrupted import either way.
            RestoreValues(start.snapshot);
        } catch (const std::exception&) {
            LOG_ERROR("preset", "Fail to restore presets after a failed import.");
        }
        throw std::runtime_error(kImportInterrupted);
    }
    if (!plan.report.Empty())
        Report(plan.report);
}

void TessaroPresetFileManager::Report(const ImportReport& report)
{
    std::string text = DescribeNames("Not settings of the unit", report.notSettings) +
                       DescribeNames("Unknown to the unit", report.unknown);
    // Takes off the closing space of the last part. The caller makes sure that the report is not
    // empty, so there is a character to remove.
    text.pop_back();
    LOG_WARNING("preset", kNotAllApplied, " ", text);
    Present([text = std::move(text)](IPresetFilePresenter& presenter) {
        presenter.ShowImportError(kNotAllApplied, text);
    });
}

void TessaroPresetFileManager::ApplyImportedValues(const Plan& plan)
{
    // Each GUI-thread call reads on from the given value to the next one to apply; the values it
    // passes over are left as they are, so nothing can change them between their reads.
    for (std::size_t from = 0; from < plan.values.size();) {
        const NextValue next =
            OnGuiThread<NextValue>([this, &plan, from] { return FindNextToApply(plan, from); });
        // An index equal to the number of values says that nothing is left to apply.
        if (next.index == plan.values.size())
            break;
        ApplyImportedValue(plan.values[next.index], next.current);
        // With five values and index 2 applied, the next call reads on from index 3.
        from = next.index + 1;
    }
    if (mJobModelName == "TSRack16")
        Pause(kAfterRackPass);
}

TessaroPresetFileManager::NextValue TessaroPresetFileManager::FindNextToApply(const Plan& plan,
                                                                              std::size_t from)
{
    USBParameterSet& parameters = mController.Parameters();
    for (std::size_t index = from; index < plan.values.size(); ++index) {
        const PlannedValue& planned = plan.values[index];
        // Throws when the unit's set no longer has the id, which interrupts the import and starts
        // the restore.
        const USBParameter& parameter = parameters.GetParam(planned.id);
        // The option is read anew for each value, so one switched off during the import holds back
        // the values still to come.
        if (!OptionAllows(parameters, parameter))
            continue;
        CurrentValue current{parameter.mValue.GetFloat(), parameters.GetValueAsString(planned.id)};
        if (ChangesTheUnit(planned, current))
            return {index, std::move(current)};
    }
    return {plan.values.size(), {}};
}

bool TessaroPresetFileManager::ChangesTheUnit(const PlannedValue& planned, const CurrentValue& current)
{
    // Texts must match exactly.
    if (!planned.number)
        return planned.text != current.text || planned.forced;
    // The sample rate counts as a change even when it is equal. For the others a current 0.5 and a
    // file value of 0.500001 differ by less than the tolerance, so nothing is written unless the
    // value is forced.
    return planned.name == "Sample Rate" || std::fabs(current.number - *planned.number) > kEqualWithin ||
           planned.forced;
}

void TessaroPresetFileManager::ApplyImportedValue(const PlannedValue& planned, const CurrentValue& current)
{
    if (!planned.number) {
        Write(planned.id, planned.text, 0.0f);
        Pause(mJobPauses.afterParameter);
        return;
    }
    const float number = *planned.number;
    if (planned.name == "Sample Rate") {
        WriteImportedValue(number, planned.id, current.number);
        Pause(mJobPauses.afterSampleRate);
        return;
    }
    if (planned.name == "Clock Source") {
        // The 0xE502 takes its clock source only after its digital input.
        if (mJobModelName == "TS2") {
            // Kept for the "Digital In" branch below; nothing has been sent, so no pause follows.
            mDeferredClock = DeferredWrite{planned.id, number};
            return;
        }
        WriteImportedValue(number, planned.id, current.number);
        Pause(mJobPauses.afterClock);
        return;
    }
    WriteImportedValue(number, planned.id, current.number);
    if (planned.name != "Digital In") {
        Pause(mJobPauses.afterParameter);
        return;
    }
    // The digital input gets the longer clock pause, and the clock source that was held back is
    // written only after it.
    Pause(mJobPauses.afterClock);
    if (mDeferredClock) {
        WriteImportedValue(mDeferredClock->value, mDeferredClock->id, 0.0f);
        // A clock pause of 3000 ms gives 1000 ms here.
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
    // Positions lie 0.5 apart, so twice the difference is the number of steps: from 0 to 1 it
    // takes 2.
    long steps = std::lround((value - current) * 2.0f);
    // The switch moves one way only and is taken round: from 1 to 0.5 gives -1, plus 3 makes 2
    // steps, by way of 0.
    if (steps < 0)
        steps += 3;
    for (long step = 0; step < steps; ++step) {
        // Here 0.5 means "one position on" and is not the position wanted. Equal values give no
        // steps, so even a forced value then writes nothing.
        Write(id, "", 0.5f);
        Pause(kStepPause);
    }
}

void TessaroPresetFileManager::Write(std::int32_t id, const std::string& text, float value)
{
    // Posted as a value to apply, so it is stored and then handed on to the unit. A false result
    // throws, which ends the pass and leads to the restore.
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
                // The set may belong to another unit by now; an id it does not have is passed over
                // and the rest is still restored.
                continue;
            }
            // An exact comparison is enough, as both numbers come straight from the parameters
            // without passing through text. Values the import left alone are not written again.
            if (saved.isFloat && live->mValue.GetFloat() != saved.number)
                mController.SetParameterInGuiThread(saved.id, "", false, saved.number);
            else if (!saved.isFloat && parameters.GetValueAsString(saved.id) != saved.text)
                mController.SetParameterInGuiThread(saved.id, saved.text, false, 0.0f);
        }
        // The result carries no meaning; OnGuiThread needs a value to hand back.
        return true;
    });
}

void TessaroPresetFileManager::EndImport()
{
    // A clock source still held back must not be written by the next import.
    mDeferredClock.reset();
    TellImportEnded();
}

void TessaroPresetFileManager::TellImportEnded()
{
    // This also runs from the destructor of ImportEnd, where an escaping exception would end the
    // program.
    try {
        USBParameterSet& parameters = mController.Parameters();
        const std::int32_t sentinel = parameters.GetParam(std::string(kImportSentinel)).mId;
        // Posted, so that it reaches the parameter worker behind the imported values.
        if (!mController.CallInGuiThread([controller = &mController, sentinel] {
                // Uses the controller and not the manager, so the call needs no stop signal. The
                // value 1 is above the limit at which ProcessParameterRecord ends the import.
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

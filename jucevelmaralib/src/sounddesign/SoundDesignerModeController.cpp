/*
 * Runs the sound-design operations one at a time and publishes their status. RunTask either runs
 * an operation on the calling thread or posts it to the worker, and the atomic task state decides
 * which requests are accepted. A worker task ends as Finished and stays so until
 * CompleteFinishedTask tells the observers and frees the runner. Cancelling sets the state and
 * also aborts a pending wait for the message lock, so a blocked save can end.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/system/Resources.h"
#include "basictools/system/SpellChecker.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/CancellableMessageLock.h"

#include <exception>
#include <future>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
constexpr const char* kTaskRunning = "A task is running. Wait or cancel it";
}

SoundDesignerModeController::SoundDesignerModeController(IPresetManager* presetManager, const int& productId)
    : mPresetManager(presetManager), mProductId(productId), mTaskThread("gui", "Sound design task failed")
{
    mErrors.rootFolder = GetPresetsFolder();
    mWarnings.rootFolder = mErrors.rootFolder;
    mResourcesFolder = Resources::GetInstance()->GetResourcesFolder();
    mSpellChecker = SpellChecker::FromResources();
    // Started last, once the folders and the spell checker that tasks use are in place.
    mTaskThread.Start();
}

std::string SoundDesignerModeController::GetPresetsFolder() const
{
    return mPresetManager != nullptr ? mPresetManager->GetUserPresetsFolder() : GetPresetsRootFolder();
}

SoundDesignerModeController::~SoundDesignerModeController()
{
    // The state is set before the abort, so a save that registers its lock later still sees the
    // cancel. Stop comes last because it waits for the task, which could otherwise be stuck
    // waiting for the message lock.
    mTaskState.store(TaskState::CancelRequested);
    {
        std::lock_guard guard(mLockMutex);
        if (mWaitingLock != nullptr)
            mWaitingLock->Abort();
    }
    mTaskThread.Stop();
}

void SoundDesignerModeController::OnPresetValidated(const ValidationResults&, const ValidationResults&,
                                                    const PresetData&)
{}

void SoundDesignerModeController::RunTask(const std::function<void()>& operation, bool inThread)
{
    const TaskState state = mTaskState.load();
    // A threaded request during a cancel is dropped without a message, so the status text stays as
    // it was.
    if (state == TaskState::Running || state == TaskState::CancelRequested) {
        // A task on the calling thread would share the worker's data with it: declined as well.
        if (state == TaskState::Running || !inThread)
            DeclineTask();
        return;
    }
    if (inThread) {
        // In state Finished nothing starts: the observers must hear of the previous task first.
        if (state == TaskState::Idle)
            RunOnWorker(operation);
        return;
    }
    mTaskState.store(TaskState::Running);
    mProgress.store(0.0);
    ShowTaskProgress();
    RunGuarded(operation);
    // The state is still Running here, so an observer that calls RunTask from its callback is
    // declined.
    NotifyTaskFinished();
    mTaskState.store(TaskState::Idle);
}

void SoundDesignerModeController::DeclineTask()
{
    SetMessage(kTaskRunning, MessageKind::Warning);
    ShowTaskProgress();
}

void SoundDesignerModeController::RunOnWorker(const std::function<void()>& operation)
{
    // Set before posting; set afterwards, it could overwrite the Finished of a quick task and
    // block the runner for good.
    mTaskState.store(TaskState::Running);
    mProgress.store(0.0);
    ShowTaskProgress();
    // The operation is captured by copy because the caller's reference may be gone when the worker
    // gets to it.
    mTaskThread.Post([this, operation] {
        RunGuarded(operation);
        mTaskState.store(TaskState::Finished);
    });
}

// An operation that throws must still end its task, or no other task could ever start.
void SoundDesignerModeController::RunGuarded(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception& e) {
        SetMessage(e.what(), MessageKind::Error);
    } catch (...) {
        SetMessage("Unknown error", MessageKind::Error);
    }
}

void SoundDesignerModeController::RequestCancel()
{
    TaskState running = TaskState::Running;
    // The exchange succeeds only from Running. A plain store could replace Finished, and then
    // CompleteFinishedTask would never return the state to Idle.
    if (!mTaskState.compare_exchange_strong(running, TaskState::CancelRequested))
        return;
    std::lock_guard guard(mLockMutex);
    if (mWaitingLock != nullptr)
        mWaitingLock->Abort();
}

bool SoundDesignerModeController::CompleteFinishedTask()
{
    if (mTaskState.load() != TaskState::Finished)
        return false;
    NotifyTaskFinished();
    mTaskState.store(TaskState::Idle);
    return true;
}

void SoundDesignerModeController::WaitForWorker()
{
    // Posted work runs in order, so this marker is reached after everything queued earlier.
    // Calling it from the worker itself would wait forever.
    std::promise<void> reached;
    mTaskThread.Post([&reached] { reached.set_value(); });
    reached.get_future().wait();
}

StatusMessage SoundDesignerModeController::GetStatusMessage() const
{
    std::lock_guard guard(mMessageMutex);
    return mMessage;
}

void SoundDesignerModeController::SetMessage(const std::string& text, MessageKind kind)
{
    std::lock_guard guard(mMessageMutex);
    mMessage = {text, kind};
}

void SoundDesignerModeController::AddProgress(double step)
{
    double current = mProgress.load();
    // A failed exchange reloads current, so a step added at the same time by another thread is not
    // lost.
    while (!mProgress.compare_exchange_weak(current, current + step)) {
    }
}

void SoundDesignerModeController::ShowTaskProgress()
{
    if (mShowProgress)
        mShowProgress();
}

void SoundDesignerModeController::NotifyMessageChanged()
{
    for (ObserverSoundDesigner* observer : mObservers)
        observer->OnMessageChanged();
}

void SoundDesignerModeController::NotifyTaskFinished()
{
    const int tab = mCurrentTab;
    for (ObserverSoundDesigner* observer : mObservers)
        observer->OnTaskFinished(tab);
}

// The lock is registered before the cancel check, so a cancel that comes later aborts the wait
// and one that came earlier is seen by the check.
bool SoundDesignerModeController::EnterMessageLock(CancellableMessageLock& lock)
{
    {
        std::lock_guard guard(mLockMutex);
        mWaitingLock = &lock;
    }
    // The mutex is free during the wait; holding it would keep RequestCancel and the destructor
    // from reaching Abort.
    const bool entered = lock.Enter([this] { return IsCancelRequested(); });
    std::lock_guard guard(mLockMutex);
    // Cleared under the mutex, so no abort can reach the lock after the caller destroys it.
    mWaitingLock = nullptr;
    return entered;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

#include "UpdateManager/src/InstallThread.h"

#include "UpdateManager/src/Installer.h"
#include "UpdateManager/src/LogCategories.h"
#include "basictools/log/CLog.h"

#include <chrono>

namespace Velmara::UpdateManager {
namespace {

constexpr std::chrono::milliseconds IdlePoll{500};
// Whether Submit has made the process-wide instance (since the last Shutdown); under LifetimeMutex.
bool gInstanceMade = false;

}  // namespace

InstallThread::InstallThread() : mWorker([this] { Run(); }) {}

InstallThread::~InstallThread()
{
    {
        std::lock_guard lock(mWakeMutex);
        mStop.store(true);
    }
    mWake.notify_all();
    mWorker.join();
    // Records left in the queue are not processed: they are the manager's again.
    Installer* left = nullptr;
    while (mInput.pop(left))
        if (left != nullptr)
            left->held = false;
}

bool InstallThread::Push(Installer* record)
{
    if (record == nullptr)
        return false;
    record->held = true;
    if (!mInput.push(record)) {
        record->held = false;
        LOG_ERROR(kInstallCategory, "Installer command for ", record->installerPath.string(),
                  " failed to be pushed in the queue.");
        return false;
    }
    {
        std::lock_guard lock(mWakeMutex);
    }
    mWake.notify_one();
    return true;
}

std::mutex& InstallThread::LifetimeMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool InstallThread::Submit(Installer* record)
{
    std::lock_guard lock(LifetimeMutex());
    gInstanceMade = true;
    return GetInstance()->Push(record);
}

void InstallThread::Shutdown()
{
    std::lock_guard lock(LifetimeMutex());
    gInstanceMade = false;
    DestroyInstance();
}

Installer* InstallThread::PopFinished()
{
    Installer* record = nullptr;
    return mOutput.pop(record) ? record : nullptr;
}

Installer* InstallThread::TakeFinished()
{
    std::lock_guard lock(LifetimeMutex());
    return gInstanceMade ? GetInstance()->PopFinished() : nullptr;
}

void InstallThread::Run()
{
    LOG_INFO(kInstallCategory, "Start install thread");
    while (!mStop.load()) {
        Installer* record = nullptr;
        if (!mInput.pop(record)) {
            std::unique_lock lock(mWakeMutex);
            mWake.wait_for(lock, IdlePoll, [this] { return mStop.load() || !mInput.empty(); });
            continue;
        }
        if (record == nullptr)
            continue;
        try {
            Perform(*record);
        } catch (const std::exception& error) {
            LOG_ERROR(kInstallCategory, "Install step failed: ", error.what());
            record->SetState(ProductState::InstallError);
            record->running = false;
        }
        record->held = false;
        mOutput.push(record);
    }
}

void InstallThread::Perform(Installer& record)
{
    record.errorText.clear();
    if (record.State() == ProductState::InstallInProgress) {
        if (record.IsPatchInstall() || !record.requestedComponentKind.empty())
            record.InstallComponents(record.requestedComponentKind);
        else
            record.InstallMainFile();
    } else if (record.State() == ProductState::UninstallInProgress) {
        record.running = true;
        if (record.RunUninstaller(record.uninstallerPath, record.silentInstall))
            record.SetState(ProductState::UninstallComplete);
        record.running = false;
    }
}

}  // namespace Velmara::UpdateManager

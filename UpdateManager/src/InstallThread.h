#pragma once

#include "basictools/core/CSingleton.h"

#include <boost/lockfree/spsc_queue.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Velmara::UpdateManager {

class Installer;

// The process-wide worker that runs installers and uninstallers one at a time, in push order. The
// update manager pushes a record in "install in progress" or "uninstall in progress"; the worker
// performs the step, releases the record (Installer::IsHeld) and reports it in the output queue.
class InstallThread : public CSingleton<InstallThread> {
public:
    static constexpr std::size_t Capacity = 128;

    InstallThread();
    ~InstallThread() override;
    InstallThread(const InstallThread&) = delete;
    InstallThread& operator=(const InstallThread&) = delete;

    // False for a null record or a full queue (logged); the record is then not held.
    bool Push(Installer* record);
    // Push on the process-wide instance, created on first use. Submit and Shutdown exclude each
    // other, so a manager's destruction never ends the instance under another manager's push.
    static bool Submit(Installer* record);
    // Ends the process-wide instance (waiting for a running step); queued records are released.
    static void Shutdown();
    // A record whose step has ended, or null.
    Installer* PopFinished();
    // PopFinished on the process-wide instance; null when there is none (it is not created).
    static Installer* TakeFinished();

private:
    static std::mutex& LifetimeMutex();
    void Run();
    void Perform(Installer& record);

    std::atomic<bool> mStop{false};
    boost::lockfree::spsc_queue<Installer*, boost::lockfree::capacity<Capacity>> mInput;
    boost::lockfree::spsc_queue<Installer*, boost::lockfree::capacity<Capacity>> mOutput;
    std::mutex mWakeMutex;
    std::condition_variable mWake;
    std::thread mWorker;
};

}  // namespace Velmara::UpdateManager

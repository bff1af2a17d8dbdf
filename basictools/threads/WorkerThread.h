#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Velmara {

// A thread that runs posted tasks one at a time, in the order they were posted. The queue has no
// limit. A task that throws is logged and the thread goes on with the next one.
class WorkerThread {
public:
    using Task = std::function<void()>;

    // A failing task is logged on the category as "<failureText>: <what>".
    WorkerThread(std::string logCategory, std::string failureText);
    // Stops and joins the thread.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread; no effect once started or stopped.
    void Start();
    void Post(Task task);
    // Drops the tasks not yet taken.
    void Clear();
    // Ends the thread after the task it is running; tasks still waiting are dropped.
    void Stop();
    // Stop in two steps, so several threads can be told before any is waited for.
    void RequestStop();
    void Join();

private:
    void Loop();
    void Run(const Task& task) const;

    const std::string mLogCategory;
    const std::string mFailureText;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Task> mTasks;
    bool mStop = false;
    std::thread mThread;
};

}  // namespace Velmara

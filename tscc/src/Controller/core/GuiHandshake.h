#pragma once

#include "tscc/src/Controller/core/GuiDispatcher.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace Velmara::Tessaro {

// Runs work on the GUI thread for another thread and lets that thread wait until it ran. A wait
// also ends when the posted call is dropped unrun (the message loop has ended) and, for good,
// once Close was called, so that a thread waiting here never outlives the owner's teardown.
class GuiHandshake {
public:
    explicit GuiHandshake(IGuiDispatcher& dispatcher);
    ~GuiHandshake();
    GuiHandshake(const GuiHandshake&) = delete;
    GuiHandshake& operator=(const GuiHandshake&) = delete;

    // On the GUI thread the call runs at once; elsewhere it is posted and the caller waits.
    // True when the call ran.
    bool RunAndWait(std::function<void()> call);
    // Releases every waiter; later calls neither post nor wait.
    void Close();

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
    };
    // One waited call, under the shared mutex.
    struct CallState {
        bool done = false;
        bool ran = false;
    };
    class Completion;

    IGuiDispatcher& mDispatcher;
    std::shared_ptr<Shared> mShared = std::make_shared<Shared>();
};

}  // namespace Velmara::Tessaro

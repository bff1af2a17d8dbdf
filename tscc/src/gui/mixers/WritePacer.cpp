/*
 * Hands out the object that waits between writes: the one in an atomic pointer, or, while that is
 * null, a function-local pacer that puts the calling thread to sleep.
 */
#include "tscc/src/gui/mixers/WritePacer.h"

#include <atomic>
#include <thread>

namespace Velmara::Tessaro {
namespace {

class SleepingPacer : public IWritePacer {
public:
    void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

std::atomic<IWritePacer*> gInstalled{nullptr};

}  // namespace

IWritePacer& WritePacer()
{
    static SleepingPacer sleeping;
    IWritePacer* installed = gInstalled.load();
    return installed != nullptr ? *installed : sleeping;
}

void SetWritePacer(IWritePacer* pacer)
{
    gInstalled.store(pacer);
}

}  // namespace Velmara::Tessaro

#pragma once

#include "tscc/src/StateControllers/GuiTimers.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Velmara::Tessaro::TsRack16 {

// The parameters the user moved in the last moments: while a parameter's flag is set, the device's
// echo of it is not shown, so a fader being moved does not jump back. Arm sets the flag and (re)starts
// the parameter's timer; the timer clears it. Arm runs on the parameter worker, IsMoved on the polling
// thread, the timer on the GUI thread: the flags are guarded.
class RecentlyMoved {
public:
    static constexpr int kHoldMs = 50;

    explicit RecentlyMoved(std::shared_ptr<IGuiTimers> timers);
    // Stops the timers; on the GUI thread.
    ~RecentlyMoved();
    RecentlyMoved(const RecentlyMoved&) = delete;
    RecentlyMoved& operator=(const RecentlyMoved&) = delete;

    void Arm(std::int32_t paramId);
    bool IsMoved(std::int32_t paramId) const;

private:
    void Expire(std::int32_t paramId);

    std::shared_ptr<IGuiTimers> mTimers;
    mutable std::mutex mMutex;  // mMoved
    std::unordered_map<std::int32_t, bool> mMoved;
};

}  // namespace Velmara::Tessaro::TsRack16

#pragma once

#include "firmware_update/IUpdater.h"

#include <atomic>

namespace Velmara::FwUpdate {

// Writes an image through the device manager's DFU operations, or reads the unit's image into a
// file (an upload), polling the transfer every 25 ms and feeding the progression. An upload's file
// need not exist, its folder must; it is replaced only by the whole image, and an image its disk
// has no room for gives NotEnoughSpace.
class DFUUpdater : public IUpdater {
public:
    static constexpr std::chrono::milliseconds PollInterval{25};
    // A state other than "In Progress" that lasts this long aborts the transfer.
    static constexpr std::chrono::milliseconds StallLimit{30000};
    // This many status queries failing in a row end the transfer.
    static constexpr int FailedQueryLimit = 40;

    DFUUpdater(std::uint16_t productId, Progression& progression, SleepFunction sleep);

    FwUpdateErrorCode Update(const UpdateParameters& parameters) override;
    std::uint8_t GetLastDfuStatus() const override { return mLastDfuStatus; }

private:
    Progression& mProgression;
    SleepFunction mSleep;
    std::atomic<std::uint8_t> mLastDfuStatus{255};
};

}  // namespace Velmara::FwUpdate

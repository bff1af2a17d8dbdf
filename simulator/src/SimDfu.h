#pragma once

#include "simulator/src/SimClock.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::Simulator {

// The driver's DFU procedure on a simulated unit. A started transfer moves, as the clock runs,
// through initializing (100 ms), entering DFU mode (500 ms), the transfer (64 bytes per ms) and
// entering application mode (500 ms) to finished; the image counts as written (or read) from the
// end of the transfer on. A transfer started with the restart flag is the last of an update: once
// its image is transferred, ending the procedure restarts the unit into its application; without
// the flag the unit stays in its loader for the next image.
class SimDfu {
public:
    static constexpr std::uint32_t kRestartFlag = 0x20;

    explicit SimDfu(std::shared_ptr<SimClock> clock) : mClock(std::move(clock)) {}

    USB::DriverStatus LoadImage(const std::string& path);
    USB::DriverStatus StartDownload(std::uint32_t flags);
    // Reads the unit's firmware back; the image is what the last download wrote, else the given one.
    USB::DriverStatus StartUpload(const std::vector<std::uint8_t>& firmware, std::uint32_t flags);
    USB::DriverStatus Status(USB::DriverDfuStatus& status);
    // Ends the procedure; whether the unit restarts.
    bool End();
    // The running transfer ends in state failed with the status.
    void Fail(USB::DriverStatus completionStatus);

    const std::vector<std::uint8_t>& UploadedImage() const { return mUploaded; }
    const std::vector<std::uint8_t>& WrittenImage() const { return mWritten; }

private:
    enum class Phase { Idle, Running, Failed };

    std::shared_ptr<SimClock> mClock;
    std::vector<std::uint8_t> mImage;
    bool mImageLoaded = false;
    std::vector<std::uint8_t> mWritten;   // the image of the last finished download
    std::vector<std::uint8_t> mUploaded;  // the image of the last upload
    std::vector<std::uint8_t> mTransfer;  // the bytes of the running transfer
    bool mDownload = true;
    bool mRestart = false;      // the running transfer restarts the unit once it has ended
    bool mTransferred = false;  // the running transfer's image has been transferred
    Phase mPhase = Phase::Idle;
    std::chrono::milliseconds mStart{0};
    USB::DriverStatus mFailure = USB::DriverCode::Success;
};

}  // namespace Velmara::Simulator

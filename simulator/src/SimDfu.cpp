/*
 * Works out the state of a firmware transfer from the time since it started, with no thread or
 * timer of its own. A start records the clock and the bytes, Status derives the stage from the
 * elapsed time, and End returns to idle and tells whether the unit restarts. The written or
 * uploaded image is taken over inside Status, so a caller polls it after the transfer time and
 * before End.
 */
#include "simulator/src/SimDfu.h"

#include <fstream>
#include <iterator>

namespace Velmara::Simulator {

namespace {

using namespace std::chrono_literals;
using USB::DriverStatus;
namespace Code = USB::DriverCode;

constexpr auto InitializingTime = 100ms;
constexpr auto EnteringDfuTime = 500ms;
constexpr auto EnteringAppTime = 500ms;
constexpr std::uint32_t BytesPerMs = 64;

}  // namespace

DriverStatus SimDfu::LoadImage(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Code::InvalidParameter;
    mImage.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    mImageLoaded = true;
    return Code::Success;
}

DriverStatus SimDfu::StartDownload(std::uint32_t flags)
{
    // A finished transfer still counts as running until End is called; after a failed one a new
    // start is accepted at once.
    if (mPhase == Phase::Running)
        return Code::Busy;
    if (!mImageLoaded)
        return Code::NotAllowed;
    // A copy, so that loading another image does not change the transfer under way.
    mTransfer = mImage;
    mDownload = true;
    mRestart = (flags & kRestartFlag) != 0;
    mTransferred = false;
    mPhase = Phase::Running;
    mStart = mClock->Now();
    return Code::Success;
}

DriverStatus SimDfu::StartUpload(const std::vector<std::uint8_t>& firmware, std::uint32_t flags)
{
    if (mPhase == Phase::Running)
        return Code::Busy;
    mTransfer = mWritten.empty() ? firmware : mWritten;
    mDownload = false;
    mRestart = (flags & kRestartFlag) != 0;
    mTransferred = false;
    mPhase = Phase::Running;
    mStart = mClock->Now();
    return Code::Success;
}

DriverStatus SimDfu::Status(USB::DriverDfuStatus& status)
{
    status = {};
    if (mPhase == Phase::Idle)
        return Code::Success;
    const auto total = static_cast<std::uint32_t>(mTransfer.size());
    status.bytesTotal = total;
    if (mPhase == Phase::Failed) {
        status.state = USB::DriverDfuState::Failed;
        status.completionStatus = mFailure;
        return Code::Success;
    }
    // Rounded up, so that a last partial block gets its own millisecond: 100 bytes take 2 ms.
    const auto transferTime = std::chrono::milliseconds((total + BytesPerMs - 1) / BytesPerMs);
    auto elapsed = mClock->Now() - mStart;
    // Takes a stage off the elapsed time if it is over, else leaves the time spent within it. For
    // 6400 bytes after 650 ms, 100 and 500 come off and 50 ms remain, so 3200 bytes are done.
    const auto step = [&](std::chrono::milliseconds duration) {
        if (elapsed < duration)
            return false;
        elapsed -= duration;
        return true;
    };
    if (!step(InitializingTime)) {
        status.state = USB::DriverDfuState::Initializing;
    } else if (!step(EnteringDfuTime)) {
        status.state = USB::DriverDfuState::EnteringDfuMode;
    } else if (!step(transferTime)) {
        status.state = USB::DriverDfuState::InProgress;
        status.bytesDone = static_cast<std::uint32_t>(elapsed.count()) * BytesPerMs;
    } else {
        status.state = step(EnteringAppTime) ? USB::DriverDfuState::Finished
                                             : USB::DriverDfuState::EnteringAppMode;
        status.bytesDone = total;
        // The transfer is complete once the unit heads back to its application.
        mTransferred = true;
        if (mDownload)
            mWritten = mTransfer;
        else
            mUploaded = mTransfer;
    }
    return Code::Success;
}

bool SimDfu::End()
{
    // Worked out before the fields are reset below. A failed transfer, or one that Status has not
    // yet seen as transferred, gives false.
    const bool restarts = mPhase == Phase::Running && mTransferred && mRestart;
    mPhase = Phase::Idle;
    mTransfer.clear();
    mTransferred = false;
    return restarts;
}

void SimDfu::Fail(DriverStatus completionStatus)
{
    if (mPhase != Phase::Running)
        return;
    mPhase = Phase::Failed;
    mFailure = completionStatus;
}

}  // namespace Velmara::Simulator

#include "usbemulation/EmulatedDfu.h"

#include "velmarausblib/src/protocol/Dfu.h"

#include <cerrno>

namespace Velmara::UsbEmulation {

namespace {

namespace Request = USB::Protocol::Dfu::Request;
namespace State = USB::Protocol::Dfu::DeviceState;

constexpr std::uint8_t StatusOk = 0;
constexpr std::uint8_t StatusErrUnknown = 0x0E;
constexpr std::uint8_t ErrorState = 10;

}  // namespace

ControlReply EmulatedDfu::Answer(const ControlSetup& setup, const std::vector<std::uint8_t>& out)
{
    std::lock_guard lock(mMutex);
    mRequests.push_back(setup);
    switch (setup.request) {
        case Request::EnterDfuMode:
            mDetachRequested = true;
            mDetached.notify_all();
            return {0, {}};
        case Request::SelectImage:
            mSelectedImage = setup.value;
            mImage.clear();
            mNextBlock = 0;
            mManifested = false;
            return {0, {}};
        case Request::Dnload:
            return Download(setup.value, out);
        case Request::GetStatus:
            return Status();
        case Request::Finish:
            mFinished = true;
            return {0, {}};
        default:
            return {-EPIPE, {}};
    }
}

ControlReply EmulatedDfu::Download(std::uint16_t block, const std::vector<std::uint8_t>& out)
{
    if (mManifested || block != mNextBlock || mError) {
        mError = true;
        return {-EPIPE, {}};
    }
    ++mNextBlock;
    if (out.empty())
        mManifested = true;
    mImage.insert(mImage.end(), out.begin(), out.end());
    return {static_cast<int>(out.size()), {}};
}

ControlReply EmulatedDfu::Status() const
{
    std::uint8_t state = State::DfuIdle;
    if (mError)
        state = ErrorState;
    else if (mManifested)
        state = State::ManifestWaitReset;
    else if (mNextBlock > 0)
        state = State::DnloadIdle;
    return {6, {mError ? StatusErrUnknown : StatusOk, 0, 0, 0, state, 0}};
}

bool EmulatedDfu::WaitForDetach(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mMutex);
    return mDetached.wait_for(lock, timeout, [this] { return mDetachRequested; });
}

std::vector<std::uint8_t> EmulatedDfu::Image() const
{
    std::lock_guard lock(mMutex);
    return mImage;
}

std::optional<std::uint16_t> EmulatedDfu::SelectedImage() const
{
    std::lock_guard lock(mMutex);
    return mSelectedImage;
}

bool EmulatedDfu::Manifested() const
{
    std::lock_guard lock(mMutex);
    return mManifested;
}

bool EmulatedDfu::Finished() const
{
    std::lock_guard lock(mMutex);
    return mFinished;
}

std::vector<ControlSetup> EmulatedDfu::Requests() const
{
    std::lock_guard lock(mMutex);
    return mRequests;
}

}  // namespace Velmara::UsbEmulation

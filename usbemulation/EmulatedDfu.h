#pragma once

#include "usbemulation/UsbfsNode.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace Velmara::UsbEmulation {

// The DFU side of an emulated unit, kept across its re-enumerations: in application mode it takes
// the request to enter DFU mode; in DFU mode the image selection, the numbered download blocks
// (recorded byte for byte), the empty block that ends the image, GETSTATUS and the finish request
// that resets the unit. A block out of order, or a block after the end, stalls and sets the error
// state. Thread-safe.
class EmulatedDfu {
public:
    ControlReply Answer(const ControlSetup& setup, const std::vector<std::uint8_t>& out);

    // Waits until the host asked the unit to enter DFU mode.
    bool WaitForDetach(std::chrono::milliseconds timeout);
    std::vector<std::uint8_t> Image() const;
    std::optional<std::uint16_t> SelectedImage() const;
    bool Manifested() const;
    bool Finished() const;
    // The DFU requests in order.
    std::vector<ControlSetup> Requests() const;

private:
    ControlReply Download(std::uint16_t block, const std::vector<std::uint8_t>& out);
    ControlReply Status() const;

    mutable std::mutex mMutex;  // guards the members below
    std::condition_variable mDetached;
    bool mDetachRequested = false;
    std::optional<std::uint16_t> mSelectedImage;
    std::vector<std::uint8_t> mImage;
    std::uint16_t mNextBlock = 0;
    bool mManifested = false;
    bool mFinished = false;
    bool mError = false;
    std::vector<ControlSetup> mRequests;
};

}  // namespace Velmara::UsbEmulation

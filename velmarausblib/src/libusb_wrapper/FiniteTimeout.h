#pragma once

namespace Velmara::USB {

// libusb waits without end on a timeout of 0; a request of ours waits this long instead, so a
// silent unit cannot hang the thread that asked.
constexpr unsigned int DefaultRequestTimeoutMs = 1000;

constexpr unsigned int FiniteTimeout(unsigned int timeoutMs)
{
    return timeoutMs == 0 ? DefaultRequestTimeoutMs : timeoutMs;
}

}  // namespace Velmara::USB

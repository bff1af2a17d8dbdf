/*
 * Answers parameter requests from a register map guarded by a mutex. Each request is counted first
 * and may then use up one planned failure, which leaves the registers and the caller's value
 * unchanged.
 */
#include "httpapi/src/service/testing/FakeDevice.h"

namespace Velmara::httpweld::Testing {

void FakeDevice::SetRegister(Key key, std::uint16_t value)
{
    std::lock_guard lock(mMutex);
    mRegisters[key] = value;
}

std::uint16_t FakeDevice::Register(Key key) const
{
    std::lock_guard lock(mMutex);
    const auto found = mRegisters.find(key);
    return found != mRegisters.end() ? found->second : 0;
}

bool FakeDevice::ConsumeFailure()
{
    int left = mFailures.load();
    // A failed exchange reloads left, so concurrent requests take one failure each and the count
    // stops at 0 instead of going negative.
    while (left > 0)
        if (mFailures.compare_exchange_weak(left, left - 1))
            return true;
    return false;
}

bool FakeDevice::GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                          std::uint8_t kind)
{
    ++mReads;
    if (mReadHook)
        mReadHook();
    if (ConsumeFailure())
        return false;
    *value = Register({kind, index, subIndex});
    return true;
}

bool FakeDevice::SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                          std::uint8_t kind)
{
    ++mWrites;
    if (ConsumeFailure())
        return false;
    SetRegister({kind, index, subIndex}, *value);
    return true;
}

}  // namespace Velmara::httpweld::Testing

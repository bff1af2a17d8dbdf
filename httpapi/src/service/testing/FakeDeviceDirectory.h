/*
 * Keeps a list of serials and devices under one mutex, so server threads can look devices up while
 * a test changes the list. The references are weak: a device is found only while something else
 * owns it.
 */
#pragma once

#include "httpapi/api/IDeviceDirectory.h"

#include <mutex>

namespace Velmara::httpweld::Testing {

// The host's device list as a test sets it.
class FakeDeviceDirectory final : public IDeviceDirectory {
public:
    std::vector<DeviceEntry> Snapshot() const override
    {
        std::lock_guard lock(mMutex);
        return mEntries;
    }

    std::shared_ptr<TessaroLib::TSDevice> Find(const std::string& serial) const override
    {
        std::lock_guard lock(mMutex);
        // Expired entries are passed over, so a serial added again finds its new device; among
        // live duplicates the first added wins.
        for (const DeviceEntry& entry : mEntries)
            if (auto device = entry.device.lock(); device && entry.serial == serial)
                return device;
        return nullptr;
    }

    void Add(const std::string& serial, const std::shared_ptr<TessaroLib::TSDevice>& device)
    {
        std::lock_guard lock(mMutex);
        mEntries.push_back({serial, device});
    }

    void Clear()
    {
        std::lock_guard lock(mMutex);
        mEntries.clear();
    }

private:
    mutable std::mutex mMutex;
    std::vector<DeviceEntry> mEntries;
};

}  // namespace Velmara::httpweld::Testing

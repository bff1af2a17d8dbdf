/*
 * Stands in for the USB layer from two sides: a test arranges units, answers and results through
 * the plain methods and public fields, while the code under test reaches the same object through
 * the IDeviceManager overrides. Both sides meet in the private members, which sit beside one
 * mutex. Arrange first, run the update, then read the recorded calls and the query count.
 */
#pragma once

// Test support: a device manager whose units and DFU answers a test scripts, recording every DFU
// call.

#include "velmarausblib/src/IDeviceManager.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::FwUpdate::Testing {

class ScriptedDfuDeviceManager : public USB::IDeviceManager {
public:
    // The call's result and the reported progress are separate, so a script can tell a query that
    // fails from one that succeeds and reports a device state.
    struct Answer {
        USB::DeviceStatus status = USB::DeviceStatus::Success;
        USB::DfuProgress progress;
    };

    ScriptedDfuDeviceManager();
    ~ScriptedDfuDeviceManager() override;

    void Connect(const USB::UniqueDeviceIdentifier& device);
    void Disconnect(const USB::UniqueDeviceIdentifier& device);
    // The answers of the next status queries; the last one stays once the others are used.
    void ScriptStatus(std::vector<Answer> answers);
    // Naming only the state means 0 done of 100 with status byte 0. Being static, it can be used
    // inside the list given to ScriptStatus.
    static Answer State(USB::DfuState state, std::uint32_t done = 0, std::uint32_t total = 100,
                        std::uint8_t statusByte = 0);

    // A test writes these fields directly, without the mutex, so set them before another thread
    // uses the manager.
    USB::DeviceStatus selectResult = USB::DeviceStatus::Success;
    USB::DeviceStatus startResult = USB::DeviceStatus::Success;
    USB::DeviceStatus loadResult = USB::DeviceStatus::Success;
    bool withDfuInterface = true;

    // "select <serial>", "load <file name>", "start <image> <last>", "end <release>", "upload".
    std::vector<std::string> Calls() const;
    int StatusQueries() const;

    void OnHotplugEvent(const USB::UniqueDeviceIdentifier& identifier, bool arrived) override;
    int GetDeviceCount() override;
    std::set<USB::UniqueDeviceIdentifier> GetDevices() override;
    bool IsConnected(const USB::UniqueDeviceIdentifier& identifier) override;
    USB::DeviceStatus GetDeviceDescriptor(const USB::UniqueDeviceIdentifier& identifier,
                                          libusb_device_descriptor& descriptor) override;
    USB::DeviceStatus SelectDfuDevice(const USB::UniqueDeviceIdentifier& identifier) override;
    USB::DeviceStatus StartDfuDownload(unsigned int image, bool flag) override;
    USB::DeviceStatus StartDfuUpload() override;
    USB::DeviceStatus GetDfuStatus(USB::DfuProgress& progress) override;
    USB::DeviceStatus EndDfu(bool release) override;
    bool IsDfuDeviceSelected() override;
    bool RefreshDevices() override;

    void Record(std::string call);

protected:
    std::shared_ptr<USB::ICommunicationInterface> GetInterface(const USB::UniqueDeviceIdentifier& identifier,
                                                               USB::InterfaceKind kind) override;

private:
    // Mutable so that const readers such as Calls can lock it.
    mutable std::mutex mMutex;
    std::set<USB::UniqueDeviceIdentifier> mDevices;
    std::deque<Answer> mAnswers;
    std::vector<std::string> mCalls;
    bool mSelected = false;
    int mStatusQueries = 0;
};

}  // namespace Velmara::FwUpdate::Testing

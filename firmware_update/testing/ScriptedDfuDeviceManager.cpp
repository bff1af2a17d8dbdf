#include "firmware_update/testing/ScriptedDfuDeviceManager.h"

#include "velmarausblib/src/DfuInterface.h"

#include <filesystem>

namespace Velmara::FwUpdate::Testing {

using USB::DeviceStatus;

namespace {

// The DFU function of a scripted unit: loading an image is recorded and answered by the manager.
class ScriptedDfuInterface : public USB::DfuInterface {
public:
    explicit ScriptedDfuInterface(ScriptedDfuDeviceManager& manager)
        : DfuInterface(USB::InterfaceDescriptor(), nullptr), mManager(manager)
    {}

    DeviceStatus Open(const USB::OpenParameters&) override { return DeviceStatus::Success; }
    void Close() override {}
    DeviceStatus EnterDfuMode(bool&) override { return DeviceStatus::Success; }
    std::string GetImageFile() const override { return {}; }
    std::string GetUploadFile() const override { return {}; }
    DeviceStatus SetImageFile(const std::wstring&) override { return DeviceStatus::NotSupported; }
    DeviceStatus SetImageFile(const std::string& path) override
    {
        mManager.Record("load " + std::filesystem::path(path).filename().string());
        return mManager.loadResult;
    }
    DeviceStatus SaveImage(const std::string&) override { return DeviceStatus::Success; }
    DeviceStatus Finish(int) override { return DeviceStatus::Success; }
    DeviceStatus GetStatus(int, USB::DfuProgress&) override { return DeviceStatus::NotSupported; }
    DeviceStatus Upload(const std::string&) override { return DeviceStatus::NotSupported; }
    DeviceStatus Download(const std::string&, std::uint16_t) override { return DeviceStatus::NotSupported; }
    DeviceStatus FindDfuInterface(int&, bool&) override { return DeviceStatus::NotSupported; }

private:
    ScriptedDfuDeviceManager& mManager;
};

}  // namespace

ScriptedDfuDeviceManager::ScriptedDfuDeviceManager() : IDeviceManager(USB::DeviceManagerType::Null, {}) {}

ScriptedDfuDeviceManager::~ScriptedDfuDeviceManager() = default;

void ScriptedDfuDeviceManager::Connect(const USB::UniqueDeviceIdentifier& device)
{
    std::lock_guard lock(mMutex);
    mDevices.insert(device);
}

void ScriptedDfuDeviceManager::Disconnect(const USB::UniqueDeviceIdentifier& device)
{
    std::lock_guard lock(mMutex);
    mDevices.erase(device);
}

void ScriptedDfuDeviceManager::ScriptStatus(std::vector<Answer> answers)
{
    std::lock_guard lock(mMutex);
    mAnswers.assign(answers.begin(), answers.end());
}

ScriptedDfuDeviceManager::Answer ScriptedDfuDeviceManager::State(USB::DfuState state, std::uint32_t done,
                                                                 std::uint32_t total, std::uint8_t statusByte)
{
    return {DeviceStatus::Success, {state, statusByte, done, total}};
}

std::vector<std::string> ScriptedDfuDeviceManager::Calls() const
{
    std::lock_guard lock(mMutex);
    return mCalls;
}

int ScriptedDfuDeviceManager::StatusQueries() const
{
    std::lock_guard lock(mMutex);
    return mStatusQueries;
}

void ScriptedDfuDeviceManager::Record(std::string call)
{
    std::lock_guard lock(mMutex);
    mCalls.push_back(std::move(call));
}

void ScriptedDfuDeviceManager::OnHotplugEvent(const USB::UniqueDeviceIdentifier&, bool) {}

int ScriptedDfuDeviceManager::GetDeviceCount()
{
    std::lock_guard lock(mMutex);
    return static_cast<int>(mDevices.size());
}

std::set<USB::UniqueDeviceIdentifier> ScriptedDfuDeviceManager::GetDevices()
{
    std::lock_guard lock(mMutex);
    return mDevices;
}

bool ScriptedDfuDeviceManager::IsConnected(const USB::UniqueDeviceIdentifier& identifier)
{
    std::lock_guard lock(mMutex);
    for (const auto& device : mDevices)
        if (device == identifier)
            return true;
    return false;
}

DeviceStatus ScriptedDfuDeviceManager::GetDeviceDescriptor(const USB::UniqueDeviceIdentifier&,
                                                           libusb_device_descriptor&)
{
    return DeviceStatus::NotSupported;
}

DeviceStatus ScriptedDfuDeviceManager::SelectDfuDevice(const USB::UniqueDeviceIdentifier& identifier)
{
    Record("select " + identifier.serial);
    if (!IsConnected(identifier))
        return DeviceStatus::InvalidDevice;
    std::lock_guard lock(mMutex);
    mSelected = selectResult == DeviceStatus::Success;
    return selectResult;
}

DeviceStatus ScriptedDfuDeviceManager::StartDfuDownload(unsigned int image, bool flag)
{
    Record("start " + std::to_string(image) + (flag ? " last" : ""));
    return startResult;
}

DeviceStatus ScriptedDfuDeviceManager::StartDfuUpload()
{
    Record("upload");
    return startResult;
}

DeviceStatus ScriptedDfuDeviceManager::GetDfuStatus(USB::DfuProgress& progress)
{
    std::lock_guard lock(mMutex);
    ++mStatusQueries;
    if (mAnswers.empty())
        return DeviceStatus::InvalidDevice;
    const Answer answer = mAnswers.front();
    if (mAnswers.size() > 1)
        mAnswers.pop_front();
    progress = answer.progress;
    return answer.status;
}

DeviceStatus ScriptedDfuDeviceManager::EndDfu(bool release)
{
    Record(std::string("end ") + (release ? "release" : "keep"));
    std::lock_guard lock(mMutex);
    if (release)
        mSelected = false;
    return DeviceStatus::Success;
}

bool ScriptedDfuDeviceManager::IsDfuDeviceSelected()
{
    std::lock_guard lock(mMutex);
    return mSelected;
}

bool ScriptedDfuDeviceManager::RefreshDevices()
{
    return true;
}

std::shared_ptr<USB::ICommunicationInterface> ScriptedDfuDeviceManager::GetInterface(
    const USB::UniqueDeviceIdentifier& identifier, USB::InterfaceKind kind)
{
    if (kind != USB::InterfaceKind::Dfu || !withDfuInterface || !IsConnected(identifier))
        return nullptr;
    return std::make_shared<ScriptedDfuInterface>(*this);
}

}  // namespace Velmara::FwUpdate::Testing

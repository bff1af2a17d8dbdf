/*
 * Holds application and device parameters in two ordered maps and routes a look-up to one of them
 * by the identifier's range or the name's prefix. A load fills a map through USBParameterLoader
 * and then rebuilds its name index, whose raw pointers lead into that map, so the two have to
 * change together. SetFloatValue and SetParamValue find the parameter, store under mValueMutex and
 * notify views after releasing it; both do nothing until mBaseLoaded is set. Look-ups by address
 * scan the device map and fall back to one shared dummy.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "tscc/src/Controller/params/USBParameterLoader.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace Velmara {

namespace {

constexpr const char* kParameterSetCategory = "parameters";

// A negative identifier wraps to a large unsigned number and so counts as a device identifier: -1
// becomes 4294967295, which is not below 100.
bool IsBaseId(std::int32_t id)
{
    return static_cast<std::uint32_t>(id) < kFirstDeviceParameterId;
}

// Case matters, so "Base_Gain" is a device name. substr clips at the end of a shorter name instead
// of throwing.
bool HasBaseName(std::string_view name)
{
    return name.substr(0, kBaseParameterPrefix.size()) == kBaseParameterPrefix;
}

bool IsAt(const USBParameter& parameter, USBParameterType type, std::uint32_t interfaceId, std::uint32_t unit)
{
    return parameter.GetType() == type && parameter.mAddress.mInterfaceId == interfaceId &&
           parameter.mAddress.mEntityId == unit;
}

}  // namespace

bool USBParameterSet::LoadBaseParameters()
{
    constexpr const char* kFileName = "param_base.xml";
    std::string folder;
    // When no resource folder has the file, the bare name is passed on and the load's result tells
    // the caller whether that worked.
    const bool found = Resources::GetInstance()->FindFile(kFileName, folder);
    return LoadBaseParametersFrom(found ? (std::filesystem::path(folder) / kFileName).string()
                                        : std::string(kFileName));
}

bool USBParameterSet::LoadBaseParametersFrom(const std::string& path)
{
    // Value writes check this flag, so they are ignored from here on unless the load succeeds.
    mBaseLoaded = false;
    JuceVelmaraLib::DeclarativeUI::SShared shared;
    USBParameterLoader loader(shared);
    // Blocks read from the application file go into a throwaway table, which leaves the device's
    // mBlocks as it was.
    BlockTable discarded;
    std::int32_t counter = 0;
    // The index points into mBaseParams, so it is emptied before the loader works on that map. It
    // is rebuilt even after a failed load, to match whatever the map then holds.
    mBaseNames.clear();
    mBaseLoaded = loader.LoadXML(path, mUsbInfo, mBaseParams, discarded, counter, false);
    IndexNames(mBaseParams, mBaseNames);
    return mBaseLoaded;
}

bool USBParameterSet::LoadDeviceParameters(const std::string& path)
{
    // Stored before the load, so the path and the folder name taken from it change even when the
    // load fails.
    mDeviceFilePath = path;
    JuceVelmaraLib::DeclarativeUI::SShared shared;
    USBParameterLoader loader(shared);
    std::int32_t counter = kFirstDeviceParameterId;
    mDeviceNames.clear();
    const bool loaded = loader.LoadXML(path, mUsbInfo, mDeviceParams, mBlocks, counter, false);
    IndexNames(mDeviceParams, mDeviceNames);
    return loaded;
}

void USBParameterSet::CopyLoadedFrom(const USBParameterSet& loaded)
{
    mBaseParams = loaded.mBaseParams;
    mDeviceParams = loaded.mDeviceParams;
    // The copied parameters carry pointers to the other set's views, which would otherwise be told
    // of changes made here.
    for (ParameterMap* parameters : {&mBaseParams, &mDeviceParams})
        for (auto& [id, parameter] : *parameters)
            parameter.mViews.clear();
    // The other set's indexes point into its own maps, so they are rebuilt here rather than
    // copied.
    IndexNames(mBaseParams, mBaseNames);
    IndexNames(mDeviceParams, mDeviceNames);
    mBlocks = loaded.mBlocks;
    mUsbInfo = loaded.mUsbInfo;
    mDeviceFilePath = loaded.mDeviceFilePath;
    mBaseLoaded = loaded.mBaseLoaded;
}

void USBParameterSet::IndexNames(ParameterMap& parameters, NameIndex& index)
{
    index.clear();
    index.reserve(parameters.size());
    // The map runs in ascending identifier order and emplace keeps an existing key: with "Gain" at
    // 100 and 101 the index leads to 100.
    for (auto& [id, parameter] : parameters)
        index.emplace(parameter.mName, &parameter);
}

std::string USBParameterSet::GetDeviceFolderName() const
{
    return PathTools::GetFileName(PathTools::GetParentFolder(mDeviceFilePath));
}

ParameterMap& USBParameterSet::MapOfId(std::int32_t id)
{
    return IsBaseId(id) ? mBaseParams : mDeviceParams;
}

USBParameterSet::NameIndex& USBParameterSet::IndexOfName(std::string_view name)
{
    return HasBaseName(name) ? mBaseNames : mDeviceNames;
}

USBParameter& USBParameterSet::GetParam(const std::string& name)
{
    const NameIndex& index = IndexOfName(name);
    // The index keeps each name as it was when indexed, so the second comparison rejects a
    // parameter that has been renamed since.
    if (const auto found = index.find(name); found != index.end() && found->second->mName == name)
        return *found->second;
    throw std::out_of_range("no parameter with name " + name);
}

USBParameter& USBParameterSet::GetParam(std::int32_t id)
{
    auto& map = MapOfId(id);
    const auto found = map.find(id);
    if (found == map.end())
        throw std::out_of_range("no parameter with id " + std::to_string(id));
    return found->second;
}

USBParameter& USBParameterSet::GetParamOrDummy(std::int32_t id)
{
    // With device parameters 100 to 103 loaded, identifier 150 throws; before any device load it
    // gives the dummy.
    if (MapOfId(id).empty())
        return mDummyParam;
    return GetParam(id);
}

USBParameter USBParameterSet::CopyParam(std::int32_t id)
{
    const USBParameter& parameter = GetParam(id);
    // The returned copy is built before the lock is released, as locals are destroyed after the
    // return expression is evaluated.
    std::lock_guard<std::mutex> lock(mValueMutex);
    return parameter;
}

std::string USBParameterSet::GetValueAsString(std::int32_t id)
{
    const USBParameter& parameter = GetParam(id);
    std::lock_guard<std::mutex> lock(mValueMutex);
    return parameter.GetValueAsString();
}

// Scans in ascending identifier order, so the lowest matching identifier wins.
template <typename Match>
USBParameter* USBParameterSet::FindDeviceParam(Match match)
{
    for (auto& [id, parameter] : mDeviceParams)
        if (match(parameter))
            return &parameter;
    return nullptr;
}

USBParameter& USBParameterSet::GetAudioControlParam(std::uint32_t interfaceId, std::uint32_t unit,
                                                    std::uint16_t control, std::int32_t channel)
{
    // The parameter's type is not compared here, unlike in the look-ups that use IsAt.
    auto* found = FindDeviceParam([&](const USBParameter& parameter) {
        return parameter.mAddress.mInterfaceId == interfaceId && parameter.mAddress.mEntityId == unit &&
               parameter.mControl == control && parameter.mChannel == channel;
    });
    if (found)
        return *found;
    LOG_WARNING(kParameterSetCategory, "Audio control parameter not found (interface:", interfaceId,
                ", unit:", unit, ", control:", control, ", channel: ", channel, ")");
    // Other failed look-ups return this same object, so a caller has to check for identifier -1
    // before treating it as a device parameter.
    return mDummyParam;
}

USBParameter& USBParameterSet::GetClockParam()
{
    auto* found = FindDeviceParam(
        [](const USBParameter& parameter) { return parameter.GetType() == USBParameterType::Clock; });
    if (found)
        return *found;
    LOG_WARNING(kParameterSetCategory, "Clock parameter not found.");
    return mDummyParam;
}

USBParameter& USBParameterSet::GetSampleRateParam(std::uint32_t interfaceId, std::uint32_t unit)
{
    auto* found = FindDeviceParam([&](const USBParameter& parameter) {
        return IsAt(parameter, USBParameterType::SampleRate, interfaceId, unit);
    });
    if (found)
        return *found;
    LOG_WARNING(kParameterSetCategory, "Sample rate parameter not found (interface:", interfaceId,
                ", unit:", unit, ")");
    return mDummyParam;
}

USBParameter& USBParameterSet::GetAsioParam(std::uint32_t interfaceId, std::uint32_t unit)
{
    auto* found = FindDeviceParam([&](const USBParameter& parameter) {
        return IsAt(parameter, USBParameterType::Asio, interfaceId, unit);
    });
    if (found)
        return *found;
    LOG_WARNING(kParameterSetCategory, "ASIO parameter not found (interface:", interfaceId, ", unit:", unit,
                ")");
    return mDummyParam;
}

bool USBParameterSet::SetClockValues(std::uint32_t interfaceId, std::uint32_t unit,
                                     const std::vector<std::string>& names)
{
    auto* found = FindDeviceParam([&](const USBParameter& parameter) {
        return IsAt(parameter, USBParameterType::Clock, interfaceId, unit);
    });
    if (!found)
        return false;
    // Only replacing the list needs the lock; the map's nodes stay put between loads.
    std::lock_guard<std::mutex> lock(mValueMutex);
    found->mItems = names;
    return true;
}

void USBParameterSet::SetFloatValue(std::int32_t id, float value, bool notify)
{
    if (!mBaseLoaded)
        return;
    try {
        USBParameter& parameter = GetParam(id);
        {
            // The inner block ends the lock before NotifyViews. The mutex is not recursive, so a
            // view that answered by calling GetValueAsString would otherwise block on it.
            std::lock_guard<std::mutex> lock(mValueMutex);
            parameter.mValue.Assign(ParamValue::TypedData{&value, ParamValue::kType_Float, sizeof value});
        }
        if (notify)
            parameter.NotifyViews();
    } catch (const std::out_of_range& error) {
        LOG_ERROR(kParameterSetCategory, "SetParamValue failed: ", error.what());
    }
}

void USBParameterSet::SetParamValue(std::int32_t id, const void* bytes, std::uint32_t size, bool notify)
{
    if (!mBaseLoaded)
        return;
    try {
        USBParameter& parameter = GetParam(id);
        // Checked after GetParam, so an unknown identifier is logged even when the bytes are null.
        if (!bytes && size > 0)
            return;
        {
            std::lock_guard<std::mutex> lock(mValueMutex);
            ParamValue& value = parameter.mValue;
            // Returning here also skips the notification. The test for size 0 keeps memcmp away
            // from null pointers.
            if (size == value.GetDataByteSize() &&
                (size == 0 || std::memcmp(bytes, value.GetData(), size) == 0))
                return;
            // A float is read from four bytes: a shorter input is padded instead of over-read.
            std::array<std::uint8_t, sizeof(float)> padded{};
            const void* source = bytes;
            // A single byte 1 is handed over as 1, 0, 0, 0, while the size passed to Assign stays
            // 1.
            if (value.GetType() == ParamValue::kType_Float && size < padded.size()) {
                if (size > 0)
                    std::memcpy(padded.data(), bytes, size);
                source = padded.data();
            }
            value.Assign(ParamValue::TypedData{source, value.GetType(), size});
        }
        if (notify)
            parameter.NotifyViews();
    } catch (const std::out_of_range& error) {
        LOG_ERROR(kParameterSetCategory, "SetParamValue failed: ", error.what());
    }
}

void USBParameterSet::SetParamValue(std::int32_t id, bool notify, const std::string& text)
{
    const auto length = static_cast<std::uint32_t>(strnlen(text.c_str(), text.size()));
    SetParamValue(id, text.c_str(), length, notify);
}

void USBParameterSet::AttachView(std::int32_t id, USBParameter::View* view)
{
    try {
        USBParameter& parameter = GetParam(id);
        std::lock_guard<std::mutex> lock(mValueMutex);
        // Only the pointer is kept, so a view has to be detached before it is destroyed.
        parameter.mViews.insert(view);
    } catch (const std::out_of_range& error) {
        LOG_ERROR(kParameterSetCategory, "AttachView failed: ", error.what());
    }
}

void USBParameterSet::DetachView(std::int32_t id, USBParameter::View* view)
{
    try {
        USBParameter& parameter = GetParam(id);
        std::lock_guard<std::mutex> lock(mValueMutex);
        parameter.mViews.erase(view);
    } catch (const std::out_of_range& error) {
        LOG_ERROR(kParameterSetCategory, "DetachView failed: ", error.what());
    }
}

void USBParameterSet::DetachViewIfPresent(std::int32_t id, USBParameter::View* view)
{
    try {
        // A parameter can be missing in two ways: its map is empty, which gives the dummy with
        // identifier -1, or the map lacks it, which throws. Both end silently here, while
        // DetachView would log an error.
        if (GetParamOrDummy(id).mId != -1)
            DetachView(id, view);
    } catch (const std::out_of_range&) {
    }
}

}  // namespace Velmara

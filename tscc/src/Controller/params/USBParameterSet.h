#pragma once

#include "tscc/src/Controller/params/USBParameter.h"
#include "tscc/src/Controller/params/UsbAddress.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmara {

using ParameterMap = std::map<std::int32_t, USBParameter>;

// Every parameter of the running program: the application parameters (identifiers below 100,
// from "param_base.xml") and the device parameters of the selected model (100 and up, from its
// "param.xml"). Its owner keeps loads and other uses from overlapping. Values, clock items and
// views change while other threads read them: those changes are made under the set's value lock,
// and a thread other than the one that writes them (the GUI thread) reads texts and whole
// parameters through CopyParam and GetValueAsString, which copy under that lock. Float values
// are also safe to read directly (ParamValue::GetFloat). Nothing else is called under the lock.
class USBParameterSet {
public:
    USBParameterSet() = default;
    USBParameterSet(const USBParameterSet&) = delete;
    USBParameterSet& operator=(const USBParameterSet&) = delete;

    // Loads "param_base.xml", found among the resource folders, into the application parameters.
    bool LoadBaseParameters();
    // Loads a model's description file into the device parameters and the block table.
    bool LoadDeviceParameters(const std::string& path);

    // The name of the folder holding the last device file loaded.
    std::string GetDeviceFolderName() const;

    // Look-ups by exact name ("BASE_" names among the application parameters, the others among
    // the device parameters) and by identifier; throw std::out_of_range when there is none.
    USBParameter& GetParam(const std::string& name);
    USBParameter& GetParam(std::int32_t id);
    // The dummy parameter while the map of that identifier is empty, else as GetParam.
    USBParameter& GetParamOrDummy(std::int32_t id);
    // Copies made under the value lock, for any thread; throw std::out_of_range as GetParam.
    USBParameter CopyParam(std::int32_t id);
    std::string GetValueAsString(std::int32_t id);

    // Look-ups by address among the device parameters: the first match, else the dummy
    // parameter (identifier -1) and a warning.
    USBParameter& GetAudioControlParam(std::uint32_t interfaceId, std::uint32_t unit, std::uint16_t control,
                                       std::int32_t channel);
    USBParameter& GetParamByAddress(std::uint32_t interfaceId, std::uint32_t unit, std::uint16_t control,
                                    std::int32_t channel)
    {
        return GetAudioControlParam(interfaceId, unit, control, channel);
    }
    USBParameter& GetClockParam();
    USBParameter& GetSampleRateParam(std::uint32_t interfaceId, std::uint32_t unit);
    USBParameter& GetAsioParam(std::uint32_t interfaceId, std::uint32_t unit);

    // The clock parameter of that interface and unit takes the clock source names; false when
    // there is none.
    bool SetClockValues(std::uint32_t interfaceId, std::uint32_t unit, const std::vector<std::string>& names);

    // Value writes; nothing happens until the application parameters are loaded. An unknown
    // identifier is logged. With notify, the parameter's views are told after the value is
    // stored.
    void SetFloatValue(std::int32_t id, float value, bool notify);
    // Stores the bytes with the value's current type; equal bytes change nothing.
    void SetParamValue(std::int32_t id, const void* bytes, std::uint32_t size, bool notify);
    // Stores the text's bytes before its first zero byte.
    void SetParamValue(std::int32_t id, bool notify, const std::string& text);
    void SetTextValue(std::int32_t id, const std::string& text, bool notify)
    {
        SetParamValue(id, notify, text);
    }

    void AttachView(std::int32_t id, USBParameter::View* view);
    void DetachView(std::int32_t id, USBParameter::View* view);
    // As DetachView, for a parameter that a model switch may have taken away: then there is nothing
    // to detach from.
    void DetachViewIfPresent(std::int32_t id, USBParameter::View* view);

    const ParameterMap& GetBaseParams() const { return mBaseParams; }
    ParameterMap& GetDeviceParams() { return mDeviceParams; }
    const ParameterMap& GetDeviceParams() const { return mDeviceParams; }
    const BlockTable& GetBlocks() const { return mBlocks; }
    const UsbIdentification& GetUsbInfo() const { return mUsbInfo; }
    const std::string& GetDeviceFilePath() const { return mDeviceFilePath; }
    bool IsBaseLoaded() const { return mBaseLoaded; }

    // Loads a description file found at an explicit path into the application parameters
    // (tests and tools; LoadBaseParameters finds the file itself).
    bool LoadBaseParametersFrom(const std::string& path);
    // Takes what another set loaded, values included, instead of parsing the files again (tests
    // load each description once); views attached to the other set are not copied.
    void CopyLoadedFrom(const USBParameterSet& loaded);

private:
    // Each name's parameter in its map (a map's nodes stay where they are while it is not cleared).
    using NameIndex = std::unordered_map<std::string, USBParameter*>;

    ParameterMap& MapOfId(std::int32_t id);
    NameIndex& IndexOfName(std::string_view name);
    // Indexes a freshly loaded or copied map's names; where names repeat, the lowest identifier stands.
    static void IndexNames(ParameterMap& parameters, NameIndex& index);
    template <typename Match>
    USBParameter* FindDeviceParam(Match match);

    ParameterMap mBaseParams;
    ParameterMap mDeviceParams;
    NameIndex mBaseNames;
    NameIndex mDeviceNames;
    BlockTable mBlocks;
    UsbIdentification mUsbInfo;
    std::string mDeviceFilePath;
    bool mBaseLoaded = false;
    USBParameter mDummyParam;
    std::mutex mValueMutex;  // the parameters' values, clock items and views
};

}  // namespace Velmara

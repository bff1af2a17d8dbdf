#pragma once

#include "basictools/math/mapping/MappedRange.h"
#include "tscc/src/Controller/params/ParamValue.h"
#include "tscc/src/Controller/params/UsbAddress.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IParameterView;
}

namespace Velmara {

// Bits of USBParameter::mFlags, one per attribute of the description file.
enum USBParameterFlag : std::uint32_t {
    kFlagSavedInPreset = 0x02,
    kFlagSavedInGlobalPref = 0x04,
    kFlagSavedInDevicePref = 0x08,
    kFlagLoadOnlyAtInit = 0x10,
    kFlagExportable = 0x20,
    kFlagCascadeUpdate = 0x40,
    kFlagForcedImport = 0x80,
    kFlagOptionalAudioImport = 0x100,
    kFlagOptionalMidiImport = 0x200,
    kFlagOptionalClockImport = 0x400,
};

// Name prefix of the application parameters.
inline constexpr std::string_view kBaseParameterPrefix = "BASE_";
// Identifiers below this one are application parameters, the others device parameters.
inline constexpr std::uint32_t kFirstDeviceParameterId = 100;

// One parameter of the program: an application setting or a control of the connected unit, with
// its USB address, value type, items, mapping, current value and the views that show it.
// A default-constructed parameter is the dummy that lookups answer when they find nothing.
struct USBParameter {
    using View = JuceVelmaraLib::DeclarativeUI::IParameterView;

    USBParameter();

    bool mIsApplication = false;
    std::uint32_t mFlags = 0;
    std::int32_t mId = -1;
    std::int32_t mSingleId = -1;
    UsbAddress mAddress;  // its type code is the parameter's USBParameterType
    std::int32_t mItemId = -1;
    std::int32_t mItemOffset = -1;  // bits
    std::string mItemName;
    std::int32_t mItemSize = -1;  // bits
    std::uint16_t mControl = 0;   // selector in the low byte, value size in bytes in the high one
    std::int32_t mChannel = -1;
    std::int32_t mChannelRight = -1;
    std::string mName;
    std::string mDisplayName;
    bool mIsDiscrete = false;
    bool mResetable = true;
    float mDefaultNormalised = 0.5f;
    ParamValue mDefaultValue;
    std::string mUnit;
    std::vector<std::string> mItems;
    MappingTools::MappedRange mRange;
    std::int32_t mPollFrequency = kPollNormal;
    bool mSendToDevice = true;
    ParamValue mValue;
    std::vector<std::uint32_t> mClockIds;
    std::int32_t mDataSize = 0;
    ValType mValType = ValType::None;
    std::set<View*> mViews;  // not owned

    USBParameterType GetType() const { return static_cast<USBParameterType>(mAddress.mType); }
    bool HasFlag(std::uint32_t flag) const { return (mFlags & flag) != 0; }

    // The bytes of the value up to the first zero byte.
    std::string GetValueAsString() const;
    // The default as a preset file holds it: a number parameter's normalised default in the
    // shortest form that reads back exactly, a text parameter's default text up to its first zero
    // byte (empty when it has none).
    std::string GetDefaultValueAsString() const;

    // A value in the parameter's own units (or an item index) to 0..1; 0 on every error.
    float GetNormalisedValue(float value) const;
    // 0..1 to the parameter's own units (or an item index); 0 on every error.
    float GetScaledValue(float normalised) const;

    // Tells every attached view that the value changed.
    void NotifyViews() const;
};

// The item index of a normalised value for a list of count items, limited to the list.
int DiscreteIndex(float normalised, int count);

// True when the item text starts with an unsigned decimal number, as the items of sample-rate
// and buffer-size lists must (their conversions read that number).
bool IsNumericItem(std::string_view text);
// True when every item of the parameter that its conversions read as a number is one: the items
// of a sample-rate parameter, and those of the "Buffer Size" parameter other than "Auto".
bool HasNumericItemsWhereNeeded(const USBParameter& parameter, std::string& badItem);

}  // namespace Velmara

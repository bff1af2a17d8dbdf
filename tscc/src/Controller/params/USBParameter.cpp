/*
 * Converts parameter values between their own units and the 0..1 range, and turns values and
 * defaults into text. Both directions first ask whether the parameter belongs to the application
 * and then choose by its type, ending in an index, a mapped number or a number read from an item's
 * text. HasNumericItemsWhereNeeded is meant to run before a parameter is put to use, so that the
 * conversions find numbers in the lists they read. Failures are logged and answered with 0, which
 * is also a valid position, so a caller cannot tell them apart by the result.
 */
#include "tscc/src/Controller/params/USBParameter.h"

#include "basictools/log/CLog.h"
#include "declarativecore/IParameterView.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>

namespace Velmara {

namespace {

constexpr const char* kParameterCategory = "parameters";
// The name is part of the logic: together with the Asio type it selects the buffer-size
// conversions, so the description file has to spell it exactly like this.
constexpr std::string_view kBufferSizeName = "Buffer Size";
constexpr std::string_view kAutoBufferSize = "Auto";

// The number at the start of the text, as the standard conversions read it; nothing when the
// text does not start with one.
std::optional<float> LeadingFloat(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    // An unmoved end pointer is the sign that nothing was read, which tells a text without a
    // number from a real 0.
    if (end == begin)
        return std::nullopt;
    return value;
}

std::optional<unsigned long> LeadingUnsigned(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // Base 10 is fixed so that a leading zero does not switch to octal. "44100 Hz" gives 44100.
    const unsigned long value = std::strtoul(begin, &end, 10);
    if (end == begin)
        return std::nullopt;
    return value;
}

bool IsBufferSize(const USBParameter& parameter)
{
    return parameter.GetType() == USBParameterType::Asio && parameter.mName == kBufferSizeName;
}

float IndexRatio(std::size_t index, std::size_t count)
{
    // One item or none would make the divisor zero or wrap it around. Otherwise the last item
    // lands exactly on 1: index 2 of 5 gives 0.5.
    if (count <= 1)
        return 0.0f;
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

// The whole part of the value, divided by the last index.
float DiscreteNormalisation(float value, std::size_t count)
{
    if (count <= 1)
        return 0.0f;
    // The result is not limited: with 5 items, 2.7 gives 0.5, but 6 gives 1.5.
    return std::trunc(value) / static_cast<float>(count - 1);
}

// The whole part of the value as a 64-bit number (limited, NaN gives 0).
std::int64_t WholePart(float value)
{
    // Converting NaN or a number outside the 64-bit range to an integer is undefined in C++, so
    // these cases are settled before the cast. The limit lies just below 2 to the power of 63.
    if (std::isnan(value))
        return 0;
    constexpr float kLimit = 9.2e18f;
    if (value >= kLimit)
        return INT64_MAX;
    if (value <= -kLimit)
        return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

// The value narrowed to the size of the control's value in bytes (high byte of the control).
std::int32_t NarrowToControlSize(float value, std::uint16_t control)
{
    const auto whole = WholePart(value);
    // The cast restores the sign of a short value: with a size of 2 bytes, 65535 becomes -1. Sizes
    // other than 1 and 2 are treated as 32 bits.
    switch (control >> 8) {
        case 1:
            return static_cast<std::int8_t>(whole);
        case 2:
            return static_cast<std::int16_t>(whole);
        default:
            return static_cast<std::int32_t>(whole);
    }
}

float SampleRateNormalised(const USBParameter& parameter, float value)
{
    const auto& items = parameter.mItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto rate = LeadingFloat(items[i]);
        // Only the leading number is compared, so an item may carry a unit. With 44100, 48000 and
        // 96000 in the list, 48000 gives 0.5.
        if (rate && *rate == value)
            return IndexRatio(i, items.size());
    }
    LOG_ERROR(kParameterCategory, "Invalid sample rate received from device: ", value);
    return 0.0f;
}

float BufferSizeNormalised(const USBParameter& parameter, float value)
{
    // Zero is what NumericItem answers for "Auto", so it maps to the start of the range without a
    // search or a log entry.
    if (value == 0.0f)
        return 0.0f;
    const std::string text = std::to_string(WholePart(value));
    const auto& items = parameter.mItems;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return IndexRatio(i, items.size());
    LOG_ERROR(kParameterCategory, "Invalid buffer size received from device:  ", value, " in parameter ",
              parameter.mId);
    return 0.0f;
}

// The item at the index of the normalised value read as a number; 0 (logged) for an empty list
// or an item that holds no number.
float NumericItem(const USBParameter& parameter, float normalised, const char* emptyMessage)
{
    const auto& items = parameter.mItems;
    // DiscreteIndex answers 0 for an empty list, so without this check the access below would read
    // a missing item.
    if (items.empty()) {
        LOG_ERROR(kParameterCategory, emptyMessage);
        return 0.0f;
    }
    const std::string& item = items[DiscreteIndex(normalised, static_cast<int>(items.size()))];
    if (IsBufferSize(parameter) && item == kAutoBufferSize)
        return 0.0f;
    const auto number = LeadingUnsigned(item);
    if (!number) {
        LOG_ERROR(kParameterCategory, "Item \"", item, "\" of parameter ", parameter.mName,
                  " is not a number");
        return 0.0f;
    }
    return static_cast<float>(*number);
}

}  // namespace

USBParameter::USBParameter()
{
    mAddress.mInterfaceId = 0xFFFFFFFFu;
}

int DiscreteIndex(float normalised, int count)
{
    if (count <= 0)
        return 0;
    const auto index = WholePart(static_cast<float>(count) * normalised);
    // The range is cut into equal parts, one per item: with 4 items, 0.5 gives index 2. Exactly 1
    // would give 4 and is brought back to 3. Positions made by IndexRatio return to the index they
    // came from.
    if (index >= count)
        return count - 1;
    if (index < 0)
        return 0;
    return static_cast<int>(index);
}

bool IsNumericItem(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    // A minus sign is refused here although strtoul would accept it and wrap the number around.
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

bool HasNumericItemsWhereNeeded(const USBParameter& parameter, std::string& badItem)
{
    const bool sampleRate = parameter.GetType() == USBParameterType::SampleRate;
    const bool bufferSize = IsBufferSize(parameter);
    // Application parameters pass because their conversions use the index or the range and do not
    // read the item texts.
    if (parameter.mIsApplication || (!sampleRate && !bufferSize))
        return true;
    for (const auto& item : parameter.mItems) {
        if (bufferSize && item == kAutoBufferSize)
            continue;
        if (!IsNumericItem(item)) {
            badItem = item;
            return false;
        }
    }
    return true;
}

std::string USBParameter::GetValueAsString() const
{
    const auto* bytes = reinterpret_cast<const char*>(mValue.GetData());
    const std::size_t size = mValue.GetDataByteSize();
    // The length is bounded by the stored size, since the bytes need not end with a zero.
    return std::string(bytes, strnlen(bytes, size));
}

std::string USBParameter::GetDefaultValueAsString() const
{
    // The current value's type decides whether this is a number parameter; mDefaultValue is used
    // only for the others.
    if (mValue.GetType() == ParamValue::kType_Float) {
        char text[32];
        const auto written = std::to_chars(std::begin(text), std::end(text), mDefaultNormalised);
        return std::string(text, written.ptr);
    }
    if (mDefaultValue.GetType() != ParamValue::kType_Raw)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(mDefaultValue.GetData());
    return std::string(bytes, strnlen(bytes, mDefaultValue.GetDataByteSize()));
}

float USBParameter::GetNormalisedValue(float value) const
{
    const std::size_t count = mItems.size();
    // This comes before the switch because the address type has no say for application parameters.
    if (mIsApplication)
        return mIsDiscrete ? DiscreteNormalisation(value, count) : mRange.ToNormalised(value);

    switch (GetType()) {
        case USBParameterType::AudioControl:
            return mRange.ToNormalised(static_cast<float>(NarrowToControlSize(value, mControl)));
        case USBParameterType::Clock:
            return DiscreteNormalisation(value, count);
        case USBParameterType::SampleRate:
            return SampleRateNormalised(*this, value);
        case USBParameterType::Asio:
            return IsBufferSize(*this) ? BufferSizeNormalised(*this, value)
                                       : DiscreteNormalisation(value, count);
        default:
            LOG_ERROR(kParameterCategory, "Wrong parameter type, can't get normalized value.");
            return 0.0f;
    }
}

float USBParameter::GetScaledValue(float normalised) const
{
    const int count = static_cast<int>(mItems.size());
    const auto index = static_cast<float>(DiscreteIndex(normalised, count));
    if (mIsApplication)
        return mIsDiscrete ? index : mRange.ToValue(normalised);

    switch (GetType()) {
        case USBParameterType::AudioControl:
            // The control takes whole numbers, so the mapped value is rounded to the nearest one
            // instead of being cut off.
            return mIsDiscrete ? index : std::round(mRange.ToValue(normalised));
        case USBParameterType::Clock:
            return index;
        case USBParameterType::SampleRate:
            return NumericItem(*this, normalised, "Sample rate array is empty");
        case USBParameterType::Asio:
            return IsBufferSize(*this) ? NumericItem(*this, normalised, "Buffer size array is empty") : index;
        default:
            LOG_ERROR(kParameterCategory, "Wrong parameter type, can't get scaled value.");
            return 0.0f;
    }
}

void USBParameter::NotifyViews() const
{
    // A view must not detach itself from this parameter during the call, because erasing the
    // current element of the set would break the loop.
    for (View* view : mViews)
        if (view)
            view->UpdateViewFromModel(static_cast<std::uint32_t>(mId));
}

}  // namespace Velmara

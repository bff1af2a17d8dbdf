/*
 * Converts between dB values and the signed 8.8 words of the device, clamping to the range a
 * DbParam gives. Writing and stepping share the same path: clamp, swap the minimum for minus
 * infinity where asked, report the value in out, then write the word. EqualizeDbPair is built on
 * the read and write functions, so it follows the same clamping.
 */
#include "httpapi/src/service/models/DbConversions.h"

#include "basictools/math/Fixed8_8.h"
#include "httpapi/src/service/models/DeviceAccess.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Velmara::httpweld {
namespace {

// The value written for x: minus infinity at the minimum when the parameter says so.
float AtFloor(float x, const DbParam& param)
{
    // The exact comparison works because std::clamp returns the bound itself: with a minimum of
    // -76, an input of -80 arrives here as exactly -76.
    if (param.minusInfinityAtMinimum && x == param.min)
        return -std::numeric_limits<float>::infinity();
    return x;
}

}  // namespace

std::optional<float> ToFloat(const ResourceValue& value)
{
    if (const auto* number = std::get_if<float>(&value))
        return *number;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return static_cast<float>(*number);
    return std::nullopt;
}

std::size_t IndexOfKey(const OptionList& keys, const std::string& text)
{
    const auto found = std::find(keys.begin(), keys.end(), text);
    if (found == keys.end())
        throw std::invalid_argument("Invalid value.");
    return static_cast<std::size_t>(found - keys.begin());
}

Status ReadDbParam(TessaroLib::TSDevice& device, ResourceValue& out, const DbParam& param)
{
    const auto raw = ReadWord(device, param.index, param.subIndex, param.kind);
    // The cast restores the sign of the word: 0xF600 is -2560 as a signed number, and -2560 / 256
    // = -10 dB.
    out = Fixed8_8ToDb(static_cast<std::int16_t>(raw.value_or(0)), param.min, param.max);
    return raw ? Status::Ok : Status::UnexpectedError;
}

Status WriteDbParam(TessaroLib::TSDevice& device, const ResourceValue& in, ResourceValue& out,
                    const DbParam& param)
{
    const auto x = ToFloat(in);
    if (!x)
        return Status::InvalidValueType;
    const float value = AtFloor(std::clamp(*x, param.min, param.max), param);
    // Set before the write, so out holds the intended value even when the write fails; a wrong
    // input type leaves it untouched.
    out = value;
    const auto word = static_cast<std::uint16_t>(DbToFixed8_8(value, true));
    return WriteWord(device, param.index, param.subIndex, word, param.kind) ? Status::Ok
                                                                            : Status::UnexpectedError;
}

Status IncrementDbParam(TessaroLib::TSDevice& device, const ResourceValue& in, ResourceValue& out,
                        const DbParam& param)
{
    const auto step = ToFloat(in);
    if (!step)
        return Status::InvalidValueType;
    const auto raw = ReadWord(device, param.index, param.subIndex, param.kind);
    // Without a current value there is nothing to step from, so nothing is written and out keeps
    // its old content.
    if (!raw)
        return Status::UnexpectedError;
    const float current = Fixed8_8ToDb(static_cast<std::int16_t>(*raw), param.min, param.max);
    // From 0xF600 (-10 dB) a step of 3 gives -7 dB, written as 0xF900. The sum is clamped, so a
    // large step stops at the end of the range.
    const float value = AtFloor(std::clamp(current + *step, param.min, param.max), param);
    out = value;
    const auto word = static_cast<std::uint16_t>(DbToFixed8_8(value, true));
    return WriteWord(device, param.index, param.subIndex, word, param.kind) ? Status::Ok
                                                                            : Status::UnexpectedError;
}

bool EqualizeDbPair(TessaroLib::TSDevice& device, const DbParam& first)
{
    const DbParam second = first.At(static_cast<std::uint16_t>(first.subIndex + 1));
    ResourceValue a;
    ResourceValue b;
    // Both channels are read before anything is written, so a failed read leaves the pair as it
    // was.
    if (ReadDbParam(device, a, first) != Status::Ok || ReadDbParam(device, b, second) != Status::Ok)
        return false;
    ResourceValue echoed;
    // A successful read leaves a float in a and b, which std::get relies on. With a = -10 and b =
    // -20 the test fails and b goes to the first channel; equal channels take that path too and
    // rewrite the same level.
    if (std::get<float>(b) > std::get<float>(a))
        return WriteDbParam(device, a, echoed, second) == Status::Ok;
    return WriteDbParam(device, b, echoed, first) == Status::Ok;
}

}  // namespace Velmara::httpweld

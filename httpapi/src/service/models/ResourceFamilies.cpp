/*
 * Registers families of API resources in a table, tying each path to small handlers that read or
 * write the device. The setters written out here check the type of the value first, then whether a
 * key is known, and only then talk to the device, so a refused value costs no transfer. Handlers
 * capture their settings by value, since they run after the registering function has returned.
 * Their status tells a wrong type, a wrong value, a value already in force and a device failure
 * apart.
 */
#include "httpapi/src/service/models/ResourceFamilies.h"

#include "httpapi/src/service/models/DeviceAccess.h"
#include "velmarausblib/src/devices/TSDevice.h"

#include <algorithm>

namespace Velmara::httpweld {
namespace {

using TessaroLib::TSDevice;

// Texts are joined without escaping, so no key or label may contain a comma. The separator is
// chosen by address, not by text, so a repeat of the first text still gets its comma; an empty
// list gives an empty string.
std::string Join(const OptionList& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (&text == &texts.front() ? "" : ",") + text;
    return joined;
}

bool HasKey(const OptionList& keys, const std::string& text)
{
    return std::find(keys.begin(), keys.end(), text) != keys.end();
}

}  // namespace

std::string IndexedPath(const std::string& pattern, int index)
{
    static const std::string placeholder = ":index";
    std::string path = pattern;
    const std::string number = std::to_string(index);
    // The search goes on from the digits just written, which cannot hold the placeholder, so it
    // ends; "/input/analog/:index/gain" with 3 gives "/input/analog/3/gain".
    for (auto at = path.find(placeholder); at != std::string::npos; at = path.find(placeholder, at))
        path.replace(at, placeholder.size(), number);
    return path;
}

void AddBoolParam(ResourceTable& table, const std::string& path, std::uint16_t index, std::uint16_t bit,
                  std::uint8_t kind)
{
    table.AddResource(
        path,
        [=](TSDevice* device, ResourceValue& out) {
            const auto flag = ReadFlag(*device, index, bit, kind);
            // A failed read still puts false in out, next to the error status.
            out = flag.value_or(false);
            return flag ? Status::Ok : Status::UnexpectedError;
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* flag = std::get_if<bool>(&in);
            if (flag == nullptr)
                return Status::InvalidValueType;
            // out echoes the request before the write, so it is filled even when the write fails.
            out = in;
            return WriteWord(*device, index, bit, *flag ? 1 : 0, kind) ? Status::Ok : Status::UnexpectedError;
        });
}

void AddOptionParam(ResourceTable& table, const std::string& path, std::uint16_t index,
                    std::uint16_t subIndex, const OptionList& keys)
{
    table.AddResource(
        path,
        [=](TSDevice* device, ResourceValue& out) {
            const auto raw = ReadWord(*device, index, subIndex);
            // A position past the end of keys, such as 3 in a list of three, becomes an error
            // instead of an access out of range.
            if (!raw || *raw >= keys.size())
                return Status::UnexpectedError;
            out = keys[*raw];
            return Status::Ok;
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* key = std::get_if<std::string>(&in);
            if (key == nullptr)
                return Status::InvalidValueType;
            // Membership is settled first because IndexOfKey's result goes straight to the device.
            if (!HasKey(keys, *key))
                return Status::InvalidValue;
            const auto position = static_cast<std::uint16_t>(IndexOfKey(keys, *key));
            if (!WriteWord(*device, index, subIndex, position))
                return Status::UnexpectedError;
            out = in;
            return Status::Ok;
        });
}

void AddOptionList(ResourceTable& table, const std::string& path, const OptionList& keys,
                   const OptionList& labels)
{
    // Both strings are joined once at registration, and the getter needs no device.
    table.AddResource(
        path,
        [keys = Join(keys), labels = Join(labels)](TSDevice*, ResourceValue& out) {
            out = std::map<std::string, std::string>{{"keys", keys}, {"labels", labels}};
            return Status::Ok;
        },
        nullptr);
}

void AddIndexedOptionLists(ResourceTable& table, const std::string& pattern, const OptionList& keys,
                           const OptionList& labels, int first, int count)
{
    // With first 5 and count 4 this adds the paths for 5, 6, 7 and 8.
    for (int index = first; index < first + count; ++index)
        AddOptionList(table, IndexedPath(pattern, index), keys, labels);
}

void AddSampleRate(ResourceTable& table, const std::string& path)
{
    table.AddResource(
        path,
        [](TSDevice* device, ResourceValue& out) {
            const std::uint32_t rate = GetSampleRate(*device);
            out = static_cast<std::int32_t>(rate);
            // GetSampleRate answers 0 when it has no rate, so 0 counts as a failure here.
            return rate != 0 ? Status::Ok : Status::UnexpectedError;
        },
        [](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* rate = std::get_if<std::int32_t>(&in);
            if (rate == nullptr)
                return Status::InvalidValueType;
            out = in;
            // A rate already running is answered with Ignored, and the device is not told to
            // switch again.
            if (static_cast<std::uint32_t>(*rate) == GetSampleRate(*device))
                return Status::Ignored;
            return device->SetSampleRate(static_cast<std::uint32_t>(*rate), 0) ? Status::Ok
                                                                               : Status::UnexpectedError;
        });
}

void AddPreferredClockSource(ResourceTable& table, const std::string& path, const OptionList& keys)
{
    table.AddResource(
        path,
        [=](TSDevice* device, ResourceValue& out) {
            const std::uint8_t position = GetClockSource(*device);
            if (position >= keys.size())
                return Status::UnexpectedError;
            out = keys[position];
            return Status::Ok;
        },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            const auto* key = std::get_if<std::string>(&in);
            if (key == nullptr)
                return Status::InvalidValueType;
            out = in;
            if (!HasKey(keys, *key))
                return Status::InvalidValue;
            const auto position = static_cast<std::uint8_t>(IndexOfKey(keys, *key));
            if (position == GetClockSource(*device))
                return Status::Ignored;
            return SetClockSource(*device, position) ? Status::Ok : Status::UnexpectedError;
        });
}

void AddDbResource(ResourceTable& table, const std::string& path, const DbParam& param)
{
    table.AddResource(
        path, [=](TSDevice* device, ResourceValue& out) { return ReadDbParam(*device, out, param); },
        [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
            return WriteDbParam(*device, in, out, param);
        });
    // Getter, setter and step each keep a copy of param, so all three work on the same parameter
    // description.
    table.AddAction(path, "increment_by", [=](TSDevice* device, const ResourceValue& in, ResourceValue& out) {
        return IncrementDbParam(*device, in, out, param);
    });
}

}  // namespace Velmara::httpweld

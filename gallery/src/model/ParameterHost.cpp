/*
 * Keeps a page's parameters in three parallel vectors, for specs, current values and data bytes,
 * indexed by id minus one. Add grows them together, and lookups by id go through IndexOf, which
 * throws for an unknown one. A written value is converted to plain and back, so it is limited and
 * snapped before it is compared and stored. Changes of value or data then reach the listeners
 * through Tell, synchronously and after the store.
 */
#include "gallery/src/model/ParameterHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace Velmara::Gallery {
namespace {

// Copying with memcpy avoids reading bytes through a float pointer. Left-over bytes are ignored:
// 10 bytes give two four-byte floats.
std::string FloatsText(const std::vector<std::uint8_t>& data)
{
    std::string text;
    for (std::size_t at = 0; at + sizeof(float) <= data.size(); at += sizeof(float)) {
        float value = 0.0f;
        std::memcpy(&value, data.data() + at, sizeof value);
        char number[32];
        std::snprintf(number, sizeof number, "%.2f", static_cast<double>(value));
        text += (text.empty() ? "" : ", ") + std::string(number);
    }
    return text;
}

// Two hexadecimal digits a byte: "02 00 01".
std::string BytesText(const std::vector<std::uint8_t>& data)
{
    std::string text;
    for (std::uint8_t byte : data) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(byte));
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

// The first filled form wins: bytes, then path, then floats. A plain range or a stream starts with
// no bytes.
std::vector<std::uint8_t> InitialData(const ParameterSpec& spec)
{
    if (!spec.bytes.empty())
        return spec.bytes;
    if (spec.path)
        return {spec.path->begin(), spec.path->end()};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(spec.floats.data());
    return {bytes, bytes + spec.floats.size() * sizeof(float)};
}

}  // namespace

std::uint32_t ParameterHost::Add(ParameterSpec spec)
{
    if (spec.name.empty())
        throw std::invalid_argument("a parameter without a name");
    if (FindId(spec.name))
        throw std::invalid_argument("parameter " + spec.name + " is declared twice");
    // The negated comparison also refuses a NaN bound.
    if (spec.items.empty() && !spec.IsData() && !(spec.max > spec.min))
        throw std::invalid_argument("parameter " + spec.name + " has an empty range");
    // The checks precede the first push, so a refused spec leaves the vectors equally long. The
    // spec moves last because the lines before it still read it.
    mValues.push_back(ToNormalised(spec, spec.defaultValue));
    mData.push_back(InitialData(spec));
    mSpecs.push_back(std::move(spec));
    return static_cast<std::uint32_t>(mSpecs.size());
}

std::optional<std::uint32_t> ParameterHost::FindId(const std::string& name) const
{
    const auto found = std::find_if(mSpecs.begin(), mSpecs.end(),
                                    [&](const ParameterSpec& spec) { return spec.name == name; });
    if (found == mSpecs.end())
        return std::nullopt;
    return static_cast<std::uint32_t>(found - mSpecs.begin() + 1);
}

std::size_t ParameterHost::IndexOf(std::uint32_t id) const
{
    // Zero has its own test: subtracting one from it would wrap round to a huge index.
    if (id == 0 || id > mSpecs.size())
        throw std::out_of_range("no parameter " + std::to_string(id));
    return id - 1;
}

const ParameterSpec& ParameterHost::GetSpec(std::uint32_t id) const
{
    return mSpecs[IndexOf(id)];
}

float ParameterHost::GetNormalised(std::uint32_t id) const
{
    return mValues[IndexOf(id)];
}

void ParameterHost::SetNormalised(std::uint32_t id, float value, int skippedListener)
{
    const std::size_t index = IndexOf(id);
    // This round trip does the snapping: with three items, 0.3 becomes index round(0.6) = 1 and
    // comes back as 0.5.
    const float placed = ToNormalised(mSpecs[index], ToPlain(mSpecs[index], value));
    if (placed == mValues[index])
        return;
    mValues[index] = placed;
    Tell(id, skippedListener);
}

void ParameterHost::SetData(std::uint32_t id, const void* bytes, std::size_t size, int skippedListener)
{
    std::vector<std::uint8_t>& data = mData[IndexOf(id)];
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // The host's own buffer must be recognised before the comparison below, which would find it
    // equal to itself and tell no one.
    const bool inPlace = first == data.data() && size == data.size();
    if (!inPlace && data.size() == size && std::equal(data.begin(), data.end(), first))
        return;
    if (!inPlace)
        data = std::vector<std::uint8_t>(first, first + size);  // the bytes may lie in `data`
    Tell(id, skippedListener);
}

void ParameterHost::Retell(std::uint32_t id)
{
    IndexOf(id);  // an unknown id throws
    Tell(id, 0);
}

void ParameterHost::Tell(std::uint32_t id, int skippedListener)
{
    std::vector<int> tokens;
    // The tokens are copied first because a listener may add or remove listeners while it runs,
    // which would upset a walk over the map. Each is looked up again before its call; a listener
    // added meanwhile is not part of this round.
    for (const auto& [token, listener] : mListeners)
        tokens.push_back(token);
    for (const int token : tokens) {
        const auto listener = mListeners.find(token);
        if (token != skippedListener && listener != mListeners.end())
            listener->second(id);
    }
}

double ParameterHost::GetPlain(std::uint32_t id) const
{
    return ToPlain(GetSpec(id), GetNormalised(id));
}

std::string ParameterHost::GetValueText(std::uint32_t id) const
{
    // The spec decides the kind, but the text comes from the current bytes, except for a stream.
    // Path is tested by presence, so an empty one shows empty text and not a number.
    const ParameterSpec& spec = GetSpec(id);
    const std::vector<std::uint8_t>& data = mData[IndexOf(id)];
    if (spec.path)
        return {data.begin(), data.end()};
    if (!spec.stream.empty())
        return spec.stream;
    if (!spec.floats.empty())
        return FloatsText(data);
    if (!spec.bytes.empty())
        return BytesText(data);
    return NumberText(spec, GetNormalised(id));
}

std::string ParameterHost::NumberText(const ParameterSpec& spec, float normalised)
{
    const double plain = ToPlain(spec, normalised);
    if (!spec.items.empty())
        return spec.items[static_cast<std::size_t>(plain)];
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", plain);
    return spec.unit.empty() ? std::string(text) : std::string(text) + " " + spec.unit;
}

int ParameterHost::AddListener(Listener listener)
{
    // Counting from 1 leaves 0 free to mean that no listener is skipped. The map is sorted by
    // token, so listeners are called in the order they were added.
    const int token = mNextToken++;
    mListeners.emplace(token, std::move(listener));
    return token;
}

void ParameterHost::RemoveListener(int token)
{
    mListeners.erase(token);
}

float ParameterHost::ToNormalised(const ParameterSpec& spec, double plain)
{
    if (spec.raw)
        return static_cast<float>(std::clamp(plain, spec.min, spec.max));
    if (!spec.items.empty()) {
        // With a single item the divisor below would be zero.
        if (spec.items.size() < 2)
            return 0.0f;
        const double last = static_cast<double>(spec.items.size() - 1);
        return static_cast<float>(std::clamp(std::round(plain), 0.0, last) / last);
    }
    // In a range of -60..6, a plain 0 lands at 60 / 66, about 0.909.
    return static_cast<float>(std::clamp((plain - spec.min) / (spec.max - spec.min), 0.0, 1.0));
}

double ParameterHost::ToPlain(const ParameterSpec& spec, float normalised)
{
    if (spec.raw)
        return std::clamp(static_cast<double>(normalised), spec.min, spec.max);
    const double position = std::clamp(static_cast<double>(normalised), 0.0, 1.0);
    if (!spec.items.empty())
        return spec.items.size() < 2 ? 0.0
                                     : std::round(position * static_cast<double>(spec.items.size() - 1));
    return spec.min + position * (spec.max - spec.min);
}

}  // namespace Velmara::Gallery

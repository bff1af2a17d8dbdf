#include "jucevelmaralib/src/widgets/Keyboard/KeyZone.h"

#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kZoneSource = "jucevelmaralib/src/widgets/KeyboardSelector";

// The black key's offset from its neighbours' boundary, in white widths.
float BlackOffset(int note)
{
    switch (((note % 12) + 12) % 12) {
        case 1:
            return -0.05f;
        case 3:
            return 0.05f;
        case 6:
            return -0.10f;
        case 10:
            return 0.10f;
        default:
            return 0.0f;
    }
}

KeyBox& At(std::array<KeyBox, 128>& boxes, int note)
{
    return boxes[static_cast<std::size_t>(note)];
}

void LayOutWhiteKeys(SelectorKeys& keys, const SelectorKeysInput& input, float whiteWidth)
{
    float x = 0.0f;
    float firstGap = -1.0f;
    float previousRight = 0.0f;
    bool first = true;
    for (int note = input.firstKey; note < input.firstKey + input.keyCount; ++note) {
        if (IsBlackNote(note))
            continue;
        KeyBox box{std::round(x), 0.0f, std::round(x + whiteWidth - 1.0f) - std::round(x),
                   std::round(input.height)};
        if (!first) {
            const float gap = box.x - previousRight;
            if (firstGap < 0.0f)
                firstGap = gap;
            else if (firstGap != 1.0f && gap > firstGap) {
                box.x -= gap - firstGap;
                box.width += gap - firstGap;
            }
        }
        first = false;
        previousRight = box.Right();
        At(keys.keys, note) = box;
        At(keys.upper, note) = box;
        x += whiteWidth;
    }
}

void LayOutBlackKeys(SelectorKeys& keys, const SelectorKeysInput& input, float whiteWidth)
{
    const float width = std::trunc(whiteWidth * input.blackWidth);
    for (int note = input.firstKey + 1; note < input.firstKey + input.keyCount - 1; ++note) {
        if (!IsBlackNote(note))
            continue;
        const float boundary = At(keys.keys, note + 1).x;
        const KeyBox box{boundary + BlackOffset(note) * whiteWidth - width / 2.0f, 0.0f, width,
                         input.height * input.blackHeight};
        At(keys.keys, note) = box;
        KeyBox& left = At(keys.upper, note - 1);
        left.width = std::max(0.0f, box.x - 1.0f - left.x);
        KeyBox& right = At(keys.upper, note + 1);
        const float end = right.Right();
        right.x = std::min(end, box.Right() + 1.0f);
        right.width = end - right.x;
    }
}

}  // namespace

int NoteFromValue(float value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value * 128.0f), 0.0f, 127.0f));
}

float ValueFromNote(int note)
{
    return static_cast<float>(note) / 127.0f;
}

void CheckSelectorKeys(const std::string& title, int firstKey, int keyCount)
{
    // Keys past 127 do not exist, so their colour is not asked first.
    if (firstKey + keyCount > 128)
        throw CException(title + ": keys must be in [0,127]", kZoneSource, __LINE__);
    if (IsBlackNote(firstKey))
        throw CException(title + ": first key must be white", kZoneSource, __LINE__);
    if (IsBlackNote(firstKey + keyCount - 1))
        throw CException(title + ": last key must be white", kZoneSource, __LINE__);
}

SelectorKeys LayOutSelectorKeys(const SelectorKeysInput& input)
{
    SelectorKeys keys;
    if (input.keyCount <= 0)
        return keys;
    if (input.constantSpacing) {
        const float slot = input.width / static_cast<float>(input.keyCount);
        for (int k = 0; k < input.keyCount; ++k)
            At(keys.keys, input.firstKey + k) = At(keys.upper, input.firstKey + k) =
                KeyBox{slot * static_cast<float>(k), 0.0f, slot, input.height};
        return keys;
    }
    const int whites = std::max(1, CountWhiteNotes(input.firstKey, input.keyCount));
    const float whiteWidth = input.width / static_cast<float>(whites);
    LayOutWhiteKeys(keys, input, whiteWidth);
    LayOutBlackKeys(keys, input, whiteWidth);
    return keys;
}

int NoteUnderX(const SelectorKeys& keys, int firstKey, int keyCount, float x)
{
    const int last = firstKey + keyCount - 1;
    for (int note = firstKey; note <= last; ++note) {
        if (keys.keys[static_cast<std::size_t>(note)].Right() < x)
            continue;
        const int next = note + 1;
        if (!IsBlackNote(note) && next <= last && IsBlackNote(next) &&
            keys.keys[static_cast<std::size_t>(next)].x < x)
            return next;
        return note;
    }
    return std::min(last + 1, 127);
}

int ZoneModeForNote(int note, int zoneFirst, int zoneLast, int firstKey, int keyCount)
{
    if (note < zoneFirst)
        return 0;
    if (note > zoneLast)
        return 1;
    const int low = std::max(zoneFirst, firstKey);
    const int high = std::min(zoneLast, firstKey + keyCount);
    if (note - low > 6)
        return high - note < 7 ? 1 : 7;
    if (high - note > 6)
        return 0;
    const int third = (zoneLast - zoneFirst) / 3;
    if (third >= note - zoneFirst)
        return 0;
    return third < zoneLast - note ? 7 : 1;
}

std::pair<int, int> MoveZone(int first, int last, int delta)
{
    const int limited = std::clamp(delta, -first, 127 - last);
    return {first + limited, last + limited};
}

}  // namespace Velmara::JuceVelmaraLib

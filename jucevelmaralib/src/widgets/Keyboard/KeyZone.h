#pragma once

#include <array>
#include <string>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// A note from a normalised parameter value: trunc(value * 128) clamped to [0, 127].
int NoteFromValue(float value);
// The value that stores a note: note / 127.
float ValueFromNote(int note);

// The selector's keys must lie within 0 to 127 and start and end on white notes; otherwise
// CException "<title>: keys must be in [0,127]", "<title>: first key must be white" or
// "<title>: last key must be white".
void CheckSelectorKeys(const std::string& title, int firstKey, int keyCount);

struct KeyBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float Right() const { return x + width; }
    bool Contains(float px, float py) const { return px >= x && px < Right() && py >= y && py < y + height; }
};

// How the selector's keys are drawn over `width` and a key area `height` high.
struct SelectorKeysInput {
    float width = 0.0f;
    float height = 0.0f;
    int firstKey = 0;
    int keyCount = 0;
    float blackHeight = 0.5f;  // of the key area
    float blackWidth = 0.7f;   // of a white key
    bool constantSpacing = false;
};

// The keys' boxes by note, and for white keys the part beside their black neighbours.
struct SelectorKeys {
    std::array<KeyBox, 128> keys{};
    std::array<KeyBox, 128> upper{};
};

// White keys one white width apart (rounded, the first gap kept for all), black keys narrower and
// shorter, set off from their neighbours' boundary by a fraction of a white key; with constant
// spacing every key is one equal slot.
SelectorKeys LayOutSelectorKeys(const SelectorKeysInput& input);

// The key under x: the first key whose right edge reaches x, or the black key after a white one
// when it starts left of x; beyond the last key the note after it (at most 127).
int NoteUnderX(const SelectorKeys& keys, int firstKey, int keyCount, float x);

// What a press over a note does to the zone first .. last: 0 drag the first edge, 1 drag the last
// edge, 7 move the whole zone. Near an edge (under 7 notes) that edge; in a narrow zone the outer
// thirds drag the edges and the middle one moves the zone.
int ZoneModeForNote(int note, int zoneFirst, int zoneLast, int firstKey, int keyCount);

// The zone moved by delta notes, kept within 0 to 127 as a whole.
std::pair<int, int> MoveZone(int first, int last, int delta);

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// True for the pitch classes C#, D#, F#, G# and A# (1, 3, 6, 8, 10); any other note is white.
bool IsBlackNote(int note);
// The white notes among first .. first + count - 1.
int CountWhiteNotes(int first, int count);
// A press's velocity from its relative height: the ratio clamped to [1/127, 1], times 127,
// truncated; so 1 to 127. A NaN counts as the top.
unsigned VelocityFromRatio(float ratio);
// The ratio y / height of a press (0 for a key without height).
float PressRatio(int y, int height);

// A row of drawn keys: white keys of one width spread over the row, black keys centred on the
// gaps after their white neighbour.
struct SoftKeyRow {
    int width = 0;
    int whiteWidth = 0;
    int blackWidth = 0;
    int firstNote = 0;
    int keyCount = 0;
    bool stretch = true;  // spread the gaps' fractions over the row instead of centring it
};

struct SoftKeyPlace {
    int x = 0;
    bool black = false;
    bool widened = false;  // one pixel wider, taking up the gaps' accumulated fraction
};

// The x of every key, left to right. The gap between white keys is (width - whiteWidth * whites)
// / (whites - 1), 0 with one white key; with stretch its fraction widens a white key by a pixel
// each time it adds up to one, so the last key ends at the row's end; without stretch the row is
// centred on the fractions. Computed in single precision.
std::vector<SoftKeyPlace> LayOutSoftKeys(const SoftKeyRow& row);

}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {

// A mouse gesture on a picture keyboard: the note it sounds and where it last pressed a note (-1
// until then).
struct KeyGesture {
    int currentNote = 0;
    int lastX = -1;
    int lastY = -1;
};

// A drag over a keyboard whose keys are split in parts: where the gesture last pressed a note and
// where the pointer is now, the target's top taken as y 0.
struct KeyDragStep {
    int currentNote = 0;
    int targetNote = 0;
    int lastX = -1;
    int lastY = -1;
    int x = 0;
    int yOnTarget = 0;
    int margin = 0;
};

// Whether the drag moves to the target: a higher note once right of the last press point by more
// than the margin, a lower one once left of it; else a white key below the last y from a black one,
// or a black key above it from a white one.
bool ShouldSwitchSplitKey(const KeyDragStep& step);

}  // namespace Velmara::JuceVelmaraLib

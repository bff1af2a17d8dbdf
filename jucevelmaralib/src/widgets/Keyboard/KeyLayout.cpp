#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kMinimumRatio = 1.0f / 127.0f;

}  // namespace

bool IsBlackNote(int note)
{
    switch (((note % 12) + 12) % 12) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 10:
            return true;
        default:
            return false;
    }
}

int CountWhiteNotes(int first, int count)
{
    int whites = 0;
    for (int note = first; note < first + count; ++note)
        whites += IsBlackNote(note) ? 0 : 1;
    return whites;
}

unsigned VelocityFromRatio(float ratio)
{
    const float clamped = std::isnan(ratio) ? kMinimumRatio : std::clamp(ratio, kMinimumRatio, 1.0f);
    return static_cast<unsigned>(clamped * 127.0f);
}

float PressRatio(int y, int height)
{
    return height > 0 ? static_cast<float>(y) / static_cast<float>(height) : 0.0f;
}

std::vector<SoftKeyPlace> LayOutSoftKeys(const SoftKeyRow& row)
{
    const int whites = CountWhiteNotes(row.firstNote, row.keyCount);
    const float gap = whites >= 2 ? static_cast<float>(row.width - row.whiteWidth * whites) /
                                        static_cast<float>(whites - 1)
                                  : 0.0f;
    const int wholeGap = static_cast<int>(gap);
    const int whiteStep = row.whiteWidth + wholeGap;
    const int blackOffset = (wholeGap - row.blackWidth) / 2 + row.whiteWidth;
    const float fraction = gap - static_cast<float>(wholeGap);
    int whiteX = row.stretch ? 0 : static_cast<int>(static_cast<float>(whites - 1) * fraction * 0.5f);
    int blackX = 0;
    float accumulated = 0.0f;
    std::vector<SoftKeyPlace> places;
    for (int key = 0; key < row.keyCount; ++key) {
        const bool black = IsBlackNote(row.firstNote + key);
        const bool widened = row.stretch && !black && accumulated >= 1.0f;
        places.push_back({black ? blackX : whiteX, black, widened});
        if (black)
            continue;
        const int base = whiteX + (widened ? 1 : 0);
        blackX = base + blackOffset;
        whiteX = base + whiteStep;
        accumulated += fraction - (widened ? 1.0f : 0.0f);
    }
    return places;
}

}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {

bool ShouldSwitchSplitKey(const KeyDragStep& step)
{
    if (step.targetNote > step.currentNote && step.x > step.lastX + step.margin)
        return true;
    if (step.targetNote < step.currentNote && step.x < step.lastX - step.margin)
        return true;
    const bool targetBlack = IsBlackNote(step.targetNote);
    if (targetBlack == IsBlackNote(step.currentNote))
        return false;
    return targetBlack ? step.yOnTarget < step.lastY - step.margin
                       : step.yOnTarget > step.lastY + step.margin;
}

}  // namespace Velmara::JuceVelmaraLib

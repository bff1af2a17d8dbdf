#pragma once

#include <cstdint>

// The sizes and fading of the sound-design bottom bar, apart from drawing.
namespace Velmara::JuceVelmaraLib::SoundDesignManager::BottomBar {

// While a task runs the message takes 75 % of the bar and CANCEL the rest (truncated).
int MessageWidthWhileRunning(int barWidth);
// The progress bar's width: progress x 0.75 x barWidth, rounded, kept within 0 and the message
// width (rounded 0.75 x barWidth); 0.5 on 400 gives 150.
int ProgressWidth(double progress, int barWidth);
// The alpha of the colour a finished message sinks into: 0 at fade 0 or less, 255 at 1 or more.
std::uint8_t FadeAlpha(float fade);

// The fade after one tick of an idle bar, and whether the timer stops (from 0.75 the fade is 1).
struct FadeStep {
    float fade = 0.0f;
    bool stop = false;
};
FadeStep NextFade(float fade);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager::BottomBar

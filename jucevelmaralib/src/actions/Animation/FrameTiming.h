#pragma once

namespace Velmara::JuceVelmaraLib {

// The timing of an image-strip animation of frameCount frames (at least 2) over durationMs.
struct FrameTiming {
    int durationMs = 0;
    int frameCount = 2;

    // Milliseconds between frames at the relative speed: trunc(duration / ((frames - 1) x speed)),
    // at least 1; a speed of 0 or less answers 0 (paused).
    int PeriodMs(float speed) const;
    // The frame a real-time animation shows after elapsedMs: trunc(elapsed / duration x frames).
    int FrameAt(int elapsedMs) const;
    // The strip picture of a frame: mirrored when reversed.
    int Picture(int frame, bool reversed) const { return reversed ? frameCount - frame - 1 : frame; }
    // The fraction of the way from the first frame to the last: frame / (frames - 1).
    float Progress(int frame) const;
};

}  // namespace Velmara::JuceVelmaraLib

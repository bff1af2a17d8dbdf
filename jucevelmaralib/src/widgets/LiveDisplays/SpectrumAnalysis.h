#pragma once

#include "jucevelmaralib/src/Utils/RingBuffer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/RealFFT.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// How the spectrum cuts and reduces its streams; -1 marks an overlap or hop not given.
struct SpectrumSettings {
    unsigned windowSize = 16384;  // a power of two from 2 to 2^17
    bool windowFollowsRate = false;
    float overlapFactor = -1.0f;
    float hopMs = -1.0f;
    bool logAxis = true;
    float minFrequency = 1.0f;
    float maxFrequency = 22050.0f;
    float timeAverageMs = 70.0f;
    float tiltAmount = 0.0f;  // dB per octave around the tilt centre
    float tiltCentre = 1000.0f;
};

// Throws CException "<title>: ..." for a window that is not a power of two from 2 to 2^17, an
// overlap factor of 0, or both an overlap and a hop given.
void CheckSpectrumSettings(const SpectrumSettings& settings, const std::string& title);

// The grid of the frequency axis, in point units; labels belong to the major lines.
struct SpectrumGrid {
    std::vector<float> minorPositions;
    std::vector<float> minorShortening;  // 1 where a minor line leaves the labels band free
    std::vector<float> majorPositions;
    std::vector<std::string> majorLabels;
};

// log10 through a cubic of the mantissa, as the axis and its grid use it.
float FastLog10(float x);

// The analysis of several streams on one frequency axis of n points: each stream's samples are cut
// into Hann-windowed frames of N samples every hop, transformed, reduced to the points (the largest
// bin of each point's band), tilted, averaged over time and kept in dB, with K padding values on
// each side for the smoothing. Nothing is analysed until a sample rate above 0 and at least two
// points configured the axis. Single-threaded.
class SpectrumAnalysis {
public:
    SpectrumAnalysis(const SpectrumSettings& settings, std::size_t streamCount);

    // The axis of n points and the smoothing kernel (2K + 1 weights, empty for none); resets every
    // average and reconfigures at the current rate.
    void SetLayout(unsigned pointCount, std::vector<float> kernel);
    // N, the window and hop for the rate, then the axis; rate <= 0 changes nothing.
    void SetSampleRate(float rate);
    // Drains the ring into the stream's frames, analysing each full one: true when a frame was
    // analysed (or faded, when silent). A stream that is not displayed is drained without analysis.
    bool Pull(std::size_t stream, RingBuffer<float>& ring);
    // Shows or hides a stream; showing a hidden one restarts its average from 0.
    void SetDisplayed(std::size_t stream, bool displayed);

    bool IsConfigured() const;
    bool HasData(std::size_t stream) const { return mStreams[stream].hasData; }
    bool IsDisplayed(std::size_t stream) const { return mStreams[stream].displayed; }
    // n + 2K levels in dB (-300 for none).
    const std::vector<float>& GetLevels(std::size_t stream) const { return mStreams[stream].levels; }
    // The n levels after the smoothing kernel.
    std::vector<float> SmoothedLevels(std::size_t stream) const;
    // The fractional point at which a frequency lies.
    float FrequencyToPosition(float frequency) const;

    unsigned GetFFTSize() const { return mSize; }
    unsigned GetHop() const { return mHop; }
    unsigned GetPointCount() const { return mPointCount; }
    float GetSampleRate() const { return mRate; }
    float GetAveraging() const { return mAveraging; }
    const std::vector<float>& GetBandEdges() const { return mEdges; }
    const std::vector<float>& GetPointFrequencies() const { return mPointFrequencies; }
    const SpectrumGrid& GetGrid() const { return mGrid; }
    const SpectrumSettings& GetSettings() const { return mSettings; }

private:
    // The hops analysed after the newest whole frame of a backlog; older samples are dropped.
    static constexpr unsigned kHopsAnalysedOfABacklog = 3;

    struct Stream {
        std::vector<float> frame;    // 2N: the first N hold the frame being filled
        std::vector<float> kept;     // N - hop samples carried into the next frame
        std::vector<float> average;  // n + 2K linear values
        std::vector<float> levels;   // n + 2K dB values
        unsigned fill = 0;
        bool hasData = false;
        bool displayed = true;
    };

    unsigned Padding() const { return static_cast<unsigned>(mKernel.size() / 2); }
    unsigned FrameSize(float rate) const;
    unsigned HopSize() const;
    void MakeWindow();
    void ConfigureAxis();
    void FillEdges(float low, float high, float top);
    void MakeTilt();
    void MakeLinearGrid(float low, float high);
    void MakeLogGrid(float low, float high, float decades);
    void CompleteFrame(Stream& stream);
    void AnalyseFrame(Stream& stream);
    void ReduceBins();
    void Fade(Stream& stream);
    void ResetCurves(Stream& stream) const;

    SpectrumSettings mSettings;
    std::vector<Stream> mStreams;
    std::vector<float> mKernel;
    unsigned mPointCount = 0;
    unsigned mSize = 0;
    unsigned mHop = 0;
    float mRate = 0.0f;
    float mBinWidth = 0.0f;
    float mAveraging = 0.0f;
    float mWindowGain = 1.0f;
    RealFFT mFFT;
    std::vector<float> mWindow;
    std::vector<float> mInput;
    std::vector<float> mOutput;
    std::vector<float> mMagnitudes;  // N / 2 + 1
    std::vector<float> mBandValues;  // n + 2K
    std::vector<float> mPointFrequencies;
    std::vector<float> mEdges;  // n + 1
    std::vector<float> mTilt;
    SpectrumGrid mGrid;
};

// The Gaussian smoothing kernel for a width in pixels (already scaled): empty at 0 or below.
std::vector<float> SmoothingKernel(float width);

}  // namespace Velmara::JuceVelmaraLib

/*
 * Turns streams of samples into one dB level for each display point. Pull gathers samples into
 * overlapping frames, CompleteFrame windows them and hands them on, and AnalyseFrame transforms
 * them, reduces the bins to points and averages over time. Both a layout and a sample rate are
 * needed before Pull does anything; SetSampleRate derives the sizes, window, hop and axis from
 * them in a fixed order. The window and the transform buffers are shared by the streams, so frames
 * are analysed one at a time, while samples, averages and levels belong to each stream.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumAnalysis.h"

#include "jucevelmaralib/src/Utils/SpacedValues.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr unsigned kLargestWindow = 1u << 17;
// The level given to no signal at all; as an amplitude it is 10^-15. Fade compares against it to
// tell when a curve has died away.
constexpr float kSilentDb = -300.0f;

// The logarithm of 0 would be minus infinity, which smoothing would spread over its neighbours, so
// 0 and below give the silent level. An amplitude of 0.1 gives -20 dB.
float ToDb(float linear)
{
    return linear > 0.0f ? 20.0f * std::log10(linear) : kSilentDb;
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The fraction is cut off, so 1500 would read "1kHz"; the grids pass 100 Hz and whole kHz, where
// nothing is lost.
std::string FrequencyLabel(float frequency)
{
    if (frequency < 1000.0f)
        return std::to_string(static_cast<int>(frequency)) + "Hz";
    return std::to_string(static_cast<int>(frequency / 1000.0f)) + "kHz";
}

}  // namespace

// Throws on settings that the later arithmetic can't take. Negative overlap and hop values pass,
// as they mean "not given".
void CheckSpectrumSettings(const SpectrumSettings& settings, const std::string& title)
{
    const unsigned window = settings.windowSize;
    // A power of two has a single bit set, so subtracting 1 clears it: 16 & 15 is 0, but 12 & 11
    // is 8. The values 0 and 1 pass this test too and are caught by the range check.
    if ((window & (window - 1)) != 0)
        VELMARA_THROW(title + ": Parameter window-size-samples must be a power of two.");
    if (window < 2 || window > kLargestWindow)
        VELMARA_THROW(title + ": Parameter window-size-samples must lie between 2 and 131072.");
    // HopSize divides the window by this factor.
    if (settings.overlapFactor == 0.0f)
        VELMARA_THROW(title + ": Parameter overlap-factor must not be 0.");
    if (settings.overlapFactor > 0.0f && settings.hopMs > 0.0f)
        VELMARA_THROW(title + ": hop-size and overlap-factor are exclusive.");
}

// Needs a positive x. A cubic in t gives the logarithm of the doubled mantissa, and the exponent
// adds log10(2) for each octave: for 8 the mantissa is 0.5 and the exponent 4, so t is 0 and the
// result 3 x 0.30103 = 0.90309.
float FastLog10(float x)
{
    int exponent = 0;
    const float mantissa = std::frexp(x, &exponent);  // x = mantissa x 2^exponent, mantissa in [0.5, 1)
    const float t = 2.0f * mantissa - 1.0f;
    return ((t * 0.049381733f - 0.18264623f) * t + 0.4342945f) * t +
           static_cast<float>(exponent - 1) * 0.30103f;
}

// A bell curve cut off at twice the width on either side: a width of 1 gives the five weights for
// k from -2 to 2. A width of 0 or less gives an empty kernel, which SmoothedLevels takes as no
// smoothing.
std::vector<float> SmoothingKernel(float width)
{
    if (width <= 0.0f)
        return {};
    const int half = static_cast<int>(2.0f * width);
    std::vector<float> kernel;
    for (int k = -half; k <= half; ++k)
        kernel.push_back(0.56418955f /
                         (std::exp(static_cast<float>(k * k) / (2.0f * width * width)) * width));
    // With weights that sum to 1, a flat curve keeps its level.
    const float sum = std::accumulate(kernel.begin(), kernel.end(), 0.0f);
    for (float& weight : kernel)
        weight /= sum;
    return kernel;
}

// The lowest frequency is held at 1 Hz or more because the logarithmic axis divides by it. At
// least one stream is kept even for a count of 0.
SpectrumAnalysis::SpectrumAnalysis(const SpectrumSettings& settings, std::size_t streamCount)
    : mSettings(settings), mStreams(std::max<std::size_t>(streamCount, 1))
{
    mSettings.minFrequency = std::max(mSettings.minFrequency, 1.0f);
    mSettings.maxFrequency = std::min(mSettings.maxFrequency, 22050.0f);
}

void SpectrumAnalysis::SetLayout(unsigned pointCount, std::vector<float> kernel)
{
    // One point has no axis: its band edges would divide by n - 1.
    mPointCount = pointCount >= 2 ? pointCount : 0;
    // The kernel and the point count are set before the curves are resized and the axis is rebuilt
    // from them.
    mKernel = std::move(kernel);
    for (Stream& stream : mStreams)
        ResetCurves(stream);
    SetSampleRate(mRate);
}

// The two arrays must agree: an average of 0 is what ToDb turns into the silent level. Both carry
// Padding() extra entries at each end for the smoothing.
void SpectrumAnalysis::ResetCurves(Stream& stream) const
{
    const std::size_t count = mPointCount + 2 * Padding();
    stream.levels.assign(count, kSilentDb);
    stream.average.assign(count, 0.0f);
}

// Rebuilds what depends on the rate, in order of need: the frame size, the buffers and window of
// that size, the hop, the kept tail of size minus hop, and last the axis, which uses the hop for
// its averaging. A rate of 0 or less is ignored.
void SpectrumAnalysis::SetSampleRate(float rate)
{
    if (rate <= 0.0f)
        return;
    mRate = rate;
    mSize = FrameSize(rate);
    mFFT.SetSize(mSize);
    mInput.assign(mSize, 0.0f);
    mOutput.assign(mSize + 4, 0.0f);
    for (Stream& stream : mStreams)
        stream.frame.resize(2u * mSize, 0.0f);
    MakeWindow();
    mHop = HopSize();
    for (Stream& stream : mStreams) {
        stream.kept.resize(mSize - mHop, 0.0f);
        // After a change to a smaller frame the fill could reach the new size; Pull would then
        // have no room to read into. One below the size leaves room for at least one sample.
        stream.fill = std::min(stream.fill, mSize - 1);
    }
    ConfigureAxis();
}

// Following the rate doubles the window for each octave above 44100 Hz, which keeps the bins about
// equally wide. 96000 Hz is 1.12 octaves up, rounds to 1 and turns 16384 into 32768; 48000 Hz
// rounds to 0. Lower rates never shrink the window.
unsigned SpectrumAnalysis::FrameSize(float rate) const
{
    if (!mSettings.windowFollowsRate)
        return mSettings.windowSize;
    const auto octaves = static_cast<int>(std::lround(std::log2(rate / 44100.0f)));
    return octaves > 0 ? mSettings.windowSize << octaves : mSettings.windowSize;
}

// From 1 to N samples: a hop of 0 would never finish a frame, one above N would keep fewer than 0.
unsigned SpectrumAnalysis::HopSize() const
{
    long hop = mSize / 2;
    // The overlap factor goes before the hop time: a factor of 4 on 16384 samples gives a hop of
    // 4096. A factor below 1 asks for more than a window and is clamped to it.
    if (mSettings.overlapFactor >= 0.0f)
        hop = static_cast<long>(static_cast<float>(mSize) / mSettings.overlapFactor);
    else if (mSettings.hopMs >= 0.0f)
        hop = static_cast<long>(mSettings.hopMs * 0.001f * mRate);
    return static_cast<unsigned>(std::clamp<long>(hop, 1, mSize));
}

// A raised cosine that falls to 0 at both ends. The gain is the inverse of its mean, about 2 for
// long windows, and gives back the level the window takes away.
void SpectrumAnalysis::MakeWindow()
{
    mWindow.resize(mSize);
    for (unsigned i = 0; i < mSize; ++i)
        mWindow[i] = 0.5f -
                     0.5f * std::cos(static_cast<float>(i) * 6.2831855f / static_cast<float>(mSize - 1));
    mWindowGain = static_cast<float>(mSize) / std::accumulate(mWindow.begin(), mWindow.end(), 0.0f);
}

void SpectrumAnalysis::ConfigureAxis()
{
    // The averaging runs once per hop: its weight follows the hop's real duration.
    const float hopMs = static_cast<float>(mHop) / mRate * 1000.0f;
    // The longer the hop against the averaging time, the more a new frame counts: a hop of 35 ms
    // with 70 ms gives 1 - exp(-1.1), about 0.67. A time of 0 gives 1, so the newest frame
    // replaces the average.
    mAveraging = 1.0f - std::exp(-2.2f / (mSettings.timeAverageMs / hopMs));
    const unsigned bins = mSize / 2;
    mMagnitudes.assign(bins + 1, 0.0f);
    mBinWidth = mRate * 0.5f / static_cast<float>(bins);
    mBandValues.assign(mPointCount + 2 * Padding(), 0.0f);
    mPointFrequencies.assign(mPointCount, 0.0f);
    mEdges.assign(mPointCount == 0 ? 0 : mPointCount + 1, 0.0f);
    mTilt.assign(mPointCount, 1.0f);
    mGrid = {};
    // Without points there is no axis; the sizes set above are then empty apart from the bins.
    if (mPointCount == 0)
        return;
    // The highest usable frequency stays at least one bin below half the rate: at 44100 Hz and
    // 16384 samples a bin is 2.69 Hz wide, so it is 22050 - 3 = 22047 Hz.
    const float top = mRate * 0.5f - std::ceil(mBinWidth);
    const float high = std::min(mSettings.maxFrequency, top);
    const float low = mSettings.minFrequency;
    FillSpacedValues(mSettings.logAxis ? 2 : 0, mPointFrequencies.data(), low, high, mPointCount);
    FillEdges(low, high, top);
    MakeTilt();
    if (mSettings.logAxis)
        MakeLogGrid(low, high, FastLog10(high * (1.0f / low)));
    else
        MakeLinearGrid(low, high);
}

// The n points need n + 1 band edges, lying half a step either side of the points. Linear from 100
// to 1100 Hz with 11 points, half a step is 50 Hz and the edges run from 50 to 1150 Hz.
void SpectrumAnalysis::FillEdges(float low, float high, float top)
{
    const unsigned n = mPointCount;
    const int mode = mSettings.logAxis ? 2 : 0;
    float first = 0.0f, last = 0.0f, innerLow = 0.0f, innerHigh = 0.0f;
    if (mSettings.logAxis) {
        const float ratio = std::pow(10.0f, FastLog10(high * (1.0f / low)) / static_cast<float>(n) * 0.5f);
        first = innerLow = low / ratio;
        last = high * ratio;
        innerHigh = high / ratio;
    } else {
        const float half = (high - low) / static_cast<float>(n - 1) * 0.5f;
        first = low - half;
        last = high + half;
        innerLow = low + half;
        innerHigh = high - half;
    }
    unsigned begin = 0, end = n;
    // An outermost edge beyond the usable range is pinned to its limit, and the even spacing then
    // starts from the inner edge, so the other bands keep their width. With a lowest frequency of
    // 1 Hz and a half step of 50, the edges begin 0, 51.
    if (first < 0.0f && !mSettings.logAxis) {
        mEdges[0] = 0.0f;
        begin = 1;
        first = innerLow;
    }
    if (last > top) {
        mEdges[n] = top;
        end = n - 1;
        last = innerHigh;
    }
    FillSpacedValues(mode, mEdges.data() + begin, first, last, end - begin + 1);
}

// The amount is in dB per octave from the centre: 3 dB around 1000 Hz gives 10^0.15, about 1.41,
// at 2000 Hz and the inverse at 500 Hz. For an amount of 0 the factors of 1 from ConfigureAxis
// stay.
void SpectrumAnalysis::MakeTilt()
{
    if (mSettings.tiltAmount == 0.0f)
        return;
    for (unsigned i = 0; i < mPointCount; ++i)
        mTilt[i] = std::pow(
            10.0f, mSettings.tiltAmount * 0.05f * std::log2(mPointFrequencies[i] / mSettings.tiltCentre));
}

void SpectrumAnalysis::MakeLinearGrid(float low, float high)
{
    const int lines = static_cast<int>(std::floor(high / 1000.0f) - std::floor(low / 1000.0f));
    const int majors = static_cast<int>(std::floor(static_cast<float>(lines) * 0.2f));
    const float scale = static_cast<float>(mPointCount) / (high - low);
    float frequency = 1000.0f;
    for (int i = 0; i < lines - majors; ++i) {
        mGrid.minorPositions.push_back((frequency - low) * scale);
        mGrid.minorShortening.push_back(0.0f);
        // The multiples of 5 kHz are major lines.
        const float next = (frequency + 1000.0f) / 1000.0f;
        // The distance of the next whole kHz from a multiple of 5: after 4000 Hz the next would be
        // 5, the distance is 0, and the step of 2000 goes on to 6000 Hz.
        const float fromFive = next - 5.0f * std::round(next / 5.0f);
        frequency += std::abs(fromFive) < 0.5f ? 2000.0f : 1000.0f;
    }
    for (int j = 1; j <= majors; ++j) {
        mGrid.majorPositions.push_back((5000.0f * static_cast<float>(j) - low) * scale);
        mGrid.majorLabels.push_back(FrequencyLabel(5000.0f * static_cast<float>(j)));
    }
}

void SpectrumAnalysis::MakeLogGrid(float low, float high, float decades)
{
    const float scale = static_cast<float>(mPointCount - 1) / decades;
    const float offset = FastLog10(1.0f / low);
    // The logarithm of f / low, scaled so that the highest frequency lands on the last point.
    // FrequencyToPosition uses the same approximate logarithm, so the two agree.
    const auto position = [&](float f) { return (FastLog10(f) + offset) * scale; };
    const int minors =
        static_cast<int>(std::floor((high - 10000.0f) * 0.0001f) - std::ceil((low - 10.0f) * 0.1f) + 27.0f);
    // The small addend moves a lowest frequency that is itself a multiple of 10 on to the next
    // one: 20 Hz starts at 30 Hz.
    float frequency = 10.0f * std::ceil(low * 0.1f + 1e-6f);
    float step = 10.0f;
    float limit = 100.0f;
    for (int i = 0; i < minors; ++i) {
        // At the end of a decade the major line is passed over: on reaching 100 the loop goes on
        // with 200 in steps of 100 until 1000.
        if (frequency >= limit) {
            frequency = 2.0f * limit;
            step *= 10.0f;
            limit *= 10.0f;
        }
        mGrid.minorPositions.push_back(position(frequency));
        // Marks the eighth and ninth line of a decade, such as 80 and 90 Hz, where the logarithmic
        // lines crowd together.
        mGrid.minorShortening.push_back(frequency == 8.0f * step || frequency == 9.0f * step ? 1.0f : 0.0f);
        frequency += step;
    }
    for (const float major : {100.0f, 1000.0f, 10000.0f}) {
        mGrid.majorPositions.push_back(position(major));
        mGrid.majorLabels.push_back(FrequencyLabel(major));
    }
}

bool SpectrumAnalysis::IsConfigured() const
{
    return mSize != 0 && mPointCount != 0;
}

bool SpectrumAnalysis::Pull(std::size_t index, RingBuffer<float>& ring)
{
    if (!IsConfigured())
        return false;
    Stream& stream = mStreams[index];
    bool analysed = false;
    // Only what waits now, and of a backlog only its newest frames: a writer faster than the
    // analysis would otherwise keep the loop (and the message thread) going for ever, and frames
    // older than those are never shown.
    int waiting = ring.Available();
    // Enough for one full frame and then one more for each further hop. The collected samples are
    // dropped along with the skipped ones, since a frame joined across the gap would hold a jump.
    const int newest = static_cast<int>(mSize + kHopsAnalysedOfABacklog * mHop);
    if (waiting > newest) {
        ring.Skip(waiting - newest);
        waiting = newest;
        stream.fill = 0;
    }
    while (waiting > 0) {
        // The fill is below the frame size here, as CompleteFrame takes a hop of at least 1 off a
        // full frame; there is always room to read.
        const int wanted = std::min(static_cast<int>(mSize - stream.fill), waiting);
        const int read = ring.Read(stream.frame.data() + stream.fill, wanted);
        waiting -= read;
        stream.fill += static_cast<unsigned>(read);
        if (stream.fill >= mSize) {
            CompleteFrame(stream);
            analysed = true;
        }
    }
    return analysed;
}

// The tail has to be saved before the window is applied, as that overwrites the frame in place.
// With 8 samples and a hop of 2, samples 2 to 7 are kept, return to the front unwindowed and leave
// a fill of 6. This also happens for a hidden stream, so its ring keeps draining.
void SpectrumAnalysis::CompleteFrame(Stream& stream)
{
    std::copy(stream.frame.begin() + mHop, stream.frame.begin() + mSize, stream.kept.begin());
    float sum = 0.0f;
    for (unsigned i = 0; i < mSize; ++i)
        sum += stream.frame[i] *= mWindow[i];
    // A windowed sum of exactly 0 is taken as silence: the curve then fades without a transform.
    if (stream.displayed && sum != 0.0f) {
        std::copy_n(stream.frame.begin(), mSize, mInput.begin());
        AnalyseFrame(stream);
        stream.hasData = true;
    } else if (stream.displayed) {
        Fade(stream);
    }
    std::copy(stream.kept.begin(), stream.kept.end(), stream.frame.begin());
    stream.fill -= mHop;
    std::fill(stream.frame.begin() + mSize, stream.frame.end(), 0.0f);
}

void SpectrumAnalysis::AnalyseFrame(Stream& stream)
{
    mFFT.Forward(mInput.data(), mOutput.data());
    // The transform's output holds pairs of real and imaginary parts, one pair for each bin from 0
    // to half the rate.
    for (std::size_t k = 0; k < mMagnitudes.size(); ++k)
        mMagnitudes[k] = std::hypot(mOutput[2 * k], mOutput[2 * k + 1]);
    ReduceBins();
    const float factor = mWindowGain / static_cast<float>(mSize / 2);
    for (std::size_t i = 0; i < mBandValues.size(); ++i) {
        float& average = stream.average[i];
        // The average moves towards the new value by the share mAveraging. It is kept as an
        // amplitude and turned into dB afterwards.
        average = (factor * mBandValues[i] - average) * mAveraging + average;
        stream.levels[i] = ToDb(average);
    }
}

// Each point takes the largest bin of its band, its edges interpolated between bins.
void SpectrumAnalysis::ReduceBins()
{
    const unsigned padding = Padding();
    const float lastStart = static_cast<float>(mMagnitudes.size() - 2);
    const auto at = [&](float position, unsigned index) {
        return Lerp(mMagnitudes[index], mMagnitudes[index + 1], position - static_cast<float>(index));
    };
    for (unsigned i = 0; i < mPointCount; ++i) {
        // Held to the last bin that has a successor, because the interpolation reads index + 1.
        const float c = std::clamp(mEdges[i] / mBinWidth, 0.0f, lastStart);
        const float e = std::clamp(mEdges[i + 1] / mBinWidth, 0.0f, lastStart);
        const auto ic = static_cast<unsigned>(c);
        const auto ie = static_cast<unsigned>(e);
        // A band narrower than a bin gets its value from the interpolated edges alone. A band from
        // bin 2.5 to 5.5 also compares bins 3, 4 and 5, so a narrow peak isn't lost.
        float value = std::max(at(c, ic), at(e, ie));
        for (unsigned j = ic + 1; j <= ie; ++j)
            value = std::max(value, mMagnitudes[j]);
        mBandValues[padding + i] = value * mTilt[i];
    }
    // The end values are repeated into the padding, so smoothing doesn't pull the curve's ends
    // down.
    std::fill_n(mBandValues.begin(), padding, mBandValues[padding]);
    std::fill_n(mBandValues.end() - padding, padding, mBandValues[padding + mPointCount - 1]);
}

// Decays the average just as frames of zeros would, and clears hasData once no level is above the
// silent one.
void SpectrumAnalysis::Fade(Stream& stream)
{
    bool any = false;
    for (std::size_t i = 0; i < stream.average.size(); ++i) {
        stream.average[i] *= 1.0f - mAveraging;
        stream.levels[i] = ToDb(stream.average[i]);
        any = any || stream.levels[i] > kSilentDb;
    }
    stream.hasData = any;
}

void SpectrumAnalysis::SetDisplayed(std::size_t index, bool displayed)
{
    Stream& stream = mStreams[index];
    // A stream shown again starts from an empty average instead of the spectrum it had when it was
    // hidden.
    if (displayed && !stream.displayed)
        std::fill(stream.average.begin(), stream.average.end(), 0.0f);
    stream.displayed = displayed;
}

std::vector<float> SpectrumAnalysis::SmoothedLevels(std::size_t index) const
{
    const std::vector<float>& levels = mStreams[index].levels;
    if (mKernel.empty())
        return levels;
    std::vector<float> full(levels.size() + mKernel.size() - 1);
    ConvolveFull(levels.data(), levels.size(), mKernel.data(), mKernel.size(), full.data());
    // Dropped in front are the padding and as much again for the delay of the full convolution, so
    // result i belongs to point i.
    const auto skip = static_cast<std::ptrdiff_t>(2 * Padding());
    return {full.begin() + skip, full.begin() + skip + mPointCount};
}

// Uses the limits of ConfigureAxis, so the lowest frequency lies at 0 and the highest at the last
// point. A frequency outside them gives a position outside the points; it is not clamped.
float SpectrumAnalysis::FrequencyToPosition(float frequency) const
{
    if (mPointCount == 0)
        return 0.0f;
    const float top = std::min(mRate * 0.5f - std::ceil(mBinWidth), mSettings.maxFrequency);
    const float low = mSettings.minFrequency;
    const auto last = static_cast<float>(mPointCount - 1);
    if (!mSettings.logAxis)
        return last * (frequency - low) / (top - low);
    return last * FastLog10(frequency / low) / FastLog10(top / low);
}

}  // namespace Velmara::JuceVelmaraLib

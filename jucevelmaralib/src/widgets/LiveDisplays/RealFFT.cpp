/*
 * Runs JUCE's real-only transform on frames of a set length, and convolves short arrays directly.
 * SetSize builds the transform and the scratch buffer that Forward then reuses for its frames, so
 * it has to come first.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/RealFFT.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// JUCE's real-only transform works in place over 2N floats.
struct RealFFT::Engine {
    // For a power of two the count of trailing zero bits is the order JUCE asks for: 256 gives 8.
    explicit Engine(unsigned size) : fft(std::countr_zero(size)), work(2u * size) {}
    juce::dsp::FFT fft;
    std::vector<float> work;
};

RealFFT::RealFFT() = default;
RealFFT::~RealFFT() = default;

void RealFFT::SetSize(unsigned size)
{
    if (size == mSize)
        return;
    mSize = size;
    mEngine = size != 0 ? std::make_unique<Engine>(size) : nullptr;
}

void RealFFT::Forward(const float* input, float* output)
{
    if (!mEngine)
        return;
    std::vector<float>& work = mEngine->work;
    std::copy_n(input, mSize, work.begin());
    std::fill(work.begin() + mSize, work.end(), 0.0f);
    mEngine->fft.performRealOnlyForwardTransform(work.data(), true);
    // The copy stays inside the 2N floats of work because 2N >= N + 2 from N = 2 up.
    std::copy_n(work.begin(), mSize + 2, output);
}

void ConvolveFull(const float* a, std::size_t na, const float* b, std::size_t nb, float* out)
{
    if (na == 0 || nb == 0)
        return;
    std::fill_n(out, na + nb - 1, 0.0f);
    for (std::size_t i = 0; i < na; ++i)
        for (std::size_t j = 0; j < nb; ++j)
            out[i + j] += a[i] * b[j];
}

}  // namespace Velmara::JuceVelmaraLib

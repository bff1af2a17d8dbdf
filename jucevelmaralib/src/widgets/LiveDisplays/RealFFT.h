#pragma once

#include <cstddef>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// The forward transform of real frames of N samples (N a power of two, 2 or more) in the packed
// complex-conjugate-symmetric layout: N / 2 + 1 bins as (re, im) pairs, N + 2 floats, unscaled
// (an impulse gives 1 in every bin, a constant c gives c x N in bin 0). Not thread-safe.
class RealFFT {
public:
    RealFFT();
    ~RealFFT();
    RealFFT(const RealFFT&) = delete;
    RealFFT& operator=(const RealFFT&) = delete;

    // Sets the frame length; the same length keeps the set-up. 0 leaves no transform.
    void SetSize(unsigned size);
    unsigned GetSize() const { return mSize; }
    // input: N samples; output: N + 2 floats. Nothing happens without a size.
    void Forward(const float* input, float* output);

private:
    struct Engine;
    unsigned mSize = 0;
    std::unique_ptr<Engine> mEngine;
};

// The full linear convolution of a (na values) and b (nb values) into out (na + nb - 1 values); a
// direct sum, meant for short kernels. Nothing is written when either input is empty.
void ConvolveFull(const float* a, std::size_t na, const float* b, std::size_t nb, float* out);

}  // namespace Velmara::JuceVelmaraLib

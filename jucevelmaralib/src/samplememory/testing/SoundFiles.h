#pragma once

// Test support: small sound files written by the tests through libsndfile.

#include <sndfile.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The value of a channel's sample at a frame.
using SampleShape = std::function<float(int frame, int channel)>;

// A sound file of that shape, in a libsndfile format (32-bit float WAV unless told); its path.
inline std::string WriteSoundFile(const std::string& path, int channels, int rate, int frames,
                                  const SampleShape& shape, int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(shape(frame, channel));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    return path;
}

}  // namespace Velmara::JuceVelmaraLib::Testing

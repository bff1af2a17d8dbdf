#pragma once

// Test support: small sound files written by the tests through libsndfile.

#include <sndfile.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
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

// Rewrites the total sample count of a FLAC file's STREAMINFO (36 bits from its 22nd byte) so that
// its header claims that many frames.
inline void ClaimFlacFrames(const std::string& path, std::uint64_t frames)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    char bytes[5];
    file.seekg(21);
    file.read(bytes, sizeof bytes);
    bytes[0] = static_cast<char>((bytes[0] & 0xF0) | ((frames >> 32) & 0x0F));
    for (int i = 1; i < 5; ++i)
        bytes[i] = static_cast<char>((frames >> (8 * (4 - i))) & 0xFF);
    file.seekp(21);
    file.write(bytes, sizeof bytes);
}

}  // namespace Velmara::JuceVelmaraLib::Testing

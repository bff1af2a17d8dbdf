#include "gallery/src/GalleryFileFolder.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Velmara::Gallery {
namespace GalleryFileFolderParts {

constexpr const char* kFiles[] = {"Factory Curves/Soft Attack.xml",
                                  "Factory Curves/Long Release.xml",
                                  "Factory Curves/Pluck.xml",
                                  "My Curves/Wobble.xml",
                                  "My Curves/Ramp Up.xml",
                                  "My Curves/notes.txt",
                                  "Sounds/Bass/Sub/Deep.wav",
                                  "Sounds/Bass/Sub/Wide.wav",
                                  "Sounds/Bass/Fat.wav",
                                  "Sounds/Keys/Piano.wav",
                                  "Sounds/Keys/Organ.wav",
                                  "Sounds/Keys/readme.txt",
                                  "Sounds/Pads/Warm.wav",
                                  "Sounds/Pads/Airy.wav",
                                  "Sounds/Lead.wav",
                                  "Samples/Factory/01 - Drums/Kick 2.wav",
                                  "Samples/Factory/01 - Drums/Kick 10.wav",
                                  "Samples/Factory/01 - Drums/Snare.WAV",
                                  "Samples/Factory/02 - Bass/Sub.wav",
                                  "Samples/Factory/02 - Bass/Growl.aif",
                                  "Samples/Factory/02 - Bass/Growl.mp3",
                                  "Samples/User/My Loops/Loop 1.wav",
                                  "Samples/User/My Loops/notes.txt",
                                  "More Samples/Hits/Clap.wav"};

// A plucked tone, interleaved stereo: 220 Hz on the left and 330 Hz on the right, each with its
// second harmonic, decaying from near full scale.
std::vector<float> DecayingTone(int rate, int frames)
{
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames) * 2);
    for (int frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / rate;
        for (const double pitch : {220.0, 330.0}) {
            const double tone = 0.8 * std::sin(kTwoPi * pitch * t) + 0.2 * std::sin(2.0 * kTwoPi * pitch * t);
            samples.push_back(static_cast<float>(0.95 * tone * std::exp(-2.0 * t)));
        }
    }
    return samples;
}

// Two seconds of the tone as a 16-bit WAV at 44.1 kHz.
void WriteDecayingTone(const std::filesystem::path& file)
{
    constexpr int kRate = 44100;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (sound == nullptr)
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    const std::vector<float> samples = DecayingTone(kRate, 2 * kRate);
    const sf_count_t written = sf_writef_float(sound, samples.data(), 2 * kRate);
    sf_close(sound);
    if (written != 2 * kRate)
        throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "toolkit-gallery-files-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create the gallery's file folder from " + pattern);
    return pattern;
}

}  // namespace GalleryFileFolderParts

GalleryFileFolder::GalleryFileFolder() : mPath(GalleryFileFolderParts::MakeTemporaryFolder())
{
    for (const char* relative : GalleryFileFolderParts::kFiles) {
        const std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "<curve/>\n";
    }
    std::filesystem::create_directories(mPath / "Waves");
    GalleryFileFolderParts::WriteDecayingTone(mPath / kDecayingTone);
}

GalleryFileFolder::~GalleryFileFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace Velmara::Gallery

/*
 * Fills a temporary folder with the files the gallery's pages browse and deletes it again with the
 * object. The constructor works through two tables, one of placeholder files and one of short
 * synthesised sounds, then adds the stereo tone, the presets, the melody and a text file. The
 * sounds are computed as float samples and go through WriteWave, which also makes their folders.
 * Some of the later text files rely on those folders, so the order of the constructor's steps
 * matters.
 */
#include "gallery/src/GalleryFileFolder.h"

#include "gallery/src/GalleryMelody.h"
#include "gallery/src/GalleryTemporaryFolders.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Velmara::Gallery {
namespace GalleryFileFolderParts {

// Paths below the temporary folder. Every file gets the same "<curve/>" text whatever its
// extension, so the .wav files here can be listed but not played; a sound that must be decoded
// belongs in kBankSounds.
constexpr const char* kFiles[] = {"Factory Curves/Soft Attack.xml",
                                  "Factory Curves/Long Release.xml",
                                  "Factory Curves/Pluck.xml",
                                  "My Curves/Wobble.xml",
                                  "My Curves/Ramp Up.xml",
                                  "My Curves/notes.txt",
                                  "Spare Curves/Spare.xml",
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
                                  "More Samples/Hits/Clap.wav",
                                  "Sorted Sounds/Drums/Kick.wav",
                                  "Sorted Sounds/Drums/Old Kick.wav",
                                  "Sorted Sounds/Drums/Perc Shaker.wav",
                                  "Sorted Sounds/Drums/Perc Tom.wav",
                                  "Sorted Sounds/Synths/Pad - Warm.wav",
                                  "Sorted Sounds/Synths/Pad - Airy.wav",
                                  "Sorted Sounds/Synths/Bass.wav",
                                  "Sorted Sounds/Synths/notes.txt",
                                  "Sorted Sounds/Loops/Beat.wav",
                                  "Sorted Sounds/Archive/Old.wav",
                                  "Sorted Sounds/Lead.wav"};

// The knobs of voice 1 of the copies page, as a mini preset file.
constexpr const char* kVoiceMiniPresetText = R"(<?xml version="1.0" encoding="utf-8"?>
<rootnode>
  <param key="Voice1 Cutoff" value="0.900000" normalized="0.900000"/>
  <param key="Voice1 Resonance" value="0.250000" normalized="0.250000"/>
  <param key="Voice1 Drive" value="0.500000" normalized="0.500000"/>
</rootnode>
)";

// The mini presets of the mini preset settings page, in kTonePresets: "Hard" and "Soft".
constexpr const char* kHardToneText = R"(<?xml version="1.0" encoding="utf-8"?>
<rootnode>
  <param key="level" value="0.900000"/>
  <param key="colour" value="0.800000"/>
  <param key="extra.drive" value="0.700000"/>
  <param key="Pad Width" value="0.600000"/>
</rootnode>
)";
// The same four keys as in kHardToneText, each with another value, so going from one preset to the
// other changes all four, "extra.drive" for example from 0.7 to 0.1.
constexpr const char* kSoftToneText = R"(<?xml version="1.0" encoding="utf-8"?>
<rootnode>
  <param key="level" value="0.200000"/>
  <param key="colour" value="0.300000"/>
  <param key="extra.drive" value="0.100000"/>
  <param key="Pad Width" value="0.400000"/>
</rootnode>
)";

// A plucked tone, interleaved stereo: 220 Hz on the left and 330 Hz on the right, each with its
// second harmonic, decaying from near full scale.
std::vector<float> DecayingTone(int rate, int frames)
{
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<float> samples;
    samples.reserve(static_cast<std::size_t>(frames) * 2);
    for (int frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / rate;
        // Left is pushed before right for every frame, which gives the interleaved order WriteWave
        // expects for two channels.
        for (const double pitch : {220.0, 330.0}) {
            // The weights 0.8 and 0.2 add up to 1, so the tone stays within -1 and 1 and the
            // factor 0.95 below keeps it under full scale.
            const double tone = 0.8 * std::sin(kTwoPi * pitch * t) + 0.2 * std::sin(2.0 * kTwoPi * pitch * t);
            // The envelope falls to about 0.135 after one second and 0.018 after two.
            samples.push_back(static_cast<float>(0.95 * tone * std::exp(-2.0 * t)));
        }
    }
    return samples;
}

// A short mono sound of the sample banks: a tone mixed with noise, decaying at `decay` per second.
struct BankSound {
    const char* file;
    double seconds;
    // In hertz; 0 makes the sine silent, as for "Rain.wav", which is noise alone.
    double pitch;
    double decay;
    // The share of noise from 0 (pure tone) to 1 (pure noise); the tone gets the rest. Outside
    // that range the sum could exceed full scale.
    double noise;
};

// A new entry needs no folder made for it, as WriteWave creates the parents. The entries below
// "Sample Banks" and "Sample Imports" also provide the folders for two text files the constructor
// writes later.
constexpr BankSound kBankSounds[] = {
    {"Sample Banks/Factory/Drums/Kick.wav", 0.4, 55.0, 9.0, 0.05},
    {"Sample Banks/Factory/Drums/Snare.wav", 0.3, 185.0, 12.0, 0.6},
    {"Sample Banks/Factory/Keys/Low Tone.wav", 0.8, 220.0, 2.5, 0.0},
    {"Sample Banks/Factory/Keys/High Tone.wav", 0.6, 660.0, 3.5, 0.0},
    {"Sample Banks/User/My Samples/Pluck.wav", 0.5, 440.0, 7.0, 0.02},
    {"Sample Imports/Clap.wav", 0.25, 900.0, 16.0, 0.8},
    {"Sample Imports/Rim.wav", 0.2, 1200.0, 20.0, 0.3},
    {"Sample Explorer/Hit 1.wav", 0.3, 330.0, 10.0, 0.4},
    {"Sample Explorer/Hit 2.wav", 0.3, 495.0, 10.0, 0.4},
    {"Sample Explorer/Layers/Hit 3.wav", 0.3, 660.0, 10.0, 0.4},
    {"Subfolder Banks/Factory/Acoustic/Drums/Brush.wav", 0.2, 240.0, 14.0, 0.7},
    {"Subfolder Banks/Factory/Acoustic/Drums/Tom.wav", 0.3, 110.0, 9.0, 0.1},
    {"Subfolder Banks/Factory/Acoustic/Strings/Cello.wav", 0.4, 130.0, 3.0, 0.0},
    {"Subfolder Banks/Factory/Electronic/Drums/Zap.wav", 0.2, 1500.0, 18.0, 0.0},
    {"Subfolder Banks/User/Acoustic/My Samples/Room.wav", 0.3, 300.0, 6.0, 0.3},
    {"Subfolder Banks/User/Acoustic/Field Recordings/Rain.wav", 0.3, 0.0, 4.0, 1.0},
    {"Subfolder Banks/User/Electronic/My Samples/Glitch.wav", 0.2, 2000.0, 15.0, 0.5}};

std::vector<float> BankSamples(const BankSound& sound, int rate)
{
    constexpr double kTwoPi = 6.283185307179586;
    // A fraction of a frame is cut off; 0.25 seconds at 44100 give 11025 frames.
    const int frames = static_cast<int>(sound.seconds * rate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    // The seed is fixed and local, so every run writes the same sounds, and each sound draws on
    // the same noise sequence.
    std::uint32_t seed = 22222u;
    for (int frame = 0; frame < frames; ++frame) {
        // A linear congruential generator that relies on unsigned 32-bit arithmetic wrapping
        // around.
        seed = seed * 1664525u + 1013904223u;
        const double t = static_cast<double>(frame) / rate;
        // The upper 24 bits, whose sequence repeats less soon than that of the lowest bits, are
        // scaled to -1 up to just below 1. The first seed computed is 3643240405, which gives
        // 14231407 after the shift and about 0.697 here.
        const double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        const double value = (1.0 - sound.noise) * std::sin(kTwoPi * sound.pitch * t) + sound.noise * noise;
        samples[static_cast<std::size_t>(frame)] =
            static_cast<float>(0.9 * value * std::exp(-sound.decay * t));
    }
    return samples;
}

// Interleaved samples as a 16-bit WAV at 44.1 kHz.
void WriteWave(const std::filesystem::path& file, int channels, const std::vector<float>& samples)
{
    SF_INFO info{};
    // The rate is fixed, so callers must compute their samples for 44100 too, or pitch and length
    // would be off.
    info.samplerate = 44100;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // sf_open creates the file but not its folders.
    std::filesystem::create_directories(file.parent_path());
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    // With no handle to ask, sf_strerror(nullptr) reports the error of the failed open.
    if (sound == nullptr)
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // A frame holds one sample per channel: the stereo tone's 176400 samples are 88200 frames.
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    const sf_count_t written = sf_writef_float(sound, samples.data(), frames);
    // Closed before the count is checked, so the handle is released even when a short write
    // throws.
    sf_close(sound);
    if (written != frames)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace GalleryFileFolderParts

GalleryFileFolder::GalleryFileFolder() : mPath(MakeGalleryTemporaryFolder("files"))
{
    for (const char* relative : GalleryFileFolderParts::kFiles) {
        const std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of the statement, which flushes the file.
        std::ofstream(file) << "<curve/>\n";
    }
    GalleryFileFolderParts::WriteWave(mPath / kDecayingTone, 2,
                                      GalleryFileFolderParts::DecayingTone(44100, 2 * 44100));
    for (const GalleryFileFolderParts::BankSound& sound : GalleryFileFolderParts::kBankSounds)
        GalleryFileFolderParts::WriteWave(mPath / sound.file, 1,
                                          GalleryFileFolderParts::BankSamples(sound, 44100));
    // An ofstream makes no folders, so this and the next line must follow the loop over
    // kBankSounds.
    std::ofstream(mPath / "Sample Imports/notes.txt") << "Not a sample.\n";
    std::ofstream(mPath / kSampleBanks / kVoiceMiniPreset) << GalleryFileFolderParts::kVoiceMiniPresetText;
    std::ofstream(mPath / kMelody, std::ios::binary) << MelodyMidiFile();
    // Nothing above writes into this folder, so it has to be made here.
    std::filesystem::create_directories(mPath / kTonePresets);
    std::ofstream(mPath / kTonePresets / "Hard.xml") << GalleryFileFolderParts::kHardToneText;
    std::ofstream(mPath / kTonePresets / "Soft.xml") << GalleryFileFolderParts::kSoftToneText;
}

GalleryFileFolder::~GalleryFileFolder()
{
    // With an error_code remove_all reports a failure instead of throwing, which would end the
    // program if it left the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace Velmara::Gallery

/*
 * Turns each parameter that names a stream into a running test signal. The constructor looks the
 * name up, gives the resulting function to a publisher, stores the publisher's key as the
 * parameter's data and starts it. The signals compute a sample from its index and the rate alone,
 * without state between calls.
 */
#include "gallery/src/GalleryStreams.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamPublisher.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::Signal;

constexpr float kRate = 48000.0f;
// The lo-fi output of the tones: each sample held this many samples (6 kHz), in steps of 1/8 (4 bits
// from -1 to 1).
constexpr std::uint64_t kCrushHold = 8;
constexpr float kCrushSteps = 8.0f;

Signal NamedSignal(const std::string& name)
{
    namespace T = JuceVelmaraLib;
    if (name == "tones")
        return T::Mix({T::Sine(220.0f, 0.5f), T::Sine(3300.0f, 0.25f)});
    if (name == "sweep")
        return T::Sweep(20.0f, 20000.0f, 4.0f, 0.7f);
    if (name == "tone")
        return T::Mix({T::Sine(110.0f, 0.6f), T::Sine(220.0f, 0.3f)});
    // Builds on "tones" by a recursive call, and the closure keeps its own copy of that signal.
    if (name == "crushed")
        return [tones = NamedSignal("tones")](std::uint64_t index, float rate) {
            // Rounds the index down to a multiple of the hold: 13 - 13 % 8 = 8, so samples 8 to 15
            // all take the value of sample 8.
            const float held = tones(index - index % kCrushHold, rate);
            // A held value of 0.3 becomes 2.4, rounds to 2 and comes out as 0.25.
            return std::round(held * kCrushSteps) / kCrushSteps;
        };
    if (name == "envelope")
        return [](std::uint64_t index, float rate) {
            // The phase counts cycles at half a hertz: at 48 kHz, sample 48000 has phase 0.5,
            // where the cosine is -1 and the level peaks at 1.
            const double phase = static_cast<double>(index) / rate * 0.5;
            return static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase));
        };
    throw std::invalid_argument("stream=\"" + name +
                                "\" is no test signal (tones, sweep, tone, crushed, envelope)");
}

}  // namespace

GalleryStreams::GalleryStreams(ParameterHost& host)
{
    for (std::size_t index = 0; index < host.GetSpecs().size(); ++index) {
        const ParameterSpec& spec = host.GetSpecs()[index];
        if (spec.stream.empty())
            continue;
        auto publisher = std::make_unique<JuceVelmaraLib::StreamPublisher>(kRate);
        publisher->SetSignal(NamedSignal(spec.stream));
        const std::vector<std::uint8_t> bytes = publisher->KeyData();
        // Parameter ids start at 1, so the spec at index 0 has id 1. The key is stored before the
        // publisher starts.
        host.SetData(static_cast<std::uint32_t>(index + 1), bytes.data(), bytes.size());
        // 480 samples every 10 ms make up the 48000 per second of kRate.
        publisher->Start(480, std::chrono::milliseconds(10));
        mPublishers.push_back(std::move(publisher));
    }
}

// Defined here because the header only forward-declares StreamPublisher, and destroying the
// unique_ptrs needs the complete type.
GalleryStreams::~GalleryStreams() = default;

}  // namespace Velmara::Gallery

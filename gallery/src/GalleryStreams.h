#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class StreamPublisher;
}

namespace Velmara::Gallery {

class ParameterHost;

// The stream parameters of a page played by publisher threads at 48 kHz, one per parameter, by
// its signal name: "tones" (220 Hz and 3.3 kHz), "sweep" (20 Hz to 20 kHz in 4 s), "tone" (a 110 Hz
// note with its octave), "crushed" (the tones through a lo-fi effect: held at 6 kHz, in 4 bits),
// "envelope" (a level rising and falling between 0 and 1 every 2 s). Each
// publisher's key in the stream registry becomes its parameter's bytes; the threads stop and join
// when this goes. An unknown name throws
// std::invalid_argument.
class GalleryStreams {
public:
    explicit GalleryStreams(ParameterHost& host);
    ~GalleryStreams();
    GalleryStreams(const GalleryStreams&) = delete;
    GalleryStreams& operator=(const GalleryStreams&) = delete;

private:
    std::vector<std::unique_ptr<JuceVelmaraLib::StreamPublisher>> mPublishers;
};

}  // namespace Velmara::Gallery

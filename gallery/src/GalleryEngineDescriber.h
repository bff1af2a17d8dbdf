#pragma once

#include "declarativecore/XmlAccess.h"
#include "gallery/src/model/ParameterHost.h"

#include <cstdint>
#include <memory>

namespace Velmara::Gallery {

// Stands in for the engine that a controlled message manager asks to describe the parameter under
// the mouse: the page's "engine-description" (a child of "gallery-page") names the parameter the
// manager writes the hovered parameter's id into ("hovered", a raw number) and the text data
// parameter it reads the answer from ("answer"). Each new id of a page parameter gets the answer
// "<its name> as the engine describes it". The host outlives the describer. GUI thread only.
class GalleryEngineDescriber {
public:
    // Null when the page has no "engine-description"; a missing or unknown name throws
    // std::invalid_argument.
    static std::unique_ptr<GalleryEngineDescriber> FromPage(ParameterHost& host,
                                                            const JuceVelmaraLib::XmlNode& root);

    GalleryEngineDescriber(ParameterHost& host, std::uint32_t hovered, std::uint32_t answer);
    ~GalleryEngineDescriber();
    GalleryEngineDescriber(const GalleryEngineDescriber&) = delete;
    GalleryEngineDescriber& operator=(const GalleryEngineDescriber&) = delete;

private:
    void Answer();

    ParameterHost& mHost;
    std::uint32_t mHovered;
    std::uint32_t mAnswer;
    long mAnswered = -1;
    int mToken = 0;
};

}  // namespace Velmara::Gallery

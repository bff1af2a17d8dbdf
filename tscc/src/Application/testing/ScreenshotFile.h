#pragma once

// Test support: the window tests' screenshots for the documentation.

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace Velmara::Tessaro::Testing {

// With $TESSARO_SCREENSHOT_DIR set, saves the image that grab takes as the PNG file of that name
// there, replacing it; false when it could not. Without the variable nothing is grabbed.
inline bool SaveScreenshotIfAsked(const std::function<juce::Image()>& grab, const std::string& fileName)
{
    const char* folder = std::getenv("TESSARO_SCREENSHOT_DIR");
    if (folder == nullptr)
        return true;
    const juce::Image shot = grab();
    if (!shot.isValid())
        return false;
    const juce::File file(juce::File(folder).getChildFile(fileName));
    file.deleteFile();
    juce::FileOutputStream stream(file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(shot, stream);
}

}  // namespace Velmara::Tessaro::Testing

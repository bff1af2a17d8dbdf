#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The images of an image meter and their drawing: the "fg-image" cropped to the level or the frame
// of a strip the level picks, and the "peak-image" (one image, or a strip of stacked parts).
struct MeterImages {
    struct PeakImage {
        juce::Image image;
        float start = 0.0f;  // along the meter, as a fraction of its length
        float size = 0.0f;
    };

    // Where an unnamed peak image of a strip meter comes from.
    enum class DerivedPeak {
        numberedFile,         // the bar's file name with the frame count before the extension
        stripLastFrameIfAstr  // the last frame of an ".astr" bar strip, else the numbered file
    };

    struct Source {
        DerivedPeak derivedPeak;
        const char* sourceFile;  // named by the exceptions
    };

    // The displayed state the drawing needs.
    struct Levels {
        float level = 0.0f;
        float peak = 0.0f;
        bool vertical = true;
        bool invert = false;
        bool showPeak = false;
        float peakCursorFraction = 0.1f;
    };

    // What is painted where an image is missing: the bar and peak in the fill colour, and an edge
    // line at the bar's moving end when the edge colour is not transparent.
    struct Fallback {
        juce::Colour fill;
        juce::Colour edge;
        int edgePixels = 1;
    };

    // Loads the bar image (a strip of frameCount frames when above 1) and the peak image into the
    // meter's image attributes. An image that cannot be found throws CException.
    void Load(DeclarativeUI::SmartComponent& meter, const std::string& barPath, int frameCount,
              const std::string& peakPath, int overlap, bool vertical, const Source& source);
    // Takes the peak parts again from the frames of the "peak-image" strip.
    void ReloadPeakImages(const DeclarativeUI::SmartComponent& meter);

    // 1-based frame of a level, and the peak entry of a peak (-1 in the lowest frame or without frames).
    int FrameOf(float level) const;
    int PeakFrameOf(float peak) const;

    void Draw(DeclarativeUI::SmartComponent& meter, juce::Graphics& g, const Levels& levels,
              const std::optional<Fallback>& fallback) const;

    int imageCount = 0;
    int frame = 1;
    std::vector<PeakImage> peakImages;
    int peakFrame = -1;

private:
    void DrawPeak(DeclarativeUI::SmartComponent& meter, juce::Graphics& g, const Levels& levels, float pk,
                  const std::optional<Fallback>& fallback) const;
};

}  // namespace Velmara::JuceVelmaraLib

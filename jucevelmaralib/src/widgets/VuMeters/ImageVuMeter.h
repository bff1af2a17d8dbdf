#pragma once

#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/MeterImages.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A meter drawn from images: the "fg-image" cropped to the level, or the frame of an image strip
// the level picks; the peak from the "peak-image" (one image, or a strip of stacked parts).
class ImageVuMeter : public IVuMeter {
public:
    using PeakImage = MeterImages::PeakImage;

    ImageVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds);

    void SetVuMeterAttributes(const XmlNode& node, BasicShared& shared) override;
    bool NeedsRepaint(float oldValue, float newValue, bool isPeak) override;
    void OnLevelChanged() override;
    void OnPeakChanged() override;
    void Draw(juce::Graphics& g) override;

    // Loads the bar image (a strip of frameCount frames when above 1) and the peak image, derived
    // from the bar's name when empty. An image that cannot be found throws CException.
    void SetImages(const std::string& barPath, int frameCount, const std::string& peakPath, int overlap);

    int GetFrame() const { return mImages.frame; }
    int GetPeakFrame() const { return mImages.peakFrame; }
    const std::vector<PeakImage>& GetPeakImages() const { return mImages.peakImages; }

private:
    MeterImages mImages;
};

}  // namespace Velmara::JuceVelmaraLib

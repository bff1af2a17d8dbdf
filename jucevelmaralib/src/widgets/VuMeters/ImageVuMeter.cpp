/*
 * Shows the meter's level and peak with images, leaving the ballistics to IVuMeter and the loading
 * and painting to MeterImages. When the base stores a new level or peak, the hooks here cache the
 * matching strip frame, which Draw uses later.
 */
#include "jucevelmaralib/src/widgets/VuMeters/ImageVuMeter.h"

#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

ImageVuMeter::ImageVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds)
    : IVuMeter(name, generator, paramIds)
{}

void ImageVuMeter::SetVuMeterAttributes(const XmlNode& node, BasicShared& shared)
{
    // The base goes first because it sets mVertical, which SetImages passes on, and mHoldTicks.
    IVuMeter::SetVuMeterAttributes(node, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const int frames = XMLUtils::GetBoundedIntAttribute(&node, style, "image-nb", 0, INT_MAX, numbers);
    const std::string bar = XMLUtils::GetAttributeString(shared, "fg-image", &node, style, "");
    const int overlap =
        XMLUtils::GetBoundedIntAttribute(&node, style, "peak-image-overlap", 0, INT_MAX, numbers);
    const std::string peak = XMLUtils::GetAttributeString(shared, "peak-image", &node, style, "");
    SetImages(bar, frames, peak, overlap);
    // Replaces the base's rule, which also asks for a cursor size; the parts of a peak strip are
    // drawn without one.
    mShowPeak = mHoldTicks > 0;
}

void ImageVuMeter::SetImages(const std::string& barPath, int frameCount, const std::string& peakPath,
                             int overlap)
{
    mImages.Load(*this, barPath, frameCount, peakPath, overlap, mVertical,
                 {MeterImages::DerivedPeak::numberedFile, "jucevelmaralib/src/widgets/VuMeterViews"});
}

void ImageVuMeter::OnLevelChanged()
{
    if (mImages.imageCount >= 2)
        mImages.frame = mImages.FrameOf(mLevel);
}

void ImageVuMeter::OnPeakChanged()
{
    if (mImages.imageCount >= 2)
        mImages.peakFrame = mImages.PeakFrameOf(mPeak);
}

bool ImageVuMeter::NeedsRepaint(float oldValue, float newValue, bool isPeak)
{
    if (mImages.imageCount < 2)
        return std::abs(oldValue - newValue) > 0.00001f;
    // With 10 frames, a move from 0.41 to 0.48 stays in frame 5 and needs no repaint.
    return isPeak ? mImages.PeakFrameOf(newValue) != mImages.PeakFrameOf(oldValue)
                  : mImages.FrameOf(newValue) != mImages.FrameOf(oldValue);
}

void ImageVuMeter::Draw(juce::Graphics& g)
{
    // Without a fallback, nothing is painted in place of a missing image.
    mImages.Draw(*this, g, {mLevel, mPeak, mVertical, mInvert, mShowPeak, mPeakCursorFraction}, std::nullopt);
}

}  // namespace Velmara::JuceVelmaraLib

#include "jucevelmaralib/src/widgets/VuMeters/ImageVuMeter.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSource = "jucevelmaralib/src/widgets/VuMeterViews";

void DrawImageInto(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area,
                   juce::Rectangle<int> whole)
{
    const int w = std::max(1, whole.getWidth());
    const int h = std::max(1, whole.getHeight());
    g.drawImage(image, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                image.getWidth() * area.getX() / w, image.getHeight() * area.getY() / h,
                std::max(1, image.getWidth() * area.getWidth() / w),
                std::max(1, image.getHeight() * area.getHeight() / h));
}

}  // namespace

ImageVuMeter::ImageVuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds)
    : IVuMeter(name, generator, paramIds)
{}

void ImageVuMeter::SetVuMeterAttributes(const XmlNode& node, BasicShared& shared)
{
    IVuMeter::SetVuMeterAttributes(node, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const int frames = XMLUtils::GetBoundedIntAttribute(&node, style, "image-nb", 0, INT_MAX, numbers);
    const std::string bar = XMLUtils::GetAttributeString(shared, "fg-image", &node, style, "");
    const int overlap =
        XMLUtils::GetBoundedIntAttribute(&node, style, "peak-image-overlap", 0, INT_MAX, numbers);
    const std::string peak = XMLUtils::GetAttributeString(shared, "peak-image", &node, style, "");
    SetImages(bar, frames, peak, overlap);
    mShowPeak = mHoldTicks > 0;
}

void ImageVuMeter::SetImages(const std::string& barPath, int frameCount, const std::string& peakPath,
                             int overlap)
{
    mImageCount = frameCount;
    if (!barPath.empty()) {
        if (frameCount > 1 ? !SetImageAttributeFromPath(barPath, "fg-image")
                           : !SetImageAttribute(barPath, true, "fg-image"))
            throw CException((frameCount > 1 ? "Can't find image strip " : "Can't find image ") + barPath +
                                 " for vumeter " + GetName(),
                             kSource, __LINE__);
    }
    std::string peak = peakPath;
    if (peak.empty()) {
        if (frameCount < 2) {
            peak = barPath;
        } else if (!barPath.empty()) {
            const std::filesystem::path path(barPath);
            peak = (path.parent_path() / path.stem()).string() + std::to_string(frameCount) +
                   path.extension().string();
        }
    }
    if (peak.empty())
        return;
    if (SetImageAttribute(peak, false, "peak-image")) {
        mPeakImages.clear();
        return;
    }
    if (frameCount > 1 && SetImageAttributeFromPath(peak, "peak-image")) {
        mPeakImages.assign(static_cast<std::size_t>(frameCount - 1), {});
        float offset = 0.0f;
        for (int n = frameCount - 2; n >= 0; --n) {
            PeakImage& entry = mPeakImages[static_cast<std::size_t>(n)];
            entry.image = GetImageVariantFromAttribute("peak-image", n + 1);
            entry.size = entry.image.isValid() ? static_cast<float>(mVertical ? entry.image.getHeight()
                                                                              : entry.image.getWidth())
                                               : 0.0f;
            entry.start = offset;
            offset += entry.size - (n > 0 ? static_cast<float>(overlap) : 0.0f);
        }
        if (offset > 0.0f)
            for (PeakImage& entry : mPeakImages) {
                entry.start /= offset;
                entry.size /= offset;
            }
        return;
    }
    throw CException("Can't find image " + peak + " for vumeter " + GetName(), kSource, __LINE__);
}

int ImageVuMeter::FrameOf(float level) const
{
    return std::clamp(static_cast<int>(static_cast<float>(mImageCount) * level), 0, mImageCount - 1) + 1;
}

int ImageVuMeter::PeakFrameOf(float peak) const
{
    return std::clamp(static_cast<int>(static_cast<float>(mImageCount) * peak), 0, mImageCount - 1) - 1;
}

void ImageVuMeter::OnLevelChanged()
{
    if (mImageCount >= 2)
        mFrame = FrameOf(mLevel);
}

void ImageVuMeter::OnPeakChanged()
{
    if (mImageCount >= 2)
        mPeakFrame = PeakFrameOf(mPeak);
}

bool ImageVuMeter::NeedsRepaint(float oldValue, float newValue, bool isPeak)
{
    if (mImageCount < 2)
        return std::abs(oldValue - newValue) > 0.00001f;
    return isPeak ? PeakFrameOf(newValue) != PeakFrameOf(oldValue) : FrameOf(newValue) != FrameOf(oldValue);
}

void ImageVuMeter::Draw(juce::Graphics& g)
{
    const int width = getWidth();
    const int height = getHeight();
    const float lvl = std::clamp(mLevel, 0.0f, 1.0f);
    const juce::Rectangle<int> whole{0, 0, width, height};
    juce::Rectangle<int> bar = whole;
    juce::Image image;
    if (mImageCount < 2) {
        image = GetImageFromAttribute("fg-image");
        if (mVertical) {
            const int h = static_cast<int>(static_cast<float>(height) * lvl);
            bar = {0, mInvert ? 0 : height - h, width, h};
        } else {
            const int w = static_cast<int>(static_cast<float>(width) * lvl);
            bar = {mInvert ? width - w : 0, 0, w, height};
        }
    } else {
        image = GetImageVariantFromAttribute("fg-image", mFrame);
    }
    if (image.isValid()) {
        SmartComponent::Draw(g);
        if (mImageCount < 2)
            DrawImageInto(g, image, bar, whole);
        else
            g.drawImage(image, whole.toFloat());
    }
    const float pk = std::clamp(mPeak, 0.0f, 1.0f);
    if (mShowPeak && pk > mLevel)
        DrawPeak(g, pk);
}

void ImageVuMeter::DrawPeak(juce::Graphics& g, float pk)
{
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    if (!mPeakImages.empty()) {
        if (mPeakFrame < 0 || mPeakFrame >= static_cast<int>(mPeakImages.size()) || mPeakFrame + 2 <= mFrame)
            return;
        const PeakImage& entry = mPeakImages[static_cast<std::size_t>(mPeakFrame)];
        const juce::Rectangle<float> area =
            mVertical ? juce::Rectangle<float>(0.0f, std::trunc(height * entry.start), width,
                                               std::ceil(height * entry.size))
                      : juce::Rectangle<float>(std::trunc(width * entry.start), 0.0f,
                                               std::ceil(width * entry.size), height);
        g.drawImage(entry.image, area);
        return;
    }
    juce::Rectangle<int> area;
    if (mImageCount < 2) {
        area = mVertical ? juce::Rectangle<int>(0, static_cast<int>((1.0f - pk) * height), getWidth(),
                                                static_cast<int>(height * mPeakCursorFraction))
                         : juce::Rectangle<int>(static_cast<int>(width * pk - width * mPeakCursorFraction), 0,
                                                static_cast<int>(width * mPeakCursorFraction), getHeight());
    } else {
        if (mPeakFrame + 2 <= mFrame || mPeakFrame < 0)
            return;
        const float step = 1.0f / static_cast<float>(mImageCount - 1);
        const float edge = static_cast<float>(mPeakFrame + 1) * step;
        area = mVertical ? juce::Rectangle<int>(0, static_cast<int>(std::ceil((1.0f - edge) * height)),
                                                getWidth(), static_cast<int>(std::ceil(height * step)))
                         : juce::Rectangle<int>(static_cast<int>(std::ceil(edge * width)), 0,
                                                static_cast<int>(std::ceil(width * step)), getHeight());
    }
    const juce::Image image = GetImageFromAttribute("peak-image");
    if (image.isValid() && !area.isEmpty())
        DrawImageInto(g, image, area, getLocalBounds());
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Loads a meter's bar and peak images into the component's image attributes and paints them for a
 * given level and peak. With fewer than two frames the bar image is cropped to the level; with
 * more, a whole frame is drawn. Load sets imageCount and the layout of the peak parts; the owner
 * then keeps frame and peakFrame current through FrameOf and PeakFrameOf, because Draw reads these
 * cached values for strips and does not derive them from the level. Draw paints the bar first and
 * the peak over it.
 */
#include "jucevelmaralib/src/widgets/VuMeters/MeterImages.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

namespace {

// Paints the part of the image that lies where `area` lies in `whole`, so a bar reveals the
// picture instead of squeezing it. For a 20x200 image on a 10x100 meter, an area at y 40 of height
// 60 takes source rows from 80, 120 high. The lower limits of 1 prevent a division by zero and an
// empty source.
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

// For "bar.png" with 12 frames this gives "bar12.png"; for "bar.astr" under stripLastFrameIfAstr
// it gives "bar.astr[12]". The extension is compared with its case.
std::string DerivedPeakPath(const std::string& barPath, int frameCount, MeterImages::DerivedPeak derived)
{
    const std::filesystem::path path(barPath);
    if (derived == MeterImages::DerivedPeak::stripLastFrameIfAstr && path.extension() == ".astr")
        return barPath + "[" + std::to_string(frameCount) + "]";
    return (path.parent_path() / path.stem()).string() + std::to_string(frameCount) +
           path.extension().string();
}

// Names a strip file (or a numbered series of files) for the attribute when its first frame loads;
// the attribute is left as it was otherwise.
bool SetStripAttribute(DeclarativeUI::SmartComponent& meter, const std::string& path,
                       const std::string& attribute)
{
    // The first frame can only be looked up through the attribute, so the new name has to be set
    // before it is tested; the old one is kept to be put back.
    const std::string previous = meter.GetImageAttributeName(attribute);
    meter.SetImageAttributeName(attribute, path);
    if (meter.GetImageVariantFromAttribute(attribute, 1).isValid())
        return true;
    if (previous.empty())
        meter.ClearImageAttribute(attribute);
    else
        meter.SetImageAttributeName(attribute, previous);
    return false;
}

// The line at the moving end of the bar.
juce::Rectangle<int> EdgeOf(juce::Rectangle<int> bar, const MeterImages::Levels& levels, int pixels)
{
    // An upright bar grows from the bottom, so its moving end is its top; inverted, it hangs from
    // the top and ends at its height. A bar of height 60 at y 40 has its edge at 40; inverted,
    // with a 1 pixel line, at 59.
    if (levels.vertical)
        return {0, levels.invert ? bar.getHeight() - pixels : bar.getY(), bar.getWidth(), pixels};
    return {levels.invert ? bar.getX() : bar.getWidth() - pixels, 0, pixels, bar.getHeight()};
}

}  // namespace

// Handles the bar first, then settles the peak's name: the given path, else the bar's own image
// for a single picture, else the name derived from the strip. The peak is tried as one image
// before it is tried as a strip. A derived name must load too, or this throws with the bar already
// set.
void MeterImages::Load(DeclarativeUI::SmartComponent& meter, const std::string& barPath, int frameCount,
                       const std::string& peakPath, int overlap, bool vertical, const Source& source)
{
    imageCount = frameCount;
    if (!barPath.empty()) {
        if (frameCount > 1 ? !SetStripAttribute(meter, barPath, "fg-image")
                           : !meter.SetImageAttribute(barPath, true, "fg-image"))
            throw CException((frameCount > 1 ? "Can't find image strip " : "Can't find image ") + barPath +
                                 " for vumeter " + meter.GetName(),
                             source.sourceFile, __LINE__);
    }
    std::string peak = peakPath;
    if (peak.empty()) {
        if (frameCount < 2)
            peak = barPath;
        else if (!barPath.empty())
            peak = DerivedPeakPath(barPath, frameCount, source.derivedPeak);
    }
    if (peak.empty())
        return;
    if (meter.SetImageAttribute(peak, false, "peak-image")) {
        // An empty list makes DrawPeak use the single "peak-image" instead of parts.
        peakImages.clear();
        return;
    }
    if (frameCount > 1 && SetStripAttribute(meter, peak, "peak-image")) {
        // One part fewer than there are frames, because a peak in the lowest frame has no part.
        // Entry i holds strip frame i + 1.
        peakImages.assign(static_cast<std::size_t>(frameCount - 1), {});
        float offset = 0.0f;
        // Lays the parts out from the highest entry, which starts at 0, down to entry 0, each
        // overlapping the one before. Three parts of 10 pixels with an overlap of 2 start at 0, 8
        // and 16 and have a total length of 26.
        for (int n = frameCount - 2; n >= 0; --n) {
            PeakImage& entry = peakImages[static_cast<std::size_t>(n)];
            entry.image = meter.GetImageVariantFromAttribute("peak-image", n + 1);
            entry.size = entry.image.isValid()
                             ? static_cast<float>(vertical ? entry.image.getHeight() : entry.image.getWidth())
                             : 0.0f;
            entry.start = offset;
            offset += entry.size - (n > 0 ? static_cast<float>(overlap) : 0.0f);
        }
        // Turns pixels into fractions of the total so the parts scale with the meter; in the
        // example above 8 becomes about 0.31. The test avoids dividing by zero when no part has a
        // size.
        if (offset > 0.0f)
            for (PeakImage& entry : peakImages) {
                entry.start /= offset;
                entry.size /= offset;
            }
        return;
    }
    throw CException("Can't find image " + peak + " for vumeter " + meter.GetName(), source.sourceFile,
                     __LINE__);
}

// Replaces only the pictures. Start and size stay as Load computed them, so a new picture is
// stretched into the old place.
void MeterImages::ReloadPeakImages(const DeclarativeUI::SmartComponent& meter)
{
    for (std::size_t i = 0; i < peakImages.size(); ++i)
        peakImages[i].image = meter.GetImageVariantFromAttribute("peak-image", static_cast<int>(i) + 1);
}

int MeterImages::FrameOf(float level) const
{
    if (imageCount <= 0)
        return 1;
    // With 10 frames, 0.55 gives frame 6, and 1.0 or more is held at frame 10.
    return std::clamp(static_cast<int>(static_cast<float>(imageCount) * level), 0, imageCount - 1) + 1;
}

int MeterImages::PeakFrameOf(float peak) const
{
    if (imageCount <= 0)
        return -1;
    // An entry is two below the 1-based frame of the same value: with 10 frames, 0.55 gives entry
    // 4 where FrameOf gives 6. Full scale gives 8, the last of the 9 parts.
    return std::clamp(static_cast<int>(static_cast<float>(imageCount) * peak), 0, imageCount - 1) - 1;
}

void MeterImages::Draw(DeclarativeUI::SmartComponent& meter, juce::Graphics& g, const Levels& levels,
                       const std::optional<Fallback>& fallback) const
{
    const int width = meter.getWidth();
    const int height = meter.getHeight();
    const float lvl = std::clamp(levels.level, 0.0f, 1.0f);
    const juce::Rectangle<int> whole{0, 0, width, height};
    juce::Rectangle<int> bar = whole;
    juce::Image image;
    if (imageCount < 2) {
        image = meter.GetImageFromAttribute("fg-image");
        if (levels.vertical) {
            // At height 200 and level 0.25 the bar is 50 pixels high and starts at y 150, or at 0
            // when inverted.
            const int h = static_cast<int>(static_cast<float>(height) * lvl);
            bar = {0, levels.invert ? 0 : height - h, width, h};
        } else {
            const int w = static_cast<int>(static_cast<float>(width) * lvl);
            bar = {levels.invert ? width - w : 0, 0, w, height};
        }
    } else {
        image = meter.GetImageVariantFromAttribute("fg-image", frame);
    }
    if (image.isValid()) {
        // The qualified call bypasses virtual dispatch; a virtual one would come back into the
        // meter's own Draw, which calls this method.
        meter.DeclarativeUI::SmartComponent::Draw(g);
        if (imageCount < 2)
            DrawImageInto(g, image, bar, whole);
        else
            g.drawImage(image, whole.toFloat());
    } else if (fallback) {
        g.setColour(fallback->fill);
        g.fillRect(bar);
        if (fallback->edge.getAlpha() != 0) {
            g.setColour(fallback->edge);
            g.fillRect(EdgeOf(bar, levels, fallback->edgePixels));
        }
    }
    const float pk = std::clamp(levels.peak, 0.0f, 1.0f);
    // The clamped peak is compared with the unclamped level, so no peak is drawn once the level is
    // at or above full scale.
    if (levels.showPeak && pk > levels.level)
        DrawPeak(meter, g, levels, pk, fallback);
}

void MeterImages::DrawPeak(DeclarativeUI::SmartComponent& meter, juce::Graphics& g, const Levels& levels,
                           float pk, const std::optional<Fallback>& fallback) const
{
    const float width = static_cast<float>(meter.getWidth());
    const float height = static_cast<float>(meter.getHeight());
    if (!peakImages.empty()) {
        // peakFrame + 2 is the peak's 1-based frame, so the last test skips a peak that is not
        // above the bar's frame.
        if (peakFrame < 0 || peakFrame >= static_cast<int>(peakImages.size()) || peakFrame + 2 <= frame)
            return;
        const PeakImage& entry = peakImages[static_cast<std::size_t>(peakFrame)];
        // The size is rounded up so that a part thinner than a pixel still shows.
        const juce::Rectangle<float> area =
            levels.vertical ? juce::Rectangle<float>(0.0f, std::trunc(height * entry.start), width,
                                                     std::ceil(height * entry.size))
                            : juce::Rectangle<float>(std::trunc(width * entry.start), 0.0f,
                                                     std::ceil(width * entry.size), height);
        g.drawImage(entry.image, area);
        return;
    }
    juce::Rectangle<int> area;
    const float fraction = levels.peakCursorFraction;
    if (imageCount < 2) {
        area = levels.vertical ? juce::Rectangle<int>(0, static_cast<int>((1.0f - pk) * height),
                                                      meter.getWidth(), static_cast<int>(height * fraction))
                               : juce::Rectangle<int>(static_cast<int>(width * pk - width * fraction), 0,
                                                      static_cast<int>(width * fraction), meter.getHeight());
    } else {
        if (peakFrame + 2 <= frame || peakFrame < 0)
            return;
        // Each part covers one step of the scale. With 5 frames the step is 0.25; on an upright
        // meter 100 pixels high, entry 1 ends at 0.5 and is drawn at y 50 with height 25.
        const float step = 1.0f / static_cast<float>(imageCount - 1);
        const float edge = static_cast<float>(peakFrame + 1) * step;
        area = levels.vertical
                   ? juce::Rectangle<int>(0, static_cast<int>(std::ceil((1.0f - edge) * height)),
                                          meter.getWidth(), static_cast<int>(std::ceil(height * step)))
                   : juce::Rectangle<int>(static_cast<int>(std::ceil(edge * width)), 0,
                                          static_cast<int>(std::ceil(width * step)), meter.getHeight());
    }
    // A cursor that rounds to no pixels ends here; DrawImageInto would otherwise still ask for at
    // least one source pixel.
    if (area.isEmpty())
        return;
    const juce::Image image = meter.GetImageFromAttribute("peak-image");
    if (image.isValid()) {
        DrawImageInto(g, image, area, meter.getLocalBounds());
    } else if (fallback) {
        g.setColour(fallback->fill);
        g.fillRect(area);
    }
}

}  // namespace Velmara::JuceVelmaraLib

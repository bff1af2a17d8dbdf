#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "basictools/math/mapping/TablePotardMapping.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The "imageslider" kind: the painted value is one frame of an image strip ("image", frames
// 1..n), swapped for the "hover-image" strip while the pointer is over it, tinted by the learn,
// hover, foreground and disabled colours. An optional table maps the value to the frame position;
// features' markers are frames of the "marker-image" strip. Only opaque pixels of the current
// frame take clicks.
class ImageSlider : public ISlider {
public:
    static constexpr std::string_view kViewName = "imageslider";
    // The least alpha of a pixel that takes a click.
    static constexpr int kHitAlpha = 64;

    using ISlider::ISlider;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    bool hitTest(int x, int y) override;
    void Draw(juce::Graphics& g) override;
    void FitSizeToImage(const std::string& attribute) override;
    // The marker frame of the value in the colour (alpha applied), at the marker rectangle.
    void DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha,
                         float value2) override;
    void RepaintValueChange(float oldValue, float newValue) override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    const AttributeTable& GetAttributesTable() const override;

    int GetFrameCount() const { return mFrameCount; }
    // 1-based; 0 until the first update.
    int GetFrameNumber() const { return mFrameNumber; }
    // The frame count a strip name carries after its last "_" ("knob_64.png": 64), if any.
    static std::optional<int> FrameCountFromName(const std::string& name);

protected:
    // Frame `number` of a strip attribute; null for a number below 1 or an unknown strip.
    juce::Image FrameOf(const std::string& attribute, int number) const;
    // The image stretched over the rectangle in the current colour, then each tint that is set.
    void DrawImageFrame(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area,
                        juce::Colour learn);
    int ComputeFrameNumber();
    float LoadScale() const;

private:
    juce::Rectangle<int> MarkerBounds() const;

    int mFrameCount = 1;
    int mFrameNumber = 0;
    bool mHasHoverImage = false;
    bool mMouseOver = false;
    int mMarkerFrameCount = 0;
    int mMarkerX = 0;
    int mMarkerY = 0;
    int mMarkerWidth = 0;
    int mMarkerHeight = 0;
    std::optional<MappingTools::TablePotardMapping> mFrameMapping;
};

template <>
inline constexpr bool kSliderPartBuilt<ImageSlider> = true;

}  // namespace Velmara::JuceVelmaraLib

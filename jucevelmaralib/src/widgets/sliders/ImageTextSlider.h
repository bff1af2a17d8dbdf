#pragma once

#include "jucevelmaralib/src/widgets/sliders/ImageSlider.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "imagetextslider" kind: the painted value written with the glyphs of the "image" strip
// (frames 1-10 the digits 0-9, then minus, blank, decimal point and plus), spread over a share
// of the slider's width.
class ImageTextSlider : public ImageSlider {
public:
    static constexpr std::string_view kViewName = "imagetextslider";
    enum Glyph : int { kMinus = 11, kBlank = 12, kDecimalPoint = 13, kPlus = 14 };

    using ImageSlider::ImageSlider;

    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void enablementChanged() override;

    // The glyph frame numbers of the value, left to right, and where the decimal point goes
    // (a position among them; -1 without a point).
    const std::vector<int>& GetGlyphFrames() const { return mGlyphs; }
    int GetDecimalPointPosition() const { return mHasDecimalPoint ? mDecimalPointPosition : -1; }

private:
    // Frame `number` of the strip; null for a number outside the glyphs.
    juce::Image GetGlyph(int number) const;
    void UpdateCursor();
    // The text of the painted value, whether it reads as zero, and where its point goes.
    std::string ValueText(bool& isZero);
    void LayOutGlyphs(const std::string& text, bool isZero);

    float mGlyphHeightRatio = 1.0f;
    float mHorizontalSpacing = 0.85f;
    bool mSignedDigits = true;
    bool mDisplayZeroWithMinusSign = true;
    bool mDisplayPlusSign = false;
    int mFloatPrecision = 0;
    unsigned int mDigitCount = 3;
    bool mLeftAligned = false;
    std::vector<int> mGlyphs;
    bool mHasDecimalPoint = false;
    int mDecimalPointPosition = 0;
};

template <>
inline constexpr bool kSliderPartBuilt<ImageTextSlider> = true;

}  // namespace Velmara::JuceVelmaraLib

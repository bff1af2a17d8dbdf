/*
 * Shows a parameter's value as a row of glyph images taken from one strip, one glyph per digit
 * slot. An update runs in two stages: ValueText turns the value into characters and a decimal
 * point slot, then LayOutGlyphs turns the characters into glyph numbers padded to mDigitCount.
 * Both stages may change the point's flag and slot, so they must run in that order, after
 * UpdateViewFromModel has reset them. Draw only reads the result and places it by the control's
 * current size.
 */
#include "jucevelmaralib/src/widgets/sliders/ImageTextSlider.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kImageTextSliderOrigin = "widgets/sliders/ImageTextSlider";
constexpr const char* kGlyphStripImage = "image";
// A mask of the horizontal bits, so that vertical ones do not disturb the test for left alignment.
constexpr int kHorizontalFlags = juce::Justification::left | juce::Justification::right |
                                 juce::Justification::horizontallyCentred |
                                 juce::Justification::horizontallyJustified;

}  // namespace

void ImageTextSlider::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const std::string title = GetName();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const std::string image =
        XMLUtils::GetRequiredStringAttribute(shared, kGlyphStripImage, node, style, title);
    // Loaded before the plus sign check below, which looks up a glyph of this strip.
    if (!SetImageAttributeFromPath(image, kGlyphStripImage))
        ThrowXmlError("Can't find image strip " + image + " for slider " + title, kImageTextSliderOrigin,
                      __LINE__);
    const auto flag = [&](const char* attribute, bool& field) {
        field = GetStyledBoolAttribute(node, style, attribute, field, shared.numericConstants);
    };
    mHorizontalSpacing = XMLUtils::GetBoundedFloatAttribute(
        node, style, "image-horizontal-spacing", mHorizontalSpacing, FLT_MAX, shared.numericConstants);
    mDigitCount = XMLUtils::GetBoundedUnsignedAttribute(node, style, "nb-digits", mDigitCount, UINT32_MAX,
                                                        shared.numericConstants);
    if (mDigitCount == 0)
        ThrowXmlError(title + ": nb-digits must be at least 1", kImageTextSliderOrigin, __LINE__);
    flag("signed-digits", mSignedDigits);
    flag("display-zero-with-minus-sign", mDisplayZeroWithMinusSign);
    flag("display-plus-sign", mDisplayPlusSign);
    if (mDisplayPlusSign && !GetGlyph(kPlus).isValid())
        ThrowXmlError(
            "Can't find image strip plus and display plus sign is on for image text slider " + title,
            kImageTextSliderOrigin, __LINE__);
    mFloatPrecision = XMLUtils::GetBoundedIntAttribute(node, style, "float-precision", mFloatPrecision,
                                                       INT_MAX, shared.numericConstants);
}

void ImageTextSlider::UpdateCursor()
{
    setMouseCursor(ReactsToMouse() ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
}

void ImageTextSlider::enablementChanged()
{
    UpdateCursor();
    ImageSlider::enablementChanged();
}

void ImageTextSlider::UpdateAfterChildrenLoading()
{
    UpdateCursor();
    // Keeps the glyph height as a share of the control's height, measured on the minus glyph: 20
    // in a control 40 high gives 0.5, and at height 80 Draw makes the glyphs 40 high.
    if (const juce::Image minus = GetGlyph(kMinus); minus.isValid() && getHeight() > 0)
        mGlyphHeightRatio = static_cast<float>(minus.getHeight()) / static_cast<float>(getHeight());
    mLeftAligned = (Text().GetJustification() & kHorizontalFlags) == juce::Justification::left;
    // The glyphs are laid out again with the alignment just read.
    ImageSlider::UpdateAfterChildrenLoading();
}

juce::Image ImageTextSlider::GetGlyph(int number) const
{
    if (number < 1 || number > kPlus)
        return {};
    return GetImageVariantFromAttribute(kGlyphStripImage, number);
}

// Gives the value's digits without the decimal point, whose slot is stored apart: with four
// unsigned digits, 12.34 gives "1234" and slot 2. A parameter with an item list gives the item's
// text unchanged, or an empty text when the index is outside the list.
std::string ImageTextSlider::ValueText(bool& isZero)
{
    IParameterController* controller = GetParamController(GetPaintedParameterId());
    if (controller->GetNbItems() > 0) {
        const auto& items = controller->GetItemList();
        const auto index = static_cast<std::size_t>(controller->GetDiscreteIndex());
        std::string text = index < items.size() ? items[index] : std::string();
        isZero = text == "0";
        return text;
    }
    const int n = static_cast<int>(mDigitCount);
    const int avail = mSignedDigits ? n - 1 : n;
    double x = controller->GetMappedRange().ToValue(controller->GetNormalizedValue());
    if (!mSignedDigits)
        x = std::fabs(x);
    isZero = x == 0.0;
    std::string s = std::to_string(x);
    const std::size_t point = s.find('.');
    mHasDecimalPoint = point != std::string::npos && static_cast<int>(point) < n;
    // The point's index counts the characters before it, so a minus sign is taken off: -1.25 has
    // index 2 but one integer digit.
    const int integerDigits = point == std::string::npos ? 1 : static_cast<int>(point) - (x < 0.0 ? 1 : 0);
    // Without a positive precision, the decimals fill the slots that the integer digits leave.
    const int decimals = mFloatPrecision > 0 ? mFloatPrecision : avail - integerDigits;
    const double scale = std::pow(10.0, decimals);
    // Rounded before the text is cut, because cutting alone would truncate: 1.99 with one decimal
    // becomes 2.0, not 1.9.
    x = std::round(x * scale) / scale;
    s = std::to_string(x);
    if (const std::size_t dot = s.find('.'); mHasDecimalPoint && dot != std::string::npos)
        s.erase(dot, 1);
    const int total = decimals + integerDigits;
    const auto first = [&s](int count) {
        return s.substr(0, std::min(s.size(), static_cast<std::size_t>(std::max(count, 0))));
    };
    // A negative text keeps one more character for its minus sign; a value rounded to zero becomes
    // zeros without a sign.
    std::string text = x < 0.0   ? first(total + 1)
                       : x > 0.0 ? first(total)
                                 : std::string(static_cast<std::size_t>(std::max(total, 0)), '0');
    // The slot assumes digits set flush right: 12.3 in five slots with one decimal has its point
    // before slot 4, counted from 0.
    if (integerDigits < avail)
        mDecimalPointPosition = n - decimals;
    else
        mHasDecimalPoint = false;
    return text;
}

// Leaves exactly mDigitCount entries in mGlyphs, blanks included, so an entry's index is also its
// slot in Draw.
void ImageTextSlider::LayOutGlyphs(const std::string& text, bool isZero)
{
    const int n = static_cast<int>(mDigitCount);
    const int avail = mSignedDigits ? n - 1 : n;
    mGlyphs.clear();
    if (isZero && mDisplayZeroWithMinusSign) {
        mHasDecimalPoint = false;
        mGlyphs.assign(static_cast<std::size_t>(n), kBlank);
        mGlyphs[static_cast<std::size_t>(n / 2)] = kMinus;
        return;
    }
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t start = mSignedDigits && negative ? 1 : 0;
    // '0' has code 48, so taking off 47 maps the digits 0..9 to glyphs 1..10. Stopping at avail
    // keeps a slot for the sign.
    for (std::size_t i = start; i < text.size() && static_cast<int>(mGlyphs.size()) < avail; ++i)
        mGlyphs.push_back(static_cast<unsigned char>(text[i]) - 47);
    // Put in before the padding, so the sign stays next to the first digit in either alignment.
    if (mSignedDigits)
        mGlyphs.insert(mGlyphs.begin(), negative ? kMinus : kPlus);
    while (static_cast<int>(mGlyphs.size()) < n) {
        if (mLeftAligned) {
            mGlyphs.push_back(kBlank);
            // Blanks behind the digits shift them left, and the point with them: 12.3 in five
            // slots goes from slot 4 to slot 2 after two blanks.
            mDecimalPointPosition = std::max(mDecimalPointPosition - 1, 0);
        } else {
            mGlyphs.insert(mGlyphs.begin(), kBlank);
        }
    }
}

void ImageTextSlider::UpdateViewFromModel(std::uint32_t paramId)
{
    ImageSlider::UpdateViewFromModel(paramId);
    if (static_cast<int>(paramId) != GetPaintedParameterId())
        return;
    mHasDecimalPoint = false;
    mDecimalPointPosition = 0;
    bool isZero = false;
    const std::string text = ValueText(isZero);
    if (!text.empty() && mDigitCount != 0)
        LayOutGlyphs(text, isZero);
    // The base class repaints only when its frame number changes, so new text needs its own
    // repaint.
    repaint();
}

void ImageTextSlider::Draw(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto n = static_cast<float>(mDigitCount);
    // d is the width of the row and c the margin that centres it: a width of 100 and a spacing of
    // 0.8 give 80 and 10.
    const float d = mHorizontalSpacing * w;
    const float c = (1.0f - mHorizontalSpacing) * w / 2.0f;
    const float f = h * mGlyphHeightRatio;
    const auto truncated = [](float x, float y, float width, float height) {
        return juce::Rectangle<float>(std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height));
    };
    const auto scaledWidth = [f](const juce::Image& glyph) {
        return f * static_cast<float>(glyph.getWidth()) / static_cast<float>(glyph.getHeight());
    };
    g.setColour(juce::Colours::white);
    for (std::size_t i = 0; i < mGlyphs.size(); ++i) {
        const juce::Image glyph = GetGlyph(mGlyphs[i]);
        if (!glyph.isValid())
            continue;
        // The first glyph starts at c and the last ends at c + d: with the numbers above, four
        // glyphs 20 wide start at 10, 30, 50 and 70. One digit needs its own formula, as n - 1
        // would be 0.
        const float gw = scaledWidth(glyph);
        // A single glyph is centred.
        const float x = mDigitCount == 1 ? c + (d - gw) / 2.0f
                                         : c + static_cast<float>(i) * (d - gw) / (n - 1.0f);
        g.drawImage(glyph, truncated(x, (h - f) / 2.0f, gw, f), juce::RectanglePlacement::stretchToFit);
    }
    const juce::Image point = GetGlyph(kDecimalPoint);
    if (!mHasDecimalPoint || !point.isValid() || mDecimalPointPosition >= static_cast<int>(mDigitCount))
        return;
    const float pw = scaledWidth(point);
    // Centres the point on the left border of its slot: slot 2 of 4 gives 80 x 2 / 4 + 10 = 50,
    // between the second and third glyph.
    const float x = d * static_cast<float>(mDecimalPointPosition) / n + c - pw / 2.0f;
    g.drawImage(point, truncated(x, (h - f) / 2.0f, pw, f), juce::RectanglePlacement::stretchToFit);
}

}  // namespace Velmara::JuceVelmaraLib

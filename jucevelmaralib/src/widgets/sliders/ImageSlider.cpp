/*
 * Reads an image-strip slider from its XML element, turns the painted parameter's value into a
 * 1-based frame number and draws that frame with its tints. Loading settles the frame count first,
 * because the fitted size and the choice of frame depend on it. UpdateViewFromModel then stores
 * the current number in mFrameNumber, which Draw and hitTest both read. The pointer handlers keep
 * mMouseOver, which selects the hover strip and the hover tint. Value markers use a strip of their
 * own but share DrawImageFrame.
 */
#include "jucevelmaralib/src/widgets/sliders/ImageSlider.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kImageSliderOrigin = "widgets/sliders/ImageSlider";
constexpr const char* kImage = "image";
constexpr const char* kHoverImage = "hover-image";
constexpr const char* kMarkerImage = "marker-image";

bool IsVisible(juce::Colour colour)
{
    return colour.getAlpha() != 0;
}

// A frame count: the attribute, else the count the strip name carries; neither fails with the
// required-attribute error of the attribute.
int ReadFrameCount(const XmlNode* node, const XmlNode* style, DeclarativeUI::SShared& shared,
                   const char* attribute, const std::string& stripName, const std::string& title)
{
    const int count =
        XMLUtils::GetBoundedIntAttribute(node, style, attribute, -1, INT_MAX, shared.numericConstants);
    // -1 stands for an absent attribute, so an explicit count wins over the one in the name.
    if (count != -1)
        return count;
    if (const auto derived = ImageSlider::FrameCountFromName(stripName))
        return *derived;
    XMLUtils::GetAttributeRequired(kImageSliderOrigin, __LINE__, nullptr, attribute, title);
    return count;
}

// Evaluates each piece between commas as an expression, which may use the numeric constants. A
// trailing comma still hands an empty last piece to the evaluator.
std::vector<float> ReadTable(const std::string& text, DeclarativeUI::SShared& shared)
{
    std::vector<float> values;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        const std::string piece =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        values.push_back(
            static_cast<float>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, piece)));
        if (comma == std::string::npos)
            return values;
        from = comma + 1;
    }
}

}  // namespace

// A stem without an underscore is parsed whole, so "64.png" also gives 64. One leading sign is
// accepted; any other character that is not a digit means no count.
std::optional<int> ImageSlider::FrameCountFromName(const std::string& name)
{
    const std::string base = std::filesystem::path(name).stem().string();
    const std::size_t underscore = base.rfind('_');
    const std::string suffix = underscore == std::string::npos ? base : base.substr(underscore + 1);
    const std::size_t digits = !suffix.empty() && (suffix[0] == '+' || suffix[0] == '-') ? 1 : 0;
    if (suffix.size() == digits || !std::all_of(suffix.begin() + static_cast<long>(digits), suffix.end(),
                                                [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    try {
        return std::stoi(suffix);
    } catch (const std::exception&) {
        // Only digits after an optional sign reach stoi, so this catches numbers outside the range
        // of int.
        return std::nullopt;
    }
}

// The main and marker strips get their count before their picture, so a name without a count is
// reported before a file that cannot be found.
void ImageSlider::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const std::string title = GetName();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const auto text = [&](const char* attribute) {
        return XMLUtils::GetAttributeString(shared, attribute, node, style, {});
    };
    const auto integer = [&](const char* attribute, int defaultValue) {
        return XMLUtils::GetBoundedIntAttribute(node, style, attribute, defaultValue, INT_MAX,
                                                shared.numericConstants);
    };
    // The line is a parameter because __LINE__ inside the lambda would report the same place for
    // each failure.
    const auto fail = [&](const std::string& what, const std::string& name, int line) {
        ThrowXmlError("Can't find " + what + " " + name + " for slider " + title, kImageSliderOrigin, line);
    };

    const std::string image = XMLUtils::GetRequiredStringAttribute(shared, kImage, node, style, title);
    mFrameCount = ReadFrameCount(node, style, shared, "image-nb", image, title);
    if (!SetImageAttributeFromPath(image, kImage))
        fail("image strip", image, __LINE__);
    // Must follow both the count and the picture: mFrameCount decides whether the whole image or
    // one frame is measured.
    FitSizeToImage(kImage);

    const std::string hover = text(kHoverImage);
    mHasHoverImage = !hover.empty();
    if (mHasHoverImage && !SetImageAttributeFromPath(hover, kHoverImage))
        fail("(hover) image strip", hover, __LINE__);

    if (const std::string marker = text(kMarkerImage); !marker.empty()) {
        mMarkerFrameCount = ReadFrameCount(node, style, shared, "marker-image-nb", marker, title);
        if (!SetImageAttributeFromPath(marker, kMarkerImage))
            fail("marker image strip", marker, __LINE__);
        mMarkerX = integer("marker-x", 0);
        mMarkerY = integer("marker-y", 0);
        int width = 0;
        int height = 0;
        GetStripFrameSizeFromAttribute(1, width, height, kMarkerImage);
        mMarkerWidth = integer("marker-w", width);
        mMarkerHeight = integer("marker-h", height);
    }

    if (const std::string table = text("image-mapping-table"); !table.empty()) {
        // The table is built before its range is checked, so one that does not increase strictly
        // fails inside TablePotardMapping and never reaches the error below. The range check keeps
        // mapped positions on the strip.
        mFrameMapping.emplace(ReadTable(table, shared));
        if (mFrameMapping->GetMinValue() < 0.0f || mFrameMapping->GetMaxValue() > 1.0f)
            ThrowXmlError(
                "Can't read attribute image-mapping-table (must be bounded between 0 and 1) for slider " +
                    title,
                kImageSliderOrigin, __LINE__);
    }
}

// Fills in only a dimension that is zero or less, each axis on its own, so a size already set is
// kept.
void ImageSlider::FitSizeToImage(const std::string& attribute)
{
    int width = 0;
    int height = 0;
    const bool known = mFrameCount < 2 ? GetImageSizeFromAttribute(attribute, width, height)
                                       : GetStripFrameSizeFromAttribute(1, width, height, attribute);
    if (!known)
        return;
    setSize(getWidth() <= 0 ? width : getWidth(), getHeight() <= 0 ? height : getHeight());
}

juce::Image ImageSlider::FrameOf(const std::string& attribute, int number) const
{
    if (number < 1)
        return {};
    return GetImageVariantFromAttribute(attribute, number);
}

float ImageSlider::LoadScale() const
{
    return mInitialHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mInitialHeight) : 1.0f;
}

// Cuts the positions 0..1 into n equal steps. With 64 frames, 0.5 gives index 32 and so frame 33;
// 1.0 would give index 64 and is held at 63, the last frame. Negative positions end at frame 1.
int ImageSlider::ComputeFrameNumber()
{
    const int n = mFrameCount;
    if (n <= 0)
        return 1;
    const float v = GetDisplayedValue(GetPaintedParameterId());
    const float position = mFrameMapping ? mFrameMapping->ToValue(v) : v;
    const int p = std::min(static_cast<int>(static_cast<float>(n) * position), n - 1);
    return p > 0 ? p + 1 : 1;
}

void ImageSlider::UpdateViewFromModel(std::uint32_t paramId)
{
    ISlider::UpdateViewFromModel(paramId);
    if (static_cast<int>(paramId) != GetPaintedParameterId())
        return;
    // mFrameNumber starts at 0 and computed numbers at 1, so the first update stores its number
    // and repaints; later ones do so only when the frame changes.
    const int number = ComputeFrameNumber();
    if (number == 0 || number == mFrameNumber)
        return;
    mFrameNumber = number;
    repaint();
}

void ImageSlider::mouseEnter(const juce::MouseEvent& e)
{
    mMouseOver = true;
    ISlider::mouseEnter(e);
    if (mHasHoverImage)
        repaint();
}

void ImageSlider::mouseExit(const juce::MouseEvent& e)
{
    mMouseOver = false;
    ISlider::mouseExit(e);
    if (mHasHoverImage)
        repaint();
}

// The alpha test only narrows the base class's answer. It samples the "image" strip even while the
// hover strip is shown, so the clickable shape does not change under the pointer.
bool ImageSlider::hitTest(int x, int y)
{
    if (!ISlider::hitTest(x, y))
        return false;
    if (IsAlphaHitTestDisabled())
        return true;
    const juce::Image frame = FrameOf(kImage, mFrameNumber);
    // Without a frame, as before the first update, the whole area takes clicks. The size checks
    // also keep the divisions below away from zero.
    if (!frame.isValid() || getWidth() <= 0 || getHeight() <= 0)
        return true;
    // Scales the point to the frame's pixels: with a slider 8 wide and a frame 4 wide, x = 3
    // samples column 1 and x = 4 column 2.
    const auto px = static_cast<int>(static_cast<float>(frame.getWidth()) / static_cast<float>(getWidth()) *
                                     static_cast<float>(x));
    const auto py = static_cast<int>(static_cast<float>(frame.getHeight()) / static_cast<float>(getHeight()) *
                                     static_cast<float>(y));
    return frame.getPixelAt(px, py).getAlpha() >= kHitAlpha;
}

void ImageSlider::Draw(juce::Graphics& g)
{
    if (mFrameCount <= 0)
        return;
    g.setColour(juce::Colours::white);
    const juce::Image frame = FrameOf(mHasHoverImage && mMouseOver ? kHoverImage : kImage, mFrameNumber);
    if (!frame.isValid())
        return;
    DrawImageFrame(g, frame, getLocalBounds().toFloat(), ActiveLearnColour());
}

// Tints go on in the order learn, hover, foreground, disabled, and a later opaque one hides those
// before it. Each is filled through the image's alpha, so transparent pixels stay untouched.
void ImageSlider::DrawImageFrame(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area,
                                 juce::Colour learn)
{
    g.drawImage(image, area, juce::RectanglePlacement::stretchToFit, false);
    const auto tint = [&](juce::Colour colour) {
        if (!IsVisible(colour))
            return;
        juce::Graphics::ScopedSaveState keep(g);
        g.setColour(colour);
        g.drawImage(image, area, juce::RectanglePlacement::stretchToFit, true);
    };
    tint(learn);
    if (isEnabled() && mMouseOver)
        tint(HoverDrawable().Background().GetColour());
    tint(Foreground().GetColour());
    if (!isEnabled())
        tint(GetDisabledColour());
}

juce::Rectangle<int> ImageSlider::MarkerBounds() const
{
    // The height ratio scales both axes, so a change of width alone does not move or stretch the
    // marker.
    const float k = LoadScale();
    const auto scaled = [k](int size) { return static_cast<int>(static_cast<float>(size) * k); };
    return {scaled(mMarkerX), scaled(mMarkerY), scaled(mMarkerWidth), scaled(mMarkerHeight)};
}

void ImageSlider::DrawValueMarker(juce::Graphics& g, float value, juce::Colour colour, float alpha, float)
{
    const int n = mMarkerFrameCount;
    if (n < 1)
        return;
    // Clamped at both ends and not passed through the mapping table: 4 frames and 0.6 give index
    // 2, so frame 3.
    const int number = std::min(std::max(static_cast<int>(static_cast<float>(n) * value), 0), n - 1) + 1;
    const juce::Image frame = FrameOf(kMarkerImage, number);
    if (!frame.isValid())
        return;
    juce::Graphics::ScopedSaveState keep(g);
    // For the picture itself only this colour's opacity counts, since drawImage keeps the image's
    // own colours.
    g.setColour(colour.withMultipliedAlpha(alpha));
    DrawImageFrame(g, frame, MarkerBounds().toFloat(), juce::Colour(0x00FFFFFFu));
}

// A new value changes the marker's frame, not its place, so one rectangle covers both the old and
// the new value.
void ImageSlider::RepaintValueChange(float, float)
{
    repaint(MarkerBounds());
}

const AttributesHolder::AttributeTable& ImageSlider::GetAttributesTable() const
{
    // Built once, on the first call, and shared by later ones. It holds member pointers rather
    // than values, so it does not matter which object builds it.
    static const AttributeTable table = [this] {
        AttributeTable built(ISlider::GetAttributesTable(), std::string(kViewName));
        built.AddIntMemberAttribute("image-nb", &ImageSlider::mFrameCount, 1)
            .AddIntMemberAttribute("marker-image-nb", &ImageSlider::mMarkerFrameCount, 0)
            .AddIntMemberAttribute("marker-x", &ImageSlider::mMarkerX, 0)
            .AddIntMemberAttribute("marker-y", &ImageSlider::mMarkerY, 0)
            .AddIntMemberAttribute("marker-w", &ImageSlider::mMarkerWidth, 0)
            .AddIntMemberAttribute("marker-h", &ImageSlider::mMarkerHeight, 0);
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Reads, sizes and paints a knob whose centre and ring highlight are images. ReadXml stores the
 * image attributes, the tints and the centre rectangle. UpdateAfterChildrenLoading then turns that
 * rectangle into lengths at the load size, because it needs the component's size or the image's
 * own. DrawCenter multiplies the result by LoadScale at each paint, so the stored rectangle does
 * not change on a resize. The tints can also change later through two slots, and the ring
 * highlight follows the mouse zone that SoftKnob keeps.
 */
#include "jucevelmaralib/src/widgets/sliders/SoftImageKnob.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kSoftImageKnobOrigin = "widgets/sliders/SoftImageKnob";
constexpr const char* kCenterImage = "center-image";
constexpr const char* kCenterHoverImage = "center-hover-image";
constexpr const char* kSpanHoverImage = "span-hover-image";

// False for kNoColour as well as for other colours of zero alpha. Code that must tell "not set"
// from "transparent" compares getARGB() with kNoColour instead.
bool IsColourVisible(juce::Colour colour)
{
    return colour.getAlpha() != 0;
}

// The image stretched over the area in the current colour, or through its alpha channel.
void DrawStretched(juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area,
                   juce::Colour colour, bool tint)
{
    g.setColour(colour);
    g.drawImage(image, area, juce::RectanglePlacement::stretchToFit, tint);
}

}  // namespace

void SoftImageKnob::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    SoftKnob::ReadXml(node, shared);
    RegisterSlot<void(const std::string&)>("SetBgImageColor", [this](const std::string& text) {
        mBgImageColour = AColour::HexToColourOrTransparent(text);
        repaint();
    });
    RegisterSlot<void(const std::string&)>("SetSpanHoverImageColor", [this](const std::string& text) {
        mSpanHoverImageColour = AColour::HexToColourOrTransparent(text);
        // This colour is painted only in the ring zone; elsewhere the next paint over the ring
        // picks it up.
        if (GetMouseZone() == MouseZone::Ring)
            repaint();
    });
    const std::string title = GetName();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const auto text = [&](const char* attribute) {
        return XMLUtils::GetAttributeString(shared, attribute, node, style, {});
    };
    // Ends the load with an error naming the attribute, the image and the component when the image
    // can't be set.
    const auto set = [&](const std::string& name, const char* attribute, int line) {
        if (!SetImageAttribute(name, true, attribute))
            ThrowXmlError("Can't find " + std::string(attribute) + " " + name + " for component " + title,
                          kSoftImageKnobOrigin, line);
    };

    mBgImageColour = AColour::ReadColourAttribute(node, "bg-image-color", style, mBgImageColour, shared);
    const std::string center = text(kCenterImage);
    if (!center.empty())
        set(center, kCenterImage, __LINE__);
    const std::string centerHover = text(kCenterHoverImage);
    // A missing hover image falls back to the centre image, so DrawCenter can ask for either. With
    // neither given, the empty hover name goes to set() and the load fails there, which makes a
    // centre image or a hover image mandatory.
    if (centerHover.empty() && !center.empty())
        SetImageAttribute(center, true, kCenterHoverImage);
    else
        set(centerHover, kCenterHoverImage, __LINE__);
    if (const std::string spanHover = text(kSpanHoverImage); !spanHover.empty())
        set(spanHover, kSpanHoverImage, __LINE__);

    // One relative attribute switches all four lengths to the relative names; the absolute ones
    // are then not read.
    mRelative = HasStyledAttribute(node, style, "center-image-relative-");
    const auto read = [&](const char* attribute, float defaultValue) {
        return XMLUtils::GetBoundedFloatAttribute(node, style, attribute, defaultValue, FLT_MAX,
                                                  shared.numericConstants);
    };
    const std::string prefix = mRelative ? "center-image-relative-" : "center-image-";
    // Default for width and height: the whole component when relative, otherwise -1, which
    // UpdateAfterChildrenLoading replaces with the image's size.
    const float whole = mRelative ? 1.0f : -1.0f;
    const float x = read((prefix + "x").c_str(), 0.0f);
    const float y = read((prefix + "y").c_str(), 0.0f);
    const float w = read((prefix + "w").c_str(), whole);
    const float h = read((prefix + "h").c_str(), whole);
    mCenterX = x;
    mCenterY = y;
    mCenterWidth = w;
    mCenterHeight = h;
    mSpanHoverImageColour =
        AColour::ReadColourAttribute(node, "span-hover-image-color", style, mSpanHoverImageColour, shared);
}

// Resolves the rectangle once the size is known. A relative x of 0.25 on a knob 100 wide becomes
// 25. The products overwrite the fractions while mRelative stays set, so this step belongs once
// after each ReadXml.
void SoftImageKnob::UpdateAfterChildrenLoading()
{
    SoftKnob::UpdateAfterChildrenLoading();
    const juce::Image image = GetImageFromAttribute(kCenterImage);
    if (!image.isValid())
        return;
    if (mRelative) {
        const auto w = static_cast<float>(getWidth());
        const auto h = static_cast<float>(getHeight());
        mCenterX *= w;
        mCenterWidth *= w;
        mCenterY *= h;
        mCenterHeight *= h;
        return;
    }
    // Width and height are resolved separately: giving only a width of 30 for a 20 x 10 image
    // yields 30 x 10, without keeping the proportions.
    if (mCenterWidth < 0.0f)
        mCenterWidth = static_cast<float>(image.getWidth());
    if (mCenterHeight < 0.0f)
        mCenterHeight = static_cast<float>(image.getHeight());
}

void SoftImageKnob::mouseEnter(const juce::MouseEvent& e)
{
    SoftKnob::mouseEnter(e);
    // SoftKnob repaints on entry only if it has a centre colour and a hover setting that differs.
    // The hover image depends on neither, so the repaint is unconditional.
    repaint();
}

void SoftImageKnob::mouseExit(const juce::MouseEvent& e)
{
    SoftKnob::mouseExit(e);
    // SoftKnob returns early without a centre colour; this repaint takes the hover image away in
    // that case too.
    repaint();
}

void SoftImageKnob::DrawBackgroundImage(juce::Graphics& g)
{
    const juce::Rectangle<float> area = getLocalBounds().toFloat();
    juce::Graphics::ScopedSaveState keep(g);
    if (const juce::Image background = GetBackgroundImage(); background.isValid()) {
        DrawStretched(g, background, area, juce::Colours::white, false);
        // The tint fills the image's alpha channel on top of the plain image: a half-transparent
        // tint blends with it, an opaque one hides the picture's own colours.
        if (IsColourVisible(mBgImageColour))
            DrawStretched(g, background, area, mBgImageColour, true);
    }
    if (GetMouseZone() != MouseZone::Ring)
        return;
    const juce::Image spanHover = GetImageFromAttribute(kSpanHoverImage);
    if (!spanHover.isValid())
        return;
    // Here the tint replaces the plain image instead of covering it. Unset shows the image as it
    // is, while a colour that is transparent but not kNoColour shows nothing.
    if (mSpanHoverImageColour.getARGB() == kNoColour)
        DrawStretched(g, spanHover, area, juce::Colours::white, false);
    else if (IsColourVisible(mSpanHoverImageColour))
        DrawStretched(g, spanHover, area, mSpanHoverImageColour, true);
}

void SoftImageKnob::DrawCenter(juce::Graphics& g, bool centerHovered)
{
    const juce::Colour learn = ActiveLearnColour();
    const juce::Image image = GetImageFromAttribute(centerHovered ? kCenterHoverImage : kCenterImage);
    if (image.isValid()) {
        const float k = LoadScale();
        // The rectangle is kept at the load size. At twice that size k is 2, and a 20 x 10 image
        // covers 40 x 20.
        const juce::Rectangle<float> target(mCenterX * k, mCenterY * k, mCenterWidth * k, mCenterHeight * k);
        juce::Graphics::ScopedSaveState keep(g);
        DrawStretched(g, image, target, juce::Colours::white, false);
        if (IsColourVisible(learn))
            DrawStretched(g, image, target, learn, true);
    }
    // Text and value come after the image so that they lie on top, and are drawn even when there
    // is no valid image.
    DrawCenterText(g);
    DrawCenterValue(g, learn);
}

const AttributesHolder::AttributeTable& SoftImageKnob::GetAttributesTable() const
{
    // Built on the first call and shared by all knobs of this kind. It holds pointers to members,
    // not values of the knob that happened to build it; `this` serves only to reach the base
    // table.
    static const AttributeTable table = [this] {
        AttributeTable built(SoftKnob::GetAttributesTable(), std::string(kViewName));
        const juce::Colour none(kNoColour);
        built.AddImageAttribute<SoftImageKnob>(kCenterImage)
            .AddImageAttribute<SoftImageKnob>(kCenterHoverImage)
            .AddImageAttribute<SoftImageKnob>(kSpanHoverImage)
            .AddColourMember("bg-image-color", &SoftImageKnob::mBgImageColour, none)
            .AddColourMember("span-hover-image-color", &SoftImageKnob::mSpanHoverImageColour, none)
            .AddRealMember("center-image-x", &SoftImageKnob::mCenterX, 0.0f)
            .AddRealMember("center-image-y", &SoftImageKnob::mCenterY, 0.0f)
            .AddRealMember("center-image-w", &SoftImageKnob::mCenterWidth, -1.0f)
            .AddRealMember("center-image-h", &SoftImageKnob::mCenterHeight, -1.0f);
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Reads a slider's fader settings from XML, draws the cap at the main parameter's value and
 * decides how presses around it behave. ReadXml fills the members and registers slots that change
 * colours and images later; the paint, hit-test and mouse methods then work from those members and
 * the slider's live state. Sizes are stored unscaled and multiplied at the point of use, by the
 * slider's scale factor or by the ratio of its current to its initial height. Painting, hit
 * testing and popup placement all ask ValueRectangle where the cap is, each with its own length. A
 * bad setting ends in Fail, which throws and does not return.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithFader.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kOrigin = "widgets/sliders/WithFader";
// The three image attribute names double as keys: images are stored on the slider under them with
// SetImageAttribute and fetched again with GetImageFromAttribute, so both sides must use the same
// constant.
constexpr const char* kCapImage = "fader-image";
constexpr const char* kHoverImage = "fader-image-hover";
constexpr const char* kDisabledImage = "fader-image-disabled";
// A disabled colour with exactly this ARGB value means that no disabled tint is painted. The
// comparison covers all four channels, so another fully transparent colour still goes through the
// tint code.
constexpr juce::uint32 kNoDisabledColour = 0x00FFFFFF;
// Both default icons are held as UTF-8, the form the string attributes use; DrawArrows turns them
// back into juce::String with fromUTF8.
const std::string kNextIconDefault = juce::String::charToString(juce::juce_wchar(0xF077)).toStdString();
const std::string kPreviousIconDefault = juce::String::charToString(juce::juce_wchar(0xF078)).toStdString();

// The caller passes its own __LINE__, so the error carries the place of the failed check and not
// of this helper. Because of [[noreturn]], ParseShape can end on a call to it without a return
// value.
[[noreturn]] void Fail(const std::string& text, int line)
{
    ThrowXmlError(text, kOrigin, line);
}

// Moves each side in by dx or dy, so the width drops by 2 * dx, stopping at zero: a width of 10
// with dx 3 becomes 4, with dx 8 it becomes 0. Negative amounts enlarge the rectangle, which
// DrawVectorCap uses to cover the glow.
juce::Rectangle<float> Reduced(juce::Rectangle<float> r, float dx, float dy)
{
    return {r.getX() + dx, r.getY() + dy, std::max(0.0f, r.getWidth() - 2.0f * dx),
            std::max(0.0f, r.getHeight() - 2.0f * dy)};
}

void AddBox(juce::Path& path, juce::Rectangle<float> box, float radius)
{
    if (radius > 0.0f)
        path.addRoundedRectangle(box, radius);
    else
        path.addRectangle(box);
}

}  // namespace

// Returns the shape as an int because the attribute table stores it through GetShape and SetShape,
// which work on ints. The match is exact and case-sensitive; any other text throws, with the
// owner's name in the message.
int WithFader::ParseShape(const std::string& text, const std::string& owner)
{
    if (text == "rectangle")
        return static_cast<int>(FaderShape::Rectangle);
    if (text == "circle")
        return static_cast<int>(FaderShape::Circle);
    if (text == "moustache-box")
        return static_cast<int>(FaderShape::MoustacheBox);
    Fail(owner + ": Fader shape " + text + " doesn't exist.", __LINE__);
}

// Binds attribute names to members together with the table's own defaults. These are separate from
// the fallbacks in ReadXml, so a changed default has to be considered in both places. The shape
// goes through ParseShape so that text is turned into the int that SetShape expects.
void WithFader::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    using Widget = DeclarativeUI::SmartComponent;
    table.AddImageAttribute<Widget>(kCapImage)
        .AddImageAttribute<Widget>(kHoverImage)
        .AddImageAttribute<Widget>(kDisabledImage)
        .AddRealMember<WithFader>("fader-size", &WithFader::mSize, 0.0f)
        .AddRealMember<WithFader>("fader-moustache-box-external-size", &WithFader::mMoustacheExternalSize,
                                  0.0f)
        .AddParsedIntAttribute<WithFader>("fader-shape", &WithFader::GetShape, &WithFader::SetShape, 0,
                                          &WithFader::ParseShape)
        .AddRealMember<WithFader>("fader-hover-size-ratio", &WithFader::mHoverSizeRatio, 1.0f)
        .AddColourMember<WithFader>("fader-color", &WithFader::mColour, juce::Colour(0x00000000u))
        .AddColourMember<WithFader>("fader-border-color", &WithFader::mBorderColour,
                                    juce::Colour(0x00000000u))
        .AddColourMember<WithFader>("fader-hover-border-color", &WithFader::mHoverBorderColour,
                                    juce::Colour(0x00000000u))
        .AddBoolMember<WithFader>("fader-glow", &WithFader::mGlow, false)
        .AddRealMember<WithFader>("fader-glow-size", &WithFader::mGlowSize, 17.0f)
        .AddRealMember<WithFader>("fader-border-thickness", &WithFader::mBorderThickness, 0.0f)
        .AddRealMember<WithFader>("fader-hover-border-thickness", &WithFader::mHoverBorderThickness, 0.0f)
        .AddRealMember<WithFader>("fader-corners-size", &WithFader::mCornersSize, 0.0f)
        .AddBoolMember<WithFader>("jump-to-mouse", &WithFader::mJumpToMouse, true)
        .AddBoolMember<WithFader>("fader-with-text", &WithFader::mWithText, false)
        .AddBoolMember<WithFader>("enable-hit-test", &WithFader::mHitTestEnabled, false)
        .AddIntMember<WithFader>("fader-padding-width", &WithFader::mPaddingWidth, 0)
        .AddIntMember<WithFader>("fader-padding-height", &WithFader::mPaddingHeight, 0)
        .AddBoolMember<WithFader>("fader-display-arrows", &WithFader::mDisplayArrows, false)
        .AddBoolMember<WithFader>("fader-display-arrows-hover-only", &WithFader::mDisplayArrowsOnHoverOnly,
                                  false)
        .AddRealMember<WithFader>("fader-arrows-size", &WithFader::mArrowsSize, -1.0f)
        .AddColourMember<WithFader>("fader-arrows-color", &WithFader::mArrowsColour,
                                    juce::Colour(0xFFFFFFFFu))
        .AddStringAttribute<WithFader>("fader-arrow-next-icon", &WithFader::GetNextIcon,
                                       &WithFader::SetNextIcon, kNextIconDefault)
        .AddStringAttribute<WithFader>("fader-arrow-prev-icon", &WithFader::GetPreviousIcon,
                                       &WithFader::SetPreviousIcon, kPreviousIconDefault)
        .AddRealMember<WithFader>("fader-arrows-spacing", &WithFader::mArrowsSpacing, 0.0f)
        .AddRealMember<WithFader>("fader-hit-box-expand", &WithFader::mHitBoxExpand, 0.0f);
}

// An empty name is accepted if a size is already known, and then leaves the current image as it
// is. ReadXml therefore has to set mSize before calling this. When called later from the
// SetFaderImage slot, a new image does not change mSize; it is stretched into the existing cap
// rectangle.
void WithFader::SetCapImage(const std::string& name, const std::string& title)
{
    if (name.empty()) {
        if (mSize == 0.0f)
            Fail("Fader " + title + " needs a " + kCapImage + " or a " + "fader-size", __LINE__);
        return;
    }
    if (!GetSlider()->SetImageAttribute(name, false, kCapImage))
        Fail("Fader image " + name + " doesn't exist.", __LINE__);
}

// State images are optional, so an empty name returns without touching the one in place. A
// non-empty name needs a cap image name beside it, since the state image stands in for the cap
// image; without one the call throws.
void WithFader::SetStateImage(const std::string& attribute, const std::string& name, const std::string& title,
                              const std::string& capImageName)
{
    if (name.empty())
        return;
    if (capImageName.empty())
        Fail("Fader " + title + " needs a " + kCapImage + " to have a " + attribute, __LINE__);
    ISlider& slider = *GetSlider();
    // The attribute is a std::string, so the comparison with kHoverImage below checks the
    // characters and not the pointers.
    if (!slider.SetImageAttribute(name, false, attribute))
        Fail(attribute == kHoverImage ? "Fader hover image " + name + " doesn't exists."
                                      : "Fader disabled image " + name + " doesn't exist.",
             __LINE__);
}

// The order of reading matters here: later steps use members set by earlier ones, and several
// fallbacks are the members' current values. Any failed check throws midway, leaving the members
// read so far already changed.
void WithFader::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                        const DeclarativeUI::ParametersAttributes&)
{
    ISlider& slider = *GetSlider();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    // These helpers pass both the node and its predefined style to the readers, so that each
    // setting below is looked up in the same way and differs in its name and fallback alone.
    const auto text = [&](const char* name, const std::string& fallback = {}) {
        return XMLUtils::GetAttributeString(shared, name, node, style, fallback);
    };
    const auto number = [&](const char* name, float fallback) {
        return static_cast<float>(GetStyledNumberAttribute(node, name, style, constants).value_or(fallback));
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(node, style, name, fallback, constants);
    };
    const auto colour = [&](const char* name, juce::Colour fallback) {
        return AColour::ReadColourAttribute(node, name, style, fallback, shared);
    };

    const std::string capImage = text(kCapImage);
    const std::string hoverImage = text(kHoverImage);
    const std::string disabledImage = text(kDisabledImage);
    // The size must be known before SetCapImage runs, because a zero size is what makes a cap
    // image mandatory.
    mSize = number("fader-size", 0.0f);
    mMoustacheExternalSize = number("fader-moustache-box-external-size", 0.0f);
    mShape = static_cast<FaderShape>(ParseShape(text("fader-shape", "rectangle"), title));
    SetCapImage(capImage, title);
    SetStateImage(kHoverImage, hoverImage, title, capImage);
    SetStateImage(kDisabledImage, disabledImage, title, capImage);
    // A zero size at this point implies a cap image name, as SetCapImage would have thrown
    // otherwise. The size is then taken from the image along the slider's axis: a cap 24 wide and
    // 40 high gives 24 on a horizontal slider and 40 on a vertical one.
    if (mSize == 0.0f) {
        int width = 0;
        int height = 0;
        if (!slider.GetImageSizeFromAttribute(kCapImage, width, height))
            Fail("Can't get size of image: " + capImage, __LINE__);
        const std::array<std::pair<const char*, std::string>, 2> stateImages{
            {{kHoverImage, hoverImage}, {kDisabledImage, disabledImage}}};
        for (const auto& [attribute, name] : stateImages) {
            // A state image that was not set is skipped. One that is set must match the cap image
            // in both dimensions, as the size derived from the cap is used for it too. With an
            // explicit fader-size this comparison is not made.
            if (!slider.GetImageFromAttribute(attribute).isValid())
                continue;
            int otherWidth = 0;
            int otherHeight = 0;
            if (!slider.GetImageSizeFromAttribute(attribute, otherWidth, otherHeight))
                Fail("Can't get size of image: " + name, __LINE__);
            if (otherWidth != width || otherHeight != height)
                Fail(std::string("The sizes of images ") + kCapImage + " and " + attribute + " do not match",
                     __LINE__);
        }
        mSize = static_cast<float>(slider.mHorizontal == 1 ? width : height);
    }
    mColour = colour("fader-color", mColour);
    // Falls back to the fader colour just read, so that line has to come first. A fader without a
    // hover colour then looks the same when hovered.
    mHoverColour = colour("fader-hover-color", mColour);
    mJumpToMouse = flag("jump-to-mouse", mJumpToMouse);
    // Here -1 marks a missing glow size, so that giving a size is enough to turn the glow on. With
    // fader-glow-size 10 and no fader-glow, the glow is on with size 10; with neither, the size
    // becomes 17 and mGlow keeps its value. An explicit fader-glow overrides the default either
    // way.
    mGlowSize = number("fader-glow-size", -1.0f);
    const bool glowDefault = mGlowSize != -1.0f || mGlow;
    if (mGlowSize == -1.0f)
        mGlowSize = 17.0f;
    mGlow = flag("fader-glow", glowDefault);
    mHoverSizeRatio = number("fader-hover-size-ratio", mHoverSizeRatio);
    mCornersSize = number("fader-corners-size", mCornersSize);
    mWithText = flag("fader-with-text", false);
    mWithStaticText = flag("fader-with-static-text", false);
    // Both texts would be drawn in the same rectangle by DrawText, which picks one of them, so
    // asking for both is rejected at load.
    if (mWithText && mWithStaticText)
        Fail(title + ": fader-with-text and fader-with-static-text can't be used at the same time", __LINE__);
    mHitTestEnabled = flag("enable-hit-test", false);
    mHitBoxExpand = number("fader-hit-box-expand", 0.0f);
    mBorderThickness = number("fader-border-thickness", 0.0f);
    mBorderColour = colour("fader-border-color", mBorderColour);
    mHoverBorderThickness = number("fader-hover-border-thickness", 0.0f);
    mHoverBorderColour = colour("fader-hover-border-color", mHoverBorderColour);
    mShadowColour = colour("fader-shadow-color", mShadowColour);
    mShadowSize = number("fader-shadow-size", 0.0f);
    mShadowX = number("fader-shadow-x", 0.0f);
    mShadowY = number("fader-shadow-y", 0.0f);
    // The lower clamp keeps the paddings read here at zero or more, so Reduced shrinks the cap by
    // them and does not enlarge it.
    mPaddingWidth = std::max(
        0, XMLUtils::GetBoundedIntAttribute(node, style, "fader-padding-width", 0, INT_MAX, constants));
    mPaddingHeight = std::max(
        0, XMLUtils::GetBoundedIntAttribute(node, style, "fader-padding-height", 0, INT_MAX, constants));
    // An explicit drag-release-pos is kept, and fader-force-drag-release-pos then decides whether
    // HandleMouseHook may replace it for the length of a drag. Without it, the position is derived
    // from mAutomaticResetMs, which must already be set on the slider: -1 gives Value, anything
    // else gives Middle.
    if (FindStyledAttribute(style, node, "drag-release-pos") != nullptr)
        mForceDragReleasePos = flag("fader-force-drag-release-pos", false);
    else
        slider.mDragReleasePos = slider.mAutomaticResetMs == -1 ? DragReleasePos::Value
                                                                : DragReleasePos::Middle;
    RegisterSlots(title, capImage);
    ReadArrows(node, style, shared);
    mTooltipTracking = flag("fader-tooltip-tracking", false);
}

// Returns early when neither arrow flag is set, leaving the font, icons and colours untouched;
// DrawArrows relies on the same two flags before using them. Size, colour and spacing fall back to
// the members' present values, while the icons fall back to the constants above.
void WithFader::ReadArrows(const XmlNode* node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mDisplayArrows = GetStyledBoolAttribute(node, style, "fader-display-arrows", false, constants);
    mDisplayArrowsOnHoverOnly =
        GetStyledBoolAttribute(node, style, "fader-display-arrows-hover-only", false, constants);
    if (!mDisplayArrows && !mDisplayArrowsOnHoverOnly)
        return;
    mArrowsFont = AFont::GetInstance()->GetFont(
        XMLUtils::GetAttributeString(shared, "fader-arrows-font", node, style, "fontawesome-webfont.ttf"));
    mArrowsSize = static_cast<float>(
        GetStyledNumberAttribute(node, "fader-arrows-size", style, constants).value_or(mArrowsSize));
    mArrowsColour = AColour::ReadColourAttribute(node, "fader-arrows-color", style, mArrowsColour, shared);
    mNextIcon = XMLUtils::GetAttributeString(shared, "fader-arrow-next-icon", node, style, kNextIconDefault);
    mPreviousIcon =
        XMLUtils::GetAttributeString(shared, "fader-arrow-prev-icon", node, style, kPreviousIconDefault);
    mArrowsSpacing = static_cast<float>(
        GetStyledNumberAttribute(node, "fader-arrows-spacing", style, constants).value_or(mArrowsSpacing));
}

// Makes colours and images changeable by name after loading. The lambdas hold this, so the feature
// has to outlive the slots, and they copy the title and image name because the references passed
// in end with the load.
void WithFader::RegisterSlots(const std::string& title, const std::string& capImageName)
{
    ISlider& slider = *GetSlider();
    using Slot = void(const std::string&);
    // One lambda serves all four colours: the pointer to member is captured by value and says
    // which field to write. The repaint is needed because assigning the member does not redraw
    // anything by itself.
    const auto colourSlot = [&](const char* name, juce::Colour WithFader::*member) {
        slider.RegisterSlot<Slot>(name, [this, member](const std::string& text) {
            this->*member = AColour::HexToColour(text);
            GetSlider()->repaint();
        });
    };
    colourSlot("SetFaderColor", &WithFader::mColour);
    colourSlot("SetFaderHoverColor", &WithFader::mHoverColour);
    colourSlot("SetFaderBorderColor", &WithFader::mBorderColour);
    colourSlot("SetFaderHoverBorderColor", &WithFader::mHoverBorderColour);
    slider.RegisterSlot<Slot>("SetFaderImage", [this, title](const std::string& name) {
        SetCapImage(name, title);
        GetSlider()->repaint();
    });
    const std::array<std::pair<const char*, const char*>, 2> imageSlots{
        {{"SetFaderImageHover", kHoverImage}, {"SetFaderImageDisabled", kDisabledImage}}};
    for (const auto& [slot, attribute] : imageSlots) {
        // The init-capture makes an owned std::string from the structured binding, which
        // SetStateImage takes as its attribute. capImageName stays the name given at load time,
        // whatever SetFaderImage receives later.
        slider.RegisterSlot<Slot>(
            slot, [this, title, capImageName, attribute = std::string(attribute)](const std::string& name) {
                SetStateImage(attribute, name, title, capImageName);
                GetSlider()->repaint();
            });
    }
}

float WithFader::MainValue()
{
    ISlider& slider = *GetSlider();
    return slider.GetDisplayedValue(slider.GetMainParameterId());
}

// Tells how far the slider has been resized from its initial height: 150 now against 100 at first
// gives 1.5. Both sides are cast to float, as integer division would give 1. An initial height of
// zero or less yields 1, which avoids a division by zero.
float WithFader::HeightRatio()
{
    const ISlider& slider = *GetSlider();
    return slider.mInitialHeight > 0
               ? static_cast<float>(slider.getHeight()) / static_cast<float>(slider.mInitialHeight)
               : 1.0f;
}

// The size before scaling. It includes mDragged so that the cap keeps its hover size while being
// dragged, even when the pointer has left the slider. The default ratio of 1 makes both cases
// equal.
float WithFader::EffectiveSize()
{
    const ISlider& slider = *GetSlider();
    return slider.IsHovered() || slider.mDragged ? mSize * mHoverSizeRatio : mSize;
}

// Narrower than IsHovered: a hovered slider that shows as active does not count. It selects hover
// colours and border thickness, whereas the hover image, hover size and hover-only arrows follow
// IsHovered directly.
bool WithFader::InHoverState()
{
    ISlider& slider = *GetSlider();
    return slider.IsHovered() && !slider.ShowAsActive();
}

juce::Rectangle<float> WithFader::ValueRectangle(float value, float length)
{
    return GetSlider()->GetValueBounds(value, length);
}

// Uses the scale factor and the hover-dependent size. HitTest and the jump check use mSize
// instead, so the enlarged hover cap does not widen the area that reacts to the pointer.
juce::Rectangle<float> WithFader::GetCapBounds()
{
    return ValueRectangle(MainValue(), EffectiveSize() * GetSlider()->GetScaleFactor());
}

void WithFader::Paint(juce::Graphics& g)
{
    ISlider& slider = *GetSlider();
    const juce::Image hover = slider.GetImageFromAttribute(kHoverImage);
    // The hover image falls back to the cap image when none is set.
    const juce::Image image = slider.IsHovered() && hover.isValid() ? hover
                                                                    : slider.GetImageFromAttribute(kCapImage);
    const juce::Rectangle<float> cap = GetCapBounds();
    const juce::Colour fill = InHoverState() && mHoverColour.getARGB() != 0 ? mHoverColour : mColour;
    const juce::Image disabled = slider.GetImageFromAttribute(kDisabledImage);
    // The choice goes from most to least specific: disabled image, then hover or cap image, then
    // vector shape. The disabled image is drawn without the tint, since it already shows the
    // disabled look. A fill with ARGB 0 skips the vector cap entirely, and with it the shadow,
    // border and text; arrows are still drawn.
    if (!slider.isEnabled() && disabled.isValid())
        DrawImageCap(g, cap, disabled, false);
    else if (image.isValid())
        DrawImageCap(g, cap, image, true);
    else if (fill.getARGB() != 0)
        DrawVectorCap(g, cap, fill);
    if (mDisplayArrows || (mDisplayArrowsOnHoverOnly && slider.IsHovered()))
        DrawArrows(g, cap);
}

void WithFader::DrawImageCap(juce::Graphics& g, juce::Rectangle<float> cap, const juce::Image& image,
                             bool overlay)
{
    ISlider& slider = *GetSlider();
    // Rounds outwards to whole pixels: a cap from x 10.3 to 30.3 is drawn from 10 to 31.
    const juce::Rectangle<int> r = cap.getSmallestIntegerContainer();
    // JUCE draws images with the context's current opacity, so an opaque colour is set first;
    // otherwise an earlier translucent colour would fade the cap.
    g.setColour(juce::Colours::white);
    g.drawImage(image, r.toFloat());
    if (DeclarativeUI::PaintLearnHighlight(slider.GetMidiAssignable(slider.GetMainParameterId()), g))
        g.drawImage(image, r.toFloat(), juce::RectanglePlacement::stretchToFit, true);
    if (overlay && !slider.isEnabled() && slider.GetDisabledColour().getARGB() != kNoDisabledColour) {
        g.setColour(slider.GetDisabledColour());
        g.fillRect(r);
    }
}

// Builds the outline shared by shadow, glow and fill. The circle takes its diameter from mSize and
// the height ratio, using just the centre of the cap, so neither paddings nor hover size affect
// it. The rectangle uses the padded box.
juce::Path WithFader::CapPath(juce::Rectangle<float> cap, juce::Rectangle<float> inner)
{
    const float k = HeightRatio();
    const float radius = mCornersSize > 0.0f ? k * mCornersSize : 0.0f;
    juce::Path path;
    switch (mShape) {
        case FaderShape::Circle: {
            const float d = k * mSize;
            path.addEllipse(juce::Rectangle<float>(d, d).withCentre(cap.getCentre()));
            break;
        }
        case FaderShape::Rectangle:
            AddBox(path, inner, radius);
            break;
        // Two overlapping boxes centred on the cap: one of the external size, and one with half
        // the cap's width and its full height. For a cap at x 40 with width 20, the second runs
        // from 45 to 55. Non-zero winding, the JUCE default, fills their overlap as one shape.
        case FaderShape::MoustacheBox: {
            const juce::Rectangle<float> outer = ValueRectangle(MainValue(), k * mMoustacheExternalSize);
            AddBox(path, outer.withCentre(cap.getCentre()), radius);
            AddBox(path,
                   {cap.getX() + cap.getWidth() / 4.0f, cap.getY(), cap.getWidth() / 2.0f, cap.getHeight()},
                   radius);
            break;
        }
    }
    return path;
}

// Layers are painted from back to front: shadow, glow, fill, border, disabled tint, text. Moving a
// step changes what covers what; the text comes last so that the tint does not hide it.
void WithFader::DrawVectorCap(juce::Graphics& g, juce::Rectangle<float> cap, juce::Colour fill)
{
    ISlider& slider = *GetSlider();
    const float s = slider.GetScaleFactor();
    const float k = HeightRatio();
    const juce::Rectangle<float> inner =
        Reduced(cap, s * static_cast<float>(mPaddingWidth), s * static_cast<float>(mPaddingHeight));
    const juce::Path path = CapPath(cap, inner);
    // The radius is truncated to an int and raised to at least 1, because DropShadow needs a
    // positive one: a size of 0.5 at scale 1 would otherwise become 0.
    if (mShadowSize > 0.0f && mShadowColour.getAlpha() != 0)
        juce::DropShadow(mShadowColour, std::max(1, static_cast<int>(mShadowSize * s)),
                         {static_cast<int>(s * mShadowX), static_cast<int>(s * mShadowY)})
            .drawForPath(g, path);
    if (mGlow) {
        // The glow is drawn by BaseLookAndFeel, so under another look-and-feel the cast gives null
        // and the cap appears without it.
        if (auto* lookAndFeel = dynamic_cast<BaseLookAndFeel*>(&slider.getLookAndFeel()))
            lookAndFeel->StrokePathWithGlow(g, path, 1.0f, mGlowSize * k, fill);
    }
    g.setColour(fill.overlaidWith(
        DeclarativeUI::GetLearnHighlightColour(slider.GetMidiAssignable(slider.GetMainParameterId()))));
    g.fillPath(path);
    DrawBorder(g, cap, inner);
    if (!slider.isEnabled() && slider.GetDisabledColour().getARGB() != kNoDisabledColour) {
        // The tint has to reach over the glow as well, so the box grows by the glow size on each
        // side: a width of 20 with a glow of 5 becomes 30.
        const float grow = mGlow ? k * mGlowSize : 0.0f;
        g.setColour(slider.GetDisabledColour());
        g.fillRect(Reduced(inner, -grow, -grow));
    }
    if (mWithText || mWithStaticText)
        DrawText(g, inner);
}

// A hover colour with ARGB 0 or a hover thickness of 0 counts as not set and falls back to the
// normal one, so the two can be overridden separately. The moustache box gets no border.
void WithFader::DrawBorder(juce::Graphics& g, juce::Rectangle<float> cap, juce::Rectangle<float> inner)
{
    const bool hover = InHoverState();
    const juce::Colour colour = hover && mHoverBorderColour.getARGB() != 0 ? mHoverBorderColour
                                                                           : mBorderColour;
    const float thickness = hover && mHoverBorderThickness != 0.0f ? mHoverBorderThickness : mBorderThickness;
    if (!(thickness > 0.0f) || mShape == FaderShape::MoustacheBox)
        return;
    // The floor keeps a positive thickness from becoming vanishingly thin at small scales.
    const float t = std::max(thickness * GetSlider()->GetScaleFactor(), 0.1f);
    const float k = HeightRatio();
    g.setColour(colour);
    if (mShape == FaderShape::Circle) {
        // The stroke is centred on the ellipse's edge, so the diameter is reduced by one thickness
        // to keep it inside the fill: for 20 with a border of 2, an ellipse of 18 puts the outer
        // edge at 20 again.
        const float d = k * mSize - t;
        g.drawEllipse(juce::Rectangle<float>(d, d).withCentre(cap.getCentre()), t);
        return;
    }
    const juce::Rectangle<float> box = Reduced(inner, t / 2.0f, t / 2.0f);
    if (mCornersSize > 0.0f)
        g.drawRoundedRectangle(box, k * mCornersSize, t);
    else
        g.drawRect(box, t);
}

void WithFader::DrawText(juce::Graphics& g, juce::Rectangle<float> inner)
{
    ISlider& slider = *GetSlider();
    const std::string text = mWithStaticText ? slider.GetText()
                                             : slider.GetParamValueText(slider.GetMainParameterId());
    g.setFont(slider.Text().GetFont());
    g.setColour(slider.Text().GetTextColour());
    g.drawText(juce::String::fromUTF8(text.c_str()), inner, juce::Justification::centred, true);
}

// Places the two icons just outside the visible cap. The cap rectangle still includes the
// paddings, so they are subtracted to bring the icons in to the painted edge, and the spacing
// pushes them out again: a right edge at 140 with padding 5 and spacing 2 puts the next icon at
// 137.
void WithFader::DrawArrows(juce::Graphics& g, juce::Rectangle<float> cap)
{
    ISlider& slider = *GetSlider();
    const float s = slider.GetScaleFactor();
    const juce::Font font = mArrowsFont.withHeight(s * mArrowsSize);
    const juce::String next = juce::String::fromUTF8(mNextIcon.c_str());
    const juce::String previous = juce::String::fromUTF8(mPreviousIcon.c_str());
    const int fh = juce::roundToInt(font.getHeight());
    const float nw = font.getStringWidthFloat(next);
    const float pw = font.getStringWidthFloat(previous);
    const float padW = s * static_cast<float>(mPaddingWidth);
    const float padH = s * static_cast<float>(mPaddingHeight);
    const float sp = s * mArrowsSpacing;
    g.setColour(mArrowsColour);
    g.setFont(font);
    const auto draw = [&](const juce::String& icon, float x, float y, float width) {
        g.drawText(icon, juce::roundToInt(x), juce::roundToInt(y), juce::roundToInt(width), fh,
                   juce::Justification::left, false);
    };
    // On a vertical slider the next icon sits above the cap and the previous one below. The text
    // is drawn from its top, so the upper icon is moved up by the font height as well.
    if (slider.mHorizontal == 0) {
        const float x = cap.getX() + cap.getWidth() / 2.0f - nw / 2.0f;
        draw(previous, x, cap.getBottom() - padH + sp, nw);
        draw(next, x, cap.getY() - static_cast<float>(fh) + padH - sp, nw);
        return;
    }
    const float y = cap.getCentreY() - font.getHeight() / 2.0f;
    draw(previous, cap.getX() - pw + padW - sp, y, pw);
    draw(next, cap.getRight() - padW + sp, y, nw);
}

// Without enable-hit-test the whole slider reacts. Otherwise the point must lie in the value
// rectangle, and the cap must have an image or a non-zero colour.
bool WithFader::HitTest(int x, int y)
{
    if (!mHitTestEnabled)
        return true;
    // The expansion is added once to the total length and not to each side: size 20 with expansion
    // 6 at ratio 1 asks for a length of 26. HandleMouseHook computes the same rectangle, so a
    // change here should be mirrored there.
    const juce::Rectangle<float> r = ValueRectangle(MainValue(), HeightRatio() * (mHitBoxExpand + mSize));
    const bool capShown = GetSlider()->GetImageFromAttribute(kCapImage).isValid() || mColour.getARGB() != 0;
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    return capShown && r.getX() <= px && px < r.getRight() && r.getY() <= py && py < r.getBottom();
}

// Returns true after a jump has set the value and false in all other cases, including a press on
// the cap itself.
bool WithFader::HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId)
{
    ISlider& slider = *GetSlider();
    // When forced, a press stores the slider's release position and replaces it for the drag, and
    // the release puts it back. The optional guards against a release with no stored press, and is
    // emptied so that an old value is not restored twice. A press continues to the jump check
    // below.
    if (mForceDragReleasePos && !slider.ShowAsActive()) {
        if (eventKind == ISlider::kRelease) {
            if (mSavedDragReleasePos)
                slider.mDragReleasePos = *mSavedDragReleasePos;
            mSavedDragReleasePos.reset();
            return false;
        }
        if (eventKind == ISlider::kPress) {
            mSavedDragReleasePos = slider.mDragReleasePos;
            slider.mDragReleasePos = slider.mAutomaticResetMs == -1 ? DragReleasePos::Value
                                                                    : DragReleasePos::Middle;
        }
    }
    if (eventKind == ISlider::kEnterExit) {
        // Without a difference in colour, entering or leaving asks for no repaint here.
        if (mHoverColour != mColour || mHoverBorderColour != mBorderColour)
            slider.repaint();
        return false;
    }
    if (eventKind != ISlider::kPress)
        return false;
    const int main = slider.GetMainParameterId();
    // A jump is reserved for the main parameter and is suppressed while the pressed parameter is
    // learning a MIDI assignment, so that such a press does not alter the value.
    if (!mJumpToMouse || slider.GetMidiAssignable(paramId).IsLearning() || paramId != main)
        return false;
    const juce::Rectangle<float> r = ValueRectangle(MainValue(), HeightRatio() * (mHitBoxExpand + mSize));
    const juce::Point<int> p = e.getPosition();
    const float px = static_cast<float>(p.x);
    const float py = static_cast<float>(p.y);
    // The right and bottom edges are excluded, as in HitTest.
    if (r.getX() <= px && px < r.getRight() && r.getY() <= py && py < r.getBottom())
        return false;
    // Pixel rows count downwards while values rise upwards, hence the inversion on a vertical
    // slider: y 30 of height 120 gives 0.75. On a horizontal one x 50 of width 200 gives 0.25.
    const float value = slider.mHorizontal == 1
                            ? px / static_cast<float>(slider.getWidth())
                            : std::clamp(1.0f - py / static_cast<float>(slider.getHeight()), 0.0f, 1.0f);
    // The gesture is opened before the value is set, so that the jump is part of it. It is still
    // open when this method returns.
    slider.SetParamGesture(main, true);
    slider.SetNormalizedValue(value, main);
    return true;
}

// Gives its own sensitivity to plain drags of a parameter with items on a vertical slider that
// does not follow the mouse; other cases return kNoSensitivity. The result is half a unit spread
// over the height: 0.0025 per pixel at a height of 200.
float WithFader::GetDragSensitivity(const juce::MouseEvent& e, int paramId)
{
    const ISlider& slider = *GetSlider();
    if (e.mods.isRightButtonDown() || e.mods.isCtrlDown() || GetSlider()->GetParamNbItems(paramId) <= 0 ||
        slider.mHorizontal != 0 || slider.mFollowMouse)
        return ISlider::kNoSensitivity;
    return 0.5f / static_cast<float>(slider.getHeight());
}

// Without tooltip tracking, both coordinates are INT_MAX, marking that the fader offers no
// position. With it, the point is the cap's right edge, less the scaled padding, at its vertical
// centre, so it moves with the value.
juce::Point<int> WithFader::GetPopupPosition()
{
    if (!mTooltipTracking)
        return {INT_MAX, INT_MAX};
    const float length = static_cast<float>(juce::roundToInt(HeightRatio() * EffectiveSize()));
    const juce::Rectangle<float> r = ValueRectangle(MainValue(), length);
    const float s = GetSlider()->GetScaleFactor();
    return {juce::roundToInt(r.getRight() - s * static_cast<float>(mPaddingWidth)),
            juce::roundToInt(r.getCentreY())};
}

}  // namespace Velmara::JuceVelmaraLib

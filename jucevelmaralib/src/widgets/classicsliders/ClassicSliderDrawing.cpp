// The classic slider's nine styles: drawing, the fader cursor, hit testing and sizing.

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// Transparent white stands for a colour that was not set. IsSet compares all four channels, so
// transparent black, 0x00000000, still counts as set.
constexpr std::uint32_t kUnset = 0x00FFFFFF;

bool IsSet(juce::Colour colour)
{
    return colour.getARGB() != kUnset;
}

// Rounds towards zero, so 7.9 becomes 7 and -0.5 becomes 0. The pixel positions below rely on this
// one rule to stay consistent with each other.
int Trunc(float value)
{
    return static_cast<int>(value);
}

}  // namespace

// The final true makes JUCE use the image's alpha channel as a mask for the current colour, so the
// tint follows the picture's outline. The colour stays selected in g afterwards.
void Slider::DrawImageFilled(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area,
                             juce::Colour colour)
{
    g.setColour(colour);
    g.drawImage(image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, image.getWidth(),
                image.getHeight(), true);
}

// Paints with whatever brush g holds once PaintLearnHighlight has returned true, so no colour may
// be set in between. With an image the tint follows its alpha; without one it fills the rectangle.
void Slider::DrawLearnTint(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area)
{
    if (!DeclarativeUI::PaintLearnHighlight(GetMidiAssignable(-1), g))
        return;
    if (image.isValid())
        g.drawImage(image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0,
                    image.getWidth(), image.getHeight(), true);
    else
        g.fillRect(area);
}

void Slider::DrawHoverTint(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area)
{
    const juce::Colour hover = HoverDrawable().Background().GetColour();
    // The false argument leaves out child components, so the tint disappears while the pointer is
    // over a child. A fully transparent hover colour means there is no hover effect.
    if (isEnabled() && isMouseOver(false) && hover.getAlpha() != 0)
        DrawImageFilled(g, image, area, hover);
}

// Chooses the painter for the style. The combined styles draw the bar first, so that the cursor
// lies on top of it. The knob does not need d, because its picture is selected by mFrameIndex.
void Slider::Draw(juce::Graphics& g)
{
    const float d = GetDisplayedValue();
    switch (mStyle) {
        case kRotaryKnob:
            DrawStripFrame(g, "image");
            break;
        case kVerticalFader:
        case kHorizontalFader:
            DrawFaderCursor(g, d);
            break;
        case kVerticalBar:
        case kVerticalFaderAndBar:
            DrawVerticalBar(g, d);
            if (mStyle == kVerticalFaderAndBar)
                DrawFaderCursor(g, d);
            break;
        case kHorizontalBar:
        case kHorizontalFaderAndBar:
            DrawHorizontalBar(g, d);
            if (mStyle == kHorizontalFaderAndBar)
                DrawFaderCursor(g, d);
            break;
        case kDraggableText:
            DrawDraggableText(g);
            break;
        case kDraggableIcon:
            DrawDraggableIcon(g, d);
            break;
    }
}

// Draws the current frame stretched over the whole component, with its overlays on top. Without a
// valid frame or a positive frame count it falls back to a plain band between the value and the
// origin. DrawFaderCursor also ends up here when it has no single cursor image to move.
void Slider::DrawStripFrame(juce::Graphics& g, const std::string& attribute)
{
    const int w = getWidth();
    const int h = getHeight();
    const juce::Image frame = GetImageVariantFromAttribute(attribute, mFrameIndex);
    const juce::Rectangle<int> all(0, 0, w, h);
    if (frame.isValid() && mImageNb > 0) {
        g.drawImage(frame, 0, 0, w, h, 0, 0, frame.getWidth(), frame.getHeight());
        DrawLearnTint(g, frame, all);
        // A negative ghost value means that there is no ghost to show.
        if (mShowGhost && mGhostValue >= 0.0f) {
            const juce::Image ghost = GetImageVariantFromAttribute(attribute, mGhostFrameIndex);
            // Replacing the alpha with 128 gives an opacity of about 0.5 whatever the background
            // colour is. Opacity persists in g, so it is set back to 1 before the later overlays
            // are drawn.
            g.setOpacity(Background().GetColour().withAlpha(uint8_t{128}).getFloatAlpha());
            g.drawImage(ghost, 0, 0, w, h, 0, 0, ghost.getWidth(), ghost.getHeight());
            g.setOpacity(1.0f);
        }
        // The order decides what covers what: hover, then foreground, then the disabled colour
        // over everything. A foreground left at transparent white adds nothing visible.
        DrawHoverTint(g, frame, all);
        DrawImageFilled(g, frame, all, Foreground().GetColour());
        if (!isEnabled() && GetDisabledColour().getAlpha() != 0)
            DrawImageFilled(g, frame, all, GetDisabledColour());
        return;
    }
    // Both edges are measured from the top. With a height of 100, a value of 0.75 and an origin of
    // 0.5, a is 25 and b is 50, so the band starts at 25 and is 25 high. The minimum of 1 keeps a
    // line visible when the value sits on the origin.
    const int a = Trunc((1.0f - GetDisplayedValue()) * static_cast<float>(h));
    const int b = Trunc(static_cast<float>(h) * mOrigin);
    const juce::Rectangle<int> band(0, std::min(a, b), w, std::max(std::abs(a - b), 1));
    g.setColour(Background().GetColour());
    g.fillRect(band);
    const juce::Colour fg = Foreground().GetColour();
    if (IsSet(fg)) {
        // The gradient is strongest at the value's edge and fades to full transparency at the
        // origin, whichever of the two is higher.
        if (Background().GetUseGradient())
            g.setGradientFill(juce::ColourGradient(fg, 0.0f, static_cast<float>(a), juce::Colour(kUnset),
                                                   0.0f, static_cast<float>(b), false));
        else
            g.setColour(fg);
        g.fillRect(band);
    }
    DrawBorder(g);
}

// Works out where the cursor image goes for the value d, keeping its proportions unless a shift
// narrows it. An invalid image gives an empty rectangle, which also avoids dividing by a zero
// image size.
juce::Rectangle<int> Slider::GetFaderCursorBounds(float d, const juce::Image& cursor) const
{
    if (!cursor.isValid())
        return {};
    const int w = getWidth();
    const int h = getHeight();
    const float cw = static_cast<float>(cursor.getWidth());
    const float ch = static_cast<float>(cursor.getHeight());
    if (mStyle != kVerticalFader && mStyle != kVerticalFaderAndBar) {
        // The cursor fills the height and its width follows. A 20 by 40 image in a component 200
        // wide and 80 high becomes 40 wide, and at d = 0.5 its x is (200 - 40) * 0.5 = 80.
        const int width = Trunc(cw * static_cast<float>(h) / ch);
        return {Trunc(static_cast<float>(w - width) * d), 0, width, h};
    }
    const int height = Trunc(ch * static_cast<float>(w) / cw);
    int width = w;
    int x = 0;
    // Inverted because y grows downwards: d = 1 puts the cursor at the top and d = 0 at the
    // bottom.
    int y = Trunc((1.0f - d) * static_cast<float>(h - height));
    // Shift and cropping are given in pixels at the height mLoadHeight, so they are scaled by the
    // current height over it. Without a positive load height the scale is 1.
    const float load = static_cast<float>(mLoadHeight > 0 ? mLoadHeight : h);
    if (mShiftPx != 0) {
        // The cursor gives up o pixels of width and uses them to slide sideways. With a shift of
        // 10, a load height of 100, a height of 200 and a width of 50, o is 20 and the cursor 30
        // wide; its x runs from 0 to 20 as d rises. A negative shift reverses the direction.
        const int o = std::abs(Trunc(static_cast<float>(mShiftPx) * static_cast<float>(h) / load));
        width = w - o;
        x = mShiftPx > 0 ? Trunc(static_cast<float>(o) * d) : Trunc(static_cast<float>(o) * (1.0f - d));
    }
    // Cropping lets the cursor travel past the component's ends. With a height of 100, a cursor 20
    // high, a minimum of 5, a maximum of 10 and a scale of 1, y runs from -5 at d = 1 to 90 at d =
    // 0 instead of 0 to 80. Equal heights are excluded because they would divide by zero.
    if ((mCroppingMin != 0 || mCroppingMax != 0) && h != height) {
        const float s = static_cast<float>(h) / load;
        const float extra = static_cast<float>(mCroppingMax) * s + static_cast<float>(mCroppingMin) * s;
        y = Trunc(static_cast<float>(y) * (1.0f + extra / static_cast<float>(h - height)) -
                  static_cast<float>(mCroppingMin) * s);
    }
    return {x, y, width, height};
}

void Slider::DrawFaderCursor(juce::Graphics& g, float d)
{
    const juce::Image cursor = GetImageFromAttribute("image");
    // A positive frame count means the image is a strip with the fader already drawn in each
    // frame, so a frame is shown instead of a moving cursor.
    if (mImageNb > 0 || !cursor.isValid()) {
        DrawStripFrame(g, "image");
        return;
    }
    const juce::Rectangle<int> r = GetFaderCursorBounds(d, cursor);
    g.drawImage(cursor, r.getX(), r.getY(), r.getWidth(), r.getHeight(), 0, 0, cursor.getWidth(),
                cursor.getHeight());
    DrawLearnTint(g, cursor, r);
    // A ghost at exactly the displayed value is skipped, as it would land on the cursor itself.
    if (mShowGhost && mGhostValue >= 0.0f && mGhostValue != d) {
        const int w = getWidth();
        const int h = getHeight();
        const juce::Point<int> at =
            IsVertical()
                ? juce::Point<int>{r.getX(),
                                   Trunc(static_cast<float>(h - r.getHeight()) * (1.0f - mGhostValue))}
                : juce::Point<int>{Trunc(static_cast<float>(w - r.getWidth()) * mGhostValue), r.getY()};
        g.setOpacity(Background().GetColour().withAlpha(uint8_t{128}).getFloatAlpha());
        g.drawImage(cursor, at.x, at.y, r.getWidth(), r.getHeight(), 0, 0, cursor.getWidth(),
                    cursor.getHeight());
        g.setOpacity(1.0f);
    }
    DrawHoverTint(g, cursor, r);
}

// The bar grows from the bottom edge and does not use mOrigin, unlike the horizontal one.
void Slider::DrawVerticalBar(juce::Graphics& g, float d)
{
    const int w = getWidth();
    const int h = getHeight();
    int bw = w;
    int x0 = 0;
    if (mInnerWidth < 1.0f) {
        // Rounding up keeps a narrow bar at least one pixel wide for a positive factor. A width of
        // 21 with a factor of 0.5 gives a bar of 11 starting at x = 5.
        bw = static_cast<int>(std::ceil(static_cast<float>(w) * mInnerWidth));
        x0 = (w - bw) / 2;
    }
    // Restores the brush on return, so the cursor that Draw may paint next does not inherit the
    // bar's colours.
    juce::Graphics::ScopedSaveState state(g);
    g.setColour(Background().GetColour());
    g.fillRect(x0, 0, bw, h);
    const int b = Trunc(static_cast<float>(h) * d);
    const int top = h - b;
    // A strip of two or more frames is not usable as a bar picture, so it leaves the image empty
    // and the plain colours are used.
    const juce::Image image = mImageNb < 2 ? GetImageFromAttribute("image") : juce::Image();
    if (mStyle == kVerticalBar && image.isValid()) {
        // The whole image is squeezed into the bar's current size rather than cropped. This path
        // returns before the ghost is drawn.
        g.drawImage(image, x0, top, bw, b, 0, 0, image.getWidth(), image.getHeight());
        DrawLearnTint(g, image, {x0, top, w, h});
        return;
    }
    const juce::Rectangle<int> value(x0, top, bw, b);
    g.setColour(Foreground().GetColour());
    g.fillRect(value);
    DrawLearnTint(g, {}, value);
    if (mStyle == kVerticalBar && mShowGhost && mGhostValue >= 0.0f && mGhostValue != d) {
        const int gb = Trunc(static_cast<float>(h) * mGhostValue);
        const int gtop = h - gb;
        g.setColour(Foreground().GetColour().withAlpha(uint8_t{128}).contrasting(0.1f));
        // A ghost below the value is painted over the bar, one above it fills just the gap. With a
        // height of 100 and d = 0.5, a ghost of 0.25 covers y 75 to 100 and one of 0.75 covers y
        // 25 to 50.
        g.fillRect(gtop > top ? juce::Rectangle<int>(x0, gtop, bw, gb)
                              : juce::Rectangle<int>(x0, gtop, bw, top - gtop));
    }
}

// The coloured band runs between mOrigin and the value. With a width of 200, an origin of 0.5 and
// d = 0.25, length is 50 and o is 100, so the band starts at 50 and is 50 wide. A bar image
// ignores the origin and stretches from the left edge.
void Slider::DrawHorizontalBar(juce::Graphics& g, float d)
{
    const int w = getWidth();
    const int h = getHeight();
    int bh = h;
    int y0 = 0;
    if (mInnerWidth < 1.0f) {
        bh = static_cast<int>(std::ceil(static_cast<float>(h) * mInnerWidth));
        y0 = (h - bh) / 2;
    }
    juce::Graphics::ScopedSaveState state(g);
    g.setColour(Background().GetColour());
    g.fillRect(0, y0, w, bh);
    const int length = Trunc(static_cast<float>(w) * d);
    const int o = Trunc(static_cast<float>(w) * mOrigin);
    const juce::Image image = mImageNb < 2 ? GetImageFromAttribute("image") : juce::Image();
    if (mStyle == kHorizontalBar && image.isValid()) {
        g.drawImage(image, 0, y0, length, bh, 0, 0, image.getWidth(), image.getHeight());
        DrawLearnTint(g, image, {0, y0, w, h});
        return;
    }
    const int bandWidth = std::abs(length - o);
    const juce::Rectangle<int> band(std::min(length, o), y0, bandWidth, bh);
    g.setColour(Foreground().GetColour());
    g.fillRect(band);
    DrawLearnTint(g, {}, band);
    if (mStyle == kHorizontalBar && mShowGhost && mGhostValue >= 0.0f && mGhostValue != d) {
        const int gx = Trunc(static_cast<float>(w) * mGhostValue);
        g.setColour(Foreground().GetColour().withAlpha(uint8_t{128}).contrasting(0.1f));
        g.fillRect(gx < bandWidth ? juce::Rectangle<int>(0, y0, gx, bh)
                                  : juce::Rectangle<int>(bandWidth, y0, gx - bandWidth, bh));
    }
}

void Slider::DrawDraggableText(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    Background().Fill(g, GetShapePath(getLocalBounds().toFloat()));
    g.setColour(Text().GetTextColour());
    g.setFont(Text().GetFont());
    std::string text = GetText();
    // With -1 discrete values the displayed text is taken from the parameter instead of the
    // component's own text.
    if (mNbDiscreteValues == -1)
        GetParamValueAsString(text, -1);
    const int justification = Text().GetJustification();
    // A justification of 0 carries no flags at all, so it is read as not set and replaced by
    // centred.
    g.drawFittedText(juce::String::fromUTF8(text.c_str()), 0, 0, w, h,
                     juce::Justification(justification != 0 ? justification : juce::Justification::centred),
                     1, 0.0f);
    DrawLearnTint(g, {}, getLocalBounds());
    if (!isEnabled() && GetDisabledColour().getAlpha() != 0) {
        g.setColour(GetDisabledColour());
        g.fillRect(getLocalBounds());
    }
}

// Marks the value with a text glyph that rides at the value's height, over a band reaching to the
// origin.
void Slider::DrawDraggableIcon(juce::Graphics& g, float d)
{
    const int w = getWidth();
    const int h = getHeight();
    const juce::Font font = Text().GetFont();
    const float fh = font.getHeight();
    const int a = Trunc((1.0f - d) * static_cast<float>(h));
    const int o = Trunc(static_cast<float>(h) * mOrigin);
    int x = 0;
    int bandWidth = w;
    if (mInnerWidth < 1.0f) {
        bandWidth = static_cast<int>(std::ceil(static_cast<float>(w) * mInnerWidth));
        x = bandWidth / 2;
    }
    g.setColour(Background().GetColour());
    g.fillRect(0, 0, w, h);
    if (const juce::Colour fg = Foreground().GetColour(); IsSet(fg)) {
        g.setColour(fg);
        // At least one pixel high, so the band does not vanish when the value equals the origin.
        g.fillRect(x, std::min(a, o), bandWidth, std::max(std::abs(a - o), 1));
    }
    g.setColour(Text().GetTextColour());
    g.setFont(font);
    const int justification = Text().GetJustification();
    // Half the font height is subtracted to centre the text on the value line. With a height of
    // 100, d = 0.75 and a font height of 20, a is 25 and the text spans y 15 to 35.
    g.drawText(juce::String::fromUTF8(GetText().c_str()), 0, a - Trunc(fh * 0.5f), std::min(w, h), Trunc(fh),
               juce::Justification(justification != 0 ? justification : juce::Justification::centred), false);
}

// Lets clicks on transparent parts of the picture pass through to whatever lies behind. Styles
// other than the knob and the vertical fader accept their whole rectangle, and so does a slider
// without a valid frame.
bool Slider::hitTest(int x, int y)
{
    if (IsAlphaHitTestDisabled())
        return true;
    if (mStyle != kRotaryKnob && mStyle != kVerticalFader)
        return true;
    const juce::Image frame = GetImageVariantFromAttribute("image", mFrameIndex);
    if (!frame.isValid() || getWidth() <= 0 || getHeight() <= 0)
        return true;
    // Converts component coordinates to frame pixels: with a frame 50 wide shown 100 wide, x = 80
    // reads pixel 40. An alpha of 64 out of 255 is the lowest that counts as a hit.
    const double fx = static_cast<double>(frame.getWidth()) / getWidth() * x;
    const double fy = static_cast<double>(frame.getHeight()) / getHeight() * y;
    return frame.getPixelAt(static_cast<int>(fx), static_cast<int>(fy)).getAlpha() >= 64;
}

// Fills in just the dimensions that are missing and leaves the others alone. A slider 20 wide with
// no height and a 10 by 40 image becomes 20 by 40, so proportions are not kept.
void Slider::FitSizeToImage(const std::string& attribute)
{
    const juce::Image image = mImageNb < 2 ? GetImageFromAttribute(attribute)
                                           : GetImageVariantFromAttribute(attribute, mFrameIndex);
    if (!image.isValid())
        return;
    const int width = getWidth() < 1 ? image.getWidth() : getWidth();
    const int height = getHeight() < 1 ? image.getHeight() : getHeight();
    setBounds(getX(), getY(), width, height);
}

}  // namespace Velmara::JuceVelmaraLib

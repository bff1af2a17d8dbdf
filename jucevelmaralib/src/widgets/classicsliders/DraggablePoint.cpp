/*
 * Implements a small point that its owner places on itself, and turns mouse events on it into
 * calls to that owner. The point does not move itself during a drag: it reports where its centre
 * should go, limited to the owner's area, and the owner decides whether to set it. Hovering starts
 * a timer that grows or shrinks the diameter, and the drawing methods take their sizes from that
 * diameter. Its look is a Style that the owner reads from an element and that each point copies
 * through ApplyStyle.
 */
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Velmara::JuceVelmaraLib {

namespace {

using Style = DraggablePoint::Style;

// The diameter changes by 1 px per tick, so this also sets the animation speed: 50 px a second.
constexpr int kTickMs = 20;

// Colours without a value when absent keep the one they have.
struct ColourRow {
    const char* name;
    juce::Colour Style::*field;
    std::optional<juce::uint32> absent;
};
// The ring falls back to kUnsetColour, a marker which DrawRing replaces with the point's main
// colour. The first two rows have no fallback, so reading an element without them leaves the
// earlier colours in place.
constexpr ColourRow kColours[] = {
    {"pt-color", &Style::colour, std::nullopt},
    {"pt-fill-color", &Style::fillColour, std::nullopt},
    {"circled-pt-color", &Style::ringColour, DraggablePoint::kUnsetColour},
    {"pt-shadow-color", &Style::shadowColour, 0xFF000000u},
    {"pt-dot-color", &Style::dotColour, 0x00000000u},
};

struct FlagRow {
    const char* name;
    bool Style::*field;
};
constexpr FlagRow kFlags[] = {
    {"flat-design", &Style::flatDesign},
    {"pt-fill", &Style::fill},
    {"circled-pt", &Style::ring},
    {"diplay-pt-img", &Style::displayImage},
    {"display-pt-on-hover", &Style::displayOnHover},
    {"display-pt-shadow", &Style::shadow},
};

struct SizeRow {
    const char* name;
    float Style::*field;
    float absent;
};
constexpr SizeRow kSizes[] = {
    {"pt-shadow-size", &Style::shadowSize, 1.5f}, {"pt-shadow-x", &Style::shadowX, 0.0f},
    {"pt-shadow-y", &Style::shadowY, 0.0f},       {"pt-border-thickness", &Style::borderThickness, 2.0f},
    {"pt-dot-size", &Style::dotSize, 0.0f},
};

bool IsUnset(juce::Colour colour)
{
    return colour.getARGB() == DraggablePoint::kUnsetColour;
}

}  // namespace

// Changes the owner's style and nothing else; a point shows the result once ApplyStyle is called
// on it. Reading again does not add to the earlier result for flags, sizes and the image, which
// return to their fallbacks when absent.
void DraggablePoint::Owner::GetStyleFromXML(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    Style& s = mPointStyle;
    const std::string shape = XMLUtils::GetAttributeString(shared, "pt-shape", node, style, "");
    // An absent or unknown shape keeps the current one.
    if (shape == "circle" || shape == "square")
        s.shape = shape == "circle" ? Shape::Circle : Shape::Square;
    for (const ColourRow& row : kColours) {
        const juce::Colour absent = row.absent ? juce::Colour(*row.absent) : s.*row.field;
        s.*row.field = AColour::ReadColourAttribute(node, row.name, style, absent, shared);
    }
    s.image = XMLUtils::GetAttributeString(shared, "pt-img", node, style, "");
    for (const FlagRow& row : kFlags)
        s.*row.field = GetStyledBoolAttribute(node, style, row.name, false, constants);
    for (const SizeRow& row : kSizes)
        s.*row.field = XMLUtils::GetBoundedFloatAttribute(node, style, row.name, row.absent,
                                                          std::numeric_limits<float>::max(), constants);
}

DraggablePoint::DraggablePoint(Owner& owner, int index, int size, const std::string& name, float x, float y)
    : SmartComponent(name),
      mOwner(owner),
      mIndex(index),
      mSize(size),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    // The size comes first, because SetCentrePosition works out the corner from the current width.
    setSize(size, size);
    SetCentrePosition(x, y);
    setRepaintsOnMouseActivity(true);
    ApplyStyle(owner.GetPointStyle());
}

DraggablePoint::~DraggablePoint() = default;

const juce::Component* DraggablePoint::OwnerComponent() const
{
    // The owner is an interface and need not be a component, so callers must expect null here.
    return dynamic_cast<const juce::Component*>(&mOwner);
}

void DraggablePoint::SetCentrePosition(float x, float y)
{
    const juce::Component* owner = OwnerComponent();
    // The position is also kept as a fraction of the owner: the centre (50, 25) in 200 by 100 is
    // stored as (0.25, 0.25). While the owner has no size the old fraction stays, which avoids a
    // division by zero.
    if (owner != nullptr && owner->getWidth() > 0 && owner->getHeight() > 0)
        mNormalised = {x / static_cast<float>(owner->getWidth()), y / static_cast<float>(owner->getHeight())};
    const float half = static_cast<float>(getWidth()) * 0.5f;
    // The cast cuts towards zero: the centre 50 with a width of 15 gives 42.5 and so the corner
    // 42.
    setTopLeftPosition(static_cast<int>(x - half), static_cast<int>(y - half));
}

void DraggablePoint::SetCentreX(int x)
{
    const juce::Component* owner = OwnerComponent();
    if (owner != nullptr && owner->getWidth() > 0)
        mNormalised.x = static_cast<float>(x) / static_cast<float>(owner->getWidth());
    setTopLeftPosition(x - getWidth() / 2, getY());
}

void DraggablePoint::SetCentreY(int y)
{
    const juce::Component* owner = OwnerComponent();
    if (owner != nullptr && owner->getHeight() > 0)
        mNormalised.y = static_cast<float>(y) / static_cast<float>(owner->getHeight());
    setTopLeftPosition(getX(), y - getWidth() / 2);
}

void DraggablePoint::ApplyStyle(const Style& style)
{
    if (style == mStyle)
        return;
    // Compared before mStyle is overwritten, so the image is set again just when its name differs.
    if (style.image != mStyle.image)
        SetImageAttribute(style.image, false, "bg-image");
    mStyle = style;
    repaint();
}

void DraggablePoint::SetColour(juce::Colour colour)
{
    // Changes this point alone. The owner's style stays as it is, and passing that style to
    // ApplyStyle later undoes the change.
    Style style = mStyle;
    style.colour = colour;
    ApplyStyle(style);
}

void DraggablePoint::SetImage(bool image)
{
    Style style = mStyle;
    style.displayImage = image;
    ApplyStyle(style);
}

void DraggablePoint::SetSelected(bool selected)
{
    // repaint() merely marks the area for a later paint, so the flag may be set after it.
    if (selected != mSelected)
        repaint();
    mSelected = selected;
}

void DraggablePoint::SetSustainMark(bool marked)
{
    if (marked != mSustainMark)
        repaint();
    mSustainMark = marked;
}

void DraggablePoint::SetTextShown(bool shown)
{
    if (shown != mTextShown)
        repaint();
    mTextShown = shown;
}

juce::Point<int> DraggablePoint::Clamped(juce::Point<int> p) const
{
    const juce::Component* owner = OwnerComponent();
    if (owner == nullptr)
        return p;
    // Both ends are included: in an owner 200 px wide, x may be 200, which is the fraction 1.
    // Without an owner component there is no limit.
    return {std::clamp(p.x, 0, owner->getWidth()), std::clamp(p.y, 0, owner->getHeight())};
}

void DraggablePoint::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    // Keeps the centre as it was at the press, before any limiting. Drags are measured from it, so
    // the point does not jump to the pointer when it is grabbed off centre.
    mGrab = Centre();
    const juce::Point<int> p = Clamped(mGrab);
    mOwner.OnPointPressed(*this, mIndex, p.x, p.y, e);
}

void DraggablePoint::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const float factor = e.mods.isCtrlDown() ? 0.25f : 1.0f;
    // The distance is counted from the press, not from the previous event, so rounding does not
    // add up over a long drag.
    const juce::Point<float> delta = e.position - e.mouseDownPosition;
    // The distance is rounded first, and the scaled result is cut towards zero. From a centre at
    // 50, a move of 30 px gives 80, and with Ctrl 30 * 0.25 = 7.5 becomes 7 and gives 57.
    const juce::Point<int> p = Clamped({mGrab.x + static_cast<int>(std::round(delta.x) * factor),
                                        mGrab.y + static_cast<int>(std::round(delta.y) * factor)});
    mOwner.OnPointDragged(*this, mIndex, p.x, p.y, e);
}

void DraggablePoint::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // Reports where the point stands now, which is where the owner put it, and not where the
    // pointer was let go.
    const juce::Point<int> p = Clamped(Centre());
    mOwner.OnPointReleased(*this, mIndex, p.x, p.y, e);
}

void DraggablePoint::mouseDoubleClick(const juce::MouseEvent& e)
{
    mOwner.OnPointDoubleClicked(*this, mIndex, e);
}

void DraggablePoint::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The parent gets the wheel first, with the event in its own coordinates, so scrolling or
    // zooming there still works over a point. The owner is told afterwards in any case.
    if (juce::Component* parent = getParentComponent())
        parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
    mOwner.OnPointMouseWheel(*this, mIndex, e, wheel);
}

void DraggablePoint::mouseEnter(const juce::MouseEvent& e)
{
    SmartComponent::mouseEnter(e);
    // Set before the owner is called, so a repaint asked for from there already shows the hovered
    // look.
    mHovered = true;
    mOwner.OnPointHoverStart(*this, mIndex, e);
    mGrowing = true;
    StartAnimation();
}

void DraggablePoint::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    mHovered = false;
    mOwner.OnPointHoverEnd(*this, mIndex, e);
    mShrinking = true;
    StartAnimation();
}

void DraggablePoint::Highlight(bool on)
{
    (on ? mGrowing : mShrinking) = true;
    StartAnimation();
}

bool DraggablePoint::hitTest(int, int)
{
    // The entire square reacts, corners included, although the point may be drawn as a smaller
    // disc.
    if (!IsDisabled() || ReactsToMouseWhenDisabled())
        return true;
    // The point has no element of its own: it reacts as its owner's element says.
    const auto* owner = dynamic_cast<const DeclarativeUI::SmartComponent*>(&mOwner);
    return owner != nullptr && owner->ReactsToMouseWhenDisabled();
}

float DraggablePoint::Scale() const
{
    // Compares the present height with the size given at construction: 30 px for a size of 20
    // gives 1.5. A size of 0 counts as unscaled.
    return mSize > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mSize) : 1.0f;
}

void DraggablePoint::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // A new layout puts the diameter straight to its resting size, even in the middle of an
    // animation.
    mDiameter = RestDiameter();
}

void DraggablePoint::StartAnimation()
{
    // A running timer is left alone, since starting it again on every hover would delay the next
    // tick.
    if (!mTimer->IsRunning())
        mTimer->Start(kTickMs);
}

// Growth is served first, so leaving while growing completes the growth and then shrinks back.
void DraggablePoint::Tick()
{
    if (mGrowing) {
        mDiameter += 1.0f;
        // The limit has to be passed before growth ends. From 10 to 13 the ticks give 11, 12, 13
        // and then 14, which is set back to 13, so the flag is cleared on the fourth.
        if (mDiameter > HoverDiameter()) {
            mDiameter = HoverDiameter();
            mGrowing = false;
        }
    } else if (mShrinking) {
        mDiameter -= 1.0f;
        if (mDiameter < RestDiameter()) {
            mDiameter = RestDiameter();
            mShrinking = false;
        }
    }
    // Stops when neither direction is left, so a resting point costs no ticks or repaints.
    if (!mGrowing && !mShrinking)
        mTimer->Stop();
    repaint();
}

juce::Colour DraggablePoint::GetDrawnFillColour() const
{
    const juce::Colour fill = IsUnset(mStyle.fillColour) ? mStyle.colour : mStyle.fillColour;
    if (mStyle.fill)
        return fill;
    // An unfilled point still gets a tint: 153 of 255 is 60 percent when hovered, and 76 is about
    // 30 percent otherwise. This replaces the colour's own alpha. The cast selects the overload
    // that takes 0 to 255 and not the one that takes a fraction.
    return fill.withAlpha(static_cast<juce::uint8>(mHovered ? 153 : 76));
}

void DraggablePoint::Draw(juce::Graphics& g)
{
    if (mStyle.displayOnHover && !mHovered)
        return;
    // The thickness follows the scale and doubles on selection: 2 px at scale 1.5 is 3 px, or 6 px
    // when selected.
    const float stroke = Scale() * mStyle.borderThickness * (mSelected ? 2.0f : 1.0f);
    DrawShadow(g);
    // A square gets no ring, and it draws a valid image without asking displayImage, which counts
    // for circles.
    if (mStyle.shape == Shape::Square) {
        DrawSquare(g, stroke);
    } else {
        const juce::Image image = GetBackgroundImage();
        if (image.isValid() && mStyle.displayImage)
            DrawClippedImage(g, image, stroke);
        else
            DrawCircle(g, stroke);
        DrawRing(g, stroke);
    }
    DrawText(g);
}

void DraggablePoint::DrawShadow(juce::Graphics& g) const
{
    if (!mStyle.shadow || mStyle.colour.getAlpha() == 0)
        return;
    // The offset and the radius are multiples of the diameter, so the shadow grows with the hover
    // animation. At a diameter of 10, a size of 1.5 fades out 15 px from the centre.
    const juce::Point<float> centre(static_cast<float>(getWidth()) / 2.0f + mDiameter * mStyle.shadowX,
                                    static_cast<float>(getHeight()) / 2.0f + mDiameter * mStyle.shadowY);
    g.setGradientFill(juce::ColourGradient(mStyle.shadowColour, centre, mStyle.shadowColour.withAlpha(0.0f),
                                           centre.translated(mDiameter * mStyle.shadowSize, 0.0f), true));
    g.fillAll();
}

void DraggablePoint::DrawSquare(juce::Graphics& g, float stroke) const
{
    const float off = (static_cast<float>(getWidth()) - mDiameter) / 2.0f;
    const juce::Image image = GetBackgroundImage();
    if (image.isValid()) {
        // The image is placed on whole pixels, while the drawn square below keeps its fractions.
        const int corner = static_cast<int>(off);
        const int side = static_cast<int>(mDiameter);
        g.drawImage(image, juce::Rectangle<int>(corner, corner, side, side).toFloat());
        return;
    }
    g.setColour(mStyle.colour);
    g.drawRect(juce::Rectangle<float>(off, off, mDiameter, mDiameter), stroke);
    g.setColour(GetDrawnFillColour());
    g.fillRect(juce::Rectangle<float>(off, off, mDiameter, mDiameter).reduced(stroke / 2.0f));
}

void DraggablePoint::DrawClippedImage(juce::Graphics& g, const juce::Image& image, float stroke) const
{
    // The image also covers the band that the outline would take, because no outline is drawn over
    // it: a diameter of 10 with a stroke of 2 gives a disc of 14.
    const float outer = mDiameter + 2.0f * stroke;
    const float o = (static_cast<float>(getWidth()) - outer) / 2.0f;
    // Restores the clip on return; without it the ring and the text drawn next would be cut to
    // this disc.
    const juce::Graphics::ScopedSaveState saved(g);
    juce::Path clip;
    clip.addEllipse(o, o, outer, outer);
    g.reduceClipRegion(clip);
    g.drawImage(image,
                juce::Rectangle<float>(std::floor(o), std::floor(o), std::ceil(outer), std::ceil(outer)));
}

void DraggablePoint::DrawCircle(juce::Graphics& g, float stroke) const
{
    const auto w = static_cast<float>(getWidth());
    const float off = (w - mDiameter) / 2.0f;
    const juce::Rectangle<float> disc(off, off, mDiameter, mDiameter);
    g.setColour(GetDrawnFillColour());
    // The outline is centred on the disc's edge, so a fill reduced by half the stroke ends where
    // the outline begins, and a translucent fill does not show through under it. The flat design
    // fills up to the edge.
    g.fillEllipse(mStyle.flatDesign ? disc : disc.reduced(stroke / 2.0f));
    if (mStyle.dotSize > 0.0f && mStyle.dotColour.getAlpha() != 0) {
        // The dot is a fraction of the diameter: 0.25 of 12 px is 3 px. It lies over the fill and
        // under the outline.
        const float d = mDiameter * mStyle.dotSize;
        g.setColour(mStyle.dotColour);
        g.fillEllipse((w - d) / 2.0f, (w - d) / 2.0f, d, d);
    }
    g.setColour(mStyle.colour);
    g.drawEllipse(disc, stroke);
}

void DraggablePoint::DrawRing(juce::Graphics& g, float stroke) const
{
    if (!mStyle.ring && !mSustainMark)
        return;
    const juce::Colour base = IsUnset(mStyle.ringColour) ? mStyle.colour : mStyle.ringColour;
    // Limited at both ends before the cast to 8 bits, which would otherwise wrap. An alpha of 200
    // with the factor 1.5 gives 300 and is held at 255, and a negative factor counts as 0.
    const auto alpha =
        std::min(255, static_cast<int>(std::lround(base.getAlpha() * std::max(mRingAlpha, 0.0f))));
    // Depends on the scale and not on mDiameter, so the ring stays still while the point inside it
    // grows.
    const float side = Scale() * 23.4f;
    const float corner = (static_cast<float>(getWidth()) - side) / 2.0f;
    g.setColour(base.withAlpha(static_cast<juce::uint8>(alpha)));
    g.drawEllipse(corner, corner, side, side, stroke * 0.6666667f);
}

void DraggablePoint::SetRingAlpha(float factor)
{
    // Stored as given; DrawRing does the limiting.
    mRingAlpha = factor;
    repaint();
}

void DraggablePoint::DrawText(juce::Graphics& g) const
{
    if (!mTextShown)
        return;
    g.setColour(mStyle.colour);
    // The text height follows the animated diameter, so the label grows with the point.
    g.setFont(g.getCurrentFont().withHeight(mDiameter * 0.8f));
    g.drawText(Text().GetText(), getLocalBounds(), juce::Justification::centred, true);
}

}  // namespace Velmara::JuceVelmaraLib

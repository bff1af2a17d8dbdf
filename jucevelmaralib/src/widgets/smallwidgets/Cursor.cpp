/*
 * Draws a bar that the user drags along one axis to set a parameter, with an overlay from the bar
 * to the end of the track and an optional selector child that moves along. A drag on the cursor or
 * on the selector ends in DragTo, which turns the position into a step and writes it to the
 * parameter. The drawn value mValue changes in UpdateViewFromModel alone, and UpdatePosition
 * derives bar, overlay and selector from it. Layout takes the same path through UpdateGeometry,
 * which sets the sizes first.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/Cursor.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kAttributesOrigin = "Velmara::JuceVelmaraLib::Cursor::SetAttributes";

}  // namespace

// One parameter id is handed over, which is why the methods below ask for the controller at index
// 0.
Cursor::Cursor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : SmartComponent(name), IViewControlled(generator, {paramId}, this), ISmartComponentListener(name)
{}

Cursor::~Cursor() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> Cursor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto cursor = std::make_unique<Cursor>(creation.title, attributes.builder, attributes.paramId);
    cursor->SetAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                          creation.shared);
    return cursor;
}

// Each attribute falls back to the member's current value. The direction is read first because the
// margin checks depend on it.
void Cursor::SetAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto number = [&](const char* name, float value) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, value, FLT_MAX, constants);
    };
    mHorizontal = GetStyledBoolAttribute(&node, style, "horizontal", mHorizontal, constants);
    mMarginTop = number("margin-top", mMarginTop);
    mMarginBottom = number("margin-bottom", mMarginBottom);
    mMarginLeft = number("margin-left", mMarginLeft);
    mMarginRight = number("margin-right", mMarginRight);
    // Margins shorten the track, so they make sense just along the drag direction. A horizontal
    // cursor with margin-top="4" throws, while a margin of 0 is accepted.
    if (mHorizontal && (mMarginTop > 0.0f || mMarginBottom > 0.0f))
        throw CException(GetName() +
                             ": you cannot use margin-top or margin-bottom attr if cursor drag direction is "
                             "horizontal",
                         kAttributesOrigin, __LINE__);
    if (!mHorizontal && (mMarginLeft > 0.0f || mMarginRight > 0.0f))
        throw CException(GetName() +
                             ": you cannot use margin-left or margin-right attr if cursor drag direction is "
                             "vertical",
                         kAttributesOrigin, __LINE__);
    mThickness = number("cursor-thickness", mThickness);
    mCursorColour = AColour::ReadColourAttribute(&node, "cursor-color", style, mCursorColour, shared);
    mCornerSize = number("cursor-corner-size", mCornerSize);
    mSelectorHoverOnly =
        GetStyledBoolAttribute(&node, style, "selector-hover-only", mSelectorHoverOnly, constants);
    mSelectorClampToEdges =
        GetStyledBoolAttribute(&node, style, "selector-clamp-to-edges", mSelectorClampToEdges, constants);
    mOverlayColour =
        AColour::ReadColourAttribute(&node, "upper-overlay-color", style, mOverlayColour, shared);
}

// The selector is optional, and mSelector stays null without it. Pointer events over the child go
// to the child, so the cursor listens to it and handles them in the capitalised methods at the
// end.
void Cursor::UpdateAfterChildrenLoading()
{
    mSelector = FindOwnedChild(GetName() + "_CursorSelector");
    if (mSelector != nullptr) {
        mSelector->AddListener(this);
        if (mSelectorHoverOnly)
            mSelector->Hide();
    }
    UpdateGeometry();
}

void Cursor::LayoutOwnedChildren()
{
    // The base class lays out the children first, because the selector's size and its position
    // across the track are read afterwards.
    SmartComponent::LayoutOwnedChildren();
    UpdateGeometry();
}

// Describes the track along the drag axis: full length, scaled margin before, scaled margin after,
// and a flag that is true for a vertical cursor. At a scale of 2, a left margin of 5 takes up 10.
CursorTrack Cursor::Track() const
{
    const float scale = GetScaleFactor();
    if (mHorizontal)
        return {static_cast<float>(getWidth()), scale * mMarginLeft, scale * mMarginRight, false};
    return {static_cast<float>(getHeight()), scale * mMarginTop, scale * mMarginBottom, true};
}

void Cursor::UpdateGeometry()
{
    const float thickness = GetScaleFactor() * mThickness;
    const auto width = static_cast<float>(getWidth());
    const auto height = static_cast<float>(getHeight());
    // The thickness counts along the drag axis; across it the bar fills the component.
    mCursorRect.setSize(mHorizontal ? thickness : width, mHorizontal ? height : thickness);
    // Just the size across the axis is set here. The length along it depends on the value and is
    // set by UpdatePosition.
    mOverlayRect.setSize(mHorizontal ? mOverlayRect.getWidth() : width,
                         mHorizontal ? height : mOverlayRect.getHeight());
    // Has to come last, since the bar's new size is used to centre it.
    UpdatePosition();
}

void Cursor::UpdatePosition()
{
    const CursorTrack track = Track();
    const float centre = track.CentreOf(mValue);
    // Limited to the track's end, so a centre beyond it gives an empty overlay: centre 105 and end
    // 100 give a start of 100 and a length of 0.
    const float overlayStart = std::min(centre, track.End());
    const float barSize = mHorizontal ? mCursorRect.getWidth() : mCursorRect.getHeight();
    // The flag affects the bar as well as the selector, each with its own size.
    const float bar = mSelectorClampToEdges ? track.KeptInside(centre, barSize) : centre;
    if (mHorizontal) {
        mOverlayRect.setHorizontalRange({overlayStart, track.End()});
        // Turns a centre into an edge: centre 50 and thickness 4 give x = 48.
        mCursorRect.setX(bar - barSize / 2.0f);
    } else {
        mOverlayRect.setVerticalRange({overlayStart, track.End()});
        mCursorRect.setY(bar - barSize / 2.0f);
    }
    if (mSelector == nullptr)
        return;
    const auto selectorSize =
        static_cast<float>(mHorizontal ? mSelector->getWidth() : mSelector->getHeight());
    // Component positions are whole pixels, so the selector is rounded while the bar keeps its
    // fraction: at 50.6 the selector is centred on 51.
    const int along =
        juce::roundToInt(mSelectorClampToEdges ? track.KeptInside(centre, selectorSize) : centre);
    // Only the coordinate along the track is replaced; the other one stays as the layout set it.
    const juce::Point<int> middle = mSelector->getBounds().getCentre();
    mSelector->setCentrePosition(mHorizontal ? along : middle.x, mHorizontal ? middle.y : along);
}

void Cursor::Draw(juce::Graphics& g)
{
    // The overlay is painted first so that the bar lies on top of it.
    g.setColour(mOverlayColour);
    g.fillRect(mOverlayRect);
    g.setColour(mCursorColour);
    if (mCornerSize > 0.0f)
        g.fillRoundedRectangle(mCursorRect, mCornerSize * GetScaleFactor());
    else
        g.fillRect(mCursorRect);
}

// The result is one rectangle around bar and selector, including any gap between them. An empty
// part is left out, and if both are empty no point is hit.
juce::Rectangle<float> Cursor::HitArea() const
{
    // The bounds count even while the selector is hidden, so pointing at its place can bring it
    // back.
    const juce::Rectangle<float> selector = mSelector != nullptr ? mSelector->getBounds().toFloat()
                                                                 : juce::Rectangle<float>();
    if (selector.isEmpty())
        return mCursorRect;
    return mCursorRect.isEmpty() ? selector : mCursorRect.getUnion(selector);
}

bool Cursor::Hits(juce::Point<float> position) const
{
    return HitArea().contains(position);
}

// JUCE asks this before it delivers mouse events, so points outside the hit area go to whatever
// lies behind the cursor.
bool Cursor::hitTest(int x, int y)
{
    return Hits({static_cast<float>(x), static_cast<float>(y)});
}

juce::MouseCursor Cursor::DragCursor() const
{
    return mHorizontal ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::UpDownResizeCursor;
}

IPointerControl& Cursor::Pointer() const
{
    return mPointerControl != nullptr ? *mPointerControl : JucePointerControl();
}

void Cursor::mouseEnter(const juce::MouseEvent& e)
{
    SmartComponent::mouseEnter(e);
    setMouseCursor(DragCursor());
    if (mSelectorHoverOnly && mSelector != nullptr)
        mSelector->Show();
}

void Cursor::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    setMouseCursor(juce::MouseCursor::NormalCursor);
    // Moving from the cursor onto the selector child also arrives here as an exit. The position is
    // then still inside the hit area, and without this test the selector would vanish under the
    // pointer.
    if (mSelectorHoverOnly && mSelector != nullptr && !Hits(e.position))
        mSelector->Hide();
}

void Cursor::BeginDrag(const juce::MouseEvent& e)
{
    Pointer().BeginUnboundedMovement(e);
    // Cleared so that nothing left from an earlier drag shifts this one.
    mDrag.offset = 0.0f;
}

void Cursor::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    BeginDrag(e);
}

void Cursor::mouseDrag(const juce::MouseEvent& e)
{
    DragTo(e.position);
    SmartComponent::mouseDrag(e);
}

void Cursor::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    RestorePointer(e);
}

// Does nothing for a parameter with fewer than two items, as there would be no step to move by and
// the division below would be by zero.
void Cursor::DragTo(juce::Point<float> position)
{
    IParameterController* controller = GetParamControllerAt(0);
    if (controller == nullptr || controller->GetNbItems() < 2)
        return;
    // Five items make four steps, so index 3 gives the value 0.75.
    const int steps = controller->GetNbItems() - 1;
    const int index = mDrag.MoveTo(Track(), mHorizontal ? position.x : position.y, steps);
    if (index < 0)
        return;
    const float value = static_cast<float>(index) / static_cast<float>(steps);
    // Many drag events stay within one step; they end here without opening a gesture or writing.
    if (value == controller->GetValue())
        return;
    // Each change is a gesture of its own, so begin and end stay paired however the drag finishes.
    controller->BeginChangeGesture();
    SetAllParamsValue(value, true);
    controller->EndChangeGesture();
}

// Puts the pointer back on the bar along the drag axis and leaves it at the release point across
// it. For a horizontal cursor with the bar's centre at (300, 200) on screen and a release at (640,
// 215), the pointer goes to (300, 215).
void Cursor::RestorePointer(const juce::MouseEvent& e)
{
    const juce::Point<float> bar = localPointToGlobal(mCursorRect.getCentre());
    const juce::Point<int> release = e.getScreenPosition();
    Pointer().EndUnboundedMovement(e, mHorizontal ? juce::Point<int>(juce::roundToInt(bar.x), release.y)
                                                  : juce::Point<int>(release.x, juce::roundToInt(bar.y)));
}

void Cursor::UpdateViewFromModel(std::uint32_t)
{
    IParameterController* controller = GetParamControllerAt(0);
    if (controller == nullptr)
        return;
    // Clamped because the geometry counts on a value from 0 to 1. An unchanged value returns early
    // and saves a repaint.
    const float value = std::clamp(controller->GetValue(), 0.0f, 1.0f);
    if (value == mValue)
        return;
    mValue = value;
    UpdatePosition();
    repaint();
}

void Cursor::MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mSelector)
        mSelector->setMouseCursor(DragCursor());
}

void Cursor::MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    if (component != mSelector)
        return;
    mSelector->setMouseCursor(juce::MouseCursor::NormalCursor);
    // The event is relative to the selector, whereas Hits expects the cursor's own coordinates.
    if (mSelectorHoverOnly && !Hits(e.getEventRelativeTo(this).position))
        mSelector->Hide();
}

void Cursor::MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    if (component == mSelector)
        BeginDrag(e);
}

void Cursor::MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // Converted for the same reason: x = 5 on a selector at x = 40 is 45 on the cursor. Without it
    // the value would follow the position within the selector.
    if (component == mSelector)
        DragTo(e.getEventRelativeTo(this).position);
}

void Cursor::MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // Needs no conversion, because RestorePointer takes the release point in screen coordinates.
    if (component == mSelector)
        RestorePointer(e);
}

}  // namespace Velmara::JuceVelmaraLib

// The classic slider: construction, the value model, the mouse and the automatic reset.

#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/math/mapping/FormatFloat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kShiftFlag = juce::ModifierKeys::shiftModifier;
constexpr int kCtrlFlag = juce::ModifierKeys::ctrlModifier;
constexpr int kRightButtonFlag = juce::ModifierKeys::rightButtonModifier;

// The value as the display shows it at the precision, read back.
float Rounded(float value, int precision)
{
    return std::strtof(FormatFloat(value, precision).c_str(), nullptr);
}

// The part of a value that only the fine precision shows. If the precisions keep one and two
// decimals, 3.42 gives 3.42 - 3.4 = 0.02; equal precisions give 0.
float Residue(float value, const MappingTools::MappedRange& range)
{
    return Rounded(value, range.mFinePrecision) - Rounded(value, range.mPrecision);
}

// The index of a value among n steps, limited to 0..n - 1 (0 when n <= 0).
int StepIndex(int n, float value)
{
    if (n <= 0)
        return 0;
    // The cast truncates and the clamp catches the top end: with n = 4, 0.6 gives 2.4 and so index
    // 2, while 1.0 gives 4 and is limited to 3.
    return std::clamp(static_cast<int>(static_cast<float>(n) * value), 0, n - 1);
}

// True when at least one of the given flags is set, so several can be joined with | to mean
// "either".
bool Has(const juce::MouseEvent& e, int flags)
{
    return (e.mods.getRawFlags() & flags) != 0;
}

}  // namespace

// Sets up the slider in an order that matters: discreteness is read before the first displayed
// value, and the parameter's own range is loaded before the element's attributes override it. An
// inner width outside 0..1 becomes 1.
Slider::Slider(const std::string& title, const SliderAttribute& attributes,
               DeclarativeUI::IParameterControllerGenerator* generator, int defaultParamId)
    : SmartComponent(title),
      IViewControlled(generator, {defaultParamId}, this),
      mStyle(static_cast<Style>(attributes.style)),
      mImageNb(attributes.imageNb),
      mStyleReverse(attributes.styleReverse),
      mCircular(attributes.circular),
      mFaderCursorSize(attributes.faderCursorSize),
      mFineTune(attributes.fineTune),
      mFollowMouse(attributes.followMouse),
      mUnboundedDrag(attributes.unboundedDrag),
      mDiscreteValueOffset(attributes.discreteValueOffset),
      mOrigin(attributes.origin),
      mShowGhost(attributes.showGhost),
      mInnerWidth(attributes.innerWidth > 1.0f || attributes.innerWidth < 0.0f ? 1.0f
                                                                               : attributes.innerWidth),
      mShiftPx(attributes.shiftPx),
      mCroppingMin(attributes.croppingMin),
      mCroppingMax(attributes.croppingMax)
{
    SetClickOnMouseDown(true);
    // Only this style owns an inline editor, so other code must test mValueEditor before using it.
    // It is added hidden and shown on demand.
    if (mStyle == kDraggableText) {
        setMouseCursor(juce::MouseCursor::UpDownResizeCursor);
        mValueEditor = std::make_unique<juce::TextEditor>();
        mValueEditor->setInputRestrictions(6, "-0.123456789");
        mValueEditor->setSelectAllWhenFocused(true);
        mValueEditor->setColour(juce::TextEditor::textColourId, juce::Colour(0xFFFF0000));
        mValueEditor->setColour(juce::TextEditor::highlightColourId,
                                juce::Colour(0xFFFF9900).withAlpha(uint8_t{102}));
        mValueEditor->setColour(juce::TextEditor::outlineColourId, juce::Colour(0x00000000));
        addChildComponent(*mValueEditor);
    } else {
        IViewControlled::TooltipFlags flags = GetTooltipFlags();
        flags.popup = true;
        SetTooltipFlags(flags);
    }
    // Must precede the GetDisplayedValue call below, because ToDisplayValue chooses between
    // stepped and continuous by mNbDiscreteValues.
    ReadDiscreteness(-1);
    RegisterSlot("Reverse", std::function<void(int)>([this](int v) { mStyleReverse = v > 0; }));
    RegisterSlot("SetNbDiscretizationSteps",
                 std::function<void(int)>([this](int n) { mNbDiscretizationSteps = n; }));
    RegisterSlot("SetImage", std::function<void(const std::string&)>([this](const std::string& path) {
                     SetImageAttributeFromPath(path, "image");
                 }));
    mMappedRange = GetParamController(-1)->GetMappedRange();
    mGuiOldValueNormalized = GetDisplayedValue();
    mFineResidue = Residue(mGuiOldValueNormalized, mMappedRange);
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
    // The element's own range replaces the controller's as a whole; a precision attribute is
    // applied afterwards and so wins over either range.
    if (attributes.mappedRange)
        mMappedRange = *attributes.mappedRange;
    if (attributes.precision != -1) {
        mMappedRange.mPrecision = attributes.precision;
        // Without its own fine precision the element uses the coarse one for both, which makes the
        // residue 0 and fine dragging round like a normal drag.
        mMappedRange.mFinePrecision = attributes.finePrecision != -1 ? attributes.finePrecision
                                                                     : attributes.precision;
    }
    if (attributes.automaticResetMs != -1)
        mTimerReset.SetDuration(attributes.automaticResetMs);
}

Slider::~Slider()
{
    // The listener is removed while the editor still exists, and a slider found anywhere in the
    // modal stack, not just on top, leaves it before it is destroyed.
    if (mValueEditor) {
        mValueEditor->removeListener(this);
        if (isCurrentlyModal(false))
            exitModalState(0);
    }
}

// Sets mNbDiscreteValues to the item count, or to the caller's marker for a continuous parameter;
// the constructor passes -1, which UpdateViewFromModel tests for. The exception leaves the
// constructor, so ~Slider does not run then, though members already built are destroyed.
void Slider::ReadDiscreteness(int continuous)
{
    if (IsParamDiscrete(-1)) {
        mNbDiscreteValues = GetParamNbItems(-1);
        return;
    }
    if (mDiscreteValueOffset != 0)
        throw CException(
            "The slider attribute discrete-value-offset can be used only for discrete parameters.",
            "Velmara::JuceVelmaraLib::Slider::Slider", __LINE__);
    mNbDiscreteValues = continuous;
}

bool Slider::RegisterSignalOnDemand(const std::string& name)
{
    // The signal is created on the first request only; until then SetValue finds a null pointer
    // and skips the emission. Other names, and a repeated request, go to the base class.
    if (name == "ValueScaledChanged" && !mValueScaledChanged) {
        mValueScaledChanged = std::make_unique<boost::signals2::signal<void(double, double)>>();
        RegisterSignal(name, mValueScaledChanged.get());
        return true;
    }
    return SmartComponent::RegisterSignalOnDemand(name);
}

// Snaps a discrete value to its step before reversing it, so the steps spread evenly over 0..1.
// With 5 items, 0.65 becomes index 3 and then 3/4 = 0.75, or 0.25 when reversed.
float Slider::ToDisplayValue(float x)
{
    if (mNbDiscreteValues > 0) {
        const int i = StepIndex(GetParamNbItems(-1), x);
        // A single-value parameter would divide by zero here, so its value is left as it is.
        if (mNbDiscreteValues - 1 != 0)
            x = static_cast<float>(i) / static_cast<float>(mNbDiscreteValues - 1);
    }
    return mStyleReverse ? 1.0f - x : x;
}

void Slider::SetValue(const float& displayedValue)
{
    // Undoes the reversal of ToDisplayValue, so everything below works on the parameter's own
    // normalised value.
    float v = mStyleReverse ? 1.0f - displayedValue : displayedValue;
    // A negative default index falls back to the first parameter; this id is the one reported by
    // the signals, although all parameters are written.
    const int mainId = GetParamIdFromIdx(std::max(GetDefaultParamIndex(), 0));
    if (mNbDiscreteValues > 0) {
        const int n = mNbDiscreteValues;
        const int i = StepIndex(n, v);
        v = n - 1 == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        // This signal carries the step index and fires before the parameters are written, whereas
        // the signals further down fire after the write.
        if (mDiscreteParameterValueChangedSignal)
            (*mDiscreteParameterValueChangedSignal)(i);
    } else if (mMappedRange.mPrecision != -1) {
        // Rounding is done in mapped units, as the user reads them, and then converted back. A
        // normal drag moves the coarse digits and keeps the fine ones: with a residue of 0.02, a
        // mapped 5.23 becomes 5.2 + 0.02 = 5.22. In fine mode the fine rounding already holds
        // those digits, so no residue is added.
        const float mapped = mMappedRange.ToValue(v);
        float r = Rounded(mapped, mMappedRange.mPrecision);
        if (mFineActive)
            r = Rounded(mapped, mMappedRange.mFinePrecision);
        else if (mFineResidue != 0.0f)
            r += mFineResidue;
        v = mMappedRange.ToNormalised(r);
    }
    SetAllParamsValue(v, true);
    if (mValueScaledChanged)
        (*mValueScaledChanged)(mainId, mMappedRange.ToValue(v));
    if (mParameterValueChangedSignal)
        (*mParameterValueChangedSignal)(v);
    if (mParameterValueChangedWithParamIdSignal)
        (*mParameterValueChangedWithParamIdSignal)(mainId, v);
}

int Slider::FrameOf(float d) const
{
    // With 101 frames, 0.5 gives 50.5, index 50 and so frame 51; 1.0 is limited to frame 101.
    // UpdateViewFromModel and ParamValueChanged deal with a count of 0 before calling, since
    // std::clamp needs an upper bound that is not below the lower one.
    return std::clamp(static_cast<int>(static_cast<float>(mImageNb) * d), 0, mImageNb - 1) + 1;
}

void Slider::UpdateViewFromModel(std::uint32_t)
{
    const float d = GetDisplayedValue();
    if (mStyle == kDraggableText) {
        if (mNbDiscreteValues != -1) {
            const std::vector<std::string> names = GetParamItemList(-1);
            // The displayed value is already index / (n - 1), and multiplying by n and truncating
            // gives the index back: with 4 items, index 2 is shown as 0.667, and 4 * 0.667 = 2.67
            // gives 2 again.
            const auto i = static_cast<std::size_t>(StepIndex(GetParamNbItems(-1), d));
            // A parameter that counts more values than it names shows the empty text past its names.
            const std::string text = i < names.size() ? names[i] : std::string();
            if (text != GetText())
                ADrawable::SetText(text);
        }
        repaint();
        return;
    }
    // Without a strip the frame number cannot tell whether the value changed, so each update
    // repaints; with a strip, only a change of frame does.
    if (mImageNb == 0) {
        mFrameIndex = 1;
        repaint();
        return;
    }
    if (const int frame = FrameOf(d); frame != mFrameIndex) {
        mFrameIndex = frame;
        repaint();
    }
}

void Slider::ParamValueChanged(int, float value)
{
    if (!mShowGhost)
        return;
    // The ghost value is stored even when negative, but such a value returns before a frame is
    // computed from it.
    mGhostValue = value;
    if (value < 0.0f || mStyle == kDraggableText)
        return;
    if (mImageNb == 0) {
        mGhostFrameIndex = 1;
        repaint();
    } else if (const int frame = FrameOf(value); frame != mGhostFrameIndex) {
        mGhostFrameIndex = frame;
        repaint();
    }
}

void Slider::GetParamValueAsString(std::string& text, int paramId)
{
    if (mNbDiscreteValues <= 0) {
        const float mapped = mMappedRange.ToValue(GetParamController(paramId)->GetNormalizedValue());
        const float coarse = Rounded(mapped, mMappedRange.mPrecision);
        const float fine = Rounded(mapped, mMappedRange.mFinePrecision);
        // The fine precision is used only when it shows something the coarse one loses: with one
        // and two decimals, 3.42 is written in full while 3.40 is written as 3.4.
        text = FormatFloat(
            mapped, std::abs(fine - coarse) > 0.0f ? mMappedRange.mFinePrecision : mMappedRange.mPrecision);
        return;
    }
    const int n = GetParamNbItems(-1);
    text = std::to_string(mDiscreteValueOffset + (n <= 0 ? 0 : StepIndex(n, GetDisplayedValue())));
}

void Slider::SetGestureActive(bool open)
{
    // Repeated calls with the same state do nothing, which keeps begin and end calls paired even
    // when the mouse handlers and an outer widget both drive the gesture.
    if (open == mGestureOpen)
        return;
    if (open)
        GetParamController(-1)->BeginChangeGesture();
    else
        GetParamController(-1)->EndChangeGesture();
    mGestureOpen = open;
}

bool Slider::IsVertical() const
{
    return mStyle == kVerticalFader || mStyle == kVerticalBar || mStyle == kVerticalFaderAndBar ||
           mStyle == kDraggableIcon;
}

bool Slider::IsHorizontal() const
{
    return mStyle == kHorizontalFader || mStyle == kHorizontalBar || mStyle == kHorizontalFaderAndBar;
}

void Slider::mouseDown(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    // The gesture opens before the jump below can write a value, so that write falls inside it.
    SetGestureActive(true);
    // Taken afresh at each press, so the drag keeps the fine digits the value has now, whatever
    // changed it since the last one.
    mFineResidue = Residue(mMappedRange.ToValue(GetDisplayedValue()), mMappedRange);
    GetParamController(-1)->HandleMouseDown(Has(e, kRightButtonFlag) ? 1 : 0);
    if (IsLearning())
        return;
    const float d = GetDisplayedValue();
    // The cursor size is given for the height at load time, so it is scaled with the current
    // height; before loading has finished mLoadHeight is 0 and the size is used as is.
    const float cursor = mLoadHeight > 0 ? static_cast<float>(getHeight()) / static_cast<float>(mLoadHeight) *
                                               static_cast<float>(mFaderCursorSize)
                                         : static_cast<float>(mFaderCursorSize);
    const juce::Point<float> screen = e.getScreenPosition().toFloat();
    mMouseAnchorX = screen.x;
    mMouseAnchorY = screen.y;
    if (IsVertical() || IsHorizontal()) {
        const float length = static_cast<float>(IsVertical() ? getHeight() : getWidth());
        const float v = IsVertical() ? std::clamp(1.0f - e.position.y / length, 0.0f, 1.0f)
                                     : e.position.x / length;
        // A press on the cursor must not move it, so the value jumps only beyond half the cursor's
        // size: with a length of 200 and a cursor of 20, the press must be more than 0.05 away. A
        // cursor size of 0 turns the jump off.
        if (cursor > 0.0f && std::abs(v - d) > cursor * 0.5f / length && !mDragIgnored)
            SetValue(v);
    }
    // Read again after a possible jump, so that the drag continues from the new value.
    mGuiOldValueNormalized = GetDisplayedValue();
    // Kept for the whole press because mouseUp must end exactly what was begun here; touch and pen
    // input do not start an unbounded movement.
    mUnboundedActive = e.source.isMouse() && mUnboundedDrag;
    if (mUnboundedActive)
        mPointer->BeginUnboundedMovement(e);
    SmartComponent::mouseDown(e);
}

// Besides returning the range, this sets mFineActive, which SetValue reads to choose its rounding,
// so mouseDrag has to call it before writing. Follow-mouse is tested first and therefore rules out
// fine mode; its range is the slider's own length, so the value keeps pace with the pointer.
float Slider::GetDragRange(const juce::MouseEvent& e)
{
    if (mFollowMouse && mStyle != kDraggableText && mStyle != kDraggableIcon) {
        mFineActive = false;
        return static_cast<float>(IsHorizontal() ? getWidth() : getHeight());
    }
    if (mFineTune && Has(e, kCtrlFlag | kRightButtonFlag)) {
        mFineActive = true;
        return 4000.0f;
    }
    mFineActive = false;
    if (mNbDiscreteValues > 0 && mStyle == kVerticalFader)
        return 2.0f * static_cast<float>(getHeight());
    return 250.0f;
}

void Slider::mouseDrag(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    if (mDragIgnored || IsLearning() || (IsDebugEditMode() && Has(e, kShiftFlag))) {
        SmartComponent::mouseDrag(e);
        return;
    }
    const float range = GetDragRange(e);
    const juce::Point<float> p = e.getScreenPosition().toFloat();
    // Screen y grows downwards, so the vertical difference is taken the other way round to make an
    // upward drag raise the value.
    const float offset = IsHorizontal() ? p.x - mMouseAnchorX : mMouseAnchorY - p.y;
    // Stays set once the pointer has moved, even if it returns to its start; mouseUp uses it to
    // tell a click from a drag.
    if (!mDragged)
        mDragged = offset != 0.0f;
    const float mouseDiff = offset / range;
    float v = mGuiOldValueNormalized + mouseDiff;
    const int n = mNbDiscretizationSteps;
    const bool stepped = n != -1;
    // A stepped drag waits until a tenth of the range is covered, 25 pixels of 250, and the anchor
    // stays put meanwhile so small moves add up. It then moves one step whatever the distance:
    // with 5 steps, 0.5 is index 2 and an upward drag gives 3/4 = 0.75.
    if (!stepped || std::abs(mouseDiff) >= 0.1f) {
        if (stepped) {
            const int k = StepIndex(n, mGuiOldValueNormalized) + (mouseDiff > 0.0f ? 1 : -1);
            v = n - 1 == 0 ? 0.0f : std::clamp(static_cast<float>(k) / static_cast<float>(n - 1), 0.0f, 1.0f);
        }
        // Wraps past either end, so 1.05 becomes 0.05 and -0.05 becomes 0.95. Stepped values were
        // already limited to 0..1 and do not wrap.
        if (mCircular) {
            if (v > 1.0f)
                v = std::fmod(v, 1.0f);
            else if (v < 0.0f)
                v = 1.0f - std::fmod(-v, 1.0f);
        }
        v = std::clamp(v, 0.0f, 1.0f);
        // The value is kept before SetValue rounds or quantises it, and the anchor moves with it.
        // Starting from the written value instead would lose slow drags: a pixel of 250 is only
        // 0.004, too little to reach the next of 5 steps by itself.
        mGuiOldValueNormalized = v;
        mMouseAnchorX = p.x;
        mMouseAnchorY = p.y;
        SetValue(v);
    }
    LOG_NOTICE("gui_event", "Slider::MouseDrag mGuiOldValueNormalized=", mGuiOldValueNormalized,
               " - mParamFloatValue=", GetDisplayedValue(), "\n[LOG] ## sensitivity = ", range,
               "\n[LOG] ## mouseDiff = ", mouseDiff, "\n[LOG] ## offset = ", offset);
    SmartComponent::mouseDrag(e);
}

// The local point where the pointer should reappear after an unbounded drag, matching the
// displayed value. A vertical bar 200 high has a margin of 10, so 0.75 gives y = 200 - 135 - 10 =
// 55. Knobs and draggable text use the centre.
juce::Point<int> Slider::ReleasePointerPosition(float d) const
{
    const int w = getWidth();
    const int h = getHeight();
    const auto verticalPoint = [&](int m) {
        return juce::Point<int>{w / 2, h - static_cast<int>(static_cast<float>(h - 2 * m) * d) - m};
    };
    const auto horizontalPoint = [&](int m) {
        return juce::Point<int>{static_cast<int>(static_cast<float>(w - 2 * m) * d) + m, h / 2};
    };
    // With a cursor image the pointer returns to the centre of the cursor as laid out, instead of
    // to an estimate from the margins.
    const bool cursorImage = mImageNb == 0 && GetImageFromAttribute("image").isValid();
    switch (mStyle) {
        case kVerticalBar:
        case kDraggableIcon:
            return verticalPoint(static_cast<int>(static_cast<float>(h) * 0.05f));
        case kVerticalFader:
        case kVerticalFaderAndBar:
            if (cursorImage)
                return GetFaderCursorBounds(d, GetImageFromAttribute("image")).getCentre();
            // The margin is at least half the cursor, so the point stays within the travel of the
            // cursor's centre.
            return verticalPoint(static_cast<int>(
                std::max(static_cast<float>(mFaderCursorSize) * 0.5f, static_cast<float>(h) * 0.05f)));
        case kHorizontalBar:
            return horizontalPoint(static_cast<int>(static_cast<float>(w) * 0.05f));
        case kHorizontalFader:
        case kHorizontalFaderAndBar:
            if (cursorImage)
                return GetFaderCursorBounds(d, GetImageFromAttribute("image")).getCentre();
            return horizontalPoint(static_cast<int>(
                std::max(static_cast<float>(mFaderCursorSize) * 0.5f, static_cast<float>(w) * 0.05f)));
        case kRotaryKnob:
        case kDraggableText:
            break;
    }
    return {w / 2, h / 2};
}

void Slider::mouseUp(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    SetGestureActive(false);
    const float d = GetDisplayedValue();
    // With two steps, a click without movement works as a switch: anything above 0 goes to 0, and
    // 0 goes to 1.
    if (mNbDiscretizationSteps == 2 && !mDragged && !mDragIgnored)
        SetValue(d > 0.0f ? 0.0f : 1.0f);
    // Only the movement the press began ends: the setting may have changed since (a container
    // handing the drag over to the slider).
    if (mUnboundedActive) {
        mUnboundedActive = false;
        // A press that did not move leaves the pointer where it was pressed.
        const juce::Point<int> local = mDragged ? ReleasePointerPosition(GetDisplayedValue())
                                                : e.getMouseDownPosition();
        mPointer->EndUnboundedMovement(e, localPointToGlobal(local));
    }
    // Cleared only after the click test and the pointer position above have used it.
    mDragged = false;
    SmartComponent::mouseUp(e);
    // Armed last, so the timer receives the value left by the whole release, including a toggle.
    mTimerReset.Arm(GetDisplayedValue());
}

void Slider::mouseDoubleClick(const juce::MouseEvent& e)
{
    if (IsLearning())
        return;
    const bool resettable = GetParamController(-1)->IsResetable();
    // Draggable text opens its editor when the parameter cannot be reset or when mTypeValue asks
    // for typing; otherwise the double click resets it like the other styles.
    if (mStyle == kDraggableText && !(resettable && !mTypeValue)) {
        if (IsInactive())
            return;
        ShowValueEditor(true);
        SmartComponent::mouseDoubleClick(e);
        return;
    }
    if (resettable) {
        if (Has(e, kCtrlFlag)) {
            // With Ctrl the value stays but loses its fine digits: once the residue is cleared,
            // rewriting a continuous value rounds it to the coarse precision, for example 3.42 to
            // 3.4.
            mFineActive = false;
            mFineResidue = 0.0f;
            SetValue(GetDisplayedValue());
        } else {
            // SetValue expects a displayed value and undoes the reversal itself, so the default
            // has to be converted first.
            SetValue(ToDisplayValue(GetParamDefaultValue(-1)));
        }
    }
    SmartComponent::mouseDoubleClick(e);
}

void Slider::UpdateAfterChildrenLoading()
{
    // One focused colour is enough to restyle the editor; a missing background colour is taken
    // from the component's own background.
    if (mValueEditor && (mFocusedBgColour != kNoColour || mFocusedBorderColour != kNoColour)) {
        const juce::Colour bg = mFocusedBgColour != kNoColour ? juce::Colour(mFocusedBgColour)
                                                              : Background().GetColour();
        const juce::Colour border(mFocusedBorderColour);
        mValueEditor->setColour(juce::TextEditor::highlightedTextColourId, bg);
        mValueEditor->setColour(juce::TextEditor::outlineColourId, border);
        mValueEditor->setColour(juce::CaretComponent::caretColourId, border);
        mValueEditor->setColour(juce::TextEditor::highlightColourId, border);
        mValueEditor->setColour(juce::TextEditor::textColourId, Text().GetTextColour());
        mValueEditor->applyFontToAllText(Text().GetFont());
    }
    // The reference height from which mouseDown scales the cursor size after a resize.
    mLoadHeight = getHeight();
    // The range test relies on the order of the Style enum, where the six fader and bar styles are
    // contiguous; a new style placed between them would be included. The attribute is switched off
    // after logging, so loading goes on.
    if (mStyle >= kVerticalFader && mStyle <= kHorizontalFaderAndBar && !IsAlphaHitTestDisabled() &&
        mImageNb <= 1) {
        LOG_ERROR("gui", "The Fader/Bar slider ", GetName(),
                  " with only one image should have the attribute alpha-hit-test to 0. The fader/bar is not "
                  "supported in the hittest.");
        SetAttributeValue("alpha-hit-test", AttributeValue(false));
    }
}

}  // namespace Velmara::JuceVelmaraLib

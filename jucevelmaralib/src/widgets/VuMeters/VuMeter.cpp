/*
 * Moves and draws a meter bar with an optional peak. Create reads the attributes, loads the images
 * and starts the timer if the bar falls by itself or a peak is shown. Timer ticks and model
 * updates both go through Tick, which moves the bar, catches the peak, follows the parameter and
 * drops the peak, in that order; only timer ticks run the countdowns. Bar and peak share one fall
 * step, mStep, so the method that wrote it last decides the next fall. Draw hands the resulting
 * positions to MeterImages.
 */
#include "jucevelmaralib/src/widgets/VuMeters/VuMeter.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/ShowsOnScreen.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/VuMeters/PpmCurve.h"

#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kVisibleMove = 0.00001f;

}  // namespace

VuMeter::VuMeter(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { timerCallback(); }))
{}

VuMeter::~VuMeter()
{
    // The timer's callback captures this, so it must not fire once destruction has begun.
    mTimer->Stop();
}

std::unique_ptr<VuMeter> VuMeter::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    BasicShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const auto number = [&](const char* name, double defaultValue) {
        return GetStyledNumberAttribute(&node, name, style, numbers).value_or(defaultValue);
    };
    const auto flag = [&](const char* name, bool defaultValue) {
        return GetStyledBoolAttribute(&node, style, name, defaultValue, numbers);
    };
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, "");
    };

    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, creation.title, creation.shared);
    auto meter =
        std::make_unique<VuMeter>(creation.title, &creation.builder, std::vector<int>{parameters.paramId});
    meter->mVertical = !flag("horizontal", false);
    meter->mInvert = flag("invert", false);
    meter->mGoBackToZero = flag("go-back-to-zero", true);
    // Times are kept in whole ticks: 400 ms / 40 gives 10, and anything from 0 to 39 ms gives 0,
    // which the step divisions guard against.
    meter->mTicksToZero = static_cast<int>(number("time-to-zero", 400)) / kTickMs;
    meter->mShowPeak = flag("show-peak", false);
    if (meter->mShowPeak) {
        meter->mPeakCursorSize = static_cast<int>(number("peak-cursor-size", 3));
        meter->mTicksShowPeak = static_cast<int>(number("time-show-peak", 400)) / kTickMs;
    }
    meter->mEdgeSize = static_cast<int>(number("edge-size", 4));
    meter->mUseParamMapping = flag("use-param-mapping", false);
    const std::string bar = text("fg-image");
    const int frames =
        XMLUtils::GetBoundedIntAttribute(&node, style, "image-nb", bar.empty() ? 0 : 1, INT_MAX, numbers);
    const std::string peak = text("peak-image");
    const int overlap =
        XMLUtils::GetBoundedIntAttribute(&node, style, "peak-image-overlap", 0, INT_MAX, numbers);
    // With neither option the timer stays off and the bar moves only on model updates. If Load
    // throws below, the meter is destroyed and its destructor stops the timer.
    if (meter->mGoBackToZero || meter->mShowPeak)
        meter->mTimer->Start(kTickMs);
    meter->mImages.Load(
        *meter, bar, frames, peak, overlap, meter->mVertical,
        {MeterImages::DerivedPeak::stripLastFrameIfAstr, "jucevelmaralib/src/widgets/VuMeter"});
    meter->mEdgeColour = AColour::ReadOptionalColourAttribute(&node, "edge-color", style, shared)
                             .value_or(juce::Colour(0x00FFFFFFu));
    return meter;
}

void VuMeter::UpdateAfterChildrenLoading()
{
    // The cursor size becomes a share of the bar's length: 3 px on 150 px gives 0.02, and an empty
    // bar gives 0.
    const int length = mVertical ? getHeight() : getWidth();
    mPeakCursorFraction = length > 0 ? static_cast<float>(mPeakCursorSize) / static_cast<float>(length)
                                     : 0.0f;
}

void VuMeter::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    mImages.ReloadPeakImages(*this);
    // An edge of 4 at scale 0.5 is 2 px; the floor of 1 keeps a small scale from rounding the edge
    // down to nothing.
    mEdgePixels = std::max(1, static_cast<int>(GetScaleFactor() * static_cast<float>(mEdgeSize)));
}

void VuMeter::UpdateViewFromModel(std::uint32_t)
{
    CallLogged("gui", "meter level update", [this] {
        if (mShowPeak)
            mTarget = MappedValue();
        Tick(false);
    });
}

void VuMeter::timerCallback()
{
    CallLogged("gui", "meter tick", [this] { Tick(true); });
}

float VuMeter::MappedValue()
{
    IParameterController* controller = GetParamController(-1);
    if (!controller)
        return 0.0f;
    const float value = controller->GetValue();
    if (!mUseParamMapping)
        return PpmCurve(value);
    const MappingTools::MappedRange& range = controller->GetMappedRange();
    const float span = range.mMax - range.mMin;
    // A mapped value of 6 in a range of 0 to 12 gives 0.5; a range without span gives 0 instead of
    // dividing by zero.
    return span != 0.0f ? range.ToValue(value) / span : 0.0f;
}

void VuMeter::RepaintIfMoved(float oldValue, float newValue, int oldFrame, int newFrame)
{
    // With two or more frames the picture changes only when the frame does, so level moves within
    // one frame cost no repaint.
    const bool moved = mImages.imageCount >= 2 ? oldFrame != newFrame
                                               : std::abs(newValue - oldValue) > kVisibleMove;
    if (moved && ShowsOnScreen(*this))
        repaint();
}

void VuMeter::Tick(bool counting)
{
    // The peak is caught before FollowValue takes the fall off the bar; the other way round it
    // would record a lowered level.
    MoveLevelTowardTarget();
    if (mShowPeak)
        CatchPeak();
    if (counting) {
        --mLevelCountdown;
        --mPeakCountdown;
    }
    FollowValue();
    // CatchPeak sets the count to hold plus fall, 20 with the defaults. The peak stands still
    // above 10, falls from 10 down to 0, and rests while the count is negative.
    if (mShowPeak && mPeakCountdown >= 0 && mPeakCountdown <= mTicksToZero)
        DropPeak();
}

// The bar eases down toward the peak target (a fifth of the way per tick) or jumps up to it.
void VuMeter::MoveLevelTowardTarget()
{
    const float old = mLevel;
    if (mShowPeak)
        mLevel = mLevel > mTarget ? mLevel + (mTarget - mLevel) * 0.2f : mTarget;
    const int oldFrame = mImages.frame;
    // Without a peak the level is still as FollowValue left it, and this step only brings the
    // frame in line with it.
    if (mImages.imageCount >= 2)
        mImages.frame = mImages.FrameOf(mLevel);
    RepaintIfMoved(old, mLevel, oldFrame, mImages.frame);
}

// A bar above the peak lifts it and restarts its hold; the step is what the peak falls per tick.
void VuMeter::CatchPeak()
{
    if (mLevel > mPeak) {
        mPeak = std::clamp(mLevel, 0.0f, 1.0f);
        mImages.peakFrame = mImages.PeakFrameOf(mPeak);
        mPeakCountdown = mTicksToZero + mTicksShowPeak;
    }
    mStep = mPeak - mLevel;
    // The gap is spread over the ticks left, at most mTicksToZero: a gap of 0.5 gives 0.05 with 20
    // or 10 ticks left and 0.125 with 4. A zero fall time leaves the whole gap as one step.
    if (mTicksToZero > 0)
        mStep /= static_cast<float>(mPeakCountdown >= 1 ? std::min(mPeakCountdown, mTicksToZero) : 1);
}

// The bar jumps up to the value and falls back to zero over the time to zero, or follows the value.
void VuMeter::FollowValue()
{
    const float value = MappedValue();
    const float old = mLevel;
    if (mGoBackToZero) {
        // A jump to 0.8 with 10 ticks sets a step of 0.08, and the first step is taken off in this
        // same call, leaving 0.72.
        if (value > mLevel) {
            mLevel = value;
            mLevelCountdown = mTicksToZero;
            mStep = value / static_cast<float>(std::max(mTicksToZero, 1));
        }
        // A negative countdown means the fall is over, so the level stays put until a higher value
        // restarts it.
        if (mLevelCountdown < 0)
            return;
        mLevel -= mStep;
        if (mLevel < 0.0f) {
            mLevel = 0.0f;
            mLevelCountdown = -1;
        }
    } else {
        mLevel = value;
    }
    if (std::abs(mLevel - old) > kVisibleMove && ShowsOnScreen(*this))
        repaint();
}

void VuMeter::DropPeak()
{
    const float old = mPeak;
    const int oldFrame = mImages.peakFrame;
    mPeak -= mStep;
    if (mPeak <= 0.0f) {
        mPeak = 0.0f;
        mPeakCountdown = -1;
    } else if (mPeakCountdown == 0) {
        // A peak still above zero keeps a count of 1, so the next timer tick brings it back to 0
        // and DropPeak runs again; a negative count would leave the peak hanging.
        mPeakCountdown = 1;
        mStep = (mPeak - mLevel) / static_cast<float>(std::max(mTicksToZero, 1));
    }
    if (mImages.imageCount >= 2)
        mImages.peakFrame = mImages.PeakFrameOf(mPeak);
    RepaintIfMoved(old, mPeak, oldFrame, mImages.peakFrame);
}

void VuMeter::Draw(juce::Graphics& g)
{
    const MeterImages::Fallback fallback{Background().GetColour(), mEdgeColour, mEdgePixels};
    mImages.Draw(*this, g, {mLevel, mPeak, mVertical, mInvert, mShowPeak, mPeakCursorFraction}, fallback);
}

}  // namespace Velmara::JuceVelmaraLib

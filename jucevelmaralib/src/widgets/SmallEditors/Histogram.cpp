/*
 * Binds a row of bars to parameters and lets the mouse, presets and an animation change them.
 * Mouse edits run through ApplyMouseTool to SetBarValue, which writes the parameter and updates
 * the shown level; changes from the model arrive in UpdateViewFromModel. Draw paints from mShown
 * alone, so whatever alters a level must also cause a repaint. While the timer runs, mTargets
 * holds the final levels and Tick moves mShown towards them.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/Histogram.h"

#include "jucevelmaralib/src/Utils/AttributeValue.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequence.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kTickMs = 50;

// A missing attribute gives an empty string, so callers treat missing and empty alike.
std::string AttributeText(const XmlNode& node, const char* name)
{
    const XmlAttribute* attribute = FindStyledAttribute(nullptr, &node, name);
    return attribute == nullptr ? std::string() : std::string(xml_tools::ValueOf(*attribute));
}

// Absent attributes keep the defaults of Settings. The flags are on just for the number 1: "true"
// parses as 0 and leaves them off. A shift that cannot be parsed throws, with the element's title
// in the message.
Histogram::Settings ReadHistogramSettings(const XmlNode& node, const std::string& title)
{
    Histogram::Settings settings;
    const auto isOne = [&](const char* name) { return std::atoi(AttributeText(node, name).c_str()) == 1; };
    settings.isSigned = isOne("signed");
    settings.feedbackMode = isOne("feedback-mode");
    if (const std::string count = AttributeText(node, "bars-count"); !count.empty())
        settings.bars = std::atoi(count.c_str());
    if (const std::string shift = AttributeText(node, "shift"); !shift.empty()) {
        try {
            settings.shift = std::stof(shift);
        } catch (const std::exception&) {
            throw CException(title + ": invalid shift " + shift, "Histogram::Create", __LINE__);
        }
    }
    return settings;
}

}  // namespace

Histogram::Histogram(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds, const Settings& settings)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mIds(paramIds),
      mSettings(settings),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    if (settings.bars != static_cast<int>(paramIds.size()))
        throw CException("Histogram: The number of bars is different from the number of parameters",
                         "Histogram::Histogram", __LINE__);
    // Signed bars rest in the middle, at 0.5, the others at the bottom.
    mMapping = {settings.shift, settings.isSigned ? 0.5f : 0.0f};
    const auto n = paramIds.size();
    mShown.assign(n, mMapping.baseLevel);
    // All level vectors get one entry per parameter here, and later code indexes them by bar
    // without further checks.
    mScaleSnapshot = mTargets = mShown;
    // Gives mLocked its size, which SetBarValue and Draw rely on.
    SetRestriction(0);
    RegisterHistogramSlots();
}

Histogram::~Histogram()
{
    // The timer's callback captures this, so it must not fire once destruction has begun.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> Histogram::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto histogram = std::make_unique<Histogram>(creation.title, parameters.builder,
                                                 ElementParamIds(parameters),
                                                 ReadHistogramSettings(creation.node, creation.title));
    histogram->mTooltipWord = AttributeText(creation.node, "tooltip-text");
    return histogram;
}

void Histogram::RegisterHistogramSlots()
{
    RegisterSignal("AnimationTriggered", &mAnimationTriggered);
    RegisterSlot<void(int)>("SwitchTool", [this](int tool) { mTool = tool; });
    RegisterSlot<void(int)>("SwitchRestriction", [this](int restriction) { SetRestriction(restriction); });
    RegisterSlot<void()>("Animate", [this] { Animate(); });
    // The lambdas keep the bare pointer, which is valid because the names are string literals.
    for (const char* preset : {"Reset", "SineHarmonics", "SawtoothHarmonics", "TriangleHarmonics",
                               "SquareHarmonics", "TrianglePhases"})
        RegisterSlot<void()>(preset, [this, preset] { LoadPreset(preset); });
}

BarPoint Histogram::BarAt(juce::Point<float> p) const
{
    return HistogramBarAt(p.x, p.y, getWidth(), getHeight(), BarCount());
}

// Returns 0 for a continuous or unbound parameter, which BarMapping handles as continuous.
int Histogram::ItemsOf(int bar)
{
    IParameterController* controller = FindBoundController(mIds[static_cast<std::size_t>(bar)]);
    return controller != nullptr && controller->IsDiscrete() ? std::max(0, controller->GetNbItems()) : 0;
}

// Ignores locked bars and indexes outside the row. It does not repaint; callers do that once after
// setting all their bars.
void Histogram::SetBarValue(int bar, float value)
{
    if (bar < 0 || bar >= BarCount() || mLocked[static_cast<std::size_t>(bar)])
        return;
    const int items = ItemsOf(bar);
    const float written = mMapping.ToParameter(value, items);
    SetParamValue(mIds[static_cast<std::size_t>(bar)], written, items > 0);
    float& shown = mShown[static_cast<std::size_t>(bar)];
    // Derived from the written value and not from the requested one, so a discrete bar snaps to
    // its item: with 4 items and no shift, 0.3 is stored and shown as 1/3.
    shown = mMapping.ShownAfterWrite(written, shown);
}

void Histogram::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = std::find(mIds.begin(), mIds.end(), static_cast<int>(paramId));
    if (found == mIds.end())
        return;
    const auto bar = static_cast<std::size_t>(found - mIds.begin());
    const float h =
        mMapping.FromParameter(BoundValue(*this, *found), ItemsOf(static_cast<int>(bar)), mShown[bar]);
    // During the rise a new value becomes the bar's target and the rise restarts from step 0;
    // writing mShown instead would be undone by the next Tick.
    if (mTimer->IsRunning()) {
        mTargets[bar] = h;
        mAnimationStep = 0;
    } else {
        mShown[bar] = h;
    }
    repaint();
}

void Histogram::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    UpdateTooltip(e.position);
}

void Histogram::mouseDown(const juce::MouseEvent& e)
{
    mMouseDown = true;
    // The anchor stays at the press position for the whole drag; the line and erase tools span
    // from it to the pointer.
    mAnchor = BarAt(e.position);
    ApplyMouseTool(e);
}

void Histogram::mouseDrag(const juce::MouseEvent& e)
{
    // Set before the tool runs, because ApplyScale tells a press from a drag by this flag.
    mDragged = true;
    if (mMouseDown)
        ApplyMouseTool(e);
}

void Histogram::mouseUp(const juce::MouseEvent&)
{
    mMouseDown = mDragged = false;
    mAnchor.bar = mCurrent.bar = -1;
}

void Histogram::mouseDoubleClick(const juce::MouseEvent& e)
{
    const BarPoint at = BarAt(e.position);
    // The default is already a parameter value, so it is written without passing through mMapping.
    if (IParameterController* controller =
            at.bar == -1 ? nullptr : FindBoundController(mIds[static_cast<std::size_t>(at.bar)]))
        SetParamValue(mIds[static_cast<std::size_t>(at.bar)], controller->GetDefaultValue(), true);
}

void Histogram::ApplyMouseTool(const juce::MouseEvent& e)
{
    int tool = mTool;
    // Tool 4 is resolved again on each event, so it follows modifiers that change during a drag.
    // The right button wins over shift, and shift over alt.
    if (tool == 4)
        tool = e.mods.isRightButtonDown() ? 2 : e.mods.isShiftDown() ? 1 : e.mods.isAltDown() ? 3 : 0;
    mCurrent = BarAt(e.position);
    UpdateTooltip(e.position);
    if (mCurrent.bar == -1 || mAnchor.bar == -1)
        return;  // no bars: nothing to edit
    const int lo = std::min(mAnchor.bar, mCurrent.bar);
    const int hi = std::max(mAnchor.bar, mCurrent.bar);
    if (tool == 0) {
        SetBarValue(mCurrent.bar, mCurrent.value);
    } else if (tool == 1) {
        for (const auto& [bar, value] : LineBetween(mAnchor.bar, mAnchor.value, mCurrent.bar, mCurrent.value))
            SetBarValue(bar, value);
    } else if (tool == 2) {
        // Covers the whole span in either drag direction and sets bars to their resting level,
        // which is 0.5 when signed.
        for (int i = lo; i <= hi; ++i)
            SetBarValue(i, mMapping.baseLevel);
    } else if (tool == 3) {
        ApplyScale(e.position.y);
    }
    repaint();
}

// Moving up scales every bar that is not empty up, proportionally to its size; down, down.
void Histogram::ApplyScale(float y)
{
    // The press changes no bar: it records the pointer height and the levels from which the drag
    // will scale.
    if (!mDragged) {
        mLastY = y;
        if (mMouseDown)
            mScaleSnapshot = mShown;
        return;
    }
    // Movement since the last event as a fraction of the height: going from y 60 to y 50 in a
    // height of 100 gives 0.1, which takes a level of 0.5 to 0.55.
    const float dy = (mLastY - y) / static_cast<float>(getHeight());
    mLastY = y;
    for (int i = 0; i < BarCount(); ++i) {
        float& snapshot = mScaleSnapshot[static_cast<std::size_t>(i)];
        if (snapshot != mMapping.baseLevel) {
            // The snapshot itself is not clamped. A bar pushed to 1.2 is written as 1 but keeps
            // its proportion to the others when the pointer moves back down.
            snapshot *= 1.0f + dy;
            SetBarValue(i, std::clamp(snapshot, 0.0f, 1.0f));
        }
    }
}

// Changes which bars can be edited and leaves their levels as they are.
void Histogram::SetRestriction(int restriction)
{
    mRestriction = restriction;
    mLocked = LockedHarmonics(BarCount(), restriction);
    repaint();
}

void Histogram::LoadPreset(const std::string& name)
{
    // A preset fills the whole row, locked bars included, since the lock check sits in SetBarValue
    // and this path does not use it.
    mShown = HarmonicPreset(name, BarCount());
    for (std::size_t i = 0; i < mIds.size(); ++i)
        SetParamValue(mIds[i], mShown[i], true);
    repaint();
}

void Histogram::Animate()
{
    // A second trigger during the rise is ignored; otherwise the half-risen levels would be taken
    // as targets.
    if (mTimer->IsRunning())
        return;
    // The targets must be copied before the bars drop to the base level, or the levels to return
    // to would be lost.
    mTargets = mShown;
    std::fill(mShown.begin(), mShown.end(), mMapping.baseLevel);
    mAnimationStep = 0;
    mTimer->Start(kTickMs);
    mAnimationTriggered();
    repaint();
}

void Histogram::Tick()
{
    // Starts true, so a row without bars stops at its first tick. Bars may arrive at different
    // steps, and the timer runs until the last one has. Step 10 completes the ease, which makes at
    // most eleven ticks, about 550 ms, unless a model change restarts it.
    bool all = true;
    for (std::size_t i = 0; i < mTargets.size(); ++i) {
        const BarRise rise = RiseAt(mAnimationStep, mTargets[i], mMapping.baseLevel, mSettings.isSigned);
        mShown[i] = rise.shown;
        all = all && rise.arrived;
    }
    if (all) {
        mShown = mTargets;
        mTimer->Stop();
    }
    ++mAnimationStep;
    repaint();
}

// Shows the item name for a discrete parameter and the level otherwise. The third bar at 1/3, with
// no tooltip word, reads "Harmonic 3 Level: 0.333".
void Histogram::UpdateTooltip(juce::Point<float> p)
{
    const BarPoint at = BarAt(p);
    if (at.bar == -1)
        return;
    const auto bar = static_cast<std::size_t>(at.bar);
    std::string value;
    IParameterController* controller = FindBoundController(mIds[bar]);
    if (controller != nullptr && controller->IsDiscrete()) {
        const std::vector<std::string>& names = controller->GetItemList();
        const int index = controller->GetDiscreteIndex();
        if (index >= 0 && index < static_cast<int>(names.size()))
            value = names[static_cast<std::size_t>(index)];
    }
    // Also reached when the discrete index lies outside the list or the item's name is empty.
    if (value.empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(mShown[bar]));
        value = text;
    }
    const std::string title = mTooltipWord.empty() ? "Level" : mTooltipWord;
    SetAttributeValue("tooltip",
                      AttributeValue("Harmonic " + std::to_string(at.bar + 1) + " " + title + ": " + value));
}

void Histogram::Draw(juce::Graphics& g)
{
    const juce::Colour bar = Foreground().GetColour();
    g.fillAll(Background().GetColour());
    const int w = getWidth();
    const int h = getHeight();
    for (int i = 0; i < BarCount(); ++i) {
        const BarPlace place =
            HistogramBarPlace(i, BarCount(), w, h, mShown[static_cast<std::size_t>(i)], mSettings.isSigned);
        if (!mSettings.feedbackMode) {
            // A faint full-height track, about a tenth opaque, marks the column even when its bar
            // is empty.
            g.setColour(bar.withAlpha(static_cast<std::uint8_t>(26)));
            g.fillRect(place.x, 0, place.width, h);
        }
        if (place.height == 0)
            continue;
        g.setColour(mLocked[static_cast<std::size_t>(i)] ? bar.withAlpha(static_cast<std::uint8_t>(128))
                                                         : bar);
        // Feedback mode draws just a 4 pixel cap beyond the bar's moving end: above the top of an
        // upward bar, below the bottom of a downward one.
        if (!mSettings.feedbackMode)
            g.fillRect(place.x, place.top, place.width, place.height);
        else if (place.upwards)
            g.fillRect(place.x, place.top - 4, place.width, 4);
        else
            g.fillRect(place.x, place.top + place.height, place.width, 4);
    }
    if (!mSettings.feedbackMode && w > 0) {
        g.setColour(bar);
        // The exact comparison is reliable because baseLevel is assigned either 0.5 or 0 and never
        // computed. Unsigned rows get their line on the last pixel row.
        g.fillRect(0, mMapping.baseLevel == 0.5f ? static_cast<int>(static_cast<float>(h) * 0.5f) : h - 1, w,
                   1);
    }
}

}  // namespace Velmara::JuceVelmaraLib

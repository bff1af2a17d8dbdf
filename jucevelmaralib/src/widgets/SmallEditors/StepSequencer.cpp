/*
 * Runs a row of slider children as one step sequencer and draws the grid, backgrounds, axis and
 * trail around them. The constructor resolves parameter positions and reads the first values; the
 * steps are collected in UpdateAfterChildrenLoading, on which the tools and the drawing depend.
 * Mouse events on a step go through ApplyTool to WriteStep, followed by a fresh read of the
 * parameters. Model changes enter through UpdateViewFromModel. Both paths refresh the same cached
 * length, playing step, links and accents, which the step looks and the overlay then use.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequencer.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The cap keeps a factor above 1 from wrapping in the 8-bit cast. An opaque colour with factor
// 0.35 gets alpha 89.
juce::Colour WithAlphaFactor(juce::Colour colour, float factor)
{
    const int alpha =
        std::min(255, static_cast<int>(std::lround(static_cast<float>(colour.getAlpha()) * factor)));
    return colour.withAlpha(static_cast<std::uint8_t>(alpha));
}

StepSequencerSettings ReadSequencerSettings(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&node, style, name, fallback, constants);
    };
    const auto number = [&](const char* name, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(&node, style, name, fallback, FLT_MAX, constants);
    };
    const auto count = [&](const char* name, int fallback) {
        return static_cast<int>(
            XMLUtils::GetBoundedUnsignedAttribute(&node, style, name, fallback, INT_MAX, constants));
    };
    // The initial values of the settings type serve as fallbacks for the flags, numbers and grid
    // counts below, so a default is changed there. The two step counts go through a call that
    // takes no fallback.
    StepSequencerSettings s;
    s.steps =
        XMLUtils::GetRequiredBoundedAttribute(&node, style, "max-step", INT_MAX, constants, creation.title);
    s.smallest =
        XMLUtils::GetRequiredBoundedAttribute(&node, style, "min-step", INT_MAX, constants, creation.title);
    s.accentColour = ReadColour(creation, "accent-color", 0);
    s.currentColour = ReadColour(creation, "current-color", 0);
    // The axis falls back to the current colour, which must therefore be read first.
    s.axisColour = ReadColour(creation, "axis-color", s.currentColour.getARGB());
    s.gridColour = ReadColour(creation, "grid-color", 0);
    s.drawGradient = flag("draw-gradient", s.drawGradient);
    s.gradientAlpha = number("gradient-alpha", s.gradientAlpha);
    s.resetValue = number("reset-value", s.resetValue);
    s.stepMargin = number("step-margin", s.stepMargin);
    s.glowOnAxis = flag("glow-on-axis", s.glowOnAxis);
    s.links = flag("link", s.links);
    s.accents = flag("accent", s.accents);
    s.autoLayout = flag("auto-layout", s.autoLayout);
    s.uniformStepsColour = flag("uniform-steps-color", s.uniformStepsColour);
    s.horizontalGrid = count("horizontal-grid", s.horizontalGrid);
    s.verticalGrid = count("vertical-grid", s.verticalGrid);
    return s;
}

}  // namespace

StepSequencer::StepSequencer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds, const StepSequencerSettings& settings)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(name + "_Listener"),
      mSettings(settings),
      mIds(paramIds),
      mHorizontalChoices{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 24, 32}
{
    const int n = settings.steps;
    if (n < 2)
        throw CException("Invalid number of steps, must be at least 2", "StepSequencer::StepSequencer",
                         __LINE__);
    mIndices = StepParameterIndices::For(n, settings.links, settings.accents);
    const int listed = static_cast<int>(paramIds.size());
    // ReadParameters walks the whole link and accent groups, so their ids must be present: 16
    // steps with links need 18 ids. Grid ids need no check, as Id gives -1 past the end of the
    // list.
    if (settings.links && listed < mIndices.firstLink + n)
        throw CException("[StepSequencer] Not enough link parameters given", "StepSequencer::StepSequencer",
                         __LINE__);
    if (settings.accents && listed < mIndices.firstAccent + n)
        throw CException("[StepSequencer] Not enough accent parameters given", "StepSequencer::StepSequencer",
                         __LINE__);
    for (std::uint8_t grid = 1; grid <= 24; ++grid)
        mVerticalChoices.push_back(grid);
    mLinks.assign(static_cast<std::size_t>(n), 0.0f);
    mAccents.assign(static_cast<std::size_t>(n), 0.0f);
    ReadGridChoices();
    // Uses mIndices and writes into mLinks and mAccents, so it has to follow their setup.
    ReadParameters();
    RegisterSequencerSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> StepSequencer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto sequencer = std::make_unique<StepSequencer>(
        creation.title, parameters.builder, ElementParamIds(parameters), ReadSequencerSettings(creation));
    DeclarativeUI::RegisterParamTooltip(*sequencer, *sequencer, parameters, creation.shared);
    return sequencer;
}

// Maps a position in the parameter list to its id. An absent group's -1 and a position past the
// end both give -1, so callers need no bounds test.
int StepSequencer::Id(int index) const
{
    return index >= 0 && index < static_cast<int>(mIds.size()) ? mIds[static_cast<std::size_t>(index)] : -1;
}

void StepSequencer::ReadGridChoices()
{
    // The pairs hold pointers so that the loop replaces the member lists; without a bound
    // controller a list keeps its defaults.
    for (auto [index, choices] : {std::pair{mIndices.horizontalGrid, &mHorizontalChoices},
                                  std::pair{mIndices.verticalGrid, &mVerticalChoices}})
        if (IParameterController* controller = FindBoundController(Id(index)))
            *choices = GridChoices(controller->GetItemList());
}

void StepSequencer::RegisterSequencerSlots()
{
    // Tool 0 draws, 1 makes a line and 2 resets; 3 is set by MouseDown and cannot be chosen here.
    // Another number leaves the current tool.
    RegisterSlot<void(int)>("SelectCurrentTool", [this](int tool) {
        if (tool >= 0 && tool <= 2)
            mTool = mSelectedTool = tool;
    });
    RegisterSlot<void()>("EraseAll", [this] {
        for (std::size_t i = 0; i < mSteps.size(); ++i)
            WriteStep(i, mSettings.resetValue);
    });
    RegisterSlot<void()>("Randomize", [this] {
        for (std::size_t i = 0; i < mSteps.size(); ++i)
            WriteStep(i, std::min(juce::Random::getSystemRandom().nextFloat(), 0.99999988f));
    });
    RegisterSlot<void()>("ShiftLeft", [this] { Shift(true); });
    RegisterSlot<void()>("ShiftRight", [this] { Shift(false); });
}

void StepSequencer::ReadParameters()
{
    const int n = mSettings.steps;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (mSettings.links)
            mLinks[k] = BoundValue(*this, Id(mIndices.firstLink + i));
        if (mSettings.accents)
            mAccents[k] = BoundValue(*this, Id(mIndices.firstAccent + i));
    }
    // The result stays within 0 .. n - 1, and DrawTrail relies on that when it indexes the steps.
    mCurrentStep = PlayingStep(BoundValue(*this, Id(1)), n);
    const int length = SequenceLength(BoundValue(*this, Id(0)), n, mSettings.smallest);
    // A changed length moves the inactive overlay, which belongs to the sequencer and not to a
    // step, so the repaint is requested here.
    if (length != mLength) {
        mLength = length;
        repaint();
    }
}

void StepSequencer::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // Cuts count * v to an index: with the 15 default horizontal choices, 0.5 gives 7.5, index 7
    // and so 8 columns. A value of 1 would give index 15, and the clamp holds it at 14. The list
    // must not be empty, which both callers test.
    const auto pick = [&](const std::vector<std::uint8_t>& choices) {
        const int count = static_cast<int>(choices.size());
        const float v = BoundValue(*this, id);
        return static_cast<int>(choices[static_cast<std::size_t>(
            std::clamp(static_cast<int>(static_cast<float>(count) * v), 0, count - 1))]);
    };
    // An absent grid has id -1, so -1 is excluded to keep an unset id from matching it.
    if (id != -1 && id == Id(mIndices.horizontalGrid) && !mHorizontalChoices.empty()) {
        mSettings.horizontalGrid = pick(mHorizontalChoices);
        repaint();
    } else if (id != -1 && id == Id(mIndices.verticalGrid) && !mVerticalChoices.empty()) {
        mSettings.verticalGrid = pick(mVerticalChoices);
        repaint();
    } else {
        ReadParameters();
        UpdateStepLooks();
    }
}

void StepSequencer::UpdateAfterChildrenLoading()
{
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i) {
        SmartComponent* child = GetOwnedChildAt(i);
        // A child counts as a step when it is one of the two slider kinds. Each stored step has at
        // least one of the two pointers set, which is why later code tests slider alone before
        // using iSlider.
        Step step{child, dynamic_cast<Slider*>(child), dynamic_cast<ISlider*>(child)};
        if (step.slider != nullptr || step.iSlider != nullptr)
            mSteps.push_back(step);
    }
    if (static_cast<int>(mSteps.size()) != mSettings.steps)
        throw CException("Incompatible number of steps and sliders in sequencer",
                         "StepSequencer::UpdateAfterChildrenLoading", __LINE__);
    // The base colours must be taken before UpdateStepLooks recolours the foregrounds; afterwards
    // the bar colour could be the current or accent one.
    SmartComponent& first = *mSteps.front().component;
    mStepBackground = first.Background().GetColour();
    mStepBar = first.Foreground().GetColour();
    mInactiveOverlay = first.GetDisabledColour();
    // The layout before the children were loaded had no steps to place.
    if (mSettings.autoLayout)
        PlaceStepsEvenly();
    // Widths are recorded after the even placement and before the looks are applied, because
    // UpdateStepLooks stretches linked steps and needs the unstretched width to go back to.
    for (const Step& step : mSteps) {
        step.component->AddListener(this);
        mRecordedWidths.push_back(step.component->getWidth());
    }
    SetSequencerDriven(true);
    UpdateStepLooks();
}

// While driven, the sliders ignore their own drags and the sequencer writes the values; false
// hands dragging back to them, as MouseDown does for a right press with tool 0.
void StepSequencer::SetSequencerDriven(bool driven)
{
    for (const Step& step : mSteps) {
        if (step.slider != nullptr) {
            step.slider->SetDragIgnored(driven);
            step.slider->SetUnboundedDrag(!driven);
        } else {
            step.iSlider->SetDragIgnored(driven);
            step.iSlider->SetUnboundedDrag(!driven);
        }
    }
}

void StepSequencer::LayoutOwnedChildren()
{
    // The base places the children first, since the recorded widths build on those bounds. Before
    // loading there are no steps, and nothing more is done.
    SmartComponent::LayoutOwnedChildren();
    if (mSteps.empty())
        return;
    if (mSettings.autoLayout)
        PlaceStepsEvenly();
    if (mSettings.links) {
        for (std::size_t i = 0; i < mSteps.size(); ++i)
            mRecordedWidths[i] = mSteps[i].component->getWidth();
        UpdateStepLooks();
    }
}

void StepSequencer::PlaceStepsEvenly()
{
    const int margin = static_cast<int>(mSettings.stepMargin * GetScaleFactor());
    const float border = IsBorderVisible() ? std::max(0.1f, Border().GetThickness()) : 0.0f;
    const auto places = EvenStepPlaces(static_cast<float>(getWidth()), mSettings.steps, margin, border);
    // The list is empty when the steps do not fit, and they then keep their bounds. Vertical
    // position and height stay as they are in either case.
    for (std::size_t i = 0; i < places.size(); ++i) {
        juce::Component& step = *mSteps[i].component;
        step.setBounds(places[i].first, step.getY(), places[i].second, step.getHeight());
    }
}

void StepSequencer::UpdateStepLooks()
{
    for (std::size_t i = 0; i < mSteps.size(); ++i) {
        SmartComponent& step = *mSteps[i].component;
        const bool current = static_cast<int>(i) == mCurrentStep;
        const bool accented = mSettings.accents && mAccents[i] > 0.0f;
        step.Foreground().SetColour(current    ? mSettings.currentColour
                                    : accented ? mSettings.accentColour
                                               : mStepBar);
        // A linked step is widened to the next one's left edge, covering the margin: at x 0 with
        // the next at 26, a width of 22 becomes 26. The last step has no successor, so its link
        // shows nothing.
        if (mSettings.links && i + 1 < mSteps.size()) {
            const int linked = mSteps[i + 1].component->getX() - step.getX();
            step.setSize(mLinks[i] > 0.0f ? linked : mRecordedWidths[i], step.getHeight());
        }
        step.repaint();
    }
}

float StepSequencer::GetStepValue(std::size_t step)
{
    const Step& s = mSteps.at(step);
    if (s.slider != nullptr)
        return s.slider->GetDisplayedValue();
    const float v = BoundValue(*s.iSlider, s.iSlider->GetMainParameterId());
    // A reversed slider's value is mirrored: 0.3 reads as 0.7.
    return s.iSlider->IsReversed() ? 1.0f - v : v;
}

void StepSequencer::Gesture(const Step& step, bool begin)
{
    if (step.slider != nullptr)
        step.slider->SetGestureActive(begin);
    else
        step.iSlider->SetParamGesture(step.iSlider->GetMainParameterId(), begin);
}

// The first write to a step records it in mTouched and opens a gesture, except on the pressed
// step; further writes reuse it until EndTouches, so a long drag gives one gesture per step. An
// index out of range is ignored.
void StepSequencer::WriteStep(std::size_t step, float value)
{
    if (step >= mSteps.size())
        return;
    const Step& s = mSteps[step];
    if (std::find(mTouched.begin(), mTouched.end(), s.component) == mTouched.end()) {
        mTouched.push_back(s.component);
        if (s.component != mPressed)  // the pressed step holds a gesture of its own
            Gesture(s, true);
    }
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (s.slider != nullptr)
        s.slider->SetValue(v);
    else
        s.iSlider->SetNormalizedValue(v, s.iSlider->GetMainParameterId());
}

// Turns the height into a value with the top as 1: at height 200, y 50 gives 0.75. A pointer above
// or below the sequencer is held at 1 or 0. Tool 3 matches no branch, so nothing is written while
// the slider handles the drag.
void StepSequencer::ApplyTool(int x, int y)
{
    if (x < 0)
        return;
    const float h = static_cast<float>(getHeight());
    const float value = std::clamp((h - static_cast<float>(y)) / h, 0.0f, 1.0f);
    if (mTool == 0)
        WriteStep(static_cast<std::size_t>(mPointerStep), value);
    else if (mTool == 1)
        for (const auto& [step, v] : LineBetween(mAnchorStep, mAnchorValue, mPointerStep, value))
            WriteStep(static_cast<std::size_t>(step), v);
    else if (mTool == 2)
        WriteStep(static_cast<std::size_t>(mPointerStep), mSettings.resetValue);
}

int StepSequencer::StepUnder(int x) const
{
    std::vector<int> lefts;
    for (const Step& step : mSteps)
        lefts.push_back(step.component->getX());
    return std::min(StepAt(lefts, x), mSettings.steps - 1);
}

void StepSequencer::MouseDown(DeclarativeUI::SmartComponent* step, const juce::MouseEvent& e)
{
    // The pressed step's offset turns the event position into sequencer coordinates, in which the
    // left edges and the height are measured.
    const int x = static_cast<int>(std::lround(e.mouseDownPosition.x)) + step->getX();
    const int y = step->getY() + static_cast<int>(e.position.y);
    if (x < 0 || y < 0)
        return;
    // Must be set before ApplyTool, because WriteStep compares against it to avoid a second
    // gesture.
    mPressed = step;
    // A right press with the drawing tool borrows tool 3 until MouseUp; with tool 1 or 2 it
    // applies that tool.
    if (e.mods.isRightButtonDown() && mTool == 0) {
        mTool = 3;
        SetSequencerDriven(false);
    }
    mAnchorStep = mPointerStep = StepUnder(x);
    mAnchorValue = (static_cast<float>(getHeight()) - static_cast<float>(y)) /
                   static_cast<float>(getHeight());
    ApplyTool(x, y);
    ReadParameters();
    UpdateStepLooks();
    repaint();
}

void StepSequencer::MouseDragged(DeclarativeUI::SmartComponent* step, const juce::MouseEvent& e)
{
    if (mTool == 3)
        return;
    const int pressX = static_cast<int>(std::lround(e.mouseDownPosition.x));
    // The press position is rounded on its own, so a drag that has not moved lands on the same x
    // as MouseDown.
    const int x = static_cast<int>(std::lround(e.position.x - e.mouseDownPosition.x)) + pressX + step->getX();
    const int y = step->getY() + static_cast<int>(e.position.y);
    mPointerStep = StepUnder(x);
    // JUCE keeps sending drags to the component where the button went down, so the pressed step is
    // told that the pointer left and its tooltip is switched off until MouseUp.
    if (mPointerStep != mAnchorStep) {
        step->mouseExit(e);
        if (auto* view = dynamic_cast<DeclarativeUI::IViewControlled*>(step)) {
            DeclarativeUI::IViewControlled::TooltipFlags flags = view->GetTooltipFlags();
            flags.show = false;
            view->SetTooltipFlags(flags);
        }
    }
    ApplyTool(x, y);
    ReadParameters();
    UpdateStepLooks();
    repaint();
}

void StepSequencer::MouseUp(DeclarativeUI::SmartComponent* step, const juce::MouseEvent& e)
{
    // mSelectedTool still holds the tool chosen through the slot, so the borrowed one can be
    // undone.
    if (mTool == 3) {
        mTool = mSelectedTool;
        SetSequencerDriven(true);
    }
    if (e.mods.isRightButtonDown())
        mTool = mSelectedTool;
    if (auto* view = dynamic_cast<DeclarativeUI::IViewControlled*>(step);
        view != nullptr && view->HasController()) {
        DeclarativeUI::IViewControlled::TooltipFlags flags = view->GetTooltipFlags();
        flags.show = true;
        view->SetTooltipFlags(flags);
        EndTouches(step);
    }
    mPressed = nullptr;
}

// Closes the gestures WriteStep opened. The pressed step is skipped, as none was opened for it
// there, and the list is emptied so that the next drag opens new ones.
void StepSequencer::EndTouches(DeclarativeUI::SmartComponent* pressed)
{
    for (const Step& step : mSteps)
        if (step.component != pressed &&
            std::find(mTouched.begin(), mTouched.end(), step.component) != mTouched.end())
            Gesture(step, false);
    mTouched.clear();
}

void StepSequencer::Shift(bool left)
{
    const int length = std::min(mLength, static_cast<int>(mSteps.size()));
    if (length <= 1)
        return;
    // The values are read before the first write, which would overwrite one still needed. With
    // length 3, the values 0.1, 0.2, 0.3 shifted left become 0.2, 0.3, 0.1. Steps past the length
    // keep theirs, and links and accents do not move.
    std::vector<float> values;
    for (int i = 0; i < length; ++i)
        values.push_back(GetStepValue(static_cast<std::size_t>(i)));
    values = RotateByOne(std::move(values), left);
    for (int i = 0; i < length; ++i)
        WriteStep(static_cast<std::size_t>(i), values[static_cast<std::size_t>(i)]);
}

void StepSequencer::Draw(juce::Graphics& g)
{
    DrawGrid(g);
    DrawStepBackgrounds(g);
}

void StepSequencer::DrawGrid(juce::Graphics& g) const
{
    const int w = getWidth();
    const int h = getHeight();
    // The horizontal grid counts columns, so its lines are vertical; at least one column keeps the
    // division valid. Multiplying before dividing stops integer errors from adding up: width 102
    // with 4 columns gives x 1, 26, 51, 76 and 101.
    const int columns = std::max(1, mSettings.horizontalGrid);
    juce::Colour last = mSettings.gridColour;
    for (int i = 0; i <= columns; ++i) {
        last = WithAlphaFactor(mSettings.gridColour, GridLineFactor(columns, i));
        g.setColour(last);
        g.drawRect(i * (w - 2) / columns + 1, 1, 2, h - 2, 1);
    }
    g.setColour(last);
    g.drawRect(1, 1, w - 2, 2, 1);
    g.drawRect(1, h - 1, w - 2, 2, 1);
    g.setColour(WithAlphaFactor(mSettings.gridColour, 0.35f));
    // Starts at 1, as the edges are drawn already. With a grid of 0 or 1 the loop does not run, so
    // nothing is divided by 0.
    for (int j = 1; j < mSettings.verticalGrid; ++j)
        g.drawRect(1, j * (h - 2) / mSettings.verticalGrid + 1, w - 2, 2, 1);
}

void StepSequencer::DrawStepBackgrounds(juce::Graphics& g) const
{
    juce::Colour previous;
    juce::Colour group;
    for (std::size_t i = 0; i < mSteps.size(); ++i) {
        // The shade is chosen once per group of four: steps 0 to 3 get the full background, 4 to 7
        // get 0.6 of its alpha, 8 to 11 the full one again. Comparing with the previous group
        // makes them alternate.
        if (i % 4 == 0) {
            const bool repeat = i > 0 && previous == mStepBackground && !mSettings.uniformStepsColour;
            group = repeat ? WithAlphaFactor(mStepBackground, 0.6f) : mStepBackground;
            previous = group;
        }
        g.setColour(group);
        g.fillRect(mSteps[i].component->getBounds());
    }
}

void StepSequencer::DrawOverlay(juce::Graphics& g)
{
    if (!mSteps.empty()) {
        // Restores the clip at the end of this block, since the base overlay and the disabled fill
        // below are not limited to the steps.
        juce::Graphics::ScopedSaveState saved(g);
        const juce::Rectangle<int> first = mSteps.front().component->getBounds();
        g.reduceClipRegion(first.getX(), 0, mSteps.back().component->getRight() - first.getX(), getHeight());
        DrawAxis(g);
        if (mSettings.drawGradient)
            DrawTrail(g);
        // Steps count from 0, so index mLength is the first inactive step: length 6 of 8 covers
        // steps 6 and 7.
        if (mLength < mSettings.steps) {
            g.setColour(mInactiveOverlay);
            g.fillRect(mSteps[static_cast<std::size_t>(std::max(0, mLength))].component->getBounds().getUnion(
                mSteps.back().component->getBounds()));
        }
    }
    SmartComponent::DrawOverlay(g);
    if (!isEnabled())
        g.fillAll(GetDisabledColour());
}

void StepSequencer::DrawAxis(juce::Graphics& g) const
{
    const float y = static_cast<float>(getHeight() / 2);
    juce::Path axis;
    axis.startNewSubPath(0.0f, y);
    axis.lineTo(static_cast<float>(getWidth()), y);
    if (mSettings.glowOnAxis) {
        ALookAndFeel::GetInstance()->StrokePathWithGlow(g, axis, 2.0f, 16.0f, mSettings.axisColour);
    } else {
        g.setColour(mSettings.axisColour);
        g.strokePath(axis, juce::PathStrokeType(2.0f));
    }
}

// From transparent five steps before the playing step to the axis colour at its right edge.
void StepSequencer::DrawTrail(juce::Graphics& g) const
{
    // With steps 20 wide and no margin, step 6 ends at 140 and the trail runs from 40. Step 2 ends
    // at 60, so the gradient starts at -40 while the fill starts at 0, where it is already partly
    // coloured.
    const juce::Rectangle<int> current =
        mSteps[static_cast<std::size_t>(mCurrentStep)].component->getBounds();
    const float right = static_cast<float>(current.getRight());
    const float start = right - 5.0f * static_cast<float>(current.getWidth());
    const float from = mCurrentStep <= 4 ? 0.0f : start;
    const float alpha = std::clamp(mSettings.gradientAlpha, 0.0f, 1.0f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0x00ffffffu), start, 0.0f,
                                           mSettings.axisColour.withAlpha(alpha), right, 0.0f, false));
    g.fillRect(juce::Rectangle<float>(from, 0.0f, right - from, static_cast<float>(getHeight())));
}

}  // namespace Velmara::JuceVelmaraLib

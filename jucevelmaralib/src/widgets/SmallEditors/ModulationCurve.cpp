/*
 * Shows four parameters as a quadratic curve with three draggable handles. A press picks the
 * nearest handle, opens the gestures of its parameters and moves it to the pointer; drags write
 * through MoveHandle, and the release closes the gestures. `mValues` is a copy of the bound values
 * that drawing and hit testing use, refreshed by ReadValues after each write and each model
 * update. `mDrag` holds the grabbed handle from press to release.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/ModulationCurve.h"

#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// A squared distance in curve units: the reach is sqrt(0.02), about 0.141.
constexpr float kCurveReach = 0.02f;
// Positions in the array of GetHandles. The end handle, 2, is what remains when a handle is
// neither of these.
constexpr int kStart = 0;
constexpr int kControl = 1;

}  // namespace

ModulationCurve::ModulationCurve(const std::string& name,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mIds(paramIds)
{
    SetClickOnMouseDown(true);
    // Needs `mIds`, which the initializer list has filled by now.
    ReadValues();
}

std::unique_ptr<DeclarativeUI::SmartComponent> ModulationCurve::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto curve =
        std::make_unique<ModulationCurve>(creation.title, parameters.builder, ElementParamIds(parameters));
    // Colour 0 has no alpha, so a part whose attribute is absent is invisible.
    curve->mLineColour = ReadColour(creation, "line-color", 0);
    curve->mArrowColour = ReadColour(creation, "arrow-color", 0);
    curve->mBackgroundColour = ReadColour(creation, "background-color", 0);
    DeclarativeUI::RegisterParamTooltip(*curve, *curve, parameters, creation.shared);
    return curve;
}

// An element with fewer than four parameters gives -1 for the entries it lacks.
int ModulationCurve::Id(int entry) const
{
    return entry < static_cast<int>(mIds.size()) ? mIds[static_cast<std::size_t>(entry)] : -1;
}

void ModulationCurve::ReadValues()
{
    for (std::size_t k = 0; k < 4; ++k)
        mValues[k] = BoundValue(*this, Id(static_cast<int>(k)));
}

std::array<HandlePosition, 3> ModulationCurve::GetHandles() const
{
    return {{{0.0f, mValues[0]}, {mValues[1], mValues[2]}, {1.0f, mValues[3]}}};
}

void ModulationCurve::UpdateViewFromModel(std::uint32_t)
{
    ReadValues();
    repaint();
}

HandlePosition ModulationCurve::Pointer(const juce::MouseEvent& e) const
{
    return kWindow.FromPointer(e.position.x, e.position.y, getWidth(), getHeight());
}

// Acts on the handle in `mDrag`, so that must be set before the opening call and not yet cleared
// at the closing one. The control point has two parameters, x and y.
void ModulationCurve::GestureOfHandle(bool begin)
{
    if (mDrag.handle == kControl)
        ChangeGestures(*this, {Id(1), Id(2)}, begin);
    else
        ChangeGestures(*this, {Id(mDrag.handle == kStart ? 0 : 3)}, begin);
}

// Start and end write their level only; the control point writes both.
void ModulationCurve::MoveHandle(HandlePosition to)
{
    const float x = std::clamp(to.x, 0.0f, 1.0f);
    const float y = std::clamp(to.y, 0.0f, 1.0f);
    if (mDrag.handle == kControl) {
        SetParamValue(Id(1), x, false);
        SetParamValue(Id(2), y, false);
    } else {
        SetParamValue(Id(mDrag.handle == kStart ? 0 : 3), y, false);
    }
    // Takes the values back from the binding, so the curve shows what the parameters hold and not
    // what was requested.
    ReadValues();
    repaint();
}

void ModulationCurve::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    const HandlePosition pointer = Pointer(e);
    mDrag.handle = NearestHandle(GetHandles(), pointer, kCurveReach);
    if (mDrag.Active()) {
        GestureOfHandle(true);
        // The end handles keep their fixed x of 0 or 1; only the control point takes the
        // pointer's.
        const float x = mDrag.handle == kStart ? 0.0f : mDrag.handle == kControl ? pointer.x : 1.0f;
        mDrag.start = {x, pointer.y};
        mDrag.press = pointer;
        MoveHandle(mDrag.start);
    }
    SmartComponent::mouseDown(e);
}

void ModulationCurve::mouseDrag(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (mDrag.Active()) {
        const HandlePosition pointer = Pointer(e);
        // Measured from the press and not from the last position, so clamping does not accumulate:
        // a pointer that leaves the square and returns finds the handle under it again.
        MoveHandle({mDrag.start.x + pointer.x - mDrag.press.x, mDrag.start.y + pointer.y - mDrag.press.y});
    }
    SmartComponent::mouseDrag(e);
}

void ModulationCurve::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (mDrag.Active())
        GestureOfHandle(false);
    // Cleared after the gestures are closed, because GestureOfHandle reads the handle from it.
    mDrag = {};
    SmartComponent::mouseUp(e);
}

// ToPixel yields whole pixels, so the handles and the curve's ends land on the same integer
// positions.
juce::Point<float> ModulationCurve::Pixel(float x, float y) const
{
    const std::array<int, 2> p = kWindow.ToPixel({x, y}, getWidth(), getHeight());
    return {static_cast<float>(p[0]), static_cast<float>(p[1])};
}

void ModulationCurve::Draw(juce::Graphics& g)
{
    // All thicknesses scale with the height: at 120 pixels the lines are 1.2 wide and the dots 4.8
    // across.
    const float h = static_cast<float>(getHeight());
    g.fillAll(mBackgroundColour);
    g.setColour(mArrowColour);
    g.drawArrow({Pixel(0.0f, 0.0f), Pixel(0.0f, 1.0f)}, 0.01f * h, 0.04f * h, 0.08f * h);
    // The horizontal axis lies at level 0.5, the middle of the range, not at 0.
    g.drawArrow({Pixel(0.0f, 0.5f), Pixel(1.0f, 0.5f)}, 0.01f * h, 0.04f * h, 0.08f * h);
    g.setColour(mLineColour);
    const float diameter = 0.04f * h;
    for (const HandlePosition& handle : GetHandles())
        g.fillEllipse(juce::Rectangle<float>(diameter, diameter).withCentre(Pixel(handle.x, handle.y)));
    juce::Path curve;
    curve.startNewSubPath(Pixel(0.0f, mValues[0]));
    curve.quadraticTo(Pixel(mValues[1], mValues[2]), Pixel(1.0f, mValues[3]));
    g.strokePath(curve, juce::PathStrokeType(0.01f * h));
}

}  // namespace Velmara::JuceVelmaraLib

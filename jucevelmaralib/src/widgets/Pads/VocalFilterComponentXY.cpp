/*
 * Keeps a knob position and two parameters in step. A drag is pulled into a circle, turned into
 * fractions of the size and written by WriteKnob, which then reads the parameters back through
 * UpdateViewFromModel. The Y parameter is 1 minus the knob's downward position, both when writing
 * and when reading. Reading happens only while the component is showing, so layout and visibility
 * changes trigger a fresh read.
 */
#include "jucevelmaralib/src/widgets/Pads/VocalFilterComponentXY.h"

#include "jucevelmaralib/src/widgets/Pads/PadParameters.h"
#include "jucevelmaralib/src/widgets/Pads/XYGeometry.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kKnobSize = 24.0f;
// The 8-bit type selects the 0 to 255 overload of juce::Colour::withAlpha; a float would select
// the one that takes 0 to 1.
constexpr std::uint8_t kDiscAlpha = 51;
constexpr std::uint8_t kKnobAlpha = 204;

}  // namespace

// The id count is checked while the IViewControlled base is built, before the body runs, so the
// other methods index mParamIds[0] and [1] without a check of their own.
VocalFilterComponentXY::VocalFilterComponentXY(const std::string& name,
                                               DeclarativeUI::IParameterControllerGenerator* generator,
                                               const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator,
                      RequireXYParams(paramIds, "VocalFilterComponentXY", name,
                                      "Velmara::JuceVelmaraLib::VocalFilterComponentXY::Create"),
                      this),
      mParamIds(paramIds)
{
    RegisterSlot<void()>("initcurrentxy", [this] { InitCurrentXY(); });
}

std::unique_ptr<DeclarativeUI::SmartComponent> VocalFilterComponentXY::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    return std::make_unique<VocalFilterComponentXY>(creation.title, creation.shared.controllerGenerator,
                                                    BoundParamIds(parameters));
}

void VocalFilterComponentXY::InitCurrentXY()
{
    // The exact comparison works because 0.5 is representable in a float. After the move the knob
    // is at 0.6, so a second call does nothing; the Y parameter ends at 0.4.
    if (mKnobX == 0.5f && mKnobY == 0.5f)
        WriteKnob(0.6f, 0.6f);
}

void VocalFilterComponentXY::WriteKnob(float knobX, float knobY)
{
    mKnobX = knobX;
    mKnobY = knobY;
    SetParamValue(mParamIds[0], knobX, false);
    SetParamValue(mParamIds[1], 1.0f - knobY, false);
    // Reads the values back so that the knob shows what the controllers hold. While the component
    // is not showing this returns early, and the two fields set above stand.
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void VocalFilterComponentXY::UpdateAfterChildrenLoading()
{
    // The height at this moment becomes scale 1 for Draw, so the component must have its size
    // before this call.
    mReferenceHeight = getHeight();
}

void VocalFilterComponentXY::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void VocalFilterComponentXY::visibilityChanged()
{
    SmartComponent::visibilityChanged();
    // Model changes that arrive while hidden are dropped by UpdateViewFromModel, so the knob has
    // to catch up here.
    if (isShowing())
        UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void VocalFilterComponentXY::UpdateViewFromModel(std::uint32_t)
{
    if (!isShowing())
        return;
    mKnobX = GetParamController(mParamIds[0])->GetValue();
    mKnobY = 1.0f - GetParamController(mParamIds[1])->GetValue();
    repaint();
}

void VocalFilterComponentXY::ResetAllParams(bool notify)
{
    IViewControlled::ResetAllParams(notify);
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i)
        if (auto* bound = dynamic_cast<IViewControlled*>(GetOwnedChildAt(i)))
            bound->ResetAllParams(notify);
}

void VocalFilterComponentXY::Draw(juce::Graphics& g)
{
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    // Before the children are built there is no reference height: draw at scale 1.
    const float scale = mReferenceHeight > 0 ? height / static_cast<float>(mReferenceHeight) : 1.0f;
    const float size = kKnobSize * scale;
    const juce::Colour colour = Foreground().GetColour();
    // Maps 0 to 1 onto the width less the knob, so the knob never crosses the edge: at width 100
    // and size 24, X = 1 puts its left at 76. At 0.5 its middle falls on 50, which makes the
    // ring's distance 0.
    const juce::Point<float> knob((width - size) * mKnobX, (height - size) * mKnobY);
    const juce::Point<float> centre(static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2));
    const float distance = centre.getDistanceFrom(knob + juce::Point<float>(size / 2, size / 2));
    const juce::Rectangle<float> ring(centre.x - distance, centre.y - distance, 2 * distance, 2 * distance);
    // A ring of radius 0 would still leave a dot of its stroke under the knob.
    if (distance > 0.0f) {
        g.setColour(colour);
        g.drawEllipse(ring, 2.0f * scale);
        g.setColour(colour.withAlpha(kDiscAlpha));
        g.fillEllipse(ring);
    }
    g.setColour(colour.withAlpha(kKnobAlpha));
    g.fillEllipse(knob.x, knob.y, size, size);
}

void VocalFilterComponentXY::mouseDown(const juce::MouseEvent& e)
{
    mPressed = true;
    SmartComponent::mouseDown(e);
}

void VocalFilterComponentXY::mouseUp(const juce::MouseEvent& e)
{
    mPressed = false;
    SmartComponent::mouseUp(e);
}

void VocalFilterComponentXY::mouseDrag(const juce::MouseEvent& e)
{
    if (!mPressed)
        return;
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    // An empty component would make the divisions below produce NaN or infinity.
    if (width > 0.0f && height > 0.0f) {
        const XYPointF inside = PullIntoCircle({e.position.x, e.position.y}, width, height);
        WriteKnob(inside.x / width, inside.y / height);
    }
    SmartComponent::mouseDrag(e);
}

}  // namespace Velmara::JuceVelmaraLib

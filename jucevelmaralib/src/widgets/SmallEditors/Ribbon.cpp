/*
 * Turns horizontal drags into offsets around a resting value and decides when and where the thumb
 * shows. A press opens a gesture and notes its snapped position, a drag writes values measured
 * from there, and a release writes the rest value, closes the gesture and starts the timer. When
 * the timer fires, Tick hides the thumb unless the strip is in use again or the value has moved.
 * The pressed, dragging and returning flags choose the source of the thumb's position.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/Ribbon.h"

#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kRestDelayMs = 1000;
constexpr float kRest = 0.5f;

}  // namespace

Ribbon::Ribbon(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
               const std::vector<int>& paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mParamId(paramIds.empty() ? -1 : paramIds.front()),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{}

Ribbon::~Ribbon()
{
    // The timer's callback holds this object's pointer, so it must not fire once destruction has
    // begun.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> Ribbon::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const std::string path = XMLUtils::GetRequiredStringAttribute(
        creation.shared, "image", &creation.node, creation.shared.GetPredefinedStyleNode(&creation.node), "");
    auto ribbon = std::make_unique<Ribbon>(creation.title, parameters.builder, ElementParamIds(parameters));
    if (!ribbon->SetImageAttributeFromPath(path, "image"))
        throw CException("Can't find image " + path + " for ribbon " + creation.title, "Ribbon::Create",
                         __LINE__);
    return ribbon;
}

RibbonStrip Ribbon::Strip() const
{
    // Built anew on each use, so a resize takes effect at once.
    return {getWidth(), GetImageFromAttribute("image").getWidth()};
}

float Ribbon::Value()
{
    // Without a bound parameter the value counts as rest, so the thumb can still time out.
    return BoundValue(*this, mParamId, kRest);
}

bool Ribbon::AtRest()
{
    // The tolerance absorbs float rounding in a value that has been through the parameter.
    return std::abs(Value() - kRest) <= 0.0001f;
}

void Ribbon::mouseDown(const juce::MouseEvent& e)
{
    ChangeGestures(*this, {mParamId}, true);
    mShown = true;
    mPressed = true;
    // Kept for the whole drag, because values are computed from the distance to this point and not
    // from the previous event.
    mPressX = Strip().SnapPress(e.position.x);
    repaint();
}

void Ribbon::mouseDrag(const juce::MouseEvent& e)
{
    mDragging = true;
    const RibbonStrip strip = Strip();
    // Stored before the write, so a redraw caused by the new value already finds the thumb under
    // the pointer.
    mThumbX = strip.ThumbAt(e.position.x);
    SetAllParamsValue(strip.ValueAt(e.position.x, mPressX), true);
}

void Ribbon::mouseUp(const juce::MouseEvent&)
{
    mDragging = false;
    mPressed = false;
    mReturning = true;
    repaint();
    // Comes before the gesture is closed, so the return to 0.5 belongs to the same gesture as the
    // drag.
    SetAllParamsValue(kRest, false);
    ChangeGestures(*this, {mParamId}, false);
    mTimer->Start(kRestDelayMs);
}

void Ribbon::Tick()
{
    // Makes the timer fire once per start.
    mTimer->Stop();
    // A press within the second, or a value changed from elsewhere, keeps the thumb; the next
    // release or return to rest starts a new countdown.
    if (mPressed || !AtRest())
        return;
    mShown = false;
    mPressX = -1;
    repaint();
}

void Ribbon::UpdateViewFromModel(std::uint32_t)
{
    mShown = true;
    mReturning = false;
    // During a press no countdown starts, even when a drag passes through 0.5.
    if (!mDragging && !mPressed && AtRest()) {
        mTimer->Start(kRestDelayMs);
        return;
    }
    repaint();
}

int Ribbon::GetThumbLeft()
{
    const RibbonStrip strip = Strip();
    if (mDragging)
        return mThumbX;
    // A press has not changed the value yet, so the thumb is placed from the press point; after a
    // release it stays there while mReturning is set.
    if (mPressed || mReturning)
        return strip.ThumbAt(static_cast<float>(mPressX));
    return strip.ThumbForValue(Value());
}

void Ribbon::Draw(juce::Graphics& g)
{
    const juce::Image image = GetImageFromAttribute("image");
    if (!mShown || !image.isValid())
        return;
    g.drawImage(image, GetThumbLeft(), 0, getHeight(), getHeight(), 0, 0, image.getWidth(),
                image.getHeight());
}

}  // namespace Velmara::JuceVelmaraLib

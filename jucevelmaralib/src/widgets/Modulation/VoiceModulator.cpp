/*
 * Lights child components when voice parameters change and puts them out again after a fixed time.
 * A model change enters through UpdateViewFromModel, which picks the multi or single rule; both
 * end in Light and Unlight, which swap the child's foreground colour. One timer, one saved colour
 * and one current child serve the whole row.
 */
#include "jucevelmaralib/src/widgets/Modulation/VoiceModulator.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

std::size_t VoiceChildOfValue(float value, std::size_t count)
{
    // Without this, count - 1 would wrap around and the remainder would divide by zero.
    if (count == 0)
        return 0;
    // Among 8 children 0.5 gives 3.5, rounded to 4, and 1.0 gives 7. The remainder matters above
    // 1: 1.2 gives 8.4, rounded to 8, which wraps to child 0.
    const auto rounded = static_cast<long>(std::lround(static_cast<double>(count - 1) * value));
    return static_cast<std::size_t>(rounded) % count;
}

VoiceModulator::VoiceModulator(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds, bool multiMode)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mFirstParamId(multiMode && !paramIds.empty() ? paramIds.front() : 0),
      mMultiMode(multiMode),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] {
          // Stopped first, so the lights are put out once per start.
          mTimer->Stop();
          UnlightAll();
      }))
{}

VoiceModulator::~VoiceModulator()
{
    // The timer's callback uses this object, so it must not fire once destruction has begun.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> VoiceModulator::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    // A parameter list selects multi mode; otherwise the single id is wrapped in a list of one.
    const bool multi = !attributes.paramIds.empty();
    auto widget = std::make_unique<VoiceModulator>(
        creation.title, attributes.builder,
        multi ? attributes.paramIds : std::vector<int>{attributes.paramId}, multi);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    widget->mActiveColour =
        AColour::ReadColourAttribute(&creation.node, "active-color", style, juce::Colour(), creation.shared);
    return widget;
}

void VoiceModulator::UpdateAfterChildrenLoading()
{
    mLit.assign(GetOwnedChildCount(), false);
}

void VoiceModulator::UpdateViewFromModel(std::uint32_t paramId)
{
    const std::size_t count = GetOwnedChildCount();
    // isShowing also needs visible parents and a window on the desktop, not just this component's
    // own flag.
    if (!isShowing() || count == 0)
        return;
    if (mLit.size() != count)
        mLit.assign(count, false);
    const int id = static_cast<int>(paramId);
    mMultiMode ? UpdateMulti(id, count) : UpdateSingle(id, count);
}

void VoiceModulator::UpdateMulti(int paramId, std::size_t count)
{
    // The child is the distance from the first id, so it matches the place in the list only when
    // the ids are consecutive: 22 with a first id of 20 gives child 2.
    const std::size_t child = static_cast<std::uint32_t>(paramId - mFirstParamId) % count;
    if (ValueOf(paramId) == 1.0f && !mLit[child])
        Light(child);
    else if (static_cast<int>(child) != mCurrentChild)
        Unlight(child);
    else
        mTimer->Start(kLightMs);
}

void VoiceModulator::UpdateSingle(int paramId, std::size_t count)
{
    UnlightAll();
    Light(VoiceChildOfValue(ValueOf(paramId), count));
}

void VoiceModulator::Light(std::size_t child)
{
    mTimer->Stop();
    SmartComponent& voice = *GetOwnedChildAt(child);
    // Has to be read before the active colour is set. The child must not be lit already, or the
    // active colour would be saved as its idle one; UpdateMulti checks this and UpdateSingle
    // unlights all first.
    mSavedColour = voice.Foreground().GetColour();
    voice.Foreground().SetColour(mActiveColour);
    voice.repaint();
    repaint();
    mLit[child] = true;
    mCurrentChild = static_cast<int>(child);
    mTimer->Start(kLightMs);
}

void VoiceModulator::Unlight(std::size_t child)
{
    // Keeps UnlightAll from painting the saved colour over children that were never lit.
    if (!mLit[child])
        return;
    mLit[child] = false;
    SmartComponent& voice = *GetOwnedChildAt(child);
    voice.Foreground().SetColour(mSavedColour);
    voice.repaint();
}

void VoiceModulator::UnlightAll()
{
    for (std::size_t child = 0; child < mLit.size() && child < GetOwnedChildCount(); ++child)
        Unlight(child);
}

float VoiceModulator::ValueOf(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    // A missing controller counts as 0, which lights nothing in multi mode and child 0 in single
    // mode.
    return controller != nullptr ? controller->GetNormalizedValue() : 0.0f;
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Adds an "IsDraggedOverByASource" signal to several kinds of component by deriving a template
 * from each of them. Create reads the view and the delay, then builds the matching instantiation.
 * A drag entering it emits at once or arms a timer, and leaving stops that timer.
 */
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragTarget.h"

#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"
#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

// The delay is kept here and the other arguments go on to the constructor of T, so each view can
// take its own. The signal is registered up front, not on demand.
template <typename T>
template <typename... Args>
ModulationDragTargetT<T>::ModulationDragTargetT(int delayMs, Args&&... viewArguments)
    : T(std::forward<Args>(viewArguments)...),
      mDelayMs(delayMs),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] {
          // One signal per entry: the timer is stopped before listeners run.
          mTimer->Stop();
          mDraggedOver();
      }))
{
    this->template RegisterSignal<void()>("IsDraggedOverByASource", &mDraggedOver);
}

template <typename T>
ModulationDragTargetT<T>::~ModulationDragTargetT()
{
    mTimer->Stop();
}

template <typename T>
bool ModulationDragTargetT<T>::isInterestedInDragSource(const SourceDetails& details)
{
    // Accepts any IDragSource, without comparing subsystems as ModulationDragSource does.
    return AsDragSource(details.sourceComponent.get()) != nullptr;
}

template <typename T>
void ModulationDragTargetT<T>::itemDragEnter(const SourceDetails& details)
{
    if (AsDragSource(details.sourceComponent.get()) == nullptr)
        return;
    // A delay of 0 emits inside the drag callback itself, while 200 emits only if the drag stays
    // for 200 ms.
    if (mDelayMs <= 0)
        mDraggedOver();
    else
        mTimer->Start(mDelayMs);
}

template <typename T>
void ModulationDragTargetT<T>::itemDragExit(const SourceDetails&)
{
    mTimer->Stop();
}

namespace {

std::unique_ptr<DeclarativeUI::SmartComponent> MakeButtonTarget(
    const DeclarativeUI::ComponentCreation& creation, int delay)
{
    // Only the button view reads toggle attributes: its constructor needs the toggleable flag, and
    // the rest is applied afterwards.
    const ButtonToggleAttributes attributes = Button::GetToggleAttribute(creation.node, creation.shared);
    auto button =
        std::make_unique<ModulationDragTargetT<Button>>(delay, creation.title, attributes.toggleable);
    button->SetToggleAttributes(attributes);
    return button;
}

}  // namespace

std::unique_ptr<DeclarativeUI::SmartComponent> ModulationDragTarget::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const std::string view = GetStyledStringAttribute(&creation.node, "view", style, "button");
    const int delay = XMLUtils::GetBoundedIntAttribute(&creation.node, style, "timer-delay", kDefaultDelayMs,
                                                       INT_MAX, creation.shared.numericConstants);
    // The names are matched exactly, including case, and anything else reaches the throw below.
    if (view == "button")
        return MakeButtonTarget(creation, delay);
    if (view == "smartcomponent")
        return std::make_unique<ModulationDragTargetT<DeclarativeUI::SmartComponent>>(delay, creation.title);
    if (view == "smartcomponentmousegroup")
        return std::make_unique<ModulationDragTargetT<DeclarativeUI::SmartComponentMouseGroup>>(
            delay, creation.title);
    throw CException("[ModulationDragTarget] Unsupported view: " + view +
                         ". You might need to implement it in ModulationDragTarget.h file first.",
                     "Velmara::JuceVelmaraLib::ModulationDragTarget::Create", __LINE__);
}

// The member definitions live in this .cpp, so other files can link only against the views
// instantiated here. The constructor is itself a template and is instantiated by the make_unique
// calls instead. A new view needs both a branch in Create and a line here.
template class ModulationDragTargetT<Button>;
template class ModulationDragTargetT<DeclarativeUI::SmartComponent>;
template class ModulationDragTargetT<DeclarativeUI::SmartComponentMouseGroup>;

}  // namespace Velmara::JuceVelmaraLib

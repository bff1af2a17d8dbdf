/*
 * Turns mouse gestures on the jacks into patch changes. The first drag event fixes a drag mode,
 * lights up the possible targets and lays out the one floating cable; later events move only that
 * cable's loose end. On release the jack under the pointer, the mode and the jack the drag began
 * on decide which input gets which index, and the drag state is cleared. Jacks are known by their
 * position in the input and output lists, so those positions must stay stable while the manager
 * lives.
 */
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Pads/Cable.h"
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// The colour of a cable drawn from an input whose index has no output jack.
constexpr std::uint32_t kUnpatchedCableColour = 0xffa0a0a0;

// Gives the jack's place in the list, or -1. The explicit null test matters because the slot of a
// deleted jack holds null, which a search for a null component would otherwise match.
template <typename Jack>
int IndexIn(const std::vector<Jack*>& jacks, const juce::Component* component)
{
    const auto found = std::find(jacks.begin(), jacks.end(), component);
    return component != nullptr && found != jacks.end() ? static_cast<int>(found - jacks.begin()) : -1;
}

template <typename Jack>
void Highlight(const std::vector<Jack*>& jacks, bool on)
{
    for (Jack* jack : jacks)
        if (jack != nullptr) {
            // The border is set only when it changes, but the jack is repainted either way.
            if (jack->HasBorder() != on)
                jack->SetBorder(on);
            jack->repaint();
        }
}

}  // namespace

int CableManager::InputIndexOf(const juce::Component* component) const
{
    return IndexIn(mInputs, component);
}

int CableManager::OutputIndexOf(const juce::Component* component) const
{
    return IndexIn(mOutputs, component);
}

void CableManager::HighlightInputs(bool on)
{
    Highlight(mInputs, on);
}

void CableManager::HighlightOutputs(bool on)
{
    Highlight(mOutputs, on);
}

void CableManager::MouseDragged(DeclarativeUI::SmartComponent* jack, const juce::MouseEvent& e)
{
    // Right-button gestures belong to the menus opened in ComponentClicked.
    if (e.mods.isRightButtonDown())
        return;
    const juce::Point<int> mouse = e.getEventRelativeTo(this).getPosition();
    EmitDraggedY(mouse.y);
    // Once a mode is set, the start branches below are skipped, so a gesture disconnects its input
    // only once.
    if (mDragMode != DragMode::none) {
        mCurrentCable->MoveEnd(mouse);
        mCurrentCable->Refresh();
        return;
    }
    if (const int output = OutputIndexOf(jack); output >= 0)
        StartDragFromOutput(*mOutputs[static_cast<std::size_t>(output)], mouse);
    else if (const int input = InputIndexOf(jack); input >= 0)
        StartDragFromInput(input, mouse);
    else
        return;
    mCurrentCable->GetStyle().setVisible(true);
}

void CableManager::EmitDraggedY(int y)
{
    DeclarativeUI::SignalSlotEntry entry;
    if (GetSignal(entry, "ComponentDraggedY"))
        (*boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value))(y);
}

void CableManager::StartDragFromOutput(CableOutput& output, juce::Point<int> mouse)
{
    mDragMode = DragMode::fromOutput;
    HighlightInputs(true);
    mCurrentCable->GetStyle().SetColour(juce::Colour(output.GetCableColour()));
    mCurrentCable->Reset(CentreOf(output), mouse);
}

// A connection index without an output jack behind it counts as unconnected: there is no jack to
// hang the cable from nor a colour to read.
void CableManager::StartDragFromInput(int input, juce::Point<int> mouse)
{
    // Must be read before the Connect at the end overwrites the parameter; MouseUp needs the old
    // index to give it to another input.
    const int k = GetConnection(input);
    mPickedIndex = k;
    CableOutput* output = OutputAt(k);
    mCurrentCable->GetStyle().SetColour(
        juce::Colour(output != nullptr ? output->GetCableColour() : kUnpatchedCableColour));
    // An index at or below the none-index counts as unconnected even when an output jack sits
    // there, so the drag then looks for an output instead of an input.
    if (k > mNoneIndex && output != nullptr) {
        mDragMode = DragMode::pickedUp;
        mCurrentCable->Reset(CentreOf(*output), mouse);
        HighlightInputs(true);
    } else {
        mDragMode = DragMode::fromUnconnectedInput;
        mCurrentCable->Reset(CentreOf(*mInputs[static_cast<std::size_t>(input)]), mouse);
        HighlightOutputs(true);
    }
    mCurrentCable->Refresh();
    // The input is disconnected as soon as the drag starts. An input at index 1 with none-index 0
    // goes to 0 here, and a cable dropped on no jack stays unplugged.
    Connect(input, mNoneIndex);
}

void CableManager::MouseUp(DeclarativeUI::SmartComponent* jack, const juce::MouseEvent& e)
{
    mTimer->Start(kTickMs);
    if (mDragMode == DragMode::none)
        return;
    // A release over no jack gives null, for which both index lookups return -1, so no branch
    // below connects anything.
    juce::Component* target = JackAt(e.getEventRelativeTo(this).getPosition());
    const int targetInput = InputIndexOf(target);
    if (mDragMode == DragMode::fromUnconnectedInput && OutputIndexOf(target) >= 0 && InputIndexOf(jack) >= 0)
        Connect(InputIndexOf(jack), OutputIndexOf(target));
    else if (mDragMode == DragMode::pickedUp && targetInput >= 0)
        Connect(targetInput, mPickedIndex);
    else if (mDragMode == DragMode::fromOutput && targetInput >= 0 && OutputIndexOf(jack) >= 0)
        Connect(targetInput, OutputIndexOf(jack));
    HighlightInputs(false);
    HighlightOutputs(false);
    mCurrentCable->GetStyle().setVisible(false);
    mDragMode = DragMode::none;
}

// The jack under the point, or holding the component under it.
juce::Component* CableManager::JackAt(juce::Point<int> mouse)
{
    // The deepest component under the point may be a child of a jack, so the search climbs its
    // parents and stops at the manager.
    for (juce::Component* c = getComponentAt(mouse); c != nullptr && c != this; c = c->getParentComponent())
        if (InputIndexOf(c) >= 0 || OutputIndexOf(c) >= 0)
            return c;
    return nullptr;
}

void CableManager::VisibilityChanged(DeclarativeUI::SmartComponent* jack, bool visible)
{
    // A jack hidden while the manager itself is hidden or not on screen keeps its connection.
    if (visible || !isVisible() || !isShowing())
        return;
    if (const int input = InputIndexOf(jack); input >= 0)
        Connect(input, mNoneIndex);
    // One output can feed several inputs, so the scan does not stop at the first match.
    if (const int output = OutputIndexOf(jack); output >= 0)
        for (int i = 0; i < static_cast<int>(mInputs.size()); ++i)
            if (GetConnection(i) == output)
                Connect(i, mNoneIndex);
}

void CableManager::ComponentDeleted(DeclarativeUI::SmartComponent* jack)
{
    // The slot is nulled rather than erased: erasing would shift the later jacks away from their
    // parameters and connection indices.
    const auto forget = [jack](auto& jacks) {
        for (auto*& entry : jacks)
            if (entry != nullptr && static_cast<DeclarativeUI::SmartComponent*>(entry) == jack)
                entry = nullptr;
    };
    forget(mInputs);
    forget(mOutputs);
}

}  // namespace Velmara::JuceVelmaraLib

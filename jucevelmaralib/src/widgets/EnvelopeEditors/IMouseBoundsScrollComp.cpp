/*
 * Stores the latest point drag, with its own copy of the mouse event, for callers to read back
 * later.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMouseBoundsScrollComp.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

IMouseBoundsScrollComp::IMouseBoundsScrollComp() = default;
// Destroying the unique_ptr needs the complete juce::MouseEvent, which the header only
// forward-declares.
IMouseBoundsScrollComp::~IMouseBoundsScrollComp() = default;

void IMouseBoundsScrollComp::RecordDrag(int x, int index, const juce::MouseEvent& event)
{
    mLastDraggedX = x;
    mLastDraggedIndex = index;
    mLastDrag = std::make_unique<juce::MouseEvent>(event);
}

}  // namespace Velmara::JuceVelmaraLib

/*
 * Forwards the calls of a sidechain drop zone to one source editor. It keeps no state of its own:
 * the knob entries, provisional sidechain, drag flag and colours are all read from or written to
 * the editor behind mEditor, so a change made here is at once the editor's own.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorSidechain.h"

#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamLayout.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorBase.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

bool SourceEditorSidechain::IsSubsystemEditor() const
{
    return mEditor.subsystem;
}

IModulationEditor& SourceEditorSidechain::GetEditor()
{
    return mEditor;
}

// Scans the editor's current knob entries, so a source that has no entry counts as having no
// sidechain, as does an empty list.
bool SourceEditorSidechain::HasSidechainOn(std::uint8_t source) const
{
    const std::vector<KnobEntry>& entries = mEditor.GetKnobEntries();
    return std::any_of(entries.begin(), entries.end(), [source](const KnobEntry& entry) {
        return entry.source == source && entry.hasSidechain;
    });
}

std::optional<int> SourceEditorSidechain::AssignSidechain(std::uint8_t source, std::uint32_t destination,
                                                          std::uint8_t sidechain)
{
    return mEditor.AssignSidechain(source, destination, sidechain);
}

void SourceEditorSidechain::UnassignSidechain(int paramId)
{
    mEditor.UnassignSidechain(paramId);
}

std::optional<int> SourceEditorSidechain::GetProvisionalSidechain() const
{
    return mEditor.GetProvisionalSidechain();
}

void SourceEditorSidechain::SetProvisionalSidechain(std::optional<int> paramId)
{
    mEditor.SetProvisionalSidechain(paramId);
}

void SourceEditorSidechain::SetSourceDragInProgress(bool inProgress)
{
    mEditor.SetSourceDragInProgress(inProgress);
}

void SourceEditorSidechain::EndSidechainDrag()
{
    mEditor.EndSidechainDrag();
}

std::optional<juce::Colour> SourceEditorSidechain::GetSourceColour(std::uint8_t source) const
{
    // A source number past the end of the colour list gives an empty result instead of an
    // out-of-range read.
    if (source < mEditor.srcColours.size())
        return mEditor.srcColours[source];
    return std::nullopt;
}

}  // namespace Velmara::JuceVelmaraLib

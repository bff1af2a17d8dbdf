/*
 * Lets a dragged source try out a sidechain on the modulation under the pointer. Entering assigns
 * it through ISidechainEditor and stores the result there as the provisional sidechain; leaving
 * undoes exactly that assignment, and dropping forgets that it was provisional, which keeps it.
 * The zone itself holds just its source and looks, so it has to be given its source and bounds
 * before it is shown.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SidechainDropZone.h"

#include "jucevelmaralib/src/ModulationQuickEdit/IDragSource.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ISidechainEditor.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kAllCorners = 15;

}  // namespace

SidechainDropZone::SidechainDropZone(const std::string& name, ISidechainEditor& editor, int circleSize,
                                     juce::Colour background)
    : SmartComponent(name),
      mEditor(editor),
      mCircle(AddOwnedChild(std::make_unique<DeclarativeUI::SmartComponent>(name + " Zone"))),
      mCircleSize(circleSize),
      mBackground(background)
{
    // The circle inherits what it does not set (its border colour) from the zone.
    mCircle->SetParent(this);
    // AddOwnedChild has taken the ownership, so mCircle is a plain pointer that lives as long as
    // the zone.
    addAndMakeVisible(mCircle);
}

void SidechainDropZone::setVisible(bool visible)
{
    SmartComponent::setVisible(visible);
    if (!visible)
        return;
    // Scale and size are read at each showing, so bounds must be set first. A circle size of 30 at
    // scale 1.5 gives a diameter of 45, a corner radius of 22.5 and a border of 2.25.
    const int diameter = static_cast<int>(GetScaleFactor() * static_cast<float>(mCircleSize));
    mCircle->Background().SetColour(mBackground);
    mCircle->SetRoundedCorners(kAllCorners);
    mCircle->SetRoundedCornersSize(static_cast<float>(diameter) / 2.0f);
    mCircle->Border().SetThickness(0.05f * static_cast<float>(diameter));
    mCircle->setBounds((getWidth() - diameter) / 2, getHeight() - diameter, diameter, diameter);
}

bool SidechainDropZone::isInterestedInDragSource(const SourceDetails& details)
{
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    // Both sides must agree, so a subsystem source is refused by a main editor and the other way
    // round.
    return source != nullptr && source->IsSubsystemSource() == mEditor.IsSubsystemEditor();
}

void SidechainDropZone::itemDragEnter(const SourceDetails& details)
{
    const IDragSource* source = AsDragSource(details.sourceComponent.get());
    if (source == nullptr)
        return;
    const std::uint8_t sidechain = source->GetSourceIndex();
    // An existing sidechain is left alone and nothing becomes provisional, so leaving the zone
    // can't remove it.
    if (!mEditor.HasSidechainOn(mSource)) {
        const auto destination = static_cast<std::uint32_t>(mEditor.GetEditor().GetCurrentIndex());
        mEditor.SetProvisionalSidechain(mEditor.AssignSidechain(mSource, destination, sidechain));
    }
    if (const std::optional<juce::Colour> colour = mEditor.GetSourceColour(sidechain)) {
        mCircle->Background().SetColour(colour->withAlpha(static_cast<juce::uint8>(128)));
        mCircle->repaint();
    }
}

void SidechainDropZone::itemDragExit(const SourceDetails&)
{
    // Empty when entering assigned nothing; then just the colour is put back.
    if (const std::optional<int> provisional = mEditor.GetProvisionalSidechain()) {
        mEditor.UnassignSidechain(*provisional);
        mEditor.SetProvisionalSidechain(std::nullopt);
    }
    mCircle->Background().SetColour(mBackground);
    mCircle->repaint();
}

void SidechainDropZone::itemDropped(const SourceDetails&)
{
    mEditor.GetEditor().Refresh();
    mEditor.SetSourceDragInProgress(false);
    mEditor.EndSidechainDrag();
    // Without this a later itemDragExit would unassign the sidechain that was just dropped.
    mEditor.SetProvisionalSidechain(std::nullopt);
}

}  // namespace Velmara::JuceVelmaraLib

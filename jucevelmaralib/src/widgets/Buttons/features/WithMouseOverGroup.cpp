/*
 * Keeps a group hover flag for the button, fed by a mouse listener that SetAttributes creates and
 * attaches; each change of the pointer's group state stores the flag and repaints the button.
 */
#include "jucevelmaralib/src/widgets/Buttons/features/WithMouseOverGroup.h"

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

namespace Velmara::JuceVelmaraLib {

WithMouseOverGroup::MouseOverListener::MouseOverListener(WithMouseOverGroup& feature)
    : MouseEnterGroup(feature.GetButton()), mFeature(feature)
{}

void WithMouseOverGroup::MouseOverListener::GroupEntered(const juce::MouseEvent& /*event*/)
{
    mFeature.SetGroupHovered(true);
}

void WithMouseOverGroup::MouseOverListener::GroupExited(const juce::MouseEvent& /*event*/)
{
    mFeature.SetGroupHovered(false);
}

WithMouseOverGroup::~WithMouseOverGroup()
{
    Detach();
}

void WithMouseOverGroup::Detach()
{
    // The component keeps only a raw pointer to the listener, so it has to be removed before
    // reset() destroys it. mWatched is set whenever mListener exists, and without a listener
    // nothing happens.
    if (mListener)
        mWatched->removeMouseListener(&mListener->GetMouseListener());
    mListener.reset();
}

void WithMouseOverGroup::SetAttributes(const XmlNode& /*node*/, const XmlNode* /*style*/,
                                       DeclarativeUI::SShared& /*shared*/)
{
    Detach();
    mListener = std::make_unique<MouseOverListener>(*this);
    // A listener of the button hears the events of all its nested children as well.
    mWatched = &GetButton();
    mWatched->addMouseListener(&mListener->GetMouseListener(), true);
}

void WithMouseOverGroup::SetGroupHovered(bool hovered)
{
    mGroupHovered = hovered;
    GetButton().repaint();
}

}  // namespace Velmara::JuceVelmaraLib

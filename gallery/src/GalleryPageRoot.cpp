/*
 * Climbs from parent to parent and stops below the first one that is no SmartComponent, or at the
 * top.
 */
#include "gallery/src/GalleryPageRoot.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::Gallery {

juce::Component& PageRoot(juce::Component& component)
{
    juce::Component* root = &component;
    while (dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent*>(root->getParentComponent()) !=
           nullptr)
        root = root->getParentComponent();
    return *root;
}

}  // namespace Velmara::Gallery

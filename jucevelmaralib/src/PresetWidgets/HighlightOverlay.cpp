/*
 * Paints a dimming colour over the overlay's bounds, leaving out the rectangles of tipped
 * containers and LEDs. The area is worked out anew at each Draw from the current bounds, tips and
 * visibility, with nothing cached. Containers add and remove themselves as plain pointers, while
 * LEDs are kept as names by Create and resolved once the whole GUI is loaded.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightOverlay.h"

#include "jucevelmaralib/src/PresetWidgets/HighlightContainer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "declarativecore/SShared.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// Visible with every ancestor, and not in a minimised window. A component of no window counts as
// showing: the overlay over it is not drawn either.
bool IsShowingInItsWindow(const juce::Component& component)
{
    // The climb ends at the topmost ancestor, which is the one asked for the window; a hidden
    // component on the way settles the answer at once.
    const juce::Component* top = &component;
    for (const juce::Component* c = &component; c != nullptr; c = c->getParentComponent()) {
        if (!c->isVisible())
            return false;
        top = c;
    }
    const juce::ComponentPeer* peer = top->getPeer();
    return peer == nullptr || !peer->isMinimised();
}

}  // namespace

HighlightOverlay::HighlightOverlay(const std::string& name) : OpenGLRenderedSmartComponent(name) {}

std::unique_ptr<DeclarativeUI::SmartComponent> HighlightOverlay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    if (creation.title != kName)
        VELMARA_THROW(std::string("highlight_overlay") + ": must be named " + kName);
    auto overlay = std::make_unique<HighlightOverlay>(creation.title);
    overlay->mLedNames = creation.shared.GetStyledAttributeList(
        &creation.node, creation.shared.GetPredefinedStyleNode(&creation.node), "leds", ",");
    return overlay;
}

void HighlightOverlay::RegisterContainer(HighlightContainer* container)
{
    mContainers.push_back(container);
}

void HighlightOverlay::UnregisterContainer(HighlightContainer* container)
{
    // Removes every equal entry and does nothing for an unknown one. It has to happen before the
    // container dies, as drawing dereferences these pointers.
    std::erase(mContainers, container);
}

void HighlightOverlay::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    OpenGLRenderedSmartComponent::InitAfterAllGUILoaded(shared);
    // Keeps a repeated call from listing the LEDs twice.
    mLeds.clear();
    for (const std::string& name : mLedNames)
        mLeds.emplace_back(shared.GetRequiredComponent(name, "highlight_overlay"));
}

void HighlightOverlay::Show()
{
    setAlwaysOnTop(true);
    setVisible(true);
}

void HighlightOverlay::Hide()
{
    setAlwaysOnTop(false);
    setVisible(false);
}

juce::RectangleList<int> HighlightOverlay::GetDimmedArea() const
{
    juce::RectangleList<int> area;
    if (!getLocalBounds().isEmpty())
        area.add(getLocalBounds());
    ExcludeHighlightedAreas(area);
    return area;
}

void HighlightOverlay::ExcludeHighlightedAreas(juce::RectangleList<int>& area) const
{
    for (HighlightContainer* container : mContainers)
        if (container->HasTip())
            Exclude(area, *container);
    // The safe pointers turn null when an LED is deleted, hence the test at each use.
    for (const auto& led : mLeds)
        if (led != nullptr)
            Exclude(area, *led);
}

void HighlightOverlay::Exclude(juce::RectangleList<int>& area, const juce::Component& component) const
{
    if (!IsShowingInItsWindow(component))
        return;
    // The bounds are converted to the overlay's coordinates first, as the component may have
    // another parent. Taking a 20 x 20 LED out of a 100 x 50 overlay leaves 4600 of 5000 pixels;
    // overlapping rectangles are simply cut once.
    area.subtract(getLocalArea(&component, component.getLocalBounds()));
}

void HighlightOverlay::Draw(juce::Graphics& g)
{
    const juce::Colour colour = FindStateStyle().Background().GetColour();
    // Returns before the area is computed, since a transparent fill would show nothing.
    if (colour.isTransparent())
        return;
    g.setColour(colour);
    g.fillRectList(GetDimmedArea());
}

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class HighlightContainer;

// The layer that dims the interface around the sound-design tips (element "highlight_overlay",
// which must be named "Highlight Overlay"; "leds": comma-separated names of components that stay
// undimmed whenever they are showing). It fills its area with its background colour except the
// bounds of every showing container that holds a tip and of every showing LED. It must come before
// the containers in the GUI description, since they register with it as they are created. When it
// shows is the GUI description's choice, through Show and Hide.
class HighlightOverlay : public OpenGLRenderedSmartComponent {
public:
    static constexpr const char* kName = "Highlight Overlay";

    explicit HighlightOverlay(const std::string& name);

    // Throws CException when the element names the overlay otherwise.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Appends a container (not owned; it unregisters as it goes).
    void RegisterContainer(HighlightContainer* container);
    void UnregisterContainer(HighlightContainer* container);
    // Every LED name must name a built component, else CException.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void Draw(juce::Graphics& g) override;
    // Always on top while shown.
    void Show() override;
    void Hide() override;

    // The overlay's own area less the showing tipped containers and LEDs, in its coordinates.
    juce::RectangleList<int> GetDimmedArea() const;
    const std::vector<HighlightContainer*>& GetContainers() const { return mContainers; }

private:
    void ExcludeHighlightedAreas(juce::RectangleList<int>& area) const;
    void Exclude(juce::RectangleList<int>& area, const juce::Component& component) const;

    std::vector<HighlightContainer*> mContainers;
    std::vector<std::string> mLedNames;
    std::vector<juce::Component::SafePointer<juce::Component>> mLeds;
};

}  // namespace Velmara::JuceVelmaraLib

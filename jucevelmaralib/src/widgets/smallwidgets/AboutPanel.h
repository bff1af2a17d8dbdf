#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The processor architecture of this build, as the about panel shows it ("x86_64", "aarch64").
std::string BuildArchitecture();
// "<compiler date>-<compiler time>_" then the product's build number, or "DEVBUILD" when the
// product is unknown or has none.
std::string BuildTimeText(std::int32_t product);

// A top-level panel (element "aboutpanel") that fills its children <name>_Version, _Name,
// _BuildArch and _BuildTime, when they show no text yet, once the GUI is loaded; a click on
// <name>_Content or <name>_ScrollableContent hides it.
class AboutPanel : public ATopLevelComponent {
public:
    explicit AboutPanel(const std::string& name);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

private:
    DeclarativeUI::SmartComponent* mContent = nullptr;
    DeclarativeUI::SmartComponent* mScrollableContent = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib

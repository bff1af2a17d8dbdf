#pragma once

#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// What the "window" creator reads; the colours default to named colours of the theme.
struct AWindowOptions {
    AWindowOptions();

    std::string title;
    int titleHeight = 26;
    bool showCloseButton = true;
    juce::Colour titleBackgroundColour;
    juce::Colour titleTextColour;
    juce::Colour closeButtonHoverColour{0x00ffffffu};
    juce::Colour separatorColour;
    float titleTextX = -1.0f;
    int closeButtonSize = 0;
};

// A top-level component with a title bar: the title, an optional separator line and a close
// button (a momentary Button). It is never dragged: its place comes from its reference or from centring.
class AWindow : public ATopLevelComponent {
public:
    AWindow(const std::string& name, const AWindowOptions& options);

    // "window": the options, the window, then InitFromNode.
    static std::unique_ptr<AWindow> Create(XmlNode& node, const std::string& title,
                                           DeclarativeUI::SShared& shared);
    // "window-title" is required; the other attributes keep the defaults when absent.
    static void ReadWindowOptions(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared,
                                  AWindowOptions& options);

    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    Button& GetCloseButton() { return *mCloseButton; }
    const AWindowOptions& GetOptions() const { return mOptions; }

private:
    int CloseButtonSide() const;

    AWindowOptions mOptions;
    float mTitleRatio = 0.0f;
    Button* mCloseButton = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib

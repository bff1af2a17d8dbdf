#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IResizableView;

// What a window resizer adds to the view when switched on, at scale 1, and the view it resizes
// (null when the build's root is no resizable view).
struct ResizerAttributes {
    int widthResize = 0;
    int heightResize = 0;
    IResizableView* view = nullptr;
};

// "width-resize" and "height-resize" of the element, then of its predefined style.
ResizerAttributes ReadResizerAttributes(XmlNode& node, DeclarativeUI::SShared& shared);

// Grows the root view by its amounts when switched on and shrinks it when switched off; after a
// resolution change a switched-on resizer grows the view again.
class IWindowResizer : public ResizerAttributes,
                       public DeclarativeUI::IResolutionListener,
                       private juce::Timer {
public:
    static constexpr int kRetryMs = 50;

    explicit IWindowResizer(const ResizerAttributes& attributes) : ResizerAttributes(attributes) {}
    ~IWindowResizer() override { stopTimer(); }

    void Resize(bool grow);
    virtual bool GetResizerToggleState() const = 0;
    virtual void OnResolutionChanged();
    void ResolutionChanged() override { OnResolutionChanged(); }
    // The retry of a resize asked for without a view; the JUCE timer calls it, tests call it directly.
    void timerCallback() override;
    bool IsPending() const { return mPending; }
    bool IsRetrying() const { return isTimerRunning(); }

private:
    bool mPending = false;
};

// "windowresizerbutton": a toggle that resizes the view as it switches. A click toggles it.
class WindowResizerButton : public DeclarativeUI::SmartComponent,
                            public DeclarativeUI::ISmartComponentListener,
                            public IWindowResizer {
public:
    WindowResizerButton(const std::string& title, const ResizerAttributes& attributes);
    ~WindowResizerButton() override;

    static std::unique_ptr<WindowResizerButton> Create(XmlNode& node, const std::string& title,
                                                       DeclarativeUI::SShared& shared);

    bool GetToggleState() const { return mToggleState; }
    // A change is reported to ComponentChanged once the GUI is loaded.
    void SetToggleState(bool on);
    bool GetResizerToggleState() const override { return mToggleState; }

    // Listens to itself, then re-applies its growth when it is on.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;

private:
    bool mToggleState = false;
};

}  // namespace Velmara::JuceVelmaraLib

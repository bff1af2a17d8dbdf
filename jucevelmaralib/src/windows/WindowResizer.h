#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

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

// "windowresizerbutton": a toggle button that resizes the view as it switches.
class WindowResizerButton : public Button,
                            public DeclarativeUI::ISmartComponentListener,
                            public IWindowResizer {
public:
    WindowResizerButton(const std::string& title, const ResizerAttributes& attributes);
    ~WindowResizerButton() override;

    static std::unique_ptr<WindowResizerButton> Create(XmlNode& node, const std::string& title,
                                                       DeclarativeUI::SShared& shared);

    bool GetResizerToggleState() const override { return GetToggleState(); }
    // Listens to its own toggle changes, then re-applies its growth when it is on.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;
};

// "windowresizerbuttoncontrolled": the same resizer on a button bound to a parameter, so the view
// follows the parameter's value.
class WindowResizerButtonControlled : public ButtonControlled,
                                      public DeclarativeUI::ISmartComponentListener,
                                      public IWindowResizer {
public:
    WindowResizerButtonControlled(const std::string& title, bool toggleable,
                                  DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
                                  const ResizerAttributes& attributes);
    ~WindowResizerButtonControlled() override;

    static std::unique_ptr<WindowResizerButtonControlled> Create(
        const DeclarativeUI::ComponentCreation& creation);

    bool GetResizerToggleState() const override { return GetToggleState(); }
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;
};

}  // namespace Velmara::JuceVelmaraLib

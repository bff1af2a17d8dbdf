#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamLayout.h"
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The sizes every quick editor reads from its element (or its "predefined-style"): "nb-src" and
// "nb-dest" are required, "src-limit" (the modulations one destination can receive) defaults to
// "nb-src". A missing required one throws "Attribute (<name>) required not defined".
struct ModulationEditorAttributes {
    ModulationEditorAttributes(const XmlNode& node, const XmlNode* style,
                               const DeclarativeUI::SShared& shared);

    ModulationCounts Counts() const { return {nbSrc, nbDest, srcLimit}; }

    std::uint32_t nbSrc = 0;
    std::uint32_t srcLimit = 0;
    std::uint32_t nbDest = 0;
};

// The base of the modulation quick editors: a popup that belongs to the source or destination the
// mouse rests on (its owner), opens 50 ms after the mouse settles on the owner, stays open while the
// mouse moves between the owner's drop area and the popup, and closes 50 ms after it left both.
// Concrete editors fill and place the popup in Refresh. The editor never owns its owner.
// Signal "OwnerChanged" (no arguments): a different owner was set.
class IModulationEditor : public OpenGLRenderedSmartComponent,
                          public MouseEnterGroup,
                          public ModulationEditorAttributes {
public:
    // What the editor needs of the component it belongs to (a drag source or drop destination).
    class OwnerComp {
    public:
        virtual bool IsOwnerHovered() const = 0;
        // The owner's source or destination index.
        virtual int GetIndex() const = 0;
        // In the coordinates of the editor's parent: where the editor places itself, and where
        // leaving the editor does not hide it.
        virtual juce::Rectangle<int> GetDropArea() const = 0;
        virtual ~OwnerComp() = default;
        virtual juce::Component* AsComponent() = 0;
    };

    // The timers of the popup; concrete editors add their own ids after these.
    enum TimerId { kShowTimer = 0, kHideTimer = 1, kTimerCount = 5 };
    static constexpr int kShowHideDelayMs = 50;

    IModulationEditor(const std::string& name, const XmlNode& node, const XmlNode* style,
                      const DeclarativeUI::SShared& shared);
    ~IModulationEditor() override;

    // The mouse entered an owner: a new owner hides the popup at once (and emits "OwnerChanged");
    // the popup is refreshed 50 ms later if the owner or the popup is still hovered.
    void SetOwner(OwnerComp* owner);
    // The mouse left an owner or the popup: hides it 50 ms later unless one of them is hovered.
    void ScheduleHide();
    // Rebuilds and places the popup, then shows or hides it.
    virtual void Refresh() = 0;

    OwnerComp* GetOwner() const { return mOwner; }
    int GetCurrentIndex() const { return mCurrentIndex; }
    juce::Rectangle<int> GetDropArea() const { return mDropArea; }
    bool IsHovered() const override { return mHovered; }

    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;
    bool RegisterSignalOnDemand(const std::string& name) override;

protected:
    // Called once for each start of a timer, which is stopped after the call.
    virtual void timerCallback(int timerId);
    void StartTimer(int timerId, int intervalMs);
    void StopTimer(int timerId);
    bool IsTimerRunning(int timerId) const;

private:
    void TimerFired(int timerId);

    OwnerComp* mOwner = nullptr;
    juce::Rectangle<int> mDropArea;
    int mCurrentIndex = 0;
    bool mHovered = false;
    std::unique_ptr<boost::signals2::signal<void()>> mOwnerChangedSignal;
    std::array<std::unique_ptr<DeclarativeUI::IWidgetTimer>, kTimerCount> mTimers;
};

}  // namespace Velmara::JuceVelmaraLib

#pragma once

#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <boost/signals2/signal.hpp>

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A component whose whole area, children included, has one debounced hover state: "MouseEnterVoid",
// "MouseExitVoid" and "MouseIsOverGroup" (1 or 0), each created when first asked for.
// "DisableMouseEvents" (int) stops the signals, not the tracking.
class SmartComponentMouseGroup : public SmartComponent, public MouseEnterGroup {
public:
    explicit SmartComponentMouseGroup(const std::string& name);
    ~SmartComponentMouseGroup() override;

    void GroupEntered(const juce::MouseEvent& event) override;
    void GroupExited(const juce::MouseEvent& event) override;
    bool RegisterSignalOnDemand(const std::string& name) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    // Starts connected slots from the not-over state.
    void InitAfterAllGUILoaded(SShared& shared) override;
    bool AreMouseEventsEnabled() const { return mMouseEventsEnabled; }

private:
    void Notify(bool over);

    bool mMouseEventsEnabled = true;
    std::unique_ptr<boost::signals2::signal<void()>> mEnterSignal;
    std::unique_ptr<boost::signals2::signal<void()>> mExitSignal;
    std::unique_ptr<boost::signals2::signal<void(int)>> mIsOverSignal;
};

// The drag-and-drop counterpart: "ItemDragEnterVoid", "ItemDragExitVoid" and "ItemDragIsOverGroup".
// An exit counts only when the drag's pointer left the group's area, so moving onto a nested drop
// target keeps the group over.
class DropComponentMouseGroup : public SmartComponent, public juce::DragAndDropTarget {
public:
    explicit DropComponentMouseGroup(const std::string& name);
    ~DropComponentMouseGroup() override;

    bool isInterestedInDragSource(const SourceDetails&) override { return true; }
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails&) override {}
    bool shouldDrawDragImageWhenOver() override { return true; }
    bool RegisterSignalOnDemand(const std::string& name) override;
    void InitAfterAllGUILoaded(SShared& shared) override;
    bool IsDragOver() const { return mDragOver; }

protected:
    // Whether the pointer of the drag (the mouse source whose button is down, else the main one) is
    // inside the group's area on the screen.
    virtual bool IsDragInside() const;

private:
    bool mDragOver = false;
    std::unique_ptr<boost::signals2::signal<void()>> mEnterSignal;
    std::unique_ptr<boost::signals2::signal<void()>> mExitSignal;
    std::unique_ptr<boost::signals2::signal<void(int)>> mIsOverSignal;
};

// A container that paints its own looks above its children instead of below them.
class SmartComponentOver : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
    void Draw(juce::Graphics&) override {}
    void DrawOverlay(juce::Graphics& g) override;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI

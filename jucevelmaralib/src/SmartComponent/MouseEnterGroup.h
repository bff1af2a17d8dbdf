#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace Velmara::JuceVelmaraLib {

// Turns the enter and exit events of a component and of all its descendants into one group
// state. The events only record the latest state; a posted update compares it with the state last
// reported, so crossing from the group onto a child (or between children) reports nothing and
// only a real entry into or exit from the whole area calls a hook, once, with the last event.
class MouseEnterGroup {
public:
    explicit MouseEnterGroup(juce::Component& groupComponent);
    virtual ~MouseEnterGroup();
    MouseEnterGroup(const MouseEnterGroup&) = delete;
    MouseEnterGroup& operator=(const MouseEnterGroup&) = delete;

    virtual void GroupEntered(const juce::MouseEvent& /*event*/) {}
    virtual void GroupExited(const juce::MouseEvent& /*event*/) {}

    bool IsOverGroup() const { return mNotifiedState; }
    // The listener attached to the group component and its descendants.
    juce::MouseListener& GetMouseListener() { return mHelper; }
    // Runs a posted update now instead of waiting for the message loop.
    void DeliverPendingUpdate() { mHelper.handleUpdateNowIfNeeded(); }

private:
    class Helper : public juce::MouseListener, public juce::AsyncUpdater {
    public:
        explicit Helper(MouseEnterGroup& group) : mGroup(group) {}
        void mouseEnter(const juce::MouseEvent& event) override { mGroup.Record(true, event); }
        void mouseExit(const juce::MouseEvent& event) override { mGroup.Record(false, event); }
        void handleAsyncUpdate() override { mGroup.Update(); }

    private:
        MouseEnterGroup& mGroup;
    };

    void Record(bool over, const juce::MouseEvent& event);
    void Update();

    juce::Component& mGroupComponent;
    Helper mHelper{*this};
    bool mNotifiedState = false;
    bool mCurrentState = false;
    std::optional<juce::MouseEvent> mLastEvent;
};

}  // namespace Velmara::JuceVelmaraLib

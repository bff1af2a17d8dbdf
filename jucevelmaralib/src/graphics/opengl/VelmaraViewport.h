#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <set>

namespace Velmara::JuceVelmaraLib {

// The widgets' scrolling viewport: it tells its listeners of every change of the visible area,
// and the wheel movement it cannot use (an axis it does not scroll) goes on to its parent, so a
// view inside another scrolls the outer one along that axis.
class VelmaraViewport : public juce::Viewport {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void VisibleAreaChanged(const juce::Rectangle<int>& area) = 0;
    };

    explicit VelmaraViewport(const juce::String& name = {}) : juce::Viewport(name) {}

    // Told in address order. A listener removes itself before it goes.
    void AddListener(IListener* listener);
    void RemoveListener(IListener* listener) { mListeners.erase(listener); }

    // juce::Viewport::setScrollBarsShown, keeping the scrolling-without-a-bar switches that the
    // wheel reads (set them through here).
    void SetScrollBarsShown(bool showVertical, bool showHorizontal, bool scrollVerticallyWithoutBar = false,
                            bool scrollHorizontallyWithoutBar = false);

    void visibleAreaChanged(const juce::Rectangle<int>& area) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    // Scrolls by the wheel where this viewport can and zeroes the deltas it used; true when the
    // view position changed. With Alt or Ctrl held nothing is used.
    bool UseWheelMove(const juce::MouseEvent& event, juce::MouseWheelDetails& wheel);

private:
    std::set<IListener*> mListeners;
    bool mScrollVerticallyWithoutBar = false;
    bool mScrollHorizontallyWithoutBar = false;
};

}  // namespace Velmara::JuceVelmaraLib

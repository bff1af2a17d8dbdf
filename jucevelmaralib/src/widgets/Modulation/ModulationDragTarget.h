#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A view of class T that emits "IsDraggedOverByASource" once a modulation source has been dragged
// over it for the delay (at once for a delay of 0 or less), typically to open the page holding a
// destination. It accepts no drop.
template <typename T>
class ModulationDragTargetT : public T, public juce::DragAndDropTarget {
public:
    template <typename... Args>
    explicit ModulationDragTargetT(int delayMs, Args&&... viewArguments);
    ~ModulationDragTargetT() override;

    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails&) override {}

    int GetDelay() const { return mDelayMs; }

private:
    int mDelayMs;
    boost::signals2::signal<void()> mDraggedOver;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

// The element "modulation-drag-target": "view" ("button", the default; "smartcomponent";
// "smartcomponentmousegroup") and "timer-delay" (ms, default 300). Another view throws CException.
struct ModulationDragTarget {
    static constexpr int kDefaultDelayMs = 300;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
};

}  // namespace Velmara::JuceVelmaraLib
